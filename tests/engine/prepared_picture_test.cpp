#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/drawing_fixture.h"
#include "engine/render/prepared_picture.h"

namespace engine {
namespace {

/// A transparent picture with opaque boxes, and a hole of glass in them.
Image picture(int width, int height, std::initializer_list<PixelBox> opaque, PixelBox glass = {}) {
    Image image(width, height);
    for (const PixelBox& box : opaque) {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) image.at(x, y) = kRed;
        }
    }
    for (int y = glass.top; y < glass.bottom; ++y) {
        for (int x = glass.left; x < glass.right; ++x) image.at(x, y) = {255, 0, 0, 254};
    }
    return image;
}

/// The solid part in pixels of the picture as it was given, rows from the top.
PixelBox inPixels(const Rect& solid, const Image& image) {
    const auto width = static_cast<float>(image.width()), height = static_cast<float>(image.height());
    return {static_cast<int>(std::lround(solid.left() * width)),
            static_cast<int>(std::lround((1 - solid.top()) * height)),
            static_cast<int>(std::lround(solid.right() * width)),
            static_cast<int>(std::lround((1 - solid.bottom()) * height))};
}

/// Filtering reads a pixel beyond each edge, so those must be opaque too.
bool isOpaqueWithItsNeighbours(const PixelBox& box, const Image& image) {
    for (int y = box.top - 1; y <= box.bottom; ++y) {
        for (int x = box.left - 1; x <= box.right; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < image.width() && y < image.height();
            if (!inside || image.at(x, y).alpha != 255) return false;
        }
    }
    return true;
}

TEST(PreparedPicture, TheSolidPartIsOpaqueAsFilteredAndAsLargeAsBlocksAllow) {
    struct Case {
        const char* name;
        Image image;
        int halvings;
        /// Of the solid part; zero for none.
        int leastWidth, leastHeight;
    };
    const Case cases[] = {
        {"a panel with a margin", picture(100, 80, {{10, 6, 90, 74}}), 0, 62, 46},
        {"the same, halved", picture(200, 160, {{20, 12, 180, 148}}), 1, 62, 46},
        {"the larger of two panels", picture(120, 60, {{0, 0, 30, 60}, {40, 10, 120, 50}}), 0, 62, 30},
        // The largest box lies beside the glass, not across it.
        {"a frame round glass", picture(96, 96, {{0, 0, 96, 96}}, PixelBox{40, 8, 56, 88}), 0, 30, 78},
        {"translucent all over", picture(64, 64, {}, PixelBox{0, 0, 64, 64}), 0, 0, 0},
        {"a thin line", picture(64, 64, {{0, 30, 64, 36}}), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedPicture prepared = PreparedPicture::of(c.image, c.halvings);
        if (c.leastWidth == 0) {
            EXPECT_FALSE(prepared.solid.hasArea());
            continue;
        }
        const int scale = 1 << c.halvings;
        const PixelBox box = inPixels(prepared.solid, c.image);
        EXPECT_TRUE(isOpaqueWithItsNeighbours(
            {box.left - scale + 1, box.top - scale + 1, box.right + scale - 1, box.bottom + scale - 1},
            c.image));
        EXPECT_GE((box.right - box.left) / scale, c.leastWidth);
        EXPECT_GE((box.bottom - box.top) / scale, c.leastHeight);
    }
}

// Clamped at its edges, an opaque picture hides all that it covers.
TEST(PreparedPicture, AnOpaquePictureIsSolidAllOver) {
    Image stripes(30, 20, kGreen);
    for (int x = 0; x < 30; x += 2) stripes.at(x, 5) = kRed;
    EXPECT_EQ(PreparedPicture::of(stripes, 0).solid, (Rect{{0, 0}, {1, 1}}));
}

TEST(PreparedPicture, ARandomPictureNeverHasGlassInItsSolidPart) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        Image image(120, 90, kRed);
        for (int dot = 0; dot < 12; ++dot) {
            image.at(std::uniform_int_distribution(0, 119)(random),
                     std::uniform_int_distribution(0, 89)(random)) = {0, 0, 255, 128};
        }
        // A dozen dots always leave a box of opaque blocks between them.
        const PreparedPicture prepared = PreparedPicture::of(image, 0);
        ASSERT_TRUE(prepared.solid.hasArea()) << "round " << round;
        EXPECT_TRUE(isOpaqueWithItsNeighbours(inPixels(prepared.solid, image), image)) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
