#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/host.h"
#include "host/desktop/start_program.h"

namespace host {

/// The desktop's answers to the game's calls. It lacks the methods for ads, so there are none.
class DesktopHost final : public engine::Host {
public:
    /// Without a store page the host says that it has none, and lacks the methods that would open it.
    explicit DesktopHost(std::string storeUrl) : storeUrl_(std::move(storeUrl)) {}

    std::optional<std::string> invoke(std::string_view method, std::string_view signature,
                                      std::string_view argument) override;
    /// The store page has opened when the browser's launcher ends well.
    void callAndTell(std::string_view method, Outcome outcome) override;

private:
    /// False when there is no such method, or it could not be done.
    bool perform(std::string_view method);
    /// False when the link is refused or the launcher cannot start. A link that the browser has just been
    /// given is not given again, and that call has done nothing.
    bool openInBrowser(const std::string& link, Outcome opened = {});
    bool hasJustOpened(const std::string& link);

    std::string storeUrl_;
    ProgramStarter programs_;
    /// Each link handed to the browser, for as long as the timer of its guard runs.
    std::map<std::string, std::weak_ptr<void>> justOpened_;
};

}  // namespace host
