#pragma once

#include <string>
#include <vector>

#include "frame/base_view.h"

/// A screen that notes the events it is sent.
class ListeningView final : public frame::BaseView {
public:
    std::vector<std::string> events;

    void callback(const std::string& event) override { events.push_back(event); }
};
