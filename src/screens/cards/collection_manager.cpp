/*
 * Builds the card records and hands out copies of them by id.
 */
#include "screens/cards/collection_manager.h"

#include "screens/records.h"

namespace screens {

constexpr int kCardCount = 12;
constexpr int kFirstCardValue = 5;
constexpr int kCardValueStep = 100;

void CollectionManager::initCollect() {
    cards_ = numberedRecords<COLLECT_TYPE>(kCardCount);
    // Card 1 is worth 5, card 2 is worth 105 and card 12 is worth 1105.
    for (COLLECT_TYPE& card : cards_) card.value = kFirstCardValue + kCardValueStep * (card.id - 1);
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    return copyOfRecord(cards_, id);
}

}  // namespace screens
