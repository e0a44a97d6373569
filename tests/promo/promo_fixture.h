#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/render/image.h"
#include "promo/app_manager.h"
#include "promo/suggestions.h"
#include "support/eventually.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace support {

/// A PNG of this size whose chunks all pass their checksums, with this in place of its compressed pixels.
std::string pngWithPixelData(int width, int height, std::string_view compressed);
/// As zlib compresses them.
std::string compressed(std::string_view bytes);
/// A JPEG of this size whose scan, the coded pixels, is this.
std::string jpegWithScan(int width, int height, std::string_view scan);

/// Plays the game against a real server on the loopback interface.
class PromoFixture : public GameFixture {
protected:
    using Scene = frame::CURRENTSCENE;
    using Names = std::vector<std::string>;

    static constexpr const char* kExitList = "/port/api/appList?type=1";
    static constexpr const char* kNewList = "/port/api/appList?type=2";
    static constexpr const char* kHotList = "/port/api/appList?type=5";
    static constexpr const char* kPolicy = "/port/api/protocal?p_type=1";

    PromoFixture();

    /// PREFIX0, PREFIX1 and so on.
    static Names numbered(const std::string& prefix, int count);
    static std::string png(int width, int height);
    /// An app whose package is its name. The server knows its icon, as "/icon?NAME".
    std::string app(const std::string& name);
    static std::string listOf(const std::vector<std::string>& elements);
    std::string listNamed(const Names& names);
    /// Lists of so many apps, named "new0", "hot0", "exit0" and so on.
    void serveLists(int newApps, int hotApps, int exitApps);
    static std::string policyOf(const std::string& html) {
        return R"({"data":{"p_content":")" + html + "\"}}";
    }

    void start(Scene scene = Scene::AdsOnly);
    /// Starts, and lets the lists and all icons arrive.
    void startLoaded(Scene scene = Scene::AdsOnly);
    /// Waits for what has been asked for, while game time stands still.
    static void awaitAnswers();
    /// Passes game time with a server that answers within a step.
    void passOnline(engine::Seconds time);
    long requestsFor(const std::string& target) const {
        return std::ranges::count(server.requests(), target);
    }

    static promo::AppManager& manager() { return *promo::AppManager::getInstance(); }
    static Names namesIn(promo::AppList list);
    /// The names of the slots that show under the holders at that path.
    Names shownSlots(std::string_view holders);
    /// The links that the host was asked to open since the last taking.
    Names takeOpenedLinks();
    static std::string linkOf(const std::string& name) { return "https://store.test/app?id=" + name; }

    /// As level 6 does.
    void openSuggestions() { root().addChild(engine::create<promo::CaiNiXiHuanView>()); }
    /// Taps a dialog's button and gives the dialog time to come or go.
    void choose(std::string_view dialog, std::string_view button);
    void closeWall();

    LoopbackServer server;

private:
    std::string icon_;
};

}  // namespace support
