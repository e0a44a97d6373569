#pragma once

#include <memory>

#include "engine/core/seconds.h"

namespace engine {

class Node;

/// What a running action works on. A callback may cancel the run, after which nothing more of it happens.
struct ActionRun {
    Node& node;
    bool cancelled = false;
};

/// A change of a node over time. Make one with the functions of actions.h and give it to `Node::run`.
class ActionBody {
public:
    explicit ActionBody(Seconds duration) : duration_(duration) {}
    virtual ~ActionBody() = default;

    /// Infinite for an action that never ends.
    Seconds duration() const { return duration_; }
    bool isOverAt(Seconds elapsed) const;

    /// The action has just been given to this node, though it starts only with the next step.
    virtual void attach(Node&) {}
    /// Reads the start values. A repeated action starts many times.
    virtual void start(ActionRun&) {}
    /// Shows the state at this time, which an easing may take a little outside the duration.
    virtual void update(ActionRun&, [[maybe_unused]] Seconds elapsed) {}
    /// Shows the exact end state.
    virtual void finish(ActionRun& run) { update(run, duration_); }

protected:
    float progressAt(Seconds elapsed) const {
        return duration_ > 0 ? static_cast<float>(elapsed / duration_) : 1;
    }

private:
    Seconds duration_;
};

using Action = std::unique_ptr<ActionBody>;

}  // namespace engine
