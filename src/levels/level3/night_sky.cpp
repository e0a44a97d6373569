#include "levels/level3/night_sky.h"

#include <algorithm>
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
/// From the centre of the rim's picture to the outer edge of its ring, in design units.
constexpr float kRimRadius = 467;

/// The smallest share of its picture's size to which the eyepiece shrinks, on a window far taller than wide.
constexpr float kLeastRimShare = 0.25f;

/// How far the rim may reach from the middle of the window, in window pixels: as far as its picture does,
/// unless a button of the bar stands nearer.
float rimReach(Vec2 middle) {
    const float whole = kRimRadius * smallScale();
    float reach = whole;
    for (const Rect& button : ButtonLayer::getInstance()->restingBoxes()) {
        const Vec2 nearest{std::clamp(middle.x, button.left(), button.right()),
                           std::clamp(middle.y, button.bottom(), button.top())};
        reach = std::min(reach, distance(middle, nearest) - kButtonGap * smallScale());
    }
    return std::max(reach, whole * kLeastRimShare);
}

}  // namespace

void ZUPAGK3YeKongView::onRun() {
    loadUI("uhy_csb/3_yekong.csb", ALIGNTYPE::Bottom);
    ui("tiankong")->setScale(ScreenManager::getScreenBigScale() / ScreenManager::getScreenSmallScale());
    centreEyepiece();
    addOkSparkle(ui("btn_ok"));
    hideNodes(getUINode(), {"save", "btn_ok"});
    slider()->setEnabled(false);
    slider()->setOpacity(0);
    setInputEnabled(false);
    run(sequence(after(1_s, [this] { offerSlider(); }),
                 after(0.5_s, [this] { slider()->setEnabled(true); })));
}

// The eyepiece stands in the middle of the window, which then cuts its rim evenly if at all, and shrinks
// where the bar's buttons would lie on its rim. The moons and stars move along, to be seen through it as
// drawn.
void ZUPAGK3YeKongView::centreEyepiece() {
    const Vec2 middle = windowSize().center();
    const Vec2 shift = getUINode()->toLocal(middle) - ui("rim")->position();
    const float shrink = rimReach(middle) / (kRimRadius * smallScale());
    for (const char* name : {"dark", "rim"}) {
        Node* part = ui(name);
        part->setPosition(part->position() + shift);
        part->setScale(part->scaleX() * shrink);
    }
    for (const char* name : {"xingxing", "yue1", "yue2"}) ui(name)->setPosition(ui(name)->position() + shift);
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
