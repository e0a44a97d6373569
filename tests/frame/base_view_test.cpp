/*
 * Checks how views take part in the game: which of them hear a touch, how sub-views grow in and
 * shrink away, and which points count as a hit on a node. The fixture launches the game with a
 * view that writes down its touches as its screen, and the tests compare that record after taps,
 * cancelled fingers and drags. Time moves only by the steps that a test asks for, so the moment
 * when a sub-view leaves can be pinned to a few steps.
 */
#include "frame/base_view.h"
#include "engine/input/input.h"
#include "frame/effect_layer.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

/// Claims every touch, and notes what it hears. Its UI node has so many children.
template <class Base>
class Noting final : public Base {
public:
    // The names of Base need this-> because Base is a template parameter.
    explicit Noting(int children = 0) {
        this->setUINode(create<Node>());
        this->addChild(this->getUINode());
        while (children-- > 0) this->getUINode()->addChild(create<Node>());
    }
    // The note is made before the answer, so a view that refuses a touch still records "down ",
    // but gets no "up " after it.
    bool onTouchBegan(const Touch&) override {
        heard += "down ";
        return claims;
    }
    void onTouchEnded(const Touch&) override { heard += "up "; }

    std::string heard;
    bool claims = true;
};

class Views : public support::GameFixture {
protected:
    Noting<BaseView>* screen_ = launchWith<Noting<BaseView>>();
};

TEST_F(Views, AViewThatEntersAgainHearsEachTouchOnce) {
    // A view that claims the touch might keep it from a second registration of itself. Refusing it
    // lets a double one show up as a second "down ".
    screen_->claims = false;
    screen_->detachFromParent();
    MainLayer::getInstance()->addUINode(screen_);
    tap(windowCenter());
    EXPECT_EQ(screen_->heard, "down ");
}

TEST_F(Views, ACancelledTouchEndsAndADeafViewGetsNoNewOne) {
    press(windowCenter());
    // Comes while the finger is still down: the view must hear the end of that touch, though the
    // tap that follows no longer reaches it.
    screen_->clearEvent(true);
    director().input().cancelAllFingers();
    tap(windowCenter());
    EXPECT_EQ(screen_->heard, "down up ");
}

TEST_F(Views, DuringADragOnlyPopUpsGetNewTouches) {
    Node* copy = create<Node>();
    // The name marks the node as the copy being dragged; while it hangs in the effect layer, a
    // drag is going on.
    copy->setName(EffectLayer::kDragCopyName);
    EffectLayer::getInstance()->addChild(copy);
    tap(windowCenter());
    tap("mainbtn_next");
    EXPECT_EQ(screen_->heard, "");
    EXPECT_EQ(sceneId(), CURRENTSCENE::AdsOnly);

    auto* popUp = create<Noting<SUIView>>();
    screen_->addChild(popUp, -1);
    // The same call made the screen deaf in the test above, but a pop-up goes on hearing touches.
    popUp->clearEvent(true);
    tap(windowCenter());
    EXPECT_EQ(popUp->heard, "down up ");
}

TEST_F(Views, SubViewsGrowToTheirOwnScaleAndLeaveOnTime) {
    const struct {
        ADD_UI_TYPE type;
        int children;
        // The time from the removal to the call of done. One by one, each child adds 0.15 to the
        // 0.5 seconds, so four of them take 1.1.
        Seconds leaving;
    } cases[] = {{ADD_UI_TYPE::Pop, 1, 0.5},
                 {ADD_UI_TYPE::Spin, 1, 0.5},
                 {ADD_UI_TYPE::OneByOne, 0, 0.5},
                 {ADD_UI_TYPE::OneByOne, 1, 0.65},
                 {ADD_UI_TYPE::OneByOne, 4, 1.1}};
    for (const auto& [type, children, leaving] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " with " << children);
        // Weak, so that the test can see at the end that the view is gone.
        const Weak<BaseView> popUp = create<Noting<SUIView>>(children);
        Node* ui = popUp->getUINode();
        // A child at its own full scale shows at 1.5 on screen, so growing to a plain 1 would
        // fail.
        ui->setScale(1.5f);
        const auto scalesAre = [ui](float scale, float within = 0.001f) {
            for (Node* child : ui->children())
                EXPECT_NEAR(ScreenManager::getScreenNodeScaleX(child), scale, within);
        };
        screen_->addSUINode(popUp, type);
        scalesAre(0);
        pass(1.2_s);
        scalesAre(1.5f);

        int done = 0;
        BaseView::removeSUINode(popUp, type, [&] {
            ++done;
            scalesAre(0, 0.3f);  // at most one step short of nothing
        });
        // Stops two steps short of the end, when done must not have been called. The three steps
        // after it reach one step past the end, which leaves room for rounding.
        pass(leaving - 2 * kStep);
        EXPECT_EQ(done, 0);
        step(3);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(popUp);
    }
}

TEST_F(Views, HitTestsFollowTheParentAndMissWhatCannotBeSeen) {
    Node* parent = screen_->getUINode();
    parent->setScale(2);
    Node* node = create<Node>();
    node->setPosition({100, 100});
    node->setSize({50, 50});
    parent->addChild(node);

    // Doubled by the parent, the node covers 200 to 300 both ways. The point at 190 lies 10
    // outside, so a margin of 12 takes it in and one of 8 does not; the margin is not scaled.
    EXPECT_TRUE(BaseView::getIsClickNode(node, {290, 290}));
    EXPECT_FALSE(BaseView::getIsClickNode(node, {190, 290}));
    EXPECT_TRUE(BaseView::getIsClickNodeRect(node, {190, 290}, 12));
    EXPECT_FALSE(BaseView::getIsClickNodeRect(node, {190, 290}, 8));
    // The circle lies around the node's position, (200, 200) in the window. A point 39 away is
    // inside a radius of 40, one exactly 40 away is not.
    EXPECT_TRUE(BaseView::getIsClickNodeCircle(node, {161, 200}, 40));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(node, {160, 200}, 40));

    node->setOpacity(0);
    EXPECT_FALSE(BaseView::getIsClickNode(node, {290, 290}));
    node->setOpacity(1);
    EXPECT_TRUE(BaseView::getIsClickNode(node, {290, 290}));
    parent->setVisible(false);
    EXPECT_FALSE(BaseView::getIsClickNode(node, {290, 290}));
    EXPECT_FALSE(BaseView::getIsClickNode(nullptr, {290, 290}));
}

TEST_F(Views, PixelTestMissesTheCornersOfARoundButton) {
    const Node* button = shown("mainbtn_next");
    EXPECT_TRUE(BaseView::getIsClickColor(button, "mainbtn_next.png", centerOf(button)));
    // This point is inside the button's box, so only the picture can tell that it misses.
    EXPECT_FALSE(BaseView::getIsClickColor(button, "mainbtn_next.png", button->toWindow({1, 1})));
}

}  // namespace
