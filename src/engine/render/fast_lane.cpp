#include "engine/render/fast_lane.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

// Looked up and not linked, since SDL chooses the OpenGL library.
#define LOOK_UP(name) reinterpret_cast<decltype(&::name)>(SDL_GL_GetProcAddress(#name))
#define GL_FUNCTION(name) decltype(&::name) name = LOOK_UP(name)

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
    varying vec2 place;
    void main() {
        gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
        place = gl_MultiTexCoord0.xy;
    })";

constexpr const char* kPlainShader = R"(
    varying vec2 place;
    uniform sampler2D picture;
    void main() { gl_FragColor = texture2D(picture, place); })";

constexpr const char* kTintedShader = R"(
    varying vec2 place;
    uniform sampler2D picture;
    uniform vec4 tint;
    void main() { gl_FragColor = texture2D(picture, place) * tint; })";

/// In frames.
constexpr float kAreaWorthAPass = 0.5f;

std::optional<Color> sharedTint(std::span<const SDL_Vertex> corners) {
    const auto tintOf = [](const SDL_Vertex& corner) { return std::bit_cast<Color>(corner.color); };
    const Color first = tintOf(corners.front());
    if (std::ranges::count(corners, first, tintOf) < std::ssize(corners)) return std::nullopt;
    return first;
}

bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return false;
    const auto* driver = reinterpret_cast<const char*>(LOOK_UP(glGetString)(GL_RENDERER));
    return driver && std::string_view(driver).starts_with("llvmpipe");
}

bool sdlSetsShaders() {
    return SDL_GetHintBoolean(SDL_HINT_RENDER_OPENGL_SHADERS, SDL_TRUE);
}

}  // namespace

struct FastLane::Gl {
    GL_FUNCTION(glAttachShader);
    GL_FUNCTION(glCompileShader);
    GL_FUNCTION(glCreateProgram);
    GL_FUNCTION(glCreateShader);
    GL_FUNCTION(glFlush);
    GL_FUNCTION(glGetUniformLocation);
    GL_FUNCTION(glLinkProgram);
    GL_FUNCTION(glShaderSource);
    GL_FUNCTION(glTexImage2D);
    GL_FUNCTION(glUniform4f);
    GL_FUNCTION(glUseProgram);
};

void FastLane::prepare() {
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

std::unique_ptr<FastLane> FastLane::open(SDL_Renderer* renderer) {
    if (sdlSetsShaders() || !drawsOnTheCpu(renderer)) return nullptr;
    return std::unique_ptr<FastLane>(new FastLane(renderer));
}

FastLane::FastLane(SDL_Renderer* renderer) : renderer_(renderer), gl_(std::make_unique<Gl>()) {}

FastLane::~FastLane() = default;

// Mesa keeps the order of the pixels that it is given only when the format names no sizes, and SDL's does.
void FastLane::storeBoundTextureAsBgra(int width, int height) {
    gl_->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

void FastLane::beginFrame(Size pixels) {
    frameArea_ = pixels.width * pixels.height;
    uprightArea_ = 0;
    hasSlanted_ = false;
}

void FastLane::steer(std::span<const SDL_Vertex> corners, bool textured) {
    keepSlantedApart(corners);
    setTint(textured ? sharedTint(corners) : std::nullopt);
}

// Without a tint, the vertices' own colours count.
void FastLane::setTint(std::optional<Color> tint) {
    if (tint == tint_) return;
    tint_ = tint;
    SDL_RenderFlush(renderer_);
    if (!tint) return gl_->glUseProgram(0);

    const bool isPlain = tint == kWhite;
    unsigned& program = isPlain ? plainProgram_ : tintedProgram_;
    if (!program) program = link(isPlain ? kPlainShader : kTintedShader);
    gl_->glUseProgram(program);
    if (isPlain) return;
    gl_->glUniform4f(gl_->glGetUniformLocation(program, "tint"), tint->red / 255.0f, tint->green / 255.0f,
                     tint->blue / 255.0f, tint->alpha / 255.0f);
}

// The rasteriser takes its slow route for everything in a tile that one slanted edge crosses. Ending its pass keeps
// a few specks of confetti from slowing the whole background.
void FastLane::keepSlantedApart(std::span<const SDL_Vertex> corners) {
    float area = 0;
    bool slanted = false;
    for (std::size_t i = 0; i < corners.size(); i += 4) {
        const SDL_FPoint origin = corners[i].position, right = corners[i + 1].position, up = corners[i + 3].position;
        slanted |= origin.y != right.y || origin.x != up.x;
        area += std::abs((right.x - origin.x) * (up.y - origin.y)) / frameArea_;
    }
    if (slanted ? uprightArea_ > kAreaWorthAPass : hasSlanted_ && area > kAreaWorthAPass) {
        SDL_RenderFlush(renderer_);
        gl_->glFlush();
        uprightArea_ = 0;
        hasSlanted_ = false;
    }
    hasSlanted_ |= slanted;
    if (!slanted) uprightArea_ += area;
}

unsigned FastLane::link(const char* fragmentShader) const {
    const GLuint program = gl_->glCreateProgram();
    const auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = gl_->glCreateShader(kind);
        gl_->glShaderSource(shader, 1, &source, nullptr);
        gl_->glCompileShader(shader);
        gl_->glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, fragmentShader);
    gl_->glLinkProgram(program);
    return program;
}

}  // namespace engine
