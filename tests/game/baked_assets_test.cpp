/*
 * Compares the game's pictures and sounds by their full contents to find files that are the same
 * under two names.
 */
#include <map>
#include <regex>

#include "game/baked_files.h"
#include "support/game_fixture.h"

namespace {

using BakedAssets = support::GameFixture;

TEST_F(BakedAssets, NoPictureOrSoundIsACopyOfAnotherByAccident) {
    const std::regex meantToBeCopies(
        R"(.*[a-z]0\.png)"                           // the empty choice of a list
        R"(|.*/(cancel|disagree|w_yingwen_4)\.png)"  // the plain white button
        R"(|uhy_6/ui/iju_hua_ui[56]\.png)");         // shared motifs that two levels offer
    launch();
    std::map<std::string, std::string> firstWithBytes;
    for (const char* kind : {".png", ".mp3"}) {
        for (const std::string& file : bakedFiles(kind)) {
            // The pattern must match the whole path within the asset folder, not just a part of
            // it.
            if (std::regex_match(file, meantToBeCopies)) continue;
            // The contents are the key, so emplace() refuses a second file with equal bytes and
            // hands back the first, whose name goes into the message.
            const auto [first, isNew] =
                firstWithBytes.emplace(engine::director().assets().read(file).value(), file);
            EXPECT_TRUE(isNew) << file << " is a copy of " << first->second;
        }
    }
}

}  // namespace
