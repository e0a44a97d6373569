/*
 * Builds node trees from parsed layout descriptions and gathers the pictures that a layout needs.
 * For each description the builder makes the node, applies the written properties, then adds the
 * children, whose positions depend on the finished size of their parent. An include is built as a
 * whole from its own file, and the including description is then applied on top of its root. The
 * picture search follows the same includes, but creates no nodes.
 */
#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/layout/layout_document.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/layouts.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"

namespace engine {
namespace {

Size toSize(Vec2 pair) {
    return {pair.x, pair.y};
}

void dress(Sprite& sprite, const NodeDescription& description) {
    if (!description.picture.empty()) sprite.setPicture(description.picture);
    if (description.flip) sprite.setFlipped(true);
}

void dress(Label& label, const NodeDescription& description) {
    // Starts from the label's present style, so that whatever the description leaves out survives,
    // also on a label that came from an included file.
    TextStyle style = label.style();
    style.fontSize = description.fontSize.value_or(style.fontSize);
    style.color = description.color.value_or(style.color);
    style.horizontal = description.align.value_or(style.horizontal);
    style.vertical = description.valign.value_or(style.vertical);
    style.outlineColor = description.outlineColor.value_or(style.outlineColor);
    style.outlineWidth = description.outlineWidth.value_or(style.outlineWidth);
    label.setStyle(style);
    if (description.size) label.setArea(toSize(*description.size));
    const auto& lookUp = LayoutLibrary::getInstance()->textSource;
    // A key wins over the literal text, but only while a text source is set; without one the
    // literal text is shown. The lookup happens once, as the node is built, so a source set later
    // does not change existing labels.
    if (!description.key.empty() && lookUp) {
        label.setText(lookUp(description.key));
    } else if (!description.text.empty()) {
        label.setText(description.text);
    }
}

// Only what is written changes, since an included root brings its own values.
void apply(const NodeDescription& description, Node& node, Size parentSize) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) dress(*sprite, description);
    if (auto* label = dynamic_cast<Label*>(&node)) {
        // A label takes its size as a text area and its color as part of its style, so neither is
        // set on the node as for other kinds.
        dress(*label, description);
    } else {
        if (description.size) node.setSize(toSize(*description.size));
        if (description.color) node.setColor(*description.color);
    }
    // Unlike the properties below, the name is set even when it is empty, so an included root
    // loses the name from its own file.
    node.setName(description.name);
    // The position is a fixed offset plus a point derived from the parent's size, so the parent
    // must have its size before this runs.
    if (description.at) node.setPosition(description.at->units + parentSize.at(description.at->shares));
    if (description.anchor) node.setAnchor(*description.anchor);
    if (description.scale) node.setScale(description.scale->x, description.scale->y);
    if (description.rotation) node.setRotation(*description.rotation);
    if (description.opacity) node.setOpacity(*description.opacity);
    if (description.tag) node.setTag(*description.tag);
    if (description.z) node.setZ(*description.z);
    // This can only hide: an including description without the mark does not reveal a root that
    // its own file hides.
    if (description.hidden) node.setVisible(false);
}

/// Turns descriptions into nodes, following includes.
class Builder {
public:
    Node* buildFile(const std::string& file) {
        // The list holds only the files being built at this moment, from the outermost inwards. A
        // file may therefore be included twice side by side, but if a includes b and b includes a,
        // the inner a becomes an empty node, which ends the recursion.
        if (std::ranges::count(openFiles_, file) > 0) {
            logWarning("%s: the layout includes itself", file.c_str());
            return create<Node>();
        }
        openFiles_.push_back(file);
        Node* root = buildDocument(LayoutLibrary::getInstance()->get(file));
        openFiles_.pop_back();
        return root;
    }

    Node* buildDocument(const LayoutLibrary::Document& document) {
        // A root has no parent here, so it is placed against an empty size. For an included root,
        // the including description is applied afterwards with the real parent size.
        return document ? build(document->root, {}) : create<Node>();
    }

private:
    Node* build(const NodeDescription& description, Size parentSize) {
        Node* node = make(description);
        apply(description, *node, parentSize);
        // The size is read after apply(), so children see the size written for this node. The
        // children that an included root brings along were already placed by the size it had in
        // its own file.
        for (const NodeDescription& child : description.children) node->addChild(build(child, node->size()));
        if (!description.play.empty()) node->run(layoutAnimation(description.from, {description.play, true}));
        return node;
    }

    Node* make(const NodeDescription& description) {
        using Kind = NodeDescription::Kind;
        // Hands over only what a kind needs at its creation; the properties common to all nodes
        // follow in apply().
        switch (description.kind) {
            case Kind::Node: break;
            case Kind::Sprite: return create<Sprite>();
            case Kind::Include: return buildFile(description.from);
            case Kind::Text: return create<Label>();
            case Kind::Digits: return create<BitmapLabel>(description.font, description.text);
            case Kind::Particles: return create<ParticleSystem>(description.file);
            case Kind::Panel: {
                auto* panel = create<Panel>();
                panel->setClipping(description.clip);
                return panel;
            }
            case Kind::Bar: {
                auto* bar = create<LoadingBar>(description.picture);
                bar->setPercent(description.percent.value_or(100));
                return bar;
            }
            case Kind::Slider: {
                auto* slider = create<Slider>(description.track, description.thumb, description.fill);
                // A slider starts empty where a bar starts full, and the cast drops a fraction:
                // 42.9 becomes 42.
                slider->setPercent(static_cast<int>(description.percent.value_or(0)));
                return slider;
            }
        }
        return create<Node>();
    }

    std::vector<std::string> openFiles_;
};

}  // namespace

Node* loadLayout(const std::string& file) {
    return Builder().buildFile(file);
}

std::vector<std::shared_ptr<Texture>> askForLayoutPictures(const std::string& file) {
    std::vector<std::shared_ptr<Texture>> pictures;
    // A picture used several times is listed several times.
    const auto askFor = [&](const std::string& picture) {
        if (!picture.empty()) pictures.push_back(director().textures().get(picture));
    };
    std::vector<std::string> files{file};
    // A std::function, since the lambda has to call itself for the children.
    const std::function<void(const NodeDescription&)> ask = [&](const NodeDescription& description) {
        for (const std::string* picture :
             {&description.picture, &description.track, &description.thumb, &description.fill}) {
            askFor(*picture);
        }
        const bool isNewFile = description.kind == NodeDescription::Kind::Include &&
                               std::ranges::find(files, description.from) == files.end();
        if (isNewFile) files.push_back(description.from);
        for (const NodeDescription& child : description.children) ask(child);
    };
    // Each file once, however often it is included.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto document = LayoutLibrary::getInstance()->get(files[i]);
        if (!document) continue;
        ask(document->root);
        // Pictures that an animation shows later are asked for too, not just those the nodes start
        // with.
        for (const AnimationDescription& animation : document->animations) {
            for (const Track& track : animation.tracks) {
                for (const Track::Key& key : track.keys) askFor(key.picture);
            }
        }
    }
    return pictures;
}

Node* loadLayoutFromText(std::string_view text) {
    // Only the outer layout comes from the text; its includes are still read as files.
    return Builder().buildDocument(LayoutLibrary::parse(text, "layout in memory"));
}

void setLayoutTextSource(std::function<std::string(const std::string&)> source) {
    LayoutLibrary::getInstance()->textSource = std::move(source);
}

}  // namespace engine
