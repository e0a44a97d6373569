/*
 * Counts map visits and adds the prompt to the UI layer when one is due, unless the stored rated
 * flag or the host rules it out.
 */
#include "screens/rating/rating_manager.h"

#include "engine/core/director.h"
#include "engine/files/settings.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/local_manager.h"
#include "frame/ui_layer.h"
#include "screens/rating/rating_prompt.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr int kVisitsPerPrompt = 3;

}  // namespace

bool PingFenManager::check_add_pingfen() {
    if (++chuXianLevel_ < kVisitsPerPrompt) return false;
    // Reset before the checks, so a prompt that is held back also waits three more visits.
    chuXianLevel_ = 0;
    if (director().settings().getBool(kRatedKey)) return false;
    if (!SDKManager::getInstance()->hasRatingPage()) return false;
    UiLayer::getInstance()->addSUINode(create<PingFenView>());
    return true;
}

void PingFenManager::rememberRated() {
    director().settings().setBool(kRatedKey, true);
}

}  // namespace screens
