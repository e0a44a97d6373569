/*
 * Plays the part of the host platform: it calls the callbacks that the host would call, sets the
 * host's answers, and checks what the game makes of them. Most of it is about the banner, which
 * shows only while it is loaded, wanted and neither held back by a card nor closed by the player.
 * The rest covers the banner's height, the list of installed apps and the music after an ad. The
 * managers are singletons, so a test builds on the state that its earlier calls have left.
 */
#include <climits>

#include "frame/bridge/host_callbacks.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/button_layer.h"
#include "frame/data_manager.h"
#include "frame/loading_view.h"
#include "frame/sound_manager.h"
#include "frame/ui_layer.h"
#include "kit/photo/photo_card.h"
#include "promo/app_wall.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

class Bridge : public support::GameFixture {
protected:
    Bridge() { launch({.scene = CURRENTSCENE::AdsOnly, .answers = {{"getBannerHeight", "50"}}}); }

    static SDKManager& sdk() { return *SDKManager::getInstance(); }

    /// The screen and both sprites always move together.
    bool bannerShows() {
        const bool showing = shown("banner_bg");
        EXPECT_EQ(shown("__ads") != nullptr, showing);
        // The host's answer of 50 plus 15 gives 65, so the raised screen begins where the banner
        // ends.
        EXPECT_EQ(MainLayer::getInstance()->y(), showing ? 65 : 0);
        return showing;
    }
};

TEST_F(Bridge, BannerShowsWhileItIsBothWantedAndLoaded) {
    EXPECT_FALSE(bannerShows());
    onBannerSuccess();
    ASSERT_TRUE(bannerShows());
    EXPECT_EQ(shown("banner_bg")->boxInWindow(), (Rect{{0, 0}, {1024, 65}}));

    Node* card = create<Node>();
    // A registered node holds the banner back, even when another load is reported. Taking it off
    // the list brings the banner up again without a new load.
    UiLayer::getInstance()->addHideBannerUI(card);
    onBannerSuccess();
    EXPECT_FALSE(bannerShows());
    UiLayer::getInstance()->removeHideBannerUI(card);
    EXPECT_TRUE(bannerShows());

    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map, false);
    EXPECT_FALSE(bannerShows());
}

TEST_F(Bridge, NothingBringsTheBannerBackOverThePhotoCard) {
    onBannerSuccess();
    ButtonLayer::getInstance()->onSave();
    pass(0.5_s);
    ASSERT_TRUE(view<kit::PrintScreenView>());

    // Everything that asks for the banner back as it leaves: the exit dialog, the wall, the policy.
    game().back();
    pass(0.6_s);
    tap(root().child<BaseView>("tuichu_view")->ui("close"));
    root().addChild(create<promo::AppView>());
    pass(0.6_s);
    tap(view<promo::AppView>()->children().back()->child("close"));
    sdk().onYinSiZhengCe();
    pass(0.6_s);
    tap("close");
    pass(1_s);
    // Even a direct request must not get past the card.
    sdk().showBanner();
    // With the dialog and the wall gone, the card is all that still holds the banner back.
    EXPECT_FALSE(root().child("tuichu_view") || view<promo::AppView>());
    EXPECT_FALSE(bannerShows());

    tap(view<kit::PrintScreenView>()->ui("close"));
    pass(1.5_s);
    EXPECT_FALSE(view<kit::PrintScreenView>());
    EXPECT_TRUE(bannerShows());

    // A switch that takes the card away lets the next screen have the banner.
    ButtonLayer::getInstance()->onSave();
    pass(0.5_s);
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::AdsOnly, true);
    // This change goes through the loading view, so the checks have to wait until that has left.
    ASSERT_TRUE(waitUntil([&] { return !view<LoadingView>(); }));
    EXPECT_FALSE(view<kit::PrintScreenView>());
    EXPECT_TRUE(bannerShows());
}

// The load is remembered although nothing shows, so the later request needs no second one.
TEST_F(Bridge, BannerThatLoadsUnwantedWaitsForTheNextRequest) {
    sdk().hideBanner();
    onBannerSuccess();
    EXPECT_FALSE(bannerShows());
    sdk().showBanner();
    EXPECT_TRUE(bannerShows());
}

TEST_F(Bridge, ClosedBannerStaysAwayForTheRun) {
    onBannerSuccess();
    onBannerClose();
    EXPECT_FALSE(bannerShows());

    // Empties the record, so that the last check sees only the calls made after the banner was
    // closed.
    host().takeCalls();
    onBannerSuccess();
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::AdsOnly);
    // The flag turns one minute after the closing: still off at 59 seconds, on at 60.1. Neither
    // that nor a new load, a change of scene or a request brings the banner back.
    pass(59_s);
    EXPECT_FALSE(DataManager::getInstance()->getBannerCloseTime());
    pass(1.1_s);
    EXPECT_TRUE(DataManager::getInstance()->getBannerCloseTime());
    sdk().showBanner();
    EXPECT_FALSE(bannerShows());
    EXPECT_THAT(host().takeMethods(), Not(Contains("showBanner")));
}

// The height is the number at the start of the answer plus 15, so "50px" gives 65 and "-5" gives
// 10. Text without a number, or no answer, counts as 0. Numbers too large for an int stop at its
// limits instead of wrapping: INT_MAX stays as it is when the 15 is added, and INT_MIN rises by
// 15.
TEST_F(Bridge, ReadsAnyAnswerAsABannerHeight) {
    const std::pair<std::optional<std::string>, int> cases[] = {{"50px", 65},
                                                                {"  +7", 22},
                                                                {"-5", 10},
                                                                {"", 15},
                                                                {"tall", 15},
                                                                {std::nullopt, 15},
                                                                {"99999999999999999999999", INT_MAX},
                                                                {"-4294967296", INT_MIN + 15}};
    for (const auto& [answer, height] : cases) {
        host().setAnswer("getBannerHeight", answer);
        EXPECT_EQ(sdk().getBannerHeight(), height) << answer.value_or("missing");
    }
}

TEST_F(Bridge, SplitsTheListOfInstalledApps) {
    // Gaps at the front or in the middle stay as empty entries, since "a,,b" gives three, but a
    // separator at the very end adds none.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b"}}, {",a", {"", "a"}}, {"", {}}};
    for (const auto& [text, apps] : cases) {
        setAppList(text);
        EXPECT_EQ(DataManager::getInstance()->getAppList(), apps) << text;
    }
    // The separator may be longer than one character and is matched as a whole.
    EXPECT_THAT(DataManager::getStringVector("a--b", "--"), ElementsAre("a", "b"));
    EXPECT_THAT(DataManager::getStringVector("a,b", ""), ElementsAre("a,b"));
}

TEST_F(Bridge, MusicComesBackAfterAnAdOnlyIfSoundIsOn) {
    sounds().stopBgSoundAD();
    EXPECT_EQ(audio().musicVolume(), 0);
    onInterstitialCloseComplete();
    EXPECT_EQ(audio().musicVolume(), 1);
    // With the sound switched off, the same callback that has just restored the volume must leave
    // it at 0.
    sounds().stopSound();
    onInterstitialCloseComplete();
    EXPECT_EQ(audio().musicVolume(), 0);
}

}  // namespace
