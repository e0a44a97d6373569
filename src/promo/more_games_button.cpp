/*
 * Runs the more-games button: its picture changes, a light runs around it, and a touch opens the
 * wall of apps. onRun loads the layout, decorates the button and lets it slide in; the teaser
 * starts once it has arrived. The click node links the start of a touch to its end.
 */
#include "promo/more_games_button.h"

#include "engine/actions/actions.h"
#include "engine/core/singleton.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "promo/app_wall.h"
#include "promo/teaser.h"

using namespace engine;
using namespace frame;

namespace promo {
namespace {

constexpr const char* kButton = "moregames";
constexpr int kPictureCount = 7;
constexpr float kPictureScale = 1.85f;
constexpr int kTeaserZ = -10;

std::string pictureFile(int number) {
    return "moregames/" + std::to_string(number) + ".png";
}

/// All buttons take their next picture from this one counter.
class PictureCounter final : public Singleton<PictureCounter> {
public:
    // Stays within 1 to 7: the first call gives 2, and after 7 comes 7 % 7 + 1 = 1. With two
    // buttons on screen, each gets only some of the numbers.
    int next() { return number_ = number_ % kPictureCount + 1; }

private:
    int number_ = 1;
};

void addChangingPicture(Node& button) {
    auto* icon = create<Sprite>(pictureFile(1));
    icon->setName("icon");
    icon->setTag(0);
    icon->setPosition(button.size().center());
    icon->setScale(kPictureScale);
    button.addChild(icon, -1);
    button.run(forever(
        after(0.75_s, [icon] { icon->setPicture(pictureFile(PictureCounter::getInstance()->next())); })));
}

void addRunningLight(Node& button) {
    auto* light = create<ParticleSystem>("moregames/anniu_gen.plist");
    button.addChild(light);
    const auto runTo = [&](Vec2 corner) { return moveTo(1_s, button.size().at(corner)); };
    // Four legs of one second each make a lap.
    light->run(forever(runTo({1, 0}), runTo({1, 1}), runTo({0, 1}), runTo({0, 0})));
}

}  // namespace

void MoreGamesView::onRun() {
    loadUI("moregames/moregames.csb", ALIGNTYPE::BottomLeft, SCALETYPE::Height);
    addAction();
    enterWithTeaser();
}

// The layout must be loaded first and must hold a sprite named kButton. MoreGamesBtnView calls
// this with its own layout.
void MoreGamesView::addAction() {
    auto* button = ui<Sprite>(kButton);
    button->setPicture("moregames/mainbtn_more_zh.png");
    addChangingPicture(*button);
    addRunningLight(*button);
}

void MoreGamesView::enterWithTeaser() {
    Node* button = ui(kButton);
    auto* teaser = create<AddMoreView>();
    teaser->setName("addMoreView");
    teaser->setPosition(button->size().center());
    button->addChild(teaser, kTeaserZ);

    const auto stepOutside = [button] {
        button->setX(-button->positionInWindow().x - button->size().width * button->scaleX());
    };
    button->setVisible(false);
    // The target of moveTo is read now, while the button is still in its place; stepOutside moves
    // it away a second later, when it is hidden.
    button->run(sequence(after(1_s, stepOutside), show(), moveTo(0.5_s, button->position()),
                         call([teaser] { teaser->play_anim(); })));
}

bool MoreGamesView::onTouchBegan(const Touch& touch) {
    if (!getIsClickNode(ui(kButton), touch.location)) return false;
    setClickNode(ui(kButton));
    return true;
}

// Several fingers on the button open one wall.
void MoreGamesView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    // Cleared at the first release, so the releases of other fingers end at the check above.
    setClickNode(nullptr);
    AppView::open();
}

}  // namespace promo
