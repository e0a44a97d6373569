#include "levels/level3/night_sky.h"

#include <cstdlib>

#include "engine/widgets/slider.h"
#include "frame/button_layer.h"
#include "frame/screen_manager.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr int kPercentInFocus = 50;
constexpr double kBlurGoodForPhoto = 0.25;
constexpr float kMoonDriftPerStep = 1;
constexpr Seconds kPhotoButtonBeat = 0.75;
constexpr float kPhotoButtonSwell = 1.1f;

}  // namespace

void ZUPAGK3YeKongView::onRun() {
    loadUI("uhy_csb/3_yekong.csb", ALIGNTYPE::Bottom);
    ui("tiankong")->setScale(ScreenManager::getScreenBigScale() / ScreenManager::getScreenSmallScale());
    addOkSparkle(ui("btn_ok"));
    hideNodes(getUINode(), {"save", "btn_ok"});
    slider()->setEnabled(false);
    slider()->setOpacity(0);
    setInputEnabled(false);
    run(sequence(after(1_s, [this] { offerSlider(); }),
                 after(0.5_s, [this] { slider()->setEnabled(true); })));
}

void ZUPAGK3YeKongView::update() {
    driftMoon(ui("yue1"));
    driftMoon(ui("yue2"));
    focus();
}

void ZUPAGK3YeKongView::onPress(const Touch& touch) {
    if (getIsClickNode(ui("save"), touch.location)) takePhoto();
    if (getIsClickNode(ui("btn_ok"), touch.location)) {
        sounds().playClickTool();
        finishBehindCover(kDoneEvent);
    }
}

void ZUPAGK3YeKongView::offerSlider() {
    setUpdating(true);
    setInputEnabled(true);
    appear(slider());
}

// A moon that has left the telescope's rim comes in again from the right. Beyond the rim it is hidden, so
// wrapping at the window's edges would keep it out of sight for long on a wide window.
void ZUPAGK3YeKongView::driftMoon(Node* moon) const {
    const Rect rim = ui("rim")->box();
    const float halfWidth = moon->size().width / 2;
    const float x = moon->x() - kMoonDriftPerStep;
    moon->setX(x < rim.left() - halfWidth ? rim.right() + halfWidth : x);
}

// Everything in the sky lies under a blurred likeness of itself.
void ZUPAGK3YeKongView::focus() {
    const double blur = std::abs(slider()->percent() - kPercentInFocus) / double{kPercentInFocus};
    for (const char* likeness : {"yue1/mohu", "yue2/mohu", "tiankong/mohu", "xingxing/mohu"}) {
        ui(likeness)->setOpacity(static_cast<int>(blur * 255));
    }
    if (blur <= kBlurGoodForPhoto && !ui("save")->isVisible()) offerPhoto();
}

void ZUPAGK3YeKongView::offerPhoto() {
    Node* button = ui("save");
    button->setVisible(true);
    button->setScale(0);
    particles().addChuXianParticle(button);
    button->run(sequence(easeBackOut(scaleTo(kPhotoButtonBeat, 1)),
                         forever(scaleBy(kPhotoButtonBeat, kPhotoButtonSwell),
                                 scaleBy(kPhotoButtonBeat, 1 / kPhotoButtonSwell))));
}

// The button stays visible, though spent, so that `focus` does not offer it again.
void ZUPAGK3YeKongView::takePhoto() {
    ui("save")->setOpacity(kSpent);
    slider()->setVisible(false);
    ButtonLayer::getInstance()->onSave();
    run(after(0.5_s, [this] { ui("btn_ok")->setVisible(true); }));
}

Slider* ZUPAGK3YeKongView::slider() const {
    return ui<Slider>("slider");
}

}  // namespace levels
