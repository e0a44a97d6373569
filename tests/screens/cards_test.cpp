/*
 * Checks the card album and the pop-up for a newly won card. Album tests set the collected cards
 * in the manager, open the view and let it settle, then tap cards by their tag. The pop-up test
 * follows the animation by time and compares positions with the achievement button in the bar.
 */
#include "frame/button_layer.h"
#include "frame/ui_layer.h"
#include "screens/cards/album.h"
#include "screens/cards/collection_manager.h"
#include "screens/cards/new_card_popup.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace frame;
using namespace screens;
using namespace testing;
using support::IsAt;

namespace {

class Cards : public support::GameFixture {
protected:
    /// With the cards from 1 to `collected`.
    void openAlbum(int collected, Size window = kDesignSize) {
        launch({.scene = CURRENTSCENE::Map, .size = window});
        // The flags are set before the view is created, so that it is built from them.
        for (COLLECT_TYPE& card : CollectionManager::getInstance()->cards()) card.open = card.id <= collected;
        UiLayer::getInstance()->addSUINode(create<CollectionView>());
        pass(0.6_s);
        // Drops the sounds of opening, so a test hears only what its own taps cause.
        audio().takeSounds();
    }
};

TEST_F(Cards, TheAlbumShowsWhatIsCollectedAndUpToTwoSparkles) {
    // No card, one, exactly the limit of sparkles, and more than the limit.
    for (int collected : {0, 1, 2, 7}) {
        openAlbum(collected);
        int sparkles = 0;
        ASSERT_THAT(allShown("card"), SizeIs(12));
        for (Node* card : allShown("card")) {
            const bool open = card->tag() <= collected;
            // With two collected, tags 1 and 2 show their own pictures and the other ten show
            // card_0.
            EXPECT_EQ(static_cast<Sprite*>(card)->picture(),
                      "collect/card_" + std::to_string(open ? card->tag() : 0) + ".png");
            if (open) sparkles += card->childCount();
        }
        EXPECT_EQ(sparkles, std::min(collected, 2));
    }
}

TEST_F(Cards, ATapEnlargesACardAndAnyTapPutsItBack) {
    openAlbum(2, {640, 400});
    // Card 3 is not collected, so it neither grows nor makes a sound.
    tap("card", 3);
    EXPECT_EQ(shown("selectView"), nullptr);
    EXPECT_THAT(audio().takeSounds(), IsEmpty());

    tap("card", 2);
    pass(0.5_s);
    // The card in the album is hidden while its enlarged copy shows.
    EXPECT_EQ(shown("card", 2), nullptr);
    EXPECT_THAT(centerOf(shown("selectView")), IsAt({320, 200}));
    EXPECT_EQ(shown("selectView")->scaleX(), 2);
    const Rect sheet = shown("huiceng")->boxInWindow();
    // Holding two opposite corners means the sheet covers the whole window.
    EXPECT_TRUE(sheet.contains({0, 0}) && sheet.contains({640, 400}));

    // With a card enlarged this tap only puts the card back; the album stays open. The tap on card
    // 1 comes during the way back and must not enlarge it.
    tap("close");
    pass(0.3_s);
    tap("card", 1);
    pass(0.2_s);
    EXPECT_NE(shown("card", 2), nullptr);
    EXPECT_THAT(allNamed("selectView"), IsEmpty());
    EXPECT_THAT(allNamed("huiceng"), IsEmpty());

    // Now nothing is enlarged, so the same button closes the album, between 0.4 and 0.6 s later.
    tap("close");
    pass(0.4_s);
    EXPECT_NE(view<CollectionView>(), nullptr);
    pass(0.2_s);
    EXPECT_EQ(view<CollectionView>(), nullptr);
}

TEST_F(Cards, ANewCardShowsForFourSecondsAndFliesIntoTheBar) {
    launch({.scene = CURRENTSCENE::Map, .size = {1920, 864}});
    auto* popUp = create<CollectCardView>();
    UiLayer::getInstance()->addChild(popUp);
    popUp->addCollectCard(5);
    // The references keep both nodes alive, since their positions are read after the pop-up has
    // gone.
    const engine::Ref<Node> carrier = shown("core"), trail = shown("particle");

    pass(3.9_s);
    EXPECT_THAT(audio().loops(), IsEmpty());
    pass(1_s);
    EXPECT_THAT(audio().loops(), ElementsAre("lizilingling.mp3"));
    EXPECT_EQ(shown("guang"), nullptr);
    // Converted into the space of the carrier's parent, because position() is measured there.
    const Vec2 bar =
        carrier->toParentSpace(ButtonLayer::getInstance()->achievementItem()->positionInWindow());
    pass(0.15_s);
    EXPECT_THAT(carrier->position(), IsAt(bar, 15));
    EXPECT_THAT(trail->position(), IsAt(bar, 15));
    EXPECT_EQ(view<CollectCardView>(), nullptr);
    EXPECT_THAT(audio().loops(), IsEmpty());
}

}  // namespace
