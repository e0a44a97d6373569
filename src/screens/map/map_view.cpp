/*
 * Runs the map on nodes found by name and tag, so onRun loads both layouts before it starts the
 * tip, the waving and the clouds. A touch marks a stop in onTouchBegan; onTouchEnded then turns
 * taps off and hands the stop to onSeleteScene, which zooms in and changes the scene through
 * delayed actions on that stop. The walking figure is separate: it steps over the markers in "shu"
 * towards targetStop_, one stop for each call of moveNode.
 */
#include "screens/map/map_view.h"

#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/text/label.h"
#include "frame/data_manager.h"
#include "frame/language_manager.h"
#include "frame/main_layer.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "screens/map/map_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr int kStopCount = 6;
constexpr const char* kPicture = "step";
/// A label of a stop, which may be chosen in place of its picture.
constexpr const char* kLabel = "level";
constexpr const char* kHand = "shou";
constexpr const char* kWalker = "shu/ren";

// The first stops take taps in a circle a little wider than their picture, the others in one of a fixed size.
constexpr int kLastMeasuredStop = 4;
constexpr float kTapMargin = 20;
constexpr float kFixedTapDiameter = 130;

constexpr float kZoom = 1.2f;
constexpr float kWaveDegrees = 10;
constexpr float kCloudDriftPerStep = 1;

// The two turns cancel out, so the hand does not drift from its angle however long it waves. A
// swing of 0.75 s makes a full wave of 1.5 s.
Action waving(Seconds swing) {
    return forever(rotateBy(swing, kWaveDegrees), rotateBy(swing, -kWaveDegrees));
}

void popUpTip(Node* bubble) {
    sounds().playClickToolDouDou();
    // The bubble starts at scale 0, so the first of these steps is what makes it pop up; after
    // that it pulses between 1.05 and 1.
    bubble->run(forever(scaleTo(0.75_s, 1.05f), scaleTo(0.75_s, 1)));
    const char* key = bubble->tag() == kStopCount ? "0_2" : "0_1";
    bubble->child<Label>("text")->setText(LanguageManager::getInstance()->getInfo(key));
}

// Grows a layout about a point of the window, which stays where it is.
void zoomAbout(Node* layout, Vec2 windowPoint) {
    // Taken before the anchor and position change, since both affect what a window point is in the
    // layout.
    const Vec2 point = layout->toLocal(windowPoint);
    // An anchor is a fraction of the size: a point halfway across the design width gives 0.5.
    layout->setAnchor({point.x / kDesignSize.width, point.y / kDesignSize.height});
    // The layout's position counts from the main layer, so that layer's own height in the window
    // is taken off.
    layout->setPosition({windowPoint.x, windowPoint.y - MainLayer::getInstance()->y()});
    layout->run(scaleTo(0.5_s, layout->scaleX() * kZoom));
}

}  // namespace

void MapView::onRun() {
    loadBackground("uhy_csb/ditu_bj.csb");
    loadUI("uhy_csb/ditu.csb");
    for (int stop : {3, 4}) stepOf(stop)->child(kHand)->setZ(-1);
    setUpdating(true);
    showNextTip();
    animateStops();
    ui("ren")->child(kHand)->run(waving(0.75_s));
}

Node* MapView::stepOf(int stop) const {
    return ui(std::to_string(stop))->child(kPicture);
}

// Each visit points at the next stop.
void MapView::showNextTip() {
    DataManager* data = DataManager::getInstance();
    const int tip = data->getGameHelpZUPAGAME();
    for (Node* bubble : ui("xf_root")->children()) {
        bubble->setVisible(bubble->tag() == tip);
        if (!bubble->isVisible()) continue;
        bubble->setScale(0);
        // Until then the bubble is visible but has scale 0.
        bubble->run(after(0.75_s, [bubble] { popUpTip(bubble); }));
    }
    // The tips go round: after 5 comes 6, and after 6 comes 1 again.
    data->setGameHelpZUPAGAME(tip >= kStopCount ? 1 : tip + 1);
}

// A stop that has a hand waves it, each at its own pace; the others hop.
void MapView::animateStops() {
    for (int stop = 1; stop <= kStopCount; ++stop) {
        Node* step = stepOf(stop);
        if (Node* hand = step->child(kHand)) {
            // The remainder plus one is 1 to 20, so a swing takes 0.61 to 0.80 s and the hands
            // fall out of step.
            hand->run(waving(0.6_s + 0.01_s * (std::rand() % 20 + 1)));
        } else {
            step->run(forever(wait(1_s), jumpBy(0.5_s, {}, 15)));
        }
    }
}

void MapView::update() {
    const Node* sky = ui("yun");
    // The window's edges are turned into the sky's own coordinates, in which the clouds' positions
    // are given.
    const float left = sky->toLocal({0, 0}).x;
    const float right = sky->toLocal({windowSize().width, 0}).x;
    for (Node* cloud : sky->children()) {
        const float half = cloud->size().width * cloud->scaleX() / 2;
        const float x = cloud->x() + kCloudDriftPerStep;
        // A cloud wraps only when it is wholly out of sight. With the right edge at 1000 and a
        // half width of 50, it jumps at 1050 to 50 before the left edge.
        cloud->setX(x >= right + half ? left - half : x);
    }
}

bool MapView::onTouchBegan(const Touch& touch) {
    if (!tapsEnabled_) return false;
    for (int stop = 1; stop <= kStopCount; ++stop) {
        Node* step = stepOf(stop);
        // A picture 100 high takes taps in a circle 120 across; stops 5 and 6 use 130 whatever
        // their size.
        const float diameter =
            stop <= kLastMeasuredStop ? step->size().height + kTapMargin : kFixedTapDiameter;
        // Where two circles overlap, the lower stop number wins.
        if (getIsClickNodeCircle(step, touch.location, diameter)) {
            setClickNode(step);
            return true;
        }
    }
    return false;
}

void MapView::onTouchEnded(const Touch&) {
    // A second finger may have come down before the first one chose.
    Node* step = getClickNode();
    if (!step || !tapsEnabled_) return;
    // Nothing turns taps on again, so a view takes one choice by touch.
    tapsEnabled_ = false;
    DataManager::getInstance()->setFirstMapZUPAGAME(0);
    onSeleteScene(step);
    DataManager::getInstance()->setLastRoomZUPAGAME(step->tag());
}

void MapView::onSeleteScene(Node* step) {
    const int level = step->tag();
    MapManager::getInstance()->setCurrentMap(level);
    sounds().playClickTool();
    kit::effects().playToFlatToInit(step, 1, 1);
    const bool isLabel = step->name() == kLabel;
    // A tapped label makes its picture bounce too. A tapped picture has already bounced above, so
    // it gets no second one.
    if (Node* picture = isLabel ? getUINode()->child(kPicture, level) : nullptr) {
        kit::effects().playToFlatToInit(picture, 1, 1);
    }

    // Read once, before either layout moves, so that picture and background grow about the same
    // point.
    const Vec2 focus = step->positionInWindow();
    zoomAbout(getUINode(), focus);
    zoomAbout(getUIBgNode(), focus);

    const auto sparkle = [step] {
        sounds().playEffect("wancheng.mp3");
        kit::particles().addParticle("particle/guanka/particle_guanka.plist", step);
    };
    // A node with another name or tag still zooms and sparkles, but opens nothing.
    const bool leadsToLevel = (isLabel || step->name() == kPicture) && level >= 1 && level <= kStopCount;
    const auto openLevel = [leadsToLevel, level] {
        if (leadsToLevel) ScreenManager::getInstance()->changeScene(levelScene(level));
    };
    // The sparkle comes as the half-second zoom ends, and the level a second later, 1.5 s after
    // the tap.
    step->run(sequence(after(0.5_s, sparkle), after(1_s, openLevel)));
}

void MapView::InitMap() {
    for (const char* name : {"gk", "shu"}) {
        const Node* group = ui(name);
        if (!group) continue;
        // This hides the figure as well, so enterMap or moveNode must come afterwards to show it.
        for (Node* node : group->children()) node->setVisible(false);
    }
}

void MapView::enterMap() {
    Node* walker = ui(kWalker);
    walker->setVisible(true);
    // The anchor lies 0.3 of the figure's height outside it, which keeps the figure clear of the
    // point it is placed on.
    walker->setAnchor({0.5f, -0.3f});
    currentStop_ = DataManager::getInstance()->getLastRoomZUPAGAME();
    standWalkerOn(currentStop_);
}

void MapView::moveNode(int from) {
    Node* walker = ui(kWalker);
    // Ends the endless hop of standWalkerOn, which would otherwise go on during the walk.
    walker->stopAllActions();
    walker->setVisible(true);
    currentStop_ = DataManager::getInstance()->getLastRoomZUPAGAME();

    const int stop = from == 0 ? currentStop_ : from;
    // At the target this gives the stop before, which goes unused because the test below ends the
    // walk.
    const int next = stop < targetStop_ ? stop + 1 : stop - 1;
    const std::optional<Vec2> nextPlace = walkerPlaceAt(next);
    // The walk also ends where the road does.
    if (stop == targetStop_ || !nextPlace) {
        standWalkerOn(stop);
    } else {
        // Each arrival calls moveNode again: from 2 to target 4 it walks to 3, then to 4, and
        // there starts hopping.
        walker->run(sequence(moveTo(0.5_s, *nextPlace), call([this, next] { moveNode(next); })));
    }
}

void MapView::node_jumpForever(Node* node) {
    node->run(forever(jumpBy(1_s, {}, 30)));
}

void MapView::standWalkerOn(int stop) {
    Node* walker = ui(kWalker);
    // Without a marker for the stop the figure hops where it is.
    walker->setPosition(walkerPlaceAt(stop).value_or(walker->position()));
    node_jumpForever(walker);
}

std::optional<Vec2> MapView::walkerPlaceAt(int stop) const {
    const Node* marker = ui("shu")->childWithTag(stop);
    if (!marker) return std::nullopt;
    return marker->position() + marker->size().at({0, 0.5f});
}

}  // namespace screens
