/*
 * Plays the button bar in a launched game: buttons are tapped by node name, time is passed, and
 * then the shown names, their places and the recorded sounds are compared. The fixture's
 * constructor already opens the AdsOnly screen, so a test that needs another window or host simply
 * calls open() again, which starts a new run. Places are measured against the settings button or
 * an earlier reading, not written as fixed pixels.
 */
#include "frame/button_layer.h"
#include "frame/sound_manager.h"
#include "promo/more_games_bar_button.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;
using support::IsAt;

namespace {

class ButtonBar : public support::GameFixture {
protected:
    ButtonBar() { open({.scene = CURRENTSCENE::AdsOnly}); }

    static ButtonLayer& bar() { return *ButtonLayer::getInstance(); }

    // The sounds of the launch are taken and dropped after the wait, so a later takeSounds()
    // returns only what the test itself caused. Taking them before the wait would leave those of
    // the first half second in the record.
    void open(const puppet::Options& options) {
        launch(options);
        pass(0.5_s);
        audio().takeSounds();
    }
    void tapAndWait(const std::string& button) {
        tap("mainbtn_" + button);
        pass(0.5_s);
    }
    Vec2 placeOf(const std::string& button) { return centerOf(shown("mainbtn_" + button)); }

    std::vector<std::string> buttons() {
        const std::string prefix = "mainbtn_";
        std::vector<std::string> names;
        // Hidden nodes are skipped, so of a pair such as set_on and set_off only the one on view
        // is listed. The names come in the order of the node search, which is why longer lists are
        // compared unordered.
        for (Node* node :
             nodesWhere([&](Node& each) { return each.name().starts_with(prefix) && each.isShown(); })) {
            names.push_back(node->name().substr(prefix.size()));
        }
        return names;
    }
};

TEST_F(ButtonBar, FansOutAndClosesSilentlyOnATapElsewhere) {
    screenshot("bar_closed");
    const Vec2 corner = placeOf("set_on");
    // Distance from one row to the next: the button's height plus a gap of 10, scaled by 0.85. A
    // height of 90 would give (90 + 10) * 0.85 = 85.
    const float step = (shown("mainbtn_set_on")->size().height + 10) * 0.85f;
    // The map button stays on view in both states but moves: two rows below the corner while the
    // bar is closed, five once it is open.
    EXPECT_THAT(placeOf("map"), IsAt(corner - Vec2{0, 2 * step}));

    tapAndWait("set_on");
    screenshot("bar_open");
    EXPECT_THAT(buttons(),
                UnorderedElementsAre("set_off", "home", "music_on", "save", "common", "map", "next"));
    EXPECT_THAT(placeOf("home"), IsAt(corner + Vec2{step, 0}));
    for (const auto& [button, row] : {std::pair{"music_on", 1.0f}, {"save", 2}, {"common", 3}, {"map", 5}}) {
        EXPECT_THAT(placeOf(button), IsAt(corner - Vec2{0, row * step})) << button;
    }
    EXPECT_THAT(bar().moreGamesBtn()->position(), IsAt(corner - Vec2{0, 6 * step}));

    tap(windowCenter());
    pass(0.5_s);
    EXPECT_THAT(buttons(), UnorderedElementsAre("set_on", "map", "next"));
    // Covers both taps since open(): the one click belongs to opening the bar, and the tap that
    // closed it added nothing.
    EXPECT_THAT(audio().takeSounds(), ElementsAre("click_btn.mp3"));
}

// The heart opens the rating page; a host with none to open leaves it out and keeps the rest in place.
TEST_F(ButtonBar, OffersNoHeartWhereThereIsNoRatingPage) {
    open({.scene = CURRENTSCENE::AdsOnly, .answers = {{"hasRatingPage", "0"}}});
    const Vec2 corner = placeOf("set_on");
    const float step = (shown("mainbtn_set_on")->size().height + 10) * 0.85f;
    tapAndWait("set_on");
    EXPECT_THAT(buttons(), UnorderedElementsAre("set_off", "home", "music_on", "save", "map", "next"));
    // Still row 5, as with the heart: its row stays empty and the buttons below do not move up.
    EXPECT_THAT(placeOf("map"), IsAt(corner - Vec2{0, 5 * step}));
    tap(windowCenter());
    pass(0.5_s);
    EXPECT_THAT(buttons(), UnorderedElementsAre("set_on", "map", "next"));
}

TEST_F(ButtonBar, LeadsToTheMapAndHomeAndAdaptsToEach) {
    tap("mainbtn_next");
    // Outlasts the cover of a screen change, which is gone about 3.05 s after the switch.
    pass(3.1_s);
    EXPECT_EQ(sceneId(), CURRENTSCENE::Map);
    EXPECT_THAT(buttons(), ElementsAre("set_on"));

    tapAndWait("set_on");
    tap("mainbtn_home");
    pass(3.1_s);
    EXPECT_EQ(sceneId(), CURRENTSCENE::Home);
    EXPECT_THAT(buttons(), IsEmpty());
}

TEST_F(ButtonBar, SoundSwitchShowsAndIsKeptForTheNextRun) {
    tapAndWait("set_on");
    tapAndWait("music_on");
    EXPECT_EQ(audio().musicVolume(), 0);

    open({.scene = CURRENTSCENE::AdsOnly});
    // The track is chosen although nothing can be heard: the switch works through the volume,
    // which is 0 or 1.
    EXPECT_EQ(audio().music(), kBackgroundMusic);
    EXPECT_EQ(audio().musicVolume(), 0);
    tapAndWait("set_on");
    tapAndWait("music_off");
    EXPECT_THAT(audio().takeSounds(), IsEmpty()) << "no click, and the music does not start again";
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_THAT(buttons(), AllOf(Contains("music_on"), Not(Contains("music_off"))));
}

TEST_F(ButtonBar, DrummingLeavesNoButtonSquashedOrStranded) {
    tapAndWait("set_on");
    const Vec2 button = placeOf("common");
    // Taps a fixed point and not the node, so the later taps land there whatever the first ones
    // have set moving.
    for (int count = 0; count < 5; ++count) tap(button);
    tap("mainbtn_set_off");
    // Two frames are far less than the half second other tests give the bar, so the next tap meets
    // it while it is still closing.
    step(2);
    tap("mainbtn_common");
    pass(1_s);
    EXPECT_THAT(buttons(), UnorderedElementsAre("set_on", "map", "next"));

    tapAndWait("set_on");
    // The home button was not drummed on, so it serves as the measure: a press effect cut short
    // would leave the two scales different.
    EXPECT_EQ(shown("mainbtn_common")->scaleY(), shown("mainbtn_home")->scaleY());
}

TEST_F(ButtonBar, SlidesAsideForADragAndReturnsEvenIfASwitchCutsItShort) {
    const Vec2 settings = placeOf("set_on");
    const Vec2 next = placeOf("next");
    const std::function<void()> endings[] = {
        [] { bar().onDropEndAction(); },
        [] { ScreenManager::getInstance()->changeScene(CURRENTSCENE::AdsOnly, false); }};
    // The second round starts from where the first ending left the bar, so it also fails if the
    // bar did not come all the way back.
    for (const auto& end : endings) {
        bar().onDropStartAction();
        pass(0.3_s);
        EXPECT_THAT(placeOf("set_on"), IsAt(settings - Vec2{200, 0}));
        EXPECT_THAT(placeOf("next"), IsAt(next + Vec2{200, 0}));
        EXPECT_LT(bar().moreGamesBtn()->x(), 0);
        end();
        pass(0.4_s);
        EXPECT_THAT(placeOf("set_on"), IsAt(settings));
        EXPECT_THAT(placeOf("next"), IsAt(next));
        EXPECT_NEAR(bar().moreGamesBtn()->x(), settings.x, 0.5);
    }
}

TEST_F(ButtonBar, GrowsOnOtherWindowShapesAndKeepsClearOfANotch) {
    open({.scene = CURRENTSCENE::AdsOnly, .size = {1360, 680}});
    EXPECT_NEAR(shown("mainbtn_next")->scaleX(), 0.9197, 0.0001);
    const Vec2 settings = placeOf("set_on");
    const Vec2 next = placeOf("next");

    // Same window as before, so any difference comes from the safe area. It starts at x = 60 and
    // ends at 60 + 1240 = 1300: the settings button moves in by 60, the next button keeps its
    // place.
    open({.scene = CURRENTSCENE::AdsOnly, .size = {1360, 680}, .safeArea = Rect{{60, 0}, {1240, 680}}});
    EXPECT_THAT(placeOf("set_on"), IsAt(settings + Vec2{60, 0}));
    EXPECT_THAT(placeOf("next"), IsAt(next));
}

}  // namespace
