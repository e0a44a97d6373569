#include "levels/level3/assembling.h"

#include "levels/storyboard.h"

namespace levels {

struct ZUPAGK3PinZhuangView::Tube {
    const char* tool;
    const char* picture;
    const char* seat;
    Vec2 slidesFrom;
};

namespace {

constexpr ZUPAGK3PinZhuangView::Tube kBigTube{
    "zhitong_da_sy", "uhy_3/wyj/iju_zhitong3.png", "zhitong_da", {-70, 0}};
constexpr ZUPAGK3PinZhuangView::Tube kSmallTube{
    "zhitong_xiao_sy", "uhy_3/wyj/iju_zhitong1.png", "zhitong_xiao", {100, 0}};

constexpr const char* kScrewdriver = "luosidao";
constexpr const char* kLooseScrew = "luosi_xia";
constexpr const char* kTightScrew = "luosi_shang";
constexpr const char* kShadow = "yinying";

}  // namespace

void ZUPAGK3PinZhuangView::onRun() {
    loadPopUp("3_wangyuanjing");
    hideNodes(ui("root"), {kScrewdriver, kLooseScrew, kTightScrew, kBigTube.tool, kBigTube.seat,
                           kSmallTube.tool, kSmallTube.seat, kShadow});
    setInputEnabled(false);
    run(after(0.5_s, [this] { offerScrew(); }));
}

void ZUPAGK3PinZhuangView::onPress(const Touch& touch) {
    for (const Tube* tube : {&kSmallTube, &kBigTube}) {
        if (!getIsClickNode(part(tube->tool), touch.location)) continue;
        pickUp(part(tube->tool), touch, {}, tube->picture);
        return effects().playShanShuo(part(tube->seat));
    }
    if (getIsClickNode(part(kScrewdriver), touch.location)) {
        pickUp(part(kScrewdriver), touch, kProbeAtTopLeft);
        particles().addEffTiShi(part(kLooseScrew), 0.3f);
    }
}

// A tube is placed by the finger, the screwdriver by its blade.
void ZUPAGK3PinZhuangView::onDragMoved(Node* tool, Vec2 probe) {
    const auto reaches = [&](const char* name, const char* target) {
        return tool->name() == name && getIsClickNode(part(target), probe);
    };
    if (reaches(kScrewdriver, kLooseScrew)) return driveScrew();
    if (reaches(kBigTube.tool, kBigTube.seat)) return fitBigTube();
    if (reaches(kSmallTube.tool, kSmallTube.seat)) return fitSmallTube();
}

void ZUPAGK3PinZhuangView::offerScrew() {
    driftIn(part(kLooseScrew), {0, -300});
    sounds().playAddTool();
    effects().addToolEffect(part(kScrewdriver));
    setInputEnabled(true);
}

void ZUPAGK3PinZhuangView::driveScrew() {
    Node* screw = part(kLooseScrew);
    particles().removeEffTiShi(screw);
    screw->setVisible(false);
    retireDraggedTool();

    const Ref animation = playOnceAt("uhy_csb/3_ningluosi_anim.csb", screw);
    sounds().playEffect("Tamberlyn/luosidao.mp3");
    const auto tighten = [=, this] {
        animation->removeFromParent();
        part(kTightScrew)->setVisible(true);
        particles().addWanChengXiaoParticle(part(kTightScrew));
    };
    run(sequence(after(1.5_s, tighten), bringToolAfter(0.5_s, part(kBigTube.tool))));
}

void ZUPAGK3PinZhuangView::fitBigTube() {
    slideHome(kBigTube);
    run(bringToolAfter(1.5_s, part(kSmallTube.tool)));
}

void ZUPAGK3PinZhuangView::fitSmallTube() {
    slideHome(kSmallTube);
    appear(part(kShadow), 1_s);
    endDrag();
    run(after(1.2_s, [this] { closePopUp(kDoneEvent); }));
}

void ZUPAGK3PinZhuangView::slideHome(const Tube& tube) {
    Node* seat = part(tube.seat);
    retireDraggedTool();
    // Settled before the slide starts, since settling stops the seat's actions.
    settle(seat);
    seat->setPosition(seat->position() + tube.slidesFrom);
    seat->run(easeInOut(5, moveBy(1_s, -tube.slidesFrom)));
    sounds().playAddTool();
    particles().addWanChengXiaoParticle(seat);
}

}  // namespace levels
