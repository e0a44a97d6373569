/*
 * Places one small layout by a table of alignments and scalings and compares the box it ends up
 * with.
 */
#include "frame/reader_manager.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace testing;

namespace {

using Fitting = support::GameFixture;

TEST_F(Fitting, PlacesALayoutInTheWindowByTheTable) {
    using A = ALIGNTYPE;
    using S = SCALETYPE;
    // The window is four times as wide as this design, and twice as high.
    const Size design{300, 400};
    launch({.scene = CURRENTSCENE::AdsOnly, .size = {1200, 800}});
    // The y axis points up. Fit takes the smaller factor, 2, giving 600 x 800 at x = (1200 - 600)
    // / 2 = 300. Cover takes the larger, 4, giving 1200 x 1600 at y = (800 - 1600) / 2 = -400.
    // Values outside the enums act like None.
    const struct {
        A align;
        S scale;
        Rect box;
    } cases[] = {
        {A::None, S::None, {{0, 0}, {300, 400}}},         {A::Center, S::Fit, {{300, 0}, {600, 800}}},
        {A::Center, S::Cover, {{0, -400}, {1200, 1600}}}, {A::Center, S::Stretch, {{0, 0}, {1200, 800}}},
        {A::BottomLeft, S::Height, {{0, 0}, {600, 800}}}, {A::Top, S::Width, {{0, -800}, {1200, 1600}}},
        {A::TopLeft, S::None, {{0, 400}, {300, 400}}},    {A::Left, S::None, {{0, 200}, {300, 400}}},
        {A::Top, S::None, {{450, 400}, {300, 400}}},      {A::BottomRight, S::None, {{900, 0}, {300, 400}}},
        {A::TopRight, S::None, {{900, 400}, {300, 400}}}, {A::Right, S::None, {{900, 200}, {300, 400}}},
        {A::Bottom, S::None, {{450, 0}, {300, 400}}},     {A{99}, S{99}, {{0, 0}, {300, 400}}},
    };
    for (const auto& [align, scale, box] : cases) {
        // The layout brings its own place, 7,7. Even None with None must end at 0,0, so that place
        // is overwritten.
        const Node* layout = ReaderManager::getNodeFromStudio(
            LayoutData{"layout a.csb size=300,400 at=7,7\n"}, align, scale, design);
        EXPECT_EQ(layout->box(), box) << static_cast<int>(align) << ", " << static_cast<int>(scale);
    }
}

}  // namespace
