#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "kit/hints/swipe_guide.h"

namespace kit {

/// Small services for the levels: the coverage test, swipe guides, and copying and finding nodes.
class GameHelper final : public engine::Singleton<GameHelper> {
public:
    /// How much of a canvas, with the paint that it has now, equals the target: 0 to 100.
    static float getDrawColorPercent(const std::string& canvasFile, const std::string& targetFile);

    /// Puts a swipe guide into `parent`, placed, turned and scaled like `target`. When it has been traced it
    /// sends `message` to `parent`, or "game_huadong_over" when that is empty.
    static HuaDong* createJianTouWithTag(SwipeShape shape, engine::Node* parent, const engine::Node* target,
                                         float scale = 1, const std::string& message = {},
                                         bool anywhere = true);

    /// A node without a parent that looks like this one. Tags, tints and actions are not copied.
    static engine::Node* copyNode(const engine::Node* node, bool recursive);

    /// Searches at any depth; a child wins over a deeper node.
    static engine::Node* getChildFromNodeByName(const engine::Node* root, const std::string& name);
    static engine::Node* getChildFromNodeByNameAndTag(const engine::Node* root, const std::string& name,
                                                      int tag);

    /// Gives a sprite the picture, with everything cut away that lies outside the mask.
    static void resetSpriteShow(engine::Node* node, const std::string& maskFile,
                                const std::string& pictureFile);
    /// Changes the anchor of an unturned node without moving it on the screen.
    static void reset_anchorpoint(engine::Node* node, engine::Vec2 anchor);

    static std::string IntToString(int value) { return std::to_string(value); }
    /// For a text of decimal digits only.
    static int StringToInt(const std::string& text);

    template <class T>
    static bool ishadValueFromVector(const std::vector<T>& values, T value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    }
};

}  // namespace kit
