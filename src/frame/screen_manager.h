#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/node.h"
#include "frame/window_fit.h"

namespace frame {

enum class CURRENTSCENE {
    None,
    Logo,
    Home,
    Map,
    TrophyShelf,
    AdsOnly,
    Level1,
    Level2,
    Level3,
    Level4,
    Level5,
    Level6
};

/// The screen of level 1 to 6.
constexpr CURRENTSCENE levelScene(int level) {
    return static_cast<CURRENTSCENE>(static_cast<int>(CURRENTSCENE::Level1) + level - 1);
}

/// The tag of the action on the running scene that types dialogue. Every switch stops it.
constexpr int DUIHUA_ACTION_TAG = 1234;

/// Knows which screen is showing, switches between screens, and relates the window to the design.
class ScreenManager final : public engine::Singleton<ScreenManager> {
public:
    /// The screen that shows or, from the start of a switch, the one that is coming.
    CURRENTSCENE type() const { return type_; }

    /// With the loading cover the old screen goes after 0.3 s, the new one is built after 1.3 s and the cover
    /// is gone after 3 s. Without it the new screen is there at once. A switch cancels an earlier one.
    void changeScene(CURRENTSCENE scene, bool withLoading = true);

    static float getScreenBigScale(engine::Size design = kDesignSize);
    static float getScreenSmallScale(engine::Size design = kDesignSize);
    static float getScreenFullScaleX(float designWidth = kDesignSize.width);
    static float getScreenFullScaleY(float designHeight = kDesignSize.height);
    /// The node's scale times that of all its ancestors.
    static float getScreenNodeScaleX(const engine::Node* node);
    static float getScreenNodeScaleY(const engine::Node* node);
    /// Whether every ancestor is visible; the node itself is not looked at.
    static bool getScreenNodeVisible(const engine::Node* node);

private:
    void switchBehindCover();
    void loadingCallBack();
    void startMusic() const;
    void announceScreen() const;

    CURRENTSCENE type_ = CURRENTSCENE::None;
};

}  // namespace frame
