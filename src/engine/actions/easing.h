#pragma once

namespace engine {

/// How an action's progress, 0 to 1, is bent over time.
struct Easing {
    enum class Curve { Linear, In, Out, InOut, BackIn, BackOut, ExponentialOut, Step };

    Curve curve = Curve::Linear;
    /// The steepness of In, Out and InOut.
    float rate = 2;

    float operator()(float progress) const;
};

}  // namespace engine
