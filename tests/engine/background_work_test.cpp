/*
 * Checks where background work runs and when its product is handed over. Products arrive during a
 * step, on the main thread; the work itself runs on a picture thread if decodeAhead has started
 * one, and otherwise in the step as well. The helper ask records both sides for the tests to
 * compare.
 */
#include "engine/render/background_work.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/render/texture_cache.h"
#include "support/eventually.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Background : public EngineFixture {
protected:
    /// Notes on which thread the work ran, and hands over its number.
    void ask(int number) {
        director().background().run<int>(
            [this, number] {
                // Atomic because this may be written on a picture thread while the test reads on
                // the main one.
                workedOnMain_ = std::this_thread::get_id() == main_;
                return number;
            },
            [this](int product) {
                EXPECT_EQ(std::this_thread::get_id(), main_);
                handedOver_.push_back(product);
            });
    }

    const std::thread::id main_ = std::this_thread::get_id();
    std::atomic<bool> workedOnMain_ = false;
    std::vector<int> handedOver_;
};

TEST_F(Background, WithoutPictureThreadsWorksInTheNextStep) {
    ask(1);
    ask(2);
    // Asking alone runs nothing: both are still pending until the step.
    EXPECT_EQ(director().background().pendingCount(), 2);
    EXPECT_TRUE(handedOver_.empty());
    step();
    EXPECT_THAT(handedOver_, ElementsAre(1, 2));
    EXPECT_TRUE(workedOnMain_);
    EXPECT_EQ(director().background().pendingCount(), 0);
}

TEST_F(Background, InRealPlayWorksOnAPictureThreadAndHandsOverOnTheMainOne) {
    director().textures().decodeAhead(1);
    ask(7);
    // Each try takes a step, since a finished product is only handed over in one.
    EXPECT_TRUE(support::eventually([&] {
        step();
        return !handedOver_.empty();
    }));
    EXPECT_THAT(handedOver_, ElementsAre(7));
    // False is also the starting value; the 7 handed over above proves that the work did run.
    EXPECT_FALSE(workedOnMain_);
}

TEST_F(Background, WorkAskedForWhileHandingOverWaitsForTheNextStep) {
    // The request for 3 is made in the middle of a step, which must end without serving it, or
    // work that keeps asking could hold up a frame.
    director().background().run<int>([] { return 0; }, [this](int) { ask(3); });
    step();
    EXPECT_TRUE(handedOver_.empty());
    step();
    EXPECT_THAT(handedOver_, ElementsAre(3));
}

}  // namespace
}  // namespace engine
