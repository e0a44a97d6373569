#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/sprite.h"

namespace engine {

class DeviceTexture;
class ImageTexture;
/// A picture that nodes can be drawn into. It shows through its child `sprite()`, centred on its position.
class RenderTexture final : public Node {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// Draws the nodes, in order and as they lie in the window, over what the picture already holds.
    void capture(const std::vector<Node*>& nodes);
    /// The same in two halves: the drawing now, and the picture from `finishCapture` a step later, when the
    /// renderer is done with it.
    void startCapture(const std::vector<Node*>& nodes);
    void finishCapture();

    Sprite* sprite() const { return sprite_; }
    /// Empty until the first capture has been finished.
    const Image& image() const;

    /// Writes a PNG to exactly this path. A failure is logged and leaves no half-written file.
    bool printSaveToFile(const std::string& path, bool keepAlpha = true) const;

private:
    void onExit() override;

    std::shared_ptr<ImageTexture> texture_;
    std::unique_ptr<DeviceTexture> drawing_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
