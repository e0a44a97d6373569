#pragma once

#include "levels/level_list_icon.h"

namespace levels {

enum ZUPAGAMEGK5_LIST { GK5_PATTERN = 2, GK5_LAMPS, GK5_DECORATION };

/// One pattern, kind of lamp or decoration: a tap chooses it for the carousel.
class ZUPAGK5ListIconView final : public LevelListIcon {
public:
    static constexpr const char* kPatternEvent = "huawen_call";
    static constexpr const char* kLampsEvent = "caideng_call";
    static constexpr const char* kDecorationEvent = "zhuangshi_call";

    using LevelListIcon::onClick;
    void onClick() override;
};

/// The lists of patterns, lamps and decorations.
class ZUPAGK5ListView final : public LevelList {
public:
    ZUPAGK5ListView();

private:
    kit::ListIconView* createIcon() override { return engine::create<ZUPAGK5ListIconView>(); }
};

}  // namespace levels
