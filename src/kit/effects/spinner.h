#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kit {

/// A wheel that turns for ever, to stand where something is still loading.
engine::Node* createSpinner(std::string name, float scale);

}  // namespace kit
