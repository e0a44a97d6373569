#include "levels/mini_game.h"

#include <algorithm>

#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "frame/button_layer.h"
#include "levels/level_scene.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr Seconds kProgressFadeTime = 0.35;

Rect united(const Rect& a, const Rect& b) {
    if (!a.hasArea()) return b;
    if (!b.hasArea()) return a;
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    const Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// Where the button bar's column, which runs down from the settings button, ends on the left; 0 without one.
float columnEdge() {
    float edge = 0;
    for (const char* name : {"mainbtn_set_on", "mainbtn_set_off"}) {
        const Node* settings = GameHelper::getChildFromNodeByName(ButtonLayer::getInstance(), name);
        if (settings && settings->isShown()) edge = std::max(edge, settings->boxInWindow().right());
    }
    return edge;
}

/// Where the next button begins, if it stands beside the rows of that box; else the window's right edge. It
/// sits alone in the corner, so a box that stays below it is free to pass under it.
float nextButtonEdge(const Rect& box) {
    const Node* next = ButtonLayer::getInstance()->nextItem();
    const Rect button = next->boxInWindow();
    const bool beside = button.bottom() < box.top() && box.bottom() < button.top();
    return next->isShown() && beside ? button.left() : windowSize().width;
}

}  // namespace

Rect drawnBox(const Node* node) {
    if (!node->isVisible() || node->opacity() == 0) return {};
    Rect box;
    if (dynamic_cast<const Sprite*>(node) || dynamic_cast<const Label*>(node)) box = node->boxInWindow();
    for (const Node* child : node->children()) box = united(box, drawnBox(child));
    return box;
}

bool MiniGame::onTouchBegan(const Touch& touch) {
    if (isInputEnabled()) onPress(touch);
    return true;
}

void MiniGame::lockInputFor(Seconds time) {
    ++lockOuts_;
    run(after(time, [this] { --lockOuts_; }));
}

void MiniGame::loadFullScreen(const std::string& name) {
    loadBackground("uhy_csb/" + name + "_bj.csb");
    loadUI("uhy_csb/" + name + ".csb");
}

void MiniGame::loadPopUp(const std::string& name, SCALETYPE scale) {
    addGrayLayer();
    sounds().playEffect("tanchukuang.mp3");
    loadUI("uhy_csb/" + name + ".csb", ALIGNTYPE::Center, scale);
    stepAsideFromButtons();
}

// The bar's column grows as the window's shape departs from the design's; on a window little wider than the
// design it reaches over a pop-up in the middle. The pop-up then moves right just far enough to keep a gap,
// if the next button or the window's edge leave room for that; else halfway between them, if it fits there.
void MiniGame::stepAsideFromButtons() {
    Node* popUp = getUINode();
    // Measured before the pop-up is added: its view will stand at the window's origin.
    const Rect box = drawnBox(popUp);
    const float left = columnEdge();
    const float right = nextButtonEdge(box);
    const float gap = kButtonGap * smallScale();
    const float least = left + gap - box.left();
    const float most = right - gap - box.right();
    float shift = 0;
    if (least <= most) {
        shift = std::clamp(0.f, least, most);
    } else if (box.size.width <= right - left) {
        shift = (least + most) / 2;
    }
    popUp->setX(popUp->x() + shift);
}

LevelScene* MiniGame::scene() const {
    for (Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* level = dynamic_cast<LevelScene*>(ancestor)) return level;
    }
    return nullptr;
}

bool MiniGame::finish() {
    if (std::exchange(finished_, true)) return false;
    if (isHolding()) endDrag();
    return true;
}

void MiniGame::finishBehindCover(const std::string& event) {
    if (!finish()) return;
    effects().addZhuanChang();
    report(event);
}

void MiniGame::closePopUp(const std::string& event) {
    if (finish()) removeSUINode(this, ADD_UI_TYPE::Pop, [this, event] { report(event); });
}

Node* MiniGame::progressPanel() const {
    return GameHelper::getChildFromNodeByName(getUINode(), "jdt");
}

void MiniGame::setJinDuVisible(bool show) {
    Node* panel = progressPanel();
    if (show && !panel->isVisible()) {
        panel->child<LoadingBar>("loading")->setPercent(0);
        appear(panel, kProgressFadeTime);
    } else if (!show && panel->opacity() == kActive) {
        panel->setOpacity(kInert);
        panel->run(sequence(fadeOut(kProgressFadeTime), hide()));
    }
}

void MiniGame::setJinDuPercent(float percent) {
    progressPanel()->child<LoadingBar>("loading")->setPercent(percent);
    if (percent == 100) setJinDuVisible(false);
}

}  // namespace levels
