#include "kit/photo/photo_manager.h"

#include "engine/actions/actions.h"
#include "engine/platform/host.h"
#include "frame/main_layer.h"
#include "frame/ui_layer.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kHostCallDelay = 0.3;

}  // namespace

RenderTexture* PrintScreenManager::printScreen() {
    saved_ = false;
    if (!snapshot_) {
        const Size window = windowSize();
        snapshot_ = create<RenderTexture>(static_cast<int>(window.width), static_cast<int>(window.height));
    }
    // An earlier card that is still open must not put the old picture into the new one.
    snapshot_->removeFromParent();
    snapshot_->startCapture({MainLayer::getInstance(), UiLayer::getInstance()});
    return snapshot_;
}

void PrintScreenManager::finishPrintScreen() {
    if (snapshot_) snapshot_->finishCapture();
}

void PrintScreenManager::savePrintScreen() {
    mode_ = Mode::Save;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    mode_ = Mode::Email;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    saved_ = saved_ || writeSnapshot();
    if (saved_) director().runningScene()->run(after(kHostCallDelay, [this] { savePrintScreening(); }));
}

// A host that lacks the method wants no file; one that answers nothing has no place for it.
bool PrintScreenManager::writeSnapshot() const {
    const auto path = director().host().ask("getSDPictures");
    return !path || (!path->empty() && snapshot_ && snapshot_->printSaveToFile(*path));
}

void PrintScreenManager::savePrintScreening() const {
    if (mode_ == Mode::Save) director().host().call("savePrintScreen");
    if (mode_ == Mode::Email) director().host().call("sendEmailPrintScreen");
}

}  // namespace kit
