#pragma once

#include "levels/level_list_icon.h"

namespace levels {

enum ZUPAGAMEGK4_LIST { GK4_COLOR = 2, GK4_PATTERN, GK4_DECORATION };

/// One colour, pattern or decoration: a tap hands it to the clock's making view.
class ZUPAGK4ListIconView final : public LevelListIcon {
public:
    using LevelListIcon::onClick;
    void onClick() override;
};

/// The lists of colours, patterns and decorations.
class ZUPAGK4ListView final : public LevelList {
public:
    ZUPAGK4ListView();

private:
    kit::ListIconView* createIcon() override { return engine::create<ZUPAGK4ListIconView>(); }
};

}  // namespace levels
