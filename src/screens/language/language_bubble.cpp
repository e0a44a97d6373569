/*
 * Lays the bubble out at the top right, has the base show the right face, and adds a new chooser
 * on a tap.
 */
#include "screens/language/language_bubble.h"

#include "frame/ui_layer.h"
#include "screens/language/language_chooser.h"

using namespace frame;

namespace screens {

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao_heng.csb", ALIGNTYPE::TopRight);
    addAction();
}

void LanguagePaoPaoView::onTap() {
    UiLayer::getInstance()->addChild(engine::create<LanguageView>());
}

}  // namespace screens
