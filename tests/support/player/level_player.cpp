/*
 * Plays a level by deciding one gesture at a time from what the screen shows. playUntil repeats
 * playNextMove, which deals with cards, swipe guides and dialogues itself and asks the level's
 * registered function for the rest. A drag must run as grab, moveTipTo, letGo, because grab stores
 * the tip that the moves aim with. A gesture's true means that the screen was touched, not that
 * the game accepted the move.
 */
#include "support/player/level_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/particles/particle_system.h"
#include "frame/effect_layer.h"
#include "frame/loading_view.h"
#include "kit/hints/swipe_guide.h"
#include "kit/lists/item_list.h"
#include "kit/opacity.h"
#include "kit/photo/photo_card.h"

using namespace engine;
using namespace frame;
using namespace kit;

namespace support {
namespace {

constexpr Seconds kMoment = 0.25;
constexpr Seconds kCopySettleTime = 0.5;
constexpr int kItemsPerList = 6;

// The map is a local static so that it exists when the first LevelMoves constructor needs it,
// whichever file's static objects are set up first.
std::map<CURRENTSCENE, LevelMoves::NextMove>& movesByLevel() {
    static std::map<CURRENTSCENE, LevelMoves::NextMove> moves;
    return moves;
}

// Keeps one unit away from each edge: in a window 1024 wide, x = 1030 becomes 1023.
Vec2 keptInWindow(Vec2 point) {
    return {std::clamp(point.x, 1.0f, windowSize().width - 1),
            std::clamp(point.y, 1.0f, windowSize().height - 1)};
}

bool isInReach(const Node* node) {
    const Rect box = node->boxInWindow();
    // Clamping leaves a point alone only if it was inside already, so this tests the center. A box
    // that sticks out partly can still be in reach.
    return box.hasArea() && keptInWindow(box.center()) == box.center();
}

Node* dragCopy() {
    return EffectLayer::getInstance()->child(EffectLayer::kDragCopyName);
}

}  // namespace

LevelMoves::LevelMoves(int level, NextMove nextMove) {
    // Registering a level again replaces its earlier function.
    movesByLevel()[levelScene(level)] = nextMove;
}

// Playing.

void LevelPlayer::openLevel(int level, Size window, unsigned seed) {
    launch({.scene = CURRENTSCENE::Map, .size = window, .seed = seed});
    pictures_ = 0;
    tap("step", level);
    // The scene's id alone is not enough, since the loading view can still lie over the level.
    if (!waitUntil([&] { return sceneId() == levelScene(level) && !view<LoadingView>(); })) {
        throw std::runtime_error("the level did not open");
    }
}

void LevelPlayer::leaveAndComeBack() {
    // The list is built before the loop starts, so the second entry is the level's scene and not
    // the map just switched to.
    for (const CURRENTSCENE scene : {CURRENTSCENE::Map, sceneId()}) {
        ScreenManager::getInstance()->changeScene(scene);
        pass(3.5_s);
    }
}

bool LevelPlayer::playUntil(const std::function<bool()>& condition, Seconds limit) {
    // The limit is counted in game steps, not real time. It is tested only between moves, so the
    // last gesture may run past it.
    const long end = game().stepCount() + std::lround(limit / kStep);
    while (!condition()) {
        if (game().stepCount() >= end) {
            beforeGesture("stuck");
            return false;
        }
        // The result can be ignored: a turn without a gesture also lets a moment pass, so the step
        // count still reaches the end.
        playNextMove();
    }
    return true;
}

Node* LevelPlayer::playUntilUsable(std::string_view path, std::optional<int> tag) {
    // Uncovered as well as usable, so that the caller can touch the node at once.
    if (!playUntil([&] { return usable(path, tag) && !isCovered(); })) {
        throw std::runtime_error("never usable: " + std::string(path));
    }
    return usable(path, tag);
}

Node* LevelPlayer::reach(std::string_view tool) {
    Node* node = playUntilUsable(tool);
    pass(1_s);
    return node;
}

bool LevelPlayer::playToCelebration() {
    if (!playUntil([this] { return isCelebrating(); })) return false;
    pass(1_s);
    beforeGesture("celebration");
    return true;
}

bool LevelPlayer::winLevel(int level, Size window, unsigned seed) {
    openLevel(level, window, seed);
    return playToCelebration();
}

bool LevelPlayer::playNextMove() {
    const auto moves = movesByLevel().find(sceneId());
    if (moves == movesByLevel().end()) throw std::runtime_error("the player has no moves for this screen");

    const bool moved =
        closePhotoCard() || (!isCovered() && (traceSwipeGuide() || moves->second(*this) || closeDialogue()));
    pass(kMoment);
    return moved;
}

void LevelPlayer::beforeGesture(const std::string& what) {
    // Relies on the level scenes having consecutive values. Level 3's seventh picture at 1024x680
    // gets the prefix level3_1024x680_007_.
    const int level = static_cast<int>(sceneId()) - static_cast<int>(levelScene(1)) + 1;
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "level%d_%.0fx%.0f_%03d_", level, windowSize().width,
                  windowSize().height, ++pictures_);
    screenshot(prefix + what);
}

// Looking.

bool LevelPlayer::isCelebrating() {
    return std::ranges::any_of(EffectLayer::getInstance()->children(), [](const Node* node) {
        auto* system = dynamic_cast<const ParticleSystem*>(node);
        return system && system->file().find("tongguan") != std::string::npos;
    });
}

bool LevelPlayer::isCovered() {
    // A drag copy counts even while invisible, unlike in heldCopy, so no new gesture begins before
    // the old copy is gone.
    return dragCopy() || std::ranges::any_of(EffectLayer::getInstance()->children(), [](const Node* node) {
               return node->z() >= EffectLayer::kCoverZ;
           });
}

Node* LevelPlayer::usable(std::string_view path, std::optional<int> tag) {
    auto nodes = allShown(path, tag);
    // Filtering comes before the choice, so a faint or unreachable node on top does not hide a
    // usable one beneath it.
    std::erase_if(nodes, [](const Node* node) { return node->opacity() != kActive || !isInReach(node); });
    return nodes.empty() ? nullptr : nodes.back();
}

Node* LevelPlayer::named(std::string_view path, std::optional<int> tag) {
    const auto nodes = allNamed(path, tag);
    return nodes.empty() ? nullptr : nodes.back();
}

std::string LevelPlayer::pictureOf(std::string_view path) {
    const auto* sprite = dynamic_cast<Sprite*>(named(path));
    return sprite ? sprite->picture() : "";
}

Node* LevelPlayer::heldCopy() {
    return dragCopy() && dragCopy()->isVisible() ? dragCopy() : nullptr;
}

AutoMoveListView* LevelPlayer::openList() {
    auto* list = view<AutoMoveListView>();
    return list && list->isShown() && !list->hasActions() ? list : nullptr;
}

// Empty when the list is not open. listHasChoice is then false too, so callers check openList
// first to tell the two cases apart.
std::vector<ListIconView*> LevelPlayer::listIcons() {
    std::vector<ListIconView*> icons;
    if (AutoMoveListView* list = openList()) {
        // The cast is unchecked: whatever is put into quyu has to be a ListIconView.
        for (Node* icon : list->ui("quyu")->children()) icons.push_back(static_cast<ListIconView*>(icon));
    }
    return icons;
}

bool LevelPlayer::listHasChoice() {
    return std::ranges::any_of(listIcons(),
                               [](Node* icon) { return icon->child(ListIconView::kMarkerName); });
}

bool LevelPlayer::listOffersOk() {
    return openList() && openList()->ui("btn_ok")->isVisible();
}

// Gestures.

bool LevelPlayer::tapOn(const Node* node) {
    if (!node) return false;
    beforeGesture("tap_" + (node->name().empty() ? "icon" : node->name()));
    tap(keptInWindow(centerOf(node)));
    return true;
}

bool LevelPlayer::grab(const Node* tool, Tip tip) {
    beforeGesture("grab_" + tool->name());
    // Stored for the moveTipTo calls that follow. An empty tip clears the one left by the previous
    // drag.
    tip_ = tip;
    press(keptInWindow(centerOf(tool)));
    if (!heldCopy()) {
        lift();
        return false;
    }
    pass(kCopySettleTime);
    return true;
}

void LevelPlayer::moveTipTo(Vec2 point, float stride) {
    const Node* copy = dragCopy();
    // The distance from the copy's position to its tip. If the tip is 30 right of and 10 above
    // that position, reaching (500, 300) sends the finger to (470, 290). Without a copy or a tip
    // the finger itself goes to the point.
    const Vec2 reach = copy && tip_ ? copy->toWindow(copy->size().at(*tip_)) - copy->position() : Vec2{};
    slideTo(keptInWindow(point - reach), 0, stride);
}

void LevelPlayer::letGo() {
    beforeGesture("let_go");
    lift();
    pass(DropView::kFlyBackTime);
}

bool LevelPlayer::carry(const Node* tool, Node* target, Tip tip) {
    if (!tool || !target) return false;
    const Ref goal = target;
    if (grab(tool, tip)) {
        // The center is measured again for each move, so the second one also follows a target that
        // has shifted meanwhile.
        moveTipTo(centerOf(goal));
        // No hand is quite still, and only a move counts.
        moveTipTo(centerOf(goal) + Vec2{1, 0});
        letGo();
    }
    return true;
}

bool LevelPlayer::scribble(const Node* tool, Node* canvas, Tip tip, float spacing) {
    if (!tool || !canvas) return false;
    const Ref sheet = canvas;
    if (!grab(tool, tip)) return true;

    const Rect box = sheet->boxInWindow();
    // A box 100 high with spacing 40 at scale 1 gives 2.5, rounded up to 3 rows. Their middles lie
    // at 1/6, 3/6 and 5/6 of the height, so the gaps never exceed the spacing.
    const int rows = static_cast<int>(std::ceil(box.size.height / (spacing * smallScale())));
    // Stops early once the copy is gone from sight, since further strokes would move only the
    // finger.
    for (int row = 0; row < rows && heldCopy(); ++row) {
        const float y = box.top() - box.size.height * (row + 0.5f) / rows;
        const bool rightward = row % 2 == 0;
        moveTipTo({rightward ? box.left() + 1 : box.right() - 1, y});
        moveTipTo({rightward ? box.right() - 1 : box.left() + 1, y});
    }
    letGo();
    return true;
}

bool LevelPlayer::chooseFromList(std::optional<int> number) {
    // Numbers start at 1: seed 1 gives 1 % 6 + 1 = 2, seed 6 gives 1.
    const int wanted = number.value_or(static_cast<int>(director().randomSeed() % kItemsPerList) + 1);
    const auto iconInView = [&]() -> Node* {
        for (ListIconView* icon : listIcons()) {
            const Rect area = icon->parent()->boxInWindow(), box = icon->boxInWindow();
            // The icon has to lie wholly between the area's top and bottom. One that is cut off
            // while scrolling is not tapped yet.
            if (icon->getIconNum() == wanted && box.bottom() >= area.bottom() && box.top() <= area.top())
                return icon;
        }
        return nullptr;
    };
    // The wait also ends when the list closes. No icon is found then, and tapOn turns the null
    // into false.
    return waitUntil([&] { return !openList() || iconInView(); }) && tapOn(iconInView());
}

bool LevelPlayer::workThroughList() {
    if (!openList()) return false;
    if (!listHasChoice()) return chooseFromList();
    const Node* ok = openList()->ui("btn_ok");
    // The same conditions as in usable, applied to the list's own button rather than to a path
    // that other nodes might share.
    return ok->isVisible() && ok->opacity() == kActive && isInReach(ok) && tapOn(ok);
}

bool LevelPlayer::closeDialogue() {
    for (const Node* text : allShown("text")) {
        const Node* box = text->parent();
        // Only a text whose grandparent is dhk_root belongs to a dialogue. Other nodes called text
        // are skipped.
        if (text->opacity() == kActive && box->parent()->name() == "dhk_root") return tapOn(box);
    }
    return false;
}

bool LevelPlayer::traceSwipeGuide() {
    const auto guides = allShown(HuaDong::kName);
    const auto ready = std::ranges::find_if(
        guides, [](Node* guide) { return static_cast<HuaDong*>(guide)->ui("bg")->opacity() == kActive; });
    if (ready == guides.end()) return false;

    const Node* arrow = static_cast<HuaDong*>(*ready)->ui("bg");
    std::vector<Vec2> points;
    // Checkpoints are tagged 1, 2, 3 and so on, and the first missing number ends the path.
    for (int tag = 1; const Node* checkpoint = arrow->childWithTag(tag); ++tag) {
        points.push_back(keptInWindow(checkpoint->positionInWindow()));
    }
    beforeGesture("swipe");
    // Half the usual stride puts more touch points between the checkpoints.
    dragAlong(points, kStride / 2);
    return true;
}

bool LevelPlayer::closePhotoCard() {
    auto* card = view<PrintScreenView>();
    return card && tapOn(card->ui("close"));
}

}  // namespace support
