/*
 * Splits text and parses numbers and colours, where a parser takes the whole text or returns
 * nothing. The pieces from `split` are views, so the caller's text must outlive them.
 */
#include "engine/core/text_parsing.h"

#include <charconv>
#include <cmath>

namespace engine {

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;
         text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<float> parseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // `from_chars` also reads "inf" and "nan", hence the finite check. "12px" fails because
    // reading stops early.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    if (std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end()) return std::nullopt;
    // The cast keeps the low eight bits: "#ff8000" gives 255, 128 and 0.
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return Color{byte(16), byte(8), byte(0)};
}

}  // namespace engine
