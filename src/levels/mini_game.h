#pragma once

#include "kit/drag/save_face_view.h"

namespace levels {

class LevelScene;

/// Kept between a mini-game's frames and the button bar, in design units: the bar's own margin.
inline constexpr float kButtonGap = 10;

/// What the node and those of its parts that show draw, pictures and words, in the window.
engine::Rect drawnBox(const engine::Node* node);

/// The base of the mini-games, full-screen or pop-up. It keeps every touch from the scene below. A mini-game
/// starts its taps and drags in `onPress`, and has its rules in `onDragMoved` and `onDragReleased`.
class MiniGame : public kit::SaveFaceView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;

    /// While input is off, which at first it is not, no touch reaches `onPress`. A drag that is running goes
    /// on.
    bool isInputEnabled() const { return touchEnabled_ && lockOuts_ == 0 && !finished_; }
    void setInputEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Keeps input off for a while. Lock-outs may overlap, and never undo `setInputEnabled(false)`.
    void lockInputFor(engine::Seconds time);

protected:
    /// A finger has come down, while input is on and nothing is being dragged.
    virtual void onPress([[maybe_unused]] const engine::Touch& touch) {}

    /// Loads "uhy_csb/<name>_bj.csb" as the background and "uhy_csb/<name>.csb" over it.
    void loadFullScreen(const std::string& name);
    /// Dims the scene and loads "uhy_csb/<name>.csb", with the sound of a pop-up. It stands in the middle of
    /// the window, or as near it as keeps the button bar off it.
    void loadPopUp(const std::string& name, frame::SCALETYPE scale = frame::SCALETYPE::Fit);

    /// The level that the mini-game is part of; null until it has been added.
    LevelScene* scene() const;

    // The two ways to end. Each ends a running drag and all input, and acts only once.

    /// Starts the black transition and tells the parent at once; that removes the mini-game in the dark.
    void finishBehindCover(const std::string& event);
    /// Shrinks away and then tells the parent.
    void closePopUp(const std::string& event);

    /// The progress bar, "jdt" anywhere in the layout, fades in at 0 percent or fades out.
    void setJinDuVisible(bool show);
    /// At 100 percent the bar leaves.
    void setJinDuPercent(float percent);

private:
    void stepAsideFromButtons();
    bool finish();
    engine::Node* progressPanel() const;

    bool touchEnabled_ = true;
    int lockOuts_ = 0;
    bool finished_ = false;
};

}  // namespace levels
