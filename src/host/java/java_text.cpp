/*
 * Converts text between UTF-16 and UTF-8 by way of single code points. From Java, surrogate pairs
 * are joined and the result is written as one to four bytes. To Java, the bytes are decoded and
 * written as one or two units. Lone surrogates and malformed bytes are replaced on the way, and
 * the conversion goes on behind them.
 */
#include "host/java/java_text.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

// UTF-16 writes what lies beyond its first plane as a high and a low surrogate of ten bits each.
constexpr char32_t kSecondPlane = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;

// UTF-8 writes a lead byte and up to three trail bytes of six bits each. The tables go by the number of
// trails.
constexpr char32_t kFirstWithTrails[] = {0, 0x80, 0x800, kSecondPlane};
constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
constexpr int kMostTrails = 3;
constexpr unsigned char kTrailMark = 0x80;
constexpr unsigned char kTrailPayload = 0x3F;
constexpr int kTrailBits = 6;

bool isHigh(char32_t unit) {
    return unit >= kHighSurrogates && unit < kLowSurrogates;
}

bool isLow(char32_t unit) {
    return unit >= kLowSurrogates && unit < kLowSurrogates + kSurrogatesOfAKind;
}

bool isTrail(unsigned char byte) {
    return (byte & ~kTrailPayload) == kTrailMark;
}

// U+20AC is below 0x10000 but not below 0x800, so it gets two trails: the lead is 0xE0 | 0x2 =
// 0xE2, and the trails are 0x82 and 0xAC. The table's 0 entry ends the search at the latest.
void appendUtf8(std::string& text, char32_t character) {
    int trails = kMostTrails;
    while (character < kFirstWithTrails[trails]) --trails;
    text += static_cast<char>(kLeadMarks[trails] | character >> trails * kTrailBits);
    while (trails-- > 0)
        text += static_cast<char>(kTrailMark | (character >> trails * kTrailBits & kTrailPayload));
}

/// Takes the first character off a text that is not empty.
char32_t takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of a lead byte count the whole sequence: 0xE2 has three, hence two
    // trails. An ASCII byte has none, which `max` keeps from becoming -1.
    const int trails = std::max(0, std::countl_one(lead) - 1);
    // A stray trail byte has a single leading one and would pass for a character without trails,
    // so it is refused by itself.
    if (isTrail(lead) || trails > kMostTrails) return kReplacement;

    char32_t character = lead ^ kLeadMarks[trails];
    for (int taken = 0; taken < trails; ++taken) {
        // The byte that does not fit stays in the text and starts the next character: 0xE2
        // followed by "A" gives U+FFFD and then "A".
        if (text.empty() || !isTrail(text.front())) return kReplacement;
        character = character << kTrailBits | (text.front() & kTrailPayload);
        text.remove_prefix(1);
    }
    // The lower bound refuses forms longer than needed: 0xC0 0x80 decodes to 0, but one trail is
    // meant for 0x80 and up.
    const bool inRange = character >= kFirstWithTrails[trails] && character <= kLastCharacter;
    return inRange && !isHigh(character) && !isLow(character) ? character : kReplacement;
}

}  // namespace

std::string fromJava(JNIEnv& java, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(java.GetStringLength(text));
    java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string converted;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isHigh(character) && i + 1 < units.size() && isLow(units[i + 1])) {
            // The units 0xD83D 0xDE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The increment
            // skips the low unit, which is used up.
            character = kSecondPlane + (character - kHighSurrogates) * kSurrogatesOfAKind +
                        (units[++i] - kLowSurrogates);
        }
        appendUtf8(converted, isHigh(character) || isLow(character) ? kReplacement : character);
    }
    return converted;
}

jstring toJava(JNIEnv& java, std::string_view text) {
    std::vector<jchar> units;
    while (!text.empty()) {
        const char32_t character = takeUtf8(text);
        if (character < kSecondPlane) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // The reverse of the joining in `fromJava`: for 0x1F600 the rest is 0xF600, which
            // divides into 0x3D for the high unit and 0x200 for the low one.
            units.push_back(
                static_cast<jchar>(kHighSurrogates + (character - kSecondPlane) / kSurrogatesOfAKind));
            units.push_back(
                static_cast<jchar>(kLowSurrogates + (character - kSecondPlane) % kSurrogatesOfAKind));
        }
    }
    return java.NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace host
