#pragma once

#include "levels/mini_game.h"

namespace engine {
class Slider;
}

namespace levels {

/// The view through the telescope: the child brings the night sky into focus and takes a photo of it.
class ZUPAGK3YeKongView final : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "yekong_over";

private:
    void onRun() override;
    void update() override;
    void onPress(const engine::Touch& touch) override;

    void centreEyepiece();
    void offerSlider();
    void driftMoon(engine::Node* moon) const;
    void focus();
    void offerPhoto();
    void takePhoto();

    engine::Slider* slider() const;
};

}  // namespace levels
