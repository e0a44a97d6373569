/*
 * Holds the steps that levels share: loading the scene, moving and posing its characters, and
 * opening or closing views behind a cover. build() has to come first, because it stores the setup
 * and the list that later calls rely on. The timed steps are run as actions on the scene, while
 * slides and poses act on the characters themselves.
 */
#include "levels/level_scene.h"

#include <array>

#include "frame/language_manager.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

// By the tag of the name plate.
constexpr std::array kSpeakers{"Luna", "Mother", "Father", "Grandma", "Grandfa", "Sister"};

constexpr Seconds kIntroDelay = 1.2;
constexpr Seconds kSlideTime = 0.75;
constexpr Seconds kTimeToDark = 0.5;

}  // namespace

void LevelScene::build(const LevelSetup& setup, LevelList* list) {
    setup_ = setup;
    // Level 6, for example, loads "uhy_csb/6_bj.csb" and "uhy_csb/6.csb". The name plates and
    // characters below are looked up in what is loaded here.
    loadScene(numbered("uhy_csb/", setup.number, "_bj.csb"), numbered("uhy_csb/", setup.number, ".csb"),
              setup.align, setup.backgroundZ);
    list_ = list;
    // The list stays hidden until the level asks for one with addList().
    list_->setVisible(false);
    addChild(list_, setup.listZ);

    showNamePlates();
    bringToLife(setup.right);
    bringToLife(setup.left);
}

void LevelScene::showNamePlates() {
    const bool chinese = LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_TYPE::Chinese;
    for (const Node* box : dialogueBoxes()) {
        auto* plate = box->child<Sprite>("name");
        // A box without a plate, or with a tag outside the table, keeps its picture. Tag 3 gives
        // "Grandma_zh.png" in Chinese and "Grandma_eg.png" in any other language.
        if (!plate || plate->tag() < 0 || plate->tag() >= std::ssize(kSpeakers)) continue;
        plate->setPicture(std::string("uhy_ui/name/") + kSpeakers[plate->tag()] +
                          (chinese ? "_zh.png" : "_eg.png"));
    }
}

void LevelScene::bringToLife(const Character& character) {
    Node* figure = ui(character.name);
    figure->setVisible(!character.startsHidden);
    if (character.breathes) breathe(figure);
    if (character.blinks) effects().addZhaYan(figure->child("biyan"));
}

bool LevelScene::onTouchBegan(const Touch& touch) {
    if (DialogueView::onTouchBegan(touch)) return true;
    // An OK press is passed on as an event but not claimed, so a level that overrides this method
    // still gets to check its own tools.
    if (setup_.hasOwnOk && pressOkWithPop(ui("btn_ok"), touch.location)) callback(LevelList::kOkEvent);
    return false;
}

void LevelScene::playIntro() {
    const auto enter = [this] {
        sounds().playAddTool();
        slideIn(ui(setup_.right.name), windowsToTheRight(0.5f), kSlideTime);
        slideIn(ui(setup_.left.name), windowsToTheRight(-0.5f), kSlideTime);
    };
    // The characters enter at 1.2 s, and the dialogue opens at 1.95 s, when their slide is over.
    run(sequence(after(kIntroDelay, enter), after(kSlideTime, [this] { showDialog(1); })));
}

void LevelScene::sendCharactersOut() {
    slideCharacters(1);
}

void LevelScene::bringCharactersBack() {
    slideCharacters(-1);
}

// With 1 the right character moves half a window to the right and the left one half a window to
// the left; -1 reverses both. Calls must therefore come in pairs to restore the places.
void LevelScene::slideCharacters(float outward) {
    sounds().playAddTool();
    slideBy(ui(setup_.right.name), windowsToTheRight(outward / 2), kSlideTime);
    slideBy(ui(setup_.left.name), windowsToTheRight(-outward / 2), kSlideTime);
}

void LevelScene::pose(Node* character, Vec2 position, float scale, Seconds time) {
    // Breathing repeats on the figure, so it is stopped before the move and started afresh at the
    // new scale. Other actions on the character end here too.
    character->stopAllActions();
    character->run(sequence(together(moveTo(time, position), scaleTo(time, scale)),
                            call([character] { breathe(character); })));
}

void LevelScene::showAs(const std::string& character, const std::string& picture) {
    ui<Sprite>(character)->setPicture("cast/" + picture + ".png");
}

void LevelScene::scaleBig(bool big) {
    if (Node* mother = ui("mama")) pose(mother, {512, big ? -60.0f : 260.0f}, big ? 1 : 0.46f, 0.5_s);
}

void LevelScene::openPopUp(BaseView* popUp, const std::string& name) {
    popUp->setName(name);
    addSUINode(popUp);
}

void LevelScene::openBehindCover(Seconds delay, const std::string& name, std::function<Node*()> make) {
    // The view is made when the screen is dark, not when this method is called, so whatever make
    // refers to must still exist then. With a delay of 1 s the cover starts at 1 s and the view is
    // added at 1.5 s.
    const auto open = [=, this] {
        Node* view = make();
        view->setName(name);
        addChild(view);
    };
    run(sequence(after(delay, [] { effects().addZhuanChang(); }), after(kTimeToDark, open)));
}

void LevelScene::closeBehindCover(const std::string& name, std::function<void()> whileDark) {
    // No cover is started here; the wait counts on one that is already closing. The old view is
    // gone before whileDark runs, and an empty whileDark is allowed.
    run(after(kTimeToDark, [=, this] {
        removeChild(name);
        if (whileDark) whileDark();
    }));
}

void LevelScene::celebrate() {
    particles().addTongGuanPar();
}

}  // namespace levels
