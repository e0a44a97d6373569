#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class FastLane;
class TextureAtlas;

/// SDL's renderer for one window.
class Renderer final {
public:
    /// Throws `std::runtime_error` when the machine has no OpenGL.
    Renderer(SDL_Window* window, bool synchronised);
    ~Renderer();

    SDL_Renderer* handle() const { return handle_.get(); }
    /// Null when a GPU draws.
    FastLane* fastLane() const { return fastLane_.get(); }
    TextureAtlas& atlas() { return *atlas_; }

    void beginFrame();
    void countUpload(int pixelCount) { uploadedPixels_ += pixelCount; }
    /// Whether this frame has loaded so much that whatever can wait for the next one should.
    bool hasUploadedMuch() const;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> handle_;
    std::unique_ptr<FastLane> fastLane_;
    std::unique_ptr<TextureAtlas> atlas_;
    long uploadedPixels_ = 0;
};

using RendererHandle = std::shared_ptr<Renderer>;

}  // namespace engine
