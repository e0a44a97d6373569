#include "levels/ok_button.h"

#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr const char* kSparkleName = "tishi_btn_ok";

bool takePress(Node* button, Vec2 point) {
    if (!hitsActive(button, point)) return false;
    sounds().playEffect("duigou.mp3");
    particles().addParticle("particle_duigou.plist", button);
    settle(button, kInert);
    letDieOut(button->child<ParticleSystem>(kSparkleName));
    return true;
}

}  // namespace

void addOkSparkle(Node* button) {
    if (!button->child(kSparkleName)) {
        particles().addNodeParticle("Tamberlyn/dianjitishi.plist", button)->setName(kSparkleName);
    }
}

void showPulsingOk(Node* button, float peak, float trough) {
    if (button->isVisible()) return;
    button->setVisible(true);
    button->setScale(0);
    addOkSparkle(button);
    pulse(button, peak, trough);
}

bool pressOk(Node* button, Vec2 point) {
    if (!takePress(button, point)) return false;
    button->run(scaleTo(0.5_s, 0));
    return true;
}

bool pressOkWithPop(Node* button, Vec2 point) {
    if (!takePress(button, point)) return false;
    effects().playByBigToSmall(button, button->scaleX(), button->scaleY());
    return true;
}

}  // namespace levels
