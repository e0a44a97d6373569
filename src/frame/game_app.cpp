/*
 * Starts the game, pauses its animation in the background and owns the application object. The
 * stored consent decides whether launch goes on to the logo or stops at the consent view.
 */
#include "frame/game_app.h"

#include <memory>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/settings.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/game_main.h"
#include "frame/local_manager.h"
#include "frame/main_layer.h"
#include "frame/screen_manager.h"
#include "promo/app_manager.h"
#include "screens/consent/consent_view.h"

using namespace engine;

namespace frame {

SurfaceFormat GameApp::surfaceFormat() const {
    return {.alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApp::launch() {
    // Comes first because it puts the root layers into the scene, among them the one that receives
    // the consent view.
    GameMain::onRun();
    auto* promotion = promo::AppManager::getInstance();
    promotion->addXinAppHttp();
    promotion->addHuoBaoAppHttp();
    promotion->addTuiChuAppHttp();

    if (director().settings().getBool(kConsentKey)) {
        SDKManager::getInstance()->showSplash();
        ScreenManager::getInstance()->changeScene(CURRENTSCENE::Logo, false);
    } else {
        MainLayer::getInstance()->addUINode(create<screens::YinSiView>());
    }
    return true;
}

void GameApp::enterBackground() {
    director().stopAnimation();
}

void GameApp::enterForeground() {
    director().startAnimation();
}

Application& applicationInit() {
    static std::unique_ptr<GameApp> application;
    logDebug("main: application init");
    // The new application is complete before the old one is destroyed. References returned by an
    // earlier call are invalid from then on.
    application = std::make_unique<GameApp>();
    return *application;
}

}  // namespace frame
