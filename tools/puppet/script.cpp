/*
 * Reads one command from a line, runs it on the puppet and returns a JSON object. The first word
 * picks the command, and the remaining words are checked before the game is touched, so a
 * malformed line changes nothing in it. Commands that act answer ok or an error, while tree walks
 * the nodes from the running scene down and events empties the puppet's recorders.
 */
#include "puppet/script.h"

#include <cxxabi.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "engine/scene/sprite.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"
#include "puppet/puppet.h"

using namespace engine;

namespace puppet {
namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr Seconds kLongestStep = 24 * 60 * 60;

template <class WriteMembers>
std::string jsonObject(WriteMembers writeMembers) {
    rapidjson::StringBuffer buffer;
    Json json(buffer);
    json.StartObject();
    writeMembers(json);
    json.EndObject();
    // The writer escapes a zero byte inside a string, so the C string ends only at the end of the
    // JSON.
    return buffer.GetString();
}

/// Names and texts from a server may hold bytes that are not UTF-8. Each such byte is written as U+FFFD, so
/// that every answer is valid JSON.
void writeString(Json& json, std::string_view text) {
    std::string valid;
    for (std::size_t at = 0; at < text.size();) {
        rapidjson::MemoryStream rest(text.data() + at, text.size() - at);
        unsigned character = 0;
        if (rapidjson::UTF8<>::Decode(rest, &character)) {
            valid += text.substr(at, rest.Tell());
            at += rest.Tell();
        } else {
            valid += "\uFFFD";
            // Skips one byte, not all that Decode read, because a broken sequence may be followed
            // by a good character: the bytes E2 41 become U+FFFD and then A.
            ++at;
        }
    }
    json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void writeText(Json& json, const char* key, const std::string& text) {
    json.Key(key);
    writeString(json, text);
}

void writeInt(Json& json, const char* key, int number) {
    json.Key(key);
    json.Int(number);
}

void writeNumber(Json& json, float number) {
    // JSON has no NaN or infinity and the writer refuses them, which would leave a key or an array
    // place without its value. Other numbers keep two decimals: 12.3456 becomes 12.35.
    if (std::isfinite(number)) {
        json.Double(std::round(number * 100.0) / 100);
    } else {
        json.Null();
    }
}

void writeNumbers(Json& json, const char* key, std::initializer_list<float> numbers) {
    json.Key(key);
    json.StartArray();
    for (const float number : numbers) writeNumber(json, number);
    json.EndArray();
}

void writeTexts(Json& json, const char* key, const std::vector<std::string>& texts) {
    json.Key(key);
    json.StartArray();
    for (const std::string& text : texts) writeString(json, text);
    json.EndArray();
}

std::string className(const Node& node) {
    // The demangled name is allocated with malloc, hence free as the deleter; it is null if
    // demangling fails.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : typeid(node).name();
    // Cuts the namespaces before the name but not those inside template arguments: a::Box<b::Item>
    // gives Box<b::Item>. Without a colon rfind returns npos, and npos + 1 is 0, so the whole name
    // stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) return label->text();
    return {};
}

// Writes members only, so the caller must have opened the object, as jsonObject and the loop over
// the children do.
void writeNode(Json& json, const Node& node) {
    const Vec2 position = node.positionInWindow();
    const Rect box = node.boxInWindow();
    const auto* sprite = dynamic_cast<const Sprite*>(&node);

    writeText(json, "name", node.name());
    writeInt(json, "tag", node.tag());
    writeText(json, "class", className(node));
    json.Key("visible");
    json.Bool(node.isVisible());
    writeInt(json, "opacity", node.opacity());
    json.Key("rotation");
    writeNumber(json, node.rotation());
    writeNumbers(json, "position", {position.x, position.y});
    writeNumbers(json, "box", {box.left(), box.bottom(), box.size.width, box.size.height});
    writeText(json, "picture", sprite ? sprite->picture() : "");
    writeText(json, "text", textOf(node));
    json.Key("children");
    json.StartArray();
    for (const Node* child : node.children()) {
        json.StartObject();
        writeNode(json, *child);
        json.EndObject();
    }
    json.EndArray();
}

// Reading takes the lists away: an event is reported once, and the next call starts from empty
// lists. The scene is read afresh each time.
void writeEvents(Json& json, Puppet& game) {
    writeInt(json, "scene", static_cast<int>(frame::ScreenManager::getInstance()->type()));
    writeTexts(json, "sounds", game.audio().takeSounds());
    writeTexts(json, "host", game.host().takeMethods());
    writeTexts(json, "warnings", game.takeWarnings());
}

std::string ok() {
    return R"({"ok":true})";
}

std::string error(const std::string& message) {
    return jsonObject([&](Json& json) { writeText(json, "error", message); });
}

/// Whether the rest of the line is exactly these values.
template <class... Values>
bool readAll(std::istream& words, Values&... values) {
    std::string extra;
    // Stops at the first value that cannot be read, then fails if a word is left over. With no
    // values the first part is true, so it only checks that the line has ended.
    return (static_cast<bool>(words >> values) && ...) && !(words >> extra);
}

std::string obeyStep(Puppet& game, std::istream& words) {
    Seconds time = 0;
    if (!readAll(words, time) || time < 0 || time > kLongestStep) return error("expected: step SECONDS");
    game.pass(time);
    return ok();
}

std::string obeyFinger(Puppet& game, void (Puppet::*act)(int, Vec2), std::istream& words) {
    int finger = 0;
    Vec2 point;
    if (!readAll(words, finger, point.x, point.y)) return error("expected: down, move or up FINGER X Y");
    (game.*act)(finger, point);
    return ok();
}

std::string obeyShot(Puppet& game, std::istream& words) {
    std::string path;
    // The path is the rest of the line, so it may hold spaces; trailing ones stay part of it.
    if (!std::getline(words >> std::ws, path)) return error("expected: shot FILE");
    return game.saveScreenshot(path) ? ok() : error("cannot write " + path);
}

}  // namespace

std::string obey(Puppet& game, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "step") return obeyStep(game, words);
    if (command == "down") return obeyFinger(game, &Puppet::fingerDown, words);
    if (command == "move") return obeyFinger(game, &Puppet::fingerMove, words);
    if (command == "up") return obeyFinger(game, &Puppet::fingerUp, words);
    if (command == "shot") return obeyShot(game, words);

    // These commands take no values, so "tree x" ends in the error below, as an empty line does.
    if (readAll(words)) {
        if (command == "tree") return jsonObject([&](Json& json) { writeNode(json, game.root()); });
        if (command == "events") return jsonObject([&](Json& json) { writeEvents(json, game); });
        if (command == "back") {
            game.back();
            return ok();
        }
    }
    return error("expected step, down, move, up, back, tree, events or shot, not: " + line);
}

}  // namespace puppet
