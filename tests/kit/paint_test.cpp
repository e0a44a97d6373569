/*
 * Tests painting with a finger on a sprite's pixels and measuring how far the canvas matches a
 * target picture. The fixture saves a black canvas and a one-colour target as files; stroke()
 * begins at one point and paints to another, and the results are read from the image that
 * DrawManager keeps under the canvas's file name. Window points and canvas pixels coincide, so
 * expected shapes can be worked out by hand.
 */
#include "engine/engine_fixture.h"
#include "engine/render/image_texture.h"
#include "engine/scene/sprite.h"
#include "kit/game_helper.h"
#include "kit/paint/canvas.h"
#include "kit/paint/coverage.h"
#include "kit/paint/draw_manager.h"

using namespace engine;
using namespace kit;
using namespace testing;

namespace {

constexpr int kSide = 200;
constexpr Color kBare{0, 0, 0, 255};
constexpr Color kPaint{200, 100, 50, 255};

/// A sprite whose pixels lie on the window's, showing a bare canvas.
class Painting : public EngineFixture {
protected:
    Painting() {
        Image(kSide, kSide, kBare).savePng(folder() / "canvas.png");
        Image(kSide, kSide, kPaint).savePng(folder() / "target.png");
        sprite_ = addToScene<Sprite>("canvas.png");
        sprite_->setAnchor({});
    }

    void stroke(Vec2 from, Vec2 to, DRAWTYPE type = DRAW_COPY, int radius = 30,
                const std::string& target = "target.png") {
        Canvas::beginStroke(from);
        Canvas{"canvas.png", type, radius}.paint(sprite_, to, target);
    }

    const Image& canvas() { return *DrawManager::getInstance()->getInitImageIcon("canvas.png"); }
    // Rows count from the top but window y counts upwards, so y = 200 is row 0 and y = 1 the last
    // row. Hence the loops over y run from 1 to kSide.
    Color pixel(int x, int y) { return canvas().at(x, kSide - y); }
    long paintedCount() { return kSide * kSide - std::ranges::count(canvas().pixels(), kBare); }
    bool showsTheFile() const { return sprite_->picture() == "canvas.png"; }

    Sprite* sprite_;
};

TEST_F(Painting, ACopyStrokeIsABandWithADiscAtItsTip) {
    stroke({60, 100}, {100, 100});
    for (int x = 0; x < kSide; ++x) {
        for (int y = 1; y <= kSide; ++y) {
            // The band is the line from 60 to 100, widened by 5 at both ends and by the radius of
            // 30 to each side.
            const bool inBand = x >= 55 && x <= 105 && y >= 70 && y <= 130;
            const bool inDisc = (x - 100) * (x - 100) + (y - 100) * (y - 100) < 30 * 30;
            ASSERT_EQ(pixel(x, y), inBand || inDisc ? kPaint : kBare) << x << ", " << y;
        }
    }
}

TEST_F(Painting, ACoverStrokeFadesFromItsLineToItsEdge) {
    stroke({60, 100}, {100, 100}, DRAW_COVER);
    EXPECT_EQ(pixel(60, 100), kPaint);
    // 15 of 30 units from the line the paint counts half: (200, 100, 50) over black gives (100,
    // 50, 25).
    EXPECT_EQ(pixel(60, 115), (Color{100, 50, 25, 255}));
    EXPECT_EQ(pixel(60, 130), kBare);
    EXPECT_EQ(pixel(59, 100), kBare);
}

TEST_F(Painting, ACoverStripThatRoundingCarriesBeyondTheRadiusPaintsNothingThere) {
    // For the largest float below 4, adding the radius of 30 rounds to 34, so the strip can reach
    // a pixel slightly more than 30 from the line.
    const float justUnderFour = std::nextafter(4.0f, 0.0f);
    stroke({30, justUnderFour}, {90, justUnderFour}, DRAW_COVER);
    EXPECT_EQ(pixel(40, 3), kPaint);
    EXPECT_EQ(pixel(40, 34), kBare);
}

TEST_F(Painting, AClearStrokeKeepsSixTenthsOfTheDifferenceEachTime) {
    // The gap to 200 shrinks from 200 to 120, 72 and 43.2, which leaves 80, 128 and 156.8, cut to
    // 156.
    for (int expected : {80, 128, 156}) {
        stroke({100, 100}, {100, 100}, DRAW_CLEAR);
        EXPECT_EQ(pixel(100, 120).red, expected);
    }
}

TEST_F(Painting, AnEvenDiagonalIsWalkedInRows) {
    stroke({50, 50}, {120, 120});
    EXPECT_EQ(pixel(20, 45), kPaint);
    // Walked in rows, the band overhangs its start by 5, so y = 45 is painted and 44 is not.
    // Walking in columns would reach 30 down and paint it.
    EXPECT_EQ(pixel(50, 44), kBare);
}

TEST_F(Painting, AFingerAtRestPaintsOnlyWhereItIsAndNothingWrapsAroundAnEdge) {
    stroke({199, 3}, {199, 3});
    EXPECT_EQ(pixel(199, 1), kPaint);
    for (int y = 1; y <= kSide; ++y) ASSERT_EQ(pixel(0, y), kBare) << y;
}

TEST_F(Painting, TheSpriteIsRefreshedByTheThirdStrokeOrTheNextThatPaints) {
    stroke({50, 50}, {51, 50});
    stroke({50, 50}, {51, 50});
    // This third stroke misses the canvas, so the refresh that is due waits for the next one that
    // paints.
    stroke({900, 600}, {901, 600});
    EXPECT_TRUE(showsTheFile());
    stroke({50, 50}, {51, 50});
    EXPECT_FALSE(showsTheFile());
    EXPECT_EQ(DrawManager::getInstance()->getDrawLockNum(), 0);
}

TEST_F(Painting, UnusableBrushesAndTargetsPaintNothing) {
    stroke({50, 50}, {90, 50}, DRAW_COPY, 0);
    stroke({50, 50}, {90, 50}, DRAW_COVER, -5);

    Image(20, 20, kBare).savePng(folder() / "small.png");
    stroke({50, 50}, {90, 50}, DRAW_COPY, 30, "small.png");
    EXPECT_EQ(GameHelper::getDrawColorPercent("canvas.png", "small.png"), 0);
    // One warning comes from the stroke and one from the percentage, as the 20 by 20 target does
    // not fit the canvas.
    EXPECT_THAT(takeWarnings(), AllOf(SizeIs(2), Each(HasSubstr("small.png"))));

    sprite_->setScale(0);
    stroke({50, 50}, {90, 50});
    EXPECT_EQ(paintedCount(), 0);
}

TEST_F(Painting, CoverageFollowsThePaintUntilTheCanvasIsCleared) {
    stroke({0, 100}, {200, 100});
    // Rows 70 to 130 are 61 of 200, which is 30.5 percent.
    EXPECT_FLOAT_EQ(GameHelper::getDrawColorPercent("canvas.png", "target.png"), 30.5f);
    DrawManager::getInstance()->clearDrawImage("canvas.png");
    EXPECT_EQ(GameHelper::getDrawColorPercent("canvas.png", "target.png"), 0);
    DrawManager::getInstance()->drawImageAll("canvas.png", "target.png");
    EXPECT_EQ(GameHelper::getDrawColorPercent("canvas.png", "target.png"), 100);
}

TEST(Coverage, CountsPixelsThatShowAndMatchesThemExactly) {
    struct Case {
        Color own, wanted;
        float percent;  // beside one pixel that matches
    };
    // A pixel counts if its alpha is at least 20 in either image, and then has to match exactly.
    // With alpha 19 on both sides the pair is left out, so the one matching pixel makes 100; an
    // alpha of 254 against 255 makes 50.
    for (const Case& pair :
         {Case{{1, 2, 3, 255}, {1, 2, 3, 255}, 100}, Case{{1, 2, 3, 254}, {1, 2, 3, 255}, 50},
          Case{{9, 9, 9, 19}, {1, 2, 3, 19}, 100}, Case{{9, 9, 9, 20}, kTransparent, 50},
          Case{kTransparent, {9, 9, 9, 20}, 50}}) {
        for (int column : {1, 69}) {
            Image canvas(70, 1), target(70, 1);
            canvas.at(0, 0) = target.at(0, 0) = kPaint;
            canvas.at(column, 0) = pair.own;
            target.at(column, 0) = pair.wanted;
            EXPECT_EQ(matchingPercent(canvas, target), pair.percent);
        }
    }
    // No pixel shows in either image, so there is no total to divide by, and the answer is 0.
    EXPECT_EQ(matchingPercent(Image(8, 8), Image(8, 8)), 0);
}

TEST_F(Painting, AMaskCutsAwayWhatShowsOutsideIt) {
    constexpr Color kFaint{200, 100, 50, 19};
    // A mask alpha of 20 cuts and 21 keeps. The last picture pixel lies outside the mask too, but
    // at alpha 19 it is left as it was.
    Image mask(3, 1, {0, 0, 0, 20}), picture(3, 1, kPaint);
    mask.at(0, 0).alpha = 21;
    picture.at(2, 0) = kFaint;
    mask.savePng(folder() / "mask.png");
    picture.savePng(folder() / "picture.png");

    GameHelper::resetSpriteShow(sprite_, "mask.png", "picture.png");
    EXPECT_THAT(static_cast<const ImageTexture&>(*sprite_->texture()).image().pixels(),
                ElementsAre(kPaint, kTransparent, kFaint));
}

}  // namespace
