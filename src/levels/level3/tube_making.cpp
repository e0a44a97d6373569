/*
 * Runs the making of two telescope tubes as one chain of drags and timed steps. The laser cuts
 * both entries of kCuts in turn, and finishCut starts the first tube through bringBoard. Each tube
 * then goes from brush to swipe, lens and band, with tube_ choosing the nodes and pictures.
 * fitBand either brings the second board or ends the game with kDoneEvent. tube_ is null during
 * the cutting, so part(), glue() and isJingPianReady() may be called only after bringBoard has set
 * it.
 */
#include "levels/level3/tube_making.h"

#include <array>

#include "levels/storyboard.h"

namespace levels {

// Point, material and lens name nodes under root/1; kCuts fills the fields by position, so their
// order matters.
struct ZUPAGK3ZhiZuoView::LensCut {
    const char* point;
    const char* material;
    const char* animationFile;
    const char* lens;
};

struct ZUPAGK3ZhiZuoView::Tube {
    /// In the order of making, from 1.
    int number;
    // Root of this tube's nodes: part() and glue() search below it, while the lens lies on the
    // table under root/1.
    const char* panel;
    const char* brush;
    Canvas canvas;
    const char* gluedPicture;
    // Must name the same node as the matching entry in kCuts, since roll() brings back the lens
    // that was cut.
    const char* lens;
    const char* lensPicture;
    const char* band;
};

namespace {

constexpr std::array<ZUPAGK3ZhiZuoView::LensCut, 2> kCuts{{
    {"node/node1", "jingpian_old", "uhy_csb/3_qiege_anim1.csb", "iju_jingpian1"},
    {"node/node2", "jingtong", "uhy_csb/3_qiege_anim2.csb", "iju_jingpian2"},
}};

constexpr const char* kGlueSound = "Tamberlyn/jiaoshui.mp3";

constexpr ZUPAGK3ZhiZuoView::Tube kBigTube{
    .number = 1,
    .panel = "root/2",
    .brush = "shuazi",
    .canvas = {.file = "uhy_3/1/iju_zhibanda0.png", .sound = kGlueSound},
    .gluedPicture = "uhy_3/1/iju_zhibanda1.png",
    .lens = "iju_jingpian1",
    .lensPicture = "uhy_3/1/iju_da1.png",
    .band = "pijin"};
constexpr ZUPAGK3ZhiZuoView::Tube kSmallTube{
    .number = 2,
    .panel = "root/3",
    .brush = "shuazi2",
    .canvas = {.file = "uhy_3/1/iju_zhixiao0.png", .sound = kGlueSound},
    .gluedPicture = "uhy_3/1/iju_zhixiao1.png",
    .lens = "iju_jingpian2",
    .lensPicture = "uhy_3/1/iju_xiao4.png",
    .band = "pijin2"};

constexpr const char* kGlue = "jiaoshui";
constexpr const char* kGlueHint = "jiaoshui_tishi";
constexpr const char* kLensSeat = "zhitong_jingpian";
constexpr const char* kBandSeat = "zhitong_pitao";

// The probe is the end of the beam.
constexpr Grip kLaserGrip{.probe = {-0.75f, -0.11f}, .scale = 1};

constexpr const char* kLaserHum = "Tamberlyn/saomiaoshexian.mp3";
// The usual ring would cover the dashes and reach past where the beam cuts.
constexpr const char* kCutHint = "particle/uhy_3/cut_hint.plist";
constexpr float kCutPointDiameter = 100;
// Measured when the brush is released: 94 percent changes nothing, 95 completes the glue and
// offers the swipe.
constexpr float kGluedPercent = 95;
constexpr Seconds kSlideTime = 0.75;
constexpr int kLensHintTag = 1;

}  // namespace

void ZUPAGK3ZhiZuoView::onRun() {
    loadFullScreen("3_zhizuo");
    for (const Tube* tube : {&kBigTube, &kSmallTube}) {
        ui(tube->panel)->setVisible(false);
        onTable(tube->lens)->setVisible(false);
        clearCanvasOnExit(tube->canvas.file);
    }
    laser()->setVisible(false);
    setInputEnabled(false);
    run(after(1.5_s, [this] { offerLaser(); }));
}

void ZUPAGK3ZhiZuoView::onPress(const Touch& touch) {
    const auto hits = [&](const Node* tool) { return getIsClickNode(tool, touch.location); };
    // No tube yet means that the laser is the only tool to take. Later the first match wins: where
    // tools overlap, the lens goes before the band and the band before the brush.
    if (!tube_) {
        if (hits(laser())) takeLaser(touch);
    } else if (isJingPianReady() && hits(onTable(tube_->lens))) {
        takeLens(touch);
    } else if (hits(part(tube_->band))) {
        takeBand(touch);
    } else if (hits(part(tube_->brush))) {
        takeBrush(touch);
    }
}

void ZUPAGK3ZhiZuoView::onDragMoved(Node* tool, Vec2 probe) {
    // The laser is tested first because tube_ is still null during the cuts, and the other
    // branches read through it. What remains after brush and lens is the band.
    if (tool == laser()) {
        if (getIsClickNodeCircle(onTable(liveCut().point), probe, kCutPointDiameter)) cutLens(liveCut());
    } else if (tool->name() == tube_->brush) {
        spreadGlue(probe);
    } else if (tool->name() == tube_->lens) {
        if (getIsClickNode(part(kLensSeat), probe)) fitLens();
    } else if (getIsClickNode(part(kBandSeat), probe)) {
        fitBand();
    }
}

void ZUPAGK3ZhiZuoView::onDragReleased(Node* tool) {
    if (tool == laser()) {
        sounds().stopLoopEffect(kLaserHum);
    } else if (tool->name() == tube_->brush) {
        checkGlue();
    }
}

void ZUPAGK3ZhiZuoView::callback(const std::string& event) {
    if (event != HuaDong::kDefaultEndMessage) return;
    sounds().playEffect("Tamberlyn/juanzhitong.mp3");
    // Not reset between tubes: the first swipe makes it 1 and rolls kBigTube, the second makes it
    // 2 and rolls kSmallTube.
    ++huaDongCount_;
    if (tube_ && huaDongCount_ == tube_->number) roll();
}

// Cutting the lenses.

// What lies on the table makes room for it.
void ZUPAGK3ZhiZuoView::offerLaser() {
    effects().addToolEffect(laser());
    setInputEnabled(true);
    for (const char* name : {"jingtong", "jingpian_old", "node"})
        onTable(name)->run(moveBy(0.5_s, {-100, 0}));
}

void ZUPAGK3ZhiZuoView::takeLaser(const Touch& touch) {
    particles().addEffTiShi(onTable(liveCut().point), 1, kCutHint);
    pickUp(laser(), touch, kLaserGrip, "uhy_3/1/ygt_jiguang_sy.png");
    // Loops until stopped: onDragReleased does so for a laser let go, cutLens for one that reaches
    // its point.
    sounds().playLoopEffect(kLaserHum);
    addParticleAtProbe("huazhuang/particle_shanshan.plist");
}

// The laser leaves the child's hand and goes round the lens by itself.
void ZUPAGK3ZhiZuoView::cutLens(const LensCut& cut) {
    sounds().stopLoopEffect(kLaserHum);
    particles().removeEffTiShi(onTable(cut.point));
    retireDraggedTool();
    hideNodes(ui("root/1"), {cut.point, cut.material});

    const Ref animation = playOnceAt(cut.animationFile, onTable(cut.material));
    sounds().playEffect("Tamberlyn/zuanshugan.mp3");
    const auto finish = [animation, &cut, this] {
        animation->removeFromParent();
        finishCut(cut);
    };
    // The lens shows at 2 s and the animation goes at 2.5 s, so no gap is left between them. The
    // captured reference points into kCuts, which outlives these actions.
    run(sequence(after(2_s, [&cut, this] { appear(onTable(cut.lens)); }), after(0.5_s, finish)));
}

void ZUPAGK3ZhiZuoView::finishCut(const LensCut& cut) {
    // Compares addresses, so callers must pass on the kCuts entry itself and not a copy. After the
    // first cut the laser comes back; after the last both lenses leave the table.
    if (&cut != &kCuts.back()) {
        ++qieGeCount_;
        restoreTool(laser(), 0.3_s);
        return;
    }
    for (const LensCut& done : kCuts) driftAway(onTable(done.lens), windowsToTheRight(0.5f));
    sounds().playAddTool();
    run(after(1_s, [this] { bringBoard(kBigTube); }));
}

const ZUPAGK3ZhiZuoView::LensCut& ZUPAGK3ZhiZuoView::liveCut() const {
    // Stays in range because the last cut does not raise the count: it goes from 0 to 1 and no
    // further.
    return kCuts[qieGeCount_];
}

// Making a tube.

void ZUPAGK3ZhiZuoView::bringBoard(const Tube& tube) {
    // Comes first, since part() and glue() below find their nodes through it.
    tube_ = &tube;
    ui(tube.panel)->setVisible(true);
    hideChildren(ui(tube.panel));
    glue()->setVisible(true);
    sounds().playAddTool();
    driftIn(part("zhiban"), windowsToTheRight(1), kSlideTime, 5);
    run(bringToolAfter(1_s, part(tube_->brush)));
}

void ZUPAGK3ZhiZuoView::takeBrush(const Touch& touch) {
    pickUp(part(tube_->brush), touch, kBrushGrip);
    addParticleAtProbe("Tamberlyn/shuajiaoshui.plist");
    Canvas::beginStroke(touch.location);
    effects().playShanShuo(part(kGlueHint));
}

void ZUPAGK3ZhiZuoView::spreadGlue(Vec2 bristles) {
    if (tube_->canvas.paint(glue(), bristles, tube_->gluedPicture)) settle(part(kGlueHint), kSpent);
}

void ZUPAGK3ZhiZuoView::checkGlue() {
    if (tube_->canvas.percentOf(tube_->gluedPicture) >= kGluedPercent) {
        tube_->canvas.complete(glue(), tube_->gluedPicture);
        particles().addWanChengXiaoParticle(glue());
        part(tube_->brush)->setOpacity(kSpent);
        GameHelper::createJianTouWithTag(SwipeShape::Circle, this, part("juan_node"));
    }
}

// The board turns into a tube, and its lens comes back to the table.
void ZUPAGK3ZhiZuoView::roll() {
    for (const char* name : {"zhiban", kGlue}) vanish(part(name));
    for (const char* name : {"zhitong", "zhitong_shang"}) appear(part(name));

    Node* lens = onTable(tube_->lens);
    // Takes back the half window to the right by which finishCut sent the lens away.
    lens->run(together(easeOut(6, moveBy(kSlideTime, windowsToTheRight(-0.5f))), fadeIn(kSlideTime)));
    // Waits until the lens has finished its slide; the tag lets takeLens cancel the hand before it
    // shows.
    run(after(kSlideTime, [this] { hands().addMoveHead(onTable(tube_->lens), part(kLensSeat)); }),
        kLensHintTag);
}

bool ZUPAGK3ZhiZuoView::isJingPianReady() const {
    // After one swipe the count is 1: enough for the big tube, while the small one, number 2,
    // waits for its own.
    return huaDongCount_ >= tube_->number;
}

// A quick child takes the lens before the hand has come, and then nothing would send it away.
void ZUPAGK3ZhiZuoView::takeLens(const Touch& touch) {
    stopAction(kLensHintTag);
    hands().removeMoveHead();
    pickUp(onTable(tube_->lens), touch, kProbeAtCenter, tube_->lensPicture);
    effects().playShanShuo(part(kLensSeat));
}

void ZUPAGK3ZhiZuoView::fitLens() {
    seatHeldPiece(part(kLensSeat));
    run(bringToolAfter(0.75_s, part(tube_->band)));
}

void ZUPAGK3ZhiZuoView::takeBand(const Touch& touch) {
    pickUp(part(tube_->band), touch, kProbeAtCenter);
    effects().playShanShuo(part(kBandSeat));
}

void ZUPAGK3ZhiZuoView::fitBand() {
    seatHeldPiece(part(kBandSeat));
    if (tube_ == &kSmallTube) return finishBehindCover(kDoneEvent);

    sounds().playAddTool();
    // Has to happen before bringBoard, which points tube_ at the next panel.
    vanish(ui(tube_->panel));
    slideBy(ui(tube_->panel), windowsToTheRight(-1));
    bringBoard(kSmallTube);
}

void ZUPAGK3ZhiZuoView::seatHeldPiece(Node* seat) {
    markFitted(seat);
    // A lens that is still fading in would show again.
    getDropNode()->stopAllActions();
    retireDraggedTool();
}

Node* ZUPAGK3ZhiZuoView::part(std::string_view name) const {
    return ui(tube_->panel)->find(name);
}

Sprite* ZUPAGK3ZhiZuoView::glue() const {
    return ui(tube_->panel)->child<Sprite>(kGlue);
}

}  // namespace levels
