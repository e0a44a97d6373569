#include "kit/photo/photo_card.h"

#include <array>
#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/layout/layouts.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/render_texture.h"
#include "frame/effect_layer.h"
#include "frame/main_layer.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"
#include "frame/ui_layer.h"
#include "kit/effects/effect_manager.h"
#include "kit/photo/photo_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Size kCardDesign{680, 1024};
constexpr const char* kCardLayout = "printscreen/printscreen.csb";
constexpr std::array kButtons{"close", "email", "photo"};
constexpr const char* kBackdropName = "__bg";
constexpr Seconds kFlashTime = 0.2;
constexpr Seconds kFlightTime = 1;
/// An action moves in the step that starts it, so this one ends in the next.
constexpr Seconds kOneStepLater = 1.5 * kStep;

}  // namespace

// The photo is drawn at once, read a step later and put on its card in the next, so that none of these holds
// up a frame. Meanwhile the card's pictures are decoded.
void PrintScreenView::onRun() {
    effects().addPrintScreen();
    run(after(kFlashTime, [] { EffectLayer::getInstance()->setVisible(false); }));
    sounds().playEffect("printscreen/xiangji.mp3");

    auto pictures = askForLayoutPictures(kCardLayout);
    const Ref<RenderTexture> photo = PrintScreenManager::getInstance()->printScreen();
    // The pictures are held until the card has them.
    run(sequence(wait(kOneStepLater), call([photo] { photo->finishCapture(); }), wait(kStep),
                 call([this, photo, pictures = std::move(pictures)] { makeCard(photo); })));
}

void PrintScreenView::makeCard(Node* photo) {
    addBackdrop();
    loadUI(kCardLayout, ALIGNTYPE::Center, SCALETYPE::Stretch, kCardDesign);
    addSnapshot(photo);
    unstretchButtons();
    unstretchChildren(*ui("stickers"));
}

// A card that goes before it is made leaves no drawing waiting to be read.
void PrintScreenView::onExit() {
    PrintScreenManager::getInstance()->finishPrintScreen();
    EffectLayer::getInstance()->setVisible(true);
    BaseView::onExit();
}

void PrintScreenView::addBackdrop() {
    auto* backdrop = create<Sprite>("printscreen/printscreen_alpha_bg.png");
    backdrop->setName(kBackdropName);
    backdrop->setScale(ScreenManager::getScreenBigScale(kCardDesign));
    backdrop->setPosition(windowCenter());
    addChild(backdrop);
}

void PrintScreenView::addSnapshot(Node* snapshot) {
    Node* holder = ui("png");
    const Size opening = ui("core")->box().size;
    snapshot->setPosition(holder->size().center());
    snapshot->setScale(opening.width / windowSize().width, opening.height / windowSize().height);
    holder->addChild(snapshot);
}

void PrintScreenView::unstretchButtons() {
    const float stretchX = getUINode()->scaleX(), stretchY = getUINode()->scaleY();
    const float even = std::min(stretchX, stretchY);
    for (const char* name : kButtons) ui(name)->setScale(even / stretchX, even / stretchY);
}

Node* PrintScreenView::buttonAt(Vec2 point) const {
    for (const char* name : kButtons) {
        if (getIsClickNode(ui(name), point)) return ui(name);
    }
    return nullptr;
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
    if (Node* button = buttonAt(touch.location)) {
        setClickNode(button);
        pressingFinger_ = touch.finger;
    }
    return true;
}

void PrintScreenView::onTouchEnded(const Touch& touch) {
    if (!getClickNode() || touch.finger != pressingFinger_) return;
    const std::string button = getClickNode()->name();
    setClickNode(nullptr);

    if (button == "email") PrintScreenManager::getInstance()->sendEmailPrintScreen();
    if (button == "photo") PrintScreenManager::getInstance()->savePrintScreen();
    if (button == "close") throwAway();
}

// The card leaves to the right, half of the time after tilting back.
void PrintScreenView::throwAway() {
    if (std::exchange(closing_, true)) return;
    child(kBackdropName)->run(fadeOut(0.15_s));

    const auto whoosh = [] { sounds().playAddTool(); };
    Action flight = moveBy(kFlightTime, {windowSize().width, 0});
    Action exit = std::rand() % 2 == 1
                      ? sequence(easeOut(3, together(rotateBy(0.25_s, -15), scaleBy(0.25_s, 0.8f))),
                                 after(0.1_s, whoosh), std::move(flight))
                      : sequence(call(whoosh), easeBackIn(std::move(flight)));
    getUINode()->run(sequence(std::move(exit), call([this] { leave(); })));
}

void PrintScreenView::leave() {
    UiLayer::getInstance()->removeHideBannerUI(this);
    MainLayer::getInstance()->tellScreen("game_system_jietu");
}

}  // namespace kit
