#pragma once

#include <curl/curl.h>

namespace engine {

/// The functions of libcurl. It is loaded on first use: with the thirty libraries that it brings along it
/// would slow every start and take megabytes, and most runs never open a socket.
class CurlLibrary final {
    // First, since the functions are looked up in it.
    void* library_;
    void* find(const char* name) const;

public:
    /// Null when the library is not installed.
    static const CurlLibrary* get();

#define CURL_FUNCTION(name) \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(find("curl_" #name))
    CURL_FUNCTION(global_init);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_cleanup);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_poll);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_wakeup);
#undef CURL_FUNCTION

private:
    explicit CurlLibrary(void* library);
};

}  // namespace engine
