/*
 * Chooses level 4's next gesture from the nodes on the screen and registers that choice for the
 * level player. Pending OK buttons come first, then the list, painting, the drill, the dial and
 * the hands. Each helper gives false when it has nothing to touch, which passes the turn on.
 */
#include <cmath>
#include <numbers>

#include "support/player/level_player.h"

using namespace engine;

namespace support {
namespace {

constexpr Vec2 kBristles{0.3f, 0.13f};
constexpr Vec2 kNib{0, 1};
constexpr Vec2 kDrillBit{0, 0};
// Half of scribble's default spacing, so the rows lie twice as close.
constexpr float kStrokeSpacing = 20;

bool pressOk(LevelPlayer& player) {
    return player.tapOn(player.usable("sy/btn_ok1")) || player.tapOn(player.usable("sy/btn_ok2")) ||
           player.tapOn(player.usable("sy/btn_ok3"));
}

bool choose(LevelPlayer& player) {
    // Only a first choice is made here. Once the list has one, this gives false and painting gets
    // its turn.
    return player.openList() && !player.listHasChoice() && player.chooseFromList();
}

// A button that is still growing in needs no second coat.
bool paint(LevelPlayer& player) {
    if (player.shown("sy/btn_ok1") && player.usable("sy/shua")) return false;
    if (player.shown("sy/btn_ok2") && player.usable("sy/bi")) return false;
    return player.scribble(player.usable("sy/shua"), player.named("root/iju_yanse"), kBristles,
                           kStrokeSpacing) ||
           player.scribble(player.usable("sy/bi"), player.named("root/huawen"), kNib, kStrokeSpacing);
}

// Takes the dial by its twelve and brings that to the top, slowly and a little beyond.
bool turnDial(LevelPlayer& player) {
    if (!player.shown("xuanzhuan_tishi")) return false;
    player.beforeGesture("turn_dial");
    const Node* dial = player.named("root/biaopan");
    const Vec2 center = dial->positionInWindow();
    // Measured between two window points, so the radius already includes the scaling of the dial
    // on the screen.
    const float radius = (dial->toWindow(dial->size().at({0.5f, 0.85f})) - center).length();

    std::vector<Vec2> arc;
    // Full turns are dropped first: 450 becomes 90. From 90 the arc then runs 90, 87 and so on
    // down to -3, which is 32 points, the last one just past the top.
    for (float degrees = std::fmod(dial->rotation(), 360.0f); degrees > -6; degrees -= 3) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // Degrees count clockwise from straight up, hence sine for x and cosine for y: 90 gives
        // the point right of the center.
        arc.push_back(center + Vec2{std::sin(radians), std::cos(radians)} * radius);
    }
    player.dragAlong(arc);
    return true;
}

bool fitHand(LevelPlayer& player) {
    for (const std::string hand : {"shizhen", "fenzhen", "miaozhen"}) {
        // One hand per call, in the order of the list. A hand that is not usable gives false and
        // the next is tried.
        if (player.carry(player.usable("sy/" + hand), player.named("root/" + hand), kMiddle)) return true;
    }
    return false;
}

const LevelMoves kMoves{4, [](LevelPlayer& player) {
                            return pressOk(player) || choose(player) || paint(player) ||
                                   player.carry(player.usable("sy/dianzuan"), player.named("root/kong"),
                                                kDrillBit) ||
                                   turnDial(player) || fitHand(player);
                        }};

}  // namespace
}  // namespace support
