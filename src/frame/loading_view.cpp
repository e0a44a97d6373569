/*
 * Fades a picture in over half a second while its listener accepts every touch, until onClear
 * dissolves the view.
 */
#include "frame/loading_view.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/window_fit.h"

using namespace engine;

namespace frame {

constexpr int kTilesPerSide = 8;

LoadingView::LoadingView() : listener_(*this, {.began = [](const Touch&) { return true; }}) {}

void LoadingView::init() {
    auto* picture = create<Sprite>("loader/loading.png");
    picture->setPosition(windowCenter());
    picture->setScale(bigScale());
    picture->setOpacity(0);
    picture->run(fadeIn(0.5_s));
    addChild(picture);
}

void LoadingView::onClear() {
    // Removal waits for the tiles, so touches stay blocked for another 1.5 s.
    run(sequence(fadeOutTiles(1.5_s, kTilesPerSide, kTilesPerSide), removeSelf()));
}

}  // namespace frame
