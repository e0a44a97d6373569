#include "levels/level2/wire_popup.h"

#include "levels/storyboard.h"

namespace levels {
namespace {

// A wire is thin, so it is taken anywhere in a circle around it.
constexpr float kGrabDiameter = 111;

}  // namespace

void ZUPAGK2DXView::onRun() {
    openTray("2_dianxian");
}

bool ZUPAGK2DXView::grabs(const Node* wire, Vec2 point) const {
    return getIsClickNodeCircle(wire, point, kGrabDiameter);
}

std::string ZUPAGK2DXView::dragPicture(const Node* wire) const {
    return numbered("uhy_2/2/uhy_xianhao", wire->tag(), ".png");
}

void ZUPAGK2DXView::onPieceFitted(Node* wire, Node* gap) {
    ui(numbered("root/uhy_xianduan", wire->tag()))->setVisible(false);
    particles().addWanChengXiaoParticle(gap);
    if (areAllFitted()) closePopUp(kDoneEvent);
}

}  // namespace levels
