#include "levels/level2/eye_list.h"

#include "levels/storyboard.h"

namespace levels {

void ZUPAGK2ListIconView::onClick() {
    list()->showOk();
    if (getIconStyle() != GK2_EYES) return;
    choices().setGK2YanJingZUPAGAME(getIconNum());
    scene()->callback(kChosenEvent);
}

std::string chosenEyesPicture() {
    return numbered("uhy_2/jqr/uhy_yanjing", choices().getGK2YanJingZUPAGAME(), ".png");
}

}  // namespace levels
