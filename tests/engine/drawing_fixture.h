#pragma once

#include <algorithm>
#include <ostream>

#include "engine/engine_fixture.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace engine {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

inline void PrintTo(Color color, std::ostream* out) {
    *out << '(' << +color.red << ' ' << +color.green << ' ' << +color.blue << ' ' << +color.alpha << ')';
}

/// The same colour but for rounding.
MATCHER_P(Resembles, expected, testing::PrintToString(expected)) {
    return std::max({std::abs(arg.red - expected.red), std::abs(arg.green - expected.green),
                     std::abs(arg.blue - expected.blue), std::abs(arg.alpha - expected.alpha)}) <= 2;
}

/// For tests that read pixels back from the real renderer.
class DrawingFixture : public EngineFixture {
protected:
    Image shot(Color background = kBlack) { return director().display().snapshot({&scene()}, background); }

    /// With the origin at the bottom left, as in the window.
    static Color pixel(const Image& image, int x, int y) { return image.at(x, image.height() - 1 - y); }

    static Sprite* addBlock(Node& parent, const Rect& box, Color color, int z = 0) {
        auto* block = create<Sprite>(Texture::fromImage(Image(2, 2, color)));
        block->setSize(box.size);
        block->setPosition(box.center());
        parent.addChild(block, z);
        return block;
    }

    void writePicture(const std::string& file, const Image& image) const { image.savePng(folder() / file); }
};

}  // namespace engine
