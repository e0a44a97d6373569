#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/actions/easing.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/seconds.h"
#include "engine/text/label.h"

namespace engine {

/// A position in units plus shares of the parent's size.
struct Placement {
    Vec2 units;
    Vec2 shares;
};

/// One node of a layout as it is written; docs/assets.md explains the attributes. What is not written is
/// empty.
struct NodeDescription {
    enum class Kind { Node, Sprite, Include, Text, Digits, Particles, Panel, Bar, Slider };

    Kind kind = Kind::Node;
    std::string name;
    int line = 0;
    std::vector<NodeDescription> children;

    std::optional<Placement> at;
    std::optional<Vec2> size, anchor, scale;
    std::optional<float> rotation, percent, fontSize, outlineWidth;
    std::optional<int> opacity, tag, z;
    std::optional<Color> color, outlineColor;
    std::optional<Align> align, valign;
    std::string picture, from, play, text, key, font, file, track, thumb, fill;
    bool hidden = false, flip = false, clip = false;
};

/// One step of the way from a layout's root to a node.
struct PathStep {
    std::string name;
    std::optional<int> tag;
};

/// How one property of one node changes in an animation.
struct Track {
    enum class Property { Position, Scale, Rotation, Opacity, Visible, Picture };
    struct Key {
        Seconds time = 0;
        /// A single number, and yes or no, are kept in x.
        Vec2 value;
        std::string picture;
        /// How this key is approached.
        Easing easing;
    };

    std::vector<PathStep> path;
    Property property = Property::Position;
    std::vector<Key> keys;
    int line = 0;
};

struct AnimationDescription {
    std::string name;
    Seconds duration = 0;
    std::vector<Track> tracks;
};

struct LayoutDocument {
    NodeDescription root;
    std::vector<AnimationDescription> animations;

    /// The first one for an empty name; null when there is none.
    const AnimationDescription* animation(std::string_view name) const;
};

struct LayoutError {
    int line;
    std::string message;
};

std::variant<LayoutDocument, LayoutError> parseLayout(std::string_view text);

}  // namespace engine
