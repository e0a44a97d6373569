#include "levels/level2/wheel_popup.h"

#include "levels/level2/eye_list.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr Seconds kTimePerTurn = 12;

}  // namespace

void ZUPAGK2LDView::onRun() {
    openTray("2_lvdai");
    // The robot looks on with the eyes that the child has just given it.
    ui<Sprite>("root/eyes")->setPicture(chosenEyesPicture());
}

void ZUPAGK2LDView::onPieceFitted(Node* spare, Node* wheel) {
    for (Node* part : {wheel, ui(numbered("root/uhy_yz", spare->tag()))}) {
        spin(part, 360, kTimePerTurn);
        particles().addWanChengXiaoParticle(part);
    }
    effects().addPinTu(wheel);
    if (!areAllFitted()) return;

    endDrag();
    run(after(kFitPopTime, [this, wheel] {
        particles().addWanChengXiaoParticle(wheel);
        closePopUp(kDoneEvent);
    }));
}

}  // namespace levels
