#pragma once

#include <functional>

#include "kit/dialogue/dialogue_view.h"
#include "levels/level_list.h"

namespace levels {

/// Someone who stands in a level's layout.
struct Character {
    const char* name;
    bool startsHidden = true;
    bool breathes = true;
    /// By showing its child "biyan", the closed eyes.
    bool blinks = true;
};

/// A level's row of values for its scene.
struct LevelSetup {
    /// Names the layouts, "uhy_csb/<number>_bj.csb" and "uhy_csb/<number>.csb".
    int number;
    frame::ALIGNTYPE align = frame::ALIGNTYPE::Center;
    int backgroundZ = 0;
    Character right;
    Character left{"luna"};
    /// Whether a "btn_ok" in the scene's own layout counts like the list's.
    bool hasOwnOk = false;
    int listZ = 999;
};

/// What the scenes of all levels share: two layouts, two characters, dialogues and an item list. A level's
/// `onRun` calls `build` and starts its intro; `onDialogClosed` and `callback` tell the rest of its story.
class LevelScene : public kit::DialogueView {
public:
    LevelList* list() const { return list_; }
    void addList(int type) { list_->addList(type); }

    /// Brings the node "mama" close, or puts her back at full length. A level without her is left alone.
    void scaleBig(bool big);

    /// Pops a mini-game up over the scene.
    void openPopUp(frame::BaseView* popUp, const std::string& name);

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void build(const LevelSetup& setup, LevelList* list);

    /// The usual intro: both characters slide in from their sides, and dialogue 1 opens as they arrive.
    void playIntro();
    /// Both leave, each to their own side.
    void sendCharactersOut();
    void bringCharactersBack();
    /// Moves and scales a character, who goes on breathing afterwards.
    static void pose(engine::Node* character, engine::Vec2 position, float scale, engine::Seconds time);
    /// Gives a character another of its pictures under `cast/`, such as "luna_worried".
    void showAs(const std::string& character, const std::string& picture);

    /// After `delay` the screen fades to black, and 0.5 s later the mini-game is added behind the black.
    template <class View>
    void openBehindCover(engine::Seconds delay, const std::string& name) {
        openBehindCover(delay, name, [] { return engine::create<View>(); });
    }
    /// For a mini-game that has just started the black transition: removes it once that is dark, 0.5 s from
    /// now, and then calls `whileDark`.
    void closeBehindCover(const std::string& name, std::function<void()> whileDark = {});

    /// The end of the level. The child leaves through the button bar.
    static void celebrate();

private:
    void openBehindCover(engine::Seconds delay, const std::string& name, std::function<engine::Node*()> make);
    void showNamePlates();
    void bringToLife(const Character& character);
    void slideCharacters(float outward);

    LevelSetup setup_{};
    LevelList* list_ = nullptr;
};

}  // namespace levels
