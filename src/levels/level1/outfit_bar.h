#pragma once

#include "kit/lists/tool_bar.h"

namespace levels {

/// The bar under the mother: one tool for each part of the outfit, which opens that part's list.
class ZUPAGK1ToolView final : public kit::MoveToolView {
public:
    /// Nothing has to be chosen before OK, so there is nothing to check.
    void onDecodeEnd() {}

private:
    void onRun() override;
    void onToolClick(const engine::Touch& touch) override;
};

}  // namespace levels
