/*
 * Checks what the renderer paints, by reading pixels back, and how cheaply it paints, by counting
 * batches and driver draws. A test builds a small scene, takes a shot and compares single pixels
 * or counts of a colour. Window points start at the bottom left while image rows start at the top,
 * which is why a picture's row y shows up at height - 1 - y. Counts refer to the latest shot, so
 * they are read before another one is taken.
 */
#include "engine/drawing_fixture.h"
#include "engine/render/image_texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/grid_node.h"
#include "engine/scene/motion_streak.h"
#include "engine/scene/render_texture.h"
#include "engine/widgets/panel.h"
#include "support/eventually.h"

namespace engine {
namespace {

/// Counts how often the painter asks for its pixels and how often it readies them.
class Watched final : public Texture {
public:
    Watched() : Texture({8, 8}, {}) {}
    // Null means there is nothing to paint, so a watched sprite adds no batch to the counts.
    const DeviceTexture* onDevice(const std::shared_ptr<Renderer>&, float) override {
        ++drawn;
        return nullptr;
    }
    void prepare(const std::shared_ptr<Renderer>&, float) override { ++prepared; }
    int drawn = 0, prepared = 0;
};

class Drawing : public DrawingFixture {
protected:
    // Converts through the cwebp program, which must be installed. Lossless, so that the colours
    // can be compared exactly. A failed assertion here ends only this helper, not the test that
    // called it.
    void writeDoubled(const std::string& file, const Image& image) const {
        writePicture("doubled.png", image);
        const std::string command =
            "cd '" + folder().string() + "' && cwebp -quiet -lossless doubled.png -o " + file;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The box is in the parent's space, and children of the panel are placed from the box's
    // corner.
    static Panel* addClip(Node& parent, const Rect& box) {
        auto* panel = create<Panel>();
        panel->setClipping(true);
        panel->setPosition(box.origin);
        panel->setSize(box.size);
        parent.addChild(panel);
        return panel;
    }
};

TEST_F(Drawing, OrderIsByZThenArrivalWithNegativeZBehindTheParent) {
    // The blocks all start at the left and are 10 wider from one layer to the next, so each
    // sample, 10 further right, meets the next layer down.
    Sprite* parent = addBlock(scene(), {{0, 0}, {40, 10}}, kWhite);
    addBlock(*parent, {{0, 0}, {10, 10}}, kRed, 1);
    addBlock(*parent, {{0, 0}, {30, 10}}, kGreen);
    // Same z as the green block but added later, so it covers green up to 20.
    addBlock(*parent, {{0, 0}, {20, 10}}, kBlue);
    addBlock(*parent, {{0, 0}, {50, 10}}, kGray, -1);

    const Image image = shot();
    int x = 5;
    for (const Color expected : {kRed, kBlue, kGreen, kWhite, kGray, kBlack}) {
        EXPECT_EQ(pixel(image, x, 5), expected) << "at " << x;
        x += 10;
    }
}

TEST_F(Drawing, OpacityMultipliesDownTheTreeButTintDoesNot) {
    Sprite* parent = addBlock(scene(), {{0, 0}, {10, 10}}, kWhite);
    parent->setOpacity(128);
    parent->setColor(kRed);
    addBlock(*parent, {{10, 0}, {10, 10}}, kWhite)->setOpacity(128);

    const Image image = shot(kBlue);
    // Half of the red over blue: 128 red, and 255 - 128 = 127 of the blue remains.
    EXPECT_THAT(pixel(image, 5, 5), Resembles(Color{128, 0, 127}));
    // The child's opacity is 128 * 128 / 255, about 64. White adds 64 to each channel and leaves
    // 191 of the blue. With the parent's tint, green would be 0.
    EXPECT_THAT(pixel(image, 15, 5), Resembles(Color{64, 64, 255}));
}

TEST_F(Drawing, ClipsNestAndEndWithTheirPanel) {
    Panel* outer = addClip(scene(), {{10, 10}, {20, 20}});
    // The inner clip spans 20 to 70 in the window and the outer one ends at 30, which leaves a
    // square of 10 by 10.
    addBlock(*addClip(*outer, {{10, 10}, {50, 50}}), {{-100, -100}, {300, 300}}, kRed);
    // This clip starts at 50, outside the outer one. Nothing remains, and that must not be taken
    // for having no clip.
    addBlock(*addClip(*outer, {{40, 40}, {50, 50}}), {{-100, -100}, {300, 300}}, kBlue);
    addBlock(scene(), {{100, 100}, {10, 10}}, kGreen);

    const Image image = shot();
    EXPECT_EQ(pixel(image, 20, 20), kRed);
    EXPECT_EQ(pixel(image, 29, 29), kRed);
    EXPECT_EQ(std::ranges::count(image.pixels(), kRed), 10 * 10);
    EXPECT_EQ(std::ranges::count(image.pixels(), kBlue), 0);
    // Drawn after the panels and outside both, so it shows only if their clips have ended.
    EXPECT_EQ(pixel(image, 105, 105), kGreen);
}

TEST_F(Drawing, APictureWithMarginsStaysInPlaceUprightAndMirrors) {
    Image picture(40, 20);
    picture.at(5, 2) = kRed;
    picture.at(10, 6) = kGreen;
    writePicture("dots.png", picture);
    auto* sprite = addToScene<Sprite>("dots.png");
    sprite->setAnchor({0, 0});

    Image image = shot();
    // Row 2 from the top is 20 - 1 - 2 = 17 from the bottom, and row 6 is 13.
    EXPECT_THAT(pixel(image, 5, 17), Resembles(kRed));
    EXPECT_THAT(pixel(image, 10, 13), Resembles(kGreen));

    sprite->setFlipped(true);
    image = shot();
    // Mirrored within the full width of 40, margins included: 39 - 5 = 34 and 39 - 10 = 29.
    EXPECT_THAT(pixel(image, 34, 17), Resembles(kRed));
    EXPECT_THAT(pixel(image, 29, 13), Resembles(kGreen));
}

TEST_F(Drawing, EnlargedEdgesHaveNoDarkFringe) {
    Image picture(3, 3);
    // The neighbours are transparent. If their colour leaked into the enlarged edge, it would
    // darken the white background.
    picture.at(1, 1) = kWhite;
    writePicture("dot.png", picture);
    for (Sprite* sprite : {addToScene<Sprite>("dot.png"), addToScene<Sprite>(Texture::fromImage(picture))}) {
        sprite->setPosition({100, 100});
        sprite->setScale(30);
    }
    const Image image = shot(kWhite);
    // The darkest pixel of the whole shot, with a little room for rounding.
    EXPECT_GE(std::ranges::min(image.pixels(), {}, &Color::red).red, 253);
}

TEST_F(Drawing, TheDoubleResolutionIsTakenOnlyWhenMagnified) {
    writePicture("tile.png", Image(10, 10, kRed));
    writeDoubled("tile@2x.webp", Image(20, 20, kGreen));
    auto* sprite = addToScene<Sprite>("tile.png");
    EXPECT_EQ(pixel(shot(), 1, 1), kRed);

    // More than one window pixel for each picture pixel, so the file with @2x in its name takes
    // over.
    sprite->setScale(1.6f);
    EXPECT_EQ(pixel(shot(), 1, 1), kGreen);
    // Twice the pixels must not make the sprite larger.
    EXPECT_EQ(sprite->size(), (Size{10, 10}));
}

TEST_F(Drawing, APictureDecodedAheadShowsInItsFirstFrame) {
    director().textures().decodeAhead(2);
    writePicture("large.png", Image(600, 600, kRed));
    writeDoubled("large@2x.webp", Image(1200, 1200, kRed));
    // Both files are red, so the test leaves open which of them the first frame uses; it only must
    // not be blank.
    addToScene<Sprite>("large.png")->setScale(2);
    EXPECT_EQ(pixel(shot(), 1, 1), kRed);
}

// So large a double is made in one frame and filled in a later one. No frame shows it half made.
TEST_F(Drawing, ALargeDoubleTakesOverFromItsSingle) {
    director().textures().decodeAhead(2);
    Image single(1100, 1000, kRed), doubled(2200, 2000, kGreen);
    single.at(0, 0) = doubled.at(0, 0) = kBlue;
    writePicture("large.png", single);
    writeDoubled("large@2x.webp", doubled);
    auto* sprite = addToScene<Sprite>("large.png");
    EXPECT_EQ(pixel(shot(), 1, 1), kRed);

    sprite->setScale(2);
    std::vector<Color> seen;
    // Notes the colour of each frame until the first green one.
    EXPECT_TRUE(support::eventually([&] { return seen.emplace_back(pixel(shot(), 1, 1)) == kGreen; }));
    // The green frame that ended the wait is taken off; those before it must all be red, with none
    // blank or partly filled.
    seen.pop_back();
    EXPECT_THAT(seen, testing::Each(kRed));
}

TEST_F(Drawing, ConsecutiveQuadsOfOneTextureAreOneBatch) {
    for (const auto& [file, color] : {std::pair{"a.png", kRed}, {"b.png", kGreen}}) {
        Image picture(8, 8, color);
        picture.at(4, 4) = kWhite;
        writePicture(file, picture);
    }
    for (const char* file : {"a.png", "b.png", "a.png"}) {
        for (int i = 1; i <= 50; ++i) {
            auto* sprite = addToScene<Sprite>(file);
            // Different scales and opacities within a run must not split its batch.
            sprite->setScale(static_cast<float>(i) / 10);
            sprite->setOpacity(5 * i);
        }
    }
    shot();
    // Three runs of 50, a, b and a again, make one batch each.
    EXPECT_EQ(director().display().batchCount(), 3);
    // The pictures share a page, and the colours of every batch come from its corners.
    EXPECT_EQ(director().display().drawCount(), 1);
}

// Small pictures share a texture, so that those drawn one after another, alike, take the driver one draw. An
// enlarged one shows its own edge to the last pixel, and nothing of its neighbours on the shared texture.
TEST_F(Drawing, SmallPicturesInARowAreOneDrawAndKeepTheirEdges) {
    const auto writeSquare = [&](const std::string& file, Color color) {
        Image square(6, 6, color);
        square.at(2, 2) = kWhite;
        writePicture(file, square);
    };
    writeSquare("red.png", kRed);
    writeSquare("green.png", kGreen);
    writePicture("wide.png", Image(300, 4, kBlue));
    // The wide picture stands between the small ones in drawing order, but far above them in the
    // window.
    const std::array<std::pair<const char*, Vec2>, 4> sprites{{{"red.png", {100, 100}},
                                                               {"green.png", {170, 100}},
                                                               {"wide.png", {200, 300}},
                                                               {"red.png", {240, 100}}}};
    for (const auto& [file, place] : sprites) {
        auto* sprite = addToScene<Sprite>(file);
        sprite->setPosition(place);
        sprite->setScale(10);
    }

    const Image image = shot();
    // The picture changes at every sprite, so there are four batches. Red and green go to the
    // driver together, then wide alone, then red: three draws.
    EXPECT_EQ(director().display().batchCount(), 4);
    EXPECT_EQ(director().display().drawCount(), 3);
    for (const auto& [file, place] : sprites) {
        if (std::string_view(file) == "wide.png") continue;
        const Color color = std::string_view(file) == "red.png" ? kRed : kGreen;
        // 6 pixels at scale 10 are 60 wide, so the square runs from 30 left of its centre to 59
        // beyond that.
        const int left = static_cast<int>(place.x) - 30, bottom = static_cast<int>(place.y) - 30;
        // The four corners and two sides, where a neighbour's colour would creep in first.
        for (const auto& [x, y] : {std::pair{left, bottom},
                                   {left + 59, bottom + 59},
                                   {left, bottom + 59},
                                   {left + 59, bottom},
                                   {left + 30, bottom},
                                   {left + 59, bottom + 30}}) {
            EXPECT_THAT(pixel(image, x, y), Resembles(color)) << file << " at " << x << ", " << y;
        }
        // One pixel further out, the square must have ended.
        EXPECT_EQ(pixel(image, left - 1, bottom + 30), kBlack) << file;
    }
}

// Changed pixels at a side of a shared picture take the copy of its edge along.
TEST_F(Drawing, APatchAtTheSideOfASharedPictureMovesItsEdgeToo) {
    Image square(6, 6, kRed);
    square.at(2, 2) = kWhite;
    const auto texture = std::make_shared<ImageTexture>(square);
    auto* sprite = addToScene<Sprite>(texture);
    sprite->setPosition({100, 100});
    sprite->setScale(10);
    // This shot puts the red pixels on the shared texture, so the patch has to change what is
    // already there.
    EXPECT_THAT(pixel(shot(), 129, 100), Resembles(kRed));

    // Covers the columns 4 and 5 in full height, the right third of the picture.
    texture->patch(Image(2, 6, kGreen), 4, 0);
    const Image image = shot();
    // 129 is the outermost column of the enlarged square, at its bottom, middle and top.
    for (const int y : {70, 100, 129}) EXPECT_THAT(pixel(image, 129, y), Resembles(kGreen)) << y;
    EXPECT_THAT(pixel(image, 70, 100), Resembles(kRed));
}

// A picture that pops up starts at scale 0: it shows nothing, so it costs no batch of its own, but it is
// readied for when it grows.
TEST_F(Drawing, AQuadShrunkToNothingBreaksNoBatchAndShowsOnceItGrows) {
    const auto watched = std::make_shared<Watched>();
    for (int i = 0; i < 3; ++i) {
        auto* sprite = addToScene<Sprite>(watched);
        sprite->setPosition({20, 20});
        sprite->setScale(0);
    }
    shot();
    EXPECT_EQ(watched->drawn, 0);
    // Three sprites share the texture, yet one frame readies it once.
    EXPECT_EQ(watched->prepared, 1);

    writePicture("a.png", Image(8, 8, kRed));
    writePicture("b.png", Image(8, 8, kGreen));
    addToScene<Sprite>("a.png")->setPosition({10, 10});
    auto* flat = addToScene<Sprite>("b.png");
    flat->setPosition({30, 10});
    // No height is enough to show nothing, even at full width.
    flat->setScale(1, 0);
    auto* point = addToScene<Sprite>("b.png");
    point->setPosition({50, 10});
    point->setScale(0);
    addToScene<Sprite>("a.png")->setPosition({70, 10});

    Image image = shot();
    // With the two b sprites left out, the a sprites follow each other and join.
    EXPECT_EQ(director().display().batchCount(), 1);
    EXPECT_EQ(std::ranges::count(image.pixels(), kGreen), 0);
    EXPECT_EQ(std::ranges::count(image.pixels(), kRed), 2 * 8 * 8);

    flat->setScale(1, 1);
    point->setScale(1);
    image = shot();
    // Now the order is a, b, b, a, and the two in the middle share a batch.
    EXPECT_EQ(director().display().batchCount(), 3);
    EXPECT_EQ(std::ranges::count(image.pixels(), kGreen), 2 * 8 * 8);
}

// What lies under an opaque cover of the whole window is not drawn; anything less than that hides nothing.
TEST_F(Drawing, OnlyAWholeOpaqueCoverLeavesOutWhatLiesBeneath) {
    const Size window = director().display().size();
    const Rect whole{{0, 0}, window};
    const Rect larger{{-50, -50}, {window.width + 100, window.height + 100}};
    // At opacity 254 the cover lets 1 of the blue through.
    constexpr Color kGreenOverBlue{0, 254, 1};
    struct Case {
        const char* name;
        Rect box;
        int opacity;
        float rotation;
        bool clipped;
        int batches;
        Color corner;
    };
    // Three batches are the red block, the blue block and the cover; one means that the cover
    // alone was drawn. The turned cover still fills the window, so its corner is green, but it
    // does not count as a whole cover.
    const Case cases[] = {
        {"opaque and whole", whole, 255, 0, false, 1, kGreen},
        {"larger than the window", larger, 255, 0, false, 1, kGreen},
        {"translucent", whole, 254, 0, false, 3, kGreenOverBlue},
        {"a pixel short", {{1, 0}, {window.width - 1, window.height}}, 255, 0, false, 3, kBlue},
        {"turned", larger, 255, 1, false, 3, kGreen},
        {"in a clip", whole, 255, 0, true, 3, kBlue},
    };
    writePicture("cover.png", Image(2, 2, kGreen));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene().removeAllChildren();
        addBlock(scene(), {{0, 0}, {10, 10}}, kRed);
        addBlock(scene(), {{0, 0}, {5, 5}}, kBlue);
        // The clip leaves out a border one pixel wide, where the blue block has to stay visible.
        Node* parent =
            c.clipped ? addClip(scene(), {{1, 1}, {window.width - 2, window.height - 2}}) : &scene();
        auto* cover = create<Sprite>("cover.png");
        cover->setSize(c.box.size);
        cover->setPosition(c.box.center());
        parent->addChild(cover);
        cover->setOpacity(c.opacity);
        cover->setRotation(c.rotation);

        const Image image = shot();
        EXPECT_EQ(director().display().batchCount(), c.batches);
        EXPECT_THAT(pixel(image, 0, 0), Resembles(c.corner));
        // This point lies on the red block and outside the blue one, so a translucent cover leaves
        // a trace of red, within the tolerance.
        EXPECT_THAT(pixel(image, 7, 7), Resembles(c.opacity == 255 ? kGreen : Color{0, 254, 0}));
    }
}

// A pop-up's panel has soft edges, but what lies wholly under its opaque middle is not drawn.
TEST_F(Drawing, WhatASolidPartHidesWholeIsLeftOutAndReadied) {
    Image panel(100, 100);
    // Leaves a transparent margin of 10 on each side; the solid part runs from 10 to 90.
    for (int y = 10; y < 90; ++y) {
        for (int x = 10; x < 90; ++x) panel.at(x, y) = kGreen;
    }
    writePicture("panel.png", panel);
    struct Case {
        const char* name;
        int opacity;
        float rotation;
        bool clipped;
        bool hides;
    };
    const Case cases[] = {
        {"opaque", 255, 0, false, true},
        {"translucent", 254, 0, false, false},
        {"turned", 255, 10, false, false},
        {"cut by a clip", 255, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene().removeAllChildren();
        const auto watched = std::make_shared<Watched>();
        // The watched sprite and the red block lie wholly inside the solid part. The blue block
        // reaches from 0 to 20, so half of it is in the margin.
        addToScene<Sprite>(watched)->setPosition({50, 50});
        addBlock(scene(), {{30, 30}, {40, 40}}, kRed);
        addBlock(scene(), {{0, 40}, {20, 20}}, kBlue);
        Node* parent = c.clipped ? addClip(scene(), {{0, 0}, {100, 50}}) : &scene();
        auto* cover = create<Sprite>("panel.png");
        cover->setPosition({50, 50});
        parent->addChild(cover);
        cover->setOpacity(c.opacity);
        cover->setRotation(c.rotation);

        const Image image = shot();
        // Blue and the panel are always drawn, and red is the third. The watched sprite never
        // counts, as it has nothing to paint.
        EXPECT_EQ(director().display().batchCount(), c.hides ? 2 : 3);
        EXPECT_EQ(watched->drawn, c.hides ? 0 : 1);
        // A sprite that is left out is readied instead of drawn, so that it can show when the
        // panel goes away.
        EXPECT_EQ(watched->prepared, c.hides ? 1 : 0);
        // The blue block shows where it peeks out of the panel.
        EXPECT_EQ(pixel(image, 4, 50), kBlue);
        EXPECT_EQ(pixel(image, 14, 45), c.opacity == 255 ? kGreen : (Color{0, 254, 1}));
        // The clip cuts the panel at height 50, which uncovers the red block from there to 70. A
        // translucent panel tints it, so no pure red is left.
        EXPECT_EQ(std::ranges::count(image.pixels(), kRed), c.clipped ? 40 * 20 : 0);
    }
}

// The solid part goes where the picture's pixels go.
TEST_F(Drawing, AMirroredPanelHidesWhatLiesUnderItsSolidSide) {
    Image panel(100, 100);
    for (int y = 10; y < 90; ++y) {
        // The solid part spans 10 to 60 as drawn, and 40 to 90 when mirrored.
        for (int x = 10; x < 60; ++x) panel.at(x, y) = kGreen;
    }
    writePicture("half.png", panel);
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "mirrored" : "as drawn");
        scene().removeAllChildren();
        addBlock(scene(), {{20, 30}, {26, 40}}, kRed);
        addBlock(scene(), {{54, 30}, {26, 40}}, kBlue);
        auto* cover = addToScene<Sprite>("half.png");
        cover->setPosition({50, 50});
        cover->setFlipped(flipped);

        const Image image = shot();
        EXPECT_EQ(director().display().batchCount(), 2);
        // Each block shows only where it peeks out of the panel's opaque side.
        EXPECT_EQ(std::ranges::count(image.pixels(), kRed), flipped ? 20 * 40 : 0);
        // As drawn, the blue block from 54 to 80 sticks out by 20 past 60. Mirrored, red sticks
        // out by 20 before 40 instead.
        EXPECT_EQ(std::ranges::count(image.pixels(), kBlue), flipped ? 0 : 20 * 40);
    }
}

TEST_F(Drawing, NewPixelsShowOnTheirSpriteAlone) {
    writePicture("cloth.png", Image(10, 10, kRed));
    auto* painted = addToScene<Sprite>("cloth.png");
    painted->setPosition({5, 5});
    addToScene<Sprite>("cloth.png")->setPosition({15, 5});
    Image image = Image::load("cloth.png");
    // The bottom left pixel of the picture, as row 9 is the last of 10.
    image.at(0, 9) = kGreen;
    painted->setImage(image);
    EXPECT_EQ(pixel(shot(), 0, 0), kGreen);

    image.at(0, 4) = kBlue;
    painted->setImage(image);
    // Pixels set a second time must show as well; row 4 is at height 10 - 1 - 4 = 5.
    EXPECT_EQ(pixel(shot(), 0, 5), kBlue);

    // From here another sprite uses the painted texture, so the next setImage must not write into
    // it.
    addToScene<Sprite>(painted->texture())->setPosition({25, 5});
    painted->setImage(Image(10, 10, kWhite));
    const Image last = shot();
    EXPECT_EQ(pixel(last, 0, 0), kWhite);
    EXPECT_EQ(pixel(last, 10, 0), kRed);
    // The third sprite keeps the pixels from before the last change.
    EXPECT_EQ(pixel(last, 20, 0), kGreen);
}

TEST_F(Drawing, ARenderTextureKeepsWhatItCapturedUprightWithStraightAlpha) {
    Node* layer = addToScene();
    // Shifts the blocks by 10 in the window, so that the photo has to respect where the parent
    // stands.
    layer->setPosition({10, 0});
    Sprite* veil = addBlock(*layer, {{0, 0}, {20, 10}}, kRed);
    veil->setOpacity(128);
    Sprite* ground = addBlock(*layer, {{10, 0}, {10, 10}}, kBlue);
    auto* photo = create<RenderTexture>(100, 50);
    EXPECT_TRUE(photo->image().isEmpty());
    EXPECT_EQ(photo->sprite()->size(), (Size{100, 50}));
    photo->capture({ground});
    // The second capture goes on top of the first instead of replacing it.
    photo->capture({veil});

    ASSERT_TRUE(photo->printSaveToFile(folder() / "photo.png"));
    const Image saved = Image::load("photo.png");
    // Straight alpha keeps the red at 255 beside the alpha of 128; multiplied, it would be 128.
    EXPECT_THAT(pixel(saved, 15, 5), Resembles(Color{255, 0, 0, 128}));
    EXPECT_THAT(pixel(saved, 25, 5), Resembles(Color{128, 0, 127}));
    // An upside-down photo would have the blocks here.
    EXPECT_EQ(pixel(saved, 25, 45), kTransparent);

    layer->removeFromParent();
    photo->setPosition({250, 225});
    scene().addChild(photo);
    // The photo is centred on (250, 225), so its corner is at (200, 200) and this is its pixel
    // (15, 5), now over black.
    EXPECT_THAT(pixel(shot(), 215, 205), Resembles(Color{128, 0, 0}));
}

// Such a photo is shown from the renderer's own drawing, which must look the same as the pixels read back.
TEST_F(Drawing, APhotoOfTheWholeWindowIsShownUprightAndTakesMoreOnTop) {
    const Size window = windowSize();
    // Held by a Ref, because the layer is used again after it has left the scene.
    const Ref<Node> layer = addToScene();
    addBlock(*layer, {{0, 0}, {20, 10}}, kRed)->setOpacity(128);
    addBlock(*layer, {{window.width - 20, window.height - 10}, {20, 10}}, kBlue);
    const Ref<RenderTexture> photo =
        create<RenderTexture>(static_cast<int>(window.width), static_cast<int>(window.height));
    photo->startCapture({layer});
    // A frame passes between start and finish, and the capture must survive it.
    step();
    photo->finishCapture();
    EXPECT_THAT(pixel(photo->image(), 5, 5), Resembles(Color{255, 0, 0, 128}));

    layer->removeFromParent();
    photo->setPosition(window.center());
    scene().addChild(photo);
    const Image shown = shot();
    EXPECT_THAT(pixel(shown, 5, 5), Resembles(Color{128, 0, 0}));
    // The corner opposite to the red block shows that the photo is neither turned over nor cut
    // short.
    EXPECT_EQ(pixel(shown, static_cast<int>(window.width) - 5, static_cast<int>(window.height) - 5), kBlue);
    EXPECT_EQ(pixel(shown, 512, 340), kBlack);

    // The layer is no longer in the scene, so green can reach the window only through the photo.
    photo->capture({addBlock(*layer, {{500, 300}, {40, 80}}, kGreen)});
    EXPECT_EQ(pixel(shot(), 512, 340), kGreen);
    EXPECT_THAT(pixel(shot(), 5, 5), Resembles(Color{128, 0, 0}));
}

TEST_F(Drawing, TilesGoFromTheBottomLeftAndStayGone) {
    auto* cover = addToScene<GridNode>();
    addBlock(*cover, {{}, windowSize()}, kRed);
    cover->run(cover->fadeOutTiles(1.5_s, 8, 8));

    pass(0.75_s);
    const Image halfway = shot();
    EXPECT_EQ(pixel(halfway, 64, 42), kBlack);
    // Tiles at the top right are still whole halfway through, and no seam may show between them.
    for (int x = 800; x < 1024; ++x) ASSERT_EQ(pixel(halfway, x, 660), kRed) << "a gap at " << x;

    // This goes a quarter of a second past the end, where the cover must not come back.
    pass(1.0_s);
    EXPECT_EQ(std::ranges::count(shot().pixels(), kRed), 0);
}

TEST_F(Drawing, LinesHaveTheirWidth) {
    auto* lines = addToScene<DrawNode>();
    lines->setLineWidth(4);
    lines->drawLine({10, 10}, {10, 60}, kGreen);
    const Image image = shot();
    // Half of the width lies on each side of x = 10, so 8 is the first column, and 59 is the last
    // row.
    EXPECT_EQ(pixel(image, 8, 59), kGreen);
    EXPECT_EQ(std::ranges::count(image.pixels(), kGreen), 4 * 50);
}

TEST_F(Drawing, AStreakStaysBehindItsNodeAndFades) {
    writePicture("streak.png", Image(4, 4, kWhite));
    auto* streak = addToScene<MotionStreak>(1.0_s, 1.0f, 10.0f, kRed, "streak.png");
    // 31 steps take about half a second, so the oldest part of the streak has faded by about half
    // and the newest hardly at all.
    for (float x = 100; x <= 400; x += 10) {
        streak->setPosition({x, 100});
        step();
    }
    const Image image = shot();
    EXPECT_GT(pixel(image, 105, 103).red, 100);
    EXPECT_GT(pixel(image, 395, 103).red, pixel(image, 105, 103).red);
    // A width of 10 reaches 5 to each side of y = 100, so 103 is inside and 107 is not.
    EXPECT_EQ(pixel(image, 395, 107), kBlack);

    // Longer than the one second a piece of the streak lasts, with the node standing still.
    pass(1.1_s);
    EXPECT_EQ(pixel(shot(), 395, 100), kBlack);
}

TEST(TextureLifetime, ATextureOutlivesItsDirectorAndDrawsOnTheNext) {
    // Made before there is any director, so it cannot depend on one.
    const auto texture = Texture::fromImage(Image(10, 10, kRed));
    for (int round = 0; round < 2; ++round) {
        // Each round ends its director and the renderer with it, so the second has to put the same
        // pixels on a new device.
        Director director({.windowSize = {4, 4}});
        EXPECT_EQ(director.display().snapshot({create<Sprite>(texture)}, kBlack).at(1, 2), kRed);
    }
}

}  // namespace
}  // namespace engine
