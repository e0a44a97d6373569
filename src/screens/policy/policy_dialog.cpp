#include "screens/policy/policy_dialog.h"

#include <algorithm>
#include <cmath>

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

// Far beyond any real policy. Laying out more would stall the game.
constexpr std::size_t kMostBytes = 256 << 10;
constexpr int kMostLines = 10'000;

std::string showablePart(const std::string& text) {
    std::size_t end = 0;
    for (int lines = 0; end < std::min(text.size(), kMostBytes) && lines < kMostLines; ++end) {
        if (text[end] == '\n') ++lines;
    }
    return end == text.size() ? text : text.substr(0, end) + " […]";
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
