/*
 * Deletes a `Counted` with its last `Ref`, turning weak handles null before its destructor runs.
 */
#include "engine/core/ref.h"

namespace engine {

void Counted::release() {
    if (--holders_ > 0) return;
    if (alive_) *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Counted::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace engine
