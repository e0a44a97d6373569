/*
 * Tests a ring of icons that glides through an area by itself, can be dragged, and lets a tap
 * choose an icon. The fixture builds the layout from text and puts the list on a ListeningView,
 * which records the events it is sent. fill() hands over seven icons; open() also shows the list,
 * waits for it to arrive and starts the ring. A free ring moves one unit a step, so places can be
 * predicted by counting steps.
 */
#include "kit/lists/item_list.h"

#include "engine/layout/layouts.h"
#include "kit/listening_view.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

constexpr float kAreaLength = 400;

// Counts its clicks in place of reacting to them. Without the using line the override would hide
// any other onClick overloads of the base class.
class CountingIcon final : public ListIconView {
public:
    int clicks = 0;

    using ListIconView::onClick;
    void onClick() override { ++clicks; }
};

class ItemList : public support::GameFixture {
protected:
    ItemList() {
        list_->setUINode(loadLayoutFromText(R"(layout list.csb size=1024,680
  node bg size=400,400 at=600,100
  panel quyu size=400,400 at=600,100
  sprite btn_ok picture=btn_ok.png at=500,100
  sprite qingchu picture=btn_ok.png at=500,300
)"));
        list_->addChild(list_->getUINode());
        screen_->addChild(list_);
    }

    void fill(float extent = 120, AUTOMOVELIST_DIRECTION direction = AUTOMOVELIST_VERTICAL) {
        icons_.clear();
        for (int number = 1; number <= 7; ++number) {
            CountingIcon* icon = icons_.emplace_back(create<CountingIcon>());
            icon->addMoreNode(create<Node>(), create<Node>(), {extent, extent});
            icon->setIconNum(number);
            icon->setIsClickFlag(Marker::Ring);
        }
        list_->addIconView({icons_.begin(), icons_.end()}, direction);
    }

    void open() {
        fill();
        list_->setListVisible(true);
        pass(0.5_s);
        list_->setAutoEnable(true);
    }

    /// The icons touch each other and leave no part of the area bare.
    void expectClosedRing(bool vertical = true) {
        std::vector<float> places;
        for (const auto& icon : icons_) places.push_back(vertical ? icon->y() : icon->x());
        std::ranges::sort(places);
        for (std::size_t i = 1; i < places.size(); ++i) ASSERT_NEAR(places[i] - places[i - 1], 120, 0.01f);
        // The outermost centres may lie at most half an icon, 60, inside the ends of the area;
        // further in, a strip would be empty.
        ASSERT_LE(places.front(), 60);
        ASSERT_GE(places.back(), kAreaLength - 60);
    }

    ListeningView* screen_ = launchWith<ListeningView>();
    AutoMoveListView* list_ = create<AutoMoveListView>();
    std::vector<engine::Ref<CountingIcon>> icons_;
};

TEST_F(ItemList, TheRingRisesAUnitAStepAndWrapsOnceAnIconHasLeft) {
    fill();
    EXPECT_THAT(icons_[0]->position(), IsAt({200, kAreaLength - 60}, 0));
    EXPECT_EQ(icons_[1]->y(), kAreaLength - 180);
    list_->setAutoEnable(true);
    // From 340 the first icon's centre climbs to 460, where its lower edge just touches the top of
    // the area at 400. It is still in its old place in the ring; the next step puts it below the
    // last icon.
    step(120);
    EXPECT_EQ(icons_[0]->y(), kAreaLength + 60);
    step();
    EXPECT_EQ(icons_[0]->y(), icons_[6]->y() - 120);
}

TEST_F(ItemList, BothKindsOfRingStayClosedForManyTurns) {
    for (const auto direction : {AUTOMOVELIST_VERTICAL, AUTOMOVELIST_HORIZONTAL}) {
        fill(120, direction);
        list_->setAutoEnable(true);
        for (int i = 0; i < 3000; ++i) {
            step();
            // An ASSERT in a helper ends just the helper, so this wrapper is what stops the loops
            // at the first gap.
            ASSERT_NO_FATAL_FAILURE(expectClosedRing(direction == AUTOMOVELIST_VERTICAL));
        }
    }
}

TEST_F(ItemList, ASmallIconStillTakesAHundredUnits) {
    fill(40);
    // Seven icons of 40 would make 280, but each takes up 100.
    EXPECT_EQ(list_->getCurrentSize(), 700);
}

TEST_F(ItemList, AFingerThatStaysWithinFiftyPixelsChoosesTheIcon) {
    open();
    // Choosing another icon first shows that the marker moves: afterwards there must be one
    // list_yes, under the second icon.
    tap(icons_[2].get());
    audio().takeSounds();
    const Vec2 start = centerOf(icons_[1]);
    drag(start, start + Vec2{0, 49});
    EXPECT_THAT(audio().takeSounds(), ElementsAre(EndsWith("click_btn.mp3"), EndsWith("click_list.mp3")));
    EXPECT_EQ(icons_[1]->clicks, 1);
    EXPECT_THAT(allNamed("list_yes"), ElementsAre(Property(&Node::parent, icons_[1].get())));

    tap("qingchu");
    EXPECT_THAT(allNamed("list_yes"), IsEmpty());
    EXPECT_EQ(icons_[1]->clicks, 1);
}

TEST_F(ItemList, AFingerThatMovesFurtherDragsTheRingUntilItLifts) {
    open();
    press({800, 300});
    slideTo({800, 350}, 0, 50);
    const float held = icons_[1]->y();
    // While the finger holds the ring these ten steps add nothing, so the change below is the
    // finger's way alone, 350 - 320 = 30 down.
    step(10);
    slideTo({800, 320});
    EXPECT_EQ(icons_[1]->y(), held - 30);
    // These jumps of 310, 660 and 660 are each longer than two icons, and the ring must be closed
    // after every one.
    for (float y : {10, 670, 10}) {
        slideTo({800, y});
        expectClosedRing();
    }

    lift();
    const float released = icons_[1]->y();
    step(5);
    EXPECT_EQ(icons_[1]->y(), released + 5);
    EXPECT_THAT(icons_, Each(ResultOf([](const auto& icon) { return icon->clicks; }, 0)));
}

TEST_F(ItemList, OkReportsOnceAndAFingerLeftOnAnIconChoosesNothingAfterIt) {
    open();
    // The second finger rests on its icon throughout. The list is shown again and OK tapped again,
    // yet one event is recorded, and lifting the finger no longer counts as a click.
    press(centerOf(icons_[1]), 1);
    tap("btn_ok");
    list_->setListVisible(true);
    tap("btn_ok");
    list_->setListVisible(false);
    lift(1);
    EXPECT_THAT(screen_->events, ElementsAre("game_listview_btn_ok"));
    EXPECT_EQ(icons_[1]->clicks, 0);

    pass(0.5_s);
    EXPECT_FALSE(list_->isVisible());
    EXPECT_THAT(list_->position(), IsAt({440, 0}));
    EXPECT_FALSE(list_->ui("btn_ok")->isVisible());
    EXPECT_EQ(list_->ui("btn_ok")->opacity(), 255);
}

TEST_F(ItemList, OnceStoppedItNeverFollowsAFingerAgain) {
    open();
    list_->setAutoEnable(false);
    const float place = icons_[1]->y();
    drag({800, 200}, {800, 450});
    EXPECT_EQ(icons_[1]->y(), place);
}

TEST_F(ItemList, AnIconCanBeDraggedOutSideways) {
    open();
    list_->setIsDroped(true);
    const Vec2 start = centerOf(icons_[1]);
    press(start);
    slideTo(start - Vec2{200, 0});
    EXPECT_THAT(shown("drop_view")->position(), IsAt(start - Vec2{200, 0}));
    EXPECT_FALSE(icons_[1]->isVisible());
    lift();
    pass(0.4_s);
    EXPECT_TRUE(icons_[1]->isVisible());
    EXPECT_EQ(icons_[1]->clicks, 0);
}

TEST_F(ItemList, AnIconIsSizedByItsFirstPictureAndCarriesOneMarker) {
    auto* icon = create<ListIconView>();
    icon->addFile("btn_ok.png", 0.5f);
    icon->addFile("skip.png");
    // addFile was given 0.5, but the icon measures 0.64 of the first picture's unscaled width, and
    // the second picture does not change that.
    EXPECT_FLOAT_EQ(icon->size().width, icon->child("icon")->size().width * 0.64f);
    EXPECT_THAT(icon->child("icon")->position(), IsAt(icon->size().center()));

    icon->setIsClickFlag(Marker::Tick);
    icon->onClickEffect(true);
    icon->onClickEffect(true);
    EXPECT_EQ(icon->childCount(), 3u);
    EXPECT_EQ(icon->child("list_yes")->box().bottom(), 0);
}

TEST_F(ItemList, ABackgroundSizesTheIconInPlaceOfItsPicture) {
    auto* icon = create<ListIconView>();
    icon->addBgFile("btn_ok.png");
    icon->addFile("skip.png");
    const Size background = icon->child("icon_bg")->size();
    EXPECT_EQ(icon->size(), (Size{background.width, background.height + 10}));
    EXPECT_EQ(icon->child("icon"), nullptr);
}

TEST_F(ItemList, TheFirstItemIsFetchedOnlyWhenNoneIsWhollyInView) {
    fill();
    list_->setAutoEnable(false);
    // The area holds three icons, and -1 marks one that is no item.
    for (const auto& [blank, firstItemY] : {std::pair{0, -20.f}, {1, -20.f}, {2, kAreaLength / 2}}) {
        // The centres start at 340, 220, 100 and -20, so the first three icons are whole and the
        // fourth is cut off at the bottom. While one of the three is an item nothing moves; with
        // all three blank the fourth, now the first item, is brought to the middle at 200.
        icons_[blank]->setIconNum(-1);
        list_->sort_for_unuse();
        pass(0.6_s);
        EXPECT_NEAR(icons_[3]->y(), firstItemY, 0.01f);
    }
    expectClosedRing();
}

TEST_F(ItemList, AHiddenOkGrowsInAndBreathes) {
    Node* button = list_->ui("btn_ok");
    button->setVisible(false);
    list_->show_btn_ok();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->scaleX(), 0);
    pass(1.25_s);
    EXPECT_NEAR(button->scaleX(), 1.05f, 0.005f);

    // After 1.25 s the button stood above its own size; 0.75 s after this call it is below it, so
    // it swings to both sides of 1.
    list_->show_btn_ok();
    pass(0.75_s);
    EXPECT_NEAR(button->scaleX(), 0.952f, 0.005f);
}

}  // namespace
