/*
 * Builds the wall, fills it slot by slot, and handles scrolling, taps and closing. A poll waits
 * for both lists; then addXin fills the row and addGengDuoCeng adds the grid's layers. For each
 * app addIcon waits until the icon is there and passes control on through addNextIcon.
 * xinFinished_ tells which list is being filled, and the counters describe a single slot in
 * progress, so the chain must not be started twice.
 */
#include "promo/app_wall.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "frame/bridge/sdk_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/staging.h"
#include "promo/app_manager.h"
#include "promo/app_slots.h"
#include "promo/overlays.h"

using namespace engine;
using namespace frame;

namespace promo {
namespace {

constexpr const char* kRow = "gundong/xin";
constexpr const char* kGrid = "gundong/gengduo";
constexpr const char* kLayerSlots = "gengduo";
constexpr const char* kFrame = "kuang";
constexpr const char* kClose = "close";

constexpr int kPollTag = 1200;
constexpr int kLayerSize = 6;
constexpr float kLayerHeight = 260;
// In window pixels.
constexpr float kBottomMargin = 20;
constexpr float kTapReach = 20;

constexpr Seconds kFadeTime = 0.5_s;
constexpr Seconds kIconTime = 0.01_s;
constexpr Vec2 kBadgePlace{0.95f, 0.95f};

/// The positions in the new list that carry a badge; a run uses one of these rows.
constexpr int kXinBadgeTable[AppManager::kBadgeRows][4] = {{1, 4, 6, 11}, {2, 5, 8, 12},  {3, 6, 8, 11},
                                                           {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}};

AppManager& manager() {
    return *AppManager::getInstance();
}

/// Null past the end.
Node* slotAt(const Node& holder, int index) {
    // A negative index turns into a huge one here, so it gives null as well.
    const auto place = static_cast<std::size_t>(index);
    return place < holder.childCount() ? holder.children()[place] : nullptr;
}

void addBadge(Node& slot) {
    auto* badge = create<Sprite>("apps/more_new.png");
    badge->setName("badge");
    badge->setPosition(slot.size().at(kBadgePlace));
    slot.addChild(badge);
}

}  // namespace

void AppView::open() {
    director().runningScene()->addChild(create<AppView>());
}

void AppView::onRun() {
    loadBackground("apps/apps_bj_heng.csb");
    addScrollView();
    closeNode_ =
        ReaderManager::getNodeFromStudio("apps/apps_heng_close.csb", ALIGNTYPE::TopLeft, SCALETYPE::Fit);
    closeNode_->setX(closeNode_->x() + std::trunc(director().safeArea().left()));
    addChild(closeNode_);

    // The one close button is the one that does not scroll.
    for (Node* node : getUINode()->children()) {
        if (node->name() == kClose) node->setVisible(false);
    }
    kit::hideChildren(ui(kRow));
    // The spinner belongs to the UI node, not to the row, so it scrolls with the content and stays
    // apart from the hidden slots.
    spinner_ = addRovingSpinner(*getUINode());
    spinOn(*spinner_, *slotAt(*ui(kRow), 0)->child(kFrame));

    // The first wall of a run is filled once it has arrived.
    if (manager().getisFirst()) {
        spinner_->setVisible(false);
        run(after(0.5_s, [this] { startFilling(); }));
    } else {
        startFilling();
    }
    slideIn(*this);
}

void AppView::addScrollView() {
    scrollView_ = create<ScrollView>(windowSize(), ScrollView::Direction::Vertical);
    scrollView_->setName("scroll_view");
    addChild(scrollView_);
    setUINode(ReaderManager::getNodeFromStudio("apps/apps_heng.csb", ALIGNTYPE::Top, SCALETYPE::Fit));
    scrollView_->content()->addChild(getUINode());
}

void AppView::onEnter() {
    // This must be looked up before the wall takes its own name, or it would find itself.
    const bool overAnother = parent()->child(kWallName) || parent()->child(kExitDialogName);
    setOverlayPriority(overAnother ? TouchPriority::AppWallOverPromotion : TouchPriority::AppWall);
    setName(kWallName);
    SDKManager::getInstance()->hideBanner();
    BaseView::onEnter();
}

void AppView::onExit() {
    // Later walls start filling at once and fade in only the icons they had to wait for.
    manager().setisFirst(false);
    setName("removed_app_view");
    showBannerAfter(*this);
}

void AppView::startFilling() {
    spinner_->setVisible(true);
    run(forever(after(0.1_s, [this] { getHttp(); })), kPollTag);
    getHttp();
}

void AppView::getHttp() {
    // The layout needs the hot list alone and may be done while the new list is still on its way.
    // needLayout_ keeps later polls from repeating it.
    if (needLayout_ && manager().isHuoBao()) layOutScrolling();
    if (!manager().isXin() || !manager().isHuoBao()) return;
    stopAction(kPollTag);
    addXin();
}

void AppView::layOutScrolling() {
    needLayout_ = false;
    // Rounds up: 12 apps give 17 / 6 = 2 layers, 13 give 18 / 6 = 3, and an empty list gives none.
    cengCount_ = (static_cast<int>(manager().huoBaoList().size()) + kLayerSize - 1) / kLayerSize;
    endScrollingAfter(cengCount_);
    scrollView_->setContentOffset(scrollView_->minContentOffset());
}

// Runs once for the expected layers and again if lost icons leave fewer. The UI node is raised by
// the overhang, so that the content's lower edge lies kBottomMargin below the end node.
void AppView::endScrollingAfter(int layers) {
    Node* end = ui("end");
    end->setY(ui(kGrid)->y() - kLayerHeight * ui(kRow)->scaleX() * static_cast<float>(layers));
    canScroll_ = end->y() < 0;

    const float before = overhang_;
    // Takes back the earlier shift, so that the end is measured from the unshifted layout.
    getUINode()->setY(getUINode()->y() - before);
    // An end at -300 gives an overhang of 320: the content grows by 320, and the raised end lies
    // at 20.
    overhang_ = kBottomMargin - scrollView_->content()->toLocal(end->positionInWindow()).y;
    scrollView_->setContentSize({windowSize().width, windowSize().height + overhang_});
    getUINode()->setY(getUINode()->y() + overhang_);

    // What shows stays where it is, as far as the new ends allow.
    const Vec2 top = scrollView_->minContentOffset(), bottom = scrollView_->maxContentOffset();
    // If the overhang shrinks from 320 to 60, the UI node sinks by 260 and the offset rises by 260
    // to make up for it.
    const float y = scrollView_->contentOffset().y - (overhang_ - before);
    // std::clamp needs its lower bound first, so the two ends are put in order here.
    scrollView_->setContentOffset(
        {top.x, std::clamp(y, std::min(top.y, bottom.y), std::max(top.y, bottom.y))});
}

void AppView::addXin() {
    Node* slot = slotAt(*ui(kRow), xinIndex_);
    // nextApp moves xinTaken_ past lost apps but does not count the app it returns. That happens
    // below, before addIcon, which relies on currentIndex.
    const APP_TYPE* app = nextApp(AppList::New, xinTaken_);
    if (slot && app) {
        ++xinIndex_;
        ++xinTaken_;
        addIcon(slot, *app, true);
    } else {
        // From here on currentList, currentIndex and the badges refer to the hot list.
        xinFinished_ = true;
        run(after(manager().getisFirst() ? 0_s : 0.33_s, [this] { addGengDuo(); }));
    }
}

void AppView::addGengDuo() {
    addGengDuoCeng(0);
}

void AppView::addGengDuoCeng(int layer) {
    cengIndex_ = layer;
    if (layer == cengCount_) return;
    // Apps whose icons are lost leave layers empty at the end.
    if (!nextApp(AppList::Hot, huoBaoTaken_)) return endScrollingAfter(layer);
    Node* root =
        ReaderManager::getNodeFromStudio("apps/apps_1ceng_heng.csb", ALIGNTYPE::None, SCALETYPE::None);
    const Node* slots = root->child(kLayerSlots);
    kit::hideChildren(slots);
    // addGengDuoIcon finds the layer again by this tag, so the layer must be in the grid before
    // the first icon is added.
    root->setTag(layer);
    root->setY(-kLayerHeight * slots->scaleY() * static_cast<float>(layer));
    ui(kGrid)->addChild(root);

    gengDuoIndex_ = 0;
    addGengDuoIcon();
}

void AppView::addGengDuoIcon() {
    Node* slot = slotAt(*ui(kGrid)->childWithTag(cengIndex_)->child(kLayerSlots), gengDuoIndex_);
    const APP_TYPE* app = nextApp(AppList::Hot, huoBaoTaken_);
    if (slot && app) {
        ++gengDuoIndex_;
        ++huoBaoTaken_;
        addIcon(slot, *app, true);
    } else {
        // Reached when the layer is full or the list has run out; addGengDuoCeng decides whether
        // another layer follows.
        run(after(0.08_s, [this] { addGengDuoCeng(cengIndex_ + 1); }));
    }
}

void AppView::addIcon(Node* slot, const APP_TYPE& app, bool firstAttempt) {
    // This check comes before the wait: a lost icon is not asked for again, and the timer would go
    // on for ever.
    if (!app.icon && manager().isIconLost(currentList(), app)) return refillSlot();
    if (!app.icon) {
        spinOn(*spinner_, *slot->child(kFrame));
        manager().askForIcon(currentList(), currentIndex());
        // The reference to the app outlasts the wait because a loaded list no longer changes,
        // apart from its icons.
        run(after(kIconTime, [this, slot, &app] { addIcon(slot, app, false); }));
        return;
    }

    auto* label = slot->child<Label>("name");
    label->setText(fullName(app.appName));
    Node* icon = putIconBehind(*slot->child(kFrame), app);
    // The slot takes the whole name, not the cut one on the label, because openApp compares it
    // with appName.
    slot->setName(app.appName);
    slot->setVisible(true);
    spinner_->setVisible(false);
    if (currentHasBadge()) addBadge(*slot);

    const bool firstWall = manager().getisFirst();
    // On later walls, an icon that was there at the first attempt appears without a fade.
    if (firstWall || !firstAttempt) {
        for (Node* node : {icon, static_cast<Node*>(label)}) {
            node->setOpacity(0);
            node->run(fadeIn(kFadeTime));
        }
    }
    if (firstWall) {
        run(after(kIconTime, [this] { addNextIcon(); }));
    } else {
        addNextIcon();
    }
}

void AppView::addNextIcon() {
    if (xinFinished_) {
        addGengDuoIcon();
    } else {
        addXin();
    }
}

// Only the slot counter steps back. If slot 3 waited for app 5, the counters stand at 4 and 6;
// afterwards slot 3 is tried with app 6.
void AppView::refillSlot() {
    spinner_->setVisible(false);
    if (xinFinished_) {
        --gengDuoIndex_;
    } else {
        --xinIndex_;
    }
    addNextIcon();
}

// Leaves `position` on the app it returns, so asking again gives the same app until the caller
// counts it or its icon is lost.
const APP_TYPE* AppView::nextApp(AppList list, int& position) {
    const std::vector<APP_TYPE>& apps = manager().apps(list);
    while (position < std::ssize(apps) &&
           manager().isIconLost(list, apps[static_cast<std::size_t>(position)]))
        ++position;
    return position < std::ssize(apps) ? &apps[static_cast<std::size_t>(position)] : nullptr;
}

int AppView::currentIndex() const {
    // The app being placed has already been counted, hence the minus one.
    return (xinFinished_ ? huoBaoTaken_ : xinTaken_) - 1;
}

bool AppView::currentHasBadge() const {
    if (xinFinished_) return std::ranges::count(manager().hotBadge(), currentIndex()) > 0;
    // Badges go by list position from zero, not by slot: a 1 in the table marks the second app,
    // and a lost app's badge is not passed on.
    return std::ranges::count(kXinBadgeTable[manager().badgeRow()], currentIndex()) > 0;
}

bool AppView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled_) return false;
    if (getIsClickNode(closeNode_->child(kClose), touch.location)) {
        fingersOnClose_.insert(touch.finger);
    } else {
        scrollView_->touchBegan(touch);
    }
    return true;
}

void AppView::onTouchMoved(const Touch& touch) {
    if (canScroll_) scrollView_->touchMoved(touch);
}

void AppView::onTouchEnded(const Touch& touch) {
    // The scroll view hears of the release even while the wall is closing, so a touch it was given
    // also ends there.
    scrollView_->touchEnded(touch);
    if (!touchEnabled_) return;
    const Vec2 travel = touch.location - touch.startLocation;
    if (fingersOnClose_.contains(touch.finger)) {
        // What counts is where the finger went down, not where it is lifted.
        close();
    } else if (std::abs(travel.x) <= kTapReach && std::abs(travel.y) <= kTapReach) {
        openAppAt(touch.location);
    }
}

void AppView::openAppAt(Vec2 point) const {
    const auto openFrom = [point](AppList list, const Node* holder) {
        const Node* slot = firstHit(holder->children(), point);
        // A hit on a slot that matches no app counts as a miss, and the search goes on in the next
        // holder.
        return slot && openApp(list, *slot);
    };
    if (openFrom(AppList::New, ui(kRow))) return;
    for (const Node* layer : ui(kGrid)->children()) {
        if (openFrom(AppList::Hot, layer->child(kLayerSlots))) return;
    }
}

void AppView::close() {
    // Switched off first, so that no second tap can start another close during the slide.
    touchEnabled_ = false;
    kit::effects().playToFlatToInit(closeNode_->child(kClose));
    run(sequence(wait(0.3_s), slideOut(-windowSize().width), removeSelf()));
}

}  // namespace promo
