/*
 * Emits, moves and draws the particles of one definition. Each update ages the living particles,
 * adds those that are due and advances the emission time; once emission has ended and no particle
 * is left, it switches its own updating off. The setters switch it on again, so that a change
 * reaches a finished system. Drawing only reads the particles, and their random values are all
 * drawn at birth.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_definition.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// For each system; particles due beyond it are dropped, not postponed.
constexpr std::size_t kMostParticles = 5000;
constexpr float kStepSeconds = static_cast<float>(kStep);

Vec2 direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// The count must be at least 1, or count - 1 wraps round. With 3 entries a draw of 2.7 gives index
// 2, and the min catches a draw that rounds up to 3.
std::size_t drawIndex(std::size_t count) {
    const float drawn = ParticleLibrary::getInstance()->draw({0, static_cast<float>(count)});
    return std::min(static_cast<std::size_t>(drawn), count - 1);
}

// With a fade-in of 0.2, a share of 0.1 gives 0.5; with a fade-out of 0.3, a share of 0.85 gives
// about 0.5 again. A fade of 0 is never divided by, because the share runs from 0 to just under 1.
// Where the two overlap, the fade-in wins.
float strengthAt(float shareOfLife, const ParticleDefinition& definition) {
    if (shareOfLife < definition.fadeIn) return shareOfLife / definition.fadeIn;
    return 1 - shareOfLife < definition.fadeOut ? (1 - shareOfLife) / definition.fadeOut : 1;
}

}  // namespace

// The burst is owed from the start, so it comes with the first update even when the duration is 0.
// definition_ is declared before the members that read it here.
ParticleSystem::ParticleSystem(const std::string& file)
    : file_(file),
      definition_(ParticleLibrary::getInstance()->get(file)),
      duration_(definition_->duration),
      particlesOwed_(definition_->burst) {
    setUpdating(true);
}

// The elapsed time is kept: after 2 seconds, a new duration of 5 leaves 3 more.
void ParticleSystem::setDuration(Seconds duration) {
    duration_ = duration;
    setUpdating(true);
}

void ParticleSystem::setRemoveWhenFinished(bool remove) {
    removeWhenFinished_ = remove;
    // A system that had already finished needs one more update to notice the flag and leave.
    setUpdating(true);
}

bool ParticleSystem::isEmitting() const {
    return duration_ < 0 || elapsed_ < duration_;
}

void ParticleSystem::update() {
    // Moving comes first, so new particles are drawn at age 0 where they were born.
    moveParticles();
    emitDueParticles();
    elapsed_ += kStep;
    if (isEmitting() || !particles_.empty()) return;
    setUpdating(false);
    particles_.shrink_to_fit();
    // Stays last, so that no member is touched after leaving the parent.
    if (removeWhenFinished_) removeFromParent();
}

void ParticleSystem::moveParticles() {
    const Vec2 pull = definition_->gravity * kStepSeconds;
    // The factors multiply to exp(-drag) over a second, whatever the step length: a drag of 1
    // leaves about 37% of the speed, and 0 leaves all of it.
    const float keptSpeed = std::exp(-definition_->drag * kStepSeconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + pull) * keptSpeed;
        particle.offset += particle.velocity * kStepSeconds;
        particle.rotation += particle.spin * kStepSeconds;
        particle.age += kStepSeconds;
    }
    // Survivors have an age below their life, which keeps the share in draw() below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emitDueParticles() {
    // Fractions carry over: at 0.4 particles a step, the third step reaches 1.2, emits one and
    // keeps 0.2.
    if (isEmitting()) particlesOwed_ += definition_->rate * kStepSeconds;
    if (particlesOwed_ < 1) return;
    const Vec2 birthplace = toWindow({});
    for (; particlesOwed_ >= 1 && particles_.size() < kMostParticles; --particlesOwed_) {
        particles_.push_back(newParticle(birthplace));
    }
    // Matters when the limit stopped the loop: 5.3 owed becomes 0.3, so no backlog bursts out
    // later.
    particlesOwed_ = std::fmod(particlesOwed_, 1.0f);
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    const ParticleDefinition& definition = *definition_;
    ParticleLibrary& random = *ParticleLibrary::getInstance();
    // Both the starting radius and the speed follow this heading, so particles fly straight
    // outwards from their scatter point.
    const Vec2 heading = direction(random.draw(definition.angle));
    const Vec2 scatter{random.draw({-0.5f, 0.5f}) * definition.area.x,
                       random.draw({-0.5f, 0.5f}) * definition.area.y};
    Color color = definition.colors[drawIndex(definition.colors.size())];
    // Clamped first, because converting a float outside the range of the byte is undefined.
    color.alpha = static_cast<std::uint8_t>(std::clamp(random.draw(definition.opacity), 0.0f, 255.0f));
    // The life lasts at least one step, so draw() never divides by zero.
    return {.birthplace = birthplace,
            .offset = scatter + heading * random.draw(definition.radius),
            .velocity = heading * random.draw(definition.speed),
            .age = 0,
            .life = std::max(random.draw(definition.life), kStepSeconds),
            .width = random.draw(definition.size),
            .growth = random.draw(definition.grow),
            .rotation = random.draw(definition.rotation),
            .spin = random.draw(definition.spin),
            .color = color,
            .picture = static_cast<std::uint8_t>(drawIndex(definition.pictures.size()))};
}

void ParticleSystem::draw(Painter& painter, const DrawState& state) {
    const Blend blend = definition_->additive ? Blend::Additive : Blend::Normal;
    // Picture by picture, so that each is one batch.
    for (std::size_t index = 0; index < definition_->pictures.size(); ++index) {
        Texture* picture = definition_->pictures[index].get();
        const Size size = picture->size();
        // Also protects the division by the width below.
        if (size.width <= 0) continue;
        for (const Particle& particle : particles_) {
            if (particle.picture != index) continue;
            const float share = particle.age / particle.life;
            // Half the width, as a turned vector: a width of 16 that grows to 2 measures 24 at
            // half its life, so this is 12 long.
            const Vec2 half =
                direction(-particle.rotation) * (particle.width * mix(1.0f, particle.growth, share) / 2);
            const Vec2 across = state.toWindow.applyToVector(half);
            const Vec2 up = state.toWindow.applyToVector(Vec2{-half.y, half.x} * (size.height / size.width));
            // The birthplace is already in the window and ignores later moves of the emitter,
            // while the offset still follows the emitter's present scale and rotation.
            const Vec2 center = particle.birthplace + state.toWindow.applyToVector(particle.offset);
            Quad quad{
                {center - across - up, center + across - up, center + across + up, center - across + up}};
            quad.tint = particle.color;
            quad.tint.alpha = static_cast<std::uint8_t>(particle.color.alpha * state.alpha *
                                                        strengthAt(share, *definition_));
            painter.draw(picture, quad, blend);
        }
    }
}

}  // namespace engine
