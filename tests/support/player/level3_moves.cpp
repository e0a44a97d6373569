/*
 * Picks the one gesture level 3 needs now and registers that choice through kMoves as the program
 * starts. The helpers are tried in order and the first that touches the screen ends the chain, so
 * their order is the order of preference. Nothing is stored between calls: each helper looks up
 * its nodes afresh.
 */
#include "support/player/level_player.h"

using namespace engine;

namespace support {
namespace {

constexpr Vec2 kBeamEnd{0.05f, 0.09f};
constexpr Vec2 kBristles{0.15f, 0.42f};
constexpr Vec2 kBlade{0, 1};

bool cutLenses(LevelPlayer& player) {
    // The second node becomes the target as soon as jingpian_old is no longer shown.
    Node* material = player.shown("jingpian_old") ? player.named("node/node1") : player.named("node/node2");
    return player.carry(player.usable("ygt_jiguang"), material, kBeamEnd);
}

bool makeTube(LevelPlayer& player, const std::string& panel, const char* brush, const char* lens,
              const char* band) {
    const auto part = [&](const char* name) { return player.named(panel + "/" + name); };
    // The lens is offered only once the panel shows zhitong. Until then a usable lens is passed
    // over and the band is tried.
    const bool isRolled = player.shown(panel + "/zhitong");
    return player.scribble(player.usable(brush), part("jiaoshui"), kBristles) ||
           (isRolled && player.carry(player.usable(lens), part("zhitong_jingpian"), kMiddle)) ||
           player.carry(player.usable(band), part("zhitong_pitao"), kMiddle);
}

bool assemble(LevelPlayer& player) {
    return player.carry(player.usable("luosidao"), player.named("luosi_xia"), kBlade) ||
           player.carry(player.usable("zhitong_da_sy"), player.named("zhitong_da")) ||
           player.carry(player.usable("zhitong_xiao_sy"), player.named("zhitong_xiao"));
}

bool stargaze(LevelPlayer& player) {
    // The slider is tapped only while save is not shown at all. A save that is shown but not yet
    // usable therefore holds the slider back.
    return player.tapOn(player.usable("save")) ||
           (!player.shown("save") && player.tapOn(player.usable("slider"))) ||
           (player.shown("tiankong") && player.tapOn(player.usable("btn_ok")));
}

const LevelMoves kMoves{3, [](LevelPlayer& player) {
                            return cutLenses(player) ||
                                   makeTube(player, "2", "shuazi", "iju_jingpian1", "pijin") ||
                                   makeTube(player, "3", "shuazi2", "iju_jingpian2", "pijin2") ||
                                   assemble(player) || player.workThroughList() || stargaze(player);
                        }};

}  // namespace
}  // namespace support
