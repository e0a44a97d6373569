#pragma once

#include "engine/core/singleton.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"
#include "kit/paint/draw_image_manager.h"

namespace kit {

/// The eraser: bites round holes into a sprite's picture. The holes belong to the file, and stay until
/// `clearDrawImage`.
class EatManager final : public engine::Singleton<EatManager> {
public:
    /// Erases a disc around the finger; the radius is in the picture's pixels.
    void onClick(const engine::Touch& touch, int radius, engine::Sprite* sprite);
    /// Erases one pixel of the current picture, without refreshing any sprite.
    void onChangeRGB(int x, int y);

    /// The current picture becomes that of the file which the sprite was made from.
    void addEatSprtie(engine::Sprite* sprite);
    void addEatImage(const std::string& file) { picture_ = getInitImageIcon(file); }
    /// The picture of that file with all its holes; loaded on first use.
    engine::Image* getInitImageIcon(const std::string& file) { return findOrLoad(pictures_, file); }
    /// Makes the picture whole again. A sprite that shows it changes with the next bite.
    void clearDrawImage(const std::string& file);

private:
    /// A sprite that shows pixels no longer knows its file, so that is noted here.
    struct Origin {
        engine::Weak<engine::Sprite> sprite;
        std::string file;
    };

    engine::Image* picture_ = nullptr;
    std::deque<DrawImageIcon> pictures_;
    std::vector<Origin> origins_;
};

}  // namespace kit
