/*
 * Checks what a change of screen does to everything around it: the cover, pop-ups, loops, running
 * actions, the host's ads and the policy text. With the cover, the scene id changes at once, the
 * old screen goes at 0.3 s, the new one arrives at 1.3 s, and the cover leaves last. Without it,
 * the new screen is there as soon as the call returns. The tests count frames or pass time to look
 * between these moments.
 */
#include "engine/actions/actions.h"
#include "frame/base_view.h"
#include "frame/effect_layer.h"
#include "frame/loading_view.h"
#include "frame/sound_manager.h"
#include "frame/ui_layer.h"
#include "screens/home/home_view.h"
#include "screens/map/map_view.h"
#include "screens/policy/policy_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

using enum CURRENTSCENE;

// Stands in as the old screen. It accepts any touch that reaches it, as the count is above 0 after
// the first, so a count of 0 proves that the cover held the tap back.
class TapCounter final : public BaseView {
public:
    bool onTouchBegan(const Touch&) override { return ++taps > 0; }
    int taps = 0;
};

class ScreenSwitch : public support::GameFixture {
protected:
    static void switchTo(CURRENTSCENE scene, bool withCover = true) {
        ScreenManager::getInstance()->changeScene(scene, withCover);
    }
};

TEST_F(ScreenSwitch, CoverHidesTheChangeOnItsTimeline) {
    // The strong reference keeps the old screen alive past its removal, while the pop-up is held
    // weakly and turns null once it is destroyed.
    const engine::Ref<TapCounter> old = launchWith<TapCounter>();
    const Weak<Node> popUp = create<Node>();
    UiLayer::getInstance()->addChild(popUp);
    sounds().playLoopEffect("click_btn.mp3");
    root().run(forever(wait(1_s)), DUIHUA_ACTION_TAG);
    audio().takeSounds();

    switchTo(Map);
    EXPECT_EQ(sceneId(), Map);
    EXPECT_FALSE(shown("mainbtn_next"));
    tap(windowCenter());
    EXPECT_EQ(old->taps, 0);

    step(15);
    EXPECT_EQ(screen(), old);
    step();  // 0.3 s
    EXPECT_EQ(screen(), nullptr) << "though the old screen is still alive";
    // There is no screen at this moment, and the message must be dropped without harm.
    MainLayer::getInstance()->tellScreen("to nobody");
    EXPECT_FALSE(popUp);
    EXPECT_FALSE(root().hasAction(DUIHUA_ACTION_TAG));
    EXPECT_THAT(audio().loops(), IsEmpty());

    // 59 frames and one more make up the second from 0.3 s to 1.3 s.
    step(59);
    EXPECT_EQ(screen(), nullptr);
    step();  // 1.3 s
    EXPECT_TRUE(screen<screens::MapView>());
    EXPECT_THAT(audio().takeSounds(), Contains(kBackgroundMusic));

    pass(1.6_s);
    EXPECT_TRUE(view<LoadingView>());
    pass(0.15_s);
    EXPECT_FALSE(view<LoadingView>());
}

TEST_F(ScreenSwitch, ASwitchCancelsTheOneUnderWayAtAnyMoment) {
    // Two moments before the old screen goes at 0.3 s, two while there is none, and two after the
    // map has arrived under the cover.
    for (const Seconds moment : {0.0, 0.2, 0.6, 1.2, 1.4, 2.5}) {
        SCOPED_TRACE(moment);
        launch({.scene = AdsOnly});
        switchTo(Map);
        pass(moment);
        switchTo(Home);
        // One cover, not two: that of the cancelled switch is gone already.
        EXPECT_EQ(EffectLayer::getInstance()->childCount(), 1u);
        pass(0.3_s);
        // 0.3 + 0.95 = 1.25 s, just short of the 1.3 s at which home is due. A map still on its
        // way from the cancelled switch would show up in this time.
        EXPECT_FALSE(waitUntil([&] { return screen() != nullptr; }, 0.95_s));
        pass(2_s);
        EXPECT_TRUE(screen<screens::HomeView>());
        EXPECT_EQ(MainLayer::getInstance()->childCount(), 1u);
        EXPECT_FALSE(view<LoadingView>());
    }
}

TEST_F(ScreenSwitch, WithoutTheCoverPopUpsAndEffectsStay) {
    launch({.scene = AdsOnly});
    UiLayer::getInstance()->addChild(create<Node>());
    sounds().playLoopEffect("click_btn.mp3");
    root().run(forever(wait(1_s)), DUIHUA_ACTION_TAG);

    switchTo(Home, false);
    EXPECT_TRUE(screen<screens::HomeView>());
    EXPECT_EQ(UiLayer::getInstance()->childCount(), 1u);
    EXPECT_THAT(audio().loops(), SizeIs(1));
    // Unlike pop-ups and loops, the action with this tag ends with the old screen even without the
    // cover.
    EXPECT_FALSE(root().hasAction(DUIHUA_ACTION_TAG));
}

TEST_F(ScreenSwitch, OnlyTheFirstArrivalAtHomeFetchesThePolicy) {
    launch({.scene = Map});
    auto& policy = *screens::YinSiZhengCeManager::getInstance();
    for (const bool first : {true, false}) {
        // Emptied before each arrival, so any text found afterwards was fetched by that arrival.
        policy.setYinSiNeiRong("");
        switchTo(Home, false);
        step();
        EXPECT_EQ(policy.getYinSiNeiRong().empty(), !first);
    }
}

TEST_F(ScreenSwitch, EachScreenAsksTheHostForItsOwnAds) {
    launch({.scene = AdsOnly});
    const std::pair<CURRENTSCENE, std::vector<std::string>> cases[] = {
        {Logo, {"onAllInit"}},
        {Home, {}},
        {Map, {}},
        {AdsOnly, {"showBanner", "showInterstitial"}},
        {Level5, {"showBanner", "showInterstitial"}},
        {Level6, {"showBanner"}}};
    for (const auto& [scene, expected] : cases) {
        host().takeCalls();
        switchTo(scene, false);
        std::vector<std::string> methods = host().takeMethods();
        EXPECT_EQ(methods.at(0), "hideBanner");
        // Drops every hideBanner, so the test fixes that it comes first but not how often it is
        // called.
        std::erase(methods, "hideBanner");
        // The home screen asks whether to show its rating button, which is no ad.
        std::erase(methods, "hasRatingPage");
        EXPECT_EQ(methods, expected) << static_cast<int>(scene);
    }
}

}  // namespace
