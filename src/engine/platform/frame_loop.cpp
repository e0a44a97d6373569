/*
 * Drives the game: each frame waits, handles the SDL events, runs the steps that are due, then
 * draws and presents. StepClock turns real time into a whole number of fixed steps. While the
 * window is in the background or the director is not animating, the loop waits for events and
 * neither steps nor draws. Mouse and touch input are both turned into numbered fingers for Input.
 */
#include "engine/platform/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/director.h"
#include "engine/core/seconds.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/heap.h"
#include "engine/render/display.h"
#include "engine/render/texture_cache.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

using Clock = StepClock::Clock;

constexpr auto kStepTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<Seconds>(kStep));
// Touches are numbered from 1 upwards, so they never clash with the mouse.
constexpr int kMouseFinger = 0;
// Bounds how long a change that brings no event, such as the director animating again, goes
// unnoticed.
constexpr int kBackgroundWaitMilliseconds = 250;

}  // namespace

// With steps of 10 ms, the next due at 100 and now at 125, 1 + 25 / 10 gives 3 steps if the limit
// allows, and the next is due at 130. At 128 the next step would be only 2 ms away, less than half
// a step, so it moves to 130.1.
int StepClock::takeDueSteps(Clock::time_point now) {
    if (now < nextStep_) return 0;
    const auto due = 1 + (now - nextStep_) / kStepTime;
    // After a long hitch the backlog is dropped. The game then slows down instead of spending ever
    // longer on catching up.
    if (due > kMostStepsPerFrame) {
        nextStep_ = now + kStepTime;
        return kMostStepsPerFrame;
    }
    nextStep_ += due * kStepTime;
    // A screen that refreshes a little slower than the steps would drift to the edge of two steps and then
    // stutter between them. Giving up a sliver of time keeps it at one step to a frame.
    if (nextStep_ - now < kStepTime / 2) nextStep_ += kStepTime / 100;
    return static_cast<int>(due);
}

void prepareForRealPlay(Director& director) {
    keepHeapLean();
    director.textures().decodeAhead(director.display().designMagnification());
    warmUpFonts();
}

FrameLoop::FrameLoop(Application& application, Director& director)
    : application_(application), director_(director), display_(director.display()) {}

// False means that the launch failed; otherwise it returns once the director is quitting.
bool FrameLoop::run() {
    if (!launch()) return false;
    while (!director_.isQuitting()) runFrame();
    return true;
}

bool FrameLoop::launch() {
    prepareForRealPlay(director_);
    if (!application_.launch()) return false;
    // Restarted after the scene is built, so that loading time does not count as steps due.
    clock_.restart(Clock::now());
    return true;
}

void FrameLoop::runFrame() {
    // Taken before the events are handled, because they may pause or resume the loop. The
    // difference tells a resumed frame from an ordinary one.
    const bool wasRunning = isRunning();
    if (wasRunning) {
        std::this_thread::sleep_until(clock_.nextStep());
    } else {
        // Given no event to fill, SDL leaves the one that ended the wait in the queue for the loop
        // below.
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (!isRunning()) return;

    // Time spent paused must not come back as steps to catch up on.
    if (!wasRunning) clock_.restart(Clock::now());
    // Asked again before each step, since a step may itself quit or stop the animation.
    for (int steps = clock_.takeDueSteps(Clock::now()); steps > 0 && isRunning(); --steps) director_.step();
    display_.draw(director_.runningScene());
    display_.present();
}

bool FrameLoop::isRunning() const {
    return !inBackground_ && director_.isAnimating() && !director_.isQuitting();
}

void FrameLoop::handle(const SDL_Event& event) {
    Input& input = director_.input();
    switch (event.type) {
        case SDL_QUIT: director_.quit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events. Those are skipped here, or one touch would
            // count as two fingers.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            mouseDown_ = true;
            input.fingerDown(kMouseFinger, mousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) input.fingerMove(kMouseFinger, mousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press did, so one that follows cancelTouches() is
            // dropped.
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            input.fingerUp(kMouseFinger, mousePoint(event.button.x, event.button.y));
            break;
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            input.releaseKey(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other);
            break;
        }
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: director_.quit(); break;
        // The releases may go to another window, which would leave fingers held down for ever.
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouches(); break;
        // One change can bring several of these events; setInBackground() ignores the repeats.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            director_.textures().decodeAhead(display_.designMagnification());
            break;
    }
}

// SDL's device and finger ids are mapped to small numbers that last from touch to release.
void FrameLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    // Fingers on a touchpad steer the mouse; only those on the screen point at the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (event.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    const Vec2 point = display_.pointAt({event.x, event.y});
    const auto contact = std::ranges::find_if(contacts_, [&](const Contact& known) {
        return known.device == event.touchId && known.id == event.fingerId;
    });

    if (contact == contacts_.end()) {
        // A finger that was cancelled while still down stays ignored until it is put down again.
        if (event.type != SDL_FINGERDOWN) return;
        // Takes the lowest free number: with 1 and 3 in use, the new finger becomes 2.
        int finger = kMouseFinger + 1;
        while (std::ranges::count(contacts_, finger, &Contact::finger) > 0) ++finger;
        contacts_.push_back({event.touchId, event.fingerId, finger});
        director_.input().fingerDown(finger, point);
    } else if (event.type == SDL_FINGERUP) {
        director_.input().fingerUp(contact->finger, point);
        contacts_.erase(contact);
    } else {
        director_.input().fingerMove(contact->finger, point);
    }
}

// Turns the position into a share of the window, as SDL reports fingers: x 400 in a window 800
// wide becomes 0.5.
Vec2 FrameLoop::mousePoint(int x, int y) const {
    const Size window = display_.sizeOnDesktop();
    return display_.pointAt({static_cast<float>(x) / window.width, static_cast<float>(y) / window.height});
}

void FrameLoop::setInBackground(bool inBackground) {
    // Keeps the application's two calls strictly alternating, starting from the state that
    // inBackground_ begins with.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    director_.audio().setSuspended(inBackground);
    if (inBackground) {
        cancelTouches();
        application_.enterBackground();
    } else {
        application_.enterForeground();
    }
}

// Forgets the contacts together with Input's fingers; otherwise a finger still on the screen would
// go on sending moves for a touch that Input has cancelled.
void FrameLoop::cancelTouches() {
    mouseDown_ = false;
    contacts_.clear();
    director_.input().cancelAllFingers();
}

}  // namespace engine
