#pragma once

#include <SDL_render.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/render/device_texture.h"
#include "engine/render/painter.h"

namespace engine {

/// Where the window's picture lies on a renderer's target.
struct Viewport {
    Size windowSize;
    /// Target pixels per window pixel.
    float scale = 1;
    /// The picture's top-left corner, in target pixels from the top left.
    Vec2 corner{};

    /// As large as fits, in the middle.
    static Viewport letterboxed(Size windowSize, Size targetSize);

    Vec2 toTarget(Vec2 point) const { return corner + Vec2{point.x, windowSize.height - point.y} * scale; }
    Vec2 toWindow(Vec2 pixel) const;
};

/// The painter that draws for real. It gathers quads until the texture or the clip changes, and hands the
/// batches to the renderer at the end, leaving out those that the solid part of a later one hides from view.
/// Batches in a row whose pictures share a page, and that are drawn alike, go to the driver as one.
class BatchPainter final : public Painter {
public:
    enum class Purpose { Frame, Still };

    explicit BatchPainter(RendererHandle renderer) : renderer_(std::move(renderer)) {}

    void begin(const Viewport& viewport, Color background, Purpose purpose);
    void end();
    /// Since `begin`: the batches that were drawn, and the draws that they went to the driver in.
    int batchCount() const { return batchCount_; }
    int drawCount() const { return drawCount_; }

    void draw(Texture* texture, const Quad& quad, Blend blend) override;
    void pushClip(const Rect& box) override;
    void popClip() override;
    Rect visibleBox() const override { return clips_.back(); }
    float pixelScale() const override { return viewport_.scale; }
    bool isStill() const override { return purpose_ == Purpose::Still; }

private:
    /// Quads of one texture and clip. The rest is known once the texture is on the renderer.
    struct Batch {
        Texture* texture;
        std::size_t firstQuad;
        std::size_t quadCount;
        SDL_Rect clip;
        bool isShown = true;
        const DeviceTexture* device = nullptr;
        SDL_BlendMode blending = SDL_BLENDMODE_NONE;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        /// When all its corners have it.
        std::optional<Color> tint = std::nullopt;
    };

    SDL_Rect clipInPixels() const;
    void flush();
    std::span<Quad> quadsOf(const Batch& batch);
    float greatestMagnification(const Batch& batch);
    /// Readies each batch for the renderer, from the last one down to the first that hides all below it.
    void resolveFromTheTop();
    void resolve(Batch& batch);
    void hide(Batch& batch);
    /// Where its quads may reach, in the target's pixels.
    SDL_FRect extentOf(const Batch& batch) const;
    bool isUnderASolid(const Batch& batch) const;
    void addSolidsOf(const Batch& batch);
    /// In the target's pixels, and within the clip; none when it would hide too little to matter.
    std::optional<SDL_FRect> solidBoxOf(const Quad& quad, const DeviceTexture& device,
                                        const SDL_Rect& clip) const;
    /// The cover is in shares of the picture, and the frame where the picture lies on its texture.
    void addVertices(const Quad& quad, const Rect& cover, const Rect& frame);
    bool hidesAllBefore(const Batch& batch) const;
    static bool drawTogether(const Batch& batch, const Batch& next);
    /// Batches that may be drawn together.
    void submit(std::span<const Batch> batches);

    RendererHandle renderer_;
    Viewport viewport_;
    Purpose purpose_ = Purpose::Frame;
    std::vector<Rect> clips_;
    /// The clip of the whole window, in the target's pixels.
    SDL_Rect window_{};
    int batchCount_ = 0;
    int drawCount_ = 0;

    Texture* texture_ = nullptr;
    /// Of all batches of the frame. Their tints are premultiplied.
    std::vector<Quad> quads_;
    /// Where the batch that is being gathered starts.
    std::size_t firstQuad_ = 0;
    std::vector<Batch> batches_;
    /// Boxes of the target that the batches above the one being resolved hide whole.
    std::vector<SDL_FRect> solids_;
    /// Drawn too small to see.
    std::vector<Texture*> unseen_;
    /// Of all batches of the frame.
    std::vector<SDL_Vertex> vertices_;
    /// Of the batches that are being submitted.
    std::vector<int> indices_;
};

}  // namespace engine
