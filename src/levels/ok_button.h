#pragma once

#include "engine/scene/node.h"

// The OK button with which a child says that a step is done.
namespace levels {

/// Makes the button twinkle, for as long as it shows.
void addOkSparkle(engine::Node* button);

/// Shows a hidden button, growing from nothing into a pulse. One that is visible is left alone.
void showPulsingOk(engine::Node* button, float peak = 1.1f, float trough = 1 / 1.1f);

/// If the window point presses the button: its sound and burst play, and it shrinks away and takes no second
/// press. Null is never pressed.
bool pressOk(engine::Node* button, engine::Vec2 point);
/// The same with the pop of a dialogue box, which pulls back before it shrinks.
bool pressOkWithPop(engine::Node* button, engine::Vec2 point);

}  // namespace levels
