/*
 * Tests the handle that lets a finger scale, turn, move and discard a node. The fixture puts a
 * decoration on a screen, and the tests attach a handle to it through the one
 * SelectOperateManager, either fixed in place or free to move inside an area. Expected scales and
 * angles follow from the finger's offset to the decoration's centre.
 */
#include "engine/scene/sprite.h"
#include "kit/handle/handle_manager.h"
#include "kit/listening_view.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace kit;
using support::IsAt;

namespace {

constexpr Vec2 kPlace{500, 300};

class Handle : public support::GameFixture {
protected:
    // Member initialisers run before this body, so the target is already on the screen when the
    // background arrives. The z of -1 still puts the background underneath.
    Handle() { screen_->loadBackground("6_bj.csb")->setZ(-1); }

    Node* addDecoration(Vec2 place) {
        Node* decoration = create<Sprite>("map/dress.png");
        decoration->setPosition(place);
        screen_->addChild(decoration);
        return decoration;
    }

    void select(Node* target) { handles_.addSelectOperate(target, {200, 100}, {800, 600}); }

    ListeningView* screen_ = launchWith<ListeningView>();
    SelectOperateManager& handles_ = *SelectOperateManager::getInstance();
    Ref<Node> target_ = addDecoration(kPlace);
};

TEST_F(Handle, ScalesWithinItsLimitsAndTurnsWithTheFinger) {
    handles_.addSelectOperateNoMove(target_);
    EXPECT_FLOAT_EQ(target_->children().at(0)->box().size.width, target_->size().width + 10);
    screenshot("handle_turning");
    press(kPlace + Vec2{40, 40});
    // The scale is the finger's offset now over that at the press, kept within 0.5 and 2: 60 / 40
    // gives 1.5, 10 / 40 is raised to 0.5 and 120 / 40 is cut to 2.
    for (const auto& [reach, scale] : {std::pair{60.f, 1.5f}, {10.f, 0.5f}, {120.f, 2.f}}) {
        slideTo(kPlace + Vec2{reach, reach});
        EXPECT_FLOAT_EQ(target_->scaleX(), scale);
    }
    lift();

    press(kPlace + Vec2{100, 0});
    // The stroke goes on from the scale of 2 that the last one left, so half the x offset gives 1.
    slideTo(kPlace + Vec2{50, 90});
    EXPECT_FLOAT_EQ(target_->scaleX(), 1) << "it began level, so only x counts";
    slideTo(kPlace + Vec2{0, 100});
    EXPECT_NEAR(target_->rotation(), 270, 0.01);
    slideTo(kPlace + Vec2{0, -100});
    EXPECT_NEAR(target_->rotation(), 90, 0.01);
    lift();

    drag(kPlace, kPlace + Vec2{200, 200});
    EXPECT_FLOAT_EQ(target_->scaleX(), 0.5f) << "no axis counts, so the scale stays";
    EXPECT_THAT(target_->position(), IsAt(kPlace));
}

TEST_F(Handle, DragsItsTargetAndThrowsItAwayAtTheAreasEdge) {
    select(target_);
    screenshot("handle_moving");
    drag(kPlace, {799, 400});
    EXPECT_THAT(target_->position(), IsAt({799, 400}));
    EXPECT_TRUE(target_->isVisible());
    drag({599, 400}, {499, 400});
    EXPECT_FLOAT_EQ(target_->scaleX(), 1.5f) << "beside the target the finger scales";

    press({760, 400});
    slideTo({800, 400});
    // Coming back inside changes nothing: once it has crossed the edge at 800 the target stays
    // hidden, and lifting removes it.
    slideTo({760, 400});
    EXPECT_FALSE(target_->isVisible());
    lift();
    EXPECT_EQ(target_->parent(), nullptr);
}

TEST_F(Handle, GoesWithATapAnotherHandleOrAScreenSwitch) {
    select(target_);
    // The limit for a tap is taken per axis: 31 along x is a drag, but (30, 30) is a tap although
    // that way is longer.
    drag({900, 300}, {931, 300});
    EXPECT_EQ(target_->childCount(), 1);
    drag({900, 300}, {930, 330});
    EXPECT_EQ(target_->childCount(), 0);
    EXPECT_TRUE(target_->isInScene());

    const float rotation = target_->rotation();
    select(target_);
    press({900, 300}, 1);
    tap(Vec2{100, 300});
    slideTo({700, 500}, 1);
    lift(1);
    EXPECT_EQ(target_->rotation(), rotation) << "a finger whose handle has gone does no more";

    Node* other = addDecoration({300, 300});
    select(target_);
    select(other);
    EXPECT_EQ(target_->childCount(), 0);
    EXPECT_EQ(other->childCount(), 1);
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map);
    EXPECT_EQ(other->childCount(), 0);
}

}  // namespace
