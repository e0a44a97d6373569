/*
 * Answers the game's calls by method name and signature: questions get a text, actions an empty
 * one, and what is unknown or fails gets no value. Web links and the store page both go through
 * `openInBrowser`, which checks the link, holds back repeats and then starts the launcher. A
 * caller that wants to know how it went uses `callAndTell`.
 */
#include "host/desktop/desktop_host.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/net/url.h"
#include "engine/scene/node.h"
#include "host/desktop/photos.h"
#include "host/desktop/user_language.h"

namespace host {
namespace {

using namespace engine;

/// A child who taps again and again would otherwise start a browser for every tap.
constexpr Seconds kRepeatGuard = 2_s;

bool opensStorePage(std::string_view method) {
    return method == "onCommon" || method == "showCommon";
}

}  // namespace

std::optional<std::string> DesktopHost::invoke(std::string_view method, std::string_view signature,
                                               std::string_view argument) {
    // The signature has to match as well: a known name with another signature falls through to the
    // end.
    if (signature == kAnswersText) {
        if (method == "getLanguage") return std::to_string(static_cast<int>(userLanguage()));
        if (method == "getSDPictures") return prepareSnapshotFile();
        if (method == "hasRatingPage") return storeUrl_.empty() ? "0" : "1";
    } else if (signature == kTakesText && (method == "onApp" || method == "onDownApp")) {
        // The result is dropped, so the game gets the same answer for a refused link.
        openInBrowser(std::string(argument));
        return "";
    } else if (signature == kPlain && perform(method)) {
        return "";
    }
    return std::nullopt;
}

void DesktopHost::callAndTell(std::string_view method, Outcome outcome) {
    if (opensStorePage(method) && !storeUrl_.empty()) {
        openInBrowser(storeUrl_, std::move(outcome));
    } else {
        Host::callAndTell(method, std::move(outcome));
    }
}

bool DesktopHost::perform(std::string_view method) {
    if (method == "onExit") {
        director().quit();
    } else if (opensStorePage(method)) {
        return !storeUrl_.empty() && openInBrowser(storeUrl_);
    } else if (method == "savePrintScreen") {
        // True means here that the method exists; how the photo fared is not passed on.
        savePhoto();
    } else if (method == "sendEmailPrintScreen") {
        mailPhoto(programs_);
    } else {
        return false;
    }
    return true;
}

// The result and the outcome can differ: a held-back repeat returns true, since nothing failed,
// but tells false, since no page was opened. Once the launcher has started, telling the outcome is
// left to `programs_`.
bool DesktopHost::openInBrowser(const std::string& link, Outcome opened) {
    const auto tell = [&opened](bool done) {
        if (opened) opened(done);
    };
    // Links come from a server, and xdg-open would just as well open a local file.
    if (!isWebAddress(link)) {
        logWarning("Not opening a link that is neither http nor https: %s", link.c_str());
        tell(false);
        return false;
    }
    if (hasJustOpened(link)) {
        logDebug("Not opening %s again so soon", link.c_str());
        tell(false);
        return true;
    }
    // The guard is set only after a successful start, so a failed one can be tried again at once.
    if (!programs_.start({"xdg-open", link}, opened)) {
        tell(false);
        return false;
    }
    // The guard lives in its timer, so a game that ends takes its guards along.
    if (Node* scene = director().runningScene()) {
        auto guard = std::make_shared<bool>();
        justOpened_[link] = guard;
        // The empty lambda is there to own the guard. When the timer ends or the scene drops it,
        // the weak pointer in the map expires: a tap 1 s after the first is held back, one after
        // 2.5 s opens the page again.
        scene->run(after(kRepeatGuard, [guard] {}));
    }
    return true;
}

bool DesktopHost::hasJustOpened(const std::string& link) {
    // Expired entries must go first, because `contains` looks at the key alone and would still
    // find them.
    std::erase_if(justOpened_, [](const auto& each) { return each.second.expired(); });
    return justOpened_.contains(link);
}

}  // namespace host
