#pragma once

#include "levels/mini_game.h"

namespace levels {

/// The robot's chest close up. The child takes four screws out and the cover off, which opens the circuit
/// board over this pop-up; when that is mended, the screws are driven back in.
class ZUPAGK2LSView final : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "luosi_over";

    void bringScrewdriver();
    /// The cover rises into place, then the loose screws one by one, and the screwdriver returns.
    void putCoverBack();

private:
    void onRun() override;
    void onPress(const engine::Touch& touch) override;
    void onDragMoved(engine::Node* tool, engine::Vec2 tip) override;

    void unscrew(int number);
    void takeCoverOff();
    void driveIn(int number);
    void turnScrew(engine::Node* screw, const std::string& animationFile, std::function<void()> done);
    void freeScrewdriver();

    bool areAllOut() const;
    /// The screw that the screwdriver is wanted for at this hole: the fitted one first, later the loose one.
    engine::Node* dueScrew(int number) const;
    engine::Node* fittedScrew(int number) const;
    engine::Node* looseScrew(int number) const;

    int screwsOut_ = 0;
    int screwsIn_ = 0;
    bool coverReady_ = false;
};

}  // namespace levels
