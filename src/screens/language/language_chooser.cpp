/*
 * Lets a finger pick the close button or one of the layout's "language" nodes, and acts when it is
 * lifted. Closing only removes the view, while a language goes to choose().
 */
#include "screens/language/language_chooser.h"

#include "frame/button_layer.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"
#include "promo/more_games_bar_button.h"

using namespace engine;
using namespace frame;

namespace screens {

void LanguageView::onRun() {
    addGrayLayer();
    loadUI("language/language.csb");
}

bool LanguageView::onTouchBegan(const Touch& touch) {
    std::vector<Node*> buttons{ui("close")};
    for (Node* node : getUINode()->children()) {
        if (node->name() == "language") buttons.push_back(node);
    }
    // A miss leaves no click node, so lifting the finger then does nothing.
    setClickNode(firstHit(buttons, touch.location));
    return true;
}

void LanguageView::onTouchEnded(const Touch&) {
    const Node* button = getClickNode();
    if (!button || chosen_) return;
    if (button == ui("close")) {
        removeFromParent();
    } else {
        // The layout tags a language node with its LANGUAGE_TYPE number.
        choose(static_cast<LANGUAGE_TYPE>(button->tag()));
    }
}

// The chooser stays until the switch clears the pop-ups.
void LanguageView::choose(LANGUAGE_TYPE language) {
    chosen_ = true;
    sounds().playClickToolDouDou();
    // Set before the scene changes, as the new home screen reads it while it is built.
    LanguageManager::getInstance()->setCurrentLanguage(language);
    ButtonLayer::getInstance()->moreGamesBtn()->changeLanguage();
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Home);
}

}  // namespace screens
