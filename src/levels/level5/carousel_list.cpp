/*
 * Fills the three lists of the level and passes each tap on to the scene. The choice is stored
 * before the event is sent, because the event carries no number and the scene reads it back from
 * the choices.
 */
#include "levels/level5/carousel_list.h"

#include "levels/storyboard.h"

namespace levels {

ZUPAGK5ListView::ZUPAGK5ListView()
    : LevelList({.contents = {{GK5_PATTERN, "uhy_5/ui/iju_huawen_ui"},
                              {GK5_LAMPS, "uhy_5/ui/iju_deng_ui"},
                              {GK5_DECORATION, "uhy_5/ui/iju_zhuangshi_ui"}},
                 .toggles = false}) {}

void ZUPAGK5ListIconView::onClick() {
    switch (getIconStyle()) {
        case GK5_PATTERN:
            // Its OK button waits for the first stroke of the brush.
            choices().setGK5HuaWenZUPAGAME(getIconNum());
            return scene()->callback(kPatternEvent);
        case GK5_LAMPS:
            // Here the tap alone completes the step, so OK appears at once.
            list()->showOk();
            choices().setGK5CaiDengZUPAGAME(getIconNum());
            return scene()->callback(kLampsEvent);
        case GK5_DECORATION:
            list()->showOk();
            choices().setGK5ZhuangShiZUPAGAME(getIconNum());
            return scene()->callback(kDecorationEvent);
    }
}

}  // namespace levels
