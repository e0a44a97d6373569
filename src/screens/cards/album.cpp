/*
 * Lays out the cards, enlarges a collected one on a tap and flies it back on the next. The tapped
 * card stays the click node for as long as its enlarged copy exists, and that is how putBack knows
 * where to return. The copy's presence, looked up by name, tells the two states apart.
 */
#include "screens/cards/album.h"

#include <cstdlib>

#include "engine/actions/actions.h"
#include "frame/sound_manager.h"
#include "kit/effects/par_manager.h"
#include "kit/opacity.h"
#include "screens/cards/card_picture.h"
#include "screens/cards/collection_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kClose = "close";
constexpr const char* kSheet = "huiceng";
constexpr const char* kEnlarged = "selectView";
constexpr Vec2 kSheetPlace{340, 512};
constexpr Vec2 kEnlargedPlace{340, 440};
constexpr float kEnlargedScale = 2;
constexpr Seconds kFlightTime = 0.5;
constexpr int kSparkleCount = 2;

}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    for (Node* node : loadUI("collect/collection.csb")->children()) {
        auto* card = dynamic_cast<Sprite*>(node);
        // Only sprites named card count, and their tag is the card's id.
        if (!card || card->name() != "card") continue;
        const bool open = CollectionManager::getInstance()->getCollect(card->tag()).open;
        card->setPicture(cardPicture(open ? card->tag() : kCardBack));
        if (open) openCards_.push_back(card);
    }
    addSparkles();
}

void CollectionView::addSparkles() const {
    const int count = static_cast<int>(openCards_.size());
    // One or two open cards sparkle once each. From three on, each of the two picks is rolled on
    // its own, so both can fall on one card.
    for (int pick = 0; pick < std::min(count, kSparkleCount); ++pick) {
        Node* card = openCards_[count > kSparkleCount ? std::rand() % count : pick];
        kit::particles().addNodeParticle("collect/kapian.plist", card);
    }
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // Leaves the click node alone, since onTouchEnded needs the enlarged card for putBack.
    if (ui(kEnlarged)) return true;
    if (getIsClickNode(ui(kClose), touch.location)) {
        setClickNode(ui(kClose));
    } else {
        setClickNode(firstHit(openCards_, touch.location));
        if (getClickNode()) sounds().playClickTool();
    }
    return true;
}

void CollectionView::onTouchEnded(const Touch&) {
    auto* tapped = dynamic_cast<Sprite*>(getClickNode());
    if (!tapped) return;
    if (tapped->name() == kClose) {
        removeSUINode(this);
    } else if (ui(kEnlarged)) {
        putBack(tapped);
    } else {
        enlarge(tapped);
    }
}

void CollectionView::dimAlbum() const {
    auto* sheet = create<Sprite>("hui.png");
    sheet->setName(kSheet);
    // Twice the window, in the album's own units.
    coverWindow(*sheet, 2 / smallScale());
    sheet->setPosition(kSheetPlace);
    getUINode()->addChild(sheet);
}

void CollectionView::enlarge(Sprite* card) const {
    dimAlbum();
    // The original only hides; it keeps the place and scale that putBack flies the copy back to.
    card->setVisible(false);
    auto* copy = create<Sprite>(card->texture());
    copy->setName(kEnlarged);
    copy->setScale(card->scaleX());
    copy->setPosition(card->position());
    getUINode()->addChild(copy);
    copy->run(together(moveTo(kFlightTime, kEnlargedPlace), scaleTo(kFlightTime, kEnlargedScale)));
}

void CollectionView::putBack(const Node* card) {
    Node* copy = ui(kEnlarged);
    // Opacity marks a copy already on its way back, so further taps during the 0.5 s flight do
    // nothing.
    if (copy->opacity() != kit::kActive) return;
    copy->setOpacity(kit::kInert);
    // Ends an outward flight still under way, which would pull against the return.
    copy->stopAllActions();
    copy->run(sequence(together(moveTo(kFlightTime, card->position()), scaleTo(kFlightTime, card->scaleX())),
                       call([this] {
                           // The click node is still the hidden card here; clearing it first would
                           // leave nothing to show again.
                           getClickNode()->setVisible(true);
                           setClickNode(nullptr);
                           getUINode()->removeChild(kEnlarged);
                           getUINode()->removeChild(kSheet);
                       })));
}

}  // namespace screens
