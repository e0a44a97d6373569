/*
 * Tests the panel that sits on a decoration and resizes, turns, closes or drags it. Two patches
 * lie on a cushion, each with a panel as its child; a panel starts open, so the fixture closes one
 * to leave a single open panel. The tests touch the buttons, the patches and the bare wall, then
 * read the patch's scale, rotation, place in the order and opacity. Each test runs in every window
 * of the overlay fixture.
 */
#include "kit/overlays/edit_panel.h"

#include "engine/scene/sprite.h"
#include "kit/overlay_fixture.h"

using namespace engine;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

// Just over the second for which a closed panel refuses to open again.
constexpr Seconds kDeafTime = 1.05;

/// A cushion with two patches: the butterfly's panel is open, the strawberry's closed.
class EditPanel : public OverlayFixture {
protected:
    EditPanel() {
        cushion_ = create<Sprite>(func::kSurfaceMask);
        cushion_->setPosition(frame::kDesignSize.center());
        stage_->getUINode()->removeAllChildren();
        stage_->getUINode()->addChild(cushion_);
        strawberry_ = addPatch("overlays/edit/strawberry.png", {490, 330});
        butterfly_ = addPatch("overlays/edit/butterfly.png", {220, 240});
        panelOf(strawberry_)->end_anim();
        pass(kDeafTime);
    }

    Node* addPatch(const std::string& file, Vec2 position) {
        auto* patch = create<Sprite>(file);
        patch->setName("zhuangshi");
        patch->setPosition(position);
        cushion_->addChild(patch);
        auto* panel = create<func>();
        panel->setName(func::kName);
        panel->setPosition(patch->size().center());
        patch->addChild(panel);
        return patch;
    }

    static func* panelOf(const Node* patch) { return patch->child<func>(func::kName); }
    // A point near the lower edge of the window that hits neither the patches nor the open panel.
    Vec2 wall() const { return {frame::windowCenter().x, 10}; }

    engine::Ref<Node> cushion_, strawberry_, butterfly_;
};
INSTANTIATE_TEST_SUITE_P(Windows, EditPanel, OverlayFixture::windows(), OverlayFixture::nameOf);

TEST_P(EditPanel, ResizesInStepsUpToItsLimits) {
    picture("edit_panel");
    struct Case {
        const char* button;
        float from, to;
    };
    // One step multiplies or divides by 1.1: 1.5 becomes 1.65, and 0.5 becomes 0.4545. Both
    // results lie past the limit, so the second tap changes nothing and plays the other sound.
    for (const auto& [button, from, to] : {Case{"add", 1.5f, 1.65f}, Case{"reduce", 0.5f, 0.4545f}}) {
        butterfly_->setScale(from);
        for (const char* sound : {"dianji.mp3", "unuse.mp3"}) {
            tap(button);
            EXPECT_NEAR(butterfly_->scaleX(), to, 0.001);
            EXPECT_EQ(timesPlayed(sound), 1);
        }
    }
}

TEST_P(EditPanel, TurnsWhileHeldWhateverOtherFingersDo) {
    const Vec2 button = centerOf(shown("turn_left"));
    press(button);
    step(29);
    // A second finger comes and goes in mid-turn; only the lift of the first may end the turn and
    // its looping sound.
    press(wall(), 1);
    lift(1);
    step(28);
    EXPECT_THAT(audio().loops(), ElementsAre(EndsWith("jiaoju.mp3")));
    lift();
    pass(1_s);
    EXPECT_NEAR(butterfly_->rotation(), -30, 1);
    // The patch has turned by about 30 degrees, yet the button must still be under the finger that
    // holds it.
    EXPECT_THAT(centerOf(shown("turn_left")), IsAt(button));
    EXPECT_THAT(audio().loops(), IsEmpty());

    press(centerOf(shown("turn_right")));
    pass(1_s);
    EXPECT_NEAR(butterfly_->rotation(), 0, 1);
    // The finger is still on the button, so the patch goes while the sound loops, and the loop
    // must end with it.
    butterfly_->removeFromParent();
    EXPECT_THAT(audio().loops(), IsEmpty());
}

TEST_P(EditPanel, ClosesOnOkAndReopensOnlyAfterASecond) {
    tap("bg/ok");
    EXPECT_EQ(timesPlayed("queren.mp3"), 1);
    pass(0.8_s);
    // Only 0.8 seconds after closing the tap does nothing; 0.3 seconds more make 1.1, and a press
    // works again, even a long one.
    tap(butterfly_);
    EXPECT_FALSE(shown("bg/ok"));

    pass(0.3_s);
    press(centerOf(butterfly_));
    pass(2_s);
    lift();
    EXPECT_TRUE(panelOf(butterfly_)->isOpen());
    EXPECT_EQ(butterfly_->z(), 1);
}

TEST_P(EditPanel, ATapOutsideIsSwallowedOnlyWhileItIsOpen) {
    tap(wall());
    EXPECT_FALSE(panelOf(butterfly_)->isOpen());
    // The tap that closes the panel is used up by it; the next one finds no open panel and goes
    // through to the stage.
    EXPECT_EQ(stage_->touches, 0);
    pass(kDeafTime);
    tap(wall());
    EXPECT_EQ(stage_->touches, 1);
}

TEST_P(EditPanel, OpeningOneClosesItsNeighbour) {
    strawberry_->setZ(1);
    tap(strawberry_);
    EXPECT_TRUE(panelOf(strawberry_)->isOpen());
    EXPECT_FALSE(panelOf(butterfly_)->isOpen());
}

TEST_P(EditPanel, ADecorationDraggedOffItsSurfaceIsThrownAwayOnce) {
    const Vec2 inside = cushion_->toWindow({300, 60});
    press(centerOf(butterfly_));
    slideTo(inside);
    EXPECT_THAT(centerOf(butterfly_), IsAt(inside));
    EXPECT_TRUE(panelOf(butterfly_)->isOpen());

    // Still on the picture's rectangle by its coordinates, but close to its lower edge and already
    // off the surface, so the patch begins to fade.
    slideTo(cushion_->toWindow({300, 5}), 0, 1000);
    // The finger keeps moving during the fade. If a move started it afresh, the opacity would not
    // have fallen below 40 by now, nor would the patch be gone three steps later.
    for (int move = 0; move < 19; ++move) slideTo(fingerPosition() + Vec2{3, 0});
    EXPECT_THAT(butterfly_->opacity(), AllOf(Gt(0), Lt(40)));
    EXPECT_EQ(butterfly_->scaleY(), 1) << "the bounce has run to its end";
    step(3);
    EXPECT_THAT(cushion_->children(), ElementsAre(strawberry_.get()));
}

}  // namespace
