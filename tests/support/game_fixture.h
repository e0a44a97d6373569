#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "support/player.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace engine

namespace support {

/// A test that plays the real game: begin with `launch({.scene = ...})`. A warning that the test does not
/// take, such as that of a missing asset, fails it.
class GameFixture : public testing::Test, public Player {
protected:
    ~GameFixture() override { EXPECT_THAT(takeWarnings(), testing::IsEmpty()); }

    /// Launches on a screen with nothing but the button bar, and adds a view of the test's own as the screen.
    template <class T, class... Arguments>
    T* launchWith(Arguments&&... arguments) {
        launch({.scene = frame::CURRENTSCENE::AdsOnly});
        T* view = engine::create<T>(std::forward<Arguments>(arguments)...);
        frame::MainLayer::getInstance()->addUINode(view);
        return view;
    }
};

/// Matches a point within half a pixel, or the given distance.
inline auto IsAt(engine::Vec2 point, float within = 0.5f) {
    return testing::AllOf(testing::Field("x", &engine::Vec2::x, testing::FloatNear(point.x, within)),
                          testing::Field("y", &engine::Vec2::y, testing::FloatNear(point.y, within)));
}

}  // namespace support
