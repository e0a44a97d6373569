/*
 * Supplies the pictures for level 6's two item lists and turns a tap into a stored choice followed
 * by an event, so the scene can read the number as soon as it is told.
 */
#include "levels/level6/cushion_list.h"

#include "levels/storyboard.h"

namespace levels {

ZUPAGK6ListView::ZUPAGK6ListView()
    : LevelList(
          {.contents = {{GK6_PATTERN, "uhy_6/ui/iju_dian1_"}, {GK6_DECORATION, "uhy_6/ui/iju_hua_ui"}}}) {}

void ZUPAGK6ListIconView::onClick() {
    switch (getIconStyle()) {
        case GK6_PATTERN:
            choices().setGK6HuaWenZUPAGAME(getIconNum());
            return scene()->callback(kPatternEvent);
        case GK6_DECORATION:
            list()->showOk();
            choices().setGK6ZhuangShiZUPAGAME(getIconNum());
            return scene()->callback(kDecorationEvent);
    }
}

}  // namespace levels
