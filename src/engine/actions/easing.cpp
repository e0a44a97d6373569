/*
 * Maps linear progress to eased progress; every curve starts at 0 and ends at 1, but the Back
 * curves leave that range in between.
 */
#include "engine/actions/easing.h"

#include <cmath>

namespace engine {
namespace {

// Pulls back by about a tenth before it sets off.
float backIn(float t) {
    constexpr float kPull = 1.70158f;
    return t * t * ((kPull + 1) * t - kPull);
}

}  // namespace

float Easing::operator()(float t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Curve::Linear: return t;
        case Curve::In: return std::pow(t, rate);
        case Curve::Out: return 1 - std::pow(1 - t, rate);
        case Curve::InOut: return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
        case Curve::BackIn: return backIn(t);
        case Curve::BackOut: return 1 - backIn(1 - t);
        // Just before the end this is about 0.999, as 2 to the power -10 is about 0.001; the check
        // for t >= 1 supplies the exact 1.
        case Curve::ExponentialOut: return 1 - std::exp2(-10 * t);
        case Curve::Step: return 0;
    }
    return t;
}

}  // namespace engine
