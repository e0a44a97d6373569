/*
 * Turns touches into taps on menu items. grab() claims a touch that begins on a shown item, unless
 * another is being followed. release() activates the item under the touch's end, which need not be
 * the one it began on, and ending elsewhere activates none.
 */
#include "engine/widgets/menu.h"

namespace engine {

MenuItem::MenuItem(const std::string& picture, std::function<void(MenuItem*)> onTap)
    : Sprite(picture), onTap_(std::move(onTap)) {}

void MenuItem::activate() {
    if (onTap_) onTap_(this);
}

Menu::Menu(const std::vector<MenuItem*>& items)
    : listener_(*this, {.began = [this](const Touch& touch) { return grab(touch); },
                        .ended = [this](const Touch& touch) { release(touch); },
                        .cancelled = [this](const Touch&) { following_ = false; }}) {
    for (MenuItem* item : items) addChild(item);
}

bool Menu::grab(const Touch& touch) {
    if (following_ || !itemAt(touch.location)) return false;
    following_ = true;
    return true;
}

void Menu::release(const Touch& touch) {
    // Reset before the item's handler runs, so the menu is already free for another touch.
    following_ = false;
    if (MenuItem* item = itemAt(touch.location)) item->activate();
}

// Where items overlap, the one that is seen wins.
MenuItem* Menu::itemAt(Vec2 location) const {
    MenuItem* topmost = nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // The search goes on after a hit, so the last matching child wins.
        if (item && item->isShown() && Rect{{}, item->size()}.contains(item->toLocal(location)))
            topmost = item;
    }
    return topmost;
}

}  // namespace engine
