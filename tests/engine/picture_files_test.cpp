/*
 * Feeds whole, cut and damaged pictures to the engine and checks what is drawn, measured, saved,
 * cached and warned about. The fixture makes one red picture of 40 by 30 as PNG and as JPEG, and
 * tests spoil copies of its bytes. Several tests read a pixel from a drawn frame, where black
 * means that nothing was shown.
 */
#include <SDL2/SDL_image.h>

#include "engine/drawing_fixture.h"
#include "engine/files/whole_file.h"
#include "engine/render/picture_formats.h"
#include "engine/render/texture_cache.h"
#include "support/eventually.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureFiles : public DrawingFixture {
protected:
    std::string pngBytes() const {
        writePicture("whole.png", Image(40, 30, kRed));
        return *readWholeFile(folder() / "whole.png");
    }

    std::string jpegBytes() const {
        // The surface has no alpha channel, and the quality of 100 keeps the red close to pure. It
        // is still compared by likeness, as JPEG does not keep exact colors.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
        IMG_SaveJPG(surface, (folder() / "whole.jpg").c_str(), 100);
        SDL_FreeSurface(surface);
        return *readWholeFile(folder() / "whole.jpg");
    }
};

TEST_F(PictureFiles, ABrokenOneWarnsOnceWithItsPathAndDrawsNothing) {
    const std::string whole = pngBytes();
    std::string damaged = whole;
    // Skipping the four letters leaves the chunk's name in place, so the file still looks like a
    // PNG until its data is unpacked.
    damaged.replace(damaged.find("IDAT") + 4, 8, "garbage!");
    writeAsset("truncated.png", whole.substr(0, whole.size() - 20));
    writeAsset("damaged.png", damaged);
    writeAsset("text.png", "This is no picture, though it is long enough for a header.");
    writeAsset("empty.png", "");

    for (const char* file : {"truncated.png", "damaged.png", "text.png", "empty.png", "missing.png"}) {
        // Two sprites and two frames use the same broken file, yet one warning is expected.
        // Image::load below then gives a warning of its own.
        addToScene<Sprite>(file);
        addToScene<Sprite>(file);
        shot();
        EXPECT_EQ(pixel(shot(), 0, 0), kBlack);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(file)));

        EXPECT_TRUE(Image::load(file).isEmpty());
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(PictureFiles, DecodingTakesPngAndJpegUpToALimit) {
    for (const std::string& bytes : {pngBytes(), jpegBytes()}) {
        // The limit is on the longer side here: 40 lets the picture of 40 by 30 through, and 39
        // refuses it.
        const auto image = Image::decode(bytes, 40);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->height(), 30);
        EXPECT_THAT(image->at(39, 29), Resembles(kRed));

        EXPECT_FALSE(Image::decode(bytes, 39));
        // A file that breaks off within its first 60 bytes must be refused at whatever byte it
        // ends, including an empty one.
        for (std::size_t length = 0; length < 60; ++length)
            EXPECT_FALSE(Image::decode(bytes.substr(0, length), 40));
    }
}

TEST_F(PictureFiles, MeasuringTakesOnlyAWholePngOrJpegUpToALimit) {
    for (const std::string& bytes : {pngBytes(), jpegBytes()}) {
        EXPECT_EQ(measurePicture(bytes, 40), (Size{40, 30}));
        EXPECT_FALSE(measurePicture(bytes, 39));
        // The size stands near the start of the file, but a picture that lacks even its last byte
        // must not be measured.
        for (const std::size_t cut : {std::size_t{0}, std::size_t{20}, bytes.size() / 2, bytes.size() - 1})
            EXPECT_FALSE(measurePicture(bytes.substr(0, cut), 40)) << cut;
    }
    std::string damaged = pngBytes();
    // Flips one bit in the third byte of the chunk's data, past its four-letter name. The header
    // and the length stay right, so just the content, with its checksum, gives the damage away.
    damaged[damaged.find("IDAT") + 6] ^= 1;
    EXPECT_FALSE(measurePicture(damaged, 40));
    EXPECT_FALSE(measurePicture("This is no picture, though it is long enough for a header.", 40));
}

// As an icon from the network is: decoded only to be shown, and in real play in the background, so that the
// frame that first shows it does not wait for it. Until then it shows nothing.
TEST_F(PictureFiles, OneInMemoryIsDecodedWhenShownAndInRealPlayWithoutHoldingAFrame) {
    const auto bytes = std::make_shared<const std::string>(pngBytes());
    const auto packed = [&](std::shared_ptr<const std::string> file) {
        auto* sprite = addToScene<Sprite>();
        sprite->setTexture(director().textures().fromPacked(std::move(file), {40, 30}, 40));
        return sprite;
    };

    auto* broken = packed(std::make_shared<const std::string>("This is no picture at all."));
    shot();
    EXPECT_EQ(pixel(shot(), 1, 1), kBlack);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("malformed")));
    broken->removeFromParent();

    auto* icon = packed(bytes);
    // The size is known before the first frame, since it is handed over with the packed bytes.
    EXPECT_EQ(icon->size(), (Size{40, 30}));
    EXPECT_EQ(pixel(shot(), 1, 1), kRed);
    // The next sprite is drawn at the same place, so this red one must go first or it would be
    // mistaken for the new one.
    icon->removeFromParent();

    director().textures().decodeAhead(1);
    packed(bytes);
    std::vector<Color> seen;
    // Draws frame after frame until the sprite turns red, keeping the color of each. The last one
    // is the red that ended the wait, so it is dropped, and those before it must be black. If the
    // first frame is red already, none are left, which passes too.
    EXPECT_TRUE(support::eventually([&] { return seen.emplace_back(pixel(shot(), 1, 1)) == kRed; }));
    seen.pop_back();
    EXPECT_THAT(seen, testing::Each(kBlack));
}

TEST_F(PictureFiles, AFailedSaveWarnsAndLeavesNothing) {
    // A folder that has the file's name makes the save fail. It must also be the one entry left,
    // so no half-written file may stay beside it.
    std::filesystem::create_directories(folder() / "taken.png");
    EXPECT_FALSE(Image(4, 4).savePng(folder() / "taken.png"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("taken.png")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);
}

TEST_F(PictureFiles, PurgingForgetsOnlyWhatNothingHolds) {
    writePicture("held.png", Image(1, 1));
    writePicture("idle.png", Image(1, 1));
    TextureCache& cache = director().textures();
    const auto held = cache.get("held.png");
    // A weak pointer leaves the cache as the sole owner, so the purge frees this texture, while
    // the held one is found again as the same object.
    const std::weak_ptr<Texture> idle = cache.get("idle.png");

    cache.purge();
    EXPECT_EQ(cache.get("held.png"), held);
    EXPECT_TRUE(idle.expired());
}

}  // namespace
}  // namespace engine
