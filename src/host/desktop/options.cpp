/*
 * Turns the command line into options, or into the status to exit with. The checks attached to the
 * options run inside the parser, and their complaints come out of it as parse errors. By the time
 * the size is converted after parsing, it is therefore either absent or known to be good. Help
 * ends with status 0, other parse failures with `kBadUsage`.
 */
#include "host/desktop/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string_view>

#include "engine/net/bundled_site.h"
#include "engine/net/url.h"

namespace host {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;
constexpr int kBadUsage = 2;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // `from_chars` stops at the first character that is no digit, so the end must be reached as
    // well: "680px" reads 680 and is refused for what is left over.
    if (error != std::errc{} || end != text.end() || side < kShortestSide || side > kLongestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

std::optional<engine::Size> parseSize(std::string_view text) {
    // The split is at the first x: "1024x680x2" leaves "680x2" for the height, which `parseSide`
    // refuses.
    const auto cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size{*width, *height};
}

// Each check gives its complaint, or an empty text.

std::string checkSize(const std::string& text) {
    if (parseSize(text)) return {};
    return "expected a size such as 1024x680, each side from " + std::to_string(kShortestSide) + " to " +
           std::to_string(kLongestSide);
}

std::string checkWebAddress(const std::string& text) {
    if (!engine::isWebAddress(text)) return "expected an http or https address";
    if (!engine::namesReachableServer(text)) return "expected a host name, and a port from 1 to 65535 if any";
    return {};
}

std::string checkServer(const std::string& text) {
    if (text == engine::kBundledSite) return {};
    // A bare host such as "localhost:8080" gets a scheme for the check alone; the option keeps the
    // text as it was typed.
    const bool isBareHost = text.find("://") == text.npos;
    return checkWebAddress(isBareHost ? "http://" + text : text);
}

}  // namespace

std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& errors) {
    Options options;
    // Stays in place when --server is not given.
    options.server = engine::kBundledSite;
    std::string size;

    CLI::App parser("Luna's Workshop: mend and make things for Luna's family.", "lunas-workshop");
    parser.add_option("--size", size, "The window's size (default: as large as sits well on the desktop)")
        ->type_name("WxH")
        ->check(checkSize);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser
        .add_option("--server", options.server,
                    "The server of the privacy policy and the other games (default: bundled pages)")
        ->type_name("URL")
        ->check(checkServer);
    parser
        .add_option("--store-url", options.storeUrl, "The page that the rating buttons open (default: none)")
        ->type_name("URL")
        ->check(checkWebAddress);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << parser.help();
        return ExitStatus{};
    } catch (const CLI::ParseError& error) {
        errors << parser.get_name() << ": " << error.what() << " (try " << parser.get_name() << " --help)\n";
        return ExitStatus{kBadUsage};
    }
    // Without --size the text holds no x, so the parse gives nothing and the size stays unset.
    options.size = parseSize(size);
    return options;
}

}  // namespace host
