/*
 * Turns the text of a layout into a LayoutDocument, a tree of node descriptions followed by
 * animations, or into a single LayoutError. parseLayout feeds the lines in order to readLine,
 * which decides by the indent and by what the document already holds whether a line is the root, a
 * node, an animation or a track. The words of a node line go through a table of attributes whose
 * readers fill the fields of a NodeDescription. The helpers report bad input by throwing Mistake,
 * which parseLayout catches and pairs with the current line number, so the first mistake ends the
 * parse.
 */
#include "engine/layout/layout_document.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/text_parsing.h"

namespace engine {
namespace {

using Kind = NodeDescription::Kind;
using Words = std::vector<std::string>;

constexpr std::size_t kIndent = 2;
// Caps the indent at 64 * 2 = 128 spaces. This bounds how deeply nodes nest, and with it the
// recursion of their destructors.
constexpr std::size_t kDeepestNesting = 64;

/// Thrown while a line is read; never leaves this file.
struct Mistake {
    std::string message;
};

// Puts the offending word in quotes before what was expected, as in: "abc" is not a number. Being
// [[noreturn]], it may end a function that has to return a value, as it does in choose.
[[noreturn]] void refuse(std::string_view text, std::string_view expected) {
    throw Mistake{'"' + std::string(text) + "\" is not " + std::string(expected)};
}

// Compares exactly, so case matters. Callers have to name T, because it cannot be deduced from the
// nested braces of the choices.
template <class T>
T choose(std::string_view word, std::string_view what,
         std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    refuse(word, what);
}

/// Splits at spaces outside quotes, and drops the quotes.
Words wordsOf(std::string_view line) {
    // The last word is the one being built, so there has to be one from the start. It may still be
    // empty at the end, after trailing spaces for instance, and is then dropped.
    Words words(1);
    bool quoted = false;
    for (const char c : line) {
        // A quote may open in the middle of a word: text="Hello you" becomes the one word
        // text=Hello you. Nothing escapes a quote, so a value cannot contain one.
        if (c == '"') {
            quoted = !quoted;
        } else if (c != ' ' || quoted) {
            words.back() += c;
        } else if (!words.back().empty()) {
            // A new word begins only after one that has letters, so the indent and runs of spaces
            // give no empty words.
            words.emplace_back();
        }
    }
    if (quoted) throw Mistake{"a quote is not closed"};
    if (words.back().empty()) words.pop_back();
    return words;
}

float number(std::string_view text) {
    const std::optional<float> parsed = parseNumber(text);
    // The bound of ten million also serves wholeNumber: a float beyond the range of int must not
    // be cast to it, and below this bound a float still holds whole numbers exactly.
    if (!parsed || std::abs(*parsed) > 1e7f) refuse(text, "a number");
    return *parsed;
}

int wholeNumber(std::string_view text) {
    const float parsed = number(text);
    // Refuses a fraction instead of rounding it: 2.0 passes as 2, while 2.5 is a mistake.
    if (parsed != std::trunc(parsed)) refuse(text, "a whole number");
    return static_cast<int>(parsed);
}

Color color(std::string_view text) {
    const std::optional<Color> parsed = parseColor(text);
    if (!parsed) refuse(text, "a colour like #5b3a36");
    return *parsed;
}

// Both halves are views into the given text and must not outlive it. Exactly one comma is
// accepted, so "1,2,3" is refused.
std::pair<std::string_view, std::string_view> halves(std::string_view text) {
    const auto pieces = split(text, ",");
    if (pieces.size() != 2) refuse(text, "two values with a comma between them");
    return {pieces[0], pieces[1]};
}

Vec2 pair(std::string_view text) {
    const auto [x, y] = halves(text);
    return {number(x), number(y)};
}

// A single number counts for both axes: "2" gives 2 and 2, "2,3" gives 2 and 3.
Vec2 numberOrPair(std::string_view text) {
    return text.find(',') == text.npos ? Vec2{number(text), number(text)} : pair(text);
}

Placement placement(std::string_view text) {
    Placement place;
    const auto read = [](std::string_view half, float& units, float& share) {
        // Each half sets either units or a share and leaves the other at its default. For
        // "50%,20", x becomes a share of 50 / 100 = 0.5 and y becomes 20 units.
        half.ends_with('%') ? share = number(half.substr(0, half.size() - 1)) / 100 : units = number(half);
    };
    const auto [x, y] = halves(text);
    read(x, place.units.x, place.shares.x);
    read(y, place.units.y, place.shares.y);
    return place;
}

// Both axes share one enum, so the caller passes its own words for the two ends: "left" and "top"
// both become Start.
Align alignment(std::string_view word, std::string_view start, std::string_view end) {
    return choose<Align>(word, "an alignment",
                         {{start, Align::Start}, {"center", Align::Center}, {end, Align::End}});
}

struct Attribute {
    std::string_view name;
    /// The kinds that take it; none means all.
    std::vector<Kind> kinds;
    // A plain function pointer, which is why the lambdas in the table capture nothing. The value
    // is a view into the words of the current line, so a reader that keeps text has to copy it, as
    // assigning to a std::string does.
    void (*read)(NodeDescription&, std::string_view value);
};

const std::vector<Attribute>& attributes() {
    using enum NodeDescription::Kind;
    // Built on the first call and shared from then on. To add an attribute, add a row here and a
    // field in NodeDescription; a row that lists kinds makes readAttribute refuse the attribute on
    // the others.
    static const std::vector<Attribute> table = {
        {"at", {}, [](auto& node, auto value) { node.at = placement(value); }},
        {"size", {}, [](auto& node, auto value) { node.size = pair(value); }},
        {"anchor", {}, [](auto& node, auto value) { node.anchor = pair(value); }},
        {"scale", {}, [](auto& node, auto value) { node.scale = numberOrPair(value); }},
        {"rotation", {}, [](auto& node, auto value) { node.rotation = number(value); }},
        {"opacity", {}, [](auto& node, auto value) { node.opacity = wholeNumber(value); }},
        {"color", {}, [](auto& node, auto value) { node.color = color(value); }},
        {"tag", {}, [](auto& node, auto value) { node.tag = wholeNumber(value); }},
        {"z", {}, [](auto& node, auto value) { node.z = wholeNumber(value); }},
        {"hidden", {}, [](auto& node, auto) { node.hidden = true; }},
        {"picture", {Sprite, Bar, Include}, [](auto& node, auto value) { node.picture = value; }},
        {"flip", {Sprite, Include}, [](auto& node, auto) { node.flip = true; }},
        {"from", {Include}, [](auto& node, auto value) { node.from = value; }},
        {"play", {Include}, [](auto& node, auto value) { node.play = value; }},
        {"text", {Text, Digits, Include}, [](auto& node, auto value) { node.text = value; }},
        {"key", {Text, Include}, [](auto& node, auto value) { node.key = value; }},
        {"font-size", {Text, Include}, [](auto& node, auto value) { node.fontSize = number(value); }},
        {"align",
         {Text, Include},
         [](auto& node, auto value) { node.align = alignment(value, "left", "right"); }},
        {"valign",
         {Text, Include},
         [](auto& node, auto value) { node.valign = alignment(value, "top", "bottom"); }},
        {"outline",
         {Text, Include},
         [](auto& node, auto value) {
             // The value is a colour and a width with a comma between them, and both are required.
             node.outlineColor = color(halves(value).first);
             node.outlineWidth = number(halves(value).second);
         }},
        {"font", {Digits}, [](auto& node, auto value) { node.font = value; }},
        {"file", {Particles}, [](auto& node, auto value) { node.file = value; }},
        {"clip", {Panel}, [](auto& node, auto) { node.clip = true; }},
        {"percent", {Bar, Slider}, [](auto& node, auto value) { node.percent = number(value); }},
        {"track", {Slider}, [](auto& node, auto value) { node.track = value; }},
        {"thumb", {Slider}, [](auto& node, auto value) { node.thumb = value; }},
        {"fill", {Slider}, [](auto& node, auto value) { node.fill = value; }},
    };
    return table;
}

void readAttribute(NodeDescription& node, std::string_view word) {
    // Without a '=', find gives npos and the whole word is the name, which is how flags such as
    // hidden are written.
    const std::string_view name = word.substr(0, word.find('='));
    const auto attribute = std::ranges::find(attributes(), name, &Attribute::name);
    if (attribute == attributes().end()) refuse(name, "an attribute");
    if (!attribute->kinds.empty() && std::ranges::count(attribute->kinds, node.kind) == 0) {
        refuse(name, "an attribute of this kind of node");
    }
    // Skips the name and the '='. For "at=1,2" the value starts at 3; for "hidden" the minimum
    // keeps the start at 6, the end of the word, since substr throws when it starts beyond that.
    attribute->read(node, word.substr(std::min(name.size() + 1, word.size())));
}

// Runs once all attributes of the line are read, as they may come in any order. An empty value
// counts as missing, so "from=" alone does not satisfy an include.
void checkRequiredAttributes(const NodeDescription& node) {
    const auto require = [&](Kind kind, const std::string& value, const char* name) {
        if (node.kind == kind && value.empty())
            throw Mistake{std::string("this node needs a \"") + name + '"'};
    };
    require(Kind::Include, node.from, "from");
    require(Kind::Digits, node.font, "font");
    require(Kind::Particles, node.file, "file");
    require(Kind::Bar, node.picture, "picture");
    require(Kind::Slider, node.track, "track");
    require(Kind::Slider, node.thumb, "thumb");
}

// The root line starts with "layout" instead of a kind, so the kind is inferred from its
// attributes. It has to be known before they are read, because readAttribute checks them against
// it. The order matters: an include may carry a picture or a font size too, so "from=" is looked
// for first.
Kind kindOfRoot(const Words& words) {
    const auto has = [&](std::string_view start) {
        return std::ranges::any_of(words, [&](const std::string& word) { return word.starts_with(start); });
    };
    if (has("from=")) return Kind::Include;
    if (has("picture=")) return Kind::Sprite;
    return has("font-size=") ? Kind::Text : Kind::Node;
}

Kind kindOfNode(std::string_view word) {
    return choose<Kind>(word, "a kind of node",
                        {{"node", Kind::Node},
                         {"sprite", Kind::Sprite},
                         {"include", Kind::Include},
                         {"text", Kind::Text},
                         {"digits", Kind::Digits},
                         {"particles", Kind::Particles},
                         {"panel", Kind::Panel},
                         {"bar", Kind::Bar},
                         {"slider", Kind::Slider}});
}

NodeDescription readNode(Kind kind, const Words& words, int line) {
    // Catches a forgotten name, as in "sprite picture=a", where the attribute would otherwise be
    // taken for the name.
    if (words.size() < 2 || words[1].find('=') != std::string::npos) throw Mistake{"a name must come second"};
    NodeDescription node;
    node.kind = kind;
    node.name = words[1];
    node.line = line;
    for (std::size_t i = 2; i < words.size(); ++i) readAttribute(node, words[i]);
    checkRequiredAttributes(node);
    return node;
}

// "." is the root itself and gives an empty path. "panel/star#2" gives two steps: panel without a
// tag, then star with tag 2.
std::vector<PathStep> readPath(std::string_view text) {
    std::vector<PathStep> path;
    if (text == ".") return path;
    for (const std::string_view step : split(text, "/")) {
        const auto pieces = split(step, "#");
        path.push_back({std::string(pieces.front()), std::nullopt});
        if (pieces.size() > 1) path.back().tag = wholeNumber(pieces.back());
    }
    return path;
}

// Reads TIME:VALUE with an optional ~EASING. "0.5:90~out" is the time 0.5, the value 90 and the
// curve Out. How the value is read depends on the property, so readTrack has to settle that first.
Track::Key readKey(Track::Property property, std::string_view word) {
    using enum Easing::Curve;
    const auto timeAndRest = split(word, ":");
    if (timeAndRest.size() != 2) refuse(word, "a key like 0.5:90");
    const auto valueAndEasing = split(timeAndRest[1], "~");
    const std::string_view value = valueAndEasing.front();
    Track::Key key;
    key.time = number(timeAndRest[0]);
    if (valueAndEasing.size() > 1) {
        key.easing.curve = choose<Easing::Curve>(valueAndEasing.back(), "an easing",
                                                 {{"in", In},
                                                  {"out", Out},
                                                  {"in-out", InOut},
                                                  {"back-in", BackIn},
                                                  {"back-out", BackOut},
                                                  {"step", Step}});
    }
    switch (property) {
        case Track::Property::Position: key.value = pair(value); break;
        case Track::Property::Scale: key.value = numberOrPair(value); break;
        case Track::Property::Rotation:
        case Track::Property::Opacity: key.value.x = number(value); break;
        case Track::Property::Visible:
            key.value.x = choose<float>(value, "yes or no", {{"yes", 1}, {"no", 0}});
            // Yes and no have nothing in between, so Step replaces whatever easing the key was
            // written with.
            key.easing.curve = Step;
            break;
        case Track::Property::Picture: key.picture = value; break;
    }
    return key;
}

Track readTrack(const Words& words, int line) {
    using enum Track::Property;
    // Requiring a third word guarantees at least one key, and showTrack relies on that when it
    // picks the key to show.
    if (words.size() < 3) throw Mistake{"a track is a node's path, a property and its keys"};
    Track track{readPath(words[0]), Position, {}, line};
    track.property = choose<Track::Property>(words[1], "a property that can be animated",
                                             {{"position", Position},
                                              {"scale", Scale},
                                              {"rotation", Rotation},
                                              {"opacity", Opacity},
                                              {"visible", Visible},
                                              {"picture", Picture}});
    for (std::size_t i = 2; i < words.size(); ++i) track.keys.push_back(readKey(track.property, words[i]));
    // Playback finds keys by binary search, which needs this order. Equal times are allowed; the
    // later key then wins once that time is reached.
    if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time))
        throw Mistake{"the keys are not in order of time"};
    return track;
}

AnimationDescription readAnimation(const Words& words) {
    // Reached for any line without indent after the root, so a second layout line or a node that
    // lost its indent ends up here as well.
    if (words.size() != 3 || words[0] != "animation") throw Mistake{"expected \"animation NAME SECONDS\""};
    if (number(words[2]) <= 0) refuse(words[2], "a duration");
    return {words[1], number(words[2]), {}};
}

// Follows the last child at each level, since a line belongs to the nearest line above it that is
// one level shallower. The reference holds only until the vector that contains the node grows.
NodeDescription& lastNodeAtDepth(NodeDescription& root, std::size_t depth) {
    NodeDescription* node = &root;
    for (; depth > 0; --depth) {
        if (node->children.empty()) throw Mistake{"this line is indented too far"};
        node = &node->children.back();
    }
    return *node;
}

void readLine(LayoutDocument& document, std::string_view text, int line) {
    const std::size_t indent = text.find_first_not_of(' ');
    // A '#' starts a comment only as the first character after the indent; further on it belongs
    // to a value, such as a colour or a tag in a path.
    if (indent == text.npos || text[indent] == '#') return;
    const Words words = wordsOf(text);
    if (words.empty() || indent % kIndent != 0 || indent > kDeepestNesting * kIndent) {
        throw Mistake{"expected words, indented by two spaces a level"};
    }
    // Lines are counted from 1, so 0 means that the root has not been read yet.
    if (document.root.line == 0) {
        if (indent > 0 || words[0] != "layout") throw Mistake{"a layout starts with \"layout PATH\""};
        document.root = readNode(kindOfRoot(words), words, line);
        // readNode insists on a second word, but for the root that is the path of the layout,
        // which is not kept as a name.
        document.root.name.clear();
    } else if (indent == 0) {
        document.animations.push_back(readAnimation(words));
    } else if (!document.animations.empty()) {
        // Once an animation has begun, every indented line is a track whatever its depth, so all
        // nodes have to come before the first animation.
        document.animations.back().tracks.push_back(readTrack(words, line));
    } else {
        // An indent of 2 gives depth 0, the root itself; an indent of 4 gives depth 1, the root's
        // last child.
        lastNodeAtDepth(document.root, indent / kIndent - 1)
            .children.push_back(readNode(kindOfNode(words[0]), words, line));
    }
}

}  // namespace

// The result points into this document and is valid only while the document lives and its
// animations are not changed. Among equal names the first wins.
const AnimationDescription* LayoutDocument::animation(std::string_view name) const {
    for (const AnimationDescription& candidate : animations) {
        if (name.empty() || candidate.name == name) return &candidate;
    }
    return nullptr;
}

std::variant<LayoutDocument, LayoutError> parseLayout(std::string_view text) {
    LayoutDocument document;
    int line = 0;
    try {
        // The number goes up before the line is read, so when a Mistake arrives it already names
        // the line at fault.
        for (const std::string_view lineText : split(text, "\n")) readLine(document, lineText, ++line);
    } catch (const Mistake& mistake) {
        return LayoutError{line, mistake.message};
    }
    if (document.root.line == 0) return LayoutError{line, "the layout is empty"};
    // A file cut off in mid-line could still parse, with 120 shortened to 12 for example, so a
    // final line end is required as proof that the text is whole.
    if (!text.ends_with('\n')) return LayoutError{line, "the last line is cut short: it has no line end"};
    return document;
}

}  // namespace engine
