/*
 * Draws the days kept by DailyManager and closes on its close button.
 */
#include "screens/daily/calendar.h"

#include "engine/actions/actions.h"
#include "screens/daily/daily_manager.h"

using namespace engine;

namespace screens {
namespace {

void markAsToday(const Node* item, bool today) {
    item->child("day")->setVisible(!today);
    item->child("today")->setVisible(today);
}

// Starts from nothing and waits 0.5 s, so the latest flag is seen to land after the others.
void stampIn(Node* flag) {
    flag->setScale(0);
    flag->setOpacity(0);
    flag->run(sequence(wait(0.5_s), together(scaleTo(0.3_s, 1), fadeIn(0.3_s))));
}

}  // namespace

void DailyView::onRun() {
    addGrayLayer();
    loadUI("daily/daily.csb");
    initFlag();
}

void DailyView::initFlag() {
    const Node* calendar = ui("daily");
    std::optional<int> today;
    for (const DAILY_TYPE& day : DailyManager::getInstance()->days()) {
        markAsToday(calendar->child("daily", day.id), false);
        calendar->child("flag", day.id)->setVisible(day.open);
        // The last open day in the list wins: with days 1 to 3 open, 3 becomes today.
        if (day.open) today = day.id;
    }
    if (!today) return;
    markAsToday(calendar->child("daily", *today), true);
    stampIn(calendar->child("flag", *today));
}

bool DailyView::onTouchBegan(const Touch& touch) {
    // Touches elsewhere are taken too but leave the click node unset, so their release closes
    // nothing.
    if (Node* close = ui("daily/close"); getIsClickNode(close, touch.location)) setClickNode(close);
    return true;
}

void DailyView::onTouchEnded(const Touch&) {
    if (getClickNode()) removeFromParent();
}

}  // namespace screens
