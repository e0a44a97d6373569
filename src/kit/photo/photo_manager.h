#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/render_texture.h"

namespace kit {

/// Takes snapshots of the screen, and has the host keep or mail them.
class PrintScreenManager final : public engine::Singleton<PrintScreenManager> {
public:
    /// Takes a new snapshot of the screen and its pop-ups, into the one node that shows it. Its picture is
    /// there once `finishCapture` has been called on it, a step later.
    engine::RenderTexture* printScreen();
    /// Reads the snapshot now, if it has not been read.
    void finishPrintScreen();

    void savePrintScreen();
    void sendEmailPrintScreen();

private:
    enum class Mode { None, Save, Email };

    void beginSavePrintScreen();
    bool writeSnapshot() const;
    void savePrintScreening() const;

    engine::Ref<engine::RenderTexture> snapshot_;
    bool saved_ = false;
    Mode mode_ = Mode::None;
};

}  // namespace kit
