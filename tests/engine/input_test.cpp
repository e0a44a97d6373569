/*
 * Plays fingers into Input and checks who hears of them: plain listeners first, then a menu and a
 * slider. Finger events wait for the next step, so a test reports several and then calls heard(),
 * which steps and empties the diary, or tap(), which steps by itself.
 */
#include "engine/input/input.h"

#include "engine/engine_fixture.h"
#include "engine/render/image.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/slider.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public EngineFixture {
protected:
    /// Writes what it hears into a diary, and claims the fingers it is told to.
    struct Ear final : Node {
        // Without a priority the ear is ordered by its place in the scene. On "began" the comma
        // operator writes the note first and then returns what claims says, so ears that decline
        // are in the diary too.
        Ear(std::string name, std::vector<std::string>& diary, std::optional<int> priority = std::nullopt)
            : diary(diary),
              listener(*this,
                       {.began = [this](const Touch& touch) { return note("began", touch), claims(touch); },
                        .moved =
                            [this](const Touch& touch) {
                                note("moved to " + std::to_string(int(touch.location.x)), touch);
                            },
                        .ended = [this](const Touch& touch) { note("ended", touch); },
                        .cancelled = [this](const Touch& touch) { note("cancelled", touch); }},
                       priority) {
            setName(std::move(name));
        }
        void note(const std::string& what, const Touch& touch) {
            diary.push_back(name() + " " + std::to_string(touch.finger) + " " + what);
        }

        std::vector<std::string>& diary;
        std::function<bool(const Touch&)> claims = [](const Touch&) { return false; };
        // Comes last, so the diary and claims that its handlers use outlive it.
        TouchListener listener;
    };

    Ear* addClaimingEar(const std::string& name) {
        Ear* ear = addToScene<Ear>(name, diary);
        ear->claims = [](const Touch&) { return true; };
        return ear;
    }
    std::vector<std::string> heard() {
        step();
        return std::exchange(diary, {});
    }
    void tap(Vec2 point) {
        input.fingerDown(0, point);
        input.fingerUp(0, point);
        step();
    }

    Input& input = director().input();
    std::vector<std::string> diary;
};

// Lower priorities go first, and the newer of two equals. In the scene, later siblings come before
// earlier ones and a parent before its child at -1. Being hidden does not silence a listener, but
// being outside the scene does, even at -20.
TEST_F(Touches, FixedPrioritiesComeFirstAndThenTheSceneFromTheTop) {
    addToScene<Ear>("older-4", diary, -4);
    Ear* parent = addToScene<Ear>("parent", diary);
    parent->addChild(create<Ear>("above", diary));
    parent->addChild(create<Ear>("below", diary), -1);
    addToScene<Ear>("hidden", diary)->setVisible(false);
    addToScene<Ear>("newer-4", diary, -4);
    addToScene<Ear>("minus-9", diary, -9);
    const Ref<Ear> outside = create<Ear>("outside", diary, -20);
    input.fingerDown(0, {});
    EXPECT_THAT(heard(), ElementsAre("minus-9 0 began", "newer-4 0 began", "older-4 0 began",
                                     "hidden 0 began", "above 0 began", "parent 0 began", "below 0 began"));
}

TEST_F(Touches, EachFingerIsClaimedAndSwallowedOnItsOwn) {
    addClaimingEar("bottom");
    addToScene<Ear>("middle", diary)->claims = [](const Touch& touch) { return touch.finger == 1; };
    addClaimingEar("top")->listener.setSwallowing(false);
    // The top ear claims without swallowing, so both fingers reach the middle one. That claims and
    // swallows finger 1 but declines finger 2, which goes on to the bottom.
    input.fingerDown(1, {});
    input.fingerDown(2, {});
    EXPECT_THAT(heard(), ElementsAre("top 1 began", "middle 1 began", "top 2 began", "middle 2 began",
                                     "bottom 2 began"));
    // Only claimants hear the end, so the middle ear misses finger 2's. Once cancelled, finger 1
    // has no lift to report.
    input.fingerUp(2, {});
    input.cancelAllFingers();
    input.fingerUp(1, {});
    EXPECT_THAT(heard(),
                ElementsAre("top 2 ended", "bottom 2 ended", "top 1 cancelled", "middle 1 cancelled"));
}

TEST_F(Touches, AFingerReportsOneMoveAStep) {
    addClaimingEar("ear");
    input.fingerDown(0, {});
    input.fingerDown(1, {});
    heard();
    // Three moves of a finger within a step shrink to the last one, which still comes before the
    // lift.
    for (const float x : {10.0f, 20.0f, 30.0f}) {
        input.fingerMove(0, {x, 0});
        input.fingerMove(1, {-x, 0});
    }
    input.fingerUp(0, {30, 0});
    EXPECT_THAT(heard(), ElementsAre("ear 0 moved to 30", "ear 1 moved to -30", "ear 0 ended"));
}

TEST_F(Touches, ADisabledOrPausedListenerOnlyFinishesWhatItClaimed) {
    const std::function<void(Ear*)> silencers[] = {[](Ear* ear) { ear->listener.setEnabled(false); },
                                                   [](Ear* ear) { ear->pause(); }};
    for (const auto& silence : silencers) {
        Ear* ear = addClaimingEar("ear");
        input.fingerDown(0, {});
        heard();
        silence(ear);
        // The silenced ear must miss this new finger yet hear the lift of the one it holds. The
        // first round's ear stays in the scene, silent.
        input.fingerDown(1, {});
        input.fingerUp(0, {});
        EXPECT_THAT(heard(), ElementsAre("ear 0 ended"));
    }
}

TEST_F(Touches, AHandlerMayRemoveAnyListenerItsOwnIncluded) {
    addClaimingEar("removed below");
    addToScene<Ear>("remover", diary)->claims = [this](const Touch& touch) {
        // Removes the ear that is being called as well, so the handler uses nothing but its
        // argument afterwards. Finger 0 is claimed by a listener that is gone, and its lift
        // reaches nobody.
        scene().removeAllChildren();
        return touch.finger == 0;
    };
    input.fingerDown(0, {});
    input.fingerDown(1, {});
    EXPECT_THAT(heard(), ElementsAre("remover 0 began"));
    input.fingerUp(0, {});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touches, AMenuActivatesTheItemUnderTheLiftUnlessHidden) {
    Image(40, 40, kWhite).savePng(folder() / "item.png");
    int taps = 0;
    auto* item = create<MenuItem>("item.png", [&](MenuItem*) { ++taps; });
    item->setPosition({100, 100});
    Menu* menu = addToScene<Menu>(std::vector{item});
    tap({110, 110});
    EXPECT_EQ(taps, 1);

    // Neither a lift away from the item nor a cancelled touch counts as a tap.
    input.fingerDown(0, {100, 100});
    input.fingerUp(0, {300, 100});
    input.fingerDown(0, {100, 100});
    input.cancelAllFingers();
    step();
    menu->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, ASliderFollowsTheFingerUnlessDisabledOrHidden) {
    Image(200, 10, kWhite).savePng(folder() / "track.png");
    Image(60, 60, kWhite).savePng(folder() / "thumb.png");
    Slider* slider = addToScene<Slider>("track.png", "thumb.png");
    slider->setPosition({300, 100});
    std::vector<int> changes;
    slider->setOnChange([&] { changes.push_back(slider->percent()); });
    // The track spans x 200 to 400, so 250 gives 50 / 200 = 25 percent. The touch is 25 above the
    // centre, off the thin track but within the thumb's height. The move past the end stops at
    // 100, and the lift adds no change.
    input.fingerDown(0, {250, 125});
    input.fingerMove(0, {900, 400});
    input.fingerUp(0, {900, 400});
    step();
    slider->setEnabled(false);
    // A slider that still listened would add 50 here.
    tap({300, 100});
    slider->setEnabled(true);
    slider->setVisible(false);
    tap({300, 100});
    EXPECT_THAT(changes, ElementsAre(25, 100));
}

}  // namespace
}  // namespace engine
