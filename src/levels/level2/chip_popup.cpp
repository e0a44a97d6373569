#include "levels/level2/chip_popup.h"

#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr int kChipCount = 5;
constexpr const char* kBoard = "root";
/// Where the board waits while there is no tray.
constexpr float kBoardStartY = 280;
constexpr Vec2 kBelow{0, -300};
constexpr Seconds kTrayRiseTime = 1;

}  // namespace

void ZUPAGK2DLBView::onRun() {
    openTray("2_dianluban");
    ui(kTray)->setVisible(false);
    boardHome_ = ui(kBoard)->position();
    ui(kBoard)->setY(kBoardStartY);
    run(after(kOpeningTime, [this] { hands().addClickHead(burntChip(1)); }));
}

void ZUPAGK2DLBView::onPress(const Touch& touch) {
    for (int number = 1; number <= kChipCount; ++number) {
        if (hitsActive(burntChip(number), touch.location)) return removeBurntChip(burntChip(number));
    }
    PieceTrayGame::onPress(touch);
}

void ZUPAGK2DLBView::removeBurntChip(Node* chip) {
    hands().removeClickHead();
    sounds().playClickTool();
    driftAway(chip, kBelow, 0.75_s, 6);
    if (++burntRemoved_ == kChipCount) raiseTray();
}

void ZUPAGK2DLBView::raiseTray() {
    ui(kBoard)->run(moveTo(0.5_s, boardHome_));
    driftIn(ui(kTray), kBelow, kTrayRiseTime);
    lockInputFor(kTrayRiseTime);
    // On the tray, so that the hand starts from where the tray has come to rest.
    ui(kTray)->run(after(kTrayRiseTime, [this] {
        const Node* first = ui(kTray)->child("uhy_ui1");
        hands().addMoveHead(first, targetOf(first));
    }));
}

void ZUPAGK2DLBView::onPieceTaken(Node*) {
    hands().removeMoveHead();
}

void ZUPAGK2DLBView::onPieceFitted(Node*, Node* socket) {
    effects().addPinTu(socket);
    lockInputFor(kFitPopTime);
    run(after(kFitPopTime, [this, socket] {
        particles().addWanChengXiaoParticle(socket);
        if (areAllFitted()) closePopUp(kDoneEvent);
    }));
}

Node* ZUPAGK2DLBView::burntChip(int number) const {
    return ui(numbered("root/uhy_jiu", number));
}

}  // namespace levels
