#pragma once

#include "engine/actions/action.h"
#include "engine/scene/node.h"

// What the wall and the two dialogs share: they lie on the running scene, and find each other there by name.
namespace promo {

constexpr const char* kWallName = "app_view";
constexpr const char* kExitDialogName = "tuichu_view";
constexpr const char* kSuggestionsName = "cai_view";

/// Brings the view in from the left.
void slideIn(engine::Node& view);
/// Takes a view out to that x.
engine::Action slideOut(float x);

/// Brings the banner back, unless another overlay is still open.
void showBannerAfter(const engine::Node& leaving);

}  // namespace promo
