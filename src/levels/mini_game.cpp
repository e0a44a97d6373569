#include "levels/mini_game.h"

#include "engine/widgets/loading_bar.h"
#include "levels/level_scene.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr Seconds kProgressFadeTime = 0.35;

}  // namespace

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
