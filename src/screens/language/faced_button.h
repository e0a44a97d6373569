#pragma once

#include <string>

#include "frame/base_view.h"

namespace screens {

/// The base of buttons whose layout holds a face for each language, tagged with its number.
class FacedButton : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) final;
    void onTouchEnded(const engine::Touch& touch) final;

protected:
    /// `faces` names the node of the layout that holds them.
    explicit FacedButton(std::string faces) : faces_(std::move(faces)) {}

    /// Shows the face of the current language alone.
    void addAction();

private:
    /// A finger came down on the face and was lifted on it.
    virtual void onTap() = 0;

    std::string faces_;
};

}  // namespace screens
