// The actions that arrange other actions in time.
#include <algorithm>
#include <limits>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Adding to or subtracting from infinity leaves it infinite, so an action this long is never over
// and a sequence that holds it never gets past it.
constexpr Seconds kNever = std::numeric_limits<Seconds>::infinity();

// Takes no time and acts in `finish` alone, so being started or updated does not trigger the
// callback.
class Call final : public ActionBody {
public:
    explicit Call(std::function<void(Node&)> callback) : ActionBody(0), callback_(std::move(callback)) {}

    void finish(ActionRun& run) override { callback_(run.node); }

private:
    std::function<void(Node&)> callback_;
};

/// Plays a number of turns, one after the other.
class Turns : public ActionBody {
public:
    Turns(Seconds duration, long count) : ActionBody(duration), count_(count) {}

    // Resets the count without starting the first turn; `update` does that, so each turn reads its
    // start values after the one before has finished.
    void start(ActionRun&) override {
        turn_ = 0;
        turnBegan_ = 0;
        turnStarted_ = false;
    }

    void update(ActionRun& run, Seconds elapsed) override {
        // One update may complete several turns. With a wait of 0.1 s, a call and another wait, an
        // elapsed time of 0.12 s finishes the first two and gives the last 0.02 s. Cancellation is
        // checked before every turn because a callback in the previous one may have ended the run.
        while (turn_ < count_ && !run.cancelled) {
            ActionBody& action = actionOfTurn(turn_);
            if (!std::exchange(turnStarted_, true)) action.start(run);
            if (!action.isOverAt(elapsed - turnBegan_)) {
                // A turn may count as over slightly before its full duration, which would make the
                // next one's time a tiny negative number. An easing that runs backwards can do the
                // same.
                action.update(run, std::max(elapsed - turnBegan_, 0.0));
                return;
            }
            action.finish(run);
            // Advances by the planned duration, not by the time at which the end was noticed, so
            // lateness does not build up over many turns.
            turnBegan_ += action.duration();
            turnStarted_ = false;
            ++turn_;
        }
    }

private:
    virtual ActionBody& actionOfTurn(long turn) = 0;

    long count_;
    long turn_ = 0;
    Seconds turnBegan_ = 0;
    bool turnStarted_ = false;
};

class Sequence final : public Turns {
public:
    // The base class is initialised before the member, so the durations are summed while `steps`
    // still holds the actions. Keep the move in the member's initialiser.
    explicit Sequence(std::vector<Action> steps)
        : Turns(totalDuration(steps), std::ssize(steps)), steps_(std::move(steps)) {}

private:
    static Seconds totalDuration(const std::vector<Action>& steps) {
        Seconds total = 0;
        for (const Action& step : steps) total += step->duration();
        return total;
    }

    ActionBody& actionOfTurn(long turn) override { return *steps_[static_cast<std::size_t>(turn)]; }

    std::vector<Action> steps_;
};

class Repeat final : public Turns {
public:
    Repeat(Seconds duration, long times, Action action)
        : Turns(duration, times), action_(std::move(action)) {}

    void attach(Node& node) override { action_->attach(node); }

private:
    // All turns share one action object, so an action must set itself up again in `start` to be
    // repeatable.
    ActionBody& actionOfTurn(long) override { return *action_; }

    Action action_;
};

class Together final : public ActionBody {
public:
    explicit Together(std::vector<Action> parts)
        : ActionBody(longestDuration(parts)), parts_(std::move(parts)) {}

    void start(ActionRun& run) override {
        // Remembers which parts have ended, so that none is updated or finished again while longer
        // ones go on. It is cleared here for repeats.
        finished_.assign(parts_.size(), false);
        for (const Action& part : parts_) part->start(run);
    }

    void update(ActionRun& run, Seconds elapsed) override { advance(run, elapsed, false); }
    void finish(ActionRun& run) override { advance(run, duration(), true); }

private:
    static Seconds longestDuration(const std::vector<Action>& parts) {
        Seconds longest = 0;
        for (const Action& part : parts) longest = std::max(longest, part->duration());
        return longest;
    }

    void advance(ActionRun& run, Seconds elapsed, bool atEnd) {
        for (std::size_t i = 0; i < parts_.size() && !run.cancelled; ++i) {
            if (finished_[i]) continue;
            ActionBody& part = *parts_[i];
            // The longest parts go on while an easing overshoots the end.
            const bool endsEarly = part.duration() < duration() || part.duration() == 0;
            // With parts of 1 s and 0.3 s, an update at 0.35 s finishes the short one, while the
            // long one waits for `finish`. If no part takes any time, none is shorter than the
            // whole; the test for a zero duration lets them finish at the first update.
            finished_[i] = atEnd || (endsEarly && part.isOverAt(elapsed));
            finished_[i] ? part.finish(run) : part.update(run, elapsed);
        }
    }

    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

class Eased final : public ActionBody {
public:
    // The duration is read for the base class before the action is moved into its member.
    Eased(Easing easing, Action action)
        : ActionBody(action->duration()), easing_(easing), action_(std::move(action)) {}

    void start(ActionRun& run) override { action_->start(run); }
    void update(ActionRun& run, Seconds elapsed) override {
        // Bends the time that the inner action sees, not its length. With In at rate 2 over 2 s, 1
        // s is progress 0.5, eased to 0.25, so the inner action is shown at 0.5 s.
        action_->update(run, easing_(progressAt(elapsed)) * duration());
    }
    // Goes past the easing, so the exact end state is shown even by a curve that does not arrive
    // gradually.
    void finish(ActionRun& run) override { action_->finish(run); }

private:
    Easing easing_;
    Action action_;
};

}  // namespace

bool ActionBody::isOverAt(Seconds elapsed) const {
    // 0.1 s is six steps, although neither number is exact in binary.
    constexpr Seconds kRounding = 1e-5;
    return elapsed >= duration_ - kRounding;
}

Action wait(Seconds duration) {
    // The base class serves as it is: its hooks do nothing, and only its duration counts.
    return std::make_unique<ActionBody>(duration);
}

Action call(std::function<void()> callback) {
    return std::make_unique<Call>([callback = std::move(callback)](Node&) { callback(); });
}

Action after(Seconds delay, std::function<void()> callback) {
    return sequence(wait(delay), call(std::move(callback)));
}

Action show() {
    return std::make_unique<Call>([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return std::make_unique<Call>([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return std::make_unique<Call>(&Node::removeFromParent);
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return std::make_unique<Together>(std::move(parts));
}

Action repeat(int times, Action action) {
    // Must be worked out before the action is moved away in the next statement.
    const Seconds duration = times * action->duration();
    return std::make_unique<Repeat>(duration, times, std::move(action));
}

// The added wait comes first in each turn, so an action without duration first runs one step late
// and then once per step.
Action forever(Action action) {
    // What takes no time would repeat endlessly within one step.
    if (action->isOverAt(0)) action = sequence(wait(kStep), std::move(action));
    return std::make_unique<Repeat>(kNever, std::numeric_limits<long>::max(), std::move(action));
}

Action eased(Easing easing, Action action) {
    return std::make_unique<Eased>(easing, std::move(action));
}
Action easeIn(float rate, Action action) {
    return eased({Easing::Curve::In, rate}, std::move(action));
}
Action easeOut(float rate, Action action) {
    return eased({Easing::Curve::Out, rate}, std::move(action));
}
Action easeInOut(float rate, Action action) {
    return eased({Easing::Curve::InOut, rate}, std::move(action));
}
Action easeBackIn(Action action) {
    return eased({Easing::Curve::BackIn}, std::move(action));
}
Action easeBackOut(Action action) {
    return eased({Easing::Curve::BackOut}, std::move(action));
}
Action easeExponentialOut(Action action) {
    return eased({Easing::Curve::ExponentialOut}, std::move(action));
}

}  // namespace engine
