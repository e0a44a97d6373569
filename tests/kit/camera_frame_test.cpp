/*
 * Opens the camera overlay on a stage and drives it with touches: the slider enlarges two nodes of
 * the stage together, cancel undoes that, and the shutter brings up a photo card. Each test runs
 * once for every window that the overlay fixture offers. The zoom is read from the stage's own
 * nodes, not from the overlay.
 */
#include "kit/photo/camera_frame.h"

#include "kit/overlay_fixture.h"
#include "kit/photo/photo_card.h"

using namespace engine;
using namespace frame;
using namespace kit;
using namespace testing;
using support::IsAt;

namespace {

class CameraFrame : public OverlayFixture {
protected:
    // The share runs along the slider's width, 0 at its left end and 1 at its right, and the thumb
    // is grabbed wherever it stands, so calls can follow one another.
    void zoomTo(float share) {
        const Node* slider = shown("slider_view/slider");
        drag(centerOf(slider->child("thumb")), slider->toWindow(slider->size().at({share, 0.5f})));
    }

    // The zoom is added to both resting scales, not multiplied with them. The UI node also sinks
    // by 0.35 of the window's height per unit, so a zoom of 0.5 lowers it by 0.175 of the height.
    void expectZoom(float zoom) {
        EXPECT_FLOAT_EQ(stage_->getUIBgNode()->scaleX(), bigScale() + zoom);
        EXPECT_FLOAT_EQ(stage_->getUINode()->scaleX(), smallScale() + zoom);
        EXPECT_THAT(stage_->getUINode()->position(),
                    IsAt(windowCenter() - Vec2{0, 0.35f * zoom * windowSize().height}));
    }

    engine::Ref<ZhaoXiangView> camera_ = open<ZhaoXiangView>();
};
// In the window 1332 wide the subject rests at x = 666.
INSTANTIATE_TEST_SUITE_P(Windows, CameraFrame, OverlayFixture::windows(), OverlayFixture::nameOf);

TEST_P(CameraFrame, FramesTheWholeWindow) {
    picture("camera");
    const Rect finder = shown("kuang")->boxInWindow();
    EXPECT_THAT((Vec2{finder.left(), finder.bottom()}), IsAt({0, 0}));
    EXPECT_THAT((Vec2{finder.right(), finder.top()}), IsAt(windowSize().at({1, 1})));
    for (const char* control : {"zhaoxiang", "cancel", "plate"}) EXPECT_TRUE(isInsideWindow(shown(control)));
}

TEST_P(CameraFrame, ZoomsItsParentAndCancelPutsItBack) {
    zoomTo(1);
    expectZoom(1);
    EXPECT_EQ(timesPlayed("jiaoju.mp3"), 1);
    zoomTo(0);
    expectZoom(0);
    zoomTo(0.5f);
    expectZoom(0.5f);
    picture("camera_zoomed");

    tap("cancel");
    expectEventAfter(0.1_s, "game_zhaoxiang");
    expectZoom(0);
    expectGoneForGood(camera_);
}

TEST_P(CameraFrame, TheShutterOpensOnePhotoCardAndTheFrameStays) {
    const Vec2 shutter = centerOf(shown("zhaoxiang"));
    press(shutter);
    // The second finger lands before the first has lifted. Two presses must still give a single
    // pair of save events.
    press(shutter, 1);
    lift();
    lift(1);
    EXPECT_THAT(stage_->events, ElementsAre("game_onSave_start", "game_onSave_end"));
    EXPECT_TRUE(view<PrintScreenView>());
    EXPECT_TRUE(camera_->isShown());
    pass(1_s);
    picture("camera_photo");
}

}  // namespace
