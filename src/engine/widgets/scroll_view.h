#pragma once

#include <optional>

#include "engine/core/seconds.h"
#include "engine/input/touch.h"
#include "engine/widgets/panel.h"

namespace engine {

/// A window onto larger content, which a finger drags or flings and which stops dead at its ends. It has no
/// listener of its own: the view that owns it passes touches on.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView(Size viewSize, Direction direction);

    Direction direction() const { return direction_; }
    /// The parent of everything that scrolls; at first it is as large as the view.
    Node* content() const { return content_; }
    void setContentSize(Size size);

    /// Where the content's bottom-left corner lies in the view.
    Vec2 contentOffset() const { return content_->position(); }
    /// Shows the top, or the right end. Content smaller than the view stays at the top left.
    Vec2 minContentOffset() const;
    /// Shows the bottom, or the left end.
    Vec2 maxContentOffset() const;
    void setContentOffset(Vec2 offset);
    void slideTo(Vec2 offset, Seconds duration);

    /// Takes one finger at a time, and only inside the view while that is shown.
    virtual bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);

protected:
    /// Whether this is the finger that was taken, and it has not scrolled.
    bool isTap(const Touch& touch) const { return finger_ == touch.finger && !dragging_; }
    void onExit() override;

private:
    void update() override;
    void scrollBy(Vec2 distance);
    void halt();
    Vec2 withinEnds(Vec2 offset) const;
    Vec2 alongDirection(Vec2 distance) const;

    Direction direction_;
    Node* content_;
    std::optional<int> finger_;
    Vec2 grip_;
    bool dragging_ = false;
    /// Per step.
    Vec2 speed_;
};

}  // namespace engine
