#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "promo/app.h"

// What all views do with a slot: the node that shows one app, and is named after it.
namespace promo {

engine::Node* addAppSpinner(engine::Node& parent);
/// The same, paler, for a view that has one spinner and moves it from slot to slot.
engine::Node* addRovingSpinner(engine::Node& parent);
/// Shows the spinner over the frame.
void spinOn(engine::Node& spinner, const engine::Node& frame);

/// Stretches the app's icon behind the frame's own picture, as if it were `padding` pixels larger.
engine::Node* putIconBehind(engine::Node& frame, const APP_TYPE& app, float padding = 0);

/// The first 18 bytes of a name, less a character that they would split.
std::string shortName(std::string_view name);
/// The name, as far as any label could show it.
std::string fullName(std::string_view name);

/// Opens the first app of the list that has the slot's name; false when there is none.
bool openApp(AppList list, const engine::Node& slot);

}  // namespace promo
