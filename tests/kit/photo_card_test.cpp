/*
 * Drives the photo card inside a running game and judges it from outside: by the methods the host
 * was asked for, the file in the game's home folder and the events the screen heard. Each test
 * launches a screen, brings the card up through the button layer's save action and then taps the
 * card's buttons. Time is stepped by hand, so a check made without the wait before it would see
 * the state too early.
 */
#include "kit/photo/photo_card.h"

#include <filesystem>
#include <functional>

#include "engine/scene/render_texture.h"
#include "frame/button_layer.h"
#include "frame/effect_layer.h"
#include "frame/screen_manager.h"
#include "kit/listening_view.h"
#include "kit/photo/photo_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace kit;
using namespace testing;

namespace {

class PhotoCard : public support::GameFixture {
protected:
    void open() {
        ButtonLayer::getInstance()->onSave();
        pass(0.3_s);
    }

    // Empties the host's record first, so the returned list holds nothing but the calls made by
    // this tap and the 0.35 seconds after it.
    std::vector<std::string> hostCallsAfterTapping(const char* button) {
        host().takeMethods();
        tap(button);
        pass(0.35_s);
        return host().takeMethods();
    }
};

TEST_F(PhotoCard, ThePictureIsTheScreenWithoutTheCardAndIsWrittenOnce) {
    launch({.scene = CURRENTSCENE::Level1, .size = {1920, 864}});
    pass(4_s);
    const Image screen = game().picture();
    open();
    screenshot("photo_card");
    const Rect button = shown("photo")->boxInWindow();
    EXPECT_NEAR(button.size.width, button.size.height, 0.1f);
    // The window is 1920 by 864, so this is its centre. The screen was copied before open(), so
    // equal colours mean the card did not photograph itself.
    const Color kept = view<RenderTexture>()->image().at(960, 432), seen = screen.at(960, 432);
    EXPECT_EQ(kept, seen);

    EXPECT_THAT(hostCallsAfterTapping("photo"), ElementsAre("getSDPictures", "savePrintScreen"));
    EXPECT_TRUE(std::filesystem::exists(game().home() / "screenshot.png"));
    // The picture is already written by now, so the second button asks for no path. A card opened
    // afresh has to ask again, as the last check shows.
    EXPECT_THAT(hostCallsAfterTapping("email"), ElementsAre("sendEmailPrintScreen"));

    tap("close");
    pass(1.5_s);
    open();
    EXPECT_THAT(hostCallsAfterTapping("email"), ElementsAre("getSDPictures", "sendEmailPrintScreen"));
}

TEST_F(PhotoCard, TheHostIsAskedToKeepOnlyWhatWasWritten) {
    launchWith<ListeningView>();
    open();
    host().setAnswer("getSDPictures", "");
    EXPECT_THAT(hostCallsAfterTapping("photo"), ElementsAre("getSDPictures"));

    // The folder does not exist, so the write fails: the path is asked for, a warning names it,
    // and the host is not told to keep anything.
    host().setAnswer("getSDPictures", game().home() / "no such folder" / "photo.png");
    EXPECT_THAT(hostCallsAfterTapping("photo"), ElementsAre("getSDPictures"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("no such folder")));

    // A host without the method makes its own picture.
    host().setAnswer("getSDPictures", std::nullopt);
    EXPECT_THAT(hostCallsAfterTapping("photo"), ElementsAre("savePrintScreen"));
}

// Even when the card is taken away, or its screen goes, in the step of the press.
TEST_F(PhotoCard, ThePhotoIsOfTheMomentOfThePress) {
    const std::vector<std::function<void()>> leavings{
        [this] { view<PrintScreenView>()->removeFromParent(); },
        [] { ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map, false); }};
    for (const auto& leave : leavings) {
        launch({.scene = CURRENTSCENE::Level1});
        pass(4_s);
        const Image screen = game().picture();
        ButtonLayer::getInstance()->onSave();
        leave();
        pass(0.1_s);

        // The card or its scene is already gone here, so the manager itself must still hold the
        // picture taken at the press.
        PrintScreenManager::getInstance()->savePrintScreen();
        pass(0.35_s);
        const Image kept = Image::load(game().home() / "screenshot.png");
        ASSERT_EQ(kept.width(), screen.width());
        EXPECT_EQ(kept.at(512, 340), screen.at(512, 340));
        // Without this the second round could load the first round's file and pass without
        // anything being written.
        std::filesystem::remove(game().home() / "screenshot.png");
    }
}

TEST_F(PhotoCard, LeavesOnceHoweverOftenItIsClosed) {
    auto* screen = launchWith<ListeningView>();
    for (std::size_t cards = 1; cards <= 6; ++cards) {
        open();
        EXPECT_FALSE(EffectLayer::getInstance()->isVisible());
        tap("close");
        tap("close");
        pass(1.5_s);
        EXPECT_EQ(view<PrintScreenView>(), nullptr);
        EXPECT_TRUE(EffectLayer::getInstance()->isVisible());
        // One event per card despite two taps on close: after the third card the list holds three
        // events, not six.
        EXPECT_THAT(screen->events, AllOf(SizeIs(cards), Each("game_system_jietu")));
    }
}

}  // namespace
