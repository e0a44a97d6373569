/*
 * Holds the steps that the app views share for a slot: placing a spinner, drawing the icon,
 * cutting the name and opening the app. The slot's node name links them, since openApp finds the
 * app by it.
 */
#include "promo/app_slots.h"

#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "frame/bridge/sdk_manager.h"
#include "kit/effects/spinner.h"
#include "promo/app_manager.h"

using namespace engine;

namespace promo {
namespace {

constexpr int kRovingOpacity = 155;
constexpr std::size_t kShortNameBytes = 18;
/// Fitting a name of megabytes into a label would stall the game.
constexpr std::size_t kFullNameBytes = 256;
constexpr std::size_t kLongestCharacter = 4;

bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

std::string cutTo(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    // The byte at `end` is the first one left out; while it continues a character, the cut moves
    // back. With a limit of 18 and a character in bytes 16 to 19, the cut goes from 18 to 16. At
    // most three steps are taken, even in malformed text.
    std::size_t end = bytes;
    while (bytes - end < kLongestCharacter - 1 && continuesCharacter(text[end])) --end;
    return std::string(text.substr(0, end));
}

}  // namespace

Node* addAppSpinner(Node& parent) {
    Node* spinner = kit::createSpinner("app_loading", 0.5f);
    parent.addChild(spinner);
    return spinner;
}

Node* addRovingSpinner(Node& parent) {
    Node* spinner = addAppSpinner(parent);
    spinner->setOpacity(kRovingOpacity);
    return spinner;
}

void spinOn(Node& spinner, const Node& frame) {
    spinner.setVisible(true);
    // The two nodes may have different parents, so the position goes through window space. The
    // spinner must already have its parent.
    spinner.setPosition(spinner.toParentSpace(frame.positionInWindow()));
}

Node* putIconBehind(Node& frame, const APP_TYPE& app, float padding) {
    auto* icon = create<Sprite>();
    icon->setTexture(app.icon->texture());
    icon->setName("icon");
    icon->setPosition(frame.size().center());
    // A frame 100 wide, an icon 90 wide and a padding of 10 give a scale of 1.
    icon->setScale(frame.size().width / (icon->size().width + padding),
                   frame.size().height / (icon->size().height + padding));
    frame.addChild(icon, -1);
    return icon;
}

std::string shortName(std::string_view name) {
    return cutTo(name, kShortNameBytes);
}

std::string fullName(std::string_view name) {
    return cutTo(name, kFullNameBytes);
}

bool openApp(AppList list, const Node& slot) {
    const std::vector<APP_TYPE>& apps = AppManager::getInstance()->apps(list);
    const auto app = std::ranges::find(apps, slot.name(), &APP_TYPE::appName);
    if (app == apps.end()) return false;
    frame::SDKManager::getInstance()->onApp(app->appLink, app->isRecommend);
    return true;
}

}  // namespace promo
