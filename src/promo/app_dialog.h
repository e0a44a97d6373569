#pragma once

#include "promo/app_picker.h"

namespace promo {

/// The base of the two dialogs that offer apps: it slides in over a grey backdrop, keeps the banner away and
/// takes every touch until it is closed.
class AppDialog : public AppPickerView {
public:
    bool onTouchBegan(const engine::Touch& touch) final;
    void onTouchEnded(const engine::Touch& touch) final;

protected:
    using AppPickerView::AppPickerView;

    /// Loads the layout and slides in.
    void open(const char* name, const std::string& layout, frame::TouchPriority priority);
    /// Slides out and goes. Meanwhile touches reach what lies below.
    void close();

    void onEnter() override;
    void onExit() override;

    /// The slot or button under the point, or null.
    virtual engine::Node* targetAt(engine::Vec2 point) const = 0;
    virtual void onButton(const engine::Node* button) = 0;

private:
    bool touchEnabled_ = true;
};

}  // namespace promo
