#include "levels/level2/robot_scene.h"

#include "engine/layout/layouts.h"
#include "kit/lists/tool_bar.h"
#include "levels/level2/chip_popup.h"
#include "levels/level2/eye_list.h"
#include "levels/level2/screw_popup.h"
#include "levels/level2/wheel_popup.h"
#include "levels/level2/wire_popup.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr LevelSetup kSetup{.number = 2, .backgroundZ = -3, .right = {"baba"}};

enum Dialogue { kFatherShowsRobot = 1, kRobotIsBroken, kLunaWillHelp, kFatherThanksLuna };

constexpr const char* kBreakEvent = "jqr_huai_anim";
constexpr const char* kCleaningEvent = "dasao_anim";

constexpr const char* kScrewView = "luosi_view";
constexpr const char* kRobot = "jqr";
constexpr const char* kBrokenRobot = "shunhuai_anim";
constexpr const char* kGoodHand = "jqr/youshou";
constexpr const char* kBrokenHand = "jqr/youshouhuai";

constexpr const char* kBreakingLayout = "uhy_csb/2_sunhuai.csb";
constexpr const char* kCrackle = "Tamberlyn/dianliu.mp3";
constexpr Seconds kHumInterval = 0.75;

Action hum() {
    return sequence(call([] { sounds().playEffect("Tamberlyn/gongzuo.mp3"); }), wait(kHumInterval));
}

// The two below take a layout that holds the robot.

void showBrokenEyes(const Node* layout, bool show) {
    for (const char* part : {"yanjinghuai", "uhy_huaiyan1", "uhy_huaiyan2"}) {
        layout->find("jqr/jqr")->child(part)->setVisible(show);
    }
}

Node* putOnChosenEyes(const Node* layout) {
    auto* eyes = layout->find<Sprite>("jqr/jqr/yanjinghao");
    eyes->setPicture(chosenEyesPicture());
    eyes->setVisible(true);
    return eyes;
}

}  // namespace

void ZUPAGK2View::onRun() {
    build(kSetup, create<ZUPAGK2ListView>());
    hideNodes(getUINode(), {kBrokenHand, "jqr/sy"});
    showBrokenEyes(getUINode(), false);
    playIntro();
}

void ZUPAGK2View::onDialogClosed(int number) {
    switch (number) {
        case kFatherShowsRobot:
            callback(kBreakEvent);
            return run(after(4.5_s, [this] { showDialog(kRobotIsBroken); }));
        case kRobotIsBroken: showAs("luna", "luna_hammer"); return showDialog(kLunaWillHelp);
        case kLunaWillHelp: return startRepair();
        case kFatherThanksLuna: return celebrate();
    }
}

void ZUPAGK2View::callback(const std::string& event) {
    if (event == kBreakEvent) workUntilBroken();
    if (event == ZUPAGK2DLBView::kDoneEvent) closeChest();
    if (event == ZUPAGK2LSView::kDoneEvent) openPopUp(create<ZUPAGK2DXView>(), "dianxian_view");
    if (event == ZUPAGK2DXView::kDoneEvent) mendHand();
    if (event == ZUPAGK2ListIconView::kChosenEvent) changeEyes();
    if (event == LevelList::kOkEvent) startOnWheels();
    if (event == ZUPAGK2LDView::kDoneEvent) cleanGarage();
    if (event == ToolView::kOkEvent) skipToThanks();
}

void ZUPAGK2View::workUntilBroken() {
    run(repeat(3, hum()));
    run(after(2_s, [this, working = Ref(swapInWorkingRobot())] {
        working->removeFromParent();
        breakDown();
        showAs("luna", "luna_worried");
        showAs("baba", "father_worried");
    }));
}

// Three sparks, then smoke and a crackle; the robot is left swaying.
void ZUPAGK2View::breakDown() {
    sounds().playEffect("Tamberlyn/jiqiren_huai.mp3");
    const Ref robot = ReaderManager::getNodeFromStudio(kBreakingLayout, ALIGNTYPE::None, SCALETYPE::None);
    robot->setName(kBrokenRobot);
    getUINode()->addChild(robot);
    robot->run(layoutAnimation(kBreakingLayout, {.name = "anim1"}));
    run(after(1.5_s, [robot] {
        robot->stopAllActions();
        robot->run(layoutAnimation(kBreakingLayout, {.name = "anim2", .loop = true}));
    }));

    for (int spark = 1; spark <= 3; ++spark) {
        run(after(0.5_s * spark, [robot, spark] {
            sounds().playEffect(kCrackle);
            particles().addParticle("Tamberlyn/dianliu2.plist", robot->child(numbered("huai", spark)));
        }));
    }

    const auto smoulder = [robot] {
        sounds().playLoopEffect(kCrackle);
        particles()
            .addNodeParticle("Tamberlyn/yanwu.plist", robot->child("par_maoyan"))
            ->setName("yanwu_par");
    };
    run(sequence(after(1_s, smoulder), after(2.5_s, [] { sounds().stopLoopEffect(kCrackle); })));
}

void ZUPAGK2View::startRepair() {
    sendCharactersOut();
    openPopUp(create<ZUPAGK2LSView>(), kScrewView);
    run(after(0.5_s, [this] { child<ZUPAGK2LSView>(kScrewView)->bringScrewdriver(); }));
    letDieOut(ui(kBrokenRobot)->find<ParticleSystem>("par_maoyan/yanwu_par"));
}

// With new chips the robot is calm again, but its hand, eyes and wheels are still to be mended.
void ZUPAGK2View::closeChest() {
    getUINode()->removeChild(kBrokenRobot);
    showNodes(getUINode(), {kRobot, kBrokenHand});
    hideNodes(getUINode(), {kGoodHand, "jqr/wheels"});
    showBrokenEyes(getUINode(), true);
    child<ZUPAGK2LSView>(kScrewView)->putCoverBack();
}

void ZUPAGK2View::mendHand() {
    vanish(ui(kBrokenHand));
    appear(ui(kGoodHand));
    addList(GK2_EYES);
}

void ZUPAGK2View::changeEyes() {
    showBrokenEyes(getUINode(), false);
    particles().addYanJingPar(putOnChosenEyes(getUINode()));
}

void ZUPAGK2View::startOnWheels() {
    list()->setListVisible(false);
    openPopUp(create<ZUPAGK2LDView>(), "lvdai_view");
}

// The robot waits for the family to come back, and then sets to work for good.
void ZUPAGK2View::cleanGarage() {
    showAs("luna", "luna_cheering");
    showAs("baba", "father");
    bringCharactersBack();
    const Ref robot = swapInWorkingRobot();
    putOnChosenEyes(robot);
    game_pause(robot);

    Node* nozzle = robot->find("jqr/zuoshou/zuo/zuo/xichen/par");
    nozzle->setZ(-1);
    particles().addNodeParticle("Tamberlyn/xichenqi.plist", nozzle);
    sounds().playEffect("Tamberlyn/xichenqi.mp3");
    run(forever(hum()));

    const auto setToWork = [this, robot] {
        callback(kCleaningEvent);
        game_resume(robot);
    };
    run(sequence(after(1_s, setToWork), after(1_s, [this] { showDialog(kFatherThanksLuna); })));
}

// The answer to a tool bar's OK, though this level has no tool bar.
void ZUPAGK2View::skipToThanks() {
    list()->setListVisible(false);
    scaleBig(false);
    run(after(0.5_s, [this] {
        if (Node* mother = ui("mama")) pose(mother, {845, 260}, 0.5f, 0.75_s);
        ui("luna")->run(moveTo(0.75_s, {195, 275}));
        showDialog(kFatherThanksLuna);
    }));
}

Node* ZUPAGK2View::swapInWorkingRobot() {
    ui(kRobot)->setVisible(false);
    Node* robot = ReaderManager::getActionNodeFromStudio("uhy_csb/2_xiuhao.csb", ALIGNTYPE::None,
                                                         SCALETYPE::None, true);
    getUINode()->addChild(robot);
    return robot;
}

}  // namespace levels
