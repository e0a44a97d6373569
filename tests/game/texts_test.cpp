/*
 * Goes through every baked layout and the narration in one language, puts the table's texts into
 * their boxes and checks that they can be read. Each text shown is collected on the way, and at
 * the end every entry of the table must be among them. So an entry that no box shows fails the
 * test.
 */
#include <map>
#include <set>

#include "engine/files/property_list.h"
#include "engine/layout/layouts.h"
#include "game/baked_files.h"
#include "kit/dialogue/narration_view.h"
#include "support/game_fixture.h"
#include "support/readable.h"

using namespace engine;
using namespace frame;

namespace {

/// The story is read aloud from beside the child, so it needs larger letters than a button does.
constexpr float kSmallestStoryLetters = 24;

/// Boxes that the game fills with another text in some runs, by the box's name.
const std::map<std::string, std::string> kOtherTexts = {{"help_afresh", "service_afresh_nothing_kept"}};

/// Puts every text of one language's table into the box in which the game shows it.
class Texts : public support::GameFixture, public testing::WithParamInterface<LanguageNames> {
protected:
    // What is collected is the text, not its key, so two entries with the same words count as
    // shown together.
    void read(Label& label, const std::string& key, float smallestLetters) {
        label.setText(LanguageManager::getInstance()->getInfo(key));
        EXPECT_NE(label.text(), "") << key;
        support::expectReadable(label, smallestLetters);
        read_.insert(label.text());
    }

    void readAllIn(Node& node) {
        for (Node* child : node.children()) readAllIn(*child);
        // A box may do without a name plate, but a plate must hold a label for the name.
        if (const Node* plate = node.name() == "box" ? node.child("name") : nullptr) {
            EXPECT_TRUE(plate->child<Label>("words")) << "a name plate without a name";
        }
        auto* label = dynamic_cast<Label*>(&node);
        if (!label) return;

        const Node* box = label->parent();
        if (box && box->name() == "box") {
            // The tags make the key: label 2 in box 3 shows the text "3_2".
            read(*label, std::to_string(box->tag()) + "_" + std::to_string(label->tag()),
                 kSmallestStoryLetters);
        } else if (box && box->name() == "tip") {
            // The one label of a tip has to have room for both texts.
            for (const char* key : {"0_1", "0_2"}) read(*label, key, support::kSmallestLetters);
        } else {
            // Any other label is judged with the text that loading gave it. The other text, if
            // there is one, comes after that, so both are collected.
            support::expectReadable(*label);
            read_.insert(label->text());
            if (const auto other = kOtherTexts.find(label->name()); other != kOtherTexts.end())
                read(*label, other->second, support::kSmallestLetters);
        }
    }

    std::set<std::string> read_;
};

TEST_P(Texts, EachHasABoxInWhichItCanBeRead) {
    launch({.scene = CURRENTSCENE::AdsOnly, .language = GetParam().type});
    for (const std::string& file : bakedFiles(".csb")) {
        SCOPED_TRACE(file);
        readAllIn(*loadLayout(file));
        step();
    }

    auto* narration = create<kit::DuBaiView>();
    root().addChild(narration);
    narration->showByName("story_1");
    for (const char* key : {"story_1", "story_2"}) {
        read(*narration->child<Label>("dubai_text"), key, kSmallestStoryLetters);
    }

    // This has to come last, when all boxes have been filled.
    for (const Dictionary& entry : readDictionaries(GetParam().tableFile())) {
        EXPECT_TRUE(read_.contains(entry.at("info"))) << entry.at("id") << " is shown nowhere";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Texts, testing::ValuesIn(kLanguages),
                         [](const auto& language) { return std::string(language.param.code); });

}  // namespace
