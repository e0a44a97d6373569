/*
 * Drives scroll views and tables with made-up touches and checks where the content comes to rest.
 * The content offset is the place of the content's lower corner in the view, so a vertical view
 * shows its top at the least offset and its bottom at 0. The tests send began, moved and ended in
 * that order, and pass() lets flings and slides run on. Tables build on the same scrolling and add
 * cells and taps.
 */
#include "engine/engine_fixture.h"
#include "engine/widgets/table_view.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Direction = ScrollView::Direction;

Touch at(Vec2 location, int finger = 0) {
    return {finger, location, location, location};
}

class Scrolling : public EngineFixture {
protected:
    /// A view of 200 by 200 onto content 1000 high, with its top showing.
    ScrollView* addPage() {
        auto* page = addToScene<ScrollView>(Size{200, 200}, Direction::Vertical);
        page->setContentSize({200, 1000});
        // The least offset is 200 - 1000 = -800, which shows the top.
        page->setContentOffset(page->minContentOffset());
        return page;
    }

    /// A view of 200 by 200 onto cells of 100 by 100.
    TableView* addTable(Direction direction) {
        return addToScene<TableView>(
            Size{200, 200}, direction,
            TableSource{.cellCount = [this] { return cellCount_; },
                        .cellSize =
                            [](int) {
                                return Size{100, 100};
                            },
                        .makeCell = [](int) { return create<Node>(); },
                        .cellTapped = [this](int index) { taps_.push_back(index); }});
    }

    // No time passes between the touches, so a long enough drag still has its speed when the
    // finger lifts and can turn into a fling.
    static void drag(ScrollView* view, Vec2 from, Vec2 to) {
        view->touchBegan(at(from));
        view->touchMoved(at(to));
        view->touchEnded(at(to));
    }

    int cellCount_ = 5;
    std::vector<int> taps_;
};

// At scale 2 the page covers 400 by 400 of the window, so x 401 misses it. A finger that moves up
// by 100 shifts the content by 50, from -800 to -750, and its sideways move is ignored. Moving
// down to -500 would go past the end and stops at -800. A second finger changes nothing while the
// first one holds the page.
TEST_F(Scrolling, TheContentFollowsOneFingerAlongItsDirectionUpToItsEnds) {
    ScrollView* page = addPage();
    page->setScale(2);
    EXPECT_FALSE(page->touchBegan(at({401, 100})));
    ASSERT_TRUE(page->touchBegan(at({100, 100})));
    EXPECT_FALSE(page->touchBegan(at({50, 50}, 1)));

    page->touchMoved(at({50, 350}, 1));
    page->touchEnded(at({50, 350}, 1));
    page->touchMoved(at({160, 200}));
    EXPECT_EQ(page->contentOffset(), (Vec2{0, -750}));
    page->touchMoved(at({160, -500}));
    EXPECT_EQ(page->contentOffset(), (Vec2{0, -800}));
    page->touchEnded(at({160, -500}));

    scene().setVisible(false);
    EXPECT_FALSE(page->touchBegan(at({100, 100})));
}

TEST_F(Scrolling, AFlingGlidesToRestButAFingerThatRestedDoesNotFling) {
    ScrollView* page = addPage();
    drag(page, {100, 100}, {100, 120});
    pass(3.0_s);
    const Vec2 rest = page->contentOffset();
    // The drag alone would end at -780, so resting above -700 shows a glide, and staying below 0
    // shows that it stopped before the end.
    EXPECT_THAT(rest.y, testing::AllOf(testing::Gt(-700), testing::Lt(0)));

    page->touchBegan(at({100, 100}));
    page->touchMoved(at({100, 120}));
    // The finger rests before it lifts, which uses up its speed, so the content keeps just the 20
    // it was dragged.
    pass(0.5_s);
    page->touchEnded(at({100, 120}));
    pass(1.0_s);
    EXPECT_FLOAT_EQ(page->contentOffset().y, rest.y + 20);
}

TEST_F(Scrolling, ASlideReachesItsEndUnlessAFingerCatchesIt) {
    ScrollView* page = addPage();
    page->slideTo(page->maxContentOffset(), 0.5_s);
    pass(0.6_s);
    EXPECT_NEAR(page->contentOffset().y, 0, 0.01);

    page->slideTo(page->minContentOffset(), 0.5_s);
    pass(0.25_s);
    // The touch comes halfway through the slide from 0 to -800 and stops it near -400, where it
    // must stay.
    page->touchBegan(at({100, 100}));
    pass(1.0_s);
    EXPECT_NEAR(page->contentOffset().y, -400, 30);
}

TEST_F(Scrolling, ATableStartsAtItsFirstCellAndAShortOneStaysAtTheTop) {
    TableView* row = addTable(Direction::Horizontal);
    EXPECT_EQ(row->cellAt(1)->positionInWindow(), (Vec2{100, 0}));
    EXPECT_EQ(row->minContentOffset(), (Vec2{-300, 0}));

    TableView* column = addTable(Direction::Vertical);
    // Cells go down from the view's top at 200, so the first has its lower corner at 100 and the
    // fifth at 100 - 4 * 100 = -300.
    EXPECT_EQ(column->cellAt(0)->positionInWindow(), (Vec2{0, 100}));
    EXPECT_EQ(column->cellAt(4)->positionInWindow(), (Vec2{0, -300}));

    // One cell of 100 is shorter than the view of 200, so there is nothing to scroll, and the cell
    // keeps its place at the top instead of sinking to the bottom.
    cellCount_ = 1;
    column->reload();
    drag(column, {50, 150}, {50, 50});
    EXPECT_EQ(column->cellAt(0)->positionInWindow(), (Vec2{0, 100}));
    EXPECT_EQ(column->cellAt(1), nullptr);
    EXPECT_EQ(column->content()->childCount(), 1u);
}

// The first touch wavers by a few units and still taps cell 1. The second scrolls the cells up by
// 100 and taps none, so the third finds cell 2 at the same place. The fourth lands beside the
// cells, which are 100 wide in a view of 200.
TEST_F(Scrolling, OnlyATouchThatDidNotScrollTapsItsCell) {
    TableView* table = addTable(Direction::Vertical);
    drag(table, {50, 50}, {52, 53});
    drag(table, {50, 50}, {50, 150});
    drag(table, {50, 50}, {50, 50});
    drag(table, {150, 50}, {150, 50});

    table->touchBegan(at({50, 150}));
    EXPECT_EQ(table->touchedCell(), 1);
    // A touched cell that is cleared before the finger lifts is not tapped, so the list of taps
    // gains no further 1.
    table->clearTouchedCell();
    table->touchEnded(at({50, 150}));
    EXPECT_THAT(taps_, ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine
