/*
 * Times each flush of SDL's render queue and adds it to a running total, which the reader takes
 * and resets to zero.
 */
#include "goals/driver_time.h"

#include <SDL_render.h>
#include <dlfcn.h>

#include <utility>

#include "probes/readings.h"

namespace {

double driverMilliseconds = 0;

}  // namespace

// The linker gives the engine this one in place of SDL's.
extern "C" int SDL_RenderFlush(SDL_Renderer* renderer) {
    // RTLD_NEXT finds the next definition after this one. A plain call by name would come straight
    // back here.
    static const auto flush =
        reinterpret_cast<decltype(&SDL_RenderFlush)>(dlsym(RTLD_NEXT, "SDL_RenderFlush"));
    const double start = bench::nowInMilliseconds();
    const int result = flush(renderer);
    driverMilliseconds += bench::nowInMilliseconds() - start;
    return result;
}

double bench::takeDriverMilliseconds() {
    return std::exchange(driverMilliseconds, 0);
}
