#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/input/listeners.h"
#include "engine/scene/layer.h"

namespace engine {
class MenuItem;
}

namespace promo {
class MoreGamesBtnView;
}

namespace frame {

/// The button bar over the map and the levels: a settings button at the top left that fans out more buttons,
/// and a next button at the top right. Each button is named after its picture, such as "mainbtn_home".
class ButtonLayer final : public engine::Layer, public engine::Singleton<ButtonLayer> {
public:
    ButtonLayer();
    void init() override { onRun(); }

    /// Adapts the bar to the current screen and closes the fan.
    void changeScene();
    void setNextVisible(bool show, bool particle);
    /// Slides the bar out of the way of a drag, and back.
    void onDropStartAction();
    void onDropEndAction();

    // What the buttons do.

    void onSetOn();
    void onSetOff();
    void onHome();
    void onMap();
    void onNext();
    void onLast();
    void onMusicOff();
    void onMusicOn();
    /// Opens the screenshot card.
    void onSave();
    void onCommon();
    void onAchievement();

    engine::Node* nextItem() const;
    /// An empty place in the fan, to which a new card flies.
    engine::Node* achievementItem() const;
    promo::MoreGamesBtnView* moreGamesBtn() const { return moreGamesBtn_; }
    /// Where the buttons of this screen rest in the window while the fan is closed and no drag moves the bar:
    /// the column that runs down from the settings button, and the next button when it shows.
    std::vector<engine::Rect> restingBoxes() const;

private:
    void onRun();
    engine::MenuItem* makeItem(const std::string& name, void (ButtonLayer::*action)());
    void buildMainMenu();
    void buildNextMenu();
    void closeFan();
    void restoreItemScales();
    void showSoundSwitch();
    engine::Vec2 fanStep() const;
    engine::Vec2 moreGamesPlace(int mapRow) const;
    void slideAside(float distance);

    engine::MenuItem* setOnItem_ = nullptr;
    engine::MenuItem* setOffItem_ = nullptr;
    engine::MenuItem* homeItem_ = nullptr;
    engine::MenuItem* musicOnItem_ = nullptr;
    engine::MenuItem* musicOffItem_ = nullptr;
    engine::MenuItem* nextItem_ = nullptr;
    engine::MenuItem* lastItem_ = nullptr;
    engine::MenuItem* saveItem_ = nullptr;
    engine::MenuItem* commonItem_ = nullptr;
    engine::MenuItem* mapItem_ = nullptr;
    engine::MenuItem* achievementItem_ = nullptr;
    promo::MoreGamesBtnView* moreGamesBtn_ = nullptr;
    engine::Node* mainMenu_ = nullptr;
    engine::Node* nextMenu_ = nullptr;
    float buttonScale_ = 1;
    engine::Vec2 mainMenuHome_;
    engine::TouchListener listener_;
};

}  // namespace frame
