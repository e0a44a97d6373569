#pragma once

#include <string>

#include "levels/level_list_icon.h"

namespace levels {

enum ZUPAGAMEGK2_LIST { GK2_EYES = 2 };

/// One pair of eyes: a tap gives them to the robot.
class ZUPAGK2ListIconView final : public LevelListIcon {
public:
    static constexpr const char* kChosenEvent = "yanjing";

    using LevelListIcon::onClick;
    void onClick() override;
};

/// The picture of the eyes chosen last; the robot's own before any choice.
std::string chosenEyesPicture();

/// The list of the robot's new eyes.
class ZUPAGK2ListView final : public LevelList {
public:
    ZUPAGK2ListView() : LevelList({.contents = {{GK2_EYES, "uhy_2/ui/uhy_ui"}}}) {}

private:
    kit::ListIconView* createIcon() override { return engine::create<ZUPAGK2ListIconView>(); }
};

}  // namespace levels
