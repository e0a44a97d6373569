#pragma once

#include "kit/drag/save_face_view.h"

namespace engine {
class Label;
}

namespace kit {

/// A scene in which people talk. The children of its layout's "dhk_root" are the boxes; a box holds labels
/// named "text", each tagged with the number of its dialogue.
class DialogueView : public SaveFaceView {
public:
    /// Pops up the box of that dialogue and types its text, whose key is "<box tag>_<number>".
    void showDialog(int number);

    /// Claims only a touch that closes a dialogue: anywhere once it is typed out, before that on its skip
    /// button.
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// Loads the two layouts and hides the boxes.
    void loadScene(const std::string& backgroundFile, const std::string& uiFile, frame::ALIGNTYPE align,
                   int backgroundZ);
    std::vector<engine::Node*> dialogueBoxes() const;

    /// The box of that dialogue has shrunk away: the story goes on.
    virtual void onDialogClosed([[maybe_unused]] int number) {}

private:
    engine::Node* skipButton() const;
    void open(engine::Label* text);
    void close(engine::Label* text);
};

}  // namespace kit
