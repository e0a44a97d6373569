/*
 * Shows the face for the current language, and calls onTap when a touch that began on a face also
 * ends on it.
 */
#include "screens/language/faced_button.h"

#include "frame/language_manager.h"
#include "frame/sound_manager.h"

using namespace engine;
using namespace frame;

namespace screens {

void FacedButton::addAction() {
    const int language = static_cast<int>(LanguageManager::getInstance()->getCurrentLanguage());
    // A face's tag is the number of its LANGUAGE_TYPE.
    for (Node* face : ui(faces_)->children()) face->setVisible(face->tag() == language);
}

bool FacedButton::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui(faces_)->children(), touch.location));
    return getClickNode() != nullptr;
}

void FacedButton::onTouchEnded(const Touch& touch) {
    // A release elsewhere leaves the click node set; the next onTouchBegan replaces it.
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    setClickNode(nullptr);
    sounds().playClickToolDouDou();
    onTap();
}

}  // namespace screens
