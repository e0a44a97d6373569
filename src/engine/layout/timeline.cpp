/*
 * Plays the animations of a layout as actions on its node tree. layoutAnimation fetches the shared
 * document, picks an animation and wraps it in a Timeline, which turns the path of each track into
 * a node. On every update showTrack then finds the keys around the current time, mixes their
 * values and sets the property on that node.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/layout/layout_document.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/layouts.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// An empty path gives the starting node itself. Once a step finds nothing, the node stays null
// through the remaining steps.
Node* resolve(const std::vector<PathStep>& path, Node* node) {
    for (const PathStep& step : path) {
        if (node) node = step.tag ? node->child(step.name, *step.tag) : node->child(step.name);
    }
    return node;
}

void showTrack(const Track& track, Node& node, Seconds time) {
    // A key is due on the step that it names, although neither time is exact in binary.
    const auto next = std::ranges::upper_bound(track.keys, time + 1e-5, {}, &Track::Key::time);
    // Before the first key its value already holds, and after the last key that one stays. The
    // track must have a key, or there would be nothing to refer to here.
    const Track::Key& reached = next == track.keys.begin() ? *next : *std::prev(next);
    Vec2 value = reached.value;
    if (next != track.keys.begin() && next != track.keys.end()) {
        // The easing of the later key shapes the approach to it. With keys at 1 and 3 and a time
        // of 2.5, it is given (2.5 - 1) / (3 - 1) = 0.75. The divisor cannot be zero, as the
        // search puts next strictly later than reached.
        value = mix(value, next->value,
                    next->easing(static_cast<float>((time - reached.time) / (next->time - reached.time))));
    }
    switch (track.property) {
        case Track::Property::Position: node.setPosition(value); break;
        case Track::Property::Scale: node.setScale(value.x, value.y); break;
        case Track::Property::Rotation: node.setRotation(value.x); break;
        case Track::Property::Opacity: node.setOpacity(static_cast<int>(std::lround(value.x))); break;
        case Track::Property::Visible: node.setVisible(value.x != 0); break;
        case Track::Property::Picture:
            // Pictures are not mixed: the reached one is shown, and it is set only when it
            // differs, not on every update. A node that is not a Sprite is left alone.
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->picture() != reached.picture) {
                sprite->setPicture(reached.picture);
            }
            break;
    }
}

/// Plays an animation once. Tracks whose node the game has taken away are passed over.
class Timeline final : public ActionBody {
public:
    // Speed shortens the action, and update multiplies it back in: 2 seconds at speed 2 run for 1
    // second, and 0.5 elapsed shows the pose at 1.
    Timeline(LayoutLibrary::Document document, const AnimationDescription& animation, double speed)
        : ActionBody(animation.duration / speed),
          document_(std::move(document)),
          animation_(animation),
          speed_(speed) {}

    // The first pose is taken at once, or the layout would be drawn at rest for a frame.
    void attach(Node& root) override {
        findTargets(root);
        showAt(0);
    }
    // Looks the nodes up again, as the tree may have changed since attach.
    void start(ActionRun& run) override { findTargets(run.node); }
    void update(ActionRun&, Seconds elapsed) override { showAt(elapsed * speed_); }

private:
    void findTargets(Node& root) {
        targets_.clear();
        // A path that leads nowhere still adds an entry, because showAt pairs targets and tracks
        // by index.
        for (const Track& track : animation_.tracks) targets_.emplace_back(resolve(track.path, &root));
    }

    void showAt(Seconds time) {
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            if (targets_[i]) showTrack(animation_.tracks[i], *targets_[i], time);
        }
    }

    LayoutLibrary::Document document_;  // owns the animation
    // Refers into document_, so it is valid only as long as this object holds that.
    const AnimationDescription& animation_;
    double speed_;
    std::vector<Weak<Node>> targets_;
};

}  // namespace

Action layoutAnimation(const std::string& file, const Playback& playback) {
    const LayoutLibrary::Document document = LayoutLibrary::getInstance()->get(file);
    // Callers get an action that can be run in any case, here one that waits for no time.
    if (!document) return wait(0.0_s);
    const AnimationDescription* animation = document->animation(playback.name);
    if (!animation) {
        logWarning("%s: no animation \"%s\"", file.c_str(), playback.name.c_str());
        return wait(0.0_s);
    }
    Action once = std::make_unique<Timeline>(document, *animation, playback.speed);
    return playback.loop ? forever(std::move(once)) : std::move(once);
}

}  // namespace engine
