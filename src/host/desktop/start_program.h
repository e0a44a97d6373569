#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/host.h"

namespace host {

/// Starts the programs of the PATH that the desktop hands links and mail to.
class ProgramStarter final {
public:
    /// Starts a program with exactly these words, through no shell, and does not wait for it. A failure to
    /// start gives false, and is logged once for each program: where it is missing, a child who taps on would
    /// fill the log. Once the program has ended, a step of the running scene logs a warning if it failed, and
    /// tells `ended` whether it ended well.
    bool start(std::vector<std::string> words, engine::Host::Outcome ended = {});

private:
    std::set<std::string> unstartable_;
};

}  // namespace host
