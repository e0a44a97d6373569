#include "engine/net/url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

constexpr int kHighestPort = 65535;

constexpr std::size_t kLongestLabel = 63;
constexpr std::size_t kLongestHostName = 253;

// Letters of other scripts come as their UTF-8 bytes, which curl and the browsers turn into ASCII.
bool isLabelCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c >= 0x80;
}

/// One part of a host name between dots: not empty, and no hyphen at either end.
bool isLabel(std::string_view label) {
    return !label.empty() && label.size() <= kLongestLabel && label.front() != '-' && label.back() != '-' &&
           std::ranges::all_of(label, isLabelCharacter);
}

/// A name such as "example.org" or "localhost", or the digits of an IPv4 address; it may end with a dot.
bool isHostName(std::string_view host) {
    if (host.ends_with('.')) host.remove_suffix(1);
    if (host.empty() || host.size() > kLongestHostName) return false;
    for (std::size_t start = 0;;) {
        const std::size_t dot = host.find('.', start);
        if (!isLabel(host.substr(start, dot - start))) return false;
        if (dot == host.npos) return true;
        start = dot + 1;
    }
}

/// The part in brackets, with an optional zone after "%" (written "%25" in an address).
bool isIpv6Address(std::string_view address) {
    const std::string numbers(address.substr(0, address.find('%')));
    in6_addr parsed{};
    if (inet_pton(AF_INET6, numbers.c_str(), &parsed) != 1) return false;
    std::string_view zone = address.substr(numbers.size());
    if (zone.empty()) return true;
    zone.remove_prefix(zone.starts_with("%25") ? 3 : 1);
    return isLabel(zone);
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
