/*
 * Picks the next move in level 2 by trying the repair jobs in a fixed order. Each job reports
 * whether it found something to do, and the first that did ends the call, so the screen is looked
 * at afresh for every move.
 */
#include "kit/effects/staging.h"
#include "support/player/level_player.h"

using namespace engine;
using kit::numbered;

namespace support {
namespace {

constexpr Vec2 kScrewdriverTip{0, 1};
constexpr int kScrewCount = 4;
constexpr int kPieceCount = 5;

bool removeBurntChip(LevelPlayer& player) {
    for (int number = 1; number <= kPieceCount; ++number) {
        if (player.tapOn(player.usable(numbered("uhy_jiu", number)))) return true;
    }
    return false;
}

// Piece and target share their number, so piece 3 goes only to target 3. Without its popup the job
// is passed over.
bool fitPiece(LevelPlayer& player, const std::string& popUp, const std::string& targetPrefix) {
    if (!player.shown(popUp)) return false;
    for (int number = 1; number <= kPieceCount; ++number) {
        const Node* piece = player.usable(numbered("ui/uhy_ui", number));
        if (player.carry(piece, player.named(numbered(targetPrefix, number)))) return true;
    }
    return false;
}

// Screws that stick out are driven in; while there are none, the fitted ones come out.
bool turnScrew(LevelPlayer& player) {
    const Node* screwdriver = player.usable("uhy_luosidao");
    // All four "_2" screws are tried before any plain one.
    for (const char* suffix : {"_2", ""}) {
        for (int number = 1; number <= kScrewCount; ++number) {
            Node* screw = player.usable(numbered("uhy_luosi", number, suffix));
            if (player.carry(screwdriver, screw, kScrewdriverTip)) return true;
        }
    }
    return false;
}

bool takeCoverOff(LevelPlayer& player) {
    // The cover is tapped only while "click_head" shows.
    return player.shown("click_head") && player.tapOn(player.usable("uhy_gai"));
}

bool repair(LevelPlayer& player) {
    // The order matters: an open popup for the circuit pieces is dealt with before the screws, and
    // the list comes last, when nothing else can be done.
    return removeBurntChip(player) || fitPiece(player, "dianluban_view", "uhy_xin") || turnScrew(player) ||
           takeCoverOff(player) || fitPiece(player, "dianxian_view", "uhy_xianhao") ||
           fitPiece(player, "lvdai_view", "uhy_lun") || player.workThroughList();
}

const LevelMoves kMoves{2, repair};

}  // namespace
}  // namespace support
