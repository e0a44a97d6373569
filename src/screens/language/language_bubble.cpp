#include "screens/language/language_bubble.h"

#include "frame/language_manager.h"
#include "frame/sound_manager.h"
#include "frame/ui_layer.h"
#include "screens/language/language_chooser.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kFaces = "paopao";

}  // namespace

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao_heng.csb", ALIGNTYPE::TopRight);
    addAction();
}

void LanguagePaoPaoView::addAction() {
    const int language = static_cast<int>(LanguageManager::getInstance()->getCurrentLanguage());
    for (Node* face : ui(kFaces)->children()) face->setVisible(face->tag() == language);
}

bool LanguagePaoPaoView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui(kFaces)->children(), touch.location));
    return getClickNode() != nullptr;
}

void LanguagePaoPaoView::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    setClickNode(nullptr);
    sounds().playClickToolDouDou();
    UiLayer::getInstance()->addChild(create<LanguageView>());
}

}  // namespace screens
