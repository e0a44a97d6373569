#pragma once

#include "frame/base_view.h"

namespace engine {
class LoadingBar;
class Sprite;
}  // namespace engine

namespace kit {

/// An upright progress bar in the bottom-right corner, with a decoration that rides on it. At its goal the
/// parent view is told "loading_full" or "loading_null", and the bar leaves. It claims no touch.
class GameLoadingBarView : public frame::BaseView {
public:
    /// Whether the goal is the total or zero.
    enum class Direction { Up, Down };

    void setDirection(Direction direction) { direction_ = direction; }
    void setTotalCount(int total) { total_ = total; }
    /// Puts the decoration back at the foot. 0 hides it, 1 and 2 are pictures; 2 also moves the bar inwards.
    virtual void setZhuangShiTextureWithTag(int tag);
    /// A negative step drains the bar.
    void addCount(int step);
    void removeLoadingBar();

protected:
    void loadBar(const std::string& file, frame::ALIGNTYPE align, engine::Vec2 wayOut);
    void showDecoration(int number);

private:
    void onRun() override;
    /// The count has moved to this share of the total, and is not at its goal.
    virtual void moveDecoration(float share);
    void reachGoal(const std::string& event, float percent);
    engine::Node* group() const { return ui("jdt"); }
    engine::LoadingBar* bar() const;
    engine::Sprite* decoration() const;

    Direction direction_ = Direction::Up;
    int total_ = 0;
    int count_ = 0;
    engine::Vec2 wayOut_;
};

}  // namespace kit
