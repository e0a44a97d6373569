#include "support/player/level_fixture.h"

using Level1AtShape = support::LevelShapeFixture;
AT_EVERY_WINDOW_SHAPE(Level1AtShape);

TEST_P(Level1AtShape, IsWonFromTheMap) {
    EXPECT_TRUE(winLevel(1, GetParam()));
}
