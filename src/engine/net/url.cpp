#include "engine/net/url.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isWebAddress(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const auto sameLetter = [](unsigned char given, char wanted) { return std::tolower(given) == wanted; };
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (std::ranges::equal(url.substr(0, scheme.size()), scheme, sameLetter)) {
            return url.size() > scheme.size() && url[scheme.size()] != '/';
        }
    }
    return false;
}

}  // namespace engine
