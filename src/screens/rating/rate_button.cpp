/*
 * Shows the rating button at the bottom right, with a caption by language, and passes a tap to the
 * SDK manager.
 */
#include "screens/rating/rate_button.h"

#include "engine/scene/sprite.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/language_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kButton = "common";

}  // namespace

void RateUsView::onRun() {
    loadUI("rateus/rateus_heng.csb", ALIGNTYPE::BottomRight, SCALETYPE::Height);
    const LANGUAGE_TYPE language = LanguageManager::getInstance()->getCurrentLanguage();
    // Other languages keep the picture that the layout comes with.
    if (language == LANGUAGE_TYPE::Chinese) ui<Sprite>(kButton)->setPicture("rateus/pingjia_zhongwen.png");
    if (language == LANGUAGE_TYPE::English) ui<Sprite>(kButton)->setPicture("rateus/pingjia_yingwen.png");
}

bool RateUsView::onTouchBegan(const Touch& touch) {
    // The only hit test: onTouchEnded does not look at where the finger is lifted.
    return getIsClickNode(ui(kButton), touch.location);
}

void RateUsView::onTouchEnded(const Touch&) {
    SDKManager::getInstance()->onCommon();
}

}  // namespace screens
