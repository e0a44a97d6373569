/*
 * Places the policy button at the top right, shows its face, and passes a tap to the SDK manager.
 */
#include "screens/policy/policy_button.h"

#include "frame/bridge/sdk_manager.h"

using namespace frame;

namespace screens {

void YinSiZhengCeView::onRun() {
    loadUI("yinsizhengce/yinsizhengce_hengping.csb", ALIGNTYPE::TopRight, SCALETYPE::Height);
    addAction();
}

void YinSiZhengCeView::onTap() {
    SDKManager::getInstance()->onYinSiZhengCe();
}

}  // namespace screens
