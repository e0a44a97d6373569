#include <gtest/gtest.h>

#include <random>

#include "engine/render/shelf_packer.h"

namespace engine {
namespace {

bool overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Checks each box as it is given: on the page, of the size asked for, and clear of every other.
class Page {
public:
    Page(int width, int height) : width_(width), height_(height), packer_(width, height) {}

    std::optional<PixelBox> take(int width, int height) {
        const auto box = packer_.take(width, height);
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
        taken_.erase(taken_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::size_t count() const { return taken_.size(); }
    bool isEmpty() const { return packer_.isEmpty(); }

private:
    int width_;
    int height_;
    ShelfPacker packer_;
    std::vector<PixelBox> taken_;
};

TEST(ShelfPacker, FillsAPageWithEqualBoxesAndNoMore) {
    Page page(256, 256);
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(page.take(64, 64)) << i;
    EXPECT_FALSE(page.take(64, 64));
    EXPECT_FALSE(page.take(1, 1));

    // What comes back is given again, wherever it lies.
    page.giveBack(5);
    EXPECT_TRUE(page.take(64, 64));
    page.giveBack(0);
    page.giveBack(0);
    EXPECT_TRUE(page.take(128, 64));
}

TEST(ShelfPacker, RefusesBoxesThatCannotFit) {
    ShelfPacker packer(128, 96);
    EXPECT_FALSE(packer.take(129, 10));
    EXPECT_FALSE(packer.take(10, 97));
    EXPECT_FALSE(packer.take(0, 10));
    EXPECT_FALSE(packer.take(10, -1));
    EXPECT_TRUE(packer.isEmpty());
    EXPECT_TRUE(packer.take(128, 96));
}

// A row that empties is free for boxes of any height, and rows that empty beside each other join.
TEST(ShelfPacker, EmptiedRowsServeOtherHeights) {
    Page page(128, 128);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(page.take(128, 32));
    EXPECT_FALSE(page.take(16, 16));
    page.giveBack(1);
    page.giveBack(1);
    // The two middle rows, 64 pixels high, now take one box that high.
    EXPECT_TRUE(page.take(100, 64));
    EXPECT_FALSE(page.take(16, 16));

    page.giveBack(2);
    // A row of 64 is split for a low box, and the rest of it takes another.
    EXPECT_TRUE(page.take(128, 16));
    EXPECT_TRUE(page.take(128, 40));
    EXPECT_FALSE(page.take(16, 16));
}

TEST(ShelfPacker, ABoxGivenBackJoinsTheFreeColumnsBesideIt) {
    Page page(128, 128);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(page.take(32, 90));
    page.giveBack(0);
    page.giveBack(1);
    EXPECT_FALSE(page.take(64, 90)) << "two gaps of 32";
    page.giveBack(0);
    EXPECT_TRUE(page.take(96, 90)) << "the gaps and the box between them";
}

TEST(ShelfPacker, StaysSoundThroughRandomUseAndEndsEmpty) {
    std::mt19937 random(7);
    Page page(256, 512);
    std::uniform_int_distribution side(1, 140);
    for (int round = 0; round < 4000; ++round) {
        if (page.count() > 0 && random() % 3 == 0) {
            page.giveBack(random() % page.count());
        } else {
            page.take(side(random), side(random));
        }
    }
    EXPECT_GT(page.count(), 10u);
    while (page.count() > 0) page.giveBack(random() % page.count());
    EXPECT_TRUE(page.isEmpty());
    EXPECT_TRUE(page.take(256, 512)) << "the whole page is free again";
}

}  // namespace
}  // namespace engine
