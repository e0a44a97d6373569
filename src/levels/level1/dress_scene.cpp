/*
 * Leads the level from sewing to dressing to the final praise. Closed dialogues and events from
 * the sewing view and the tool bar each start the next step: dialogues 1 and 2 lead to the sewing,
 * its done event to the dressing, and OK to dialogues 3 and 4, after which the level celebrates.
 * The four add methods stand apart from this chain: each reads its number from `choices()`, so the
 * choice has to be stored before the call.
 */
#include "levels/level1/dress_scene.h"

#include "frame/button_layer.h"
#include "levels/level1/outfit_bar.h"
#include "levels/level1/outfit_list.h"
#include "levels/level1/sewing.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

// The list lies under the tool bar.
constexpr LevelSetup kSetup{.number = 1, .right = {"mama"}, .listZ = 0};

// These numbers go to `showDialog` and come back in `onDialogClosed`. They count up from 1, so a
// name put in between shifts those after it.
enum Dialogue { kMotherIsSad = 1, kLunaWillHelp, kMotherIsPleased, kLunaIsProud };

constexpr const char* kSewingView = "feng_view";
constexpr const char* kLooseDress = "uhy_yifuhaopang";
constexpr const char* kBeltedDress = "uhy_yifuhao";

}  // namespace

void ZUPAGK1View::onRun() {
    build(kSetup, create<ZUPAGK1ListView>());
    toolBar_ = create<ZUPAGK1ToolView>();
    // Stays hidden through the intro and the sewing; `startDressing` brings it in.
    toolBar_->setVisible(false);
    addChild(toolBar_);
    playIntro();
}

void ZUPAGK1View::onDialogClosed(int number) {
    switch (number) {
        case kMotherIsSad: showAs("luna", "luna_needle"); return showDialog(kLunaWillHelp);
        case kLunaWillHelp: return startSewing();
        case kMotherIsPleased: return showDialog(kLunaIsProud);
        case kLunaIsProud: return celebrate();
    }
}

void ZUPAGK1View::callback(const std::string& event) {
    if (event == ZUPAGK1FengView::kDoneEvent) closeBehindCover(kSewingView, [this] { startDressing(); });
    if (event == ToolView::kOkEvent) showOffOutfit();
}

void ZUPAGK1View::startSewing() {
    sendCharactersOut();
    openBehindCover<ZUPAGK1FengView>(1_s, kSewingView);
}

// The mother waits in the middle, in the mended dress.
void ZUPAGK1View::startDressing() {
    ButtonLayer::getInstance()->onDropEndAction();
    pose(ui("mama"), {512, 260}, 0.46f, 0_s);
    wear("yifu", kLooseDress);
    run(after(1.5_s, [this] { toolBar_->addComeAction(TOOL_BOTTOM_IN); }));
}

// She steps aside, and Luna comes back to admire her.
void ZUPAGK1View::showOffOutfit() {
    toolBar_->addExitAction(TOOL_BOTTOM_OUT);
    list()->setListVisible(false);
    scaleBig(false);
    // The bar, the list and the scaling get half a second's start. Then the mother and Luna move
    // together for 0.75 seconds, and the dialogue is opened as they set off.
    run(after(0.5_s, [this] {
        pose(ui("mama"), {700, 260}, 0.5f, 0.75_s);
        showAs("luna", "luna_cheering");
        ui("luna")->run(moveTo(0.75_s, {324, 275}));
        showDialog(kMotherIsPleased);
    }));
}

// `part` names a child of the mother, and `picture` is a bare name: "uhy_yifuhao" becomes
// "uhy_1/mama/uhy_yifuhao.png". Returns the sprite as the place for a sparkle, or null, with
// nothing changed, when there is no such part.
Node* ZUPAGK1View::wear(const std::string& part, const std::string& picture) {
    auto* sprite = ui("mama")->child<Sprite>(part);
    if (sprite) sprite->setPicture("uhy_1/mama/" + picture + ".png");
    return sprite;
}

void ZUPAGK1View::addGK1ZhuangShiZUPAGAME(bool effect) {
    Node* decoration = wear("zhuangshi", numbered("uhy_zhuangshi", choices().getGK1ZhuangShiZUPAGAME()));
    if (effect) particles().addXiangLianPar(decoration, 1.5f);
}

void ZUPAGK1View::addGK1YaoDaiZUPAGAME(bool effect) {
    const int number = choices().getGK1YaoDaiZUPAGAME();
    // The belt decides the dress as well: any number above 0 needs the belted picture, and 0
    // brings the loose one back.
    wear("yifu", number > 0 ? kBeltedDress : kLooseDress);
    Node* belt = wear("yaodai", numbered("uhy_yaodai", number));
    if (effect) particles().addXiangLianPar(belt, 1);
}

void ZUPAGK1View::addGK1PiJianZUPAGAME(bool effect) {
    const int number = choices().getGK1PiJianZUPAGAME();
    Node* shawl = wear("pijian", numbered("uhy_pijian", number));
    // The shawl consists of two sprites that have to change together, or parts of two different
    // shawls would show. At 0 this one takes a fixed picture.
    wear("pijianhou", number > 0 ? numbered("uhy_pijianh", number) : "uhy_pijian0");
    if (effect) particles().addHuanZhuangParticle2(shawl, true);
}

void ZUPAGK1View::addGK1XieZUPAGAME(bool effect) {
    const int number = choices().getGK1XieZUPAGAME();
    // Number 0 stands for a fixed picture of its own here, not a numbered one.
    Node* shoes = wear("xie", number > 0 ? numbered("uhy_xie", number) : "uhy_xiemr");
    if (effect) particles().addYanJingPar(shoes);
}

}  // namespace levels
