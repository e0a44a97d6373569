/*
 * Gives the levels stateless helpers for comparing painted images, placing swipe guides, and
 * copying, finding and adjusting nodes. Copying first makes a bare node of a matching kind and
 * then carries over its looks, child by child when asked. Both name searches share one recursive
 * walk. The image helpers work on pixels at equal indexes and therefore refuse pictures of
 * different sizes.
 */
#include "kit/game_helper.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/text/bitmap_label.h"
#include "kit/node_copy.h"
#include "kit/paint/coverage.h"
#include "kit/paint/draw_manager.h"

using namespace engine;

namespace kit {
namespace {

Node* createSameKind(const Node* node) {
    // The kinds are tried in turn, and a null from copyContent means that it made no copy. What
    // matches nothing becomes a plain node, which still holds its place and its children.
    if (Node* copy = copyContent(node)) return copy;
    if (auto* digits = dynamic_cast<const BitmapLabel*>(node)) {
        return create<BitmapLabel>("y_fnt/1.fnt", digits->text());
    }
    if (dynamic_cast<const ParticleSystem*>(node)) return create<ParticleSystem>("Tamberlyn/lizi.plist");
    return create<Node>();
}

template <class Test>
Node* findBelow(const Node* root, Test matches) {
    // The root itself is not tested. Its direct children are checked first, then each child's
    // whole subtree in order. With matches at A/x/y and B/z, A's subtree is finished first and
    // A/x/y is returned, though B/z is less deep.
    const auto children = root->children();
    if (const auto found = std::ranges::find_if(children, matches); found != children.end()) return *found;
    for (Node* child : children) {
        if (Node* found = findBelow(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

float GameHelper::getDrawColorPercent(const std::string& canvasFile, const std::string& targetFile) {
    const Image& canvas = *DrawManager::getInstance()->getInitImageIcon(canvasFile);
    const Image& target = *DrawManager::getInstance()->getDrawImageIcon(targetFile);
    // Sizes that differ count as 0 percent, the same as no match at all.
    return checkSameSize(canvas, target, targetFile) ? matchingPercent(canvas, target) : 0;
}

HuaDong* GameHelper::createJianTouWithTag(SwipeShape shape, Node* parent, const Node* target, float scale,
                                          const std::string& message, bool anywhere) {
    auto* guide = create<HuaDong>();
    guide->initWithtag(shape);
    guide->setAnywhere(anywhere);
    guide->setName(HuaDong::kName);
    guide->setShuoMing(message);
    // The target may have another parent, so its place goes through window coordinates into the
    // space of the guide's parent.
    guide->setPosition(parent->toLocal(target->positionInWindow()));
    guide->setRotation(target->rotation());
    guide->setScale(target->scaleX() * scale, target->scaleY() * scale);
    parent->addChild(guide);
    return guide;
}

Node* GameHelper::copyNode(const Node* node, bool recursive) {
    Node* copy = createSameKind(node);
    copy->setSize(node->size());
    copy->setScale(node->scaleX(), node->scaleY());
    copy->setRotation(node->rotation());
    copy->setName(node->name());
    copy->setVisible(node->isVisible());
    copy->setOpacity(node->opacity());
    copy->setZ(node->z());
    copy->setAnchor(node->anchor());
    copy->setPosition(node->position());
    if (recursive) {
        for (Node* child : node->children()) copy->addChild(copyNode(child, true));
    }
    return copy;
}

Node* GameHelper::getChildFromNodeByName(const Node* root, const std::string& name) {
    return findBelow(root, [&](const Node* node) { return node->name() == name; });
}

Node* GameHelper::getChildFromNodeByNameAndTag(const Node* root, const std::string& name, int tag) {
    return findBelow(root, [&](const Node* node) { return node->name() == name && node->tag() == tag; });
}

void GameHelper::resetSpriteShow(Node* node, const std::string& maskFile, const std::string& pictureFile) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    const Image mask = Image::load(maskFile);
    Image picture = Image::load(pictureFile);
    if (!sprite || !checkSameSize(mask, picture, pictureFile)) return;

    for (std::size_t i = 0; i < mask.pixels().size(); ++i) {
        Color& pixel = picture.pixels()[i];
        // The mask only decides whether a pixel stays; its alpha is not blended in. Pixels inside
        // it keep their own colour and alpha.
        if (mask.pixels()[i].alpha <= kFaintestAlpha && pixel.alpha >= kFaintestAlpha) pixel = kTransparent;
    }
    sprite->setImage(picture);
}

void GameHelper::reset_anchorpoint(Node* node, Vec2 anchor) {
    // The shift must be taken before the anchor changes. For a size of 100 by 50 at scale 2, going
    // from (0, 0) to (0.5, 0.5) gives (50, 25), and the position moves by (100, 50) in the
    // parent's units.
    const Vec2 shift = node->size().at(anchor - node->anchor());
    node->setPosition(node->position() + Vec2{shift.x * node->scaleX(), shift.y * node->scaleY()});
    node->setAnchor(anchor);
}

int GameHelper::StringToInt(const std::string& text) {
    // "407" builds up as 4, 40, 407, and an empty text gives 0. Unsigned arithmetic makes a number
    // that is too long wrap around instead of overflowing a signed value.
    unsigned value = 0;
    for (char digit : text) value = value * 10 + static_cast<unsigned>(digit - '0');
    return static_cast<int>(value);
}

}  // namespace kit
