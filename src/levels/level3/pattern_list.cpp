/*
 * Stores the tapped pattern's number before raising kPatternEvent, since the scene's handler reads
 * it back.
 */
#include "levels/level3/pattern_list.h"

#include "levels/storyboard.h"

namespace levels {

void ZUPAGK3ListIconView::onClick() {
    list()->showOk();
    if (getIconStyle() != GK3_PATTERN) return;
    choices().setGK3HuaWenZUPAGAME(getIconNum());
    scene()->callback(kPatternEvent);
}

}  // namespace levels
