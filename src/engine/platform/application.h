#pragma once

namespace engine {

/// The framebuffer that an application asks for. The display leaves out depth and stencil, which no node
/// uses.
struct SurfaceFormat {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

/// The one door from the engine into a game.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window and the director exist.
    virtual SurfaceFormat surfaceFormat() const = 0;
    /// The director exists: build the scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
