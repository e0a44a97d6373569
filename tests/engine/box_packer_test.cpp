/*
 * Checks the packer that hands out boxes on a page and takes them back. Most tests go through
 * Page, which remembers the boxes in use and checks each new one against them, so even the random
 * tests notice an overlap at once. Random numbers come from fixed seeds, which makes a failure
 * repeatable with the same standard library.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/box_packer.h"

namespace engine {
namespace {

// Right and bottom lie just outside a box, so boxes that only touch do not overlap: one from 0 to
// 64 and one from 64 to 128 are clear of each other.
bool overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Checks each box as it is given: on the page, of the size asked for, and clear of every other.
class Page {
public:
    Page(int width, int height) : width_(width), height_(height), packer_(width, height) {}

    std::optional<PixelBox> take(int width, int height) {
        const auto box = packer_.take(width, height);
        // A refusal is passed on unjudged; the test decides whether it was due.
        if (!box) return box;
        EXPECT_EQ(box->right - box->left, width);
        EXPECT_EQ(box->bottom - box->top, height);
        EXPECT_TRUE(box->left >= 0 && box->top >= 0 && box->right <= width_ && box->bottom <= height_);
        for (const PixelBox& other : taken_) EXPECT_FALSE(overlap(*box, other));
        taken_.push_back(*box);
        return box;
    }

    void giveBack(std::size_t index) {
        packer_.giveBack(taken_[index]);
        // The boxes behind it move down by one index, so giving back index 0 twice returns the
        // first two boxes.
        taken_.erase(taken_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::size_t count() const { return taken_.size(); }
    bool isEmpty() const { return packer_.isEmpty(); }

private:
    int width_;
    int height_;
    BoxPacker packer_;
    std::vector<PixelBox> taken_;
};

TEST(BoxPacker, FillsAPageWithEqualBoxesAndNoMore) {
    Page page(256, 256);
    // 256 / 64 = 4 boxes a side, so 16 fill the page without a gap.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(page.take(64, 64)) << i;
    EXPECT_FALSE(page.take(64, 64));
    EXPECT_FALSE(page.take(1, 1));

    // What comes back is given again, wherever it lies.
    page.giveBack(5);
    EXPECT_TRUE(page.take(64, 64));
    page.giveBack(0);
    page.giveBack(0);
    // Needs the first two boxes to lie side by side and their room to be joined; neither 64 wide
    // gap would do alone.
    EXPECT_TRUE(page.take(128, 64));
}

TEST(BoxPacker, RefusesBoxesThatCannotFit) {
    BoxPacker packer(128, 96);
    EXPECT_FALSE(packer.take(129, 10));
    EXPECT_FALSE(packer.take(10, 97));
    EXPECT_FALSE(packer.take(0, 10));
    EXPECT_FALSE(packer.take(10, -1));
    // The refused requests must leave no trace, or the whole page could not be given next.
    EXPECT_TRUE(packer.isEmpty());
    EXPECT_TRUE(packer.take(128, 96));
}

TEST(BoxPacker, RoomThatIsGivenBackJoinsTheRoomBesideIt) {
    Page page(128, 128);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(page.take(64, 64));
    page.giveBack(0);
    // Only one quarter is free, and a half does not fit in it.
    EXPECT_FALSE(page.take(128, 64));
    // Whichever box went first, one of those left lies beside it.
    for (std::size_t i = 0; i < page.count(); ++i) {
        // Each try works on a copy, packer included, so it starts again from three quarters in
        // use. The quarter diagonally opposite makes no half, hence the loop over all three.
        Page copy = page;
        copy.giveBack(i);
        if (copy.take(128, 64) || copy.take(64, 128)) return;
    }
    ADD_FAILURE() << "no two free quarters side by side took a half";
}

// Pictures of many sizes must not leave much of a page unused before it counts as full.
TEST(BoxPacker, FillsMostOfAPageWithBoxesOfMixedSizes) {
    std::mt19937 random(3);
    std::uniform_int_distribution side(20, 130);
    for (int round = 0; round < 5; ++round) {
        Page page(512, 512);
        long area = 0;
        // The page counts as full after 20 refusals in a row; a box that fits starts the count
        // again, as a smaller one may still find room.
        for (int misses = 0; misses < 20;) {
            const int width = side(random), height = side(random);
            if (page.take(width, height)) {
                area += long{width} * height;
                misses = 0;
            } else {
                ++misses;
            }
        }
        // The share of the 262144 pixels that ended up in boxes.
        EXPECT_GT(static_cast<double>(area) / (512 * 512), 0.8) << "round " << round;
    }
}

TEST(BoxPacker, StaysSoundThroughRandomUseAndEndsEmpty) {
    std::mt19937 random(7);
    Page page(256, 512);
    std::uniform_int_distribution side(1, 140);
    for (int round = 0; round < 4000; ++round) {
        // About one round in three gives a box back, so the page fills up and then keeps changing
        // while nearly full.
        if (page.count() > 0 && random() % 3 == 0) {
            page.giveBack(random() % page.count());
        } else {
            page.take(side(random), side(random));
        }
    }
    // Guards the test itself: an almost empty page would prove little.
    EXPECT_GT(page.count(), 10u);
    while (page.count() > 0) page.giveBack(random() % page.count());
    // The boxes went back in random order, and still all the room has to join into one piece.
    EXPECT_TRUE(page.isEmpty());
    EXPECT_TRUE(page.take(256, 512)) << "the whole page is free again";
}

}  // namespace
}  // namespace engine
