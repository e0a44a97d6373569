#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

struct ParticleDefinition;

/// Emits the particles that a definition file describes. They stay where they were emitted when the emitter
/// moves. A finished system costs nothing per step.
class ParticleSystem final : public Node {
public:
    static constexpr Seconds kEndless = -1;

    /// A missing or malformed file logs a warning and emits nothing.
    explicit ParticleSystem(const std::string& file);

    const std::string& file() const { return file_; }
    /// How long it emits, counted from its start: 0 stops the emission, `kEndless` keeps it going.
    void setDuration(Seconds duration);
    /// Whether it leaves its parent once the emission has ended and the last particle has died.
    void setRemoveWhenFinished(bool remove);
    bool isEmitting() const;
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Vec2 birthplace;  // in the window
        Vec2 offset;      // from there, in the emitter's units
        Vec2 velocity;
        float age;
        float life;
        float width;
        float growth;
        float rotation;
        float spin;
        Color color;
        std::uint8_t picture;
    };

    void update() override;
    void draw(Painter& painter, const DrawState& state) override;
    void moveParticles();
    void emitDueParticles();
    Particle newParticle(Vec2 birthplace) const;

    std::string file_;
    std::shared_ptr<const ParticleDefinition> definition_;
    std::vector<Particle> particles_;
    Seconds duration_;
    Seconds elapsed_ = 0;
    float particlesOwed_ = 0;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
