/*
 * Loads libcurl at run time and hands out one shared table of its functions.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

namespace engine {

const CurlLibrary* CurlLibrary::get() {
    // Tried once per process; a failure is remembered too.
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    if (!library) return nullptr;
    static const CurlLibrary functions(library);
    return &functions;
}

CurlLibrary::CurlLibrary(void* library) : library_(library) {
    // The member initializers have already looked global_init up.
    global_init(CURL_GLOBAL_DEFAULT);
}

void* CurlLibrary::find(const char* name) const {
    return dlsym(library_, name);
}

}  // namespace engine
