#include "screens/rating/rating_prompt.h"

#include "engine/scene/sprite.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/language_manager.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "screens/rating/rating_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kConfirm = "bg/queren";
constexpr const char* kCancel = "bg/quxiao";
constexpr const char* kClose = "bg/close";

}  // namespace

void PingFenView::onRun() {
    addGrayLayer();
    loadUI("pingfen_res/PingFen_node.csb", ALIGNTYPE::None)->setPosition(windowCenter());
    if (LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_TYPE::Chinese) return;
    ui<Sprite>("bg/biaoti")->setPicture("pingfen_res/w_yingwen_1.png");
    ui<Sprite>("bg/neirong")->setPicture("pingfen_res/w_yingwen_2.png");
    ui<Sprite>(kConfirm)->setPicture("pingfen_res/w_yingwen_3.png");
    ui<Sprite>(kCancel)->setPicture("pingfen_res/w_yingwen_4.png");
}

bool PingFenView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({ui(kConfirm), ui(kCancel), ui(kClose)}, touch.location));
    return true;
}

void PingFenView::onTouchEnded(const Touch&) {
    // The buttons are still in reach while the prompt shrinks, and a double tap must not open the store
    // twice.
    Node* button = getClickNode();
    if (!button || answered_) return;
    answered_ = true;

    sounds().playClickToolDouDou();
    kit::effects().playToFlatToInit(button, 1, 1);
    if (button == ui(kConfirm)) {
        // The answer may come long after the prompt has gone.
        SDKManager::getInstance()->onCommon([](bool opened) {
            if (opened) PingFenManager::rememberRated();
        });
    }
    removeSUINode(this);
}

}  // namespace screens
