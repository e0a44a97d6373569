#pragma once

#include "frame/base_view.h"

namespace screens {

/// Presents a card that has just been collected, and then flies it into the button bar. It takes no touches.
class CollectCardView final : public frame::BaseView {
public:
    /// Says which card it is.
    void addCollectCard(int id);

private:
    void onRun() override;
    void flyAway();
    void finish();
};

}  // namespace screens
