#pragma once

namespace engine {
class Node;
}

namespace kit {

/// A new node that shows what a sprite, a text or a render texture shows, and nothing else of it. Null for
/// any other kind of node.
engine::Node* copyContent(const engine::Node* node);

}  // namespace kit
