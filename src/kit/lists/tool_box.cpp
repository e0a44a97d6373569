/*
 * Sorts each touch on a box of tools into a tap or a drag, slides the box in and out, and plays
 * effects on the items and their shadows. The click node carries the state of a touch: while it is
 * set the finger may still end as a tap, and once a subclass accepts the drag it is null and the
 * rest goes to the drop handlers. On entering the screen the box records how its items stand, and
 * the resets read those records back by name and tag.
 */
#include "kit/lists/tool_box.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "frame/screen_manager.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr int kTapSlack = 50;
constexpr float kDragOffDistance = 60;
constexpr Seconds kSlideTime = 0.5;
constexpr float kComeDistance = 1000;
constexpr float kExitDistance = 400;
constexpr Vec2 kPopInOffset{200, 0};
constexpr Seconds kPopInInterval = 0.2;
constexpr Seconds kJumpTime = 0.5;
constexpr Color kGreyedOut{100, 100, 100};
constexpr std::size_t kShortestCaseName = std::string_view("_kai").size();

// The group's name tells apart items of the same name in different groups.
std::string fullName(const Node* item) {
    return item->parent()->name() + item->name();
}

bool isScenery(const Node* item) {
    return item->name() == "noclick" || item->name() == "yingzi" || item->name() == "gai";
}

// An item's shadows are its siblings named "yingzi" with the same tag, so item and shadow must
// share a tag in the layout. The list is a copy, and erasing from it leaves the tree alone.
std::vector<Node*> shadowsOf(const Node* item) {
    auto shadows = item->parent()->children();
    std::erase_if(shadows,
                  [&](Node* node) { return node->name() != "yingzi" || node->tag() != item->tag(); });
    return shadows;
}

void showShadows(const Node* item, bool show) {
    for (Node* shadow : shadowsOf(item)) shadow->setVisible(show);
}

// The jump has no displacement, so the item lands where it started.
Action hop() {
    return jumpBy(kJumpTime, {}, 50);
}

void raise(Node* item) {
    item->run(moveBy(0.2_s, {0, 30}));
    showShadows(item, false);
}

/// The first of these records that is the item's.
const TOOLPOSITION* startOf(const Node* item, const auto& records) {
    // The order of the records matters, as the first match wins. `onEnter` appends without
    // clearing, so a box that has entered twice holds two records for an item: `initTool` passes
    // them reversed and gets the newest, `onToolClickDropMoveEnd` gets the oldest.
    for (const TOOLPOSITION& start : records) {
        if (start.name == fullName(item) && start.tag == item->tag()) return &start;
    }
    return nullptr;
}

/// One of the two pictures of a case.
struct CasePicture {
    std::string caseName;
    bool open;
};

// Cuts the name at its last underscore: "a_b_kai" gives the case "a_b", open. Any other ending
// means that the item is no case.
std::optional<CasePicture> casePictureOf(const Node* item) {
    const std::string& name = item->name();
    if (name.ends_with("_kai")) return CasePicture{name.substr(0, name.rfind('_')), true};
    if (name.ends_with("_guan")) return CasePicture{name.substr(0, name.rfind('_')), false};
    return std::nullopt;
}

}  // namespace

void ToolView::onEnter() {
    // Every entry sets this again, so another drop type has to be set after this call.
    setDropType(TOOL_DROP_ON_TOUCH);
    DropView::onEnter();
    for (const Node* item : items()) {
        toolPositions_.push_back({fullName(item), item->tag(), item->position(), item->rotation(),
                                  item->scaleX(), item->scaleY()});
    }
}

std::vector<Node*> ToolView::items() const {
    std::vector<Node*> all;
    for (const Node* group : ui("tool")->children())
        std::ranges::copy(group->children(), std::back_inserter(all));
    return all;
}

Node* ToolView::itemAt(Vec2 point) const {
    for (const Node* group : ui("tool")->children()) {
        const auto members = group->children();
        // Goes from the last child to the first, so where two items of a group overlap the later
        // one is hit. Scenery is passed over and does not block what lies under it.
        for (Node* item : std::views::reverse(members)) {
            if (!isScenery(item) && getIsClickNode(item, point)) return item;
        }
    }
    return nullptr;
}

// Touches.

bool ToolView::onTouchBegan(const Touch& touch) {
    // The clear button wins over the OK button, and both over the items.
    const bool onClear = getIsClickNode(ui("qingchu"), touch.location);
    if (!onClear && hitsActive(ui("btn_ok"), touch.location)) {
        // With no node pressed, lifting this finger cannot count as a tap.
        follow(touch, nullptr);
        pressOk();
        return true;
    }
    Node* item = onClear ? ui("qingchu") : itemAt(touch.location);
    if (!item) return false;
    follow(touch, item);
    if (dropType_ == TOOL_DROP_ON_TOUCH) offerDrag(touch);
    return true;
}

void ToolView::onTouchMoved(const Touch& touch) {
    if (!isFollowing(touch)) return;
    if (!getClickNode()) return onToolDropMoved(touch);
    // The background is never offered as a drag, so a bar can use it for swiping.
    if (dropType_ != TOOL_DROP_ON_MOVE || getClickNode()->name() == "bg") return;

    const Vec2 way = touch.location - touchStart_;
    // A vertical box is left towards the left, any other upwards. At scale 1 a finger that came
    // down at y = 100 offers the drag from y = 160 on, and again with each further move if the
    // subclass refuses.
    if ((vertical_ ? -way.x : way.y) >= kDragOffDistance * smallScale()) offerDrag(touch);
}

void ToolView::onTouchEnded(const Touch& touch) {
    if (!isFollowing(touch)) return;
    // Only the finger is forgotten here. The click node stays, for `onToolClick` and for a
    // subclass that reads it after this call.
    followedFinger_.reset();
    if (!getClickNode()) return onToolDropEnded(touch);

    const Vec2 way = touch.location - touchStart_;
    // The longer axis counts, not the diagonal: 40 across and 40 up is still a tap. The fraction
    // is cut off, so 50.9 passes too.
    const int strayed = static_cast<int>(std::max(std::abs(way.x), std::abs(way.y)));
    if (strayed > kTapSlack || getClickNode()->name() == "bg") return;
    sounds().playClickTool();
    onToolClick(touch);
}

void ToolView::follow(const Touch& touch, Node* pressed) {
    followedFinger_ = touch.finger;
    touchStart_ = touch.location;
    setClickNode(pressed);
}

void ToolView::offerDrag(const Touch& touch) {
    if (onToolDropBegan(touch)) setClickNode(nullptr);
}

void ToolView::pressOk() {
    sounds().playEffect("duigou.mp3");
    // Marked as used before the event goes out, so the parent view already finds it in that state.
    ui("btn_ok")->setOpacity(kInert);
    report(kOkEvent);
    vanish(ui("btn_ok"));
    addExitAction(TOOL_BOTTOM_OUT);
}

// Coming and going.

void ToolView::addComeAction(TOOL_COME_ROTAION type) {
    clearEvent(true);
    setVisible(true);
    // Drops what an earlier exit still has to run; its `hide` would otherwise make the arriving
    // box vanish.
    stopAllActions();
    if (type == TOOL_RIGHT_IN) {
        setX(kComeDistance * ScreenManager::getScreenFullScaleX());
    } else if (type == TOOL_BOTTOM_IN) {
        setY(-kComeDistance * ScreenManager::getScreenFullScaleY());
    } else {
        return;
    }
    // Touches come back only when the slide has ended. An exit that cuts it short drops this call
    // too, and the box stays deaf.
    run(sequence(easeBackOut(moveTo(kSlideTime, {})), call([this] { clearEvent(false); })));
}

void ToolView::addExitAction(TOOL_COME_ROTAION type) {
    clearEvent(true);
    stopAllActions();
    if (type != TOOL_RIGHT_OUT && type != TOOL_BOTTOM_OUT) return;

    const Vec2 outside = type == TOOL_RIGHT_OUT
                             ? Vec2{kExitDistance * ScreenManager::getScreenFullScaleX(), 0}
                             : Vec2{0, -kExitDistance * ScreenManager::getScreenFullScaleY()};
    // The way out starts from the resting place, wherever an interrupted slide had left the box.
    setPosition({});
    run(sequence(easeBackIn(moveTo(kSlideTime, outside)), hide()));
}

void ToolView::addTanChuBtn(Node* node) {
    clearEvent(true);
    Seconds delay = 0.1;
    for (Node* child : node->children()) {
        child->setVisible(false);
        // Each child jumps aside unseen, is shown there and slides back by the same offset, so it
        // ends where the layout put it.
        child->run(sequence(wait(delay), moveBy(0, kPopInOffset), show(),
                            easeBackOut(moveBy(kSlideTime, -kPopInOffset))));
        delay += kPopInInterval;
    }
    // With three children the delay has grown to 0.7 s, so touches return after 1.2 s; the last
    // child has come to rest at 1.0 s.
    run(after(delay + kSlideTime, [this] { clearEvent(false); }));
}

// The items.

void ToolView::initTool() {
    for (Node* item : items()) {
        settle(item, kActive);
        item->setVisible(true);
        // Holds for items without a record; the others get their recorded scale below.
        item->setScale(1);
        if (const TOOLPOSITION* start = startOf(item, std::views::reverse(toolPositions_))) {
            item->setPosition(start->position);
            item->setRotation(start->rotation);
            item->setColor(kWhite);
            item->setScale(start->scaleX, start->scaleY);
        }
    }
    // The loop has just shown both pictures of each case, so the open ones must be hidden again.
    onDecodeHeZiState(nullptr);
}

void ToolView::onDecodeHeZiState(const Node* tapped) {
    const auto flipped = tapped ? casePictureOf(tapped) : std::nullopt;
    for (Node* item : items()) {
        if (item->name().size() < kShortestCaseName) continue;
        if (const auto picture = casePictureOf(item)) {
            // Tapping "a_guan" makes this true for both pictures of "a": "a_kai" shows and
            // "a_guan" hides. For the other cases, and after a tap on "a_kai", it is false and the
            // closed picture shows.
            const bool opens = flipped && !flipped->open && flipped->caseName == picture->caseName;
            item->setVisible(picture->open == opens);
        }
        if (Node* shadow = getYingZi(item)) {
            // A shadow may still be waiting to show itself after a hop, which would undo the line
            // below.
            shadow->stopAllActions();
            shadow->setVisible(item->isVisible());
        }
    }
}

void ToolView::onToolClickShake() {
    effects().playShake(getClickNode());
}

void ToolView::onToolClickJump() {
    getClickNode()->run(hop());
    showShadows(getClickNode(), false);
    // The shadows return as the item lands, after the same 0.5 s.
    for (Node* shadow : shadowsOf(getClickNode())) shadow->run(sequence(wait(kJumpTime), show()));
}

void ToolView::onToolClickMove() {
    raise(getClickNode());
}

void ToolView::onToolClickGray() {
    getClickNode()->setColor(kGreyedOut);
    showShadows(getClickNode(), false);
}

void ToolView::onToolClickDropMove() {
    // Rocks until `onToolClickDropMoveEnd` stops it and restores the recorded rotation.
    getDropNode()->run(forever(rotateTo(0.5_s, -20), rotateTo(0.5_s, 20)));
    raise(getDropNode());
}

void ToolView::onToolClickDropMoveEnd() {
    Node* item = getDropNode();
    // Without a drop node there is no single item to put back, so the whole box is reset.
    if (!item) return initTool();
    item->stopAllActions();
    if (const TOOLPOSITION* start = startOf(item, toolPositions_)) {
        item->setRotation(start->rotation);
        item->setPosition(start->position);
    }
    // An item hidden in the meantime keeps its shadow hidden as well.
    if (item->isVisible()) showShadows(item, true);
}

void ToolView::onForeverJumpTool(const std::string& name, bool reset) {
    jumpTool(name, reset, forever(hop()));
}

void ToolView::onJumpOnceTool(const std::string& name, bool reset) {
    jumpTool(name, reset, hop());
}

void ToolView::jumpTool(const std::string& name, bool reset, Action jump) {
    // The reset comes first, as it would put the item back in the middle of a hop. It happens even
    // when no item has the name.
    if (reset) initTool();
    const auto all = items();
    const auto found = std::ranges::find(all, name, &Node::name);
    if (found == all.end()) return;
    (*found)->stopAllActions();
    (*found)->run(std::move(jump));
    // Opacity rather than visibility, since a later `setVisible(true)` would bring a merely hidden
    // shadow back.
    for (Node* shadow : shadowsOf(*found)) shadow->setOpacity(kSpent);
}

}  // namespace kit
