/*
 * Checks how nodes place, order, keep and free their children. Positions are worked out with y
 * pointing up and turns going clockwise. Lifetimes are watched through Weak, which does not keep a
 * node alive, while Ref does; step() is the point at which unowned nodes go.
 */
#include "engine/actions/actions.h"
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using Nodes = EngineFixture;
using testing::ElementsAre;

// The child lies 50 to the right of the parent's anchor at (50, 25). Scale 2 makes that 100, and
// the clockwise quarter turn points it down, so it lands at (300, 100). The box of 100 by 50
// becomes 200 by 100, then 100 by 200 once turned, so its top is 200 + 100.
TEST_F(Nodes, ChildrenMeasureFromTheParentsCornerAndTurnClockwise) {
    Node* parent = addToScene();
    parent->setSize({100, 50});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({300, 200});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = create<Node>();
    child->setPosition({100, 25});
    parent->addChild(child);

    EXPECT_LT(distance(child->positionInWindow(), {300, 100}), 0.001);
    EXPECT_LT(distance(child->toParentSpace({300, 100}), {100, 25}), 0.001);
    EXPECT_NEAR(parent->box().size.width, 100, 0.001);
    EXPECT_NEAR(parent->box().top(), 300, 0.001);
}

// A scale of zero cannot be undone, so mapping a point into such a parent has no true answer, and
// the result must not count as a hit.
TEST_F(Nodes, NothingAtScaleZeroHoldsAPoint) {
    Node* parent = addToScene();
    parent->setSize({100, 100});
    parent->setScale(0);
    Node* child = create<Node>();
    child->setSize({100, 100});
    parent->addChild(child);
    EXPECT_FALSE(parent->box().contains({0, 0}));
    EXPECT_FALSE(child->box().contains(child->toParentSpace({0, 0})));
}

TEST_F(Nodes, ChildrenAreOrderedByZThenArrival) {
    Node *first = create<Node>(), *second = create<Node>(), *third = create<Node>();
    scene().addChild(first, 5);
    scene().addChild(second);
    scene().addChild(third, -1);
    EXPECT_THAT(scene().children(), ElementsAre(third, second, first));
    // Among equal z the order of adding decides, not the order in which z was set, so the first
    // node goes before the second.
    first->setZ(0);
    EXPECT_THAT(scene().children(), ElementsAre(third, first, second));
}

TEST_F(Nodes, ANewOrRemovedNodeLivesToTheEndOfTheStep) {
    const Weak<Node> unused = create<Node>();
    const Weak<Node> added = addToScene();
    step();
    EXPECT_FALSE(unused);
    // Removal does not free the node at once, so code that is still running on it can finish its
    // step.
    added->removeFromParent();
    EXPECT_TRUE(added);
    step();
    EXPECT_FALSE(added);
}

// The node holds its action, the action holds the closure, and the closure holds the node, a ring
// that counting references alone never frees. The actions must therefore be dropped, both for a
// removed node and for the child of a node that never entered the scene.
TEST_F(Nodes, AClosureThatHoldsItsOwnNodeDoesNotLeakIt) {
    const auto holdItself = [](Node* node) {
        node->run(forever(wait(1.0_s), call([self = Ref<Node>(node)] {})));
    };
    const Weak<Node> removed = addToScene();
    holdItself(removed);
    const Weak<Node> childOfUnused = create<Node>();
    create<Node>()->addChild(childOfUnused);
    holdItself(childOfUnused);
    step();
    removed->removeFromParent();
    step();
    EXPECT_FALSE(removed);
    EXPECT_FALSE(childOfUnused);
}

// The outer node adds a child as it enters and removes it in its first update. The inner one has
// asked for updates by then but gets none. Both also remove themselves in onExit, while a removal
// is already under way.
TEST_F(Nodes, HooksMayChangeTheTree) {
    struct Restless final : Node {
        int entered = 0, updated = 0;
        void onEnter() override {
            ++entered;
            setUpdating(true);
            // Without the check of the name, each new node would add another without end.
            if (name() == "outer") addChild(create<Restless>());
        }
        void onExit() override { removeFromParent(); }
        void update() override {
            ++updated;
            removeAllChildren();
        }
    };
    // These references keep both nodes alive after their removal, so that their counters can be
    // read.
    const Ref<Restless> outer = create<Restless>();
    outer->setName("outer");
    scene().addChild(outer);
    const Ref<Restless> inner = outer->child<Restless>("");
    step();
    outer->removeFromParent();
    step();
    EXPECT_EQ(inner->entered, 1);
    EXPECT_EQ(inner->updated, 0);
    EXPECT_EQ(outer->updated, 1);
    EXPECT_EQ(scene().childCount(), 0u);
}

}  // namespace
}  // namespace engine
