/*
 * Lays a viewfinder over the parent view, zooms that view by a slider, and takes a photo or
 * closes. The slider and the cancel button both go through `zoomSubject`, which works from the
 * base scales and one saved position, so repeated zooms don't add up. A touch stores the button it
 * hits, and its end acts on that button.
 */
#include "kit/photo/camera_frame.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/widgets/slider.h"
#include "frame/button_layer.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr const char* kShutter = "zhaoxiang";
constexpr const char* kCancel = "cancel";
/// How far the subject sinks at full zoom, in window heights, so that faces stay in the frame.
constexpr float kZoomDrop = 0.35f;
constexpr Seconds kZoomSoundInterval = 0.3;

}  // namespace

void ZhaoXiangView::onRun() {
    loadBackground("uhy_csb/zhaoxiang_bj.csb", ALIGNTYPE::Bottom, SCALETYPE::Width);
    loadUI("uhy_csb/zhaoxiang_ui.csb", ALIGNTYPE::Bottom, SCALETYPE::Width);
    addSlider();
    fitViewfinder();
}

void ZhaoXiangView::addSlider() {
    Node* sliderView =
        ReaderManager::getNodeFromStudio("uhy_csb/zhaoxiang_slider.csb", ALIGNTYPE::Right, SCALETYPE::Height);
    sliderView->setName("slider_view");
    addChild(sliderView);

    auto* slider = sliderView->child<Slider>("slider");
    slider->setOnChange([this, slider] { slider_event(slider->percent()); });
}

// Its layout follows the window's width; the viewfinder has to follow the height as well.
void ZhaoXiangView::fitViewfinder() {
    Node* viewfinder = getUIBgNode()->child("kuang");
    if (!viewfinder) return;
    // The ratio swaps the width's factor for the height's: with full scales of 1.2 across and 1.5
    // down it is 1.25, and 1.2 × 1.25 = 1.5.
    viewfinder->setScale(1, ScreenManager::getScreenFullScaleY() / ScreenManager::getScreenFullScaleX());
    unstretchChildren(*viewfinder);
}

void ZhaoXiangView::slider_event(int percent) {
    sounds().playTimeEffect("jiaoju.mp3", kZoomSoundInterval);
    rememberSubjectPosition();
    zoomSubject(static_cast<float>(percent) / 100);
}

void ZhaoXiangView::rememberSubjectPosition() {
    // Saved once only: after a zoom the node is already lowered, and saving that position would
    // make the drop grow with each slider event.
    if (!savedPosition_ && parentView()) savedPosition_ = parentView()->getUINode()->position();
}

void ZhaoXiangView::zoomSubject(float zoom) {
    const BaseView* subject = parentView();
    if (!subject || !savedPosition_) return;
    // Background and UI start from different base scales but grow by the same amount. At 50
    // percent in a window 800 high, both gain 0.5 and the UI node sinks by 0.35 × 0.5 × 800 = 140.
    // A zoom of 0 restores the base scales and the saved position.
    subject->getUIBgNode()->setScale(bigScale() + zoom);
    subject->getUINode()->setScale(smallScale() + zoom);
    subject->getUINode()->setPosition(*savedPosition_ - Vec2{0, kZoomDrop * zoom * windowSize().height});
}

bool ZhaoXiangView::onTouchBegan(const Touch& touch) {
    // Needed for a cancel without any use of the slider, which would otherwise find no saved
    // position.
    rememberSubjectPosition();
    setClickNode(firstHit({ui(kShutter), ui(kCancel)}, touch.location));
    return getClickNode() != nullptr;
}

void ZhaoXiangView::onTouchEnded(const Touch&) {
    const Node* button = getClickNode();
    // Two fingers on the shutter take one photo.
    setClickNode(nullptr);
    if (button == ui(kShutter)) shoot();
    if (button == ui(kCancel)) cancel();
}

void ZhaoXiangView::shoot() {
    report("game_onSave_start");
    // Hidden while `onSave` runs, so that the viewfinder and its buttons stay out of what is drawn
    // during that call.
    setVisible(false);
    ButtonLayer::getInstance()->onSave();
    setVisible(true);
    report("game_onSave_end");
}

void ZhaoXiangView::cancel() {
    sounds().playClickTool();
    run(after(0.1_s, [this] {
        // The parent is put back before it hears that the frame closes.
        zoomSubject(0);
        reportAndLeave("game_zhaoxiang");
    }));
}

}  // namespace kit
