#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/singleton.h"

namespace engine {

class Texture;

/// The bounds between which a value is drawn afresh for each particle.
struct Spread {
    float low = 0;
    float high = 0;
};

/// What a particle file says; docs/assets.md explains the keys.
struct ParticleDefinition {
    std::vector<std::shared_ptr<Texture>> pictures;
    std::vector<Color> colors;
    float duration = 0;
    float burst = 0;
    float rate = 0;
    Spread life{1, 1};
    Vec2 area;
    Spread radius;
    Spread angle{0, 360};
    Spread speed;
    Vec2 gravity;
    float drag = 0;
    Spread size{16, 16};
    Spread grow{1, 1};
    Spread rotation;
    Spread spin;
    Spread opacity{255, 255};
    float fadeIn = 0;
    float fadeOut = 0.3f;
    bool additive = false;
};

/// Reads each particle file once, and has the particles' own random numbers.
class ParticleLibrary final : public Singleton<ParticleLibrary> {
public:
    /// A missing or malformed file logs one warning and gives a definition that emits nothing.
    std::shared_ptr<const ParticleDefinition> get(const std::string& file);
    void purge() { definitions_.clear(); }

    /// From the low bound up to, but not including, the high one.
    float draw(Spread spread);

private:
    std::map<std::string, std::shared_ptr<const ParticleDefinition>> definitions_;
    std::uint32_t randomState_ = 1;
};

}  // namespace engine
