/*
 * Seeds the random numbers, registers the asset folders, restores the saved state and then fills
 * the scene. The order matters, since layers built later read what the earlier steps have set up.
 */
#include "frame/game_main.h"

#include <cstdlib>

#include "engine/core/director.h"
#include "engine/files/asset_paths.h"
#include "engine/scene/sprite.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/button_layer.h"
#include "frame/effect_layer.h"
#include "frame/local_manager.h"
#include "frame/main_layer.h"
#include "frame/ui_layer.h"

using namespace engine;

namespace frame {
namespace {

// Callers get the sprite for placing it; the name lets other code find it in the scene and show
// it.
Sprite* addHiddenSprite(Node& scene, const std::string& picture, const char* name) {
    auto* sprite = create<Sprite>(picture);
    sprite->setName(name);
    sprite->setVisible(false);
    scene.addChild(sprite);
    return sprite;
}

void addBannerSprites(Node& scene) {
    constexpr float kBackdropPictureSide = 10;
    // The height is asked for once, so both sprites keep the size and place computed here.
    const Size banner{windowSize().width, static_cast<float>(SDKManager::getInstance()->getBannerHeight())};

    Sprite* backdrop = addHiddenSprite(scene, "hei.png", SDKManager::kBannerBackdropName);
    backdrop->setAnchor({0.5f, 0});
    backdrop->setPosition(banner.at(backdrop->anchor()));
    // Stretches the square picture over the banner's area: a width of 640 needs a horizontal scale
    // of 64.
    backdrop->setScale(banner.width / kBackdropPictureSide, banner.height / kBackdropPictureSide);

    Sprite* placeholder = addHiddenSprite(scene, "ads.png", SDKManager::kBannerPlaceholderName);
    placeholder->setAnchor({0.5f, 1});
    // Hangs from the middle of the banner's top edge, whereas the backdrop stands on the bottom
    // edge of the window.
    placeholder->setPosition(banner.at(placeholder->anchor()));
}

}  // namespace

void GameMain::onRun() {
    std::srand(director().randomSeed());
    for (const char* folder : {"common", "sound", "particle"}) director().assets().addSearchPath(folder);

    Node* scene = create<Node>();
    director().runScene(scene);
    // Before the bar is built, which shows the sound switch.
    LocalManager::getInstance()->readLocal();

    scene->addChild(MainLayer::getInstance());
    scene->addChild(ButtonLayer::getInstance());
    scene->addChild(EffectLayer::getInstance());
    scene->addChild(UiLayer::getInstance());
    addBannerSprites(*scene);
}

}  // namespace frame
