#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace host {

/// A program that a test has started, with all its output going to a file. It does not outlive this object,
/// nor the test's process.
class ChildProcess final {
public:
    ChildProcess(std::vector<std::string> words, std::string outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::string output() const;
    bool hasEnded();
    void askToEnd();
    /// Waits for the end. Nothing when that does not come, or a signal brings it.
    std::optional<int> exitCode();

private:
    std::string outputFile_;
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace host
