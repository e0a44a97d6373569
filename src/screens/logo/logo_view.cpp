/*
 * Hides the banner while the logo stands in the middle of the window. Half a second later a
 * delayed action brings the banner back and changes to the home scene.
 */
#include "screens/logo/logo_view.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/screen_manager.h"

using namespace engine;
using namespace frame;

namespace screens {

void LogoView::onRun() {
    auto* logo = create<Sprite>("loader/logo.png");
    logo->setScale(bigScale());
    logo->setPosition(windowCenter());
    addChild(logo);

    SDKManager::getInstance()->hideBanner();
    run(after(0.5_s, [] {
        SDKManager::getInstance()->showBanner();
        ScreenManager::getInstance()->changeScene(CURRENTSCENE::Home);
    }));
}

}  // namespace screens
