#include "kit/dialogue/step_end_view.h"

#include "kit/effects/staging.h"

namespace kit {
namespace {

constexpr const char* kLayout = "uhy_csb/.csb";
constexpr int kBackgroundZ = -3;

}  // namespace

void StepEndView::onRun() {
    loadScene(kLayout, kLayout, frame::ALIGNTYPE::Center, kBackgroundZ);
    // One layout serves twice: the room covers the window, and the people fit inside it.
    hideNodes(getUIBgNode(), {"cast", "dhk_root"});
    hideNodes(getUINode(), {"room"});
}

}  // namespace kit
