#pragma once

#include <optional>

#include "engine/scene/sprite.h"
#include "frame/base_view.h"
#include "kit/drag/grip.h"

namespace engine {
class ParticleSystem;
}

namespace kit {

/// A view that can drag a floating copy of one of its nodes over the effect layer, and fly it back.
///
/// A subclass calls `pickUp` when a finger comes down, and puts its rules into `onDragMoved` and
/// `onDragReleased`. The drag belongs to that finger: no other reaches the rules. However the copy leaves the
/// screen, even by a screen switch, the node shows again and the view is ready for the next drag.
class DropView : public frame::BaseView {
public:
    static constexpr engine::Seconds kFlyBackTime = 0.3;

    using BaseView::BaseView;

    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Flies the tool in, unless it has come before: then false.
    bool offerTool(engine::Node* tool);
    /// Starts to drag a copy of the tool, or the picture in its place, and gives that copy.
    engine::Sprite* pickUp(engine::Node* tool, const engine::Touch& touch, const Grip& grip = {},
                           const std::string& picture = {});
    /// Puts particles on the dragged copy, at the point that does the tool's work.
    engine::ParticleSystem* addParticleAtProbe(const std::string& file);
    /// Whether a finger is dragging; not so while the copy flies back.
    bool isHolding() const { return finger_.has_value(); }
    bool isHeldBy(const engine::Touch& touch) const { return finger_ == touch.finger; }

    /// The rest of the drag goes on unseen and reaches no `onDragMoved`.
    void hideDraggedCopy();
    /// The same, and the tool is spent: it does not show again, until `restoreTool`.
    void retireDraggedTool();
    /// Brings a retired tool back: into the hand if that still holds it (true), else fading in at its place.
    bool restoreTool(engine::Node* tool, engine::Seconds fadeTime);
    /// Ends the drag, if there is one, at once: no flight back and no `onDragReleased`.
    void endDrag();

    // The single steps of a drag. The last two ignore every finger but the one that holds the copy.

    /// Starts to drag the drop node; ignored without one, or while a copy exists.
    void onDropBegin(const engine::Touch& touch, const std::string& image, bool keepVisible, float rotation,
                     float scale, bool streak);
    void onDropMove(const engine::Touch& touch);
    void onDropEnd(const engine::Touch& touch);

    /// The node that is dragged, until its copy is back.
    engine::Node* getDropNode() const { return dropNode_; }
    void setDropNode(engine::Node* node) { dropNode_ = node; }
    /// The floating copy.
    engine::Sprite* getDropingView() const { return copy_; }
    void setDropingView(engine::Sprite* copy) { copy_ = copy; }

    /// A likeness of one node, without its children, for the copy to carry.
    static engine::Node* addReaderDropView(const engine::Node* node);

protected:
    /// The finger has moved, with the copy showing. `probe` is the window point that the grip names.
    virtual void onDragMoved([[maybe_unused]] engine::Node* tool, [[maybe_unused]] engine::Vec2 probe) {}
    /// The finger has let go, and the copy is about to fly back. Runs once, also for a retired tool.
    virtual void onDragReleased([[maybe_unused]] engine::Node* tool) {}

    /// Ends a running drag, so an override must call it.
    void onExit() override;

private:
    engine::Sprite* createCopy(const std::string& image);
    void growCopy(float rotation, float scale);
    void addStreak();
    void removeStreak();
    void showDropNode(bool show);
    void onCopyGone();
    engine::Vec2 probePoint(const engine::Touch& touch) const;

    engine::Weak<engine::Node> dropNode_;
    engine::Weak<engine::Sprite> copy_;
    engine::Weak<engine::Node> streak_;
    std::optional<int> finger_;
    engine::Vec2 probe_;
};

}  // namespace kit
