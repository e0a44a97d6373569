#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "engine/platform/host.h"

namespace frame {

/// The game's side of the bridge to the host: ads, store links, the device's language and quitting. A call
/// that the host lacks is skipped.
class SDKManager final : public engine::Singleton<SDKManager> {
public:
    /// The two sprites of the root scene that show with the banner.
    static constexpr const char* kBannerBackdropName = "banner_bg";
    static constexpr const char* kBannerPlaceholderName = "__ads";

    /// Whether a screen wants the banner.
    bool getBannerVisible() const { return bannerVisible_; }
    void setBannerVisible(bool visible) { bannerVisible_ = visible; }
    /// Whether the host has loaded it.
    bool getBannerSuccess() const { return bannerSuccess_; }
    void setBannerSuccess(bool success) { bannerSuccess_ = success; }

    /// Does nothing on the logo, home and map screens, nor while a view hides the banner, nor once the player
    /// has closed it.
    void showBanner();
    void hideBanner();
    /// Makes room for the banner under the screen.
    void changeBanner();
    /// In window pixels, with a gap above it.
    int getBannerHeight();
    void onBannerSuccess();
    void onBannerClose();

    void showInterstial();
    void showSplash();
    void showCommon();
    /// Opens the store's rating page.
    void onCommon();
    /// Opens it, and tells whether it has opened, maybe only in a later step.
    void onCommon(engine::Host::Outcome opened);
    /// False when the host says that it has no rating page to open.
    bool hasRatingPage();
    void onMore();
    void onExit();
    void onAllInit();
    /// Sets the game's language to the device's, if the host knows it.
    void getLanguage();
    /// Opens or downloads a promoted app.
    void onApp(const std::string& link, bool isRecommend);
    /// Opens the privacy policy.
    void onYinSiZhengCe();

private:
    bool bannerVisible_ = false;
    bool bannerSuccess_ = false;
};

}  // namespace frame
