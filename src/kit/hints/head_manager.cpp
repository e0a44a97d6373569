/*
 * Shows hint hands on the shared effect layer, at window points worked out from nodes when the
 * hand is added. No hand is stored here: each kind has a fixed name, by which later calls find,
 * hide or remove it, and guide hands also carry their node's tag. Tapping and sliding hints that
 * lead the player clear the other leading hands first, while click_heads and circle_head are left
 * alone by that.
 */
#include "kit/hints/head_manager.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/effect_layer.h"
#include "frame/window_fit.h"

using namespace engine;
using frame::EffectLayer;

namespace kit {
namespace {

constexpr const char* kClickHead = "click_head";
constexpr const char* kClickHeads = "click_heads";
constexpr const char* kMoveHead = "move_head";
constexpr const char* kCircleHead = "circle_head";
constexpr const char* kGuideHead = "tishiquan_head";

constexpr float kGuideReach = 50;
/// A sliding hand that is given this opacity stays out of sight until its next slide.
constexpr int kUntilNextSlide = 1;

EffectLayer& layer() {
    return *EffectLayer::getInstance();
}

// Several hands may share a name, so the lookup is repeated until it finds none.
void removeEvery(const char* name) {
    while (Node* hand = layer().child(name)) hand->removeFromParent();
}

void removeLeadingHands() {
    for (const char* name : {kClickHead, kMoveHead, kGuideHead}) removeEvery(name);
}

Sprite* addHand(const char* name, const std::string& picture, Vec2 point) {
    auto* hand = create<Sprite>(picture);
    hand->setName(name);
    hand->setScale(frame::smallScale());
    hand->setPosition(point);
    layer().addChild(hand, EffectLayer::kHintZ);
    return hand;
}

Sprite* addSlidingHand(const char* name, Vec2 point) {
    Sprite* hand = addHand(name, "head_move.png", point);
    hand->setAnchor({0, 1});
    return hand;
}

Sprite* addGuideHand(const Node& node) {
    Sprite* hand = addHand(kGuideHead, "head_guide.png", node.positionInWindow());
    // The tag ties the hand to its node, so that removeGuideHead can take away one hand among
    // several of the same name.
    hand->setTag(node.tag());
    return hand;
}

/// The window point that lies so far from the node's position, in its parent's units.
Vec2 beside(const Node& node, Vec2 offset) {
    const Vec2 point = node.position() + offset;
    // Without a parent there is nothing to convert from, and the point is taken as a window point.
    return node.parent() ? node.parent()->toWindow(point) : point;
}

Vec2 tapPoint(const Node& node, HEADPOSITION position) {
    // A position with no case below keeps the node's own anchor, which makes the offset zero. For
    // Right, a node 100 wide at scale 2 with its anchor in the middle gives (1 - 0.5) * 200, so
    // 100 to the right of its position.
    Vec2 shares = node.anchor();
    if (position == HEADPOSITION::Bottom) shares = {0, 0};
    if (position == HEADPOSITION::Right) shares = {1, 0.5f};
    if (position == HEADPOSITION::Center) shares = {0.5f, 0.5f};
    const Size scaled{node.size().width * node.scaleX(), node.size().height * node.scaleY()};
    return beside(node, scaled.at(shares - node.anchor()));
}

void addTappingHand(const char* name, const Node& node, HEADPOSITION position) {
    Sprite* hand = addHand(name, "head_click1.png", tapPoint(node, position));
    hand->setAnchor({0.25f, 0.7f});
    hand->run(forever(showFrames({"head_click1.png", "head_click2.png"}, 0.3_s)));
}

Action roundOf(const std::vector<Vec2>& points, Seconds each) {
    std::vector<Action> legs;
    for (const Vec2 point : points) legs.push_back(moveTo(each, point));
    // The loop runs straight from the last point to the first, so the path closes by itself.
    return forever(sequence(std::move(legs)));
}

}  // namespace

void HeadManager::addClickHead(const Node* node, HEADPOSITION position) {
    removeLeadingHands();
    addTappingHand(kClickHead, *node, position);
}

void HeadManager::removeClickHead() {
    layer().removeChild(kClickHead);
}

void HeadManager::addClickHeads(const Node* node, HEADPOSITION position) {
    // Nothing is cleared first, so several of these hands can show at once.
    addTappingHand(kClickHeads, *node, position);
}

void HeadManager::removeClickHeads() {
    removeEvery(kClickHeads);
}

void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
    removeLeadingHands();
    Sprite* hand = addSlidingHand(kMoveHead, from);
    hand->run(forever(easeExponentialOut(moveTo(3_s, to)), call([hand, from] {
                          hand->setPosition(from);
                          // Only the marker opacity brings the hand back into view. A hand hidden
                          // through setMoveHeadVisible keeps its opacity and so stays hidden over
                          // the following slides.
                          if (hand->opacity() != kUntilNextSlide) return;
                          hand->setOpacity(255);
                          hand->setVisible(true);
                      })));
}

void HeadManager::addMoveHead(const Node* from, const Node* to) {
    addMoveHead(from, to->positionInWindow());
}

void HeadManager::addMoveHead(const Node* from, Vec2 to) {
    addMoveHead(from->positionInWindow(), to);
}

void HeadManager::addMoveHead(const std::vector<Vec2>& points) {
    removeMoveHead();
    // An empty list still removes the old hand but adds none. Otherwise the hand already stands on
    // the first point, so the first leg of the first round is a pause of 0.3 seconds.
    if (!points.empty()) addSlidingHand(kMoveHead, points.front())->run(roundOf(points, 0.3_s));
}

void HeadManager::removeMoveHead() {
    layer().removeChild(kMoveHead);
}

void HeadManager::setMoveHeadVisible(bool visible) {
    if (Node* hand = layer().child(kMoveHead)) hand->setVisible(visible);
}

void HeadManager::addCircleHead(const Node* node) {
    // Anticlockwise, ending at the top; in shares of the node's size.
    constexpr Vec2 kLoop[] = {{-0.25f, 0.25f}, {-0.5f, 0}, {-0.25f, -0.25f}, {0, -0.5f},
                              {0.25f, -0.25f}, {0.5f, 0},  {0.25f, 0.25f},   {0, 0.5f}};
    std::vector<Vec2> points;
    for (const Vec2 shares : kLoop) points.push_back(beside(*node, node->size().at(shares)));
    // Starting on the last point, the top, lets the first leg lead straight into the loop. Eight
    // legs of 0.1 seconds make a round of 0.8.
    addSlidingHand(kCircleHead, points.back())->run(roundOf(points, 0.1_s));
}

void HeadManager::removeCircleHead() {
    layer().removeChild(kCircleHead);
}

void HeadManager::addGuideHead(const Node* node, HEADPOSITION position) {
    Sprite* hand = addGuideHand(*node);
    const bool upsideDown = position == HEADPOSITION::Top;
    // Any other position leaves a still hand on the node.
    if (!upsideDown && position != HEADPOSITION::Bottom) return;
    hand->setAnchor({0.5f, 0});
    hand->setRotation(upsideDown ? 180 : 0);
    // A jump to its own position is a hop on the spot. The negative height makes the upside-down
    // hand dip down from the node instead of rising.
    hand->run(forever(jumpTo(0.8_s, hand->position(), upsideDown ? -kGuideReach : kGuideReach)));
}

void HeadManager::addGuideHeadWithRotate(const Node* node, float degrees) {
    Sprite* hand = addGuideHand(*node);
    hand->setRotation(degrees);
    // The nudge follows the way the turned hand points, with degrees counted clockwise from up: 0
    // gives (0, 50) and 90 gives (50, 0). The second move undoes the first, so the hand does not
    // wander off.
    const Vec2 nudge =
        Vec2{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)} * kGuideReach;
    hand->run(forever(moveBy(0.4_s, nudge), moveBy(0.4_s, -nudge)));
}

void HeadManager::removeGuideHead(const Node* node) {
    // The node's tag must still be the one it had when the hand was added.
    if (Node* hand = layer().child(kGuideHead, node->tag())) hand->removeFromParent();
}

void HeadManager::removeGuideHead() {
    removeEvery(kGuideHead);
}

}  // namespace kit
