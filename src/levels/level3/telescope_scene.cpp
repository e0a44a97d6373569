/*
 * Leads level 3 from its opening dialogue to Grandma's thanks, one event or closed dialogue at a
 * time. Closing the second dialogue opens the tube making; from there each mini game reports its
 * done event to callback(), which starts the next step. The pattern list and its OK button come
 * between the assembling and the night sky.
 */
#include "levels/level3/telescope_scene.h"

#include "levels/level3/assembling.h"
#include "levels/level3/night_sky.h"
#include "levels/level3/pattern_list.h"
#include "levels/level3/tube_making.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr LevelSetup kSetup{.number = 3, .right = {.name = "nainai", .blinks = false}, .hasOwnOk = true};

enum Dialogue { kMoonIsTooFar = 1, kLunaWillHelp, kGrandmaThanks };

constexpr const char* kMakingView = "zhizuo_view";
constexpr const char* kAssemblingView = "pinzhuang";
constexpr const char* kNightSkyView = "yekong_node";

constexpr Vec2 kDropFrom{0, 120};
constexpr Seconds kDropTime = 0.75;

}  // namespace

void ZUPAGK3View::onRun() {
    build(kSetup, create<ZUPAGK3ListView>());
    // The happy face stays hidden until bringHappyGrandmaBack, the telescope until
    // revealTelescope.
    hideNodes(getUINode(), {"nainai/kaixin", "wangyuanjing", "btn_ok"});
    playIntro();
}

void ZUPAGK3View::onDialogClosed(int number) {
    switch (number) {
        case kMoonIsTooFar: showAs("luna", "luna_hammer"); return showDialog(kLunaWillHelp);
        case kLunaWillHelp: return startMaking();
        case kGrandmaThanks: return celebrate();
    }
}

void ZUPAGK3View::callback(const std::string& event) {
    if (event == ZUPAGK3ZhiZuoView::kDoneEvent) startAssembling();
    if (event == ZUPAGK3PinZhuangView::kDoneEvent) revealTelescope();
    if (event == ZUPAGK3ListIconView::kPatternEvent) showPattern();
    if (event == LevelList::kOkEvent) startStargazing();
    if (event == ZUPAGK3YeKongView::kDoneEvent) returnToAttic();
}

void ZUPAGK3View::startMaking() {
    sendCharactersOut();
    openBehindCover<ZUPAGK3ZhiZuoView>(1_s, kMakingView);
}

void ZUPAGK3View::startAssembling() {
    closeBehindCover(kMakingView);
    run(after(2_s, [this] { openPopUp(create<ZUPAGK3PinZhuangView>(), kAssemblingView); }));
}

// It drops into the attic, sparkling, and waits for its pattern.
void ZUPAGK3View::revealTelescope() {
    Node* telescope = ui("wangyuanjing");
    appear(telescope);
    slideIn(telescope, kDropFrom, kDropTime, 1);
    particles().addHuanZhuangParticle2(telescope->child("iju_jiazi"), true);
    run(after(kDropTime, [] { sounds().playEffect("Tamberlyn/zuoxia.mp3"); }));
    // Comes 0.25 s after the landing, as the drop takes 0.75 s.
    run(after(1_s, [this] { addList(GK3_PATTERN); }));
}

// Runs on each tap, so a later pattern replaces the earlier one; number 2 gives iju_huawen2.png.
void ZUPAGK3View::showPattern() {
    auto* pattern = ui<Sprite>("wangyuanjing/huawen");
    pattern->setVisible(true);
    pattern->setPicture(numbered("uhy_3/wyj/iju_huawen", choices().getGK3HuaWenZUPAGAME(), ".png"));
    particles().addXiangLianPar(pattern, 0.75f);
}

void ZUPAGK3View::startStargazing() {
    list()->setListVisible(false);
    openBehindCover<ZUPAGK3YeKongView>(0.5_s, kNightSkyView);
}

void ZUPAGK3View::returnToAttic() {
    closeBehindCover(kNightSkyView);
    // Grandma starts to slide at 2 s and needs 1 s, so the thanks at 3 s open as she arrives.
    run(sequence(after(2_s, [this] { bringHappyGrandmaBack(); }),
                 after(1_s, [this] { showDialog(kGrandmaThanks); })));
}

// She walks a little slower than Luna.
void ZUPAGK3View::bringHappyGrandmaBack() {
    // Two nodes stand for her two faces, so one has to go as the other comes.
    ui("nainai/wyh")->setVisible(false);
    ui("nainai/kaixin")->setVisible(true);
    showAs("luna", "luna_cheering");
    sounds().playAddTool();
    // Negative goes to the left: she comes in by half a window, while Luna moves as far to the
    // right and is done 0.25 s sooner.
    slideBy(ui("nainai"), windowsToTheRight(-0.5f), 1_s);
    slideBy(ui("luna"), windowsToTheRight(0.5f), 0.75_s);
}

}  // namespace levels
