/*
 * Turns particle files into definitions and keeps them by file name. load() reads a file's keys
 * and values, and fill() passes each known key to the read() overload that fits its field's type.
 * One bad value discards the whole definition in favour of an empty one, whose burst and rate of 0
 * emit nothing. The library also supplies the random numbers that particle systems draw.
 */
#include "engine/particles/particle_definition.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/text_parsing.h"
#include "engine/files/property_list.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

bool read(std::string_view text, float& number) {
    const std::optional<float> parsed = parseNumber(text);
    number = parsed.value_or(0);
    return parsed.has_value();
}

// "10..20" gives 10 and 20. A lone "5" is both front and back, so both bounds become 5. The order
// of the bounds is not checked.
bool read(std::string_view text, Spread& spread) {
    const auto bounds = split(text, "..");
    return bounds.size() <= 2 && read(bounds.front(), spread.low) && read(bounds.back(), spread.high);
}

bool read(std::string_view text, Vec2& pair) {
    const auto numbers = split(text, ",");
    return numbers.size() == 2 && read(numbers[0], pair.x) && read(numbers[1], pair.y);
}

// Any word but "yes" and "no" is refused.
bool read(std::string_view text, bool& flag) {
    flag = text == "yes";
    return flag || text == "no";
}

// Colours before a bad word stay in the list, which does no harm because load() then drops the
// definition.
bool read(std::string_view text, std::vector<Color>& colors) {
    for (const std::string_view word : split(text, " ")) {
        const std::optional<Color> color = parseColor(word);
        if (!color) return false;
        colors.push_back(*color);
    }
    return true;
}

bool read(std::string_view text, std::vector<std::shared_ptr<Texture>>& pictures) {
    for (const std::string_view file : split(text, " "))
        pictures.push_back(director().textures().get(std::string(file)));
    return true;
}

/// The first key that is missing or wrong, if any.
std::optional<std::string> fill(ParticleDefinition& definition, const Dictionary& values) {
    std::optional<std::string> badKey;
    // An absent key leaves the field's default. After the first bad key the remaining ones are not
    // read, so that one is reported.
    const auto take = [&](const char* key, auto& field) {
        const auto value = values.find(key);
        if (!badKey && value != values.end() && !read(value->second, field)) badKey = key;
    };
    take("duration", definition.duration);
    take("burst", definition.burst);
    take("rate", definition.rate);
    take("life", definition.life);
    take("area", definition.area);
    take("radius", definition.radius);
    take("angle", definition.angle);
    take("speed", definition.speed);
    take("gravity", definition.gravity);
    take("drag", definition.drag);
    take("size", definition.size);
    take("grow", definition.grow);
    take("rotation", definition.rotation);
    take("spin", definition.spin);
    take("opacity", definition.opacity);
    take("fade-in", definition.fadeIn);
    take("fade-out", definition.fadeOut);
    take("additive", definition.additive);
    take("colors", definition.colors);
    // Comes last, so that no texture is requested for a file with another bad value. It is also
    // the one key that must be present.
    take("picture", definition.pictures);
    if (!badKey && definition.pictures.empty()) badKey = "picture";
    return badKey;
}

ParticleDefinition load(const std::string& file) {
    const std::optional<Dictionary> values = readDictionary(file);
    if (!values) return {};
    ParticleDefinition definition;
    if (const std::optional<std::string> badKey = fill(definition, *values)) {
        logWarning("%s: no usable value for \"%s\"", file.c_str(), badKey->c_str());
        return {};
    }
    // newParticle() picks from this list without checking it, so it must not be empty.
    if (definition.colors.empty()) definition.colors = {kWhite};
    return definition;
}

}  // namespace

// A failed load is kept too, so its warning is not repeated until purge(). Systems share ownership
// of their definition and can go on using it after a purge.
std::shared_ptr<const ParticleDefinition> ParticleLibrary::get(const std::string& file) {
    auto& definition = definitions_[file];
    if (!definition) definition = std::make_shared<ParticleDefinition>(load(file));
    return definition;
}

// The state must never be 0, since the shifts would then yield 0 for ever; from any other value
// they never reach it. Starting from 1, each run draws the same sequence.
float ParticleLibrary::draw(Spread spread) {
    // A xorshift generator; its top 24 bits fit a float exactly.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // From state 1 the first draw makes 270369; shifted right by 8 that is 1056, a share of 1056 /
    // 16777216 between the bounds.
    return mix(spread.low, spread.high, static_cast<float>(randomState_ >> 8) / (1 << 24));
}

}  // namespace engine
