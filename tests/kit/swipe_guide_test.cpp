/*
 * Traces swipe guides with simulated fingers, or feeds them points directly, and reads the outcome
 * from the events the listening screen collected. The fixture places a node on that screen, add()
 * creates a guide for the node, and visit() slides a finger over the guide's checkpoints by tag.
 * Checkpoints count in ascending order, and a finished stroke is reported once.
 */
#include "kit/game_helper.h"
#include "kit/hints/guide_arrow.h"
#include "kit/listening_view.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

class SwipeGuide : public support::GameFixture {
protected:
    SwipeGuide() {
        place_->setPosition({512, 340});
        screen_->addChild(place_);
    }

    void add(SwipeShape shape = SwipeShape::Line, const std::string& message = {}) {
        guide_ = GameHelper::createJianTouWithTag(shape, screen_, place_, 1, message);
    }
    // Gives null for a tag the guide does not have, which lets a loop over the tags find its own
    // end.
    Node* checkpoint(int tag) { return guide_->ui("bg")->childWithTag(tag); }
    void visit(std::initializer_list<int> tags, int finger = 0) {
        for (int tag : tags) slideTo(checkpoint(tag)->positionInWindow(), finger, 1000);
    }
    long count(const std::string& event) { return std::ranges::count(screen_->events, event); }

    // These members are initialised in this order before the constructor body runs, which needs
    // both the screen and the place.
    ListeningView* screen_ = launchWith<ListeningView>();
    Node* place_ = create<Node>();
    // Weak because the guide removes itself after a finished stroke; the pointer then reads as
    // null instead of dangling.
    Weak<HuaDong> guide_;
};

TEST_F(SwipeGuide, CheckpointsCountInOrderAndAnEarlyLiftPutsThemOut) {
    add();
    press({300, 50});
    // Checkpoint 3 is passed too early and does not count, so 1, 3, 2 gives two events. Going on
    // with 3, 2, 3 adds just one more, since a lit checkpoint does not count twice.
    visit({1, 3, 2});
    EXPECT_EQ(count("game_huadong_ing"), 2);
    visit({3, 2, 3});
    EXPECT_EQ(count("game_huadong_ing"), 3);
    EXPECT_EQ(checkpoint(3)->opacity(), 255);

    lift();
    // Put out means an opacity of 1 here, not 0.
    EXPECT_EQ(checkpoint(3)->opacity(), 1);
    EXPECT_EQ(count("game_huadong_over"), 0);
}

TEST_F(SwipeGuide, EveryShapeCanBeTracedAndSendsItsMessageAtTheLift) {
    place_->setRotation(30);
    place_->setScale(0.5f);
    for (int shape = 1; shape <= 6; ++shape) {
        add(static_cast<SwipeShape>(shape), "huadong_feng");
        EXPECT_EQ(guide_->rotation(), 30);
        EXPECT_EQ(guide_->scaleY(), 0.5f);
        press({300, 50});
        for (int tag = 1; checkpoint(tag); ++tag) visit({tag});
        // The finger is still down, so this shape's message is not out yet: for shape 3 the count
        // is 2 here and 3 after the lift.
        EXPECT_EQ(count("huadong_feng"), shape - 1);
        lift();
        EXPECT_EQ(count("huadong_feng"), shape);
        pass(0.6_s);
        EXPECT_EQ(guide_.get(), nullptr);
    }
}

TEST_F(SwipeGuide, OtherFingersNeitherSpoilTheStrokeNorEndItAgain) {
    add();
    for (int finger : {0, 1, 2}) press({300, 50}, finger);
    visit({1, 2});
    lift(1);
    visit({3, 4});
    lift();
    lift(2);
    EXPECT_EQ(count("game_huadong_over"), 1);
}

TEST_F(SwipeGuide, AnOwnerCanFeedItPoints) {
    add();
    for (int tag = 1; tag <= 4; ++tag) EXPECT_FALSE(guide_->touchMove(checkpoint(tag)->positionInWindow()));
    // The four checkpoints return false. The first point after them returns true and ends the
    // stroke; later points return false again, so the event is sent once.
    EXPECT_TRUE(guide_->touchMove(Vec2{}));
    EXPECT_FALSE(guide_->touchMove(Vec2{}));
    EXPECT_EQ(count("game_huadong_over"), 1);
}

TEST_F(SwipeGuide, TheBouncingHandPointsAtItsNodeUntilItFades) {
    GuideArrow* arrow = GuideArrow::initWithRotation(90, place_);
    pass(0.3_s);
    EXPECT_THAT(shown("GuideArrow")->position(), IsAt({512, 340}));
    arrow->FadeToRemove();
    pass(0.4_s);
    EXPECT_THAT(allNamed("GuideArrow"), IsEmpty());
}

TEST_F(SwipeGuide, AnOwnerCanFeedItTouchesAndHearsOnlyTheEnd) {
    add();
    const auto feed = [&](Vec2 point) {
        return guide_->touchMove(Touch{.location = point, .previousLocation = point, .startLocation = point});
    };
    for (int tag = 1; tag <= 4; ++tag) EXPECT_FALSE(feed(centerOf(checkpoint(tag))));
    EXPECT_TRUE(feed({}));
    // The whole list is compared, so lighting a checkpoint through the Touch overload must not
    // send game_huadong_ing.
    EXPECT_THAT(screen_->events, ElementsAre("game_huadong_over"));
}

TEST_F(SwipeGuide, AStrokeCountsOnlyWhileTheGuideListensAndFromWhereItMayStart) {
    // Visiting 2 before 1 lights at most checkpoint 1, so the stroke never completes and the guide
    // survives for the next attempt. The exchange empties the event list, so each attempt is
    // judged alone.
    const auto lightsUpFrom = [&](Vec2 start) {
        press(start);
        visit({2, 1});
        lift();
        return !std::exchange(screen_->events, {}).empty();
    };
    add();
    pass(0.5_s);
    const Vec2 onArrow = centerOf(guide_->ui("bg"));
    guide_->setAnywhere(false);
    EXPECT_FALSE(lightsUpFrom({300, 50}));

    guide_->clearEvent(true);
    guide_->reset();
    EXPECT_FALSE(lightsUpFrom(onArrow));
    // Straight after reset() the guide is still deaf, even to a stroke that starts on the arrow; a
    // quarter of a second later it listens.
    pass(0.25_s);
    EXPECT_TRUE(lightsUpFrom(onArrow));

    guide_->removeAndClean(false);
    // visit() still looks up the checkpoints here, so removeAndClean(false) has to leave the nodes
    // in place and stop just the listening.
    EXPECT_FALSE(lightsUpFrom(onArrow));
    guide_->removeAndClean(true);
    EXPECT_EQ(view<HuaDong>(), nullptr);
}

}  // namespace
