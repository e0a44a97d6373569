#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace kit {

/// Where a hand goes. A tapping hand goes to the node's position (`Top`), its bottom-left corner (`Bottom`),
/// the middle of its right edge or its centre. A guide hand hops for `Top` and `Bottom` only.
enum class HEADPOSITION { Top = 2, Bottom = 4, Right = 6, Center = 8 };

/// Puts hands on the effect layer that show the child what to do. Points are in the window.
class HeadManager final : public engine::Singleton<HeadManager> {
public:
    /// The tapping hand, in place of the tapping, sliding and guide hands that show.
    void addClickHead(const engine::Node* node, HEADPOSITION position = HEADPOSITION::Center);
    void removeClickHead();
    /// One of several tapping hands.
    void addClickHeads(const engine::Node* node, HEADPOSITION position = HEADPOSITION::Center);
    void removeClickHeads();

    /// The sliding hand, in place of the tapping, sliding and guide hands that show.
    void addMoveHead(engine::Vec2 from, engine::Vec2 to);
    void addMoveHead(const engine::Node* from, const engine::Node* to);
    void addMoveHead(const engine::Node* from, engine::Vec2 to);
    /// The sliding hand along a path, in place of the sliding hand only.
    void addMoveHead(const std::vector<engine::Vec2>& points);
    void removeMoveHead();
    void setMoveHeadVisible(bool visible);

    void addCircleHead(const engine::Node* node);
    void removeCircleHead();

    /// A hand that points at a node, and is told from others by that node's tag.
    void addGuideHead(const engine::Node* node, HEADPOSITION position);
    void addGuideHeadWithRotate(const engine::Node* node, float degrees);
    void removeGuideHead(const engine::Node* node);
    /// Removes all of them.
    void removeGuideHead();
};

/// Short for `HeadManager::getInstance()`.
inline HeadManager& hands() {
    return *HeadManager::getInstance();
}

}  // namespace kit
