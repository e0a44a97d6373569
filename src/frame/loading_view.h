#pragma once

#include "engine/input/listeners.h"
#include "engine/scene/grid_node.h"

namespace frame {

/// The picture that covers the window, and swallows touches, while one screen makes way for the next.
class LoadingView final : public engine::GridNode {
public:
    LoadingView();
    void init() override;

    /// Lets the cover fall apart in tiles and leave.
    void onClear();

private:
    engine::TouchListener listener_;
};

}  // namespace frame
