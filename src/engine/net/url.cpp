#include "engine/net/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr int kHighestPort = 65535;

// Letters of other scripts come as their UTF-8 bytes, which curl and the browsers turn into ASCII.
bool isHostNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%' || c >= 0x80;
}

bool isHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, isHostNameCharacter);
}

/// The part in brackets, with an optional zone after "%".
bool isIpv6Address(std::string_view address) {
    const std::string_view numbers = address.substr(0, address.find('%'));
    const bool isNumeric = std::ranges::all_of(
        numbers, [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    const std::string_view zone = address.substr(numbers.size());
    return isNumeric && numbers.find(':') != numbers.npos && (zone.empty() || isHostName(zone.substr(1)));
}

/// An empty port means the scheme's own.
bool isPort(std::string_view digits) {
    if (digits.empty()) return true;
    int port = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
    return error == std::errc{} && end == digits.end() && port >= 1 && port <= kHighestPort;
}

}  // namespace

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

bool namesReachableServer(std::string_view url) {
    if (!isWebAddress(url)) return false;
    const std::string_view afterScheme = url.substr(url.find("://") + 3);
    const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    // Whatever comes before an "@" is the user's name and password.
    const std::string_view server = authority.substr(authority.rfind('@') + 1);

    if (server.starts_with('[')) {
        const auto close = server.find(']');
        if (close == server.npos || !isIpv6Address(server.substr(1, close - 1))) return false;
        const std::string_view rest = server.substr(close + 1);
        return rest.empty() || (rest.starts_with(':') && isPort(rest.substr(1)));
    }
    const auto colon = server.find(':');
    return isHostName(server.substr(0, colon)) && (colon == server.npos || isPort(server.substr(colon + 1)));
}

}  // namespace engine
