/*
 * Shows numbered dialogues in boxes and closes them on a touch. `loadScene` must come first, as it
 * loads the boxes and hides them. `showDialog` then picks the labels by number and opens their
 * boxes with an effect, a sound and the typewriter. A touch closes one open text, and after a
 * pause the subclass hears its number and can show the next.
 */
#include "kit/dialogue/dialogue_view.h"

#include <limits>

#include "frame/language_manager.h"
#include "frame/sound_manager.h"
#include "kit/dialogue/typewriter.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr const char* kBoxHolder = "dhk_root";
constexpr Seconds kCloseTime = 0.5;

std::vector<Label*> textsIn(const std::vector<Node*>& boxes) {
    std::vector<Label*> texts;
    // The skip button is fetched from the same holder as the boxes, so type and name together pick
    // out the dialogue texts.
    for (const Node* box : boxes) {
        for (Node* child : box->children()) {
            auto* text = dynamic_cast<Label*>(child);
            if (text && text->name() == "text") texts.push_back(text);
        }
    }
    return texts;
}

}  // namespace

void DialogueView::loadScene(const std::string& backgroundFile, const std::string& uiFile, ALIGNTYPE align,
                             int backgroundZ) {
    loadBackground(backgroundFile, align)->setZ(backgroundZ);
    loadUI(uiFile, align);
    if (Node* holder = ui(kBoxHolder)) {
        // The largest z there is, so no sibling can have a higher one.
        holder->setZ(std::numeric_limits<int>::max());
        hideChildren(holder);
    }
}

std::vector<Node*> DialogueView::dialogueBoxes() const {
    const Node* holder = ui(kBoxHolder);
    return holder ? holder->children() : std::vector<Node*>();
}

Node* DialogueView::skipButton() const {
    const Node* holder = ui(kBoxHolder);
    return holder ? holder->child(DuiHuaHelp::kSkipButtonName) : nullptr;
}

void DialogueView::showDialog(int number) {
    for (Label* text : textsIn(dialogueBoxes())) {
        // A number that no label bears hides all the texts and opens no box.
        text->setVisible(text->tag() == number);
        if (text->isVisible()) open(text);
    }
}

bool DialogueView::onTouchBegan(const Touch& touch) {
    const bool skipped = hitsActive(skipButton(), touch.location);
    for (Label* text : textsIn(dialogueBoxes())) {
        // A label can be visible in a hidden box, since `loadScene` hides only the boxes, so both
        // are checked.
        if (!text->isVisible() || !text->parent()->isVisible()) continue;
        if (!skipped && text->opacity() != kActive) continue;
        if (skipped) DuiHuaHelp::stop();
        close(text);
        return true;
    }
    return false;
}

void DialogueView::open(Label* text) {
    Node* box = text->parent();
    box->setVisible(true);
    effects().playBySmallToBig(box);
    sounds().playEffect("dhk_kai.mp3");

    // Text 5 in the box with tag 2 has the key "2_5".
    const std::string key = std::to_string(box->tag()) + "_" + std::to_string(text->tag());
    text->setText(LanguageManager::getInstance()->getInfo(key));
    DuiHuaHelp::getInstance()->onRun(text, true);
}

void DialogueView::close(Label* text) {
    if (Node* skip = skipButton()) {
        settle(skip, kInert);
        skip->run(scaleTo(0.25_s, 0));
    }
    // Fails the opacity test in `onTouchBegan`, so a second tap while the box shrinks does not
    // close the dialogue again.
    text->setOpacity(kInert);

    Node* box = text->parent();
    effects().playByBigToSmall(box);
    sounds().playEffect("dhk_guan.mp3");
    // The number is copied now, so the delayed step needs nothing from the label.
    box->run(after(kCloseTime, [this, number = text->tag()] { onDialogClosed(number); }));
}

}  // namespace kit
