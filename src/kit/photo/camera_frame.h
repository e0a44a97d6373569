#pragma once

#include <optional>

#include "frame/base_view.h"

namespace kit {

/// A viewfinder over its parent view, with a slider that zooms that view, a shutter and a cancel button. The
/// parent has a covering background and a fitted UI, as a level has. It is told "game_onSave_start" and
/// "game_onSave_end" around a shot, and "game_zhaoxiang" when the frame closes.
class ZhaoXiangView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The slider has moved to this percent.
    void slider_event(int percent);

private:
    void onRun() override;
    void fitViewfinder();
    void addSlider();
    void rememberSubjectPosition();
    /// From 0, the parent as it was, to 1.
    void zoomSubject(float zoom);
    void shoot();
    void cancel();

    /// Where the parent's UI node was before any zoom.
    std::optional<engine::Vec2> savedPosition_;
};

}  // namespace kit
