/*
 * Builds particle systems from short definitions and checks what they emit, where it is drawn and
 * when they end. The fixture turns the definition into a plist, and a painter that only records
 * stands in for the screen. Bad definitions must give a system that emits nothing and logs one
 * warning.
 */
#include "engine/core/text_parsing.h"
#include "engine/engine_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Particles : public EngineFixture {
protected:
    Particles() { Image(8, 8, kWhite).savePng(folder() / "dot.png"); }

    /// Takes the definition as "key=value key=value".
    ParticleSystem* addSystem(const std::string& values) {
        std::string text = "<plist><dict>";
        // An entry needs one "=", and a value can hold neither a space nor another "=". Values go
        // into the XML unescaped, which lets a test break the file with "<".
        for (const std::string_view entry : split(values, " ")) {
            const auto halves = split(entry, "=");
            text +=
                "<key>" + std::string(halves[0]) + "</key><string>" + std::string(halves[1]) + "</string>";
        }
        writeAsset("effect.plist", text + "</dict></plist>");
        director().purgeCaches();
        return addToScene<ParticleSystem>("effect.plist");
    }

    std::vector<Vec2> drawnCenters() {
        struct Recorder final : Painter {
            void draw(Texture*, const Quad& quad, Blend) override {
                // The middle between two opposite corners is the quad's center, however the quad
                // is turned.
                centers.push_back((quad.corners[0] + quad.corners[2]) / 2);
            }
            void pushClip(const Rect&) override {}
            void popClip() override {}
            Rect visibleBox() const override { return {{}, windowSize()}; }
            std::vector<Vec2> centers;
        } recorder;
        scene().visit(recorder, {});
        return recorder.centers;
    }
};

// One particle comes out in each step, and a life of at least 5 keeps both. The first must stay at
// 100 when the system moves to 300. Seeding again rewinds std::rand, so the next draw equals the
// first only if the system took none, though its range of lives calls for chance.
TEST_F(Particles, StayWhereTheyWereEmittedAndLeaveRandAlone) {
    std::srand(1);
    const int firstDraw = std::rand();
    std::srand(1);
    ParticleSystem* system = addSystem("picture=dot.png duration=-1 rate=61 life=5..6");
    system->setPosition({100, 100});
    step();
    system->setPosition({300, 100});
    step();
    EXPECT_THAT(drawnCenters(), ElementsAre(Vec2{100, 100}, Vec2{300, 100}));
    EXPECT_EQ(std::rand(), firstDraw);
}

TEST_F(Particles, AFinishedSystemRestsOrLeavesOnceItsLastParticleHasDied) {
    // This system keeps its 12 particles although the next call writes another definition to the
    // same file.
    ParticleSystem* burst = addSystem("picture=dot.png burst=12 life=0.5");
    const Weak<ParticleSystem> smoke = addSystem("picture=dot.png duration=-1 rate=30 life=1");
    step();
    EXPECT_EQ(burst->particleCount(), 12u);
    pass(2.0_s);
    EXPECT_FALSE(burst->isUpdating());

    // A duration of 0 ends the endless emission, but particles just emitted still have up to 1
    // second to live. The system must therefore be there after 0.8 seconds and gone after 1.1.
    smoke->setDuration(0);
    smoke->setRemoveWhenFinished(true);
    pass(0.8_s);
    ASSERT_TRUE(smoke);
    pass(0.3_s);
    EXPECT_FALSE(smoke);
}

TEST_F(Particles, ABadDefinitionLogsOneLineAndEmitsNothing) {
    // In turn: no picture, a count that is no number, a color that cannot be read, and XML that is
    // broken.
    for (const char* values :
         {"burst=5", "picture=dot.png burst=many", "picture=dot.png burst=5 colors=red", "picture=<dot"}) {
        ParticleSystem* system = addSystem(values);
        step();
        EXPECT_EQ(system->particleCount(), 0u);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("effect.plist"))) << values;
    }
}

}  // namespace
}  // namespace engine
