#pragma once

#include "levels/level_list_icon.h"

namespace levels {

enum ZUPAGAMEGK1_LIST { GK1_DECORATION = 2, GK1_BELT, GK1_SHAWL, GK1_SHOES };

/// One thing to wear: a tap puts it on the mother.
class ZUPAGK1ListIconView final : public LevelListIcon {
public:
    using LevelListIcon::onClick;
    void onClick() override;
};

/// The lists of decorations, belts, shawls and shoes.
class ZUPAGK1ListView final : public LevelList {
public:
    ZUPAGK1ListView();

private:
    kit::ListIconView* createIcon() override { return engine::create<ZUPAGK1ListIconView>(); }
};

}  // namespace levels
