/*
 * Replaces one screen with the next, either at once or in timed steps behind a cover, and relates
 * node and window sizes to the design. `changeScene` stores the new id before anything is torn
 * down, and the later steps read it from `type_` instead of being handed it. Both ways end in
 * `loadingCallBack`, which starts the music, sets up the buttons, tells the host and builds the
 * view last.
 */
#include "frame/screen_manager.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/button_layer.h"
#include "frame/data_manager.h"
#include "frame/effect_layer.h"
#include "frame/loading_view.h"
#include "frame/main_layer.h"
#include "frame/screen_table.h"
#include "frame/sound_manager.h"
#include "frame/ui_layer.h"
#include "kit/handle/handle_manager.h"
#include "kit/hints/head_manager.h"
#include "kit/paint/draw_manager.h"
#include "screens/policy/policy_manager.h"
#include "screens/rating/rating_manager.h"
#include "screens/trophies/trophy_manager.h"

using namespace engine;

namespace frame {
namespace {

// The dialogue action runs on the scene and not on a view, so clearing the layer alone would leave
// it typing.
void removeScreen() {
    if (Node* scene = director().runningScene()) scene->stopAction(DUIHUA_ACTION_TAG);
    MainLayer::getInstance()->clear();
}

// Used by the covered switch; a direct one calls `removeScreen` and leaves pop-ups and running
// effects alone.
void removeScreenAndItsTraces() {
    removeScreen();
    UiLayer::getInstance()->removeAllChildren();
    sounds().stopAllEffect();
    kit::hands().removeClickHead();
    kit::hands().removeMoveHead();
}

// Has to run between the removal of the old screen and the building of the new one: later it would
// throw out what the new screen has just loaded.
void purgeCaches() {
    kit::DrawManager::getInstance()->purge();
    director().purgeCaches();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
    SDKManager::getInstance()->hideBanner();
    kit::SelectOperateManager::getInstance()->removeSelectOperate();

    // `type_` is still the screen being left. When the trophy manager answers yes, the switch ends
    // here and `type_` stays as it was.
    const bool trophyMayInterrupt =
        type_ != CURRENTSCENE::Logo && type_ != CURRENTSCENE::Home && scene != CURRENTSCENE::TrophyShelf;
    if (trophyMayInterrupt && screens::TrophyManager::getInstance()->getIsNewOpenTrophy()) return;

    type_ = scene;
    ButtonLayer::getInstance()->setNextVisible(false, true);
    // An earlier cover goes too, and with it the rest of its switch.
    EffectLayer::getInstance()->removeAllChildren();

    if (withLoading) {
        switchBehindCover();
    } else {
        removeScreen();
        loadingCallBack();
    }
}

void ScreenManager::switchBehindCover() {
    auto* cover = create<LoadingView>();
    EffectLayer::getInstance()->addChild(cover, EffectLayer::kCoverZ);
    // Each delay counts from the step before, so the steps fall at 0.3, 0.8, 1.3 and 1.5 s. They
    // run on the cover itself and stop with it, which is why the last one can hold a bare pointer
    // to it.
    cover->run(sequence(after(0.3_s, removeScreenAndItsTraces), after(0.5_s, purgeCaches),
                        after(0.5_s, [this] { loadingCallBack(); }),
                        after(0.2_s, [cover] { cover->onClear(); })));
}

// `startMusic` must come before `announceScreen`, which sets the first-home flag that the music
// depends on. An id without a view, such as `AdsOnly`, gets everything but a screen, as
// `addUINode` ignores null.
void ScreenManager::loadingCallBack() {
    logDebug("Building screen %d", static_cast<int>(type_));
    startMusic();
    ButtonLayer::getInstance()->changeScene();
    ButtonLayer::getInstance()->nextItem()->setColor(kWhite);
    announceScreen();
    MainLayer::getInstance()->addUINode(createScreen(type_));
}

void ScreenManager::startMusic() const {
    if (type_ == CURRENTSCENE::Logo) return;
    // On the first visit to Home the music is started without a stop; later switches stop it and
    // so begin it anew.
    const bool firstHome = type_ == CURRENTSCENE::Home && !DataManager::getInstance()->getFirstHome();
    if (!firstHome) sounds().stopBgSound();
    sounds().playBgSound(kBackgroundMusic);
}

// What the host and the other managers do before a screen is built.
void ScreenManager::announceScreen() const {
    SDKManager* sdk = SDKManager::getInstance();
    DataManager* data = DataManager::getInstance();
    if (type_ == CURRENTSCENE::Logo) {
        sdk->onAllInit();
    } else if (type_ == CURRENTSCENE::Home && !data->getFirstHome()) {
        screens::YinSiZhengCeManager::getInstance()->addYinSiHttp();
        data->setFirstHome(true);
    } else if (type_ == CURRENTSCENE::Map) {
        sdk->showBanner();
        screens::PingFenManager::getInstance()->check_add_pingfen();
    } else if (type_ >= CURRENTSCENE::AdsOnly && type_ <= CURRENTSCENE::Level6) {
        sdk->showBanner();
        if (type_ != CURRENTSCENE::Level6) sdk->showInterstial();
    }
}

// A 1280 x 680 window has the ratios 1.25 and 1 to the default design: this gives 1.25,
// `getScreenSmallScale` 1.
float ScreenManager::getScreenBigScale(Size design) {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenSmallScale(Size design) {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenFullScaleX(float designWidth) {
    return windowSize().width / designWidth;
}

float ScreenManager::getScreenFullScaleY(float designHeight) {
    return windowSize().height / designHeight;
}

// Climbs to the root, where the null parent ends the product with 1: a scale of 0.5 under a parent
// of 3 gives 1.5. A null node also gives 1.
float ScreenManager::getScreenNodeScaleX(const Node* node) {
    return node ? node->scaleX() * getScreenNodeScaleX(node->parent()) : 1;
}

float ScreenManager::getScreenNodeScaleY(const Node* node) {
    return node ? node->scaleY() * getScreenNodeScaleY(node->parent()) : 1;
}

// A node without a parent counts as visible. Unlike the scale functions, this one needs a node
// that is not null.
bool ScreenManager::getScreenNodeVisible(const Node* node) {
    return !node->parent() || node->parent()->isShown();
}

}  // namespace frame
