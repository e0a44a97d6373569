/*
 * Picks the next move in level 1 from what the screen shows: sewing as long as the needle can be
 * used, and dressing after that. Each call does one thing at most and keeps no state, so it can be
 * repeated until the level is done.
 */
#include "engine/scene/sprite.h"
#include "kit/lists/list_icon.h"
#include "kit/lists/tool_box.h"
#include "support/player/level_player.h"

using namespace engine;

namespace support {
namespace {

constexpr Vec2 kNeedlePoint{0, 1};

// The marks flash only once the needle is in the hand.
bool sew(LevelPlayer& player) {
    const Node* needle = player.usable("root/zhen");
    if (!needle) return false;
    // A failed grab still counts as a move, so dressing is not tried while the needle is there.
    if (!player.grab(needle, kNeedlePoint)) return true;
    for (const char* name : {"uhy_blx1", "uhy_blx2", "uhy_blx3", "uhy_blx4"}) {
        const Node* mark = player.shown(name);
        // Asked again for each mark, because the needle may leave the hand on the way.
        if (mark && player.heldCopy()) player.moveTipTo(Player::centerOf(mark));
    }
    player.letGo();
    return true;
}

bool isWearing(LevelPlayer& player, const std::string& part) {
    const std::string picture = static_cast<Sprite*>(player.named("mama/" + part))->picture();
    return !picture.ends_with("0.png") && !picture.ends_with("mr.png");
}

bool isListing(LevelPlayer& player, const std::string& part) {
    const auto icons = player.listIcons();
    return !icons.empty() && icons.back()->getFileName().find(part) != std::string::npos;
}

bool dress(LevelPlayer& player) {
    const Node* toggle = player.usable("up");
    // While the tool box is moving there is no move to make.
    if (!toggle || player.view<kit::ToolView>()->hasActions() || player.named("tool")->hasActions())
        return false;

    for (const std::string part : {"zhuangshi", "yaodai", "pijian", "xie"}) {
        // Parts already worn are skipped; the first one missing decides this call's move.
        if (isWearing(player, part)) continue;
        if (isListing(player, part)) return player.chooseFromList();
        const Node* tool = player.usable("tool1/" + part);
        player.tapOn(tool ? tool : toggle);
        player.pass(0.5_s);
        return true;
    }
    // Reached only when all four parts are worn.
    return player.tapOn(toggle->parent()->child("btn_ok"));
}

const LevelMoves kMoves{1, [](LevelPlayer& player) { return sew(player) || dress(player); }};

}  // namespace
}  // namespace support
