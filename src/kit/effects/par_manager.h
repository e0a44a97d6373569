#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "engine/particles/particle_system.h"

namespace kit {

/// Plays the game's particle effects with their sounds. Unless said otherwise an effect goes on the effect
/// layer, where the node is in the window, and stays until the next screen switch.
class ParManager final : public engine::Singleton<ParManager> {
public:
    engine::ParticleSystem* addParticle(const std::string& file, engine::Vec2 windowPoint);
    engine::ParticleSystem* addParticle(const std::string& file, const engine::Node* node);
    /// As a child of the node, at these shares of its size.
    engine::ParticleSystem* addNodeParticle(const std::string& file, engine::Node* node, float shareX = 0.5f,
                                            float shareY = 0.5f);

    /// Something has appeared.
    void addChuXianParticle(const engine::Node* node);
    /// A small success.
    void addWanChengXiaoParticle(const engine::Node* node, bool withSound = true);
    void addWanChengParticle(const engine::Node* node, bool withSound = true);
    /// The celebration at the end of a level.
    void addTongGuanPar(bool withSound = true);

    /// A new outfit (big) or hat.
    void addHuanZhuangParticle(const engine::Node* node, bool big);
    /// Sparkles over something that has changed; a pair of them zigzags up the node.
    void addHuanZhuangParticle2(const engine::Node* node, bool pair);
    /// A new necklace, new eyes, new earrings, and things of their size.
    void addXiangLianPar(const engine::Node* node, float scale);
    void addYanJingPar(const engine::Node* node);
    void addErHuanPar(const engine::Node* node);
    /// A child of the node that circles its box for ever.
    void addHuanRaoParticle(engine::Node* node);
    /// No background has particles.
    void addBgParticle(int) {}

    /// Marks a node to touch, once for each name and tag. The mark moves with the node. The usual mark suits
    /// a spot; a level may give one of its own shape.
    void addEffTiShi(engine::Node* node, float scale, const std::string& file = "particle/particle_q.plist");
    void removeEffTiShi(const engine::Node* node);
    /// Marks the one node to touch next.
    void addGuideTiShi(const engine::Node* node, float scale);
    void removeGuideTiShi();
};

/// Short for `ParManager::getInstance()`.
inline ParManager& particles() {
    return *ParManager::getInstance();
}

}  // namespace kit
