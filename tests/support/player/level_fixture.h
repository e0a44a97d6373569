#pragma once

#include "support/game_fixture.h"
#include "support/player/level_player.h"

namespace support {

/// A test that plays a level: begin with `openLevel` or `winLevel`. A warning fails it.
class LevelFixture : public testing::Test, public LevelPlayer {
protected:
    ~LevelFixture() override { EXPECT_THAT(takeWarnings(), testing::IsEmpty()); }
};

/// The same once for each shape of window, which is `GetParam()`:
///
///     using Level1AtShape = support::LevelShapeFixture;
///     AT_EVERY_WINDOW_SHAPE(Level1AtShape);
///     TEST_P(Level1AtShape, IsWon) { EXPECT_TRUE(winLevel(1, GetParam())); }
class LevelShapeFixture : public LevelFixture, public testing::WithParamInterface<engine::Size> {};

/// The design's own, a tablet, a square window and a wide phone.
constexpr engine::Size kWindowShapes[] = {{1024, 680}, {1024, 768}, {800, 800}, {1920, 864}};

inline std::string shapeName(const testing::TestParamInfo<engine::Size>& shape) {
    return std::to_string(static_cast<int>(shape.param.width)) + "x" +
           std::to_string(static_cast<int>(shape.param.height));
}

}  // namespace support

#define AT_EVERY_WINDOW_SHAPE(suite) \
    INSTANTIATE_TEST_SUITE_P(Window, suite, testing::ValuesIn(support::kWindowShapes), support::shapeName)
