#pragma once

#include "levels/level_list_icon.h"

namespace levels {

enum ZUPAGAMEGK6_LIST { GK6_PATTERN = 2, GK6_DECORATION };

/// A pattern for the brush, or a decoration for the cushion.
class ZUPAGK6ListIconView final : public LevelListIcon {
public:
    static constexpr const char* kPatternEvent = "huawen_call";
    static constexpr const char* kDecorationEvent = "zhuangshi_call";

    using LevelListIcon::onClick;
    void onClick() override;
};

/// The lists of patterns and decorations.
class ZUPAGK6ListView final : public LevelList {
public:
    ZUPAGK6ListView();

private:
    kit::ListIconView* createIcon() override { return engine::create<ZUPAGK6ListIconView>(); }
};

}  // namespace levels
