/*
 * Builds the bar's two menus, flies the fan's buttons out of the settings button and back, and
 * passes taps on to the sound, screen and SDK managers. Positions inside the main menu are offsets
 * from the settings button, which stays at the menu's origin, while the more-games button is a
 * child of the layer and takes window positions. The fan moves single items and a drag moves whole
 * menus, but the more-games button is moved by both, so the later call wins there. No flag records
 * an open fan: the visibility of the set-off button stands for it.
 */
#include "frame/button_layer.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/widgets/menu.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/screen_manager.h"
#include "frame/sound_manager.h"
#include "frame/ui_layer.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "kit/photo/photo_card.h"
#include "promo/more_games_bar_button.h"

using namespace engine;

namespace frame {
namespace {

// In design units.
constexpr float kMargin = 10;
constexpr float kColumnInset = 15;
constexpr float kSlideDistance = 200;

// Rows of the column, counted down from the settings button.
constexpr int kSoundRow = 1;
constexpr int kSaveRow = 2;
constexpr int kCommonRow = 3;
constexpr int kOpenMapRow = 5;
// Closed, the map button rests two steps below the settings button, and row 1 between them stays
// empty.
constexpr int kClosedMapRow = 2;

constexpr Seconds kMoveTime = 0.3_s;
constexpr float kRowTilt = 60;
constexpr float kColumnTilt = -60;
constexpr int kFlightTag = 1;

/// Buttons grow a little as the window's shape departs from the design's.
float buttonScale() {
    // The departure counts the same in both directions: a height-to-width ratio 0.2 above or below
    // the design's gives a factor of 1.1.
    const float departure = windowSize().height / windowSize().width - kDesignSize.height / kDesignSize.width;
    return smallScale() * 0.85f * (1 + std::abs(departure) / 2);
}

/// From a corner of the window to the centre of the button that sits in it.
Vec2 cornerInset(const Node& item) {
    // The margin is scaled along with the picture: 100 units wide at scale 0.85 gives (50 + 10) *
    // 0.85 = 51.
    return (item.size().center() + Vec2{kMargin, kMargin}) * item.scaleX();
}

// The button tilts while it moves and straightens in a further 0.1 s, so whatever is chained
// behind a flight starts after 0.4 s.
Action flight(Action move, float tilt) {
    return sequence(together(std::move(move), rotateTo(kMoveTime, tilt)), rotateTo(0.1_s, 0));
}

Action flightOut(Vec2 target, float tilt) {
    return flight(easeBackOut(moveTo(kMoveTime, target)), tilt);
}

Action flightBack(Vec2 target, float tilt) {
    return flight(easeBackIn(moveTo(kMoveTime, target)), tilt);
}

// Stopping everything first also discards the hide() at the end of a closing flight. Otherwise a
// fan reopened in that moment would lose its buttons.
void fly(Node* item, Action action) {
    item->stopAllActions();
    item->run(std::move(action), kFlightTag);
}

// Both buttons change places at 0.3 s. Until then an opening fan does not yet count as open for
// the touch listener, and a closing one still does.
void swapSettingsButtons(Node* leaving, Node* coming) {
    leaving->run(sequence(rotateTo(kMoveTime / 2, kRowTilt), rotateTo(kMoveTime / 2, 0), hide()));
    coming->run(sequence(wait(kMoveTime), show()));
}

void bounce(Node* item) {
    // A bounce would strand a button in mid-flight.
    if (!item->hasAction(kFlightTag)) kit::effects().playToFlatToInit(item);
}

// Stopping a flight midway leaves the more-games button tilted, hence the reset of the rotation.
void slide(Node* node, Vec2 target) {
    node->stopAllActions();
    node->setRotation(0);
    node->run(moveTo(kMoveTime, target));
}

}  // namespace

// While the fan is open, a touch that no button takes closes it and goes no further.
ButtonLayer::ButtonLayer()
    : listener_(*this, {.began = [this](const Touch&) { return setOffItem_->isVisible(); },
                        .ended = [this](const Touch&) { closeFan(); }}) {}

// The scale has to be known before makeItem applies it, and closeFan needs every button to exist,
// because it flies them all to their closed places.
void ButtonLayer::onRun() {
    buttonScale_ = buttonScale();
    buildMainMenu();
    buildNextMenu();
    moreGamesBtn_ = create<promo::MoreGamesBtnView>();
    addChild(moreGamesBtn_);
    closeFan();
    showSoundSwitch();
}

MenuItem* ButtonLayer::makeItem(const std::string& name, void (ButtonLayer::*action)()) {
    auto* item = create<MenuItem>(name + ".png", [this, action](MenuItem*) { (this->*action)(); });
    item->setName(name);
    item->setScale(buttonScale_);
    return item;
}

void ButtonLayer::buildMainMenu() {
    homeItem_ = makeItem("mainbtn_home", &ButtonLayer::onHome);
    achievementItem_ = create<MenuItem>();
    // The picture shows the present state and the tap reverses it, so the "on" button calls
    // onMusicOff.
    musicOnItem_ = makeItem("mainbtn_music_on", &ButtonLayer::onMusicOff);
    musicOffItem_ = makeItem("mainbtn_music_off", &ButtonLayer::onMusicOn);
    saveItem_ = makeItem("mainbtn_save", &ButtonLayer::onSave);
    commonItem_ = makeItem("mainbtn_common", &ButtonLayer::onCommon);
    mapItem_ = makeItem("mainbtn_map", &ButtonLayer::onMap);
    setOnItem_ = makeItem("mainbtn_set_on", &ButtonLayer::onSetOn);
    setOffItem_ = makeItem("mainbtn_set_off", &ButtonLayer::onSetOff);
    setOffItem_->setVisible(false);
    mainMenu_ = create<Menu>(std::vector{homeItem_, achievementItem_, musicOnItem_, musicOffItem_, saveItem_,
                                         commonItem_, mapItem_, setOnItem_, setOffItem_});

    // With smallScale() at 1, no safe-area inset and the 51 units of a 100-unit button at scale
    // 0.85, x becomes 15 + 51 = 66.
    const Vec2 inset = cornerInset(*setOnItem_);
    mainMenuHome_ = {director().safeArea().left() + kColumnInset * smallScale() + inset.x,
                     windowSize().height - inset.y};
    mainMenu_->setPosition(mainMenuHome_);
    addChild(mainMenu_);
}

void ButtonLayer::buildNextMenu() {
    nextItem_ = makeItem("mainbtn_next", &ButtonLayer::onNext);
    nextItem_->setPosition(windowSize().at({1, 1}) - cornerInset(*nextItem_));
    lastItem_ = makeItem("mainbtn_last", &ButtonLayer::onLast);
    lastItem_->setPosition(nextItem_->position());
    lastItem_->setVisible(false);
    // This menu stays at the origin, so the positions of its items are window positions.
    // restingBoxes relies on that.
    nextMenu_ = create<Menu>(std::vector{nextItem_, lastItem_});
    addChild(nextMenu_);
}

Node* ButtonLayer::nextItem() const {
    return nextItem_;
}

Node* ButtonLayer::achievementItem() const {
    return achievementItem_;
}

void ButtonLayer::changeScene() {
    // The type is read from the ScreenManager, so it must already name the new screen when this
    // method is called.
    const CURRENTSCENE scene = ScreenManager::getInstance()->type();
    setVisible(scene != CURRENTSCENE::Logo && scene != CURRENTSCENE::Home);
    lastItem_->setVisible(false);
    nextItem_->setVisible(scene != CURRENTSCENE::Map);
    // Must precede closeFan, which asks moreGamesPlace for a row that depends on whether the map
    // button shows.
    mapItem_->setVisible(scene != CURRENTSCENE::Map);
    // A drag that the switch cut short never reports its end.
    onDropEndAction();
    // Has to follow the slide: its flight replaces the slide of the more-games button and takes it
    // to the closed row. In reverse order the slide would cancel the flight and keep the button at
    // its old height.
    closeFan();
}

void ButtonLayer::setNextVisible(bool show, bool particle) {
    nextItem_->setVisible(show);
    if (show && particle) kit::particles().addChuXianParticle(nextItem_);
}

void ButtonLayer::onDropStartAction() {
    slideAside(kSlideDistance * smallScale());
}

void ButtonLayer::onDropEndAction() {
    slideAside(0);
}

// Targets are absolute, so repeated calls do not add up and 0 leads home from anywhere. The main
// menu leaves to the left and the next menu to the right.
void ButtonLayer::slideAside(float distance) {
    slide(mainMenu_, mainMenuHome_ - Vec2{distance, 0});
    slide(nextMenu_, {distance, 0});
    slide(moreGamesBtn_, {mainMenuHome_.x - distance, moreGamesBtn_->y()});
}

// One step is a settings button plus the margin, both scaled: 100 units at scale 0.85 give 93.5.
Vec2 ButtonLayer::fanStep() const {
    return Vec2{setOnItem_->size().width + kMargin, setOnItem_->size().height + kMargin} * buttonScale_;
}

Vec2 ButtonLayer::moreGamesPlace(int mapRow) const {
    // The more-games button sits right below the map button or takes its place: row 3 or 2 when
    // closed, 6 or 5 when open.
    const int row = mapItem_->isVisible() ? mapRow + 1 : mapRow;
    return mainMenuHome_ - Vec2{0, fanStep().y * static_cast<float>(row)};
}

// Works from the places where flights end, not from current positions, so the result also holds
// while buttons are moving.
std::vector<Rect> ButtonLayer::restingBoxes() const {
    const auto around = [this](const Node& item, Vec2 center) {
        const Size size = item.size() * buttonScale_;
        return Rect{center - size.center(), size};
    };
    // The buttons of the column are as large as the settings button.
    const Rect settings = around(*setOnItem_, mainMenuHome_);
    const Rect lowest = around(*setOnItem_, moreGamesPlace(kClosedMapRow));
    // One box spans the column, empty row included. With steps of 93.5, buttons of 85 and the map
    // button showing, it is 3 * 93.5 + 85 = 365.5 high.
    std::vector<Rect> boxes{{lowest.origin, {settings.size.width, settings.top() - lowest.bottom()}}};
    if (nextItem_->isVisible()) boxes.push_back(around(*nextItem_, nextItem_->position()));
    return boxes;
}

// A flight stops a bounce wherever it is.
void ButtonLayer::restoreItemScales() {
    for (Node* item : {musicOnItem_, musicOffItem_, saveItem_, commonItem_}) item->setScale(buttonScale_);
}

void ButtonLayer::onSetOn() {
    sounds().playClickTool();
    swapSettingsButtons(setOnItem_, setOffItem_);
    restoreItemScales();
    for (Node* item : {homeItem_, achievementItem_, saveItem_}) item->setVisible(true);
    // On a host with no rating page to open, the heart would be a button that does nothing.
    commonItem_->setVisible(SDKManager::getInstance()->hasRatingPage());
    showSoundSwitch();

    const Vec2 right{fanStep().x, 0};
    const Vec2 down{0, -fanStep().y};
    fly(homeItem_, flightOut(right, kRowTilt));
    fly(achievementItem_, flightOut(right * 2, kRowTilt));
    // Both sound buttons fly to the same place though only one shows, so a later switch merely
    // swaps their visibility.
    fly(musicOnItem_, flightOut(down * kSoundRow, kColumnTilt));
    fly(musicOffItem_, flightOut(down * kSoundRow, kColumnTilt));
    fly(saveItem_, flightOut(down * kSaveRow, kColumnTilt));
    fly(commonItem_, flightOut(down * kCommonRow, kColumnTilt));
    fly(mapItem_, flightOut(down * kOpenMapRow, kColumnTilt));
    fly(moreGamesBtn_, flightOut(moreGamesPlace(kOpenMapRow), kColumnTilt));
}

// The click belongs to the tap alone; closeFan stays silent for screen changes and for touches
// beside the buttons.
void ButtonLayer::onSetOff() {
    sounds().playClickTool();
    closeFan();
}

// May run on a fan that is already closed, as it does from onRun and changeScene; the flights then
// end where the buttons already are.
void ButtonLayer::closeFan() {
    swapSettingsButtons(setOffItem_, setOnItem_);
    restoreItemScales();

    // Rests one step to the right of the settings button and is not hidden, unlike the home
    // button.
    fly(achievementItem_, flightBack({fanStep().x, 0}, kRowTilt));
    fly(homeItem_, sequence(flightBack({}, kRowTilt), hide()));
    for (Node* item : {musicOnItem_, musicOffItem_, saveItem_, commonItem_}) {
        fly(item, sequence(flightBack({}, kColumnTilt), hide()));
    }
    fly(mapItem_, flightBack({0, -fanStep().y * kClosedMapRow}, kColumnTilt));
    fly(moreGamesBtn_, flightBack(moreGamesPlace(kClosedMapRow), kColumnTilt));
}

void ButtonLayer::showSoundSwitch() {
    musicOnItem_->setVisible(sounds().getSoundFlag());
    musicOffItem_->setVisible(!sounds().getSoundFlag());
}

void ButtonLayer::onHome() {
    onSetOff();
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Home);
}

void ButtonLayer::onMap() {
    onSetOff();
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map);
}

void ButtonLayer::onNext() {
    // The tint doubles as the disabled state: a next button coloured kGray ignores taps, without
    // even a click.
    if (nextItem_->color() == kGray) return;
    sounds().playClickTool();
    ScreenManager::getInstance()->changeScene(CURRENTSCENE::Map);
}

void ButtonLayer::onLast() {
    sounds().playClickTool();
}

void ButtonLayer::onMusicOff() {
    sounds().playClickTool();
    sounds().stopSound();
    // Reads the flag, so it has to come after the sound has been switched. The bounce then goes to
    // the button that has just appeared, not to the tapped one.
    showSoundSwitch();
    bounce(musicOffItem_);
}

void ButtonLayer::onMusicOn() {
    sounds().playSound();
    showSoundSwitch();
    bounce(musicOnItem_);
}

void ButtonLayer::onSave() {
    SDKManager::getInstance()->hideBanner();
    UiLayer::getInstance()->addHideBannerUI(create<kit::PrintScreenView>());
    sounds().playClickTool();
    bounce(saveItem_);
}

void ButtonLayer::onCommon() {
    SDKManager::getInstance()->showCommon();
    sounds().playClickTool();
    bounce(commonItem_);
}

void ButtonLayer::onAchievement() {
    sounds().playClickTool();
    bounce(achievementItem_);
}

}  // namespace frame
