#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "frame/base_view.h"

namespace frame {

/// The topmost root layer: it holds pop-ups.
class UiLayer final : public BaseView, public engine::Singleton<UiLayer> {
public:
    /// The banner stays away until the view is removed, whoever asks for it meanwhile.
    void addHideBannerUI(engine::Node* view);
    void removeHideBannerUI(engine::Node* view);
    /// Whether a view added with `addHideBannerUI` is still here.
    bool hidesBanner();

private:
    // Weak, since a screen switch may empty the layer without asking.
    std::vector<engine::Weak<engine::Node>> bannerHiders_;
};

}  // namespace frame
