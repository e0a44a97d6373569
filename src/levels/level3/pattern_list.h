#pragma once

#include "levels/level_list_icon.h"

namespace levels {

enum ZUPAGAMEGK3_LIST { GK3_PATTERN = 2 };

/// One pattern: a tap puts it on the telescope.
class ZUPAGK3ListIconView final : public LevelListIcon {
public:
    static constexpr const char* kPatternEvent = "huawen";

    using LevelListIcon::onClick;
    void onClick() override;
};

/// The list of the telescope's patterns.
class ZUPAGK3ListView final : public LevelList {
public:
    ZUPAGK3ListView() : LevelList({.contents = {{GK3_PATTERN, "uhy_3/ui/iju_ui"}}}) {}

private:
    kit::ListIconView* createIcon() override { return engine::create<ZUPAGK3ListIconView>(); }
};

}  // namespace levels
