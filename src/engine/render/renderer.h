#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class FastLane;

/// SDL's renderer for one window.
class Renderer final {
public:
    /// Throws `std::runtime_error` when the machine has no OpenGL.
    Renderer(SDL_Window* window, bool synchronised);
    ~Renderer();

    SDL_Renderer* handle() const { return handle_.get(); }
    /// Null when a GPU draws.
    FastLane* fastLane() const { return fastLane_.get(); }

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> handle_;
    std::unique_ptr<FastLane> fastLane_;
};

using RendererHandle = std::shared_ptr<Renderer>;

}  // namespace engine
