/*
 * Answers calls from a table of scripted answers and notes those whose method counts as present.
 */
#include "puppet/recording_host.h"

namespace puppet {

std::vector<std::string> RecordingHost::takeMethods() {
    std::vector<std::string> methods;
    for (Call& call : takeCalls()) methods.push_back(std::move(call.method));
    return methods;
}

std::optional<std::string> RecordingHost::invoke(std::string_view method, std::string_view,
                                                 std::string_view argument) {
    const auto scripted = answers_.find(method);
    // An unscripted method answers with an empty string and is noted; one scripted as nullopt
    // returns nullopt and is not.
    std::optional<std::string> answer = scripted == answers_.end() ? std::string() : scripted->second;
    if (answer) calls_.push_back({std::string(method), std::string(argument)});
    return answer;
}

}  // namespace puppet
