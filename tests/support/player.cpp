/*
 * Drives one game at a time with fingers and game time, and finds nodes by walking the scene tree.
 * The searches build on one another: a walk of the whole tree is narrowed by name and tag, then by
 * visibility, and the last match is taken. Waiting advances the game step by step, and taps and
 * drags are made of press, slide and lift.
 */
#include "support/player.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

using namespace engine;

namespace support {
namespace {

// Adds a parent before its children and siblings in order, which is why callers take the last
// match as the topmost.
void collect(Node& node, const std::function<bool(Node&)>& test, std::vector<Node*>& found) {
    if (test(node)) found.push_back(&node);
    for (Node* child : node.children()) collect(*child, test, found);
}

// Compares from the end: for "ls/screw" the node must be "screw" and its direct parent must end in
// "ls".
bool pathEndsWith(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return node.name() == path;
    return node.name() == path.substr(slash + 1) && node.parent() &&
           pathEndsWith(*node.parent(), path.substr(0, slash));
}

bool canBeSeen(const Node* node) {
    // Null is what lies above the root: the climb got there without meeting a hidden node.
    return !node || (node->isVisible() && node->opacity() > 0 && canBeSeen(node->parent()));
}

}  // namespace

void Player::launch(puppet::Options options) {
    // Saved before the old game is destroyed, as its warnings would go with it.
    warnings_ = takeWarnings();
    game_.reset();
    fingers_.clear();
    if (options.home.empty()) options.home = home_.path();
    game_.emplace(options);
}

std::vector<std::string> Player::takeWarnings() {
    if (game_) {
        for (std::string& line : game_->takeWarnings()) warnings_.push_back(std::move(line));
    }
    return std::exchange(warnings_, {});
}

bool Player::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before each step and once after the last, so a limit of 0 looks once
    // and does not step.
    for (long left = std::lround(limit / kStep); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

Node* Player::waitFor(std::string_view path, std::optional<int> tag, Seconds limit) {
    if (!waitUntil([&] { return shown(path, tag) != nullptr; }, limit)) {
        throw std::runtime_error("not shown: " + std::string(path) +
                                 (tag ? " with tag " + std::to_string(*tag) : ""));
    }
    return shown(path, tag);
}

std::vector<Node*> Player::nodesWhere(const std::function<bool(Node&)>& test) {
    std::vector<Node*> found;
    collect(root(), test, found);
    return found;
}

std::vector<Node*> Player::allNamed(std::string_view path, std::optional<int> tag) {
    return nodesWhere([&](Node& node) { return pathEndsWith(node, path) && (!tag || node.tag() == *tag); });
}

std::vector<Node*> Player::allShown(std::string_view path, std::optional<int> tag) {
    std::vector<Node*> found = allNamed(path, tag);
    std::erase_if(found, std::not_fn(canBeSeen));
    return found;
}

Node* Player::shown(std::string_view path, std::optional<int> tag) {
    const std::vector<Node*> found = allShown(path, tag);
    return found.empty() ? nullptr : found.back();
}

Vec2 Player::centerOf(const Node* node) {
    if (!node) throw std::runtime_error("the node to touch is not there");
    return node->boxInWindow().center();
}

void Player::press(Vec2 point, int finger) {
    fingers_[finger] = point;
    game().fingerDown(finger, point);
}

void Player::slideTo(Vec2 point, int finger, float stride) {
    const Vec2 start = fingerPosition(finger);
    // A distance of 100 at stride 40 gives three moves of about 33. No distance gives none.
    const float steps = std::ceil(distance(start, point) / stride);
    for (float done = 1; done <= steps; ++done) game().fingerMove(finger, mix(start, point, done / steps));
    fingers_[finger] = point;
}

void Player::lift(int finger) {
    // The last position stays in the map, so it can still be asked for after lifting. A finger
    // that was never pressed throws.
    game().fingerUp(finger, fingerPosition(finger));
}

void Player::tap(Vec2 point) {
    press(point);
    lift();
}

void Player::tap(std::string_view path, std::optional<int> tag) {
    tap(waitFor(path, tag, 0));
}

void Player::dragAlong(const std::vector<Vec2>& points, float stride) {
    // Throws for an empty list. The first slide below then goes to where the finger already is and
    // moves nothing.
    press(points.at(0));
    for (const Vec2 point : points) slideTo(point, 0, stride);
    lift();
}

void Player::screenshot(const std::string& name) {
    const char* folder = std::getenv("LUNA_SCREENSHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    game().saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace support
