/*
 * Tries the three kinds of node in turn and builds a fresh sprite or label from the first that
 * fits.
 */
#include "kit/node_copy.h"

#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

using namespace engine;

namespace kit {

// A null node gives null too, since each cast of it fails.
Node* copyContent(const Node* node) {
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
        auto* copy = create<Sprite>(sprite->texture());
        copy->setAnchor(sprite->anchor());
        return copy;
    }
    if (auto* label = dynamic_cast<const Label*>(node)) {
        auto* copy = create<Label>(label->text(), label->style());
        copy->setArea(label->area());
        return copy;
    }
    if (auto* picture = dynamic_cast<const RenderTexture*>(node)) {
        auto* copy = create<Sprite>();
        copy->setImage(picture->image());
        // The anchor is read from the sprite inside the render texture, not from the node itself.
        copy->setAnchor(picture->sprite()->anchor());
        return copy;
    }
    return nullptr;
}

}  // namespace kit
