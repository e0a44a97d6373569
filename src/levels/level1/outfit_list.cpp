/*
 * Offers one list of pictures for each of four outfit parts, and passes a clicked icon's number on
 * to the level, which dresses the mother.
 */
#include "levels/level1/outfit_list.h"

#include "levels/level1/dress_scene.h"
#include "levels/storyboard.h"

namespace levels {

ZUPAGK1ListView::ZUPAGK1ListView()
    : LevelList({.contents = {{GK1_DECORATION, "uhy_1/ui/uhy_zhuangshi_ui"},
                              {GK1_BELT, "uhy_1/ui/uhy_yaodai_ui"},
                              {GK1_SHAWL, "uhy_1/ui/uhy_pijian_ui"},
                              {GK1_SHOES, "uhy_1/ui/uhy_xie_ui"}},
                 .withClearIcon = true}) {}

void ZUPAGK1ListIconView::onClick() {
    // Unchecked cast: these icons work only in a list that belongs to `ZUPAGK1View`.
    auto* level = static_cast<ZUPAGK1View*>(scene());
    const int number = getIconNum();
    // Number 0 returns a part to its plain state, such as the loose dress without a belt, so it
    // gets no sparkle.
    const bool sparkle = number != 0;
    switch (getIconStyle()) {
        case GK1_DECORATION:
            // Stored first, since the level's method reads the number back from `choices()`; the
            // other way round she would get the previous choice.
            choices().setGK1ZhuangShiZUPAGAME(number);
            return level->addGK1ZhuangShiZUPAGAME(sparkle);
        case GK1_BELT: choices().setGK1YaoDaiZUPAGAME(number); return level->addGK1YaoDaiZUPAGAME(sparkle);
        case GK1_SHAWL: choices().setGK1PiJianZUPAGAME(number); return level->addGK1PiJianZUPAGAME(sparkle);
        case GK1_SHOES: choices().setGK1XieZUPAGAME(number); return level->addGK1XieZUPAGAME(sparkle);
    }
}

}  // namespace levels
