#include "engine/render/batch_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>

#include "engine/render/fast_lane.h"
#include "engine/render/premultiplied.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 origin{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    return {origin,
            {std::max(std::min(a.right(), b.right()) - origin.x, 0.0f),
             std::max(std::min(a.top(), b.top()) - origin.y, 0.0f)}};
}

bool reachesInto(const Quad& quad, const Rect& box) {
    const auto& [a, b, c, d] = quad.corners;
    return box.hasArea() && std::max({a.x, b.x, c.x, d.x}) > box.left() &&
           std::min({a.x, b.x, c.x, d.x}) < box.right() && std::max({a.y, b.y, c.y, d.y}) > box.bottom() &&
           std::min({a.y, b.y, c.y, d.y}) < box.top();
}

/// A rectangle with its sides along the axes, mirrored or not. A turned one seldom lands on them exactly.
template <typename Point>
bool isUpright(const Point& a, const Point& b, const Point& c, const Point& d) {
    return a.y == b.y && c.y == d.y && b.x == c.x && a.x == d.x;
}

/// A mirrored picture is drawn from a part of negative width.
Rect withPositiveSize(const Rect& box) {
    return {{std::min(box.left(), box.right()), std::min(box.bottom(), box.top())},
            {std::abs(box.size.width), std::abs(box.size.height)}};
}

/// Shrunk to nothing along one axis, as a picture that pops up starts and one that pops away ends.
bool coversNothing(const Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    const Vec2 across = b - a, up = d - a;
    constexpr float kLeastArea = 1e-6f;
    return std::abs(across.x * up.y - across.y * up.x) < kLeastArea;
}

/// Along one axis: where one edge of a quad lands once it is pulled in to the pixels that exist.
struct Edge {
    float shareOfQuad;
    float shareOfTexture;
};

std::array<Edge, 2> edgesWithin(float partStart, float partLength, float coverStart, float coverLength) {
    const auto edgeAt = [=](float share) {
        const float inside = std::clamp((share - coverStart) / coverLength, 0.0f, 1.0f);
        return Edge{(coverStart + inside * coverLength - partStart) / partLength, inside};
    };
    return {edgeAt(partStart), edgeAt(partStart + partLength)};
}

Color multiplied(Color a, Color b) {
    return {scaled(a.red, b.red), scaled(a.green, b.green), scaled(a.blue, b.blue), scaled(a.alpha, b.alpha)};
}

float area(const SDL_FRect& box) {
    return box.w * box.h;
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Viewport Viewport::letterboxed(Size windowSize, Size targetSize) {
    const float scale = std::min(targetSize.width / windowSize.width, targetSize.height / windowSize.height);
    const Vec2 corner = targetSize.center() - windowSize.center() * scale;
    return {windowSize, scale, {std::round(corner.x), std::round(corner.y)}};
}

Vec2 Viewport::toWindow(Vec2 pixel) const {
    const Vec2 fromTop = (pixel - corner) / scale;
    return {fromTop.x, windowSize.height - fromTop.y};
}

void BatchPainter::begin(const Viewport& viewport, Color background, Purpose purpose) {
    viewport_ = viewport;
    purpose_ = purpose;
    batchCount_ = 0;
    drawCount_ = 0;
    renderer_->beginFrame();
    const Color fill = premultiplied(background);
    SDL_SetRenderDrawColor(renderer_->handle(), fill.red, fill.green, fill.blue, fill.alpha);
    SDL_RenderClear(renderer_->handle());
    clips_ = {Rect{{}, viewport.windowSize}};
    window_ = clipInPixels();
}

// Without a GPU, every pixel drawn costs, so nothing that a later opaque batch covers whole is drawn at all.
// The pictures under such a cover only come to the renderer while there is room, so that they are at hand
// when it lifts.
void BatchPainter::end() {
    flush();
    resolveFromTheTop();
    std::erase_if(batches_, [](const Batch& batch) { return !batch.isShown; });
    batchCount_ = static_cast<int>(batches_.size());
    for (auto first = batches_.begin(); first != batches_.end();) {
        auto last = first + 1;
        while (last != batches_.end() && drawTogether(*std::prev(last), *last)) ++last;
        submit({first, last});
        first = last;
    }
    // Such a picture has no size to measure; it is readied for its own size, which it grows to.
    for (Texture* texture : unseen_) texture->prepare(renderer_, viewport_.scale);
    unseen_.clear();
    batches_.clear();
    quads_.clear();
    firstQuad_ = 0;
    vertices_.clear();
}

// Pop-ups stand over whole scenes, and each batch under them would cost the driver a draw of its own.
void BatchPainter::resolveFromTheTop() {
    solids_.clear();
    bool hidden = false;
    for (Batch& batch : std::views::reverse(batches_)) {
        if (hidden || isUnderASolid(batch)) {
            hide(batch);
        } else {
            resolve(batch);
            hidden = hidesAllBefore(batch);
            if (batch.isShown) addSolidsOf(batch);
        }
    }
}

void BatchPainter::hide(Batch& batch) {
    if (batch.texture) batch.texture->prepare(renderer_, greatestMagnification(batch));
    batch.isShown = false;
}

SDL_FRect BatchPainter::extentOf(const Batch& batch) const {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Quad& quad : std::span(quads_).subspan(batch.firstQuad, batch.quadCount)) {
        for (const Vec2 corner : quad.corners) {
            const Vec2 pixel = viewport_.toTarget(corner);
            left = std::min(left, pixel.x);
            right = std::max(right, pixel.x);
            top = std::min(top, pixel.y);
            bottom = std::max(bottom, pixel.y);
        }
    }
    const SDL_Rect& clip = batch.clip;
    left = std::max(left, static_cast<float>(clip.x));
    top = std::max(top, static_cast<float>(clip.y));
    right = std::min(right, static_cast<float>(clip.x + clip.w));
    bottom = std::min(bottom, static_cast<float>(clip.y + clip.h));
    return {left, top, right - left, bottom - top};
}

bool BatchPainter::isUnderASolid(const Batch& batch) const {
    if (solids_.empty()) return false;
    const SDL_FRect extent = extentOf(batch);
    return std::ranges::any_of(solids_, [&](const SDL_FRect& solid) {
        return extent.x >= solid.x && extent.y >= solid.y && extent.x + extent.w <= solid.x + solid.w &&
               extent.y + extent.h <= solid.y + solid.h;
    });
}

// Only the largest few are kept, so that a swarm of sprites costs little.
void BatchPainter::addSolidsOf(const Batch& batch) {
    constexpr std::size_t kMostSolids = 8;
    if (!batch.device || !batch.device->solid.hasArea()) return;
    for (const Quad& quad : std::span(quads_).subspan(batch.firstQuad, batch.quadCount)) {
        const std::optional<SDL_FRect> box = solidBoxOf(quad, *batch.device, batch.clip);
        if (!box) continue;
        if (solids_.size() < kMostSolids) {
            solids_.push_back(*box);
        } else if (auto smallest = std::ranges::min_element(solids_, {}, area);
                   area(*smallest) < area(*box)) {
            *smallest = *box;
        }
    }
}

// Only an upright quad at full opacity hides what lies under its texture's solid part.
std::optional<SDL_FRect> BatchPainter::solidBoxOf(const Quad& quad, const DeviceTexture& device,
                                                  const SDL_Rect& clip) const {
    constexpr float kLeastSide = 32;
    const auto& [a, b, c, d] = quad.corners;
    const Rect part = overlap(device.solid, withPositiveSize(quad.part));
    if (quad.tint.alpha != 255 || !isUpright(a, b, c, d) || !part.hasArea()) return std::nullopt;

    // Through the part as drawn, so that a mirrored picture's solid part is mirrored too.
    const auto at = [&](float u, float v) {
        const float x = (u - quad.part.left()) / quad.part.size.width;
        const float y = (v - quad.part.bottom()) / quad.part.size.height;
        return viewport_.toTarget(mix(mix(a, b, x), mix(d, c, x), y));
    };
    const Vec2 one = at(part.left(), part.bottom()), other = at(part.right(), part.top());
    const SDL_FRect whole{std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x),
                          std::abs(other.y - one.y)};
    const SDL_FRect clipBox{static_cast<float>(clip.x), static_cast<float>(clip.y),
                            static_cast<float>(clip.w), static_cast<float>(clip.h)};
    SDL_FRect box;
    if (!SDL_IntersectFRect(&whole, &clipBox, &box) || box.w < kLeastSide || box.h < kLeastSide)
        return std::nullopt;
    return box;
}

void BatchPainter::draw(Texture* texture, const Quad& quad, Blend blend) {
    if (quad.tint.alpha == 0 || quad.part.size.width == 0 || quad.part.size.height == 0) return;
    if (!reachesInto(quad, clips_.back()) || (texture && texture->size().width == 0)) return;
    // Each batch costs the driver a draw of its own, and such a quad shows no pixel; the picture is kept at
    // hand for when it grows.
    if (coversNothing(quad)) {
        if (texture && (unseen_.empty() || unseen_.back() != texture)) unseen_.push_back(texture);
        return;
    }
    if (texture != texture_) flush();
    texture_ = texture;

    Color& tint = quads_.emplace_back(quad).tint;
    tint = premultiplied(tint);
    // Light that covers nothing adds up, so both blends can share a batch.
    if (blend == Blend::Additive) tint.alpha = 0;
}

void BatchPainter::pushClip(const Rect& box) {
    flush();
    clips_.push_back(overlap(box, clips_.back()));
}

void BatchPainter::popClip() {
    flush();
    clips_.pop_back();
}

SDL_Rect BatchPainter::clipInPixels() const {
    const Rect& box = clips_.back();
    const Vec2 from = viewport_.toTarget({box.left(), box.top()});
    const Vec2 to = viewport_.toTarget({box.right(), box.bottom()});
    return {rounded(from.x), rounded(from.y), rounded(to.x) - rounded(from.x),
            rounded(to.y) - rounded(from.y)};
}

void BatchPainter::flush() {
    if (quads_.size() == firstQuad_) return;
    batches_.push_back({.texture = texture_,
                        .firstQuad = firstQuad_,
                        .quadCount = quads_.size() - firstQuad_,
                        .clip = clipInPixels()});
    firstQuad_ = quads_.size();
}

std::span<Quad> BatchPainter::quadsOf(const Batch& batch) {
    return std::span(quads_).subspan(batch.firstQuad, batch.quadCount);
}

float BatchPainter::greatestMagnification(const Batch& batch) {
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    const Size size = batch.texture->size();
    float greatest = 0;
    for (const Quad& quad : quadsOf(batch)) {
        const Vec2 across = (quad.corners[1] - quad.corners[0]) / (quad.part.size.width * size.width);
        const Vec2 up = (quad.corners[3] - quad.corners[0]) / (quad.part.size.height * size.height);
        greatest = std::max({greatest, squared(across), squared(up)});
    }
    return std::sqrt(greatest) * viewport_.scale;
}

void BatchPainter::resolve(Batch& batch) {
    const DeviceTexture* device =
        batch.texture ? batch.texture->onDevice(renderer_, greatestMagnification(batch)) : nullptr;
    const std::span<Quad> quads = quadsOf(batch);
    if (device && device->plainColor) {
        // Filling a veil over the whole window is much quicker than sampling it.
        for (Quad& quad : quads) quad.tint = multiplied(quad.tint, *device->plainColor);
        device = nullptr;
    } else if (batch.texture && !(device && device->handle())) {
        batch.isShown = false;
        return;
    }

    batch.device = device;
    batch.firstVertex = vertices_.size();
    for (const Quad& quad : quads)
        addVertices(quad, device ? device->cover : kWhole, device ? device->frame : kWhole);
    batch.vertexCount = vertices_.size() - batch.firstVertex;
    const Color tint = quads.front().tint;
    if (std::ranges::all_of(quads, [&](const Quad& quad) { return quad.tint == tint; })) batch.tint = tint;
    // Without a GPU, a background is drawn much faster when it need not be blended.
    const bool opaque = (!device || device->opaque) &&
                        std::ranges::all_of(quads, [](const Quad& quad) { return quad.tint.alpha == 255; });
    batch.blending = opaque ? SDL_BLENDMODE_NONE : premultipliedBlending();
}

void BatchPainter::addVertices(const Quad& quad, const Rect& cover, const Rect& frame) {
    const auto [left, right] =
        edgesWithin(quad.part.left(), quad.part.size.width, cover.left(), cover.size.width);
    const auto [bottom, top] =
        edgesWithin(quad.part.bottom(), quad.part.size.height, cover.bottom(), cover.size.height);
    const SDL_Color tint{quad.tint.red, quad.tint.green, quad.tint.blue, quad.tint.alpha};
    const auto add = [&](Edge x, Edge y) {
        const Vec2 low = mix(quad.corners[0], quad.corners[1], x.shareOfQuad);
        const Vec2 high = mix(quad.corners[3], quad.corners[2], x.shareOfQuad);
        const Vec2 pixel = viewport_.toTarget(mix(low, high, y.shareOfQuad));
        vertices_.push_back({{pixel.x, pixel.y},
                             tint,
                             {frame.left() + x.shareOfTexture * frame.size.width,
                              1 - frame.bottom() - y.shareOfTexture * frame.size.height}});
    };
    add(left, bottom);
    add(right, bottom);
    add(right, top);
    add(left, top);
}

// An opaque upright quad that fills the whole window, as a backdrop or a veil does.
bool BatchPainter::hidesAllBefore(const Batch& batch) const {
    const SDL_Rect& window = window_;
    if (batch.blending != SDL_BLENDMODE_NONE || !SDL_RectEquals(&batch.clip, &window)) return false;
    const auto corners = std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount);
    for (std::size_t i = 0; i < corners.size(); i += 4) {
        const SDL_FPoint a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position,
                         d = corners[i + 3].position;
        if (isUpright(a, b, c, d) && std::min(a.x, c.x) <= window.x &&
            std::max(a.x, c.x) >= window.x + window.w && std::min(a.y, c.y) <= window.y &&
            std::max(a.y, c.y) >= window.y + window.h) {
            return true;
        }
    }
    return false;
}

// A change of tint costs the driver as much as a draw, so batches are joined only when they have one tint, or
// when neither has, and the colours come from the corners.
bool BatchPainter::drawTogether(const Batch& batch, const Batch& next) {
    return batch.device && next.device && batch.device->handle() == next.device->handle() &&
           SDL_RectEquals(&batch.clip, &next.clip) && batch.blending == next.blending &&
           batch.tint == next.tint;
}

void BatchPainter::submit(std::span<const Batch> batches) {
    constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
    indices_.clear();
    for (const Batch& batch : batches) {
        for (std::size_t corner = batch.firstVertex; corner < batch.firstVertex + batch.vertexCount;
             corner += 4) {
            for (const int offset : kTwoTriangles) indices_.push_back(static_cast<int>(corner) + offset);
        }
    }

    const Batch& batch = batches.front();
    SDL_Renderer* renderer = renderer_->handle();
    SDL_RenderSetClipRect(renderer, &batch.clip);
    if (batch.device) {
        SDL_SetTextureBlendMode(batch.device->handle(), batch.blending);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, batch.blending);
    }
    if (FastLane* lane = renderer_->fastLane()) lane->steer(batch.tint, batch.device != nullptr);
    SDL_RenderGeometry(renderer, batch.device ? batch.device->handle() : nullptr, vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCount_;
}

}  // namespace engine
