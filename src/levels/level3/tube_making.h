#pragma once

#include "levels/mini_game.h"

namespace levels {

/// The making of the two tubes: a laser cuts both lenses; then each paper board is glued and rolled, and gets
/// its lens and a rubber band.
class ZUPAGK3ZhiZuoView final : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "zhizuo_over";

    struct LensCut;
    struct Tube;

    void callback(const std::string& event) override;

private:
    void onRun() override;
    void onPress(const engine::Touch& touch) override;
    void onDragMoved(engine::Node* tool, engine::Vec2 probe) override;
    void onDragReleased(engine::Node* tool) override;

    void offerLaser();
    void takeLaser(const engine::Touch& touch);
    void cutLens(const LensCut& cut);
    void finishCut(const LensCut& cut);

    void bringBoard(const Tube& tube);
    void takeBrush(const engine::Touch& touch);
    void spreadGlue(engine::Vec2 bristles);
    void checkGlue();
    void roll();
    /// A lens may be dragged once its tube is rolled.
    bool isJingPianReady() const;
    void takeLens(const engine::Touch& touch);
    void fitLens();
    void takeBand(const engine::Touch& touch);
    void fitBand();
    void seatHeldPiece(engine::Node* seat);

    const LensCut& liveCut() const;
    engine::Node* laser() const { return ui("root/1/ygt_jiguang"); }
    engine::Node* onTable(std::string_view path) const { return ui("root/1")->find(path); }
    /// A node of the tube that is being made.
    engine::Node* part(std::string_view name) const;
    engine::Sprite* glue() const;

    /// Null while the lenses are cut.
    const Tube* tube_ = nullptr;
    /// Each swipe rolls one tube.
    int huaDongCount_ = 0;
    /// Picks the cut that is due.
    int qieGeCount_ = 0;
};

}  // namespace levels
