#pragma once

#include "frame/base_view.h"

namespace kit {

/// The base of the two boards that end a mini-game: it drops in over the dimmed screen, and flies off when
/// its close button is tapped. It swallows every touch.
class ResultView : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) final;

protected:
    /// What tells a win from a loss.
    struct Outcome {
        const char* sound;
        const char* hiddenPicture;
        float leavingTurn;
        const char* event;
        /// Otherwise the event is sent when the board has gone.
        bool reportsAtTap;
    };

    explicit ResultView(const Outcome& outcome) : outcome_(outcome) {}

private:
    void onRun() final;
    void offerClose();
    void leave();
    engine::Node* board() const { return ui("root"); }
    engine::Node* closeButton() const { return ui("root/close"); }

    Outcome outcome_;
    bool canClose_ = false;
};

}  // namespace kit
