#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/geometry.h"

namespace host {

/// What the command line asks for.
struct Options {
    std::optional<engine::Size> size;
    bool fullscreen = false;
    std::string server;
    /// Empty when there is no store page.
    std::string storeUrl;
};

/// The program has nothing more to do than end with this status.
struct ExitStatus {
    int code = 0;
};

/// Prints the help, or a one-line error that points to it, in place of giving options.
std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& errors);

}  // namespace host
