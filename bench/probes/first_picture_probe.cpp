// Preloaded into an unchanged program, this prints the time and the peak memory once its first frame is
// drawn, and ends it.
#include <SDL_render.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "readings.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    bench::waitUntilDrawn();
    const double shownAt = bench::nowInMilliseconds();
    std::printf("%f %f\n", shownAt, bench::peakResidentMebibytes());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
