/*
 * Checks the helpers that copy, find and re-anchor nodes, and the small number helpers. The node
 * tests share a fixture that launches the game and builds one tree from layout text; gtest makes a
 * new fixture for each test, so a test may change that tree without affecting the next. The number
 * tests call static functions and need no running game.
 */
#include "kit/game_helper.h"

#include "engine/layout/layouts.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace kit;
using support::IsAt;

namespace {

class NodeHelpers : public support::GameFixture {
protected:
    NodeHelpers() {
        launch({.scene = frame::CURRENTSCENE::AdsOnly});
        // Two nodes are named seat: a hidden label with tag 1 inside wheel, and a child of the
        // root with tag 2 that stands later in the text. A plain depth-first search would meet the
        // label first.
        tree_ = loadLayoutFromText(R"(layout tree.csb
  sprite wheel picture=btn_ok.png at=30,40 rotation=20 scale=2,3 anchor=0,1 opacity=90 z=4 tag=7
    text seat text=Hello tag=1 hidden
  node seat tag=2 z=5 size=100,50 scale=2
)");
    }

    Ref<Node> tree_;
};

TEST_F(NodeHelpers, ACopyOfFiguresIsSetInTheGamesFont) {
    const Node* figures = create<BitmapLabel>("y_fnt/1.fnt", "0123456789+-x/:.%");
    EXPECT_GT(figures->size().width, 0);
    EXPECT_EQ(GameHelper::copyNode(figures, false)->size(), figures->size());
}

TEST_F(NodeHelpers, ACopyLooksLikeItsModelButHasNoTag) {
    const Node* wheel = tree_->child("wheel");
    auto* copy = static_cast<Sprite*>(GameHelper::copyNode(wheel, true));
    EXPECT_EQ(copy->box(), wheel->box());
    EXPECT_EQ(copy->picture(), "btn_ok.png");
    EXPECT_EQ(copy->opacity(), 90);
    EXPECT_EQ(copy->z(), 4);
    EXPECT_EQ(copy->tag(), kNoTag);
    EXPECT_EQ(copy->child<Label>("seat")->text(), "Hello");
    EXPECT_FALSE(copy->child("seat")->isVisible());
    EXPECT_EQ(GameHelper::copyNode(wheel, false)->childCount(), 0u);
}

TEST_F(NodeHelpers, AChildIsFoundBeforeADeeperNode) {
    EXPECT_EQ(GameHelper::getChildFromNodeByName(tree_, "seat")->tag(), 2);
    EXPECT_EQ(GameHelper::getChildFromNodeByNameAndTag(tree_, "seat", 1), tree_->find("wheel/seat"));
    EXPECT_EQ(GameHelper::getChildFromNodeByName(tree_, "horse"), nullptr);
}

TEST_F(NodeHelpers, ANewAnchorDoesNotMoveTheNode) {
    Node* seat = tree_->child("seat");
    const Rect before = seat->box();
    GameHelper::reset_anchorpoint(seat, {0.5f, 1});
    // At scale 2 the 100 by 50 seat covers 200 by 100. Taking the anchor from the lower left
    // corner to (0.5, 1) must shift the position by (0.5 * 200, 1 * 100), or the box would jump.
    EXPECT_THAT(seat->position(), IsAt({100, 100}));
    EXPECT_EQ(seat->box(), before);
}

TEST_F(NodeHelpers, DigitsAndParticlesAreCopiedInKind) {
    auto* digits =
        dynamic_cast<BitmapLabel*>(GameHelper::copyNode(create<BitmapLabel>("y_fnt/1.fnt", "42"), false));
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->text(), "42");
    const Node* burst = create<ParticleSystem>("particle_duigou.plist");
    EXPECT_NE(dynamic_cast<ParticleSystem*>(GameHelper::copyNode(burst, false)), nullptr);
}

TEST(NumberHelpers, ReadWriteAndFindValues) {
    // The leading zero does not make the text octal, which would give 80.
    EXPECT_EQ(GameHelper::StringToInt("0120"), 120);
    EXPECT_EQ(GameHelper::StringToInt(""), 0);
    EXPECT_EQ(GameHelper::IntToString(-7), "-7");
    EXPECT_TRUE(GameHelper::ishadValueFromVector({3, 5}, 5));
    EXPECT_FALSE(GameHelper::ishadValueFromVector({true, true}, false));
}

}  // namespace
