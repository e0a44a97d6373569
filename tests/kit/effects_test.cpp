/*
 * Tests the shared effects, particles and hint hands, most of which appear as children of the
 * effect layer. The window is twice the design size, so lengths taken from the window differ from
 * those taken from the design. Tests add bare nodes to the main layer, start effects on them, let
 * time pass and check where things end up. Calling an effect again while it runs is the main
 * concern: nodes must return to their true place and scale, and hints must not pile up.
 */
#include "engine/particles/particle_system.h"
#include "frame/effect_layer.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "kit/hints/head_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;
using support::IsAt;

namespace {

using namespace kit;

class KitEffects : public support::GameFixture {
protected:
    KitEffects() {
        launch({.scene = CURRENTSCENE::AdsOnly, .size = kDesignSize * 2});
        audio().takeSounds();
    }

    static EffectLayer& layer() { return *EffectLayer::getInstance(); }

    // The node's position is its lower left corner, so at scale 1 it reaches 100 to the right and
    // 50 up from there.
    static Node* addThing(Vec2 position, int tag = 1) {
        Node* thing = create<Node>();
        thing->setName("thing");
        thing->setTag(tag);
        thing->setSize({100, 50});
        thing->setPosition(position);
        MainLayer::getInstance()->addChild(thing);
        return thing;
    }

    static std::vector<std::string> namesOnLayer() {
        std::vector<std::string> names;
        for (Node* child : layer().children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(KitEffects, AToolCalledInAgainInMidFlightKeepsItsPlace) {
    for (const bool stopped : {false, true}) {
        Node* tool = addThing({1024, 200});
        effects().addToolEffect(tool);
        // A tool in the right half enters from one window width further right, here from 3072; the
        // one at 300 further down enters from the left, at -1748.
        EXPECT_EQ(tool->x(), 1024 + 2048);
        pass(0.1_s);
        // With its actions stopped there is no running flight to tell where the tool was going,
        // yet the second call must still aim at 1024 and not at the point reached so far.
        if (stopped) tool->stopAllActions();
        effects().addToolEffect(tool);
        pass(1.3_s);
        EXPECT_THAT(tool->position(), IsAt({1024, 200}));
        EXPECT_NEAR(tool->rotation(), -15, 0.6);

        // Once it has arrived it may be given a new place.
        tool->setPosition({300, 100});
        effects().addToolEffect(tool);
        EXPECT_EQ(tool->x(), 300 - 2048);
        pass(1_s);
        EXPECT_THAT(tool->position(), IsAt({300, 100}));
    }
}

TEST_F(KitEffects, SquashesOnTopOfEachOtherEndAtTheTrueScale) {
    Node* button = addThing({});
    // Grows to 2 by 3, and the taps begin while that is still under way.
    effects().playBySmallToBig(button, 2, 3);
    for (int taps = 0; taps < 4; ++taps) {
        pass(0.1_s);
        effects().playToFlatToInit(button);
    }
    pass(0.1_s);
    // The bottom of a squash is 0.7 of the true height, 3 * 0.7 = 2.1. Had each squash started
    // from the scale it found, four of them would have gone far lower.
    EXPECT_NEAR(button->scaleY(), 2.1, 0.01);
    pass(0.3_s);
    EXPECT_THAT((Vec2{button->scaleX(), button->scaleY()}), IsAt({2, 3}, 0.001f));
}

TEST_F(KitEffects, APoppedOrShakenNodeEndsAsItBegan) {
    Node* piece = addThing({40, 50});
    effects().addPinTu(piece);
    effects().shakeNode(piece);
    pass(1_s);
    EXPECT_NEAR(std::abs(piece->rotation()), 180, 1);
    pass(0.5_s);
    // The far corner is at its first place only if position, scale and rotation are all as before,
    // so one check covers the three.
    EXPECT_THAT(piece->toWindow({100, 50}), IsAt({140, 100}));
}

TEST_F(KitEffects, BlackTransitionCoversTheWindowForASecond) {
    effects().addZhuanChang();
    // A weak reference turns null when the sheet is destroyed, which the last check relies on.
    const Weak<Node> sheet = layer().children().at(0);
    EXPECT_THAT(sheet->toWindow(sheet->size().at({1, 1})), IsAt({2048, 1360}));
    pass(0.5_s);
    EXPECT_EQ(sheet->opacity(), 255);
    // The sheet is opaque from 0.5 to 1.5 seconds at least, and gone by 2.05.
    pass(1_s);
    EXPECT_EQ(sheet->opacity(), 255);
    pass(0.55_s);
    EXPECT_FALSE(sheet);
}

// The fixture fails on any file that is missing.
TEST_F(KitEffects, EveryVariantOfEveryEffectHasItsFilesAndEmits) {
    Node* thing = addThing({500, 500});
    // Calls with equal arguments are repeated to bring up their different variants, and the two
    // remainders give both values of the flag.
    for (int round = 0; round < 20; ++round) {
        particles().addChuXianParticle(thing);
        particles().addWanChengParticle(thing);
        particles().addTongGuanPar();
        particles().addHuanZhuangParticle(thing, round % 2 == 0);
        particles().addHuanZhuangParticle2(thing, round % 4 == 0);
        particles().addXiangLianPar(thing, 1);
        particles().addYanJingPar(thing);
        particles().addErHuanPar(thing);
    }
    particles().addHuanRaoParticle(thing);
    effects().addDuiGou(thing);
    effects().addPrintScreen();
    pass(0.25_s);
    for (Node* node : nodesWhere([](Node& each) { return dynamic_cast<ParticleSystem*>(&each); })) {
        const auto* system = static_cast<ParticleSystem*>(node);
        EXPECT_GT(system->particleCount(), 0u) << system->file();
    }
}

TEST_F(KitEffects, ToolsLeaveToTheNearerSideAndPanelsShrinkAndGrow) {
    // The dividing line is half the design width, 512, although the window is 2048 wide. The two
    // tools stand one unit apart and leave in opposite directions, to -513 and 1536.
    Node* left = addThing({511, 10});
    Node* right = addThing({512, 10});
    Node* panel = addThing({});
    Node* hopper = addThing({});
    for (Node* tool : {left, right}) effects().removeToolEffect(tool);
    effects().removeToBigUI(panel);
    effects().playJump(hopper);
    pass(1.25_s);
    EXPECT_THAT(left->position(), IsAt({511 - 1024, 10}));
    EXPECT_THAT(right->position(), IsAt({512 + 1024, 10}));
    EXPECT_FALSE(left->isVisible() || right->isVisible());
    EXPECT_THAT(hopper->position(), IsAt({0, 50}));
    EXPECT_EQ(panel->scaleX(), 0);

    // Growing must also show the panel, not just bring its scale from 0 back to 1.
    panel->setVisible(false);
    effects().addToBigUI(panel);
    pass(0.5_s);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->scaleX(), 1);
}

TEST_F(KitEffects, ATwinStandsWhereItsSpriteDoes) {
    Node* holder = addThing({100, 100});
    holder->setScale(2);
    auto* sprite = create<Sprite>("duigou.png");
    sprite->setPosition({10, 20});
    sprite->setScale(3, 4);
    holder->addChild(sprite);

    const Sprite* twin = effects().getNewSprite(sprite);
    // The sprite's scale of 3 by 4 below a holder of 2 makes 6 by 8 in the window. Equal boxes
    // show that the twin accounts for the parent's place and scale as well as the sprite's own.
    EXPECT_EQ(twin->boxInWindow(), sprite->boxInWindow());
    EXPECT_THAT(effects().getNodeVec2(twin, addThing({300, 200})), IsAt({100, 50}));
}

TEST_F(KitEffects, GuideHandsNudgeAlongTheirAngleAndLeaveByTag) {
    Node* first = addThing({10, 10}, 1);
    Node* second = addThing({90, 90}, 2);
    hands().addGuideHead(first, HEADPOSITION::Bottom);
    hands().addGuideHeadWithRotate(second, 90);
    pass(0.4_s);
    // Both hands start at the position of their node and have moved by 50 after 0.4 seconds:
    // straight up for the hand at the bottom, to the right for the one turned by 90 degrees.
    EXPECT_THAT(layer().childWithTag(1)->position(), IsAt({10, 60}));
    EXPECT_THAT(layer().childWithTag(2)->position(), IsAt({140, 90}));

    // The hand carries the tag of its node, which is how the right one is found.
    hands().removeGuideHead(second);
    EXPECT_THAT(layer().children(), ElementsAre(Property(&Node::tag, 1)));
}

TEST_F(KitEffects, HintSparklesAreOneToANameAndTag) {
    Node* first = addThing({10, 10}, 1);
    Node* second = addThing({90, 90}, 2);
    // The first node comes twice and must not get a second sparkle. Sparkles carry the name and
    // tag of their node, so the second node, with the same name but tag 2, gets its own; the guide
    // sparkle exists once and moves to the latest node.
    for (Node* thing : {first, first, second}) {
        particles().addEffTiShi(thing, 0.5f);
        particles().addGuideTiShi(thing, 1);
    }
    EXPECT_THAT(namesOnLayer(), ElementsAre("thing", "thing", "particle_guide"));
    EXPECT_THAT(layer().child("particle_guide")->position(), IsAt({90, 90}));

    particles().removeEffTiShi(first);
    particles().removeGuideTiShi();
    EXPECT_THAT(layer().children(), ElementsAre(AllOf(Property(&Node::tag, 2), Property(&Node::scaleX, 1))));
}

TEST_F(KitEffects, HandsReplaceOneAnother) {
    Node* thing = addThing({10, 10});
    thing->setScale(2);
    hands().addGuideHead(thing, HEADPOSITION::Top);
    hands().addClickHeads(thing);
    hands().addClickHeads(thing);
    hands().addCircleHead(thing);
    hands().addMoveHead(thing, thing);
    hands().addClickHead(thing, HEADPOSITION::Right);
    hands().addClickHead(thing);
    pass(1_s);
    // The guide hand, the sliding hand and the first click hand have given way to the last one,
    // while the click_heads and the circle stay beside it.
    EXPECT_THAT(namesOnLayer(), ElementsAre("click_heads", "click_heads", "circle_head", "click_head"));
    // At scale 2 the node spans 10 to 210 by 10 to 110, and without a side given the hand points
    // at its middle.
    EXPECT_THAT(layer().child("click_head")->position(), IsAt({110, 60}));

    hands().removeClickHeads();
    hands().removeCircleHead();
    // A sliding hand does not drive out the click hand, though the reverse happened above.
    hands().addMoveHead(std::vector<Vec2>{{0, 0}, {5, 5}});
    EXPECT_THAT(namesOnLayer(), ElementsAre("click_head", "move_head"));
    // An empty path still removes the old sliding hand, and puts none in its place.
    hands().addMoveHead(std::vector<Vec2>{});
    EXPECT_THAT(namesOnLayer(), ElementsAre("click_head"));
}

TEST_F(KitEffects, ADimmedSlidingHandComesBackWithItsNextSlide) {
    hands().addMoveHead(Vec2{100, 100}, Vec2{500, 100});
    Node* hand = layer().child("move_head");
    hand->setOpacity(1);
    // The hand goes on sliding while hidden: after 2.9 seconds it is at the end of its way,
    // unseen.
    hands().setMoveHeadVisible(false);
    pass(2.9_s);
    EXPECT_THAT(hand->position(), IsAt({500, 100}, 2));
    // The next slide begins within 0.2 seconds and undoes both the hiding and the opacity of 1;
    // the hand is then still within 30 of its start.
    ASSERT_TRUE(waitUntil([&] { return shown("move_head"); }, 0.2_s));
    EXPECT_EQ(hand->opacity(), 255);
    EXPECT_LT(hand->x(), 130);
}

}  // namespace
