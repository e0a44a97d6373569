#pragma once

#include <string>

#include "frame/base_view.h"

namespace kit {

/// A narrator's monologue on a scroll over the dimmed screen. A tap on a text that is typed out brings the
/// next; after the last, the parent view is told "game_dubai" and the narration goes.
class DuBaiView final : public frame::BaseView {
public:
    /// Tells `count` texts, at least one, whose keys are the prefix and the numbers from `first` on.
    void onRun(const std::string& prefix, int first, int count);
    /// Types the text of that key.
    void showByName(const std::string& key);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    using BaseView::onRun;

    void addScroll();
    void showCurrent();
    void finish();

    int end_ = 0;
    int current_ = 0;
    std::string prefix_;
};

}  // namespace kit
