#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class Texture;

/// Builds the node tree of a layout file. A missing or malformed one logs a warning and gives an empty node.
Node* loadLayout(const std::string& file);
Node* loadLayoutFromText(std::string_view text);
/// The pictures that a layout file shows or animates, with those of the layouts that it includes. Holding
/// them from a step or two before the layout is built lets them be decoded meanwhile.
std::vector<std::shared_ptr<Texture>> askForLayoutPictures(const std::string& file);

struct Playback {
    /// Without a name, the layout's first animation.
    std::string name{};
    bool loop = false;
    double speed = 1;
};

/// One of a layout file's animations, as an action to run on the root of that layout.
Action layoutAnimation(const std::string& file, const Playback& playback = {});

/// Where the texts of a layout that name a `key` get their words.
void setLayoutTextSource(std::function<std::string(const std::string& key)> source);

}  // namespace engine
