/*
 * Every step counts down the wait of each finger in use. When a wait runs out, the finger comes
 * down or leaves, and in between a dragging finger moves on. The events go to the director's input
 * before the player steps the game. All choices draw on one random generator, so a draw that is
 * added, dropped or moved changes what a seed plays.
 */
#include "game/monkey.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/sprite.h"
#include "frame/effect_layer.h"

using namespace engine;

namespace support {
namespace {

Input& input() {
    return director().input();
}

/// A picture on the screen that is not a backdrop.
bool isThing(Node& node) {
    // Width tells a thing from a backdrop: in a window 1000 wide, a picture of 700 or more is left
    // out.
    if (!dynamic_cast<Sprite*>(&node) || !node.isShown() || node.opacity() == 0) return false;
    const Rect box = node.boxInWindow();
    return box.hasArea() && box.size.width < windowSize().width * 0.7f &&
           Rect{{}, windowSize()}.contains(box.center());
}

/// What the game wants touched moves to draw the eye.
bool isBeckoning(Node& node) {
    return isThing(node) && node.hasActions();
}

}  // namespace

void Monkey::romp(Seconds time) {
    const int fingersInUse = roll(1, static_cast<int>(fingers_.size()));
    for (long steps = std::lround(time / kStep); steps > 0; --steps) {
        for (int finger = 0; finger < fingersInUse; ++finger) act(finger);
        if (oneIn(900)) input().releaseKey(Key::Back);
        if (oneIn(1200)) input().cancelAllFingers();
        player_.step();
    }
    // No finger may stay down between two romps. The step after this loop lets the game handle the
    // lifts.
    for (int finger = 0; finger < fingersInUse; ++finger) {
        if (fingers_[finger].down) leave(finger);
    }
    player_.step();
}

void Monkey::act(int finger) {
    Finger& state = fingers_[finger];
    // A new finger has 0 steps left, so it comes down at its first turn.
    if (--state.stepsLeft <= 0) {
        state.down ? leave(finger) : comeDown(finger);
    } else if (state.down && state.speed > 0) {
        wander(finger);
    }
}

void Monkey::comeDown(int finger) {
    Finger& state = fingers_[finger];
    const bool taps = oneIn(2);
    // Half of the touches are taps, four in ten are drags, and the last tenth holds still.
    const bool drags = !taps && !oneIn(5);
    // A small child often hits the same place again.
    if (!oneIn(6)) state.place = oneIn(2) ? pointOnSomething() : anyPoint();
    state.down = true;
    state.goal = state.place;
    state.speed = drags ? static_cast<float>(roll(4, 120)) : 0;
    state.stepsLeft = taps ? roll(1, 6) : roll(5, 200);
    input().fingerDown(finger, state.place);
}

void Monkey::wander(int finger) {
    Finger& state = fingers_[finger];
    const Vec2 way = state.goal - state.place;
    // At speed 40, a goal 100 away is reached in moves of 40, 40 and 20. The speed is above zero
    // here, so the division never meets a zero length.
    if (way.length() > state.speed) {
        state.place += way * (state.speed / way.length());
    } else {
        state.place = state.goal;
        if (oneIn(4)) state.goal = dragGoal();
    }
    input().fingerMove(finger, state.place);
}

void Monkey::leave(int finger) {
    Finger& state = fingers_[finger];
    state.down = false;
    state.stepsLeft = oneIn(2) ? roll(1, 8) : roll(8, 60);
    // A lift over one of these buttons could press it and change the screen, so there the touch is
    // cancelled instead.
    if (oneIn(10) || (range_ == Range::ThisScreen && leavesTheScreen(state.place))) {
        input().cancelFinger(finger);
    } else {
        input().fingerUp(finger, state.place);
    }
}

// A mouse can be dragged a little way out of the window.
Vec2 Monkey::anyPoint() {
    return windowSize().at({mix(-0.02f, 1.02f, share()), mix(-0.02f, 1.02f, share())});
}

Vec2 Monkey::pointOnSomething() {
    std::vector<Node*> things = player_.nodesWhere(oneIn(2) ? isBeckoning : isThing);
    if (things.empty()) return anyPoint();
    const Rect box = things[roll(0, static_cast<int>(things.size()) - 1)]->boxInWindow();
    // Stays in the middle of the box: one that starts at 200 and is 100 wide is touched between
    // 230 and 270.
    return box.origin + box.size.at({mix(0.3f, 0.7f, share()), mix(0.3f, 0.7f, share())});
}

// A tool works with a corner or with its middle, so that is what is led to things.
Vec2 Monkey::dragGoal() {
    if (oneIn(3)) return anyPoint();
    const Node* tool = frame::EffectLayer::getInstance()->child(frame::EffectLayer::kDragCopyName);
    if (!tool) return pointOnSomething();
    const std::array<Vec2, 4> tips{{{0, 1}, {0, 0}, {0.5f, 0.5f}, tool->anchor()}};
    // Takes off the way from the tool's position to its tip, so that the tip meets the point. With
    // a tip 30 to the left, a point at 500 needs a goal at 530.
    return pointOnSomething() - (tool->toWindow(tool->size().at(tips[roll(0, 3)])) - tool->position());
}

bool Monkey::leavesTheScreen(Vec2 point) {
    return std::ranges::any_of(std::array{"mainbtn_home", "mainbtn_map", "mainbtn_next"},
                               [&](const char* name) {
                                   const Node* button = player_.shown(name);
                                   return button && button->boxInWindow().contains(point);
                               });
}

}  // namespace support
