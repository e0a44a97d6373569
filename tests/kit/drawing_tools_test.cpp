/*
 * Tests the eraser, the paint bucket and the line pen on a page of 40 by 40 pixels, mostly by
 * counting pixels of one colour. Touches are given in page points and turned into window points,
 * which the tools must turn back. The eraser and the bucket work on pixels of their own that
 * replace the sprite's picture, while the pen draws into a node below the sprite.
 */
#include "engine/engine_fixture.h"
#include "kit/paint/eraser.h"
#include "kit/paint/flood_fill.h"
#include "kit/paint/line_pen.h"

using namespace engine;
using namespace kit;
using namespace testing;

namespace {

constexpr int kSide = 40;
// Leaves 10 columns on the left of the line and 29 on the right, so a fill that leaks shows in the
// count.
constexpr int kWallColumn = 10;
constexpr Color kRed{255, 0, 0};
constexpr Vec2 kCorner{100, 100};

/// A white page that a black line parts from top to bottom, shown at twice its size.
class DrawingTools : public EngineFixture {
protected:
    DrawingTools() {
        Image page(kSide, kSide, kWhite);
        for (int row = 0; row < kSide; ++row) page.at(kWallColumn, row) = kBlack;
        page.savePng(folder() / "page.png");
        // The eraser keeps its pixels by file name, so two sprites need two files even with the
        // same content.
        page.savePng(folder() / "other.png");
        sprite_ = addPage("page.png");
    }

    Sprite* addPage(const std::string& file) {
        Sprite* sprite = addToScene<Sprite>(file);
        sprite->setAnchor({});
        sprite->setPosition(kCorner);
        sprite->setScale(2);
        return sprite;
    }

    // With its anchor at the corner and a scale of 2, the page's point {5, 5} lies at {110, 110}
    // in the window.
    static Vec2 inWindow(Vec2 point) { return kCorner + point * 2; }
    static Touch touchAt(Vec2 point) { return {0, inWindow(point), {}, {}}; }
    long coloured(Color color) const { return std::ranges::count(bucket_.picture().pixels(), color); }
    long holesIn(const std::string& file) const {
        return std::ranges::count(eraser_.getInitImageIcon(file)->pixels(), kTransparent);
    }

    EatManager& eraser_ = *EatManager::getInstance();
    ColorManager& bucket_ = *ColorManager::getInstance();
    DrawLineManager& pen_ = *DrawLineManager::getInstance();
    Sprite* sprite_;
};

TEST_F(DrawingTools, ErasingStopsAtEveryEdge) {
    // The centres lie near an edge, on two corners, outside but within reach, in the middle, and
    // so far off that nothing may be erased.
    for (Vec2 center : {Vec2{38.5f, 20}, {0, 0}, {39, 40}, {-3, 41}, {20, 20}, {500, 20}}) {
        // Restores the page, or the holes of the previous centre would still be there.
        eraser_.clearDrawImage("page.png");
        eraser_.onClick(touchAt(center), 5, sprite_);
        const Image& page = *eraser_.getInitImageIcon("page.png");
        for (int x = 0; x < kSide; ++x) {
            // Points count upwards from 1 and rows downwards from 0: height 40 is row 0, and
            // height 1 is row 39.
            for (int y = 1; y <= kSide; ++y) {
                const Vec2 way = Vec2{static_cast<float>(x), static_cast<float>(y)} - center;
                // The circle excludes its rim: around {20, 20} the pixel at {24, 20} goes, while
                // the one at {25, 20}, exactly 5 away, stays.
                ASSERT_EQ(page.at(x, kSide - y) == kTransparent, way.x * way.x + way.y * way.y < 25)
                    << x << ", " << y << " around " << center.x << ", " << center.y;
            }
        }
    }
    EXPECT_EQ(sprite_->picture(), "") << "it shows the bitten pixels";
}

TEST_F(DrawingTools, TwoSpritesKeepTheirOwnHoles) {
    Sprite* other = addPage("other.png");
    // A radius of 1 clears just the pixel that is hit. Going back to the first sprite must add to
    // its old hole and not start from a whole page.
    eraser_.onClick(touchAt({5, 5}), 1, sprite_);
    eraser_.onClick(touchAt({6, 6}), 1, other);
    eraser_.onClick(touchAt({7, 7}), 1, sprite_);
    EXPECT_EQ(holesIn("page.png"), 2);
    EXPECT_EQ(holesIn("other.png"), 1);
}

TEST_F(DrawingTools, AFillReachesTheEdgesAndStopsAtTheOutline) {
    bucket_.addColorImage(sprite_, "page.png");
    // One miss is on the line itself; the others lie one step past the right, lower and upper
    // edges, where the valid heights are 1 to 40.
    for (Vec2 miss : {Vec2{kWallColumn, 20}, {kSide, 20}, {20, 0}, {20, kSide + 1}}) {
        bucket_.drawColor(inWindow(miss), kRed);
    }
    EXPECT_EQ(coloured(kRed), 0);

    bucket_.drawColor(inWindow({kSide - 1, kSide}), kRed);
    // The 29 columns to the right of the line, 1160 pixels; the line and the 400 on its left are
    // untouched.
    EXPECT_EQ(coloured(kRed), (kSide - kWallColumn - 1) * kSide);
    // A fill that tells visited pixels by their colour alone would not end here, since the new
    // colour is the old one.
    bucket_.drawColor(inWindow({0, 1}), kWhite);
    EXPECT_EQ(coloured(kWhite), kWallColumn * kSide) << "filled with its own colour";
    EXPECT_EQ(coloured(kBlack), kSide);
    EXPECT_EQ(sprite_->picture(), "");
}

TEST_F(DrawingTools, AWideFillOnTheOutlineColoursBothSides) {
    bucket_.addColorImage(sprite_, "page.png");
    bucket_.drawCircleColor(inWindow({kWallColumn, 20}), kRed);
    // The circle reaches over the line and so starts a fill on either side. The 400 and 1160
    // pixels turn red, and the line itself keeps its colour.
    EXPECT_EQ(coloured(kRed), (kSide - 1) * kSide);
}

TEST_F(DrawingTools, ThePenJoinsItsPointsInTheParentsSpace) {
    pen_.addDraw(sprite_);
    // A move without a beginning draws from the origin. After a beginning, each move starts where
    // the one before it ended.
    pen_.onDrawMove(inWindow({4, 4}), 3, kRed);
    pen_.onDrawBegin(inWindow({10, 10}));
    pen_.onDrawMove(inWindow({20, 10}), 5, kBlack);
    pen_.onDrawMove(inWindow({20, 30}), 5, kBlack);
    EXPECT_THAT(static_cast<DrawNode*>(sprite_->children().at(0))->lines(),
                ElementsAre(FieldsAre(Vec2{0, 0}, Vec2{4, 4}, 3, kRed),
                            FieldsAre(Vec2{10, 10}, Vec2{20, 10}, 5, kBlack),
                            FieldsAre(Vec2{20, 10}, Vec2{20, 30}, 5, kBlack)));
    pen_.removeDraw();
    EXPECT_EQ(sprite_->childCount(), 0);
}

TEST_F(DrawingTools, DoNothingBeforeTheyHaveSomethingToWorkOn) {
    // No page, colour image or drawing node has been handed over yet, so each call has to return
    // without effect and the sprite still shows its file.
    eraser_.onChangeRGB(1, 1);
    eraser_.onClick(touchAt({5, 5}), 5, nullptr);
    bucket_.drawColor(inWindow({5, 5}), kRed);
    bucket_.drawCircleColor(inWindow({5, 5}), kRed);
    bucket_.decodeDrawImage({5, 5}, kRed);
    bucket_.drawImageEnd();
    pen_.onDrawBegin({});
    pen_.onDrawMove({5, 5}, 2, kRed);
    pen_.removeDraw();
    EXPECT_FALSE(bucket_.onClickColor(1, 1));
    EXPECT_EQ(sprite_->picture(), "page.png");
}

}  // namespace
