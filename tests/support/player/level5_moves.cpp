/*
 * Selects level 5's next gesture: carving first, then assembling, then the list and the brush. The
 * bring helper serves tools with several possible targets and picks one by its opacity, where
 * carry would need a single known node. kMoves registers the chain for the level player.
 */
#include <algorithm>

#include "kit/opacity.h"
#include "support/player/level_player.h"

using namespace engine;

namespace support {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kKnifePoint{0, 0};
constexpr Vec2 kHammerFace{0.15f, 0.61f};

bool carve(LevelPlayer& player) {
    Node* shape = player.shown("root/tuan");
    return player.scribble(player.usable("root/qianbi"), shape, kTopLeft) ||
           player.scribble(player.usable("root/kedao"), shape, kKnifePoint, 20);
}

// Brings the tool to the first of the targets that is solid, or to the first that is not.
bool bring(LevelPlayer& player, const Node* tool, Vec2 tip, std::string_view targetPath, bool solid) {
    if (!tool) return false;
    // True although nothing was carried, because the press has already touched the screen and used
    // up this turn.
    if (!player.grab(tool, tip)) return true;
    // Looked up after the grab, which lets game time pass, so the choice rests on the screen as it
    // is with the tool in hand.
    const auto targets = player.allShown(targetPath);
    const auto target =
        std::ranges::find(targets, solid, [](const Node* node) { return node->opacity() == kit::kActive; });
    // Without a match the tool is let go where it was picked up.
    if (target != targets.end()) player.moveTipTo((*target)->positionInWindow());
    player.letGo();
    return true;
}

bool assemble(LevelPlayer& player) {
    constexpr const char* kNails = "dingzi_node/iju_luosi1";
    return player.tapOn(player.usable("root/po")) ||
           bring(player, player.usable("sy/dingzi_he"), kMiddle, kNails, false) ||
           bring(player, player.usable("sy/chuizi"), kHammerFace, kNails, true) ||
           bring(player, player.usable("ui/iju_chexiang"), kMiddle, "lun/seat", false);
}

// The list's OK button comes with the first paint.
bool decorate(LevelPlayer& player) {
    if (!player.openList()) return player.tapOn(player.usable("btn_ok"));
    // Painting gets its turn only when something is chosen and the list's OK cannot be pressed
    // yet.
    return player.workThroughList() ||
           player.scribble(player.usable("sy/bi"), player.shown("waiceng/huawen"), kTopLeft, 30);
}

const LevelMoves kMoves{
    5, [](LevelPlayer& player) { return carve(player) || assemble(player) || decorate(player); }};

}  // namespace
}  // namespace support
