// The game's screenshot card on the desktop's own host.

#include "engine/scene/render_texture.h"
#include "frame/button_layer.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/places.h"
#include "host/desktop/pretend_user.h"
#include "support/game_fixture.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace engine;

/// A base of the fixture, so that it outlives the game.
struct Surroundings {
    puppet::TemporaryFolder userHome;
    PretendUser user{userHome.path()};
    DesktopHost desktop{""};
};

class DesktopPhoto : protected Surroundings, public support::GameFixture {
protected:
    DesktopPhoto() { launch({.scene = frame::CURRENTSCENE::Level1, .host = &desktop}); }

    void tapAndWait(const char* button) {
        tap(button);
        pass(1.5_s);
    }

    /// The bytes of the picture on the open card, as a file.
    std::string pictureOnCard() {
        const fs::path file = userHome.path() / "card.png";
        view<RenderTexture>()->image().savePng(file);
        return readWholeFile(file).value();
    }
};

TEST_F(DesktopPhoto, EachCardsPictureIsKeptInTheAlbumAndMailed) {
    std::vector<std::string> taken;
    for (int card = 0; card < 2; ++card) {
        frame::ButtonLayer::getInstance()->onSave();
        pass(0.1_s);
        taken.push_back(pictureOnCard());
        tapAndWait("photo");
        tapAndWait("email");
        EXPECT_EQ(user.takeStarted(), "[xdg-email][--attach][" + snapshotFile().string() + "]");
        EXPECT_TRUE(readWholeFile(snapshotFile()) == taken.back());
        tapAndWait("close");
    }
    ASSERT_TRUE(taken[0] != taken[1]) << "the characters have come in meanwhile";

    std::vector<std::string> kept;
    for (const fs::path& file : fs::directory_iterator(userHome.path() / "Pictures")) {
        kept.push_back(readWholeFile(file).value());
    }
    EXPECT_TRUE(std::ranges::is_permutation(kept, taken));
}

}  // namespace
}  // namespace host
