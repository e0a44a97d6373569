/*
 * Shrinks the button away and, once it is hidden, restores its scale and opacity, so that simply
 * making it visible again brings it back whole.
 */
#include "kit/lists/list_ok.h"

#include "frame/sound_manager.h"
#include "kit/effects/staging.h"

using namespace engine;

namespace kit {

void pressListOk(Node* button) {
    frame::sounds().playEffect("duigou.mp3");
    settle(button, kInert);
    button->run(sequence(easeBackOut(scaleTo(0.5_s, 0)), hide(), call([button] {
                             button->setOpacity(kActive);
                             button->setScale(1);
                         })));
}

}  // namespace kit
