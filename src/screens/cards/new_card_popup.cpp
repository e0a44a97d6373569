/*
 * Shows a new card on a pulsing carrier, then flies it into the button bar and removes itself.
 * onRun sets the timetable; addCollectCard needs the layout loaded there, so it has to come after
 * onRun. The trail lies beside the carrier, not inside it, and is given the same flight.
 */
#include "screens/cards/new_card_popup.h"

#include "engine/scene/sprite.h"
#include "frame/button_layer.h"
#include "frame/sound_manager.h"
#include "kit/effects/staging.h"
#include "screens/cards/card_picture.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kRays = "guang";
constexpr const char* kCarrier = "core";
constexpr const char* kTrail = "particle";
constexpr const char* kFlightSound = "lizilingling.mp3";
constexpr Seconds kFlightTime = 1;
constexpr float kLandingScale = 0.1f;

}  // namespace

void CollectCardView::onRun() {
    addGrayLayer();
    loadUI("collect/collect.csb");
    sounds().playEffect("hecai.mp3");
    kit::spin(ui(kRays), 360, 2_s);
    // flyAway comes after 4 s and finish 1 s later, just as the flight of kFlightTime ends.
    run(sequence(after(4_s, [this] { flyAway(); }), after(kFlightTime, [this] { finish(); })));
}

void CollectCardView::addCollectCard(int id) {
    Node* carrier = ui(kCarrier);
    carrier->removeAllChildren();
    carrier->addChild(create<Sprite>(cardPicture(id)));
    const float scale = carrier->scaleX();
    carrier->run(forever(scaleTo(0.5_s, scale * 1.1f), scaleTo(0.5_s, scale * 0.9f)));

    auto* trail = create<ParticleSystem>("collect/gensui.plist");
    trail->setName(kTrail);
    trail->setPosition(carrier->position());
    carrier->parent()->addChild(trail);
}

void CollectCardView::flyAway() {
    ui(kRays)->setVisible(false);
    sounds().playLoopEffect(kFlightSound);

    Node* carrier = ui(kCarrier);
    // The endless pulse would otherwise keep working against the shrinking to 0.1.
    carrier->stopAllActions();
    kit::spin(carrier, 360, 0.5_s);
    // moveTo counts in the parent's space, so the window position is converted; the trail shares
    // that parent.
    const Vec2 bar =
        carrier->toParentSpace(ButtonLayer::getInstance()->achievementItem()->positionInWindow());
    for (Node* flier : {carrier, ui(kTrail)}) {
        if (flier) flier->run(together(moveTo(kFlightTime, bar), scaleTo(kFlightTime, kLandingScale)));
    }
}

void CollectCardView::finish() {
    sounds().stopLoopEffect(kFlightSound);
    removeFromParent();
}

}  // namespace screens
