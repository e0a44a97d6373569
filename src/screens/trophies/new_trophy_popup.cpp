/*
 * Presents the trophy whose number TrophyManager holds as newly won, then after four seconds
 * switches to the shelf and removes itself. onRun loads the layout, onJiangBei shows the picture
 * whose tag matches the number, and present animates that picture.
 */
#include "screens/trophies/new_trophy_popup.h"

#include "frame/screen_manager.h"
#include "frame/sound_manager.h"
#include "kit/effects/staging.h"
#include "screens/trophies/trophy_manager.h"

using namespace engine;
using namespace frame;

namespace screens {

constexpr const char* kRays = "guang";

void TrophyOpenView::onRun() {
    addGrayLayer();
    loadUI("6_open.csb");
    // Must come before the number is set to 0, because it compares the tags of the pictures with
    // it.
    onJiangBei();
    TrophyManager::getInstance()->setNewOpenTrophy(0);

    // The rays turn unseen until the trophy has popped in; the sequence in present then shows
    // them.
    ui(kRays)->setVisible(false);
    kit::spin(ui(kRays), 360, 2_s);
    run(after(4_s, [this] {
        ScreenManager::getInstance()->changeScene(CURRENTSCENE::TrophyShelf, false);
        removeFromParent();
    }));
    sounds().playEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
    for (Node* node : getUINode()->children()) {
        if (node->name() != "jiangbei") continue;
        node->setVisible(node->tag() == TrophyManager::getInstance()->getNewOpenTrophy());
        if (node->isVisible()) present(node);
    }
}

void TrophyOpenView::present(Node* trophy) {
    sounds().playEffect("lingling.mp3");
    auto* stars = create<ParticleSystem>("particle/wancheng/particle_xingxing.plist");
    stars->setPosition(trophy->position());
    getUINode()->addChild(stars);

    trophy->setScale(0);
    trophy->run(sequence(easeBackOut(scaleTo(0.5_s, 1)), call([this] { ui(kRays)->setVisible(true); }),
                         forever(easeBackOut(scaleTo(0.5_s, 1.2f)), easeBackOut(scaleTo(0.5_s, 0.8f)))));
}

}  // namespace screens
