// The actions that change one property of a node.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

/// Shows a change at some progress, which is exactly 1 only at the end.
using Apply = std::function<void(float progress)>;

/// A change that is planned from the node's state when it starts.
class Change final : public ActionBody {
public:
    // The plan runs at start, not here, so an action built long before it runs still measures from
    // where the node then is.
    Change(Seconds duration, std::function<Apply(Node&)> plan)
        : ActionBody(duration), plan_(std::move(plan)) {}

    // A repeated action plans afresh on each start, and the new function replaces the old one with
    // the start values it had captured.
    void start(ActionRun& run) override { apply_ = plan_(run.node); }
    void update(ActionRun&, Seconds elapsed) override {
        const float progress = progressAt(elapsed);
        // Progress can be 1 here before the end, for example when an easing has already levelled
        // off. Stepping just below 1 leaves the exact value to `finish`. Values above 1 from an
        // overshooting easing pass through unchanged.
        apply_(progress == 1 ? std::nextafter(1.0f, 0.0f) : progress);
    }
    void finish(ActionRun&) override { apply_(1); }

private:
    std::function<Apply(Node&)> plan_;
    Apply apply_;
};

Action change(Seconds duration, std::function<Apply(Node&)> plan) {
    return std::make_unique<Change>(duration, std::move(plan));
}

// Interpolating in floats can miss the target by a rounding error, so progress 1 returns the
// target itself.
template <class T>
T exactMix(T from, T to, float progress) {
    return progress == 1 ? to : mix(from, to, progress);
}

/// Leads the node along a path, adding whatever else moves it meanwhile.
Apply follow(Node& node, std::function<Vec2(float)> path) {
    // The difference between the node's position and the one last set here is what others have
    // moved it. If this set x to 10 and another move made it 15, drift becomes 5, and a path value
    // of 20 then puts the node at 25.
    return [&node, path = std::move(path), last = node.position(), drift = Vec2{}](float progress) mutable {
        drift += node.position() - last;
        last = path(progress) + drift;
        node.setPosition(last);
    };
}

Apply hop(Node& node, Vec2 target, float height, int jumps) {
    return follow(node, [=, from = node.position()](float progress) {
        // With 2 jumps, progress 0.25 gives phase 0.5, where 4 * 0.5 * 0.5 is 1 and the arc
        // reaches its full height. At progress 1 the phase is 0, so the node lands on the target.
        // Zero jumps keep the phase at 0, which leaves a straight line.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return exactMix(from, target, progress) + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

// Needs at least one point. Indices beyond either end repeat the end point, which gives the first
// and last legs the neighbours they lack.
Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) {
        return points[static_cast<std::size_t>(std::clamp(index, 0, last))];
    };
    // Each leg gets an equal share of the progress, whatever its length. With 4 points, progress
    // 0.5 gives 1.5: leg 1, halfway between points 1 and 2. Clamping keeps an overshooting easing
    // at the ends of the path.
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const int leg = static_cast<int>(along);
    const float t = along - static_cast<float>(leg);
    const Vec2 leaving = (point(leg + 1) - point(leg - 1)) * ((1 - tension) / 2);
    const Vec2 arriving = (point(leg + 2) - point(leg)) * ((1 - tension) / 2);
    // A cubic Hermite blend: at t = 0 and t = 1 both tangent terms vanish, so the curve passes
    // through the points. A tension of 1 makes the tangents zero and the legs straight.
    return mix(point(leg), point(leg + 1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
           arriving * (t * t * (1 - t));
}

// Sets absolute scales, so unlike moves, two of these running on one node overwrite each other.
Apply resize(Node& node, Vec2 target) {
    return [&node, target, from = Vec2{node.scaleX(), node.scaleY()}](float progress) {
        const Vec2 scale = exactMix(from, target, progress);
        node.setScale(scale.x, scale.y);
    };
}

Apply turn(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(exactMix(from, to, progress)); };
}

}  // namespace

Action moveTo(Seconds duration, Vec2 target) {
    return jumpTo(duration, target, 0, 0);
}

Action moveBy(Seconds duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

Action jumpTo(Seconds duration, Vec2 target, float height, int jumps) {
    return change(duration, [=](Node& node) { return hop(node, target, height, jumps); });
}

Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps) {
    // The offset is added when the action starts, so a repeated jump sets out from where the
    // previous one ended.
    return change(duration, [=](Node& node) { return hop(node, node.position() + offset, height, jumps); });
}

Action splineThrough(Seconds duration, std::vector<Vec2> points, float tension) {
    if (points.empty()) return wait(duration);
    return change(duration, [points = std::move(points), tension](Node& node) {
        // The path refers to the points inside the stored plan, which the action keeps for as long
        // as it can call the path.
        return follow(
            node, [&points, tension](float progress) { return pointOnSpline(points, tension, progress); });
    });
}

Action scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(Seconds duration, float scaleX, float scaleY) {
    return change(duration, [=](Node& node) { return resize(node, {scaleX, scaleY}); });
}

Action scaleBy(Seconds duration, float factor) {
    return change(duration, [=](Node& node) {
        return resize(node, Vec2{node.scaleX(), node.scaleY()} * factor);
    });
}

Action rotateTo(Seconds duration, float degrees) {
    return change(duration, [=](Node& node) {
        // From 350 to 10 the difference is -340, so the target becomes 370 and the node turns 20
        // degrees forward. The node ends at 370, not 10. A difference of exactly 180 passes both
        // loops untouched.
        const float from = std::fmod(node.rotation(), 360.0f);
        float to = degrees;
        while (to - from > 180) to -= 360;
        while (to - from < -180) to += 360;
        return turn(node, from, to);
    });
}

Action rotateBy(Seconds duration, float degrees) {
    // Nothing is wrapped here, so 720 degrees makes two full turns.
    return change(duration,
                  [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(Seconds duration, int opacity) {
    return change(duration, [opacity](Node& node) -> Apply {
        return [&node, opacity, from = node.opacity()](float progress) {
            // Cutting the fraction off keeps the value short of the target, which the game reads as a state.
            const double share = std::clamp(progress, 0.0f, std::nextafter(1.0f, 0.0f));
            // Fading from 0 to 255, a share of 0.999 gives 254; fading from 255 to 0 it gives 1.
            // The clamp also stops an overshooting easing from passing either end.
            node.setOpacity(progress == 1 ? opacity : from + static_cast<int>((opacity - from) * share));
        };
    });
}

Action fadeIn(Seconds duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action showFrames(std::vector<std::string> pictures, Seconds each) {
    std::vector<Action> frames;
    for (std::string& picture : pictures) {
        // The picture is set while planning, so it appears as its turn starts, and the empty
        // function merely lets the time pass. A node that is not a sprite stays as it is.
        frames.push_back(change(each, [picture = std::move(picture)](Node& node) -> Apply {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
            return [](float) {};
        }));
    }
    return sequence(std::move(frames));
}

Action tween(Seconds duration, std::function<void(float)> apply) {
    // Passing a reference keeps one callback for every start, so state held inside it carries over
    // when the tween repeats.
    return change(duration, [apply = std::move(apply)](Node&) -> Apply { return std::ref(apply); });
}

}  // namespace engine
