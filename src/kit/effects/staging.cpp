/*
 * Wraps common moves, fades, loops and bursts into short calls on a node. The calls start actions
 * and return at once, so several can run on one node together, as driftIn does with a slide and a
 * fade. Whether a node can be used is read from its opacity: kActive means yes, so anything that
 * changes the opacity also changes what hitsActive answers.
 */
#include "kit/effects/staging.h"

#include "frame/base_view.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kHalfBreath = 0.75;
constexpr float kBreathDepth = 1.01f;

}  // namespace

std::string numbered(std::string_view prefix, int number, std::string_view suffix) {
    return std::string(prefix).append(std::to_string(number)).append(suffix);
}

bool hitsActive(const Node* node, Vec2 point) {
    // The click test comes first: it turns a null node away before the opacity is read.
    return BaseView::getIsClickNode(node, point) && node->opacity() == kActive;
}

void hideNodes(const Node* root, std::initializer_list<std::string_view> paths) {
    // Each path must lead to a node, as the result is used unchecked.
    for (std::string_view path : paths) root->find(path)->setVisible(false);
}

void showNodes(const Node* root, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) root->find(path)->setVisible(true);
}

void hideChildren(const Node* node) {
    for (Node* child : node->children()) child->setVisible(false);
}

void appear(Node* node, Seconds time) {
    node->setVisible(true);
    node->setOpacity(0);
    node->run(fadeIn(time));
}

void vanish(Node* node, Seconds time) {
    node->stopAllActions();
    node->run(fadeOut(time));
}

void settle(Node* node, int opacity) {
    // Stopping comes first, or a running flash would write over the new opacity.
    node->stopAllActions();
    node->setOpacity(opacity);
}

void markFitted(Node* target) {
    settle(target);
    particles().addWanChengXiaoParticle(target);
}

void dressUp(Sprite* sprite, const std::string& picture) {
    sprite->setPicture(picture);
    particles().addHuanZhuangParticle(sprite, true);
}

Vec2 windowsToTheRight(float count) {
    return {windowWidthInDesign() * count, 0};
}

void slideIn(Node* node, Vec2 offset, Seconds time, float rate) {
    node->setVisible(true);
    // The present position is taken as the place to arrive at: a node at x = 300 with an offset of
    // 1000 jumps to 1300 and moves back by 1000. Called in the middle of a slide, it would take a
    // passing point for that place.
    node->setPosition(node->position() + offset);
    node->run(easeOut(rate, moveBy(time, -offset)));
}

void slideBy(Node* node, Vec2 offset, Seconds time, float rate) {
    node->run(easeIn(rate, moveBy(time, offset)));
}

void driftIn(Node* node, Vec2 offset, Seconds time, float rate) {
    slideIn(node, offset, time, rate);
    appear(node, time);
}

void driftAway(Node* node, Vec2 offset, Seconds time, float rate) {
    // Leaving kActive at once makes hitsActive refuse the node before the fade has taken its first
    // step.
    if (node->opacity() == kActive) node->setOpacity(kInert);
    slideBy(node, offset, time, rate);
    node->run(fadeOut(time));
}

Action bringToolAfter(Seconds delay, Node* tool) {
    return after(delay, [tool = Ref(tool)] { effects().addToolEffect(tool); });
}

void breathe(Node* character) {
    // The two factors multiply to 1, so each breath of 1.5 seconds ends at the scale it began
    // with: 0.8 goes to 0.808 and back.
    character->run(forever(scaleBy(kHalfBreath, kBreathDepth), scaleBy(kHalfBreath, 1 / kBreathDepth)));
}

void pulse(Node* node, float peak, float trough) {
    // Unlike breathe, this sets absolute scales, so the node's earlier scale is lost.
    node->run(forever(scaleTo(kHalfBreath, peak), scaleTo(kHalfBreath, trough)));
}

void spin(Node* node, float degrees, Seconds period) {
    node->run(forever(rotateBy(period, degrees)));
}

Node* playOnceIn(const std::string& layoutFile, Node* parent, Vec2 position) {
    Node* animation =
        ReaderManager::getActionNodeFromStudio(layoutFile, ALIGNTYPE::None, SCALETYPE::None, false);
    animation->setPosition(position);
    parent->addChild(animation);
    return animation;
}

Node* playOnceAt(const std::string& layoutFile, const Node* place) {
    return playOnceIn(layoutFile, place->parent(), place->position());
}

void emitFor(ParticleSystem* system, Seconds time) {
    if (!system) return;
    system->setDuration(time);
    system->setRemoveWhenFinished(true);
}

}  // namespace kit
