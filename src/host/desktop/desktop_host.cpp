#include "host/desktop/desktop_host.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/net/url.h"
#include "host/desktop/photos.h"
#include "host/desktop/start_program.h"
#include "host/desktop/user_language.h"

namespace host {
namespace {

/// False when it has not.
bool openInBrowser(const std::string& link) {
    // Links come from a server, and xdg-open would just as well open a local file.
    if (engine::isWebAddress(link)) return startProgram({"xdg-open", link});
    engine::logWarning("Not opening a link that is neither http nor https: %s", link.c_str());
    return false;
}

}  // namespace

std::optional<std::string> DesktopHost::invoke(std::string_view method, std::string_view signature,
                                               std::string_view argument) {
    if (signature == kAnswersText) {
        if (method == "getLanguage") return std::to_string(static_cast<int>(userLanguage()));
        if (method == "getSDPictures") return prepareSnapshotFile();
        if (method == "hasRatingPage") return storeUrl_.empty() ? "0" : "1";
    } else if (signature == kTakesText && (method == "onApp" || method == "onDownApp")) {
        openInBrowser(std::string(argument));
        return "";
    } else if (signature == kPlain && perform(method)) {
        return "";
    }
    return std::nullopt;
}

bool DesktopHost::perform(std::string_view method) const {
    if (method == "onExit") {
        engine::director().quit();
    } else if (method == "onCommon" || method == "showCommon") {
        // The game stores that the player has rated only when a page has opened.
        return !storeUrl_.empty() && openInBrowser(storeUrl_);
    } else if (method == "savePrintScreen") {
        savePhoto();
    } else if (method == "sendEmailPrintScreen") {
        mailPhoto();
    } else {
        return false;
    }
    return true;
}

}  // namespace host
