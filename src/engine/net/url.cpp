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

/// A number as an IPv4 address may be written: decimal, octal or hexadecimal.
bool isNumber(std::string_view label) {
    if (label.size() > 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X'))
        return std::ranges::all_of(label.substr(2), [](unsigned char c) { return std::isxdigit(c); });
    return !label.empty() && std::ranges::all_of(label, [](unsigned char c) { return std::isdigit(c); });
}

/// A name such as "example.org" or "localhost", or an IPv4 address; it may end with a dot. A host whose last
/// label is a number is read as an address, as browsers and curl do, so it must be one.
bool isHostName(std::string_view host) {
    if (host.ends_with('.')) host.remove_suffix(1);
    if (host.empty() || host.size() > kLongestHostName) return false;
    if (isNumber(host.substr(host.rfind('.') + 1))) {
        in_addr parsed{};
        return inet_aton(std::string(host).c_str(), &parsed) != 0;
    }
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

/// A colon with no port after it is a typo as often as not, so it is refused.
bool isPort(std::string_view digits) {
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
