/*
 * Runs level 6 from the dog's call for help to the celebration. Closed dialogues, touches and
 * named events drive it: the first dialogue leads to the workshop view, whose done event closes it
 * and presents the cushion, and the list's events then offer the brush or place a decoration. The
 * same OK event ends the painting the first time and cheers the dog up the next, so okPresses_
 * decides which step follows.
 */
#include "levels/level6/cushion_scene.h"

#include "engine/core/director.h"
#include "levels/level6/cushion_list.h"
#include "levels/level6/workshop.h"
#include "levels/storyboard.h"
#include "promo/suggestions.h"

namespace levels {
namespace {

constexpr LevelSetup kSetup{
    .number = 6,
    .align = ALIGNTYPE::Bottom,
    .right = {.name = "nainai", .startsHidden = false, .breathes = false, .blinks = false}};

enum Dialogue { kLunaWillHelp = 1, kDogSaysThanks };

constexpr const char* kWorkshopView = "zhizuo_view";
constexpr Canvas kCanvas{.file = "uhy_6/st/iju_dian1.png", .sound = "Tamberlyn/jiaoshui.mp3"};
constexpr Vec2 kOnTheCushion{553, 83};

void bark() {
    sounds().playEffect("Tamberlyn/goujiao.mp3");
}

// The jump has no displacement, so the dog comes down where it took off. One round lasts a second
// plus the rest.
Action hopAndRest(Seconds rest) {
    return sequence(call([] { sounds().playClickToolDouDou(); }), jumpBy(1_s, {}, 30), wait(rest));
}

}  // namespace

void ZUPAGK6View::onRun() {
    build(kSetup, create<ZUPAGK6ListView>());
    hideNodes(getUINode(), {"shuazi", "dian1", "dian2"});
    // These are the happy parts, which cheerDogUp() later exchanges for the sad ones.
    hideNodes(dog(), {"erduo1", "erduo2", "kaixin"});
    clearCanvasOnExit(kCanvas.file);
    findDogCalling();
}

void ZUPAGK6View::onDialogClosed(int number) {
    if (number == kLunaWillHelp) openWorkshop();
    if (number == kDogSaysThanks) {
        bark();
        run(after(0.75_s, celebrate));
    }
}

void ZUPAGK6View::callback(const std::string& event) {
    if (event == ZUPAGK6ZhiZuoView::kDoneEvent) closeBehindCover(kWorkshopView, [this] { presentCushion(); });
    if (event == ZUPAGK6ListIconView::kPatternEvent) offerTool(brush());
    if (event == ZUPAGK6ListIconView::kDecorationEvent) showDecoration();
    if (event == LevelList::kOkEvent) onOkPressed();
}

// The pop-up pauses the level until it is closed.
void ZUPAGK6View::findDogCalling() {
    const auto callForHelp = [this] {
        dog()->run(jumpBy(0.5_s, {}, 20));
        bark();
    };
    const auto come = [this] {
        sounds().playAddTool();
        slideIn(luna(), windowsToTheRight(0.5f));
    };
    const auto speak = [this] {
        showDialog(kLunaWillHelp);
        director().runningScene()->addChild(create<promo::CaiNiXiHuanView>());
    };
    // The delays add up: the dog calls at 1 s, Luna comes at 2 s and the dialogue opens at 2.75 s.
    run(sequence(after(1_s, callForHelp), after(1_s, come), after(0.75_s, speak)));
}

// Luna takes the torn cushion away with her.
void ZUPAGK6View::openWorkshop() {
    sounds().playAddTool();
    // cheerDogUp() brings Luna back by the same half window, so the two offsets must stay
    // opposite.
    slideBy(luna(), windowsToTheRight(0.5f));
    slideBy(ui("huai"), windowsToTheRight(1));
    openBehindCover<ZUPAGK6ZhiZuoView>(1_s, kWorkshopView);
}

void ZUPAGK6View::presentCushion() {
    showNodes(getUINode(), {"dian1", "dian2"});
    run(sequence(after(1.5_s, [this] { particles().addHuanZhuangParticle2(cushion(), true); }),
                 after(1_s, [this] { addList(GK6_PATTERN); })));
}

bool ZUPAGK6View::onTouchBegan(const Touch& touch) {
    // The base goes first, so a touch that it claims never picks up the brush.
    if (LevelScene::onTouchBegan(touch)) return true;
    if (!hitsActive(brush(), touch.location)) return false;

    pickUp(brush(), touch, kBrushGrip);
    addParticleAtProbe("Tamberlyn/penqi.plist");
    Canvas::beginStroke(touch.location);
    return true;
}

void ZUPAGK6View::onDragMoved(Node*, Vec2 tip) {
    // The choice is read anew on each move, so another pattern takes effect without any state
    // here. showOk() may be repeated, as it does nothing once the button is visible.
    const std::string pattern = numbered("uhy_6/sy/sy/iju_dian1_", choices().getGK6HuaWenZUPAGAME(), ".png");
    if (kCanvas.paint(cushion(), tip, pattern)) list()->showOk();
}

void ZUPAGK6View::onOkPressed() {
    // The counter is compared before it rises: the first press finds 0 and ends the painting, and
    // a later one finds at least 1 and goes on to the dog.
    if (okPresses_++ == 0) return finishPainting();
    cheerDogUp();
}

void ZUPAGK6View::finishPainting() {
    driftAway(brush(), windowsToTheRight(1));
    sounds().playAddTool();
    list()->setListVisible(false);
    // The type changes from 2 to 3, so addList() refills the hidden list and shows it rather than
    // toggling it.
    run(after(0.75_s, [this] { addList(GK6_DECORATION); }));
}

void ZUPAGK6View::showDecoration() {
    dressUp(cushion()->child<Sprite>("zhuangshi"),
            numbered("uhy_6/st/iju_zhuangshi", choices().getGK6ZhuangShiZUPAGAME(), ".png"));
}

void ZUPAGK6View::cheerDogUp() {
    showAs("luna", "luna_cheering");
    sounds().playAddTool();
    slideBy(luna(), windowsToTheRight(-0.5f));

    for (const char* sad : {"erduo_xia1", "erduo_xia2", "bukaixin", "zui"}) vanish(dog()->child(sad));
    for (const char* happy : {"erduo1", "erduo2", "kaixin"}) appear(dog()->child(happy));
    bark();

    // The dog lands after 1.75 s and starts to frolic, and the scene's own timer opens the
    // dialogue at 2 s, while the dog is hopping. The two run apart because frolic() starts actions
    // that never end.
    dog()->run(sequence(wait(1_s), jumpTo(0.75_s, kOnTheCushion, 100), call([this] { frolic(); })));
    run(after(2_s, [this] { showDialog(kDogSaysThanks); }));
}

void ZUPAGK6View::frolic() {
    dog()->child("weiba")->run(forever(rotateBy(0.5_s, 15), rotateBy(0.5_s, -15)));
    // One round of the four hops takes 1.5 + 2.5 + 1.75 + 2.75 = 8.5 s before the rhythm repeats.
    // The tail wags in an action of its own and keeps its even beat.
    dog()->run(forever(hopAndRest(0.5_s), hopAndRest(1.5_s), hopAndRest(0.75_s), hopAndRest(1.75_s)));
}

}  // namespace levels
