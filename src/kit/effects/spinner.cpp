/*
 * Puts a named, scaled loading picture on an endless turn, one round in eight seconds, and leaves
 * adding it to a parent to the caller.
 */
#include "kit/effects/spinner.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace kit {

Node* createSpinner(std::string name, float scale) {
    auto* spinner = create<Sprite>("yinsizhengcekuang/video_loading.png");
    spinner->setName(std::move(name));
    spinner->setScale(scale);
    spinner->run(forever(rotateBy(8_s, 360)));
    return spinner;
}

}  // namespace kit
