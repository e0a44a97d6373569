#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/host.h"

namespace puppet {

/// A host that has every method, does nothing, notes each call and answers as it is told.
class RecordingHost final : public engine::Host {
public:
    struct Call {
        std::string method;
        std::string argument;
    };

    /// Without an answer the method is missing, and its calls are not noted.
    void setAnswer(const std::string& method, std::optional<std::string> answer) {
        answers_[method] = std::move(answer);
    }

    /// The calls since the last taking, oldest first.
    std::vector<Call> takeCalls() { return std::exchange(calls_, {}); }
    std::vector<std::string> takeMethods();

    std::optional<std::string> invoke(std::string_view method, std::string_view signature,
                                      std::string_view argument) override;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> answers_;
    std::vector<Call> calls_;
};

}  // namespace puppet
