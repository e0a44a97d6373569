/*
 * Drives the drag mechanism of the face view through a small bench with one tool. A press hides
 * the tool and puts a copy named drop_view on the effect layer; the copy follows the finger and
 * flies back after the lift. The bench records probe points and releases, and expectIdle checks
 * that the copy, the held node and the button bar are all back at rest. Other tests cut a drag
 * short, retire the tool in mid-drag, or save a face and put it on a costume.
 */
#include "engine/layout/layouts.h"
#include "engine/scene/motion_streak.h"
#include "frame/button_layer.h"
#include "frame/data_manager.h"
#include "frame/effect_layer.h"
#include "kit/drag/save_face_view.h"
#include "kit/opacity.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

// The place of the tool in the bench layout; the two must change together.
constexpr Vec2 kHome{400, 300};

/// Claims every touch, drags its one tool, and notes what reaches its rules.
class Workbench final : public SaveFaceView {
public:
    // Both are read when the finger goes down, so a test sets them before it presses.
    Grip grip = kProbeAtTopLeft;
    std::string picture;
    std::vector<Vec2> probes;
    int releases = 0;

    bool onTouchBegan(const Touch& touch) override {
        if (getIsClickNode(ui("tool"), touch.location)) pickUp(ui("tool"), touch, grip, picture);
        // A touch that misses the tool is claimed too, so the later moves of such fingers reach
        // the view and can be shown to do no harm.
        return true;
    }

private:
    void onRun() override {
        // The chain handle, knob, speck shows how deep the copy goes, and the two ren nodes serve
        // the saved face.
        setUINode(loadLayoutFromText(R"(layout bench.csb size=1024,680
  sprite yingzi picture=skip.png at=400,280 tag=1
  sprite tool picture=btn_ok.png at=400,300 scale=0.5 tag=1
    sprite handle picture=skip.png z=-2
      sprite knob picture=skip.png
        sprite speck picture=skip.png
  node ren
    sprite face picture=btn_ok.png at=700,500
  node ren_xixuegui_node
    node root
      node face size=50,50 at=100,100
)"));
        addChild(getUINode());
    }
    void onDragMoved(Node*, Vec2 probe) override { probes.push_back(probe); }
    void onDragReleased(Node*) override { ++releases; }
};

class Drag : public support::GameFixture {
protected:
    Drag() {
        // The bar is measured after a second so that barHome_ is its resting place and not a point
        // on its way in.
        pass(1_s);
        barHome_ = barPlace();
    }

    Node* copy() { return EffectLayer::getInstance()->child("drop_view"); }
    Vec2 barPlace() { return ButtonLayer::getInstance()->nextItem()->positionInWindow(); }

    void expectIdle() {
        pass(1_s);
        EXPECT_EQ(copy(), nullptr);
        EXPECT_EQ(bench_->getDropNode(), nullptr);
        EXPECT_TRUE(tool_->isVisible());
        EXPECT_THAT(barPlace(), IsAt(barHome_));
    }

    // Held by a reference, because one interruption takes the bench off its parent and the test
    // goes on using it and its tool.
    engine::Ref<Workbench> bench_ = launchWith<Workbench>();
    Node* tool_ = bench_->ui("tool");
    Vec2 barHome_;
};

TEST_F(Drag, TheCopyGrowsFollowsAndFliesBack) {
    press(kHome);
    EXPECT_FALSE(tool_->isVisible());
    EXPECT_FALSE(bench_->ui("yingzi")->isVisible());
    EXPECT_GT(copy()->rotation(), 25);
    EXPECT_EQ(copy()->child("handle")->z(), -2);
    // The copy takes the tool's children and grandchildren but stops there: speck is missing.
    EXPECT_EQ(copy()->find("handle/knob")->childCount(), 0u);

    pass(0.5_s);
    // The copy grows to 1.2 times the scale of its source, here 0.5 * 1.2.
    EXPECT_FLOAT_EQ(copy()->scaleX(), 0.6f);
    EXPECT_EQ(copy()->rotation(), 0);
    EXPECT_THAT(barPlace(), Not(IsAt(barHome_)));
    slideTo({600, 400});
    // The grip puts the probe at the top left corner of the copy as it now stands, not at the
    // finger.
    EXPECT_THAT(bench_->probes.back(), IsAt(copy()->toWindow(copy()->size().at({0, 1}))));

    lift();
    // Taps the tool's place while the copy is still flying back. This must start no second drag,
    // so the releases stay at one.
    tap(Vec2{420, 300});
    EXPECT_NE(copy(), nullptr);
    expectIdle();
    EXPECT_EQ(bench_->releases, 1);
    EXPECT_TRUE(bench_->ui("yingzi")->isVisible());
}

TEST_F(Drag, APictureCanBeDraggedWhileTheToolStays) {
    bench_->grip.keepVisible = true;
    bench_->picture = "skip.png";
    press(kHome);
    pass(0.5_s);
    EXPECT_TRUE(tool_->isVisible());
    EXPECT_EQ(bench_->getDropingView()->picture(), "skip.png");
    // The same factor of 1.2, on a picture that starts from scale 1 and does not take over the
    // tool's 0.5.
    EXPECT_FLOAT_EQ(copy()->scaleX(), 1.2f);
}

TEST_F(Drag, FingersThatWereDownBeforeNeitherMoveNorEndIt) {
    // Neither finger touches the tool, so the drag belongs to finger 0 alone: the others may slide
    // or lift during it and after it without a probe or a release.
    press({700, 100}, 1);
    press({800, 100}, 2);
    press(kHome);
    slideTo({700, 300}, 1);
    lift(1);
    EXPECT_THAT(copy()->position(), IsAt(kHome));
    EXPECT_TRUE(bench_->isHolding());

    lift();
    slideTo({800, 200}, 2);
    lift(2);
    EXPECT_THAT(bench_->probes, IsEmpty());
    EXPECT_EQ(bench_->releases, 1);
    expectIdle();
}

TEST_F(Drag, ARetiredToolComesBackIntoTheHandOrToItsPlace) {
    press(kHome);
    // A retired tool gives no probes although the finger still moves. restoreTool answers true if
    // the finger is still down and the drag goes on, and false if the tool has to return to its
    // place.
    bench_->retireDraggedTool();
    slideTo({600, 300});
    EXPECT_THAT(bench_->probes, IsEmpty());
    EXPECT_TRUE(bench_->restoreTool(tool_, 0.5_s));
    slideTo({610, 300});
    EXPECT_THAT(bench_->probes, SizeIs(1));

    bench_->retireDraggedTool();
    lift();
    EXPECT_FALSE(bench_->restoreTool(tool_, 0.5_s));
    EXPECT_FALSE(copy()->isVisible());
    expectIdle();
    EXPECT_EQ(tool_->opacity(), kActive);
}

TEST_F(Drag, HoweverItIsCutShortNothingOfItRemains) {
    const std::function<void()> interruptions[] = {[&] { bench_->endDrag(); },
                                                   [] { EffectLayer::getInstance()->removeAllChildren(); },
                                                   [&] { bench_->removeFromParent(); }};
    for (const auto& interrupt : interruptions) {
        // The last interruption leaves the bench without a parent; putting it back lets the
        // entries stand in any order.
        if (!bench_->parent()) MainLayer::getInstance()->addUINode(bench_);
        press(kHome);
        ASSERT_NE(copy(), nullptr);
        pass(0.5_s);
        interrupt();
        slideTo({600, 300});
        lift();
        expectIdle();
    }
    EXPECT_THAT(bench_->probes, IsEmpty());
    EXPECT_EQ(bench_->releases, 0);
}

TEST_F(Drag, AStreakGoesAsTheFingerLifts) {
    const Touch touch{.location = kHome, .previousLocation = kHome, .startLocation = kHome};
    // The drag methods are called directly here, so the node that a pick-up would set must be
    // given before the drag begins.
    bench_->setDropNode(tool_);
    bench_->onDropBegin(touch, "", false, 0, 1, true);
    EXPECT_NE(view<MotionStreak>(), nullptr);
    bench_->onDropEnd(touch);
    EXPECT_EQ(view<MotionStreak>(), nullptr);
    EXPECT_NE(copy(), nullptr);
}

TEST_F(Drag, ASavedFaceFillsTheFaceOfItsCostume) {
    const Node* costume = bench_->ui("ren_xixuegui_node/root/face");
    bench_->addSaveFaceZUPAGAME(1);
    // Nothing has been saved under this number yet, so nothing may be added.
    EXPECT_EQ(costume->childCount(), 0u);

    bench_->onSaveFaceZUPAGAME(1);
    bench_->addSaveFaceZUPAGAME(1);
    const RenderTexture* face = DataManager::getInstance()->getSaveFaceZUPAGAME()[1];
    EXPECT_EQ(face->parent(), costume);
    EXPECT_FLOAT_EQ(face->box().size.width, 50);
    // The saved image keeps the face at its place in the 1024 by 680 layout. Its rows count from
    // the top while the layout counts from the bottom, so height 500 is row 180.
    EXPECT_EQ(face->image().at(700, 680 - 500).alpha, 255);
}

}  // namespace
