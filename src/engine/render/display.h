#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/platform/application.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace engine {

class BatchPainter;
class DeviceTexture;
class Node;
class Texture;
class Renderer;
struct Viewport;

struct WindowOptions {
    std::string title{};
    /// By default the largest window of the design's shape that sits comfortably on the desktop.
    std::optional<Size> size{};
    bool fullscreen = false;
    SurfaceFormat format{};
    /// The full path of a PNG; without one the window has the desktop's default icon.
    std::string iconPath{};
};

/// A window, or its offscreen double, and the renderer that draws the scene into it.
class Display final {
public:
    /// Both throw `std::runtime_error`, with the reason in one line, when the machine cannot do it.
    static std::unique_ptr<Display> openWindow(const WindowOptions& options);
    /// Real OpenGL without a screen.
    static std::unique_ptr<Display> openOffscreen(Size size);

    ~Display();

    /// The window size to give the director. It never changes: a resized window scales the picture.
    Size size() const { return size_; }
    /// How many screen pixels a unit covers at present, when the design is fitted into the window.
    float designMagnification() const;
    /// The size of the window on the desktop, in the desktop's own measure.
    Size sizeOnDesktop() const;
    /// The point of the picture under a place on the window, given in shares of it from its top left.
    Vec2 pointAt(Vec2 shares) const;

    /// Hands a frame to the renderer, to be shown by `present`.
    void draw(Node* scene);
    /// Waits for the screen's refresh, where the driver can.
    void present();
    /// How many batches the last frame or snapshot took, and in how many draws.
    int batchCount() const;
    int drawCount() const;

    /// Draws the nodes as they lie in the window and reads the pixels back, one per window pixel.
    Image snapshot(const std::vector<Node*>& nodes, Color background);
    /// The same in two halves. The renderer draws on while the game goes on, so that reading the picture a
    /// step later does not wait for it.
    std::unique_ptr<DeviceTexture> drawSnapshot(const std::vector<Node*>& nodes, Color background);
    Image readSnapshot(const DeviceTexture& drawn);

private:
    Display(SDL_Window* window, Size size, bool synchronised);

    Size sizeInPixels() const;
    Viewport viewport() const;

    Size size_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::shared_ptr<Renderer> renderer_;
    std::unique_ptr<BatchPainter> painter_;
};

}  // namespace engine
