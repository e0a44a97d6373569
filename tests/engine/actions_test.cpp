/*
 * Checks how actions move, fade and turn a node over time, and when they start, wait and stop. The
 * tests advance the clock by hand, either by counted steps of a sixtieth of a second or by a span
 * of time, so the expected values can be worked out exactly. Most run on nodes in the fixture's
 * scene, because an action stands still outside it.
 */
#include "engine/actions/actions.h"

#include "engine/engine_fixture.h"

namespace engine {
namespace {

using Actions = EngineFixture;
using testing::ElementsAre;

TEST_F(Actions, AFadeReachesItsTargetAtItsEndAndNotBefore) {
    // The pairs one apart are the hard ones: plain rounding would turn 254.6 into 255 well before
    // the end.
    const struct { int from, to; } fades[] = {{0, 255}, {255, 0}, {254, 255}, {1, 0}, {255, 1}};
    for (const auto [from, to] : fades) {
        for (const Easing easing :
             {Easing{}, Easing{Easing::Curve::BackOut}, Easing{Easing::Curve::Out, 6}}) {
            // The curves add to this: one overshoots its target, the other comes very close to it
            // early.
            Node* node = addToScene();
            node->run(eased(easing, fadeTo(0.5_s, to)));
            // Set after run, so the fade has to take its start from the opacity at its first step.
            node->setOpacity(from);
            // Half a second is 30 steps: 29 must miss the target and the 30th must hit it.
            for (int i = 1; i < 30; ++i) {
                step();
                ASSERT_NE(node->opacity(), to) << "from " << from << " at step " << i;
            }
            step();
            EXPECT_EQ(node->opacity(), to);
        }
    }
}

TEST_F(Actions, MovesOnOneNodeAddUpAndALoneMoveEndsExactly) {
    Node* both = addToScene();
    both->run(moveBy(0.5_s, {100, 0}));
    both->run(easeBackOut(moveTo(1.0_s, {0, 40})));
    // The jump adds 5 to x and lands at the height it left, so the sums are 100 + 0 + 5 and 0 + 40
    // + 0.
    both->run(jumpBy(0.25_s, {5, 0}, 50));
    Node* alone = addToScene();
    alone->setPosition({0.1f, 333.3f});
    alone->run(easeOut(6, moveTo(0.3_s, {512.7f, 0})));
    pass(1.0_s);
    EXPECT_NEAR(both->x(), 105, 0.01);
    EXPECT_NEAR(both->y(), 40, 0.01);
    // Compared without tolerance: adding up small float steps from 0.1 could end just beside
    // 512.7.
    EXPECT_EQ(alone->position(), (Vec2{512.7f, 0}));
}

TEST_F(Actions, LeftoverTimeIsCarriedThroughSequencesAndRepeats) {
    int ticks = 0;
    // The wait lasts one and a half steps. In 600 steps, or 10 seconds, that makes 400 ticks; if
    // the leftover were dropped, each tick would take two steps and only 300 would come.
    scene().run(forever(wait(0.025_s), call([&] { ++ticks; })));
    Node* node = addToScene();
    node->run(sequence(wait(kStep / 2), moveBy(1.0_s, {120, 0})));
    step();
    // Half of the first step goes to the wait, and the other half moves the node 120 / 120 = 1.
    EXPECT_NEAR(node->x(), 1, 0.001);
    step(599);
    EXPECT_EQ(ticks, 400);
}

TEST_F(Actions, ATurnTakesTheShortWayAndAHalfTurnGoesAsWritten) {
    const struct {
        float from, to, halfway;
    } turns[] = {{350, 10, 360}, {10, 350, 0}, {0, 180, 90}, {0, -180, -90}, {180, 360, 270}, {735, -15, 0}};
    for (const auto [from, to, halfway] : turns) {
        Node* node = addToScene();
        node->setRotation(from);
        node->run(rotateTo(1.0_s, to));
        pass(0.5_s);
        EXPECT_NEAR(node->rotation(), halfway, 0.01) << from << " to " << to;
    }
}

TEST_F(Actions, AnEasingOvershootsThroughActionsThatRunTogether) {
    Node* node = addToScene();
    node->run(easeBackOut(together(moveTo(1.0_s, {100, 0}), scaleTo(1.0_s, 2))));
    pass(0.6_s);
    // Beyond 100 only if the overshoot of the outer easing reaches the actions inside.
    EXPECT_GT(node->x(), 105);
    pass(0.4_s);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(node->scaleY(), 2);
}

TEST_F(Actions, ASplinePassesThroughItsPoints) {
    Node* node = addToScene();
    node->run(splineThrough(1.0_s, {{0, 0}, {50, 80}, {100, 0}}));
    pass(0.5_s);
    EXPECT_LT(distance(node->position(), {50, 80}), 0.01);
    pass(0.5_s);
    EXPECT_LT(distance(node->position(), {100, 0}), 0.01);
}

TEST_F(Actions, WaitOutsideTheSceneAndWhilePaused) {
    const Ref<Node> node = create<Node>();
    node->run(moveBy(1.0_s, {60, 0}));
    pass(2.0_s);
    scene().addChild(node);
    step(10);
    node->pause();
    pass(2.0_s);
    node->resume();
    step(10);
    // Only the two runs of 10 steps count: 20 steps at 60 a second move it by 20.
    EXPECT_NEAR(node->x(), 20, 0.001);
}

TEST_F(Actions, ACallbackThatStopsOrRemovesCancelsAllThatWasStillDue) {
    const std::function<void(Node*)> endings[] = {
        [](Node* node) { node->stopAllActions(); },
        [](Node* node) { node->stopAction(7); },
        [](Node* node) { node->removeFromParent(); },
        [](Node* node) { node->parent()->removeFromParent(); },
    };
    for (const auto& ending : endings) {
        std::vector<std::string> ran;
        const auto note = [&](const char* what) { return call([&ran, what] { ran.push_back(what); }); };
        Node* node = create<Node>();
        // The node gets a parent of its own, so that the last ending can remove that parent and
        // leave the scene in place.
        addToScene()->addChild(node);
        node->run(
            sequence(note("before"), together(call([&] { ending(node); }), note("beside")), note("after")),
            7);
        // It has the same tag, 7, so stopAction(7) has to cancel this one along with the sequence.
        node->run(note("another action"), 7);
        pass(0.1_s);
        EXPECT_THAT(ran, ElementsAre("before"));
    }
}

TEST_F(Actions, WhatACallbackStartsRunsFromTheNextStep) {
    Node* node = addToScene();
    node->run(call([node] {
        node->stopAllActions();
        node->run(moveBy(1.0_s, {60, 0}));
    }));
    step();
    // Still 0, as the new move gets nothing of the step whose callback started it.
    EXPECT_EQ(node->x(), 0);
    step();
    EXPECT_NEAR(node->x(), 1, 0.001);
}

}  // namespace
}  // namespace engine
