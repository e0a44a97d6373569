#include "levels/level2/screw_popup.h"

#include "engine/layout/layouts.h"
#include "levels/level2/chip_popup.h"
#include "levels/level_scene.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr int kScrewCount = 4;
constexpr const char* kScrewdriver = "root/uhy_luosidao";
constexpr const char* kCover = "root/st/uhy_gai";
constexpr const char* kBoard = "root/st/dianluban";
constexpr const char* kSmoke = "dianluban_par";

/// Where the cover and the screws fall to, and rise from.
constexpr Vec2 kBelow{0, -300};
constexpr float kFallRate = 6;
constexpr Seconds kRiseTime = 0.5;
constexpr Seconds kTurnTime = 1;
constexpr Seconds kToolFadeTime = 0.5;

void riseAfter(Seconds delay, Node* part) {
    part->run(after(delay, [part] {
        sounds().playAddTool();
        driftIn(part, kBelow, kRiseTime);
    }));
}

}  // namespace

void ZUPAGK2LSView::onRun() {
    loadPopUp("2_ningluosi");
    hideNodes(getUINode(), {"root/youshou", "root/sy", kScrewdriver});
    for (int number = 1; number <= kScrewCount; ++number) looseScrew(number)->setVisible(false);
    particles().addNodeParticle("Tamberlyn/yanwu.plist", ui(kBoard))->setName(kSmoke);
    run(after(0.5_s, [this] {
        getUINode()->run(layoutAnimation("uhy_csb/2_ningluosi.csb", {.name = "yanzhu", .loop = true}));
    }));
}

void ZUPAGK2LSView::bringScrewdriver() {
    settle(ui(kScrewdriver));
    effects().addToolEffect(ui(kScrewdriver));
}

void ZUPAGK2LSView::onPress(const Touch& touch) {
    if (coverReady_ && hitsActive(ui(kCover), touch.location)) takeCoverOff();
    if (!getIsClickNode(ui(kScrewdriver), touch.location)) return;
    for (int number = 1; number <= kScrewCount; ++number) {
        if (dueScrew(number)->isVisible()) particles().addEffTiShi(dueScrew(number), 0.3f);
    }
    pickUp(ui(kScrewdriver), touch, kProbeAtTopLeft);
}

void ZUPAGK2LSView::onDragMoved(Node*, Vec2 tip) {
    for (int number = 1; number <= kScrewCount; ++number) {
        if (getIsClickNode(dueScrew(number), tip)) return areAllOut() ? driveIn(number) : unscrew(number);
    }
}

void ZUPAGK2LSView::unscrew(int number) {
    ++screwsOut_;
    turnScrew(fittedScrew(number), "uhy_csb/2_ningluosi_anim.csb", [this, number] {
        Node* screw = looseScrew(number);
        screw->setVisible(true);
        screw->run(sequence(together(easeIn(kFallRate, moveBy(0.75_s, kBelow)), fadeOut(0.75_s)),
                            moveBy(0_s, -kBelow)));
        if (!areAllOut()) return freeScrewdriver();
        coverReady_ = true;
        hands().addClickHead(ui(kCover));
    });
}

void ZUPAGK2LSView::takeCoverOff() {
    coverReady_ = false;
    letDieOut(ui(kBoard)->child<ParticleSystem>(kSmoke));
    hands().removeClickHead();
    sounds().playClickTool();
    ui(kCover)->setOpacity(kInert);
    ui(kCover)->run(
        sequence(easeIn(kFallRate, moveBy(1_s, kBelow)), fadeOut(0.75_s), moveBy(0_s, -kBelow),
                 call([this] { scene()->openPopUp(create<ZUPAGK2DLBView>(), "dianluban_view"); })));
}

void ZUPAGK2LSView::putCoverBack() {
    riseAfter(0_s, ui(kCover));
    for (int number = 1; number <= kScrewCount; ++number) riseAfter(kRiseTime * number, looseScrew(number));
    setInputEnabled(false);
    run(after(kRiseTime * (kScrewCount + 1), [this] {
        setInputEnabled(true);
        bringScrewdriver();
    }));
}

void ZUPAGK2LSView::driveIn(int number) {
    ++screwsIn_;
    turnScrew(looseScrew(number), "uhy_csb/2_shangluosi_anim.csb", [this, number] {
        fittedScrew(number)->setVisible(true);
        if (screwsIn_ < kScrewCount) return freeScrewdriver();
        sounds().playEffect("tanjinkuang.mp3");
        closePopUp(kDoneEvent);
    });
}

// An animation stands in for both the screw and the screwdriver.
void ZUPAGK2LSView::turnScrew(Node* screw, const std::string& animationFile, std::function<void()> done) {
    particles().removeEffTiShi(screw);
    screw->setVisible(false);
    retireDraggedTool();
    sounds().playEffect("Tamberlyn/luosidao.mp3");
    run(after(kTurnTime, [animation = Ref(playOnceAt(animationFile, screw)), done = std::move(done)] {
        animation->removeFromParent();
        done();
    }));
}

void ZUPAGK2LSView::freeScrewdriver() {
    if (!restoreTool(ui(kScrewdriver), kToolFadeTime)) lockInputFor(kToolFadeTime);
}

bool ZUPAGK2LSView::areAllOut() const {
    return screwsOut_ == kScrewCount;
}

Node* ZUPAGK2LSView::dueScrew(int number) const {
    return areAllOut() ? looseScrew(number) : fittedScrew(number);
}

Node* ZUPAGK2LSView::fittedScrew(int number) const {
    return ui(numbered("root/ls/uhy_luosi", number));
}

Node* ZUPAGK2LSView::looseScrew(int number) const {
    return ui(numbered("root/ls/uhy_luosi", number, "_2"));
}

}  // namespace levels
