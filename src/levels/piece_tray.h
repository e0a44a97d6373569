#pragma once

#include "levels/mini_game.h"

namespace levels {

/// A mini-game in which each piece of a tray is dragged to its own target. The pieces are the children of
/// "ui"; the target of the piece tagged k is the node "<target prefix>k". It flashes while its piece is held,
/// and turns solid when the finger reaches it.
class PieceTrayGame : public MiniGame {
protected:
    static constexpr const char* kTray = "ui";
    /// How long the pop-up takes to grow in.
    static constexpr engine::Seconds kOpeningTime = 0.5;
    /// How long `EffectManager::addPinTu` takes.
    static constexpr engine::Seconds kFitPopTime = 1.3;

    explicit PieceTrayGame(std::string targetPrefix) : targetPrefix_(std::move(targetPrefix)) {}

    /// For `onRun`: loads the pop-up with its targets hidden. It takes no touch until it has grown in.
    void openTray(const std::string& name);
    engine::Node* targetOf(const engine::Node* piece) const;
    bool areAllFitted() const;

    /// Whether a finger at this window point takes the piece.
    virtual bool grabs(const engine::Node* piece, engine::Vec2 point) const {
        return getIsClickNode(piece, point);
    }
    /// What is dragged in place of a copy of the piece; by default nothing.
    virtual std::string dragPicture([[maybe_unused]] const engine::Node* piece) const { return {}; }
    virtual void onPieceTaken([[maybe_unused]] engine::Node* piece) {}
    /// The target is solid and the piece is spent.
    virtual void onPieceFitted(engine::Node* piece, engine::Node* target) = 0;

    void onPress(const engine::Touch& touch) override;

private:
    void onDragMoved(engine::Node* piece, engine::Vec2 finger) final;
    void onDragReleased(engine::Node* piece) final;

    std::string targetPrefix_;
    std::size_t placedCount_ = 0;
};

}  // namespace levels
