/*
 * Leads the fifth level from Grandma's crying to the celebration, driven by closed dialogues and
 * by events. The dialogues lead to the workshop, and the done event of the carving view opens the
 * assembling pop-up. Taps in the lists then act on that pop-up, and each press of OK moves on,
 * from pattern to lamps to decoration. The third press copies the wheel to the table and starts
 * both. Closing the pop-up brings the characters back for the last dialogues.
 */
#include "levels/level5/carousel_scene.h"

#include "levels/level5/assembling.h"
#include "levels/level5/carousel.h"
#include "levels/level5/carousel_list.h"
#include "levels/level5/carving_bench.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr const char* kGrandma = "nainai";
constexpr const char* kLuna = "luna";
constexpr const char* kDog = "gougou";
constexpr const char* kMusicBox = "bayinhe";
constexpr const char* kBenchView = "zhizuo_view";
constexpr const char* kAssemblingView = "pinzhuang";

constexpr LevelSetup kSetup{.number = 5,
                            .align = ALIGNTYPE::Bottom,
                            .right = {.name = kGrandma, .startsHidden = false},
                            .hasOwnOk = true};

enum Dialogue {
    kLunaAsks = 1,
    kGrandmaExplains,
    kLunaWantsALook,
    kLunaHasAPlan,
    kGrandmaThanks,
    kDogIsHappy
};
enum OkPress { kPatternDone = 1, kLampsDone, kDecorationDone };

constexpr const char* kCrying = "Tamberlyn/tongkunv2.mp3";
constexpr const char* kBark = "Tamberlyn/goujiao.mp3";
constexpr const char* kWaltz = "Tamberlyn/cityofsky.mp3";

constexpr Vec2 kStepTowardLuna{300, 0};
constexpr Vec2 kLunasHand{743.67f, 278.11f};

}  // namespace

void ZUPAGK5View::onRun() {
    build(kSetup, create<ZUPAGK5ListView>());
    hideNodes(getUINode(), {"nainai/kaixin", "nainai/qiayao", "gougou/kaixin"});
    findGrandmaCrying();
}

void ZUPAGK5View::onDialogClosed(int number) {
    switch (number) {
        case kLunaAsks: return showDialog(kGrandmaExplains);
        case kGrandmaExplains:
            sounds().playEffect(kBark);
            return run(after(0.5_s, [this] { showDialog(kLunaWantsALook); }));
        case kLunaWantsALook: return handOverMusicBox();
        case kLunaHasAPlan: return leaveForWorkshop();
        case kGrandmaThanks: return showDialog(kDogIsHappy);
        case kDogIsHappy: return cheerDog();
    }
}

void ZUPAGK5View::callback(const std::string& event) {
    if (event == ZUPAGK5ZhiZuoView::kDoneEvent) startAssembling();
    if (event == ZUPAGK5PinZhuangView::kPaintedEvent) list()->showOk();
    if (event == ZUPAGK5PinZhuangView::kClosedEvent) comeBack();
    if (event == LevelList::kOkEvent) onOkPressed();

    ZUPAGK5PinZhuangView* assembling = popUp();
    // The events above are handled with or without the pop-up. Those below change the wheel inside
    // it, and are dropped while it is not open.
    if (!assembling) return;
    if (event == ZUPAGK5ListIconView::kPatternEvent) assembling->offerBrush();
    if (event == ZUPAGK5ListIconView::kLampsEvent) {
        assembling->carousel().fitLamps(choices().getGK5CaiDengZUPAGAME());
    }
    if (event == ZUPAGK5ListIconView::kDecorationEvent) {
        assembling->carousel().fitDecoration(choices().getGK5ZhuangShiZUPAGAME());
    }
}

void ZUPAGK5View::findGrandmaCrying() {
    const auto lunaEnters = [this] {
        sounds().playAddTool();
        slideIn(ui(kLuna), windowsToTheRight(0.5f));
    };
    const auto lunaAsks = [this] {
        sounds().stopLoopEffect(kCrying);
        showDialog(kLunaAsks);
    };
    // The crying starts at 1 s, Luna enters at 3.5 s and asks at 4.25 s. The crying is a loop, so
    // it has to be stopped before the dialogue or it would go on beneath it.
    run(sequence(after(1_s, [] { sounds().playLoopEffect(kCrying); }), after(2.5_s, lunaEnters),
                 after(0.75_s, lunaAsks)));
}

// Grandma carries the box over, lets go of it and steps back.
void ZUPAGK5View::handOverMusicBox() {
    const auto letGo = [this] {
        appear(ui("nainai/qiayao"));
        vanish(ui("nainai/shouna"));
    };
    showAs(kLuna, "luna_reaching");
    sounds().playAddTool();
    // Two sequences run side by side. In the first second Grandma and the box make the same step
    // of 300, so the box seems to be carried. In the next it goes on to Luna alone, and the
    // dialogue opens at 2 s, just as Grandma starts back to where she stood.
    ui(kGrandma)->run(sequence(moveBy(1_s, kStepTowardLuna), call(letGo),
                               after(1_s, [] { sounds().playAddTool(); }), moveBy(1_s, -kStepTowardLuna)));
    ui(kMusicBox)->run(sequence(moveBy(1_s, kStepTowardLuna), call([] { sounds().playClickToolDouDou(); }),
                                moveTo(1_s, kLunasHand), call([this] { showDialog(kLunaHasAPlan); })));
}

void ZUPAGK5View::leaveForWorkshop() {
    sounds().playAddTool();
    // comeBack undoes these moves with the same distances negated, so for Grandma, Luna and the
    // dog the two places must be changed together.
    slideBy(ui(kGrandma), windowsToTheRight(1), 1_s);
    slideBy(ui(kLuna), windowsToTheRight(0.5f));
    slideBy(ui(kDog), windowsToTheRight(1));
    slideBy(ui(kMusicBox), windowsToTheRight(0.5f));
    openBehindCover<ZUPAGK5ZhiZuoView>(1_s, kBenchView);
}

void ZUPAGK5View::startAssembling() {
    closeBehindCover(kBenchView);
    // The pop-up waits 2 s, since the bench is first taken away behind the cover.
    run(after(2_s, [this] { openPopUp(create<ZUPAGK5PinZhuangView>(), kAssemblingView); }));
}

void ZUPAGK5View::onOkPressed() {
    ZUPAGK5PinZhuangView* assembling = popUp();
    // The count goes up before it is compared, so the first press gives 1, kPatternDone. It is not
    // reset, and presses after the third do nothing. The order of OkPress must therefore match the
    // order in which the lists are added.
    switch (++okPresses_) {
        case kPatternDone:
            if (assembling) assembling->dismissBrush();
            return run(after(1_s, [this] { addList(GK5_LAMPS); }));
        case kLampsDone: return run(after(0.75_s, [this] { addList(GK5_DECORATION); }));
        case kDecorationDone:
            if (!assembling) return;
            // The twin is taken while the original is still at rest, and showOff sets the original
            // going only afterwards.
            showOnTable(assembling->carousel());
            return assembling->showOff();
    }
}

void ZUPAGK5View::showOnTable(const Carousel& carousel) {
    const Carousel copy = carousel.copyTo(ui("zhuozi/node"));
    copy.blink();
    // The handle is captured by value, because the action runs after this function has returned.
    // Its Ref goes with it.
    run(after(0.5_s, [copy] {
        copy.turn();
        sounds().stopBgSound();
        sounds().playBgSound(kWaltz);
    }));
}

void ZUPAGK5View::comeBack() {
    showAs(kLuna, "luna_cheering");
    // The dog changes its mood while it is still a window's width away, so the swap happens out of
    // sight.
    ui("gougou/bukaixin")->setVisible(false);
    ui("gougou/kaixin")->setVisible(true);
    sounds().playAddTool();
    slideBy(ui(kGrandma), windowsToTheRight(-1), 1_s);
    slideBy(ui(kLuna), windowsToTheRight(-0.5f));
    slideBy(ui(kDog), windowsToTheRight(-1));
    appear(ui("nainai/kaixin"));
    run(after(1_s, [this] { showDialog(kGrandmaThanks); }));
}

void ZUPAGK5View::cheerDog() {
    ui("gougou/kaixin")->run(fadeIn(0.5_s));
    sounds().playEffect(kBark);
    run(after(0.75_s, celebrate));
}

ZUPAGK5PinZhuangView* ZUPAGK5View::popUp() const {
    // Found by the name that startAssembling gives it, so both must use the same constant.
    return child<ZUPAGK5PinZhuangView>(kAssemblingView);
}

}  // namespace levels
