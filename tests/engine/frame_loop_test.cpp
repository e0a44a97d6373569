/*
 * Feeds made-up times to StepClock and made-up SDL events to FrameLoop. The clock tests pass in
 * the time themselves, so nothing sleeps. In the loop tests the fixture is also the Application:
 * frameWith() queues events, runs a single frame and hands over what reached the diary, in order
 * of arrival.
 */
#include "engine/platform/frame_loop.h"

#include <SDL2/SDL.h>

#include "engine/engine_fixture.h"
#include "engine/input/listeners.h"
#include "engine/render/display.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(StepClock, KeepsTheGamesPaceOnAnyScreenAndCatchesUpOnlyALittle) {
    // Screens of about 240, 144, 60, 50 and 30 Hz must all get some 600 steps in ten seconds, so
    // the slowest gets about two a frame.
    for (const auto frameTime : {4167us, 6944us, 16667us, 20000us, 33333us}) {
        StepClock clock;
        StepClock::Clock::time_point now;
        int steps = 0;
        for (; now.time_since_epoch() < 10s; now += frameTime) steps += clock.takeDueSteps(now);
        EXPECT_NEAR(steps, 600, 6) << frameTime.count();

        // Five seconds are worth about 300 steps, but the clock gives its maximum and drops the
        // rest: asked again at the same time, it owes nothing.
        EXPECT_EQ(clock.takeDueSteps(now + 5s), StepClock::kMostStepsPerFrame);
        EXPECT_EQ(clock.takeDueSteps(now + 5s), 0);
    }
}

TEST(StepClock, GivesOneStepToEachFrameOfAScreenThatIsSlightlySlowAndUneven) {
    StepClock clock;
    StepClock::Clock::time_point refresh;
    // A refresh lasts some 16us longer than a sixtieth of a second, which adds up to about 82ms,
    // nearly five steps, over 5000 frames. The clock must absorb that and 0 to 2ms of jitter
    // without a double step.
    for (int frame = 0; frame < 5000; ++frame, refresh += 16683us) {
        ASSERT_EQ(clock.takeDueSteps(std::max(clock.nextStep(), refresh + frame % 3 * 1ms)), 1) << frame;
    }
}

/// A frame loop on the offscreen window, and a diary of all that reaches the game.
class FrameLoopTest : public EngineFixture, public Application {
protected:
    FrameLoopTest() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        loop_.launch();
    }

    SurfaceFormat surfaceFormat() const override { return {}; }
    bool launch() override { return true; }
    void enterBackground() override { diary_.push_back("background"); }
    void enterForeground() override { diary_.push_back("foreground"); }

    std::vector<std::string> frameWith(std::vector<SDL_Event> events) {
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        loop_.runFrame();
        return std::exchange(diary_, {});
    }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{.type = type};
        event.button.button = button;
        // Motion events are filled here too, as SDL2 keeps x and y at the same offsets in both
        // structures.
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{.type = type};
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static SDL_Event window(SDL_WindowEventID what) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = what;
        return event;
    }

private:
    std::function<bool(const Touch&)> note(const std::string& what) {
        return [this, what](const Touch& touch) {
            diary_.push_back(what + ' ' + std::to_string(touch.finger) + " at " +
                             std::to_string(std::lround(touch.location.x)) + ',' +
                             std::to_string(std::lround(touch.location.y)));
            // Claims the finger on "down", so that its later events are reported as well.
            return true;
        };
    }

    std::vector<std::string> diary_;
    FrameLoop loop_{*this, director()};
    TouchListener touches_{scene(), {note("down"), note("move"), note("up"), note("cancel")}};
    KeyListener keys_{scene(), [this](Key key) { diary_.push_back(key == Key::Back ? "back" : "key"); }};
};

TEST_F(FrameLoopTest, TheLeftButtonAndRealFingersTouchAndEscapeGoesBack) {
    // Heights count from the bottom: mouse y 80 becomes 680 - 80 = 600, and the finger at (0.5,
    // 0.25) of the window lands at 512, 680 - 170 = 510. Touches are numbered 0, 1, 2 whatever
    // SDL's ids.
    EXPECT_THAT(
        frameWith({mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                   mouse(SDL_MOUSEBUTTONDOWN, 100, 80), finger(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.25f),
                   finger(SDL_FINGERDOWN, 0, 0.25f, 1)}),
        ElementsAre("down 0 at 100,600", "down 1 at 512,510", "down 2 at 256,0"));

    SDL_Event escape{.type = SDL_KEYUP};
    escape.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_THAT(
        frameWith({finger(SDL_FINGERUP, 1LL << 40, 0.5f, 0.25f), mouse(SDL_MOUSEMOTION, 110, 80), escape}),
        ElementsAre("up 1 at 512,510", "move 0 at 110,600", "back"));

    // Both fingers still down are cancelled at their last places, and the later lift has nothing
    // left to end.
    EXPECT_THAT(frameWith({window(SDL_WINDOWEVENT_FOCUS_LOST), mouse(SDL_MOUSEBUTTONUP, 110, 80)}),
                ElementsAre("cancel 0 at 110,600", "cancel 2 at 256,0"));
}

TEST_F(FrameLoopTest, TouchesStayTrueInAResizedWindow) {
    // The scene shrinks by half to 512 wide, leaving bars of (712 - 512) / 2 = 100. So x is (150 -
    // 100) / 0.5 = 100 and y is 680 - 40 / 0.5 = 600.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 712, 340);
    EXPECT_THAT(frameWith({mouse(SDL_MOUSEBUTTONDOWN, 150, 40)}), ElementsAre("down 0 at 100,600"));
    EXPECT_EQ(windowSize(), (Size{1024, 680}));
}

TEST_F(FrameLoopTest, NoTimePassesWhileMinimisedAndClosingQuits) {
    frameWith({mouse(SDL_MOUSEBUTTONDOWN, 0, 0)});
    // Two window events make a single move to the background.
    EXPECT_THAT(frameWith({window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_MINIMIZED)}),
                ElementsAre("background"));
    // The cancelled touch would have arrived with a step.
    EXPECT_THAT(frameWith({mouse(SDL_MOUSEMOTION, 5, 5)}), ElementsAre());
    EXPECT_THAT(frameWith({window(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre("foreground", "cancel 0 at 0,680"));

    frameWith({window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(director().isQuitting());
}

}  // namespace
}  // namespace engine
