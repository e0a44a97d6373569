/*
 * Opens the calendar, the album, a new card, a new trophy and the shelf one after another, and
 * checks the text of each label in them. The test parameter picks the language and the window, and
 * also how many rewards are won, so the runs differ in how full the views are.
 */
#include "frame/ui_layer.h"
#include "screens/cards/album.h"
#include "screens/cards/collection_manager.h"
#include "screens/cards/new_card_popup.h"
#include "screens/daily/calendar.h"
#include "screens/daily/daily_manager.h"
#include "screens/trophies/trophy_manager.h"
#include "support/game_fixture.h"
#include "support/readable.h"

using namespace engine;
using namespace frame;
using namespace screens;

namespace {

constexpr float kSmallestLetters = 18;

/// Opens every reward view, in one language and on one window.
class RewardLooks : public support::GameFixture, public testing::WithParamInterface<int> {
protected:
    static Size window() {
        // Each language gets one window: 1 plays on 1024x768, 2 on the design size and 3 on
        // 1920x864.
        constexpr Size kWindows[] = {{1920, 864}, {1024, 768}, kDesignSize};
        return kWindows[GetParam() % 3];
    }

    void expectReadable(const std::string& what, const Node* view) {
        pass(1.1_s);
        screenshot(what + "_" + std::to_string(GetParam()));
        expectReadableBelow(view);
    }

    // Goes into hidden children too, so a label must have readable text even while it is not
    // shown.
    void expectReadableBelow(const Node* node) {
        for (const Node* child : node->children()) expectReadableBelow(child);
        const auto* label = dynamic_cast<const Label*>(node);
        if (!label) return;
        EXPECT_NE(label->text(), "") << label->name();
        support::expectReadable(*label, kSmallestLetters);
    }

    template <class T>
    T* popUp() {
        // Clearing the layer first leaves one view at a time, so pointers to an earlier one must
        // not be used afterwards.
        UiLayer::getInstance()->removeAllChildren();
        T* view = create<T>();
        UiLayer::getInstance()->addChild(view);
        return view;
    }
};

TEST_P(RewardLooks, EveryTextCanBeRead) {
    const int number = GetParam();
    launch({.scene = CURRENTSCENE::Map, .size = window(), .language = static_cast<LANGUAGE_TYPE>(number)});

    // Language 1 opens days 1 and 2; from 6 on all seven are open.
    for (int day = 1; day <= std::min(number + 1, 7); ++day) DailyManager::getInstance()->openDaily(day);
    expectReadable("calendar", popUp<DailyView>());

    // At least cards 1 to 7 are open, so card 1, tapped below, is open in every run.
    for (COLLECT_TYPE& card : CollectionManager::getInstance()->cards()) card.open = card.id <= number + 6;
    expectReadable("album", popUp<CollectionView>());
    tap("card", 1);
    expectReadable("album_enlarged", view<CollectionView>());
    // Keeps the card between 1 and 12: language 11 shows card 12, and 12 shows card 1.
    popUp<CollectCardView>()->addCollectCard(number % 12 + 1);
    expectReadable("new_card", view<CollectCardView>());

    UiLayer::getInstance()->removeAllChildren();
    for (int id = 1; id <= number + 3; ++id) TrophyManager::getInstance()->openTrophy(id);
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Home);
    expectReadable("new_trophy", UiLayer::getInstance());
    // With the 1.1 seconds before, this outlasts the popup, after which the shelf is the screen.
    pass(3_s);
    expectReadable("shelf", screen());
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardLooks, testing::Range(1, 14));

}  // namespace
