#pragma once

#include "frame/base_view.h"

namespace kit {

/// The screenshot card: shows a snapshot of the screen, with buttons to keep it, to mail it and to close.
class PrintScreenView final : public frame::BaseView {
public:
    PrintScreenView() : BaseView(frame::TouchPriority::PhotoCard) {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void onExit() override;

    void makeCard(engine::Node* photo);
    void addBackdrop();
    void addSnapshot(engine::Node* snapshot);
    void unstretchButtons();
    engine::Node* buttonAt(engine::Vec2 point) const;
    void throwAway();
    void leave();

    int pressingFinger_ = 0;
    bool closing_ = false;
};

}  // namespace kit
