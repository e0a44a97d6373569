#pragma once

#include "levels/mini_game.h"

namespace levels {

/// The sewing mini-game: the needle sews the two lower seams, two swipes take the sleeves off, and the needle
/// sews the two upper seams.
class ZUPAGK1FengView final : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "feng_over";

    struct Seam;
    struct Sleeve;

    void callback(const std::string& event) override;

private:
    void onRun() override;
    void onPress(const engine::Touch& touch) override;
    void onDragMoved(engine::Node* needle, engine::Vec2 point) override;

    void sew(const Seam& seam);
    void finishSeam();
    void offerSwipe(const Sleeve& sleeve);
    void takeOff(const Sleeve& sleeve);
    void bringNeedleBack();

    engine::Node* part(std::string_view name) const { return ui("root")->find(name); }
    engine::Node* needle() const { return part("zhen"); }

    int seamsSewn_ = 0;
    int swipesDone_ = 0;
};

}  // namespace levels
