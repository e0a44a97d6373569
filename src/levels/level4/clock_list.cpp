/*
 * Hands each pick in the clock's lists to the making view: the choice is stored first, then an
 * event tells the view which work to begin.
 */
#include "levels/level4/clock_list.h"

#include "levels/level4/clock_making.h"
#include "levels/storyboard.h"

namespace levels {

ZUPAGK4ListView::ZUPAGK4ListView()
    : LevelList({.contents = {{GK4_COLOR, "uhy_4/ui/iju_yanse_ui"},
                              {GK4_PATTERN, "uhy_4/ui/iju_huawen_ui", Marker::Tick},
                              {GK4_DECORATION, "uhy_4/ui/iju_hua_ui"}}}) {}

void ZUPAGK4ListIconView::onClick() {
    using Making = ZUPAGK4ZhiZuoView;
    auto* making = scene()->child<Making>(Making::kName);
    // Without a making view the tap changes nothing, not even the stored choice.
    if (!making) return;

    switch (getIconStyle()) {
        case GK4_COLOR:
            choices().setGK4YanSeZUPAGAME(getIconNum());
            return making->callback(Making::kBrushEvent);
        case GK4_PATTERN:
            choices().setGK4HuaWenZUPAGAME(getIconNum());
            return making->callback(Making::kPenEvent);
        case GK4_DECORATION:
            // Stored before the event, because decorate() reads it at once.
            choices().setGK4ZhuangShiZUPAGAME(getIconNum());
            return making->callback(Making::kDecorationEvent);
    }
}

}  // namespace levels
