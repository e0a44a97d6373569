#pragma once

#include <vector>

#include "kit/drag/drop_view.h"

namespace kit {

/// The base of every level scene and mini-game.
class SaveFaceView : public DropView {
public:
    /// Keeps a snapshot of the node "ren/face" in slot 0, 1 or 2 for the rest of the run.
    void onSaveFaceZUPAGAME(int index);
    /// Puts the snapshot of a slot on the face of that slot's costume.
    void addSaveFaceZUPAGAME(int index);

protected:
    /// Makes sure that the next visit finds this canvas unpainted.
    void clearCanvasOnExit(std::string canvasFile) { canvasFiles_.push_back(std::move(canvasFile)); }

    void onExit() override;

private:
    std::vector<std::string> canvasFiles_;
};

}  // namespace kit
