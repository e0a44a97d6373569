#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What surrounds the game, reached by method name and signature. This base has no methods at all.
class Host {
public:
    static constexpr std::string_view kPlain = "()V";
    static constexpr std::string_view kAnswersText = "()Ljava/lang/String;";
    static constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";

    /// Learns whether a call has done what it asked for.
    using Outcome = std::function<void(bool done)>;

    virtual ~Host() = default;

    /// The answer (empty for a method without one), or nothing when the method is missing and was skipped.
    virtual std::optional<std::string> invoke([[maybe_unused]] std::string_view method,
                                              [[maybe_unused]] std::string_view signature,
                                              [[maybe_unused]] std::string_view argument) {
        return std::nullopt;
    }

    /// Calls a plain method whose work may end only later, as opening a page does. This base knows no more
    /// than whether the method was there to be called, and tells that at once. A host that learns how the
    /// work ended tells that instead, on the main thread, maybe in a later step.
    virtual void callAndTell(std::string_view method, Outcome outcome) {
        outcome(invoke(method, kPlain, {}).has_value());
    }

    void call(std::string_view method) { invoke(method, kPlain, {}); }
    void call(std::string_view method, std::string_view text) { invoke(method, kTakesText, text); }
    std::optional<std::string> ask(std::string_view method) { return invoke(method, kAnswersText, {}); }
};

}  // namespace engine
