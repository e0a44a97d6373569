#include "support/player/level6_moves.h"

#include "promo/suggestions.h"

using namespace engine;

namespace support {
namespace {

using namespace level6;

// The dialogue behind the pop-up has to wait, also while that slides in or out.
bool closeSuggestions(LevelPlayer& player) {
    const auto* popUp = player.view<promo::CaiNiXiHuanView>();
    if (!popUp) return false;
    if (popUp->x() == 0) player.tapOn(popUp->ui("bg/btn_close"));
    return true;
}

bool drawWithChalk(LevelPlayer& player) {
    const Node* chalk = player.usable("sy/iju_fenbi");
    if (!chalk) return false;
    if (Node* line = player.shown("iju_x2")) return player.carry(chalk, line, kChalkTip);

    if (!player.grab(chalk, kChalkTip)) return true;
    for (const Node* dash : player.allShown("xu_line/tu")) player.moveTipTo(Player::centerOf(dash));
    player.letGo();
    return true;
}

bool cut(LevelPlayer& player) {
    const Node* scissors = player.usable("iju_jd");
    Node* disc = player.shown("jianxia_yuan");
    return player.carry(scissors, disc ? disc : player.shown("tishi_node/cut"), kScissorsTip);
}

// The sparkle shows where the lump in the hand goes.
bool stuff(LevelPlayer& player) {
    const Node* cotton = player.usable("mianhua");
    if (!cotton) return false;
    if (!player.grab(cotton, kMiddle)) return true;
    player.moveTipTo(player.named("particle_guide")->positionInWindow());
    player.letGo();
    return true;
}

// A stroke on the cushion brings the list's OK out.
bool paint(LevelPlayer& player) {
    return player.openList() && !player.listOffersOk() &&
           player.scribble(player.usable("shuazi"), player.shown("dian1"), kBrushTip);
}

bool nextMove(LevelPlayer& player) {
    return closeSuggestions(player) ||
           player.scribble(player.usable("yundou"), player.shown("zhezhou"), kMiddle) ||
           drawWithChalk(player) || cut(player) || stuff(player) || paint(player) || player.workThroughList();
}

const LevelMoves kMoves{6, nextMove};

}  // namespace
}  // namespace support
