#pragma once

namespace engine {
class Node;
}

namespace kit {

/// A list's OK button answers a press: it chimes and shrinks away, and cannot be pressed again meanwhile.
void pressListOk(engine::Node* button);

}  // namespace kit
