#pragma once

#include "levels/mini_game.h"

namespace levels {

/// The workbench on which the carving templates come one after the other: two wheels, then the frame.
class ZUPAGK5ZhiZuoView final : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "zhizuo_over";

    void callback(const std::string& event) override;

private:
    void onRun() override;

    int finishedTemplates_ = 0;
};

}  // namespace levels
