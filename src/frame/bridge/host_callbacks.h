#pragma once

#include <string>

/// What a host tells the game. Each must be called on the main thread, while the director exists.
namespace frame {

void onBannerSuccess();
void onBannerClose();
void onInterstitialSuccess();
void onInterstitialCloseComplete();
/// The package names of the installed apps, separated by commas.
void setAppList(const std::string& list);

}  // namespace frame
