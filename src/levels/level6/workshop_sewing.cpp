// The workshop's last stages: the cover is stuffed, and the machine sews it.

#include <array>

#include "levels/level6/workshop.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

/// Where a lump of cotton goes, and how full that spot looks afterwards.
struct Lump {
    // Completes the name of the cover's child "iju_sai", as spotToStuff() builds it.
    int spot;
    // The value that the spot is set to, not an amount added to it.
    int opacity;
};

// The rows are played from top to bottom, and their number is the number of lumps needed, here 12.
// Rows for one spot stand together with rising opacity: spot 4 takes four lumps and goes through
// 80, 160, 220 and 255.
constexpr auto kLumps = std::to_array<Lump>({{1, 130},
                                             {1, 255},
                                             {2, 130},
                                             {2, 255},
                                             {3, 130},
                                             {3, 255},
                                             {4, 80},
                                             {4, 160},
                                             {4, 220},
                                             {4, 255},
                                             {5, 150},
                                             {5, 255}});
constexpr float kSpotDiameter = 100;

constexpr std::array kMachineParts{"3/iju_frj_xia", "3/frj_zhen", "3/frj_shang"};
constexpr Vec2 kMachineAway{-800, 0};
constexpr Vec2 kClothTarget{595, 292};
constexpr const char* kMachineSound = "Tamberlyn/zhen.mp3";
/// From the inner ring out to the edge.
constexpr Vec2 kSpoke{65, 0};
constexpr int kSpokes = 4;
constexpr int kLastSeam = 5;

// One swing down and up takes 0.2 s, so the end can fall in the middle of one; the position noted
// at the start is therefore put back. The part must be at rest when this is called, and
// stopAllActions() ends whatever else is running on it.
void rattleFor(Node* part, Seconds time) {
    part->run(forever(moveBy(0.1_s, {0, -5}), moveBy(0.1_s, {0, 5})));
    part->run(after(time, [part, rest = part->position()] {
        part->stopAllActions();
        part->setPosition(rest);
    }));
}

void smokeFor(Node* needle, Seconds time) {
    ParticleSystem* smoke = particles().addNodeParticle("Tamberlyn/xiaoyanwu2.plist", needle, 0.5f, 0);
    smoke->setScale(1, 0.5f);
    smoke->setRotation(90);
    emitFor(smoke, time);
}

}  // namespace

// Valid while lumps remain: at() throws when cottonCount_ has reached the number of rows.
Node* ZUPAGK6ZhiZuoView::spotToStuff() const {
    return cover()->child(numbered("iju_sai", kLumps.at(cottonCount_).spot));
}

void ZUPAGK6ZhiZuoView::takeCotton(const Touch& touch) {
    Grip grip = kProbeAtCenter;
    // The pile stays visible while more lumps will follow. With 11 of 12 placed, 12 < 12 fails and
    // the pile goes with the last lump.
    grip.keepVisible = cottonCount_ + 1 < std::ssize(kLumps);
    pickUp(cotton(), touch, grip);

    Node* spot = spotToStuff();
    // A spot's first lump finds it hidden and shows it as a ghost. For a further lump it keeps the
    // opacity that the one before gave it.
    if (!spot->isVisible()) {
        spot->setVisible(true);
        spot->setOpacity(kGhost);
    }
    particles().addGuideTiShi(spot, 1);
}

void ZUPAGK6ZhiZuoView::stuffAt(Vec2 point) {
    Node* spot = spotToStuff();
    if (!getIsClickNodeCircle(spot, point, kSpotDiameter)) return;

    particles().removeGuideTiShi();
    // The row is read with the old count, which then moves on. The spot was fetched above for that
    // reason: spotToStuff() may now name the next one.
    spot->setOpacity(kLumps[cottonCount_++].opacity);
    sounds().playEffect("Tamberlyn/mianhua.mp3");
    hideDraggedCopy();
    if (cottonCount_ < std::ssize(kLumps)) return;

    retireDraggedTool();
    // The machine comes at 1 s and the swipe at 2 s, so the cover's move of 0.5 s is over before
    // the sewing can start.
    run(sequence(after(1_s, [this] { bringMachine(); }), after(1_s, [this] { offerSwipe(kRingSwipe); })));
}

void ZUPAGK6ZhiZuoView::bringMachine() {
    sounds().playAddTool();
    for (const char* part : kMachineParts) driftIn(ui(part), kMachineAway);
    cover()->run(moveTo(0.5_s, kClothTarget));
}

// The time has to equal the length of the move: the smoke and the rattling run on the machine's
// parts by that time, while the sound stops when the cover's move ends. The seam's fade is
// independent and may outlast both.
Action ZUPAGK6ZhiZuoView::stitch(const std::string& seam, Seconds fadeTime, Seconds time, Action move) {
    const auto start = [=, this] {
        appear(cover()->child(seam), fadeTime);
        smokeFor(ui("3/frj_zhen"), time);
        rattleFor(ui("3/frj_zhen"), time);
        rattleFor(ui("3/frj_shang"), time);
        sounds().playLoopEffect(kMachineSound);
    };
    return sequence(call(start), std::move(move), call([] { sounds().stopLoopEffect(kMachineSound); }));
}

// Once round, and then four spokes outward. The last leaves the needle on the edge.
void ZUPAGK6ZhiZuoView::sewInnerRing() {
    // The ring takes one full turn in 4 s; the turn to 45 degrees then sets the cover up for the
    // first spoke.
    auto steps = actionList(stitch("iju_xian1", 4_s, 4_s, rotateBy(4_s, 360)), rotateTo(1_s, 45));
    for (int spoke = 1; spoke <= kSpokes; ++spoke) {
        const bool last = spoke == kSpokes;
        steps.push_back(stitch(numbered("bian", spoke), last ? 1_s : 2_s, 1_s, moveBy(1_s, kSpoke)));
        // The cover slides along the same line for each spoke, so the turn in between is what
        // brings up a new direction: 45, 135, 225 and 315 degrees. Without the way back the spokes
        // would not start from the ring.
        if (!last) steps.push_back(sequence(moveBy(1_s, -kSpoke), rotateBy(1_s, 90)));
    }
    steps.push_back(call([this] {
        // The ring was seam 1, so sewEdge() goes on with seam 2.
        sewCount_ = 1;
        offerSwipe(kEdgeSwipe);
    }));
    cover()->run(sequence(std::move(steps)));
}

void ZUPAGK6ZhiZuoView::sewEdge() {
    ++sewCount_;
    const auto goOn = [this] {
        // The edge is sewn in four quarter turns, one for each swipe. Seams 2, 3 and 4 ask for
        // another swipe, and seam 5 completes the full turn and ends the work.
        if (sewCount_ < kLastSeam) return offerSwipe(kEdgeSwipe);
        putMachineAway();
    };
    const std::string seam = numbered("iju_xian", sewCount_);
    cover()->run(sequence(stitch(seam, 2_s, 1_s, rotateBy(1_s, 90)), call(goOn)));
}

void ZUPAGK6ZhiZuoView::putMachineAway() {
    particles().addWanChengParticle(cover());
    const auto clearTable = [this] {
        // The height is read when the step runs, so the cover moves sideways alone. It arrives
        // after 0.75 s, just as finishBehindCover() is called.
        cover()->run(moveTo(0.75_s, {kDesignSize.width / 2, cover()->y()}));
        for (const char* part : kMachineParts) driftAway(ui(part), kMachineAway);
    };
    run(sequence(after(1.5_s, clearTable), after(0.75_s, [this] { finishBehindCover(kDoneEvent); })));
}

}  // namespace levels
