/*
 * Puts a list of six gift icons on a listening screen and works it with simulated fingers:
 * choosing, scrolling, pulling icons out, hiding and confirming. open() builds the scene and waits
 * for the list to arrive, and fill() can be called again to lay the icons out in the other
 * direction. Results are read from the icons' click counts, the table's content offset and the
 * screen's events.
 */
#include "kit/lists/table_list.h"

#include "kit/listening_view.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

class GiftIcon final : public ListIconView {
public:
    int clicks = 0;

    using ListIconView::onClick;
    // Overriding one onClick hides any other overloads of that name in the base, so the using
    // declaration above keeps them callable.
    void onClick() override { ++clicks; }
};

class TableList : public support::GameFixture {
protected:
    void open(Size window = kDesignSize) {
        launch({.scene = CURRENTSCENE::AdsOnly, .size = window});
        screen_ = create<ListeningView>();
        MainLayer::getInstance()->addUINode(screen_);
        screen_->loadBackground("uhy_csb/kaichang_bj.csb");
        list_ = create<GameListView>();
        list_->loadUI("common/table_list.csb", ALIGNTYPE::Right);
        screen_->addChild(list_);
        fill(LIST_VERTICAL);
        list_->setListVisible(true);
        // The list needs this time to arrive; centres read earlier would belong to a list still on
        // its way.
        pass(0.6_s);
    }

    void fill(LIST_DIRECTION direction) {
        // Emptied first so that index and number stay in step after a refill: icons_[0] is always
        // gift 1.
        icons_.clear();
        for (int number = 1; number <= 6; ++number) {
            GiftIcon* icon = icons_.emplace_back(create<GiftIcon>());
            icon->addFile("daily/gift" + std::to_string(number) + ".png", 0.6f);
            icon->setIconNum(number);
            icon->setIsClickFlag(Marker::Ring);
        }
        list_->addIconView({icons_.begin(), icons_.end()}, direction);
    }

    TableView& table() { return *view<TableView>(); }

    ListeningView* screen_ = nullptr;
    GameListView* list_ = nullptr;
    std::vector<GiftIcon*> icons_;
};

TEST_F(TableList, ATapChoosesOneIconButNotAnEmptySlot) {
    open({1920, 864});
    tap(icons_[0]);
    tap(icons_[1]);
    // A slot counts as empty when its picture is fully transparent. Tapping it neither clicks nor
    // takes the list_yes mark away from the icon chosen before.
    icons_[2]->child("icon")->setOpacity(0);
    tap(icons_[2]);
    EXPECT_THAT(allNamed("list_yes"), ElementsAre(Property(&Node::parent, icons_[1])));
    EXPECT_EQ(icons_[1]->clicks, 1);
    EXPECT_EQ(icons_[2]->clicks, 0);

    icons_[2]->child("icon")->setOpacity(255);
    pass(1_s);
    screenshot("table_list");
}

TEST_F(TableList, CellsAreAtLeastAHundredLong) {
    open();
    icons_[0]->setSize({80, 80});
    icons_[1]->setSize({140, 140});
    const float width = shown("quyu")->size().width;
    // The length along the list is raised to 100 for the 80 unit icon and kept at 140 for the
    // larger one; the width comes from the quyu area, not the icon.
    EXPECT_EQ(list_->getIconSize(0), (Size{width, 100}));
    EXPECT_EQ(list_->getIconSize(1), (Size{width, 140}));
    // Six icons have the indexes 0 to 5, so 6 is out of range and yields a zero size.
    EXPECT_EQ(list_->getIconSize(6), Size{});
}

TEST_F(TableList, ScrollsByFingerByButtonAndByItself) {
    open();
    // The smallest offset shows the start of the list and an offset of zero shows its end, so
    // scrolling towards the end raises y.
    const Vec2 top = list_->getListMinContentOffset();
    press(centerOf(icons_[2]));
    slideTo(fingerPosition() + Vec2{0, 100});
    EXPECT_THAT(table().contentOffset(), IsAt(top + Vec2{0, 100}));
    // A second finger on a button does not cost the table the end of the first one's touch.
    press(centerOf(shown("bottom")), 1);
    lift();
    lift(1);
    pass(0.6_s);
    EXPECT_THAT(table().contentOffset(), IsAt({}));
    // The first finger went down on this icon but then dragged the table, so its lift is not a
    // click.
    EXPECT_EQ(icons_[2]->clicks, 0);
    press(centerOf(icons_[5]), 1);
    lift(1);
    EXPECT_EQ(icons_[5]->clicks, 1);

    tap("top");
    pass(0.6_s);
    EXPECT_THAT(table().contentOffset(), IsAt(top));
    list_->playStartSlideEnd();
    pass(0.6_s);
    EXPECT_THAT(table().contentOffset(), IsAt({}));
    list_->playEndSlideStart();
    pass(0.6_s);
    EXPECT_THAT(table().contentOffset(), IsAt(top));
}

TEST_F(TableList, AnIconComesOutOnlyAcrossTheListAndBeyondSixtyUnits) {
    open({2048, 1360});
    const auto comesOut = [&](Node* icon, Vec2 way) {
        press(centerOf(icon));
        // The window is 2048 by 1360, and the factor 2 turns list units into window pixels: a pull
        // of 61 units moves the finger 122 pixels.
        slideTo(fingerPosition() + way * 2);
        const bool out = shown("drop_view") != nullptr;
        // The icon hides while its copy is out, so it is not seen twice, and must be back 0.4
        // seconds after the lift.
        EXPECT_EQ(icon->isVisible(), !out);
        lift();
        pass(0.4_s);
        EXPECT_TRUE(icon->isVisible());
        return out;
    };
    // Far enough, but pulling out is off until setIsDroped(true).
    EXPECT_FALSE(comesOut(icons_[0], {-61, 0}));
    list_->setIsDroped(true);
    EXPECT_FALSE(comesOut(icons_[0], {-59, 0}));
    EXPECT_TRUE(comesOut(icons_[1], {-61, 0}));
    EXPECT_EQ(icons_[1]->clicks, 0);
    icons_[1]->child("icon")->setOpacity(0);
    EXPECT_FALSE(comesOut(icons_[1], {-61, 0}));

    // With the icons in a row the axes swap: a pull up now crosses the list, while a sideways pull
    // runs along it.
    fill(LIST_HORIZONTAL);
    EXPECT_TRUE(comesOut(icons_[0], {0, 61}));
    EXPECT_FALSE(comesOut(icons_[0], {61, 0}));
}

TEST_F(TableList, TheTabTogglesItAndOkConfirmsOnce) {
    open();
    tap("up");
    pass(0.3_s);
    EXPECT_GT(list_->x(), 0);
    tap("up");
    pass(0.7_s);
    EXPECT_TRUE(list_->isVisible());
    EXPECT_THAT(list_->position(), IsAt({}));

    tap("btn_ok");
    tap("btn_ok");
    EXPECT_THAT(screen_->events, ElementsAre("game_listview_btn_ok"));
    // The list hides only after its slide: still visible half a second after the taps, hidden a
    // tenth later, with its background wholly past the right edge.
    pass(0.5_s);
    EXPECT_TRUE(list_->isVisible());
    pass(0.1_s);
    EXPECT_FALSE(list_->isVisible());
    EXPECT_GE(list_->ui("bg")->boxInWindow().left(), kDesignSize.width);
}

}  // namespace
