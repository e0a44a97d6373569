/*
 * Takes the child through making a clock, from painting the pan to hanging it on the wall. Events
 * drive the work: picks in the lists arrive through callback(), and the view calls it itself for
 * the drill and the dial. The order is colour, pattern, drill, dial, three hands, decoration and
 * the final button, with a short delay between steps. Colour and pattern share one path,
 * pickUpPainter, paint and finishCoat, and differ in their Coat. dial_ is filled in onRun, and the
 * touch handlers use it without a check.
 */
#include "levels/level4/clock_making.h"

#include "engine/core/director.h"
#include "levels/level4/clock_list.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr const char* kDrill = "dianzuan";
constexpr const char* kHole = "kong";
constexpr const char* kHourHand = "shizhen";
constexpr const char* kMinuteHand = "fenzhen";
constexpr const char* kSecondHand = "miaozhen";
constexpr const char* kPin = "biaozhen";
constexpr const char* kFinalOk = "btn_ok3";

constexpr Grip kDrillGrip{.anchor = {0.8f, 0.8f}, .probe = {-0.8f, -0.8f}};
// How far the pan moves over to make room for the brush, the pen and the drill.
constexpr Vec2 kAside{-200, 0};

}  // namespace

/// A layer that is painted onto the pan, with the tool and the button that belong to it.
struct ZUPAGK4ZhiZuoView::Coat {
    // Both coats fill the fields by name, which C++ allows only in the order of declaration.
    const char* tool;
    Grip grip;
    const char* spray;
    Vec2 sprayPlace;
    int sprayZ;
    const char* layer;
    Canvas canvas;
    const char* picturePrefix;
    // Read at every dab, so that a new pick in the list takes effect on the next one.
    int (DataManager::*choice)() const;
    const char* okButton;
};

const ZUPAGK4ZhiZuoView::Coat ZUPAGK4ZhiZuoView::kColor{
    .tool = "shua",
    .grip = {.anchor = {0.6f, 0.6f}, .probe = {-0.3f, -0.47f}},
    .spray = "huazhuang/particle_fenpu.plist",
    .sprayPlace = {0.28f, 0.11f},
    .sprayZ = 1,
    .layer = "iju_yanse",
    .canvas = {.file = "uhy_4/guo/iju_yanse0.png", .type = DRAW_COVER, .sound = "shua.mp3"},
    .picturePrefix = "uhy_4/guo/iju_yanse",
    .choice = &DataManager::getGK4YanSeZUPAGAME,
    .okButton = "btn_ok1",
};

const ZUPAGK4ZhiZuoView::Coat ZUPAGK4ZhiZuoView::kPattern{
    .tool = "bi",
    .grip = kProbeAtTopLeft,
    .spray = "huazhuang/particle_bi.plist",
    .sprayPlace = {0, 0},
    .sprayZ = 0,
    .layer = "huawen",
    .canvas = {.file = "uhy_4/guo/iju_huawen0.png", .type = DRAW_COVER, .sound = "shua.mp3"},
    .picturePrefix = "uhy_4/guo/iju_huawen",
    .choice = &DataManager::getGK4HuaWenZUPAGAME,
    .okButton = "btn_ok2",
};

void ZUPAGK4ZhiZuoView::onRun() {
    loadFullScreen("4_zhizuo");
    clearCanvasOnExit(kPattern.canvas.file);
    clearCanvasOnExit(kColor.canvas.file);
    // Has to be set before touches arrive: onTouchMoved and onTouchEnded go through it even while
    // input is off.
    dial_.emplace(part("biaopan"), tool("xuanzhuan_tishi"));
    setInputEnabled(false);

    hideChildren(ui("sy"));
    clock()->setVisible(false);
    hideNodes(clock(), {"iju_ba", kHole, kHourHand, kMinuteHand, kSecondHand, kPin, "biaopan"});
    run(after(0.1_s, [this] { placeOkButtons(); }));
    run(after(1.5_s, [this] {
        sounds().playAddTool();
        slideIn(clock(), windowsToTheRight(-1), 0.5_s, 1);
    }));
}

// They stand in for the list's own button, which keeps to the window's edge.
void ZUPAGK4ZhiZuoView::placeOkButtons() {
    const Vec2 place = ui("sy")->toLocal(scene()->list()->ui("btn_ok")->positionInWindow());
    for (const char* name : {kColor.okButton, kPattern.okButton, kFinalOk}) tool(name)->setPosition(place);
}

void ZUPAGK4ZhiZuoView::callback(const std::string& event) {
    // The pan moves only when the brush first comes. A second colour gives false here; otherwise
    // the pan would stand at -400 instead of -200, and the single move back in drillHole would not
    // bring it home.
    if (event == kBrushEvent && startWorkWith(kColor.tool)) clock()->run(moveBy(0.5_s, kAside));
    if (event == kPenEvent) startWorkWith(kPattern.tool);
    if (event == kDrillEvent) startWorkWith(kDrill);
    if (event == kDialEvent) {
        appear(part("mark"));
        dial_->arrive();
    }
    if (event == kDecorationEvent) decorate();
}

// False if the tool has come before.
bool ZUPAGK4ZhiZuoView::startWorkWith(std::string_view toolName) {
    setInputEnabled(true);
    return offerTool(tool(toolName));
}

// Touches.

bool ZUPAGK4ZhiZuoView::onTouchBegan(const Touch& touch) {
    if (!isInputEnabled()) return true;
    // The first taker ends the chain. Tools are asked before the buttons, so a tool lying over a
    // button is picked up and the button is not pressed.
    return pickUpHand(touch) || dial_->grab(touch) || pickUpDrill(touch) || pickUpPainter(kPattern, touch) ||
           pickUpPainter(kColor, touch) || pressOkButton(touch.location);
}

void ZUPAGK4ZhiZuoView::onTouchMoved(const Touch& touch) {
    MiniGame::onTouchMoved(touch);
    // True for a single move: lock() empties the dial's finger, so later moves no longer match it
    // and the hour hand is offered once.
    if (dial_->turn(touch)) offerHandSoon(kHourHand);
}

void ZUPAGK4ZhiZuoView::onTouchEnded(const Touch& touch) {
    dial_->release(touch);
    MiniGame::onTouchEnded(touch);
}

void ZUPAGK4ZhiZuoView::onDragMoved(Node* dragged, Vec2 probe) {
    const std::string& name = dragged->name();
    if (name == kColor.tool) {
        paint(kColor, probe);
    } else if (name == kPattern.tool) {
        paint(kPattern, probe);
    } else if (name == kDrill) {
        if (getIsClickNode(part(kHole), probe)) drillHole();
    } else if (getIsClickNode(part(name), probe)) {
        fitHand(dragged);
    }
}

void ZUPAGK4ZhiZuoView::onDragReleased(Node*) {
    lockInputFor(kFlyBackTime);
}

bool ZUPAGK4ZhiZuoView::pressOkButton(Vec2 point) {
    if (pressOk(tool(kFinalOk), point)) {
        finishClock();
    } else if (pressOk(tool(kPattern.okButton), point)) {
        // The drill needs no pick from a list, so the view raises the event itself.
        finishCoat(kPattern, [this] { callback(kDrillEvent); });
    } else if (pressOk(tool(kColor.okButton), point)) {
        finishCoat(kColor, [this] { scene()->addList(GK4_PATTERN); });
    } else {
        return false;
    }
    return true;
}

// Colour and pattern.

bool ZUPAGK4ZhiZuoView::pickUpPainter(const Coat& coat, const Touch& touch) {
    if (!hitsActive(tool(coat.tool), touch.location)) return false;
    Node* copy = pickUp(tool(coat.tool), touch, coat.grip);
    // The spray hangs on the dragged copy and so follows the finger.
    particles().addNodeParticle(coat.spray, copy, coat.sprayPlace.x, coat.sprayPlace.y)->setZ(coat.sprayZ);
    Canvas::beginStroke(touch.location);
    return true;
}

// One dab is enough to go on: how much of the pan to paint is up to the child.
void ZUPAGK4ZhiZuoView::paint(const Coat& coat, Vec2 tip) {
    // Choice 3 on the colour coat gives uhy_4/guo/iju_yanse3.png.
    const std::string picture = numbered(coat.picturePrefix, (choices().*coat.choice)(), ".png");
    if (coat.canvas.paint(clock()->child<Sprite>(coat.layer), tip, picture))
        showPulsingOk(tool(coat.okButton));
}

void ZUPAGK4ZhiZuoView::finishCoat(const Coat& coat, std::function<void()> next) {
    sounds().playAddTool();
    driftAway(tool(coat.tool), windowsToTheRight(1));
    scene()->list()->setListVisible(false);
    // Gives the tool and the list 0.5 s to leave before the next step begins.
    run(after(0.5_s, std::move(next)));
}

// The hole.

bool ZUPAGK4ZhiZuoView::pickUpDrill(const Touch& touch) {
    if (!hitsActive(tool(kDrill), touch.location)) return false;
    pickUp(tool(kDrill), touch, kDrillGrip);
    effects().playShanShuo(part(kHole));
    particles().addEffTiShi(part(kHole), 0.4f);
    return true;
}

void ZUPAGK4ZhiZuoView::drillHole() {
    Node* hole = part(kHole);
    particles().removeEffTiShi(hole);
    // Ends the flashing that pickUpDrill started; placed after appear(), it would stop the hole's
    // fade as well.
    hole->stopAllActions();
    appear(hole, 1_s);
    retireDraggedTool();

    const int whirr = sounds().playTimeEffect("Tamberlyn/zuanshugan.mp3", 0.3_s);
    const Ref animation = playOnceAt("uhy_csb/4_dianzuan_anim.csb", hole);
    particles().addParticle("Tamberlyn/particle_yanhua3.plist", hole);
    const auto clearTable = [this, animation] {
        clock()->run(moveBy(0.5_s, -kAside));
        animation->removeFromParent();
    };
    // The whirr stops at 1 s, the pan starts back at 1.5 s, and the dial is called at 2 s, just as
    // that half-second move ends.
    run(sequence(after(1_s, [whirr] { sounds().stopEffect(whirr); }), after(0.5_s, clearTable),
                 after(0.5_s, [this] { callback(kDialEvent); })));
}

// The hands. Each has the same name among the tools and on the clock.

void ZUPAGK4ZhiZuoView::offerHandSoon(std::string_view name) {
    run(bringToolAfter(1_s, tool(name)));
}

bool ZUPAGK4ZhiZuoView::pickUpHand(const Touch& touch) {
    Node* hand = firstHit({tool(kSecondHand), tool(kMinuteHand), tool(kHourHand)}, touch.location);
    if (!hand) return false;
    pickUp(hand, touch, kProbeAtCenter);
    effects().playShanShuo(part(hand->name()));
    return true;
}

void ZUPAGK4ZhiZuoView::fitHand(Node* hand) {
    markFitted(part(hand->name()));
    hideDraggedCopy();
    // Shrinks the tool itself out of sight; hideDraggedCopy deals with the one at the finger.
    hand->setScale(0);

    // Each fitted hand calls for the next. After the second hand come the pin at 1 s and the
    // decorations at 1.5 s.
    if (hand->name() == kHourHand) return offerHandSoon(kMinuteHand);
    if (hand->name() == kMinuteHand) return offerHandSoon(kSecondHand);
    run(sequence(after(1_s, [this] { pinHands(); }),
                 after(0.5_s, [this] { scene()->addList(GK4_DECORATION); })));
}

void ZUPAGK4ZhiZuoView::pinHands() {
    sounds().playAddTool();
    driftIn(part(kPin), {0, 50});
}

// The finish.

void ZUPAGK4ZhiZuoView::decorate() {
    // Can run many times: each tap on a decoration replaces the picture, until the last button
    // hides the list.
    dressUp(clock()->child<Sprite>("zhuangshi"),
            numbered("uhy_4/guo/iju_hua", choices().getGK4ZhuangShiZUPAGAME(), ".png"));
    showPulsingOk(tool(kFinalOk));
}

void ZUPAGK4ZhiZuoView::finishClock() {
    scene()->list()->setListVisible(false);
    particles().addWanChengParticle(part("guo"), true);
    // The transition starts at 0.5 s, the clock is hung at 1 s, and the scene is told at 2.5 s.
    run(sequence(after(0.5_s, [] { effects().addZhuanChang(); }), after(0.5_s, [this] { hangClock(); }),
                 after(1.5_s, [this] { report(kDoneEvent); })));
}

// The table goes, and the clock runs on the kitchen wall, behind the characters.
void ZUPAGK4ZhiZuoView::hangClock() {
    getUIBgNode()->setVisible(false);
    // Halfway across the window and at its full height, converted because a position is relative
    // to the clock's parent.
    clock()->setPosition(clock()->toParentSpace(windowSize().at({0.5f, 1})));
    clock()->setScale(0.5f);
    part("hook")->setVisible(true);
    // Real speeds: 30 degrees in 3600 s make a turn in 12 hours, 6 in 60 s a turn in one hour, and
    // 360 in 60 s a turn a minute.
    spin(part(kHourHand), 30, 3600_s);
    spin(part(kMinuteHand), 6, 60_s);
    spin(part(kSecondHand), 360, 60_s);
    setZ(-1);
}

}  // namespace levels
