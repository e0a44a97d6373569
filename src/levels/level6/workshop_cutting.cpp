// The workshop's middle stages: the disc is cut out, folded, marked, notched and opened again.

#include "levels/level6/workshop.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr Grip kScissorsGrip{.anchor = {0.72f, 0.44f}, .probe = {-0.53f, 0.37f}};
constexpr const char* kSnipSound = "Tamberlyn/jiandao.mp3";
constexpr const char* kChalkSound = "Tamberlyn/fenbi.mp3";
constexpr Vec2 kChalkTip{18, 148};
constexpr float kDiscZoom = 1.8f;
constexpr float kNotchDiameter = 100;

// The segments and their children are faded separately, so the result does not depend on a
// parent's opacity being passed down. The longer fade matches the 2.5 s for which the snipping
// sounds.
void wipeOff(const Node* circle) {
    for (Node* segment : circle->children()) {
        segment->run(fadeOut(2.5_s));
        for (Node* stroke : segment->children()) stroke->run(fadeOut(2_s));
    }
}

void turnOver(Node* from, Node* to) {
    sounds().playEffect("Tamberlyn/zhezhi.mp3");
    vanish(from);
    appear(to);
}

}  // namespace

void ZUPAGK6ZhiZuoView::takeScissors(const Touch& touch) {
    pickUp(scissors(), touch, kScissorsGrip);
    // In the circle task there is nothing to point out. In the notch task cutNotch() has hidden
    // what is already cut, so the hint goes to the remaining notches.
    if (scissorsMode_ != ScissorsMode::Notches) return;
    for (Node* notch : notches()) {
        if (notch->isVisible()) particles().addEffTiShi(notch, 1);
    }
}

void ZUPAGK6ZhiZuoView::cutAt(Vec2 point) {
    if (scissorsMode_ == ScissorsMode::Notches) return cutNotchAt(point);
    cutCircleAt(point);
}

void ZUPAGK6ZhiZuoView::cutCircleAt(Vec2 point) {
    const Ref disc = ui("1/jianxia_yuan");
    if (!getIsClickNode(disc, point)) return;

    // The drag ends before the animation starts, since another move across the disc would begin a
    // second cut.
    retireDraggedTool();
    const Ref cutting = playOnceIn("uhy_csb/6_jiandao_anim.csb", disc, disc->size().center());
    wipeOff(dashedCircle());
    wipeOff(chalkedCircle());
    sounds().playLoopEffect(kSnipSound);

    const auto finishCut = [=] {
        cutting->removeFromParent();
        particles().addWanChengParticle(disc);
    };
    const auto clearRemainder = [this] {
        sounds().playAddTool();
        driftAway(ui("1/iju_jian2"), {-800, 0}, 0.75_s);
    };
    // Counted from the touch, the sound stops at 2.5 s, the animation goes at 3 s, the remainder
    // drifts off at 4 s and the disc grows at 5 s. The swipe is offered at 5.5 s, when the disc
    // has reached its full size.
    run(sequence(after(2.5_s, [] { sounds().stopLoopEffect(kSnipSound); }), after(0.5_s, finishCut),
                 after(1_s, clearRemainder), after(1_s, [=] { disc->run(scaleBy(0.5_s, kDiscZoom)); }),
                 after(0.5_s, [this] { offerSwipe(kFoldSwipe); })));
}

void ZUPAGK6ZhiZuoView::fold() {
    turnOver(ui("1"), ui("2"));
    const auto returnChalk = [this] {
        bringBack(chalk());
        // The mode must change together with the chalk's return. In Circle mode the chalk would
        // find no dash left to draw, and releasing it would call offerScissors() again.
        chalkMode_ = ChalkMode::Line;
    };
    run(sequence(after(1_s, [this] { appear(ui("2/iju_x2")); }), after(0.5_s, returnChalk)));
}

void ZUPAGK6ZhiZuoView::chalkLineAt(Vec2 point) {
    Node* dashedLine = ui("2/iju_x2");
    if (!getIsClickNode(dashedLine, point)) return;

    retireDraggedTool();
    sounds().playLoopEffect(kChalkSound);
    const Ref drawing = playOnceIn("uhy_csb/6_fenbi_anim.csb", dashedLine, dashedLine->size().center());
    ParticleSystem* dust = particles().addNodeParticle("Tamberlyn/fenbi.plist", drawing->child("iju_fenbi"));
    dust->setPosition(kChalkTip);
    dust->setZ(-1);
    // The dust hangs on the chalk inside the animation and stops half a second before the drawing
    // is removed, which leaves its last particles time to fade.
    emitFor(dust, 2.5_s);
    // The solid line fades in over the same 3 s that the drawing is given below.
    appear(ui("2/iju_x1"), 3_s);

    run(after(3_s, [=, this] {
        drawing->removeFromParent();
        sounds().stopLoopEffect(kChalkSound);
        bringBack(scissors());
        // From here on cutAt() leads to the notches; in Circle mode the scissors would still be
        // looking for the disc.
        scissorsMode_ = ScissorsMode::Notches;
    }));
}

void ZUPAGK6ZhiZuoView::cutNotchAt(Vec2 point) {
    for (Node* notch : notches()) {
        if (getIsClickNodeCircle(notch, point, kNotchDiameter)) cutNotch(notch);
    }
}

void ZUPAGK6ZhiZuoView::cutNotch(Node* notch) {
    particles().removeEffTiShi(notch);
    // The count rises at once but is compared a second later, when the snip is over. After the
    // first notch it is 1 of 2 and the scissors come back; after the second it is 2 and the stage
    // ends.
    ++cutCount_;
    retireDraggedTool();
    const Ref cutting = playOnceIn("uhy_csb/6_jiandao_jian2_anim.csb", notch);
    emitFor(particles().addParticle("Tamberlyn/suibu.plist", cutting), 0.75_s);
    sounds().playEffect(kSnipSound);

    // This step runs after the method has returned, so the notch is captured as a Ref like the
    // animation, and not as the bare pointer.
    run(after(1_s, [this, cutting, notch = Ref(notch)] {
        cutting->removeFromParent();
        notch->setVisible(false);
        if (cutCount_ == std::ssize(notches())) return finishNotches();
        restoreTool(scissors(), 0.5_s);
    }));
}

void ZUPAGK6ZhiZuoView::finishNotches() {
    // The uncut fold and the dashed line go in the same step in which the notched shape comes, so
    // there is no moment with both or neither.
    hideNodes(ui("2"), {"iju_zhe", "iju_x2"});
    ui("2/iju_jian")->setVisible(true);
    vanish(ui("2/iju_x1"));
    run(after(0.5_s, [this] { offerSwipe(kOpenSwipe); }));
}

void ZUPAGK6ZhiZuoView::unfold() {
    turnOver(ui("2"), ui("3"));
    run(bringToolAfter(0.5_s, cotton()));
}

}  // namespace levels
