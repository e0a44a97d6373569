#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/easing.h"
#include "engine/core/geometry.h"

namespace engine {

Action wait(Seconds duration);
Action call(std::function<void()> callback);
/// Waits, then calls.
Action after(Seconds delay, std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Moves that run together on one node add up.
Action moveTo(Seconds duration, Vec2 target);
Action moveBy(Seconds duration, Vec2 offset);
Action jumpTo(Seconds duration, Vec2 target, float height, int jumps = 1);
Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps = 1);
/// Glides along a cardinal spline, from the first of the points to the last.
Action splineThrough(Seconds duration, std::vector<Vec2> points, float tension = 0);

Action scaleTo(Seconds duration, float scale);
Action scaleTo(Seconds duration, float scaleX, float scaleY);
Action scaleBy(Seconds duration, float factor);
/// Takes the short way; an exact half turn goes as written.
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);

/// Reaches its target exactly, at its end and not before.
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);

/// Shows each picture in turn on a sprite.
Action showFrames(std::vector<std::string> pictures, Seconds each);
/// Reports the progress, 0 to 1, on every step.
Action tween(Seconds duration, std::function<void(float progress)> apply);

/// One after the other; time left over by one goes to the next. The last may be endless.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);

Action eased(Easing easing, Action action);
Action easeIn(float rate, Action action);
Action easeOut(float rate, Action action);
Action easeInOut(float rate, Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeExponentialOut(Action action);

template <class... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, Action second, More... more) {
    return sequence(actionList(std::move(first), std::move(second), std::move(more)...));
}

template <class... More>
Action together(Action first, Action second, More... more) {
    return together(actionList(std::move(first), std::move(second), std::move(more)...));
}

/// Repeats a sequence without end.
template <class... More>
Action forever(Action first, Action second, More... more) {
    return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

}  // namespace engine
