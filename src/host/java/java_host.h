#pragma once

#include <jni.h>

#include "engine/platform/host.h"

namespace host {

/// Passes the game's calls on to the static methods of `lunasworkshop.platform.PlatformHelper`. A missing
/// method is skipped, one that throws is logged, and no exception is left pending.
class JavaHost final : public engine::Host {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    /// Must be called on a thread that Java knows.
    std::optional<std::string> invoke(std::string_view method, std::string_view signature,
                                      std::string_view argument) override;

private:
    JavaVM& machine_;
};

}  // namespace host
