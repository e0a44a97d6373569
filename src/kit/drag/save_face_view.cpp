/*
 * Carries a painted face from one view to another as a snapshot. Saving captures the face into a
 * window-sized texture and stores it in the data manager under a slot number; adding takes it from
 * there and fits it to the costume face of the same number. On exit, the canvases registered by
 * subclasses are cleared.
 */
#include "kit/drag/save_face_view.h"

#include <array>

#include "engine/core/director.h"
#include "frame/data_manager.h"
#include "frame/screen_manager.h"
#include "kit/paint/draw_manager.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

// The position in this list is the slot number, so a new order would put saved faces on other
// costumes.
constexpr std::array kCostumeFaces{"ren_jiangshi_node/root/face", "ren_xixuegui_node/root/face",
                                   "ren_gongzhu_node/root/face"};

bool isSlot(int index) {
    return index >= 0 && index < std::ssize(kCostumeFaces);
}

}  // namespace

void SaveFaceView::onSaveFaceZUPAGAME(int index) {
    Node* face = ui("ren/face");
    if (!face || !isSlot(index)) return;

    const Size window = windowSize();
    const Vec2 place = face->positionInWindow();
    auto* snapshot = create<RenderTexture>(static_cast<int>(window.width), static_cast<int>(window.height));
    snapshot->capture({face});
    // The texture covers the whole window, so the anchor is moved to the face's place in it. A
    // face at (480, 320) in a window of 960 by 640 gives (0.5, 0.5).
    snapshot->sprite()->setAnchor({place.x / window.width, place.y / window.height});
    snapshot->setSize({face->size().width * ScreenManager::getScreenNodeScaleX(face),
                       face->size().height * ScreenManager::getScreenNodeScaleY(face)});
    snapshot->setPosition({-window.width, -window.height});
    addChild(snapshot);

    DataManager* data = DataManager::getInstance();
    data->onClearSaveFaceZUPAGAME(index);
    auto slots = data->getSaveFaceZUPAGAME();
    slots[index] = snapshot;
    data->setSaveFaceZUPAGAME(std::move(slots));
}

void SaveFaceView::addSaveFaceZUPAGAME(int index) {
    if (!isSlot(index)) return;
    RenderTexture* snapshot = DataManager::getInstance()->getSaveFaceZUPAGAME()[index];
    Node* face = ui(kCostumeFaces[index]);
    if (!snapshot || !face) return;

    // The snapshot may already be on this face from an earlier call, so it is detached before the
    // face's children are removed.
    snapshot->detachFromParent();
    face->removeAllChildren();
    face->addChild(snapshot);
    snapshot->setPosition(face->size().center());
    // Width and height are fitted separately: a face 150 wide and a snapshot 100 wide give 1.5
    // across, whatever the height needs.
    snapshot->setScale(face->size().width / snapshot->size().width,
                       face->size().height / snapshot->size().height);
}

void SaveFaceView::onExit() {
    for (const std::string& file : canvasFiles_) DrawManager::getInstance()->clearDrawImage(file);
    if (!canvasFiles_.empty()) DrawManager::getInstance()->purge();
    DropView::onExit();
}

}  // namespace kit
