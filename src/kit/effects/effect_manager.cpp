/*
 * Puts ready-made animations on nodes and returns at once, while the actions play on their own.
 * Two lists remember the scale or place at which a running animation will leave its node. When an
 * animation is started again halfway, it aims for that remembered value and not for the halfway
 * state, so repeated taps or offers do not distort or shift a node.
 */
#include "kit/effects/effect_manager.h"

#include <cstdlib>
#include <optional>

#include "engine/actions/actions.h"
#include "frame/effect_layer.h"
#include "frame/sound_manager.h"
#include "frame/window_fit.h"
#include "kit/effects/par_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kPopTime = 0.5_s;
constexpr int kScalingTag = 2201;
constexpr int kToolTag = 2202;

/// Takes the node's entry out of a list of rests, and with it those of nodes that are gone.
std::optional<Vec2> takeRest(auto& rests, const Node* node) {
    std::optional<Vec2> value;
    std::erase_if(rests, [&](const auto& rest) {
        if (rest.node == node) value = rest.value;
        return !rest.node || rest.node == node;
    });
    return value;
}

Action rocking() {
    return forever(rotateTo(0.5_s, -15), rotateTo(0.5_s, 15));
}

Action headShake() {
    // The moves add up to zero, 8 - 16 + 8, so the node ends where it began. Three rounds of 0.1 s
    // last 0.3 s.
    return repeat(3, sequence(moveBy(0.025_s, {8, 0}), moveBy(0.05_s, {-16, 0}), moveBy(0.025_s, {8, 0})));
}

Sprite* addWindowSheet(const std::string& picture, int opacity) {
    auto* sheet = create<Sprite>(picture);
    coverWindow(*sheet);
    sheet->setOpacity(opacity);
    EffectLayer::getInstance()->addChild(sheet, EffectLayer::kCoverZ);
    return sheet;
}

}  // namespace

// The entry stays in the list after the action has ended, so it counts only while an action with
// `kScalingTag` is running.
void EffectManager::runToScale(Node* node, Action action, Vec2 scale) {
    takeRest(scales_, node);
    scales_.push_back({node, scale});
    node->run(std::move(action), kScalingTag);
}

void EffectManager::playBySmallToBig(Node* node, float scaleX, float scaleY) {
    node->setScale(0);
    runToScale(node, easeBackOut(scaleTo(kPopTime, scaleX, scaleY)), {scaleX, scaleY});
}

void EffectManager::playByBigToSmall(Node* node, float scaleX, float scaleY) {
    node->setScale(scaleX, scaleY);
    node->run(easeBackIn(scaleTo(kPopTime, 0)));
}

void EffectManager::addToBigUI(Node* node) {
    node->stopAllActions();
    node->setVisible(true);
    playBySmallToBig(node);
}

void EffectManager::removeToBigUI(Node* node) {
    node->stopAllActions();
    // The scale is read after the actions have stopped, so a node caught in the middle of a pop-in
    // shrinks from the size it has reached.
    playByBigToSmall(node, node->scaleX(), node->scaleY());
}

void EffectManager::playToFlatToInit(Node* node, float scaleX, float scaleY) {
    node->stopAllActions();
    runToScale(node,
               sequence(scaleTo(0.1_s, 1.1f * scaleX, 0.7f * scaleY),
                        scaleTo(0.1_s, 0.9f * scaleX, 1.1f * scaleY), scaleTo(0.1_s, scaleX, scaleY)),
               {scaleX, scaleY});
}

void EffectManager::playToFlatToInit(Node* node) {
    Vec2 scale{node->scaleX(), node->scaleY()};
    // A button of scale 1 that is tapped again when it is squashed to 1.1 by 0.7 still returns to
    // 1. The check must come before the other overload stops the actions.
    if (node->hasAction(kScalingTag)) scale = takeRest(scales_, node).value_or(scale);
    playToFlatToInit(node, scale.x, scale.y);
}

void EffectManager::addToolEffect(Node* tool) {
    sounds().playAddTool();
    // An entry exists only while a flight is under way, as arrival removes it. A tool that has
    // landed is therefore taken at its present position, even if it was moved since.
    const Vec2 place = takeRest(toolPlaces_, tool).value_or(tool->position());
    toolPlaces_.push_back({tool, place});

    tool->stopAction(kToolTag);
    tool->setVisible(true);
    // The tool is put on its target first, so that the next lines judge the nearer side from there
    // and not from a point in mid-flight. In a window 960 wide, a target at window x 200 starts
    // 960 to the left.
    tool->setPosition(place);
    const float width = windowSize().width;
    tool->setX(place.x + (tool->positionInWindow().x < width / 2 ? -width : width));
    tool->run(sequence(easeBackOut(moveTo(0.8_s, place)), call([this, tool] { takeRest(toolPlaces_, tool); }),
                       rocking()),
              kToolTag);
}

void EffectManager::removeToolEffect(Node* tool) {
    const float away = tool->x() < kDesignSize.width / 2 ? -kDesignSize.width : kDesignSize.width;
    tool->run(sequence(easeBackOut(moveTo(1_s, tool->position() + Vec2{away, 0})), hide()));
}

void EffectManager::playShake(Node* node) {
    node->run(rocking());
}

void EffectManager::playJump(Node* node) {
    // The landing point is read once, at the start, so each hop comes down on the same spot.
    node->run(forever(jumpTo(0.5_s, node->position(), 50)));
}

void EffectManager::shakeNode(Node* node) {
    sounds().playTimeEffect("unuse.mp3", 0.3_s);
    node->run(headShake());
    // The first sibling with its tag is usually its shadow.
    if (Node* parent = node->parent()) {
        if (Node* partner = parent->childWithTag(node->tag())) partner->run(headShake());
    }
}

void EffectManager::addZhaYan(Node* closedEyes) {
    // Gives 1.5, 1.6 or 1.7 s, drawn once per call, so several faces need not blink in step.
    const Seconds open = 1.5_s + std::rand() % 3 * 0.1_s;
    closedEyes->setVisible(false);
    closedEyes->run(forever(hide(), wait(open), show(), wait(0.1_s)));
}

void EffectManager::playShanShuo(Node* node) {
    // The check also keeps a second call from stacking another endless fade on a target that is
    // already flashing.
    if (node->isVisible()) return;
    node->setVisible(true);
    node->setOpacity(0);
    node->run(forever(fadeTo(0.75_s, 200), fadeTo(0.75_s, 100)));
}

void EffectManager::addPinTu(Node* node) {
    constexpr float kSwell = 1.2f;
    // Scaling by 1.2 and then by 1 / 1.2 restores whatever scale the piece had. The turn goes to
    // absolute angles and ends at 360, which looks upright.
    node->run(
        sequence(scaleBy(0.5_s, kSwell), wait(0.2_s),
                 together(scaleBy(0.6_s, 1 / kSwell), sequence(rotateTo(0.3_s, 180), rotateTo(0.3_s, 360)))));
}

void EffectManager::addDuiGou(Node* node) {
    auto* tick = create<Sprite>("duigou.png");
    tick->setName("duigou");
    tick->setAnchor({0.5f, 0});
    tick->setPosition(node->size().at({0.5f, 0}));
    // Cancels the node's own scale, so on a node at 0.5 the tick gets 2 and appears at its natural
    // size. The squash below then ends at that scale. The node's scale must not be zero.
    tick->setScale(1 / node->scaleX(), 1 / node->scaleY());
    node->addChild(tick);
    playToFlatToInit(tick);
    particles().addWanChengXiaoParticle(node, false);
}

void EffectManager::addZhuanChang() {
    addWindowSheet("hei.png", 0)->run(sequence(fadeIn(0.5_s), wait(1_s), fadeOut(0.5_s), removeSelf()));
}

void EffectManager::addPrintScreen() {
    constexpr int kDim = 100;
    sounds().playEffect("printscreen/xiangji.mp3");
    addWindowSheet("printscreen/effect.png", kDim)
        ->run(sequence(repeat(2, sequence(fadeIn(0.05_s), fadeTo(0.05_s, kDim))), removeSelf()));
}

// Takes over the texture, position and scale only; anchor, rotation and flipping are not copied.
// The sprite must have a parent, since the twin is added there.
Sprite* EffectManager::getNewSprite(const Sprite* sprite) {
    auto* twin = create<Sprite>(sprite->texture());
    twin->setPosition(sprite->position());
    twin->setScale(sprite->scaleX(), sprite->scaleY());
    sprite->parent()->addChild(twin);
    return twin;
}

Vec2 EffectManager::getNodeVec2(const Node* node, const Node* target) {
    // Goes through window coordinates, so the two nodes may have different parents. The result is
    // valid in the parent of `node`.
    return node->toParentSpace(target->positionInWindow());
}

}  // namespace kit
