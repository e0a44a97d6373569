#include "levels/level5/carving_template.h"

#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr Grip kPencilGrip = kProbeAtTopLeft;
constexpr Grip kKnifeGrip{.anchor = {0.7f, 0.35f}, .probe = {-0.7f, -0.35f}};

constexpr float kTracedPercent = 98;
constexpr int kCutsNeeded = 250;
constexpr int kCutsPerShaving = 10;

constexpr Vec2 kLift{0, 50};
constexpr Seconds kFlightTime = 1;
constexpr float kSlideRate = 5;

void playScratch() {
    sounds().playTimeEffect("shua.mp3", 0.3_s);
}

// A piece of wood leaves whole: it keeps its colour until it has gone a window's width, past the edge of any
// window, and only then is it used up.
void flyOff(Node* piece, Vec2 offset) {
    sounds().playAddTool();
    piece->setOpacity(kInert);
    slideBy(piece, offset, kFlightTime, kSlideRate);
    piece->run(after(kFlightTime, [piece] { piece->setOpacity(kSpent); }));
}

}  // namespace

void CarvingTemplate::onRun() {
    loadUI(layout_);
    clearCanvasOnExit(canvas_.file);
    hideNodes(ui("root"), {"jdt", "kedao", "qianbi"});

    sounds().playAddTool();
    slideIn(ui("root"), windowsToTheRight(1), 1_s, kSlideRate);
    run(bringToolAfter(1_s, pencil()));
}

void CarvingTemplate::onPress(const Touch& touch) {
    if (getIsClickNode(knife(), touch.location)) {
        pickUp(knife(), touch, kKnifeGrip);
    } else if (getIsClickNode(pencil(), touch.location)) {
        pickUp(pencil(), touch, kPencilGrip);
        Canvas::beginStroke(touch.location);
    } else {
        return;
    }
    setJinDuVisible(true);
}

// A tool that has done its work stays in the hand, but does no more.
void CarvingTemplate::onDragMoved(Node* tool, Vec2 tip) {
    if (tool->opacity() == kSpent) return;
    if (tool == pencil()) return trace(tip);
    if (getIsClickNode(shape(), tip)) cut();
}

void CarvingTemplate::onDragReleased(Node* tool) {
    if (tool->opacity() != kSpent) return;
    if (tool == pencil()) return run(bringToolAfter(0.5_s, knife()));
    run(after(0.5_s, [this] { clearAway(); }));
}

void CarvingTemplate::trace(Vec2 tip) {
    if (!canvas_.paint(shape(), tip, traced_)) return;
    playScratch();

    const float percent = canvas_.percentOf(traced_);
    if (percent < kTracedPercent) return setJinDuPercent(percent);
    pencil()->setOpacity(kSpent);
    canvas_.complete(shape(), traced_);
    particles().addWanChengXiaoParticle(shape());
    setJinDuPercent(100);
}

// The whole board fades with every cut, and the two pieces beneath it come to light.
void CarvingTemplate::cut() {
    if (cuts_ % kCutsPerShaving == 0) {
        emitFor(particles().addNodeParticle("Tamberlyn/muxie.plist", getDropingView(), 0, 0), 0.5_s);
    }
    playScratch();

    const float percent = ++cuts_ * 100.0f / kCutsNeeded;
    setJinDuPercent(percent);
    const int opacity = static_cast<int>(kActive - percent * kActive / 100);
    shape()->setOpacity(opacity);
    board()->setOpacity(opacity);
    if (cuts_ < kCutsNeeded) return;

    particles().addWanChengParticle(board());
    hideNodes(ui("root"), {"tuan", "muban"});
    knife()->setOpacity(kSpent);
}

// The carved piece is lifted out to the right, and the rest of the board goes to the left.
void CarvingTemplate::clearAway() {
    sounds().playClickToolDouDou();
    Node* piece = ui("root/huawen");
    piece->run(sequence(moveBy(0.35_s, kLift), call([piece] { flyOff(piece, windowsToTheRight(1)); })));
    run(after(1.5_s, [this] { flyOff(ui("root/shengyu"), windowsToTheRight(-1)); }));
    run(after(2.5_s, [this] { reportAndLeave(kDoneEvent); }));
}

}  // namespace levels
