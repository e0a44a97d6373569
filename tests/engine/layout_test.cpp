/*
 * Writes two small layouts and their pictures to files, then checks the nodes and animations that
 * come from them. The room includes the doll, so loading the room also covers includes, overridden
 * values and paths such as "doll/arm". Animation keys read time:value, and the tests move the
 * clock between two keys, so most expected numbers are points on a straight line between them.
 * Faulty layouts must still give a usable node and one warning.
 */
#include <set>

#include "engine/engine_fixture.h"
#include "engine/layout/layouts.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Layouts : public EngineFixture {
protected:
    Layouts() {
        // The two pictures differ in size, so a node's size tells which of them it shows.
        Image(40, 20, kWhite).savePng(folder() / "small.png");
        Image(80, 60, kWhite).savePng(folder() / "large.png");
        writeAsset("doll.csb", R"(layout doll.csb picture=small.png tag=3
  node arm at=50%,100%
animation wave 1
  arm rotation 0:0 1:60
)");
        // Two pegs share a name, so the animation picks one by its tag, as peg#2. That one starts
        // hidden and behind the rest, which lets a test see the animation show it.
        writeAsset("room.csb", R"(layout room.csb size=1024,680
  # The doll waves by herself.
  include doll from=doll.csb at=50%,100 play=wave
    text greeting key=hello
  sprite peg picture=small.png tag=1
  sprite peg picture=small.png tag=2 hidden z=-1

animation fetch 2
  peg#2 position 0.5:10,0 1.5:110,50
  peg#2 visible 0:yes 2:no
  peg#2 picture 0:small.png 1:large.png
animation nod 1
  doll/arm opacity 0:0 1:200
)");
    }

    Node* addRoom() {
        Node* room = loadLayout("room.csb");
        scene().addChild(room);
        return room;
    }
};

TEST_F(Layouts, AnIncludedLayoutKeepsWhatIsNotOverriddenAndPlaysItsAnimation) {
    setLayoutTextSource([](const std::string& key) { return key + "!"; });
    Node* room = addRoom();
    const auto* doll = room->child<Sprite>("doll");
    ASSERT_TRUE(doll);
    EXPECT_EQ(doll->tag(), 3);
    EXPECT_EQ(doll->position(), (Vec2{512, 100}));
    // The arm's place is a share of the doll's size, which is that of small.png: 50% of 40 and
    // 100% of 20.
    EXPECT_EQ(doll->child("arm")->position(), (Vec2{20, 20}));
    EXPECT_EQ(room->find<Label>("doll/greeting")->text(), "hello!");
    // The peg with tag 2 is written last but comes first, because its z of -1 puts it behind the
    // others.
    EXPECT_EQ(room->children().front()->tag(), 2);
    // The wave lasts one second and repeats, so 2.5 seconds end halfway through the third round,
    // at 30 of 60 degrees.
    pass(2.5_s);
    EXPECT_NEAR(doll->child("arm")->rotation(), 30, 0.01);
}

TEST_F(Layouts, ThePicturesAskedForAheadAreThoseOfTheLayoutItsIncludesAndItsAnimations) {
    Image(10, 10, kWhite).savePng(folder() / "knob.png");
    // This layout includes itself, so the search for pictures must stop at a layout it has already
    // met, and without a warning.
    writeAsset("loop.csb", R"(layout loop.csb
  include again from=loop.csb
  include room from=room.csb
  slider zoom track=large.png thumb=knob.png
)");
    std::set<std::string> files;
    for (const auto& texture : askForLayoutPictures("loop.csb")) files.insert(texture->file());
    EXPECT_THAT(files, ElementsAre("knob.png", "large.png", "small.png"));
    EXPECT_TRUE(takeWarnings().empty());
}

// With no name given, the layout's first animation runs, here "fetch". Its first position key is
// at 0.5, yet the peg takes that pose as soon as the action is run. At 1.0 it is halfway from x 10
// to 110, so at 60, and has changed to large.png.
TEST_F(Layouts, TheFirstAnimationPlaysOnceFromItsFirstPose) {
    Node* room = addRoom();
    Node* peg = room->child("peg", 2);
    room->run(layoutAnimation("room.csb"));
    EXPECT_TRUE(peg->isVisible());
    EXPECT_EQ(peg->position(), (Vec2{10, 0}));
    pass(1.0_s);
    EXPECT_NEAR(peg->x(), 60, 0.01);
    EXPECT_EQ(peg->size(), (Size{80, 60}));
    pass(1.0_s);
    EXPECT_FALSE(peg->isVisible());
    EXPECT_FALSE(room->hasActions());
}

// At speed 2 the 0.75 seconds count as 1.5, half of the second round, so the opacity is 100 of
// 200. The action must go on after its target node and the cached layout are gone.
TEST_F(Layouts, ANamedAnimationLoopsAtItsSpeedAndOutlivesItsNodes) {
    Node* room = addRoom();
    room->run(layoutAnimation("room.csb", {.name = "nod", .loop = true, .speed = 2}));
    pass(0.75_s);
    EXPECT_EQ(room->find("doll/arm")->opacity(), 100);
    room->removeChild("doll");
    director().purgeCaches();
    pass(1.0_s);
    EXPECT_TRUE(room->hasActions());
}

TEST_F(Layouts, ABadLayoutLogsOneLineWithItsPathAndGivesAnEmptyNode) {
    // A last line without a line break counts as cut short even if it reads well, since "1,2" may
    // be the start of a longer number. The last text gives its length because it holds a zero
    // byte, where a plain string literal would end.
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "bad.csb:1: the layout is empty"},
        {"layout bad.csb\n  node a at=1,", "bad.csb:2:"},
        {"layout bad.csb\n  node a at=1,2", "bad.csb:2: the last line is cut short"},
        {"layout bad.csb\n  blob a\n", "bad.csb:2: \"blob\""},
        {"layout bad.csb\n  node a picture=small.png\n", "bad.csb:2: \"picture\""},
        {"layout bad.csb\n  node a\n      node b\n", "bad.csb:3:"},
        {"layout bad.csb\n  node a tag=1e30\n", "bad.csb:2:"},
        {"layout bad.csb\nanimation a 1\n  . scale 1:1 0:2\n", "bad.csb:3:"},
        {"layout bad.csb from=bad.csb\n", "bad.csb: the layout includes itself"},
        {std::string("\x89PNG\0\"\xff", 7), "bad.csb:1:"},
    };
    for (const auto& [text, message] : cases) {
        writeAsset("bad.csb", text);
        // The cases share one file name, so nothing kept from the case before may answer for this
        // one.
        director().purgeCaches();
        EXPECT_EQ(loadLayout("bad.csb")->childCount(), 0u);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(message)));
    }
    scene().run(layoutAnimation("missing.csb"));
    step();
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("missing.csb")));
}

}  // namespace
}  // namespace engine
