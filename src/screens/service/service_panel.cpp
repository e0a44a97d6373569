#include "screens/service/service_panel.h"

using namespace engine;
using namespace frame;

namespace screens {

void KeFuView::onRun() {
    addGrayLayer();
    loadUI("kefu/kefu_heng.csb");
}

bool KeFuView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({ui("close")}, touch.location));
    return true;
}

void KeFuView::onTouchEnded(const Touch&) {
    if (getClickNode()) removeSUINode(this);
}

}  // namespace screens
