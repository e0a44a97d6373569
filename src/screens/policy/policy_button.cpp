#include "screens/policy/policy_button.h"

#include "frame/bridge/sdk_manager.h"
#include "frame/language_manager.h"
#include "frame/sound_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kFaces = "yinsizhengce";

}  // namespace

void YinSiZhengCeView::onRun() {
    loadUI("yinsizhengce/yinsizhengce_hengping.csb", ALIGNTYPE::TopRight, SCALETYPE::Height);
    addAction();
}

void YinSiZhengCeView::addAction() {
    const int language = static_cast<int>(LanguageManager::getInstance()->getCurrentLanguage());
    for (Node* face : ui(kFaces)->children()) face->setVisible(face->tag() == language);
}

bool YinSiZhengCeView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui(kFaces)->children(), touch.location));
    return getClickNode() != nullptr;
}

void YinSiZhengCeView::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    setClickNode(nullptr);
    sounds().playClickToolDouDou();
    SDKManager::getInstance()->onYinSiZhengCe();
}

}  // namespace screens
