#pragma once

#include "levels/level_scene.h"

namespace levels {

class Carousel;
class ZUPAGK5PinZhuangView;

/// Level 5: the big wheel on Grandma's music box is broken, and Luna carves, builds and decorates a new one.
class ZUPAGK5View final : public LevelScene {
public:
    void callback(const std::string& event) override;

private:
    void onRun() override;
    void onDialogClosed(int number) override;

    void findGrandmaCrying();
    void handOverMusicBox();
    void leaveForWorkshop();
    void startAssembling();
    void onOkPressed();
    void showOnTable(const Carousel& carousel);
    void comeBack();
    void cheerDog();

    /// Null while it is not open.
    ZUPAGK5PinZhuangView* popUp() const;

    int okPresses_ = 0;
};

}  // namespace levels
