/*
 * Plays the opening of the title screen and starts the game from its button. onRun builds the
 * screen with the button and characters hidden and the title at 0 percent. After 1 s addAnimate
 * adds the trail, and 2 s later updates begin; update uncovers the title step by step while
 * followWipe keeps the sparkle at its edge. At 100 percent endWipe brings in the button and the
 * characters. Once the button has landed it takes a tap, and onStart leads to the map.
 */
#include "screens/home/home_view.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/language_manager.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "promo/more_games_button.h"
#include "screens/language/language_bubble.h"
#include "screens/policy/policy_button.h"
#include "screens/rating/rate_button.h"
#include "screens/service/service_button.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kTitle = "biaoti";
constexpr const char* kStartButton = "kaishi";
constexpr const char* kLuna = "ren1";
constexpr const char* kDog = "ren2";
constexpr const char* kTrail = "node_par";
constexpr const char* kSparkle = "par";

constexpr float kWholeTitle = 100;
// The start button takes taps only once it has landed.
constexpr int kFallingOpacity = 254;
constexpr int kLandedOpacity = 255;

// Scaling by swell and then by 1 / swell returns to the starting size, so the repeats do not add
// up.
Action breathing(Seconds breath, float swell) {
    return forever(scaleBy(breath, swell), scaleBy(breath, 1 / swell));
}

// Moves the character out by a window's width before showing it, then brings it back over the same
// way, so it ends where the layout put it.
void slideIn(Node* character, Seconds delay) {
    const float way = windowWidthInDesign();
    character->setX(character->x() - way);
    character->setVisible(true);
    character->run(
        sequence(after(delay, [] { sounds().playAddTool(); }), easeOut(4, moveBy(0.75_s, {way, 0}))));
}

}  // namespace

void HomeView::onRun() {
    loadBackground("uhy_csb/kaichang_bj.csb", ALIGNTYPE::Bottom);
    loadUI("uhy_csb/kaichang.csb", ALIGNTYPE::Bottom);
    addCornerViews();
    addNotice();
    kit::particles().addParticle("particle_ditu.plist", windowCenter());
    run(after(1_s, [this] { addAnimate(); }));

    ui(kLuna)->run(breathing(1.1_s, 1.02f));
    ui(kDog)->run(breathing(1.2_s, 1.01f));
    hideUntilEntrance();
    if (LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_TYPE::Chinese) {
        ui<LoadingBar>(kTitle)->setPicture("neigou/rere.png");
    }
}

void HomeView::addCornerViews() {
    addChild(create<KeFuBtnView>());
    auto* moreGames = create<promo::MoreGamesView>();
    moreGames->setX(director().safeArea().left());
    addChild(moreGames);
    addChild(create<YinSiZhengCeView>());
    if (SDKManager::getInstance()->hasRatingPage()) addChild(create<RateUsView>());
    addChild(create<LanguagePaoPaoView>());
}

void HomeView::addNotice() {
    auto* notice = create<Sprite>("neigou/zhuyi.png");
    notice->setScale(smallScale() * 0.5f);
    notice->setAnchor({0.5f, 0});
    notice->setPosition({windowCenter().x, 0});
    addChild(notice);
}

void HomeView::hideUntilEntrance() {
    for (const char* name : {kStartButton, kLuna, kDog}) ui(name)->setVisible(false);
    // One short of full opacity looks the same but marks the button as not landed, which
    // onTouchBegan checks.
    ui(kStartButton)->setOpacity(kFallingOpacity);
    ui<LoadingBar>(kTitle)->setPercent(0);
}

void HomeView::addAnimate() {
    auto* trail = create<Node>();
    trail->setName(kTrail);
    getUINode()->addChild(trail);

    run(after(2_s, [this] {
        // Updating starts in the callback that adds the sparkle, so celebrateTitle finds it when
        // the wipe ends.
        setUpdating(true);
        sounds().playEffect("biaoti.mp3");
        auto* sparkle = create<ParticleSystem>("particle/kaichang/particle_bt.plist");
        sparkle->setName(kSparkle);
        ui(kTrail)->addChild(sparkle);
    }));
}

void HomeView::update() {
    auto* title = ui<LoadingBar>(kTitle);
    const float percent = title->percent() + 1;
    title->setPercent(percent);
    // Whole steps from 0 meet 100 exactly. Later updates work out 101 or more, so endWipe runs
    // once; a >= here would repeat it.
    if (percent == kWholeTitle) {
        endWipe();
    } else {
        followWipe();
    }
}

// Keeps the sparkle on the edge of what shows of the title. A title that is turned is wiped downwards.
void HomeView::followWipe() {
    const auto* title = ui<LoadingBar>(kTitle);
    // Goes from about -0.5 up to 0.5. At 25 percent it is 0.25 - 0.5 = -0.25: a quarter of the
    // title's width left of its middle or, for a turned title, a quarter of its height above it.
    const float fromMiddle = title->percent() / kWholeTitle - 0.5f;
    Node* trail = ui(kTrail);
    if (title->rotation() == 0) {
        trail->setPosition(title->position() + title->size().at({fromMiddle, 0}));
    } else {
        trail->setRotation(title->rotation());
        trail->setPosition(title->position() - title->size().at({0, fromMiddle}));
    }
}

void HomeView::endWipe() {
    dropStartButton();
    slideIn(ui(kLuna), 0.5_s);
    slideIn(ui(kDog), 0.75_s);
    sounds().playEffect("anniutanru.mp3");
    sounds().playEffect("chuxian.mp3");
    celebrateTitle();
}

void HomeView::dropStartButton() {
    Node* button = ui(kStartButton);
    const float way = windowHeightInDesign();
    button->setY(button->y() + way);
    // Waits 1 s unseen above its place, falls back over the same way for 1 s, and only then gets
    // the opacity that lets it take taps.
    button->run(sequence(wait(1_s), show(), easeBackOut(moveBy(1_s, {0, -way})),
                         call([button] { button->setOpacity(kLandedOpacity); })));
    // Runs beside the fall: it changes the scale alone, so the two do not disturb each other.
    button->run(forever(scaleTo(0.75_s, 1), scaleTo(0.75_s, 1.04f)));
}

void HomeView::celebrateTitle() {
    auto* sparkle = ui(kTrail)->child<ParticleSystem>(kSparkle);
    // Set before the duration is cut to 0, so the system is already due to remove itself when it
    // finishes.
    sparkle->setRemoveWhenFinished(true);
    sparkle->setDuration(0);

    Node* title = ui(kTitle);
    auto* glitter = kit::particles().addNodeParticle("particle/kaichang/particle_timu.plist", title);
    glitter->setScale(1, 1.5f);
    title->run(forever(scaleTo(0.3_s, 1.02f), scaleTo(0.3_s, 0.98f), wait(1.5_s)));
}

bool HomeView::onTouchBegan(const Touch& touch) {
    Node* button = ui(kStartButton);
    const bool hit = getIsClickNode(button, touch.location) && button->opacity() == kLandedOpacity;
    setClickNode(hit ? button : nullptr);
    return hit;
}

void HomeView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    setClickNode(nullptr);
    onStart();
}

void HomeView::onStart() {
    clearEvent(true);
    Node* button = ui(kStartButton);
    sounds().playEffect("kaishi.mp3");
    kit::particles().addParticle("kaichang/particle_kaishi.plist", button);
    kit::effects().playToFlatToInit(button, 1, 1);
    // Gives the sound and the effects 1.5 s before the screen changes.
    button->run(after(1.5_s, [] { ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map); }));
}

}  // namespace screens
