#pragma once

#include "engine/core/singleton.h"
#include "frame/base_view.h"

namespace frame {

/// The topmost root layer: it holds pop-ups.
class UiLayer final : public BaseView, public engine::Singleton<UiLayer> {
public:
    void addHideBannerUI(engine::Node* view);
    void removeHideBannerUI(engine::Node* view);
};

}  // namespace frame
