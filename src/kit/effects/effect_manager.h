#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/sprite.h"

namespace kit {

/// Starts the game's small node animations. Those that repeat run until the node's actions are stopped.
class EffectManager final : public engine::Singleton<EffectManager> {
public:
    /// Pops in from nothing to this scale, in 0.5 s.
    void playBySmallToBig(engine::Node* node, float scaleX = 1, float scaleY = 1);
    /// Pops out from this scale to nothing, in 0.5 s; the node stays visible.
    void playByBigToSmall(engine::Node* node, float scaleX = 1, float scaleY = 1);
    /// Like those two, at scale 1 and in place of the node's other actions.
    void addToBigUI(engine::Node* node);
    void removeToBigUI(engine::Node* node);

    /// The squash of a tapped button, in place of its other actions, ending at this scale.
    void playToFlatToInit(engine::Node* node, float scaleX, float scaleY);
    /// The same around the node's own scale. During a squash or a pop-in, that is the scale it ends at.
    void playToFlatToInit(engine::Node* node);

    /// A tool flies in from the nearer side, with a sound, and rocks. One whose last flight has not arrived
    /// keeps the place that it was bound for.
    void addToolEffect(engine::Node* tool);
    void removeToolEffect(engine::Node* tool);
    /// Rocks for ever.
    void playShake(engine::Node* node);
    /// Hops for ever.
    void playJump(engine::Node* node);
    /// Shakes its head, with a sound.
    void shakeNode(engine::Node* node);
    /// Blinks for ever, by showing the closed eyes now and then.
    void addZhaYan(engine::Node* closedEyes);
    /// Shows a hidden target and lets it flash for ever; a visible one is left alone.
    void playShanShuo(engine::Node* node);
    /// A fitted piece swells and turns once, in 1.3 s.
    void addPinTu(engine::Node* node);
    /// Puts a tick on the node.
    void addDuiGou(engine::Node* node);

    /// Fades the window to black and back: it is fully black from 0.5 s to 1.5 s and clear at 2 s.
    void addZhuanChang();
    /// The camera's flash and click.
    void addPrintScreen();

    /// A twin of the sprite, in the same parent and place.
    engine::Sprite* getNewSprite(const engine::Sprite* sprite);
    /// The position that would put `node` where `target` is.
    engine::Vec2 getNodeVec2(const engine::Node* node, const engine::Node* target);

private:
    /// Where an animation that is under way will leave a node: a position, or the two scales.
    struct Rest {
        engine::Weak<engine::Node> node;
        engine::Vec2 value;
    };

    void runToScale(engine::Node* node, engine::Action action, engine::Vec2 scale);

    std::vector<Rest> toolPlaces_;
    std::vector<Rest> scales_;
};

/// Short for `EffectManager::getInstance()`.
inline EffectManager& effects() {
    return *EffectManager::getInstance();
}

}  // namespace kit
