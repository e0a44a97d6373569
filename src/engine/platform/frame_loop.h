#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Application;
class Director;
class Display;

/// Turns real time into fixed steps.
class StepClock final {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMostStepsPerFrame = 4;

    /// Makes one step due now, and forgets any that were owed.
    void restart(Clock::time_point now) { nextStep_ = now; }
    /// How many steps to run now. What a slow frame owes beyond a few steps is dropped.
    int takeDueSteps(Clock::time_point now);
    Clock::time_point nextStep() const { return nextStep_; }

private:
    Clock::time_point nextStep_;
};

/// Has pictures and fonts loaded in the background from now on. The frame loop does this at its launch.
void prepareForRealPlay(Director& director);

/// Runs an application in a window: hands events to the input, steps the director and draws its scene.
///
///     auto display = Display::openWindow({.title = "...", .format = application.surfaceFormat()});
///     Director director({.windowSize = display->size(), .display = display.get()});
///     return FrameLoop(application, director).run() ? EXIT_SUCCESS : EXIT_FAILURE;
class FrameLoop final {
public:
    FrameLoop(Application& application, Director& director);

    /// Launches the application and runs it until the director quits or the window is closed. False when the
    /// launch fails.
    bool run();

    /// The two halves of `run`, for a host that has work of its own between frames.
    bool launch();
    /// Waits until a frame is due and runs it. In the background it waits for an event instead, but not long.
    void runFrame();

private:
    bool isRunning() const;
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    Vec2 mousePoint(int x, int y) const;
    void setInBackground(bool inBackground);
    void cancelTouches();

    Application& application_;
    Director& director_;
    Display& display_;
    StepClock clock_;
    bool inBackground_ = false;
    bool mouseDown_ = false;

    struct Contact {
        std::int64_t device;
        std::int64_t id;
        int finger;
    };
    std::vector<Contact> contacts_;
};

}  // namespace engine
