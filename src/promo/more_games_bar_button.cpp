/*
 * Loads a layout of its own, shrinks the whole view and shares addAction with the base, but never
 * calls enterWithTeaser, so the button does not slide in.
 */
#include "promo/more_games_bar_button.h"

using namespace frame;

namespace promo {
namespace {

constexpr float kBarScale = 0.4f;

}  // namespace

void MoreGamesBtnView::onRun() {
    setUINode(ReaderManager::getActionNodeFromStudio("moregames/moregames_btn.csb", ALIGNTYPE::None,
                                                     SCALETYPE::Fit, true));
    addChild(getUINode());
    setScale(kBarScale);
    addAction();
}

}  // namespace promo
