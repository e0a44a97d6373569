/*
 * Puts up the consent card and acts on its three targets: agree, disagree and the policy link.
 * Taps are taken but ignored until the card has grown to full size. Agreeing stores the consent at
 * once, shrinks the card and then leads on to the splash and the logo screen.
 */
#include "screens/consent/consent_view.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/files/settings.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/button_layer.h"
#include "frame/local_manager.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kCard = "di";

void showLogo() {
    ButtonLayer::getInstance()->setVisible(false);
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Logo, false);
}

}  // namespace

void YinSiView::onRun() {
    addGrayLayer();
    sounds().playEffect("yinsizhengce_res/tanchukuang.mp3");
    loadUI("yinsizhengce_res/yinsi_view_heng.csb");

    Node* card = ui(kCard);
    // The window's centre has to be converted to the space of the card's parent, where positions
    // count.
    card->setPosition(card->toParentSpace(windowCenter()));
    card->setScale(0);
    card->run(sequence(easeBackOut(scaleTo(0.5_s, 1)), call([this] { ready_ = true; })));
    ButtonLayer::getInstance()->setVisible(false);
}

bool YinSiView::onTouchBegan(const Touch& touch) {
    if (!ready_) return true;
    const Node* card = ui(kCard);
    if (getIsClickNode(card->child("agree"), touch.location)) {
        agree();
    } else if (getIsClickNode(card->child("disagree"), touch.location)) {
        SDKManager::getInstance()->onExit();
    } else if (getIsClickNode(card->child("yinsi_lianjie"), touch.location)) {
        SDKManager::getInstance()->onYinSiZhengCe();
    }
    return true;
}

void YinSiView::agree() {
    // Shuts out further taps, so agreeing cannot run twice while the card shrinks.
    ready_ = false;
    director().settings().setBool(kConsentKey, true);
    sounds().playEffect("yinsizhengce_res/tanjinkuang.mp3");
    fadeOutGrayLayer();
    // The card shrinks for 0.5 s, the splash is shown, and the logo screen follows 0.2 s later.
    ui(kCard)->run(sequence(easeBackIn(scaleTo(0.5_s, 0)),
                            call([] { SDKManager::getInstance()->showSplash(); }), after(0.2_s, showLogo)));
}

}  // namespace screens
