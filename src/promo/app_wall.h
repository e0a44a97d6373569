#pragma once

#include <set>

#include "frame/base_view.h"
#include "promo/app.h"

namespace engine {
class ScrollView;
}

namespace promo {

/// The wall of other games: a row of new apps above a scrolling grid of hot ones, in layers of six. Its slots
/// fill one after another, each waiting for its icon.
class AppView final : public frame::SUIView {
public:
    /// Puts a new wall on the running scene.
    static void open();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

    void addScrollView();
    void startFilling();
    void getHttp();
    void layOutScrolling();
    /// Lets the content end below that many layers of the grid.
    void endScrollingAfter(int layers);

    void addXin();
    void addGengDuo();
    void addGengDuoCeng(int layer);
    void addGengDuoIcon();
    void addIcon(engine::Node* slot, const APP_TYPE& app, bool firstAttempt);
    void addNextIcon();
    /// Leaves out the app of the slot that is being filled, and fills it with the next.
    void refillSlot();
    /// The first app from that position on whose icon is not lost, or null.
    static const APP_TYPE* nextApp(AppList list, int& position);
    /// The list that is being shown, and the position in it of the app whose slot is being filled.
    AppList currentList() const { return xinFinished_ ? AppList::Hot : AppList::New; }
    int currentIndex() const;
    bool currentHasBadge() const;

    void openAppAt(engine::Vec2 point) const;
    void close();

    engine::ScrollView* scrollView_ = nullptr;
    engine::Node* closeNode_ = nullptr;
    engine::Node* spinner_ = nullptr;

    bool needLayout_ = true;
    /// How far the content reaches below the window.
    float overhang_ = 0;
    bool canScroll_ = false;
    bool xinFinished_ = false;
    // How many slots of the row and of the current layer have been started.
    int xinIndex_ = 0;
    int gengDuoIndex_ = 0;
    // How many apps of each list have been placed or left out.
    int xinTaken_ = 0;
    int huoBaoTaken_ = 0;
    int cengCount_ = 0;
    int cengIndex_ = 0;

    bool touchEnabled_ = true;
    std::set<int> fingersOnClose_;
};

}  // namespace promo
