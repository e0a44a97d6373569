/*
 * Opens a visible window or a hidden offscreen one on OpenGL, and draws node trees into it through
 * one painter. Setup has a fixed order: hints, the video subsystem, the format, the window, and
 * then the renderer and painter that need it. A frame goes through `draw` and then `present`,
 * while a snapshot is drawn into a texture and read back from there. The scene's size is fixed at
 * construction, and a viewport worked out afresh at each use fits it to the window's current
 * pixels.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/batch_painter.h"
#include "engine/render/picture_formats.h"
#include "engine/render/premultiplied.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Size kDesignSize{1024, 680};
/// Of the desktop's width or height; the rest leaves room for the title bar and some air.
constexpr float kComfortableShare = 0.85f;
constexpr int kSmallestWindowSide = 120;

// The reason is SDL's latest error, so call this before another SDL call can replace it.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Video stays up for the rest of the process, because loading the OpenGL driver is slow.
void startVideo() {
    // Once video is up its driver stays, and hints that SDL reads only at startup no longer have
    // an effect.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Mouse and fingers are both heard directly, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL then queues its drawing, so whoever calls OpenGL directly has to flush that queue first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    if (SDL_GL_LoadLibrary(nullptr) != 0) fail("cannot load OpenGL");
    // SDL 2 may switch text input on when video starts.
    SDL_StopTextInput();
}

// SDL falls back on a driver that shows nothing when it finds no desktop.
bool fellBackToNoScreen() {
    // With the hint set, the offscreen driver was asked for and is no fallback. SDL also reads
    // this hint from the environment.
    return SDL_GetCurrentVideoDriver() == std::string("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// SDL keeps these attributes globally and reads them when a window is created, so this comes
// before `createWindow`. It sets all of them each time, so that a second request leaves nothing of
// the first behind.
void requestFormat(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alphaBits);
    // Nothing here draws with depth or a stencil, and their mere presence closes the fast lane.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

Size defaultSize(bool fullscreen) {
    SDL_Rect desktop;
    // The usable bounds leave out the desktop's panels, which a fullscreen window covers. Without
    // an answer from SDL the design's own size has to do.
    if ((fullscreen ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(0, &desktop) != 0)
        return kDesignSize;
    const Size room = sizeOf(desktop.w, desktop.h);
    if (fullscreen) return room;
    // With 1920 x 1040 usable, the share is 1632 x 884. The height limits the scale to 1.3, which
    // gives 1331 x 884 after rounding.
    const Size size = kDesignSize * Viewport::letterboxed(kDesignSize, room * kComfortableShare).scale;
    return {std::round(size.width), std::round(size.height)};
}

SDL_Window* createWindow(const std::string& title, Size size, Uint32 flags) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.width), static_cast<int>(size.height),
                            flags | SDL_WINDOW_OPENGL);
}

void setIcon(SDL_Window* window, const std::string& path) {
    auto icon = readPng(path);
    if (!icon) return;
    // The surface borrows the image's pixels, so `icon` must outlive it. SDL copies them for the
    // window, and both may go afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels().data(), icon->width(), icon->height(), 32,
                                           icon->width() * int{sizeof(Color)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// In bands and in the target's own order of channels, because SDL reads through a buffer and converts slowly.
void readBack(SDL_Renderer* renderer, Image& image) {
    constexpr int kRowsPerBand = 64;
    for (int top = 0; top < image.height(); top += kRowsPerBand) {
        // The last band is cut to what is left: 680 rows make ten bands of 64 and one of 40.
        const SDL_Rect band{0, top, image.width(), std::min(kRowsPerBand, image.height() - top)};
        SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_BGRA32, &image.at(0, top),
                             band.w * int{sizeof(Color)});
    }
    for (Color& pixel : image.pixels()) pixel = fromDevice(pixel);
}

}  // namespace

std::unique_ptr<Display> Display::openWindow(const WindowOptions& options) {
    startVideo();
    if (fellBackToNoScreen()) throw std::runtime_error("cannot open a window: no desktop was found");

    const Size size = options.size.value_or(defaultSize(options.fullscreen));
    // A fullscreen window covers the desktop whatever size was asked for. That size remains the
    // scene's, and the viewport scales it to fit.
    const Size sizeOnDesktop = options.fullscreen ? defaultSize(true) : size;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    requestFormat(options.format);
    SDL_Window* window = createWindow(options.title, sizeOnDesktop, flags);
    if (!window) {
        // The driver may have no match for the format that was asked for, so the default one gets
        // a try before giving up.
        requestFormat({});
        window = createWindow(options.title, sizeOnDesktop, flags);
    }
    // The constructor throws on a null window, so the calls below have a real one. It is private,
    // which rules out `std::make_unique`.
    std::unique_ptr<Display> display(new Display(window, size, true));
    SDL_SetWindowMinimumSize(window, kSmallestWindowSide, kSmallestWindowSide);
    setIcon(window, options.iconPath);
    return display;
}

std::unique_ptr<Display> Display::openOffscreen(Size size) {
    // This has to precede `startVideo`, which picks the driver. The override priority makes it win
    // over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // No frame loop will be there to hear that a signal asks the program to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    requestFormat({});
    return std::unique_ptr<Display>(new Display(createWindow({}, size, SDL_WINDOW_HIDDEN), size, false));
}

// The window has its owner before the body can throw, so a failing renderer does not leak it.
// Members are destroyed in reverse order: the painter, the renderer's share, and the window last.
Display::Display(SDL_Window* window, Size size, bool synchronised)
    : size_(size), window_(window, SDL_DestroyWindow) {
    if (!window) fail("cannot open a window");
    renderer_ = std::make_shared<Renderer>(window, synchronised);
    painter_ = std::make_unique<BatchPainter>(renderer_);
}

// Defined here because the header only declares `BatchPainter`, and deleting it needs the whole
// type.
Display::~Display() = default;

float Display::designMagnification() const {
    // Two fits multiply: the design into the scene, and the scene into the window's pixels. A 2048
    // x 1360 scene on 1024 x 680 pixels gives 2 * 0.5 = 1.
    return Viewport::letterboxed(kDesignSize, size_).scale * viewport().scale;
}

Size Display::sizeOnDesktop() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return sizeOf(std::max(width, 1), std::max(height, 1));
}

// On a high-density screen these outnumber the desktop units that `sizeOnDesktop` counts.
Size Display::sizeInPixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    // At least one pixel each way keeps the scale that is fitted to this size above zero.
    return sizeOf(std::max(width, 1), std::max(height, 1));
}

Viewport Display::viewport() const {
    return Viewport::letterboxed(size_, sizeInPixels());
}

Vec2 Display::pointAt(Vec2 shares) const {
    return viewport().toWindow(sizeInPixels().at(shares));
}

void Display::draw(Node* scene) {
    // Without a scene, `begin` and `end` still run, so the frame is not left with the last one's
    // batches.
    painter_->begin(viewport(), kBlack, BatchPainter::Purpose::Frame);
    if (scene) scene->visit(*painter_, {});
    painter_->end();
    // Sends SDL's queued commands on to OpenGL now, not only at `present`.
    SDL_RenderFlush(renderer_->handle());
}

void Display::present() {
    SDL_RenderPresent(renderer_->handle());
}

int Display::batchCount() const {
    return painter_->batchCount();
}

int Display::drawCount() const {
    return painter_->drawCount();
}

Image Display::snapshot(const std::vector<Node*>& nodes, Color background) {
    return readSnapshot(*drawSnapshot(nodes, background));
}

std::unique_ptr<DeviceTexture> Display::drawSnapshot(const std::vector<Node*>& nodes, Color background) {
    auto target = std::make_unique<DeviceTexture>(renderer_, static_cast<int>(size_.width),
                                                  static_cast<int>(size_.height), DeviceTexture::Use::Target);
    // The target is set before `begin` and released after `end`, because the batches go to the
    // renderer only in `end`.
    DeviceTexture::aim(renderer_, target.get());
    // Only the size is given, so the scale stays 1 and the corner 0: one target pixel for each
    // unit, whatever the window's present size.
    painter_->begin({size_}, background, BatchPainter::Purpose::Still);
    for (Node* node : nodes) {
        if (!node) continue;
        // A node is visited without its ancestors, so it starts from its parent's place in the
        // window. A root starts from the identity.
        node->visit(*painter_, {node->parent() ? node->parent()->transformToWindow() : Transform{}});
    }
    painter_->end();
    DeviceTexture::aim(renderer_, nullptr);
    return target;
}

Image Display::readSnapshot(const DeviceTexture& drawn) {
    Image image(static_cast<int>(size_.width), static_cast<int>(size_.height));
    // SDL reads from the current target, so the texture is set again for the reading. It should
    // come from `drawSnapshot` of this display, whose size the image takes.
    DeviceTexture::aim(renderer_, &drawn);
    readBack(renderer_->handle(), image);
    DeviceTexture::aim(renderer_, nullptr);
    return image;
}

}  // namespace engine
