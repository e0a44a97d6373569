// A long run takes other seeds, as in LUNA_MONKEY_SEEDS=1-200; docs/architecture.md has the commands.
#include <cstdlib>

#include "frame/button_layer.h"
#include "frame/effect_layer.h"
#include "frame/loading_view.h"
#include "frame/ui_layer.h"
#include "game/monkey.h"
#include "promo/more_games_bar_button.h"
#include "support/game_fixture.h"
#include "support/player/level_player.h"

using namespace engine;
using namespace frame;

namespace support {
namespace {

using testing::IsEmpty;

// "5-8" gives the seeds 5, 6, 7 and 8. The usual ones are kept when the variable is unset or does
// not hold two numbers, and a first above the last gives no seeds at all.
std::vector<unsigned> seedsOr(std::vector<unsigned> usual) {
    unsigned first = 0, last = 0;
    const char* asked = std::getenv("LUNA_MONKEY_SEEDS");
    if (!asked || std::sscanf(asked, "%u-%u", &first, &last) != 2) return usual;
    std::vector<unsigned> seeds;
    while (first <= last) seeds.push_back(first++);
    return seeds;
}

// The usual seeds 1, 2 and 3 take 1024x768, 1920x864 and the design size, so together they cover
// all three shapes.
Size windowFor(unsigned seed) {
    return std::array{kDesignSize, Size{1024, 768}, Size{1920, 864}}[seed % 3];
}

class Toddler : public testing::Test, public LevelPlayer {
protected:
    // Checked on destruction, so that a warning nobody has taken fails the test even when an
    // assertion has ended it early.
    ~Toddler() override { EXPECT_THAT(takeWarnings(), IsEmpty()); }

    // Counts every scene from Level1 upwards as a level, so it depends on the order of
    // CURRENTSCENE.
    bool isInLevel() const { return sceneId() >= CURRENTSCENE::Level1; }

    /// Closes what the monkey has opened over the screen, as a parent would; false if something will not go.
    bool tidyUp() {
        // The first look comes after half a second, which spares a clean screen the longer wait in
        // the loop.
        pass(0.5_s);
        if (!wayOut() && !view<LoadingView>()) return true;
        for (int tries = 0; tries < 20; ++tries) {
            // A tap on what is already leaving would fall through to the buttons beneath.
            pass(1.5_s);
            // A loading screen cannot be tapped away. It uses up a try, so 20 tries wait 30
            // seconds for it at most.
            if (view<LoadingView>()) continue;
            Node* button = wayOut();
            if (!button) return true;
            tap(button);
        }
        screenshot("will_not_close");
        return false;
    }

    /// With no finger down the bar comes to rest in its corner, and nothing is left floating.
    testing::AssertionResult isAtRest() {
        // Asked anew until it holds. Centres are compared, so a button may stick out over the
        // window's edge a little.
        const auto barIsHome = [&] {
            const Rect window{{}, windowSize()};
            return window.contains(centerOf(named("mainbtn_set_on"))) &&
                   window.contains(centerOf(named("mainbtn_next"))) &&
                   window.contains(ButtonLayer::getInstance()->moreGamesBtn()->position());
        };
        if (!waitUntil(barIsHome, 10)) return testing::AssertionFailure() << "the button bar is stranded";
        if (!waitUntil([&] { return allNamed(EffectLayer::kDragCopyName).empty(); }, 10)) {
            return testing::AssertionFailure() << "a dragged copy is stranded";
        }
        if (!EffectLayer::getInstance()->isVisible())
            return testing::AssertionFailure() << "the effects stay hidden";
        return testing::AssertionSuccess();
    }

    /// Gets to the map by touches, which shows that the screen still hears them, and finds it quiet.
    testing::AssertionResult findsTheMap() {
        // Tidying comes first in every try, since something lying over the screen would catch the
        // taps. If it fails, the loop ends and the test reports being stuck.
        for (int tries = 0; tries < 10 && tidyUp(); ++tries) {
            if (sceneId() == CURRENTSCENE::Map && screen()) {
                // Reaching the map is not enough: a sound still looping from a level, or another
                // piece of music, is a failure too.
                if (!audio().loops().empty())
                    return testing::AssertionFailure() << audio().loops()[0] << " goes on";
                if (audio().music() != "sound/bg.mp3")
                    return testing::AssertionFailure() << "the music is not the game's";
                return testing::AssertionSuccess();
            }
            pass(3_s);
            // The first tap that succeeds ends the line, so one try taps one button at most.
            tapOn(usable("mainbtn_map")) || tapOn(usable("kaishi")) || tapOn(usable("agree"));
        }
        screenshot("deaf");
        return testing::AssertionFailure() << "stuck on screen " << static_cast<int>(sceneId());
    }

private:
    /// The button that closes the topmost thing lying over the screen, or null.
    Node* wayOut() {
        // The last button found counts as the topmost. The open bar's own button is the way out
        // only when no close button shows.
        const auto buttons = nodesWhere([](Node& node) { return node.isShown() && isCloseButton(node); });
        return buttons.empty() ? shown("mainbtn_set_off") : buttons.back();
    }

    static bool isCloseButton(const Node& node) {
        return node.name() == "close" || node.name() == "btn_close";
    }
};

struct Round {
    int level;
    unsigned seed;
};

class Recovery : public Toddler, public testing::WithParamInterface<Round> {};

TEST_P(Recovery, TheLevelIsWonThoughAMonkeyKeepsTakingOver) {
    const auto [level, seed] = GetParam();
    // One seed sets the window, the game and the monkey, so a failing round can be played again
    // from its name.
    openLevel(level, windowFor(seed), seed);
    Monkey monkey(*this, seed, Monkey::Range::ThisScreen);
    for (int turn = 0; turn < 40 && !isCelebrating(); ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // None to four proper moves, then 0.5 to 4 seconds of monkey. With no moves, the monkey
        // follows on from itself.
        for (int moves = monkey.roll(0, 4); moves > 0; --moves) playNextMove();
        monkey.romp(monkey.roll(5, 40) / 10.0);
        // The monkey's fingers spare the buttons that leave the screen, but it still presses back,
        // so this also demands that back alone does not end the level.
        ASSERT_EQ(sceneId(), levelScene(level));
        ASSERT_TRUE(tidyUp());
        ASSERT_TRUE(isAtRest());
    }
    // Forty turns may not be enough to win, so the player finishes whatever the monkey has left.
    ASSERT_TRUE(playToCelebration());
    // The celebration has to withstand the monkey as well.
    monkey.romp(3_s);
    ASSERT_TRUE(tidyUp());
    EXPECT_TRUE(isAtRest());
    EXPECT_TRUE(findsTheMap());
}

std::vector<Round> recoveryRounds() {
    std::vector<Round> rounds;
    // With the usual three seeds this makes 18 rounds.
    for (int level = 1; level <= 6; ++level) {
        for (const unsigned seed : seedsOr({1, 2, 3})) rounds.push_back({level, seed});
    }
    return rounds;
}

INSTANTIATE_TEST_SUITE_P(Toddler, Recovery, testing::ValuesIn(recoveryRounds()), [](const auto& info) {
    return "level" + std::to_string(info.param.level) + "_seed" + std::to_string(info.param.seed);
});

class Roaming : public Toddler, public testing::WithParamInterface<unsigned> {};

TEST_P(Roaming, TenMinutesFromTheFirstLaunchBreakNothing) {
    const unsigned seed = GetParam();
    launch({.size = windowFor(seed), .seed = seed});
    Monkey monkey(*this, seed, Monkey::Range::Everywhere);
    // Game time, counted in steps: 600 seconds however fast the test runs. The last turn may go
    // beyond that.
    while (game().stepCount() * kStep < 600) {
        SCOPED_TRACE("after step " + std::to_string(game().stepCount()));
        monkey.romp(monkey.roll(2, 15));
        // One turn in six checks the way to the map. In the others the level is asked for again
        // after tidying up, because closing something may have left it.
        if (monkey.roll(0, 5) == 0) {
            ASSERT_TRUE(findsTheMap());
        } else if (isInLevel() && tidyUp() && isInLevel()) {
            // Alone, the monkey would seldom see the later stages, or leave from them.
            for (int moves = monkey.roll(0, 40); moves > 0 && isInLevel(); --moves) playNextMove();
        }
    }
    EXPECT_TRUE(findsTheMap());
    EXPECT_TRUE(isAtRest());
}

INSTANTIATE_TEST_SUITE_P(Toddler, Roaming, testing::ValuesIn(seedsOr({1, 2, 3})),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace
}  // namespace support
