#pragma once

#include "engine/platform/application.h"

namespace frame {

/// The game, as the engine and the hosts see it.
class GameApp final : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

/// What a host calls first: makes the application, in place of an earlier one, and keeps it.
engine::Application& applicationInit();

}  // namespace frame
