#pragma once

#include "support/player.h"

namespace kit {
class AutoMoveListView;
class ListIconView;
}  // namespace kit

namespace support {

/// The tip of a tool that works with its middle.
constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

/// Wins levels with touches alone. It remembers nothing of the game: each gesture follows from what is on the
/// screen now, so it can take over at any stage. Its finger stays inside the window. With LUNA_SCREENSHOTS
/// set to a folder, it saves a picture there before every gesture and in the middle of every drag.
class LevelPlayer : public Player {
public:
    /// The working point of a tool, in shares of its picture; without one, the finger.
    using Tip = std::optional<engine::Vec2>;

    /// Launches on the map, taps the level's stop and waits for the level.
    void openLevel(int level, engine::Size window = frame::kDesignSize, unsigned seed = 1);
    /// Switches to the map and back, wherever the level has got to.
    void leaveAndComeBack();
    /// Plays on until the condition holds between two gestures; false if it does not in that much game time.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, engine::Seconds limit = 900);
    /// Plays on until that node can be used, and gives it. Throws if it never can.
    engine::Node* playUntilUsable(std::string_view path, std::optional<int> tag = {});
    /// The same for a tool, which is also given time to fly in.
    engine::Node* reach(std::string_view tool);
    [[nodiscard]] bool playToCelebration();
    /// From the map to the celebration.
    [[nodiscard]] bool winLevel(int level, engine::Size window = frame::kDesignSize, unsigned seed = 1);
    /// Makes the gesture that is due and lets a moment pass; false if there was nothing to do but wait.
    /// The photo card, swipe guides and dialogues are dealt with here, all else by the level's `LevelMoves`.
    bool playNextMove();

    // Looking.

    bool isCelebrating();
    /// The topmost node of that path that is seen, at full opacity and inside the window; or null.
    engine::Node* usable(std::string_view path, std::optional<int> tag = {});
    /// The topmost node of that path, also one that shows only once its tool is picked up; or null.
    engine::Node* named(std::string_view path, std::optional<int> tag = {});
    /// The file that the sprite of that path shows.
    std::string pictureOf(std::string_view path);
    /// The floating copy of a dragged tool while it can be seen, or null.
    engine::Node* heldCopy();
    /// The item list, if it is in and has stopped sliding.
    kit::AutoMoveListView* openList();
    std::vector<kit::ListIconView*> listIcons();
    bool listHasChoice();
    bool listOffersOk();

    // Whole gestures. Each tells whether it touched the screen, and does nothing for a null node, so that a
    // level's moves read `return tapOn(usable("a")) || carry(usable("b"), named("c")) || ...`.

    bool tapOn(const engine::Node* node);
    /// Brings the tool's tip to the middle of the target, and lets go.
    bool carry(const engine::Node* tool, engine::Node* target, Tip tip = {});
    /// Zigzags the tool's tip over the whole of the canvas's box, in rows `spacing` units apart, and lets go.
    bool scribble(const engine::Node* tool, engine::Node* canvas, Tip tip = {}, float spacing = 40);
    /// Waits for the icon of that number to scroll into view, and taps it. Without a number, the seed
    /// chooses.
    bool chooseFromList(std::optional<int> number = {});
    /// Chooses from the list if nothing is chosen, else presses the list's OK if that can be used.
    bool workThroughList();
    bool closeDialogue();
    bool traceSwipeGuide();

    // The parts of a drag, for moves of a level's own.

    /// Presses the tool and waits for its copy to settle. If it cannot be picked up, lifts again: false.
    bool grab(const engine::Node* tool, Tip tip = {});
    void moveTipTo(engine::Vec2 point, float stride = kStride);
    /// Lifts the finger and waits for the copy to fly back.
    void letGo();
    /// Saves the next numbered picture.
    void beforeGesture(const std::string& what);

private:
    bool closePhotoCard();
    bool isCovered();

    Tip tip_;
    int pictures_ = 0;
};

/// Teaches the player a level. Define one in `levelN_moves.cpp`; its function makes the one gesture that the
/// screen asks for, or gives false.
struct LevelMoves {
    using NextMove = bool (*)(LevelPlayer& player);
    LevelMoves(int level, NextMove nextMove);
};

}  // namespace support
