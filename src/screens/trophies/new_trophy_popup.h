#pragma once

#include "frame/base_view.h"

namespace screens {

/// Presents the trophy that has just been won, lets no touch through, and then leads to the shelf.
class TrophyOpenView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void onRun() override;
    void onJiangBei();
    void present(engine::Node* trophy);
};

}  // namespace screens
