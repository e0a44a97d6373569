/*
 * Sets up the sewing workshop and runs its ironing and chalk stages. Presses and drags go to the
 * method of the tool concerned, traced swipes come back as events, and the end of one stage brings
 * the tool or swipe for the next. The counters and the two mode members carry the progress between
 * the stages and tell the chalk and the scissors which of their two tasks is due.
 */
#include "levels/level6/workshop.h"

#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr int kIronStrokes = 200;

constexpr Grip kChalkGrip{.probe = {-0.69f, 0.68f}, .scale = 0.9f};
constexpr int kDashesInLayout = 2;
constexpr int kLastDash = 36;
constexpr float kDashDegrees = 10;
constexpr float kDashDiameter = 45;

// The tag is how nextDash() and chalkCircleAt() find the copy again, so it must follow the order
// in which the circle is drawn.
void addTurnedCopy(Node* model, int tag, float degrees) {
    Node* copy = GameHelper::copyNode(model, true);
    copy->setTag(tag);
    copy->setRotation(degrees);
    model->parent()->addChild(copy);
}

}  // namespace

void ZUPAGK6ZhiZuoView::onRun() {
    loadFullScreen("6_zhizuo");
    completeChalkCircle();
    hideNodes(getUINode(), {"jdt", "2", "3"});
    hideNodes(ui("1"), {"xu_node", "yifu_yunping", "iju_jian2", "jianxia_yuan"});
    hideNodes(ui("2"), {"iju_jian", "iju_x2", "iju_x1"});
    hideNodes(ui("3"), {"iju_frj_xia", "frj_zhen", "frj_shang", "mianhua"});
    // This has to follow completeChalkCircle(), so that the turned strokes start hidden too. Among
    // the cover's children are the spots for the cotton and the seams, which are shown one by one
    // later.
    for (const Node* group : {ui("sy"), chalkedCircle(), cover()}) hideChildren(group);
    cover()->setX(kDesignSize.width / 2);
    run(bringToolAfter(1.5_s, iron()));
}

// Each chalk stroke lies between its dash and the one before.
void ZUPAGK6ZhiZuoView::completeChalkCircle() {
    // For example, tag 2 gets a dash at 20 degrees and a stroke at 15, and tag 36 a dash at 360
    // and a stroke at 355.
    for (int tag = kDashesInLayout; tag <= kLastDash; ++tag) {
        addTurnedCopy(dashedCircle()->child("xu_line"), tag, kDashDegrees * tag);
        addTurnedCopy(chalkedCircle()->child("shi_line"), tag, kDashDegrees * tag - kDashDegrees / 2);
    }
}

void ZUPAGK6ZhiZuoView::onPress(const Touch& touch) {
    // The first tool that is hit wins, so one press takes at most one tool.
    if (getIsClickNode(cotton(), touch.location)) return takeCotton(touch);
    if (getIsClickNode(scissors(), touch.location)) return takeScissors(touch);
    if (getIsClickNode(iron(), touch.location)) return takeIron(touch);
    if (getIsClickNode(chalk(), touch.location)) return takeChalk(touch);
}

void ZUPAGK6ZhiZuoView::onDragMoved(Node* tool, Vec2 probe) {
    if (tool == iron()) ironAt(probe);
    if (tool == chalk()) chalkAt(probe);
    if (tool == scissors()) cutAt(probe);
    if (tool == cotton()) stuffAt(probe);
}

// At the fold line the scissors come with the line's end alone, so that they arrive once.
void ZUPAGK6ZhiZuoView::onDragReleased(Node* tool) {
    if (tool == chalk() && chalkMode_ == ChalkMode::Circle && !nextDash()) offerScissors();
    // Lifting the finger early loses nothing: after 150 strokes no chalk is offered, and the next
    // drag counts on from 150.
    if (tool == iron() && ironCount_ == kIronStrokes) offerChalk();
}

void ZUPAGK6ZhiZuoView::callback(const std::string& event) {
    if (event == kFoldSwipe.event) fold();
    if (event == kOpenSwipe.event) unfold();
    if (event == kRingSwipe.event) sewInnerRing();
    if (event == kEdgeSwipe.event) sewEdge();
}

void ZUPAGK6ZhiZuoView::offerSwipe(const Swipe& swipe) {
    GameHelper::createJianTouWithTag(swipe.shape, this, mark(swipe.markTag), 1, swipe.event);
}

void ZUPAGK6ZhiZuoView::bringBack(Node* tool) {
    tool->setOpacity(kActive);
    effects().addToolEffect(tool);
}

// Ironing.

void ZUPAGK6ZhiZuoView::takeIron(const Touch& touch) {
    Node* copy = pickUp(iron(), touch, kProbeAtCenter);
    particles().addNodeParticle("Tamberlyn/particle_maoyan.plist", copy, 0.55f, 0.17f)->setZ(-1);
    setJinDuVisible(true);
}

// Every move is one stroke, whatever its length.
void ZUPAGK6ZhiZuoView::ironAt(Vec2 point) {
    Node* crumpled = ui("1/zhezhou");
    Node* smooth = ui("1/yifu_yunping");
    // The iron can still be dragged after the last stroke, so the count is checked here to keep
    // finishIroning() from running twice.
    if (ironCount_ == kIronStrokes || !getIsClickNode(crumpled, point)) return;

    ++ironCount_;
    // The two cloths cross-fade with the count. After 50 of 200 strokes the bar stands at 25
    // percent, the crumpled cloth at three quarters of kActive and the smooth one at a quarter.
    setJinDuPercent(ironCount_ * 100.0f / kIronStrokes);
    crumpled->setOpacity(kActive * (kIronStrokes - ironCount_) / kIronStrokes);
    smooth->setVisible(true);
    smooth->setOpacity(kActive * ironCount_ / kIronStrokes);
    // A zero id leaves the previous one in place, so finishIroning() still knows which sound to
    // stop.
    if (const auto id = sounds().playTimeEffect("Tamberlyn/yundou.mp3", 1_s)) ironSoundId_ = id;
    if (ironCount_ == kIronStrokes) finishIroning();
}

// The iron stays in the hand until the finger lifts.
void ZUPAGK6ZhiZuoView::finishIroning() {
    sounds().stopEffect(ironSoundId_);
    ui("1/zhezhou")->setVisible(false);
    iron()->setOpacity(kSpent);
    particles().addWanChengXiaoParticle(ui("1/yifu_yunping"));
}

// The chalk circle.

void ZUPAGK6ZhiZuoView::offerChalk() {
    const auto showTheWay = [this] {
        playOnceIn("uhy_csb/6_fenbi_tishi.csb", dashedCircle())->run(sequence(wait(1_s), removeSelf()));
    };
    // The dashes appear after 1 s, the hint follows at 1.5 s, and the chalk's own delay ends at
    // 2.5 s, just as the hint removes itself.
    run(sequence(after(1_s, [this] { appear(dashedCircle()); }), after(0.5_s, showTheWay),
                 bringToolAfter(1_s, chalk())));
}

void ZUPAGK6ZhiZuoView::takeChalk(const Touch& touch) {
    pickUp(chalk(), touch, kChalkGrip);
    // There is no next dash once the circle is complete, so the chalk gets no guide when it
    // returns for the fold line.
    if (const Node* dash = nextDash()) particles().addGuideTiShi(dash->child("tu"), 1);
}

void ZUPAGK6ZhiZuoView::chalkAt(Vec2 point) {
    if (chalkMode_ == ChalkMode::Line) return chalkLineAt(point);
    chalkCircleAt(point);
}

void ZUPAGK6ZhiZuoView::chalkCircleAt(Vec2 point) {
    // Just the next dash counts, so the circle has to be followed in the order of the tags;
    // touching a later dash does nothing.
    if (!nextDash() || !getIsClickNodeCircle(nextDash()->child("tu"), point, kDashDiameter)) return;

    particles().removeGuideTiShi();
    ParticleSystem* puff = addParticleAtProbe("Tamberlyn/fenbi.plist");
    puff->setZ(-1);
    emitFor(puff, 0.2_s);
    // A dash without a stroke of the same tag is passed over silently, and the index still moves
    // on.
    if (Node* stroke = chalkedCircle()->childWithTag(chalkIndex_)) {
        stroke->setVisible(true);
        sounds().playClickToolDouDou();
    }

    // After dash 36 the index is 37, for which there is no child. nextDash() then returns null,
    // and that marks the circle as complete.
    ++chalkIndex_;
    if (nextDash()) return;
    // The chalk stays in the hand here; onDragReleased() offers the scissors when it is let go.
    chalk()->setOpacity(kSpent);
    particles().addWanChengXiaoParticle(dashedCircle());
}

void ZUPAGK6ZhiZuoView::offerScissors() {
    ui("1/yifu_yunping")->setVisible(false);
    // The disc and the cloth around it replace the smooth cloth as separate nodes, so that
    // cutCircleAt() can drive the remainder away and keep the disc.
    showNodes(ui("1"), {"iju_jian2", "jianxia_yuan"});
    run(bringToolAfter(1_s, scissors()));
}

}  // namespace levels
