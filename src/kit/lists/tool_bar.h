#pragma once

#include "kit/lists/tool_box.h"

namespace kit {

/// A tool box that is a bar. Its groups are pages ("tool1", "tool2", ...) to be swiped over the background
/// "bg", and the button "up" lowers and raises the tools.
class MoveToolView : public ToolView {
public:
    /// Raises or lowers the tools; with `force` also when they are there already.
    void setToolEnable(bool open, bool force);
    /// Shows the current page and its dot. An animation starts where the pages are, or else at the last one.
    void initPage(bool fromHere, bool animated);

    void setPageEnabled(bool enabled) { pageEnabled_ = enabled; }
    int getMaxPage() const { return maxPage_; }
    void setMaxPage(int count) { maxPage_ = count; }
    /// Pages count from 1.
    int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    int getLastPage() const { return lastPage_; }
    void setLastPage(int page) { lastPage_ = page; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// Another page has become the current one.
    virtual void decodePage() {}

    void onEnter() override;

private:
    bool upPressed() const { return getClickNode() && getClickNode() == ui("up"); }
    void showPageDots();

    engine::Node* pageNode_ = nullptr;
    bool pageEnabled_ = true;
    bool toolOpen_ = true;
    int maxPage_ = 0;
    int currentPage_ = 1;
    int lastPage_ = 1;
};

}  // namespace kit
