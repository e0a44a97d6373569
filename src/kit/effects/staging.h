#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "kit/opacity.h"

// The stage directions that the levels' storyboards are written in.
namespace kit {

/// A name or a path with a number in it: `numbered("screw", 2, ".png")` is "screw2.png".
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {});

/// Whether the node can be used and the window point is on it; null is neither.
bool hitsActive(const engine::Node* node, engine::Vec2 point);

// Showing and hiding.

/// The nodes at these paths under `root`.
void hideNodes(const engine::Node* root, std::initializer_list<std::string_view> paths);
void showNodes(const engine::Node* root, std::initializer_list<std::string_view> paths);
void hideChildren(const engine::Node* node);
/// Shows the node, fading in from nothing.
void appear(engine::Node* node, engine::Seconds time = 0.5);
/// Stops what the node is doing and fades it out; it stays visible, and spent.
void vanish(engine::Node* node, engine::Seconds time = 0.5);
/// Stops what the node is doing, such as flashing, and leaves it at this opacity.
void settle(engine::Node* node, int opacity = kActive);
/// A piece has reached this target: it stops flashing and turns solid, with the burst of a small success.
void markFitted(engine::Node* target);
/// Gives the sprite the picture that the child has chosen, with a burst of sparkles.
void dressUp(engine::Sprite* sprite, const std::string& picture);

// Coming and going. Offsets are in the units of the node's parent; a rate of 1 is an even pace.

/// An offset of so many widths of the window; to the left when negative.
engine::Vec2 windowsToTheRight(float count);
/// Shows the node at `offset` from its place and brings it there, slowing down.
void slideIn(engine::Node* node, engine::Vec2 offset, engine::Seconds time = 0.75, float rate = 6);
/// Moves the node by `offset`, gathering speed.
void slideBy(engine::Node* node, engine::Vec2 offset, engine::Seconds time = 0.75, float rate = 5);
/// Like `slideIn` and `slideBy`, fading in or out on the way. What drifts away can no longer be used.
void driftIn(engine::Node* node, engine::Vec2 offset, engine::Seconds time = 0.5, float rate = 1);
void driftAway(engine::Node* node, engine::Vec2 offset, engine::Seconds time = 0.5, float rate = 1);
/// An action that waits, and then has the tool fly in.
[[nodiscard]] engine::Action bringToolAfter(engine::Seconds delay, engine::Node* tool);

// For ever.

/// Swells by 1 percent and back. It overrides any other change of scale, so stop it before making one.
void breathe(engine::Node* character);
/// Grows to `peak` and shrinks to `trough`.
void pulse(engine::Node* node, float peak, float trough);
/// Turns by `degrees` in every `period`.
void spin(engine::Node* node, float degrees, engine::Seconds period);

// Animations and particles.

/// Adds a layout to `parent` and plays its animation once. The caller removes it.
engine::Node* playOnceIn(const std::string& layoutFile, engine::Node* parent, engine::Vec2 position = {});
/// The same beside `place`: in its parent and at its position.
engine::Node* playOnceAt(const std::string& layoutFile, const engine::Node* place);
/// The system emits for this long from its start, and goes with its last particle. Null is skipped.
void emitFor(engine::ParticleSystem* system, engine::Seconds time);
inline void letDieOut(engine::ParticleSystem* system) {
    emitFor(system, 0);
}

}  // namespace kit
