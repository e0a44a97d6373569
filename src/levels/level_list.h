#pragma once

#include <vector>

#include "kit/lists/item_list.h"

namespace levels {

/// One of a level's lists: six icons, whose pictures are the prefix followed by 1 to 6 and ".png".
struct ListContent {
    int type;
    const char* picturePrefix;
    kit::Marker marker = kit::Marker::Ring;
};

/// A level's row of values for its item list.
struct ListSetup {
    std::vector<ListContent> contents;
    /// Whether each list starts with an icon, number 0, that takes the choice off again.
    bool withClearIcon = false;
    /// Whether asking for the list that is showing hides it.
    bool toggles = true;
};

/// The item list at the right edge of a level. A level gives its values and says which icons to make.
class LevelList : public kit::AutoMoveListView {
public:
    /// Fills the list with the icons of that type and slides it in. The type that it has already is not
    /// filled again, but shown or toggled.
    void addList(int type);
    /// Pops the list's OK button in, unless it is there already.
    void showOk();

protected:
    explicit LevelList(ListSetup setup) : setup_(std::move(setup)) {}

    virtual kit::ListIconView* createIcon() = 0;

private:
    void onRun() final;
    std::vector<kit::ListIconView*> createIcons(int type);

    ListSetup setup_;
    int type_ = 0;
};

}  // namespace levels
