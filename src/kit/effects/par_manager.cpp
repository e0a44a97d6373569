/*
 * Starts particle effects, often with a sound, from files named in the code or built from a stem
 * and a number. Window effects go through play, which places and scales a system and adds it to
 * the shared effect layer; node effects become children of the node and use its space. The manager
 * keeps no list: a mark is found again on the layer by the name, or name and tag, it was given, so
 * adding and removing must agree on them.
 */
#include "kit/effects/par_manager.h"

#include <array>
#include <cstdlib>

#include "engine/actions/actions.h"
#include "frame/effect_layer.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr const char* kGuideName = "particle_guide";
constexpr const char* kChangeSound = "huanzhuang.mp3";
// These bursts keep their size on every window.
constexpr float kOutfitScale = 0.8f;
constexpr float kEarringScale = 0.8f;

ParticleSystem* play(const std::string& file, Vec2 point, float scale) {
    auto* system = create<ParticleSystem>(file);
    system->setPosition(point);
    system->setScale(scale);
    EffectLayer::getInstance()->addChild(system);
    return system;
}

std::string numberedFile(const char* stem, int number) {
    return stem + std::to_string(number) + ".plist";
}

// For a count of 3 the remainder is 0 to 2 and the result 1 to 3. The count must be above zero.
int oneTo(int count) {
    return std::rand() % count + 1;
}

/// Sends a system zigzagging up the node, from one of its bottom corners.
void playTrail(const std::string& file, const Node& node, bool fromLeft) {
    constexpr int kParts = 7;
    constexpr float kPart = 1.0f / kParts;
    // The six turns lie at 1/7 to 6/7 of the height and change sides each time. From the left,
    // turn 1 is at 6/7 of the width and turn 2 at 1/7; from the right it is mirrored, so a pair of
    // trails cross.
    std::vector<Vec2> turns;
    for (int turn = 1; turn < kParts; ++turn) {
        const bool onRight = (turn % 2 == 1) == fromLeft;
        turns.push_back(
            node.toWindow(node.size().at({onRight ? 1 - kPart : kPart, kPart * static_cast<float>(turn)})));
    }
    const Vec2 corner = node.toWindow({fromLeft ? 0 : node.size().width, 0});
    play(file, corner, 1)->run(splineThrough(2_s, std::move(turns)));
}

}  // namespace

ParticleSystem* ParManager::addParticle(const std::string& file, Vec2 windowPoint) {
    return play(file, windowPoint, smallScale());
}

ParticleSystem* ParManager::addParticle(const std::string& file, const Node* node) {
    return addParticle(file, node->positionInWindow());
}

ParticleSystem* ParManager::addNodeParticle(const std::string& file, Node* node, float shareX, float shareY) {
    auto* system = create<ParticleSystem>(file);
    // In the node's own space: a node of 200 by 100 with the default shares gets the system at
    // (100, 50).
    system->setPosition(node->size().at({shareX, shareY}));
    node->addChild(system);
    return system;
}

void ParManager::addChuXianParticle(const Node* node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    sounds().playEffect("chuxian.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node* node, bool withSound) {
    constexpr std::array kFiles{"wancheng/xiaochenggong.plist", "wancheng/xiaochenggong1.plist",
                                "wancheng/xiaochenggong2.plist", "wancheng/xiaochenggong3.plist"};
    addParticle(kFiles[static_cast<std::size_t>(std::rand()) % kFiles.size()], node);
    if (withSound) sounds().playEffect("xiaochenggong.mp3");
}

void ParManager::addWanChengParticle(const Node* node, bool withSound) {
    addWanChengXiaoParticle(node, withSound);
}

void ParManager::addTongGuanPar(bool withSound) {
    constexpr int kFallsFromTop = 2;
    const int variant = oneTo(3);
    const std::string file = numberedFile("wancheng/tongguan", variant);
    // The variant decides both file and place: 2 starts at the middle of the top edge, 1 and 3 at
    // the middle of the bottom edge.
    if (variant == kFallsFromTop) {
        play(file, windowSize().at({0.5f, 1}), ScreenManager::getScreenFullScaleX());
    } else {
        addParticle(file, windowSize().at({0.5f, 0}));
    }
    if (withSound) sounds().playEffect("zhizuowancheng.mp3");
}

void ParManager::addHuanZhuangParticle(const Node* node, bool big) {
    if (big) {
        play("huanzhuang/huanzhuang.plist", node->positionInWindow(), kOutfitScale);
    } else {
        addParticle("huanzhuang/huanmaozi.plist", node);
    }
    sounds().playEffect(big ? "huanyifu.mp3" : kChangeSound);
}

void ParManager::addHuanZhuangParticle2(const Node* node, bool pair) {
    const std::string file = numberedFile("particle/huanzhuang/particle_huanzhuang", pair ? 3 : oneTo(3));
    if (pair) {
        playTrail(file, *node, true);
        playTrail(file, *node, false);
    } else {
        play(file, node->positionInWindow(), 1);
    }
    sounds().playEffect(kChangeSound);
}

void ParManager::addXiangLianPar(const Node* node, float scale) {
    play("particle/huanzhuang/huanmaozi.plist", node->positionInWindow(), smallScale() * scale);
    sounds().playEffect(kChangeSound);
}

void ParManager::addYanJingPar(const Node* node) {
    addParticle("wancheng/huanyanqiu.plist", node);
    sounds().playEffect(kChangeSound);
}

void ParManager::addErHuanPar(const Node* node) {
    const std::string file = numberedFile("particle/wancheng/particle_xiaoxm", oneTo(3));
    for (const float side : {-0.45f, 0.45f}) {
        // The offset is in the units of the node's parent, which must exist. A node 100 wide at x
        // = 300 gets its bursts at 255 and 345.
        play(file, node->parent()->toWindow(node->position() + node->size().at({side, 0})), kEarringScale);
    }
    sounds().playEffect(kChangeSound);
}

void ParManager::addHuanRaoParticle(Node* node) {
    ParticleSystem* system = addNodeParticle("particle/huanrao/particle_huanrao.plist", node, 0, 0);
    system->setName("huanrao_par");
    // The corners are worked out once, so a later change of the node's size does not alter the
    // path. A round takes four seconds and ends at (0, 0), where the system started, so the loop
    // has no jump.
    const auto toCorner = [node](Vec2 shares) { return moveTo(1_s, node->size().at(shares)); };
    system->run(forever(toCorner({1, 0}), toCorner({1, 1}), toCorner({0, 1}), toCorner({0, 0})));
}

void ParManager::addEffTiShi(Node* node, float scale, const std::string& file) {
    // The layer is the record of what is marked: a second node with the same name and tag gets no
    // mark while the first mark is there.
    if (EffectLayer::getInstance()->child(node->name(), node->tag())) return;
    ParticleSystem* sparkle = play(file, node->positionInWindow(), smallScale() * scale);
    sparkle->setName(node->name());
    sparkle->setTag(node->tag());
    // A quick child has the tool in hand while its target is still sliding in.
    sparkle->run(forever(after(kStep, [sparkle, marked = Weak(node)] {
        // The mark sits on the layer, not in the node, and can outlive it. It then stays where it
        // was until it is removed.
        if (marked && marked->parent()) sparkle->setPosition(marked->positionInWindow());
    })));
}

void ParManager::removeEffTiShi(const Node* node) {
    while (Node* sparkle = EffectLayer::getInstance()->child(node->name(), node->tag()))
        sparkle->removeFromParent();
}

void ParManager::addGuideTiShi(const Node* node, float scale) {
    // Clearing first keeps a single guide mark. Unlike the marks of addEffTiShi, it does not
    // follow its node.
    removeGuideTiShi();
    play("particle/particle_guide.plist", node->positionInWindow(), smallScale() * scale)
        ->setName(kGuideName);
}

void ParManager::removeGuideTiShi() {
    EffectLayer::getInstance()->removeChild(kGuideName);
}

}  // namespace kit
