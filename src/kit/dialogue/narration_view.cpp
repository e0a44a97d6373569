/*
 * Plays a run of numbered texts one after another over a dimmed backdrop, each typed out by the
 * shared typewriter. The opacity of the current text carries the state: it reaches `kActive` when
 * typing is done, and only then does a tap fade it out and start the timer for the next one. The
 * tap on the last text fades the backdrop instead and reports to the parent view.
 */
#include "kit/dialogue/narration_view.h"

#include "engine/core/director.h"
#include "frame/language_manager.h"
#include "frame/sound_manager.h"
#include "kit/dialogue/typewriter.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr const char* kTextName = "dubai_text";
constexpr float kFontSize = 28;
/// In shares of the window.
constexpr Size kTextArea{0.75f, 0.5f};
constexpr Seconds kDimTime = 0.5;
constexpr Seconds kTextFadeTime = 0.35;

}  // namespace

void DuBaiView::onRun(const std::string& prefix, int first, int count) {
    addGrayLayer();
    addScroll();
    prefix_ = prefix;
    // `end_` is exclusive and is compared for equality, so `count` must be at least 1. With
    // `first` 3 and `count` 2, texts 3 and 4 are shown, and the tap that raises `current_` to 5
    // finishes.
    current_ = first;
    end_ = first + count;
    run(after(kDimTime, [this] { showCurrent(); }));
}

// The paper stretches with the window, as the text's area does.
void DuBaiView::addScroll() {
    appear(loadUI("uhy_csb/dubai.csb", ALIGNTYPE::Center, SCALETYPE::Stretch), kDimTime);
    unstretchChildren(*ui("paper"));
}

void DuBaiView::showCurrent() {
    showByName(numbered(prefix_, current_));
}

void DuBaiView::showByName(const std::string& key) {
    auto* text =
        create<Label>(LanguageManager::getInstance()->getInfo(key), TextStyle{.fontSize = kFontSize});
    text->setName(kTextName);
    text->setPosition(toLocal(windowCenter()));
    text->setScale(smallScale());
    text->setArea({windowWidthInDesign() * kTextArea.width, windowHeightInDesign() * kTextArea.height});
    addChild(text);

    sounds().playEffect("dhk_kai.mp3");
    DuiHuaHelp::getInstance()->onRun(text, false);
}

bool DuBaiView::onTouchBegan(const Touch&) {
    Node* text = child(kTextName);
    if (!text || text->opacity() != kActive) return true;

    clearEvent(true);
    text->run(sequence(fadeOut(kTextFadeTime), removeSelf()));
    if (++current_ == end_) {
        finish();
    } else {
        // Waits as long as the old text takes to fade, because both texts carry the same name and
        // the tap handler looks its text up by name.
        run(after(kTextFadeTime, [this] {
            clearEvent(false);
            showCurrent();
        }));
    }
    return true;
}

void DuBaiView::finish() {
    sounds().playEffect("dhk_guan.mp3");
    for (Node* backdrop : {child("grayLayer"), getUINode()}) {
        if (backdrop) vanish(backdrop, kDimTime);
    }
    if (parentView()) run(after(kDimTime, [this] { reportAndLeave("game_dubai"); }));
}

}  // namespace kit
