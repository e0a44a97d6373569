/*
 * Fills a level's item list, shows or toggles it and pops in its OK button. addList() lets
 * createIcons() build the icons through the level's own createIcon(), and type_ remembers which
 * type the list holds so that a repeated request does not fill it again.
 */
#include "levels/level_list.h"

#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr int kItemsPerList = 6;

}  // namespace

void LevelList::onRun() {
    loadUI("uhy_csb/list.csb", ALIGNTYPE::Right);
    if (Node* button = ui("btn_ok")) {
        button->setVisible(false);
        addOkSparkle(button);
    }
}

void LevelList::addList(int type) {
    // The new type is stored while the old one is compared. As type_ starts at 0, a list needs
    // another number to be filled the first time.
    if (std::exchange(type_, type) == type) {
        if (setup_.toggles || !isVisible()) setListVisible(!isVisible());
        return;
    }
    addIconView(createIcons(type), AUTOMOVELIST_VERTICAL);
    setListVisible(true);
    setAutoEnable(true);
}

void LevelList::showOk() {
    Node* button = ui("btn_ok");
    if (!button || button->isVisible()) return;
    button->setVisible(true);
    effects().playBySmallToBig(button);
}

std::vector<ListIconView*> LevelList::createIcons(int type) {
    std::vector<ListIconView*> icons;
    const auto add = [&](int number, const std::string& picture, Marker marker) {
        ListIconView* icon = icons.emplace_back(createIcon());
        icon->setIconNum(number);
        icon->setIconStyle(type);
        icon->setListView(this);
        icon->addFile(picture);
        icon->setIsClickFlag(marker);
    };

    if (setup_.withClearIcon) add(0, "clear.png", Marker::None);
    const auto content = std::ranges::find(setup_.contents, type, &ListContent::type);
    // An unknown type is no error: the list is left empty or with just the clear icon.
    if (content == setup_.contents.end()) return icons;
    for (int number = 1; number <= kItemsPerList; ++number) {
        add(number, numbered(content->picturePrefix, number, ".png"), content->marker);
    }
    return icons;
}

}  // namespace levels
