/*
 * Reaches past SDL to OpenGL when Mesa's software rasteriser does the drawing, to store textures
 * directly and to run two tiny fragment programs. `prepare` has to come before the SDL renderer is
 * made, and `open` yields nothing while SDL may set shaders itself. The texture calls act on
 * whichever texture the caller has bound, and a change of tint flushes SDL's queue before it
 * touches the state.
 */
#include "engine/render/fast_lane.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

#include <string_view>

#include "engine/platform/heap.h"

// Looked up and not linked, since SDL chooses the OpenGL library.
#define LOOK_UP(name) reinterpret_cast<decltype(&::name)>(SDL_GL_GetProcAddress(#name))
#define GL_FUNCTION(name) decltype(&::name) name = LOOK_UP(name)

namespace engine {
namespace {

// In assembly, because starting the GLSL compiler costs time and several megabytes.
constexpr std::string_view kPlainShader = R"(!!ARBfp1.0
    TEX result.color, fragment.texcoord[0], texture[0], 2D;
    END)";

constexpr std::string_view kTintedShader = R"(!!ARBfp1.0
    TEMP texel;
    TEX texel, fragment.texcoord[0], texture[0], 2D;
    MUL result.color, texel, program.env[0];
    END)";

// Program names picked by hand, which the ARB extension allows. They start at 1 because 0 is the
// default program.
enum Shader : GLuint { kPlain = 1, kTinted };

bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return false;
    // Asking for the driver's name needs a current context, so the check for SDL's OpenGL renderer
    // comes first.
    const auto* driver = reinterpret_cast<const char*>(LOOK_UP(glGetString)(GL_RENDERER));
    return driver && std::string_view(driver).starts_with("llvmpipe");
}

bool sdlSetsShaders() {
    return SDL_GetHintBoolean(SDL_HINT_RENDER_OPENGL_SHADERS, SDL_TRUE);
}

}  // namespace

// The pointers are looked up as the struct is constructed, so that happens only once a renderer
// exists.
struct FastLane::Gl {
    GL_FUNCTION(glBindProgramARB);
    GL_FUNCTION(glDisable);
    GL_FUNCTION(glEnable);
    GL_FUNCTION(glPixelStorei);
    GL_FUNCTION(glProgramEnvParameter4fARB);
    GL_FUNCTION(glProgramStringARB);
    GL_FUNCTION(glTexImage2D);
    GL_FUNCTION(glTexSubImage2D);
};

void FastLane::prepare() {
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

std::unique_ptr<FastLane> FastLane::open(SDL_Renderer* renderer) {
    if (sdlSetsShaders() || !drawsOnTheCpu(renderer)) return nullptr;
    return std::unique_ptr<FastLane>(new FastLane(renderer));
}

FastLane::FastLane(SDL_Renderer* renderer) : renderer_(renderer), gl_(std::make_unique<Gl>()) {
    for (const auto& [shader, source] : {std::pair{kPlain, kPlainShader}, {kTinted, kTintedShader}}) {
        gl_->glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, shader);
        gl_->glProgramStringARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB,
                                static_cast<GLsizei>(source.size()), source.data());
    }
}

FastLane::~FastLane() = default;

// Mesa keeps the order of the pixels that it is given only when the format names no sizes, and SDL's does.
void FastLane::storeBoundTextureAsBgra(int width, int height) {
    const PictureOnOwnPages ownPages;
    gl_->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

void FastLane::writeBoundTexture(int left, int top, int width, int height, const void* pixels) {
    gl_->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows follow each other without gaps, and four-byte pixels meet the alignment at any width.
    // Both values are set at each write because SDL changes the row length for its own uploads.
    gl_->glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    gl_->glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
}

void FastLane::steer(std::optional<Color> sharedTint, bool textured) {
    // Without a texture there is no texel to multiply, so the vertices' colours have to serve.
    setTint(textured ? sharedTint : std::nullopt);
}

// Without a tint, the vertices' own colours count.
void FastLane::setTint(std::optional<Color> tint) {
    if (tint == tint_) return;
    tint_ = tint;
    // Quads still in SDL's queue belong to the old tint and must be drawn before the program
    // changes. Equal tints return above and so cost no flush.
    SDL_RenderFlush(renderer_);
    if (!tint) return gl_->glDisable(GL_FRAGMENT_PROGRAM_ARB);

    gl_->glEnable(GL_FRAGMENT_PROGRAM_ARB);
    // White would multiply by one, so the plain program skips that step. A tint of 128 in all four
    // channels scales each texel by about 0.5.
    gl_->glBindProgramARB(GL_FRAGMENT_PROGRAM_ARB, tint == kWhite ? kPlain : kTinted);
    gl_->glProgramEnvParameter4fARB(GL_FRAGMENT_PROGRAM_ARB, 0, tint->red / 255.0f, tint->green / 255.0f,
                                    tint->blue / 255.0f, tint->alpha / 255.0f);
}

}  // namespace engine
