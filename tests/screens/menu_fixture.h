#pragma once

#include "frame/loading_view.h"
#include "support/game_fixture.h"

namespace support {

/// Finds its way through the menu screens.
class MenuFixture : public GameFixture {
protected:
    using Scene = frame::CURRENTSCENE;
    using Language = frame::LANGUAGE_TYPE;

    /// Waits until that screen is there and the cover has left it.
    void arriveAt(Scene scene) {
        ASSERT_TRUE(waitUntil([&] { return sceneId() == scene && !view<frame::LoadingView>(); }));
    }

    void awaitStartButton() {
        const engine::Node* button = waitFor("kaishi");
        ASSERT_TRUE(waitUntil([&] { return button->opacity() == 255; }));
    }

    void revisitMap() {
        frame::ScreenManager::getInstance()->changeScene(Scene::Map);
        arriveAt(Scene::Map);
    }

    static Language language() { return frame::LanguageManager::getInstance()->getCurrentLanguage(); }
};

}  // namespace support
