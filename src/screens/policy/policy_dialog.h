#pragma once

#include <optional>

#include "frame/base_view.h"

namespace engine {
class ScrollView;
}

namespace screens {

/// The privacy policy, scrolling under a bar with a close button. Until the text is there a spinner turns.
class YinSiZhengCeKuangView final : public frame::SUIView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

    /// Keeps the bar out of the window's unsafe margin.
    void addBuJu();
    /// Shows the text, or asks for it until it is there.
    void addNeiRong();
    void showText(const std::string& text);

    engine::Node* closeNode_ = nullptr;
    /// Null until the text shows.
    engine::ScrollView* scrollView_ = nullptr;
    std::optional<int> fingerOnClose_;
};

}  // namespace screens
