#include "levels/level1/sewing.h"

#include <array>

#include "levels/storyboard.h"

namespace levels {

struct ZUPAGK1FengView::Seam {
    bool upper;
    const char* mark;
    const char* stitches;
    const char* animationFile;
};

struct ZUPAGK1FengView::Sleeve {
    const char* cloth;
    const char* stitches;
    const char* guidePlace;
    const char* hand;
    const char* arrow;
};

namespace {

constexpr std::array<ZUPAGK1FengView::Seam, 4> kSeams{{
    {false, "uhy_blx2", "uhy_xuxian3", "uhy_csb/1_feng_zuo_anim.csb"},
    {false, "uhy_blx1", "uhy_xuxian4", "uhy_csb/1_feng_you_anim.csb"},
    {true, "uhy_blx3", "uhy_xuxian2", "uhy_csb/1_feng_zuoshang_anim.csb"},
    {true, "uhy_blx4", "uhy_xuxian1", "uhy_csb/1_feng_youshang_anim.csb"},
}};
constexpr int kLowerSeams = 2;
constexpr int kAllSeams = kSeams.size();

constexpr ZUPAGK1FengView::Sleeve kLeftSleeve{"xiuzi_zuo", "uhy_xuxian3", "node/node1", "shou1",
                                              "jiantou_zuo"};
constexpr ZUPAGK1FengView::Sleeve kRightSleeve{"xiuzi_you", "uhy_xuxian4", "node/node2", "shou2",
                                               "jiantou_you"};

// The needle's point is its top-left corner.
constexpr Grip kNeedleGrip{.anchor = {0.72f, 0.65f}, .probe = {-0.72f, 0.35f}};

constexpr const char* kSewingSound = "Tamberlyn/zhen2.mp3";
constexpr Seconds kStitchingTime = 130 * kStep;
constexpr Seconds kNeedleReturnTime = 0.35;

}  // namespace

void ZUPAGK1FengView::onRun() {
    loadFullScreen("1_feng");
    hideChildren(ui("root"));
    showNodes(ui("root"), {"yifu", kLeftSleeve.cloth, kRightSleeve.cloth});
    run(bringToolAfter(1.5_s, needle()));
}

void ZUPAGK1FengView::onPress(const Touch& touch) {
    if (!getIsClickNode(needle(), touch.location)) return;
    pickUp(needle(), touch, kNeedleGrip);
    for (const Seam& seam : kSeams) {
        if (seam.upper == (seamsSewn_ >= kLowerSeams)) effects().playShanShuo(part(seam.mark));
    }
}

// Only a mark that is flashing can be hit.
void ZUPAGK1FengView::onDragMoved(Node*, Vec2 point) {
    for (const Seam& seam : kSeams) {
        if (getIsClickNode(part(seam.mark), point)) return sew(seam);
    }
}

// The needle leaves the child's hand and stitches the seam by itself.
void ZUPAGK1FengView::sew(const Seam& seam) {
    ++seamsSewn_;
    settle(part(seam.mark), kSpent);
    retireDraggedTool();
    if (seam.upper) endDrag();

    const Ref animation = playOnceAt(seam.animationFile, part(seam.stitches));
    emitFor(animation->child<ParticleSystem>("par"), 2_s);
    const auto startStitching = [=, this] {
        sounds().playLoopEffect(kSewingSound);
        appear(part(seam.stitches), kStitchingTime);
    };
    run(sequence(after(0.5_s, startStitching),
                 after(kStitchingTime, [] { sounds().stopLoopEffect(kSewingSound); }),
                 after(0.5_s, [=, this] {
                     animation->removeFromParent();
                     finishSeam();
                 })));
}

void ZUPAGK1FengView::finishSeam() {
    lockInputFor(kNeedleReturnTime);
    switch (seamsSewn_) {
        case kLowerSeams: return run(after(kNeedleReturnTime, [this] { offerSwipe(kLeftSleeve); }));
        case kAllSeams: return run(after(kNeedleReturnTime, [this] { finishBehindCover(kDoneEvent); }));
        default: return needle()->run(fadeIn(kNeedleReturnTime));
    }
}

void ZUPAGK1FengView::offerSwipe(const Sleeve& sleeve) {
    GameHelper::createJianTouWithTag(SwipeShape::Line, this, part(sleeve.guidePlace));
    effects().playShanShuo(part(sleeve.hand));
    effects().playShanShuo(part(sleeve.arrow));
}

void ZUPAGK1FengView::callback(const std::string& event) {
    if (event != HuaDong::kDefaultEndMessage) return;
    sounds().playEffect("shua.mp3");
    ++swipesDone_;
    if (swipesDone_ == 1) {
        takeOff(kLeftSleeve);
        offerSwipe(kRightSleeve);
    } else if (swipesDone_ == 2) {
        takeOff(kRightSleeve);
        bringNeedleBack();
    }
}

void ZUPAGK1FengView::takeOff(const Sleeve& sleeve) {
    for (const char* name : {sleeve.hand, sleeve.arrow, sleeve.stitches, sleeve.cloth}) vanish(part(name));
}

void ZUPAGK1FengView::bringNeedleBack() {
    settle(needle(), kActive);
    needle()->setRotation(0);
    needle()->setVisible(false);
    run(bringToolAfter(1_s, needle()));
}

}  // namespace levels
