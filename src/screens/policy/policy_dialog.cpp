#include "screens/policy/policy_dialog.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "frame/bridge/sdk_manager.h"
#include "kit/effects/spinner.h"
#include "screens/policy/policy_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr const char* kSpinner = "video_loading";
constexpr float kTextWidth = 1000;
constexpr float kRoomBelowText = 50;
/// The share of the window that is empty when the text has been scrolled to its end.
constexpr float kBlankEnd = 0.25f;

// What a person reads of a policy: half as much again as the bundled one. Pango takes about 2 µs a character,
// so laying out more would stall the tap that opens the dialog.
constexpr int kMostCharacters = 16'000;
constexpr int kMostLines = 1'500;

/// In characters. Pango breaks a longer run of letters without a space so slowly that it is broken here.
constexpr int kLongestRun = 80;
constexpr std::string_view kZeroWidthSpace = "\u200b";

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0xc0) return 1;
    if (lead < 0xe0) return 2;
    return lead < 0xf0 ? 3 : 4;
}

/// The character that the bytes start with; whatever a broken sequence gives will do.
char32_t decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return lead;
    char32_t character = lead & (0x7f >> bytes.size());
    for (const char byte : bytes.substr(1))
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3f);
    return character;
}

bool isSpace(char32_t character) {
    return character == ' ' || character == '\n' || character == '\t' || character == '\r';
}

// Ideographs, kana and Hangul may be broken between by Pango itself.
bool breaksAnywhere(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xac00 && character <= 0xd7af) ||
           (character >= 0xf900 && character <= 0xfaff) || (character >= 0xff00 && character <= 0xffef) ||
           character >= 0x20000;
}

/// Marks that belong to the letter before them, in the scripts of the game and beyond.
bool joinsTheOneBefore(char32_t character) {
    constexpr std::pair<char32_t, char32_t> kMarks[] = {
        {0x0300, 0x036f}, {0x0483, 0x0489}, {0x0591, 0x05c7}, {0x0610, 0x061a}, {0x064b, 0x065f},
        {0x0670, 0x0670}, {0x06d6, 0x06ed}, {0x0e31, 0x0e31}, {0x0e34, 0x0e3a}, {0x0e47, 0x0e4e},
        {0x1ab0, 0x1aff}, {0x1dc0, 0x1dff}, {0x200c, 0x200d}, {0x20d0, 0x20ff}, {0x3099, 0x309a},
        {0xfe00, 0xfe0f}, {0xfe20, 0xfe2f}};
    return std::ranges::any_of(kMarks, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

/// The beginning of the text that a person would read, with room to break every word that is longer than a
/// line.
std::string showablePart(std::string_view text) {
    std::string shown;
    int characters = 0, lines = 0, run = 0;
    std::size_t at = 0;
    for (; at < text.size() && characters < kMostCharacters && lines < kMostLines; ++characters) {
        const std::string_view bytes = text.substr(at, sequenceLength(static_cast<unsigned char>(text[at])));
        const char32_t character = decode(bytes);
        if (isSpace(character) || breaksAnywhere(character)) {
            run = 0;
        } else if (++run > kLongestRun && !joinsTheOneBefore(character)) {
            shown += kZeroWidthSpace;
            run = 1;
        }
        if (character == '\n') ++lines;
        shown += bytes;
        at += bytes.size();
    }
    return at >= text.size() ? shown : shown + " […]";
}

}  // namespace

void YinSiZhengCeKuangView::onRun() {
    setOverlayPriority(TouchPriority::SceneDialog);
    loadBackground("yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb");
    closeNode_ = ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng_close.csb",
                                                  ALIGNTYPE::Top, SCALETYPE::Width);
    addChild(closeNode_);

    Node* spinner = kit::createSpinner(kSpinner, smallScale());
    spinner->setPosition(windowCenter());
    addChild(spinner);
    addBuJu();
    addNeiRong();
}

void YinSiZhengCeKuangView::onEnter() {
    SDKManager::getInstance()->hideBanner();
    BaseView::onEnter();
}

void YinSiZhengCeKuangView::onExit() {
    SDKManager::getInstance()->showBanner();
}

void YinSiZhengCeKuangView::addBuJu() {
    const float margin = std::trunc(director().safeArea().left());
    closeNode_->setX(closeNode_->x() + margin);

    auto* strip = create<Sprite>("hei.png");
    strip->setAnchor({0, 0.5f});
    strip->setPosition({0, windowCenter().y});
    strip->setScale(margin / strip->size().width, windowSize().height / strip->size().height);
    addChild(strip);
}

void YinSiZhengCeKuangView::addNeiRong() {
    auto* policy = YinSiZhengCeManager::getInstance();
    if (policy->getYinSiNeiRong().empty()) {
        policy->addYinSiHttp();
        run(after(0.5_s, [this] { addNeiRong(); }));
    } else {
        removeChild(kSpinner);
        showText(policy->getYinSiNeiRong());
    }
}

void YinSiZhengCeKuangView::showText(const std::string& text) {
    Node* page = ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng.csb",
                                                  ALIGNTYPE::Top, SCALETYPE::Fit);
    setUINode(page);
    auto* label = ui<Label>("info");
    label->setArea({kTextWidth, 0});
    label->setText(showablePart(text));

    const Size window = windowSize();
    const float barHeight = std::trunc(closeNode_->child("tiao")->size().height * closeNode_->scaleY());
    scrollView_ =
        create<ScrollView>(Size{window.width, window.height - barHeight}, ScrollView::Direction::Vertical);
    scrollView_->setName("scroll_view");
    addChild(scrollView_);
    scrollView_->content()->addChild(page);

    const float height =
        (label->box().size.height + kRoomBelowText) * page->scaleX() + window.height * kBlankEnd;
    scrollView_->setContentSize({window.width, height});
    page->setY(page->y() + height - window.height);
    scrollView_->setContentOffset(scrollView_->minContentOffset());
}

bool YinSiZhengCeKuangView::onTouchBegan(const Touch& touch) {
    if (getIsClickNode(closeNode_->child("close"), touch.location)) {
        fingerOnClose_ = touch.finger;
    } else if (scrollView_) {
        scrollView_->touchBegan(touch);
    }
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(const Touch& touch) {
    if (scrollView_) scrollView_->touchMoved(touch);
}

void YinSiZhengCeKuangView::onTouchEnded(const Touch& touch) {
    if (fingerOnClose_ == touch.finger) {
        removeFromParent();
    } else if (scrollView_) {
        scrollView_->touchEnded(touch);
    }
}

}  // namespace screens
