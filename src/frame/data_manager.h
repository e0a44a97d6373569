#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/render_texture.h"

namespace frame {

/// The state of this run. Nothing in it is stored.
class DataManager final : public engine::Singleton<DataManager> {
public:
    using FaceSlots = std::array<engine::Ref<engine::RenderTexture>, 3>;

    /// Splits a text at every separator. An empty last piece is dropped.
    static std::vector<std::string> getStringVector(std::string_view text, std::string_view separator);

    bool getFirstHome() const { return firstHome_; }
    void setFirstHome(bool value) { firstHome_ = value; }
    bool getIsCommon() const { return isCommon_; }
    void setIsCommon(bool value) { isCommon_ = value; }
    const std::vector<int>& getMapDataZUPAGAME() const { return mapData_; }
    void setMapDataZUPAGAME(std::vector<int> value) { mapData_ = std::move(value); }
    bool getIsGuoChangZUPAGAME() const { return isGuoChang_; }
    void setIsGuoChangZUPAGAME(bool value) { isGuoChang_ = value; }

    // The number of the icon chosen last in each list of each level; 0 for none.

    int getGK1ZhuangShiZUPAGAME() const { return dressDecoration_; }
    void setGK1ZhuangShiZUPAGAME(int icon) { dressDecoration_ = icon; }
    int getGK1YaoDaiZUPAGAME() const { return belt_; }
    void setGK1YaoDaiZUPAGAME(int icon) { belt_ = icon; }
    int getGK1PiJianZUPAGAME() const { return shawl_; }
    void setGK1PiJianZUPAGAME(int icon) { shawl_ = icon; }
    int getGK1XieZUPAGAME() const { return shoes_; }
    void setGK1XieZUPAGAME(int icon) { shoes_ = icon; }
    int getGK2YanJingZUPAGAME() const { return robotEyes_; }
    void setGK2YanJingZUPAGAME(int icon) { robotEyes_ = icon; }
    int getGK3HuaWenZUPAGAME() const { return telescopePattern_; }
    void setGK3HuaWenZUPAGAME(int icon) { telescopePattern_ = icon; }
    int getGK4YanSeZUPAGAME() const { return clockColor_; }
    void setGK4YanSeZUPAGAME(int icon) { clockColor_ = icon; }
    int getGK4HuaWenZUPAGAME() const { return clockPattern_; }
    void setGK4HuaWenZUPAGAME(int icon) { clockPattern_ = icon; }
    int getGK4ZhuangShiZUPAGAME() const { return clockDecoration_; }
    void setGK4ZhuangShiZUPAGAME(int icon) { clockDecoration_ = icon; }
    int getGK5HuaWenZUPAGAME() const { return carouselPattern_; }
    void setGK5HuaWenZUPAGAME(int icon) { carouselPattern_ = icon; }
    int getGK5CaiDengZUPAGAME() const { return carouselLamps_; }
    void setGK5CaiDengZUPAGAME(int icon) { carouselLamps_ = icon; }
    int getGK5ZhuangShiZUPAGAME() const { return carouselDecoration_; }
    void setGK5ZhuangShiZUPAGAME(int icon) { carouselDecoration_ = icon; }
    int getGK6ZhuangShiZUPAGAME() const { return cushionDecoration_; }
    void setGK6ZhuangShiZUPAGAME(int icon) { cushionDecoration_ = icon; }
    int getGK6HuaWenZUPAGAME() const { return cushionPattern_; }
    void setGK6HuaWenZUPAGAME(int icon) { cushionPattern_ = icon; }

    // The map: the tip that shows next, the stop tapped last, and 1 until a stop has been tapped.

    int getGameHelpZUPAGAME() const { return gameHelp_; }
    void setGameHelpZUPAGAME(int value) { gameHelp_ = value; }
    int getLastRoomZUPAGAME() const { return lastRoom_; }
    void setLastRoomZUPAGAME(int value) { lastRoom_ = value; }
    int getFirstMapZUPAGAME() const { return firstMap_; }
    void setFirstMapZUPAGAME(int value) { firstMap_ = value; }

    // Snapshots of a face; a slot without one is null.

    const FaceSlots& getSaveFaceZUPAGAME() const { return saveFace_; }
    void setSaveFaceZUPAGAME(FaceSlots value) { saveFace_ = std::move(value); }
    void onClearSaveFaceZUPAGAME(int index) { saveFace_.at(static_cast<std::size_t>(index)) = nullptr; }

    // Promotion and ads: all app lists have loaded; the player has closed the banner; that was not within the
    // last minute; an interstitial is loaded; the package names of the installed apps.

    bool getISAPPQUEST() const { return appListsLoaded_; }
    void setISAPPQUEST(bool value) { appListsLoaded_ = value; }
    bool getBannerClose() const { return bannerClose_; }
    void setBannerClose(bool value) { bannerClose_ = value; }
    bool getBannerCloseTime() const { return bannerCloseTime_; }
    void setBannerCloseTime(bool value) { bannerCloseTime_ = value; }
    bool getInterstitialSuccess() const { return interstitialSuccess_; }
    void setInterstitialSuccess(bool value) { interstitialSuccess_ = value; }
    const std::vector<std::string>& getAppList() const { return appList_; }
    void setAppList(std::vector<std::string> value) { appList_ = std::move(value); }

private:
    bool firstHome_ = false;
    bool isCommon_ = false;
    std::vector<int> mapData_;
    bool isGuoChang_ = false;
    int dressDecoration_ = 0;
    int belt_ = 0;
    int shawl_ = 0;
    int shoes_ = 0;
    int robotEyes_ = 0;
    int telescopePattern_ = 0;
    int clockColor_ = 0;
    int clockPattern_ = 0;
    int clockDecoration_ = 0;
    int carouselPattern_ = 0;
    int carouselLamps_ = 0;
    int carouselDecoration_ = 0;
    int cushionDecoration_ = 0;
    int cushionPattern_ = 0;
    int gameHelp_ = 1;
    int lastRoom_ = 1;
    int firstMap_ = 1;
    FaceSlots saveFace_;
    bool appListsLoaded_ = false;
    bool bannerClose_ = false;
    bool bannerCloseTime_ = true;
    bool interstitialSuccess_ = false;
    std::vector<std::string> appList_;
};

}  // namespace frame
