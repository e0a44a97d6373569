/*
 * Puts the big wheel together step by step, each step opening the next. A tap on the broken toy
 * brings the parts and the nail box, the last nail set brings the hammer, the last one driven in
 * raises the tray, and the last cabin lowers it and opens the list of patterns. From there the
 * scene calls in. No step counter is kept: progress lies in the visibility and opacity of the
 * nodes, which the handlers test.
 */
#include "levels/level5/assembling.h"

#include <algorithm>

#include "frame/effect_layer.h"
#include "levels/level5/carousel_list.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr Grip kNailGrip{.probe = kProbeAtCenter.probe, .scale = 1, .keepVisible = true};
constexpr Grip kHammerGrip{.probe = {-0.65f, 0.41f}};
constexpr Canvas kWheelPaint{.file = "uhy_5/2/iju_huawen0.png", .radius = 20, .sound = "shua.mp3"};

constexpr float kNailReachDiameter = 70;
constexpr float kNailHintScale = 0.35f;
constexpr Seconds kOpeningTime = 0.5;
constexpr Seconds kStrikeTime = 1.25;

constexpr Vec2 kOffToTheRight{800, 0};
constexpr Vec2 kRoomForTray{0, 50};
constexpr Vec2 kTrayAway{0, -200};

// Both halves are needed. A nail driven in is only made invisible, so without the first it would
// still count as set. A nail that merely flashes is visible too, and its opacity tells it from one
// that is set.
bool isFitted(const Node* target) {
    return target->isVisible() && target->opacity() == kActive;
}

void fit(Node* target) {
    particles().removeEffTiShi(target);
    markFitted(target);
}

}  // namespace

void ZUPAGK5PinZhuangView::onRun() {
    loadPopUp("5_zhizuo", SCALETYPE::Height);
    clearCanvasOnExit(kWheelPaint.file);

    hideNodes(getUINode(), {"btn_ok", "ui", "root/liceng", "root/sanjiao", "root/waiceng"});
    // Only the children are hidden, not the groups themselves, so that each seat, nail and tool
    // can appear by itself later.
    for (const char* group : {"root/lun", "root/dingzi_node", "root/sy"}) hideChildren(ui(group));
    addOkSparkle(ui("btn_ok"));
    // The root starts at its layout height minus 50, goes up by 50 when the tray comes in and down
    // by 50 when it leaves, so all three moves must use the same distance.
    ui("root")->setPosition(ui("root")->position() - kRoomForTray);

    lockInputFor(kOpeningTime);
    run(after(kOpeningTime, [this] { hands().addClickHead(brokenToy()); }));
}

void ZUPAGK5PinZhuangView::onPress(const Touch& touch) {
    const Vec2 point = touch.location;
    if (hitsActive(brokenToy(), point)) {
        replaceBrokenToy();
    } else if (pressOk(ui("btn_ok"), point)) {
        sounds().playEffect("tanjinkuang.mp3");
        closePopUp(kClosedEvent);
    } else if (hitsActive(brush(), point)) {
        pickUp(brush(), touch, kProbeAtTopLeft);
        Canvas::beginStroke(point);
    } else if (Node* carriage = firstHit(tray()->children(), point)) {
        takeCarriage(carriage, touch);
    } else if (getIsClickNode(hammer(), point)) {
        takeHammer(touch);
    } else if (hitsActive(nailBox(), point)) {
        takeNail(touch);
    }
}

void ZUPAGK5PinZhuangView::onDragMoved(Node* tool, Vec2 probe) {
    if (tool == nailBox()) return setNailAt(probe);
    if (tool == hammer()) return strikeAt(probe);
    if (tool == brush()) return paintAt(probe);
    // Whatever is none of the three tools was picked up from the tray, and the cast relies on the
    // children of the tray being Sprites.
    hangCarriageAt(static_cast<Sprite*>(tool), probe);
}

void ZUPAGK5PinZhuangView::replaceBrokenToy() {
    hands().removeClickHead();
    sounds().playAddTool();
    driftAway(brokenToy(), -kOffToTheRight);
    vanish(ui("root/yingzi"), 0.3_s);

    const auto flyIn = [this](const char* part) {
        return after(0.5_s, [this, part] {
            sounds().playAddTool();
            driftIn(ui(part), kOffToTheRight);
        });
    };
    // The parts enter at 0.5 s, 1 s and 1.5 s. The nail box follows the last of them, so nailing
    // cannot begin before the parts are on their way in.
    run(sequence(flyIn("root/sanjiao"), flyIn("root/liceng"), flyIn("root/waiceng"),
                 bringToolAfter(0.5_s, nailBox())));
}

std::vector<Node*> ZUPAGK5PinZhuangView::nails() const {
    std::vector<Node*> found = ui("root/dingzi_node")->children();
    // The nails share one name, so a lookup by name could not tell them apart. Other children of
    // the group are left out.
    std::erase_if(found, [](const Node* node) { return node->name() != "iju_luosi1"; });
    return found;
}

void ZUPAGK5PinZhuangView::takeNail(const Touch& touch) {
    pickUp(nailBox(), touch, kNailGrip, "uhy_5/1/iju_luosi1.png");
    for (Node* nail : nails()) {
        // When the box is picked up again, nails already showing are passed over, so a set nail
        // does not go back to flashing.
        if (nail->isVisible()) continue;
        particles().addEffTiShi(nail, kNailHintScale);
        effects().playShanShuo(nail);
    }
}

// The hand keeps its nail, so one sweep can set them all.
void ZUPAGK5PinZhuangView::setNailAt(Vec2 point) {
    for (Node* nail : nails()) {
        if (!isFitted(nail) && getIsClickNodeCircle(nail, point, kNailReachDiameter)) fit(nail);
    }
    // One nail still unset ends the call here, with the box still in use. Only a full set sends
    // the box away and brings the hammer.
    if (!std::ranges::all_of(nails(), isFitted)) return;
    hideDraggedCopy();
    driftAway(nailBox(), -kOffToTheRight);
    run(bringToolAfter(1_s, hammer()));
}

void ZUPAGK5PinZhuangView::takeHammer(const Touch& touch) {
    pickUp(hammer(), touch, kHammerGrip);
    for (Node* nail : nails()) {
        // Nails already driven in are invisible and so not fitted, and get no new hint when the
        // hammer is picked up again.
        if (isFitted(nail)) particles().addEffTiShi(nail, kNailHintScale);
    }
}

void ZUPAGK5PinZhuangView::strikeAt(Vec2 point) {
    std::vector<Node*> struck = nails();
    std::erase_if(struck,
                  [=](const Node* nail) { return !getIsClickNodeCircle(nail, point, kNailReachDiameter); });
    if (struck.empty()) return;
    // The hammer leaves the hand for the length of the strike, because the animation shows its
    // own. One blow drives in all the nails within reach.
    retireDraggedTool();
    for (Node* nail : struck) driveIn(nail);

    // driveIn has hidden the struck nails by now, so a visible one still awaits the hammer. With
    // one of four struck, for instance, three are left, and the hammer returns after 1.25 s, just
    // as the animation ends.
    if (std::ranges::any_of(nails(), &Node::isVisible)) {
        run(after(kStrikeTime, [this] { restoreTool(hammer(), 0.3_s); }));
    } else {
        run(sequence(after(kStrikeTime, [this] { particles().addWanChengParticle(ui("root/dingzi_node")); }),
                     after(1_s, [this] { raiseTray(); })));
    }
}

// The animation has its own hammer and its own nail.
void ZUPAGK5PinZhuangView::driveIn(Node* nail) {
    particles().removeEffTiShi(nail);
    nail->setVisible(false);

    Node* animation =
        playOnceIn("uhy_csb/5_chuizi_anim.csb", EffectLayer::getInstance(), nail->positionInWindow());
    animation->setScale(smallScale());
    // The animation lives in the effect layer and not in this view, so it has to remove itself.
    // The two blows below come at 0.5 s and 1 s, within its 1.25 s.
    animation->run(sequence(wait(kStrikeTime), removeSelf()));
    run(repeat(2, after(0.5_s, [nail] {
                   particles().addParticle("Tamberlyn/particle_h.plist", nail);
                   sounds().playEffect("Tamberlyn/chuizi.mp3");
               })));
}

void ZUPAGK5PinZhuangView::raiseTray() {
    sounds().playClickToolDouDou();
    driftIn(tray(), kTrayAway);
    ui("root")->run(moveBy(0.5_s, kRoomForTray));
}

void ZUPAGK5PinZhuangView::takeCarriage(Node* carriage, const Touch& touch) {
    pickUp(carriage, touch, kProbeAtCenter);
    for (Node* seat : seats()) effects().playShanShuo(seat);
}

void ZUPAGK5PinZhuangView::hangCarriageAt(const Sprite* carriage, Vec2 point) {
    for (Node* seat : seats()) {
        if (isFitted(seat) || !getIsClickNode(seat, point)) continue;
        // The seat takes over the picture of the carriage in hand, so any carriage goes into any
        // free seat, and a seat already filled keeps the one it has.
        static_cast<Sprite*>(seat)->setPicture(carriage->picture());
        fit(seat);
        retireDraggedTool();
        if (std::ranges::all_of(seats(), isFitted)) lowerTray();
    }
}

void ZUPAGK5PinZhuangView::lowerTray() {
    ui("root")->run(moveBy(0.5_s, -kRoomForTray));
    sounds().playClickToolDouDou();
    driftAway(tray(), kTrayAway);
    run(sequence(after(0.5_s, [this] { particles().addWanChengParticle(ui("root")); }),
                 after(1_s, [this] { scene()->addList(GK5_PATTERN); })));
}

void ZUPAGK5PinZhuangView::offerBrush() {
    offerTool(brush());
}

void ZUPAGK5PinZhuangView::paintAt(Vec2 point) {
    // The choice is read anew on each move, so a pattern tapped later shows in the strokes that
    // follow. Choice 3, for example, paints with iju_huawen3.png.
    const std::string pattern = numbered("uhy_5/2/iju_huawen", choices().getGK5HuaWenZUPAGAME(), ".png");
    if (kWheelPaint.paint(ui<Sprite>("root/waiceng/huawen"), point, pattern)) report(kPaintedEvent);
}

void ZUPAGK5PinZhuangView::dismissBrush() {
    driftAway(brush(), kOffToTheRight);
}

void ZUPAGK5PinZhuangView::showOff() {
    // This is the button hidden in onRun. Pressing it closes the pop-up with kClosedEvent, on
    // which the scene brings the characters back.
    showPulsingOk(ui("btn_ok"), 1.05f, 1);
    carousel().blink();
    carousel().turn();
}

}  // namespace levels
