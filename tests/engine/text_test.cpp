/*
 * Lays out and draws text, then judges it by measured boxes, by the pixels of a screenshot or by
 * the textures handed over in a frame. The fixture puts white labels at the middle of the window,
 * and its helpers read back the extent of the light pixels or the texture sizes of one visit to
 * the scene. The language holds for all labels at once, so tests set it before they add a label.
 * Where pictures of several labels are compared, each label leaves the scene before the next is
 * drawn.
 */
#include <set>

#include "engine/drawing_fixture.h"
#include "engine/render/painter.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// Stands for the frames of a real window, and notes the sizes of the textures that it is given.
struct FramePainter final : Painter {
    void draw(Texture* texture, const Quad&, Blend) override { sizes.push_back(texture->size()); }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    Rect visibleBox() const override { return {{}, windowSize()}; }
    bool isStill() const override { return false; }

    // In the order of drawing, so the first entry belongs to the first texture drawn.
    std::vector<Size> sizes;
};

class Text : public DrawingFixture {
protected:
    // The language is static and would otherwise carry over into the next test of the same
    // process.
    ~Text() override { Label::setLanguage("en"); }

    Label* addLabel(const std::string& text, Size area = {}, Align align = Align::Start) {
        auto* label =
            addToScene<Label>(text, TextStyle{.fontSize = 30, .color = kWhite, .horizontal = align});
        label->setArea(area);
        label->setPosition(windowSize().center());
        return label;
    }

    /// The box around all that is drawn.
    Rect inkOnScreen() {
        // A pixel counts as ink from a red of 64 up, so this serves light text on a dark ground.
        // With no ink at all the size comes out negative, as left keeps the image's width while
        // right stays 0.
        const Image image = shot();
        int left = image.width(), bottom = image.height(), right = 0, top = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (pixel(image, x, y).red < 64) continue;
                // Rows come in rising order, so the latest row with ink is the top one and needs
                // no comparison. The size is a difference of pixel indices: ink in columns 10 to
                // 14 gives a width of 4.
                left = std::min(left, x), bottom = std::min(bottom, y), right = std::max(right, x), top = y;
            }
        }
        return {Vec2(left, bottom), Size(right - left, top - bottom)};
    }

    // The painter is new on each call, so the list holds the textures of this frame alone.
    std::vector<Size> drawFrame() {
        FramePainter painter;
        scene().visit(painter, {});
        return painter.sizes;
    }
};

TEST_F(Text, EveryScriptHasItsGlyphsAndStaysInItsBox) {
    const std::pair<const char*, const char*> samples[] = {
        {"ar", "لا تقلقي يا ماما، سأخيط منه فستانًا صيفيًا!"},
        {"th", "ไม่ต้องห่วงค่ะแม่หนูจะเย็บให้เป็นชุดหน้าร้อนเอง"},
        {"ja", "だいじょうぶよ、ママ。夏の ワンピースに 直して あげる！"},
        {"zh", "别担心，妈妈。我来把它改成漂亮的夏装！"},
        {"ko", "걱정 마세요, 엄마. 제가 여름 원피스로 만들어 드릴게요!"},
        {"ru", "Не грусти, мама. Я сошью из него летнее платье!"},
        {"vi", "Mẹ đừng lo. Con sẽ may nó thành váy mùa hè!"},
        {"de", "Datenschutzerklärungsbestätigung"}};
    for (const auto& [language, text] : samples) {
        SCOPED_TRACE(language);
        Label::setLanguage(language);
        Label* label = addLabel(text, {200, 70});
        EXPECT_EQ(label->missingGlyphCount(), 0);
        // Under the 30 of the style, because each sample is too long for its area at full size and
        // has to shrink.
        EXPECT_THAT(label->fittedFontSize(), testing::AllOf(testing::Gt(8), testing::Lt(30)));

        const Rect ink = inkOnScreen();
        EXPECT_GT(ink.size.width, 100);
        // Two opposite corners are enough: with both inside an upright box, all of the ink is.
        EXPECT_TRUE(label->boxInWindow().contains(ink.origin));
        EXPECT_TRUE(label->boxInWindow().contains({ink.right(), ink.top()}));
        label->removeFromParent();
    }
    // A private use code point, which the fonts are expected to lack. Its four bytes in UTF-8
    // count as one missing glyph.
    EXPECT_EQ(addLabel("\U0010FFF0")->missingGlyphCount(), 1);
}

// A path that a parent may copy by hand breaks only after its slashes: never at a hyphen, a space or between
// two letters of its own, in any language, and the marks of a name stay on their letters.
TEST_F(Text, APathBreaksOnlyAfterItsSlashes) {
    const std::string path = "/home/สมศักดิ์ ใจดี/a rather-long-folder name/lunas-workshop/ein-Ordner/設定/x.xml";
    const std::string shown = Label::breakingOnlyAfter(path, '/');
    for (const char* language : {"en", "ar", "th", "de", "ja", "zh"}) {
        SCOPED_TRACE(language);
        Label::setLanguage(language);
        // As wide as the longest part between two slashes, and no wider.
        const TextLayout layout(shown, TextStyle{.fontSize = 20}, {270, 0});
        EXPECT_EQ(layout.missingGlyphCount(), 0);
        int lines = 1;
        Rect last;
        std::size_t lastByte = 0;
        // Lines are found from the ink alone. Bytes that draw nothing, such as spaces and joiners,
        // are passed over, so lastByte is the last byte before this one that left ink.
        for (std::size_t byte = 0; byte < shown.size(); ++byte) {
            const Rect ink = layout.inkOfLetters(static_cast<int>(byte), static_cast<int>(byte) + 1);
            if (!ink.hasArea()) continue;
            // Here y grows downward. Letters of one line differ a little in height, so only a drop
            // of more than half the font size, 10 at a size of 20, counts as a new line.
            if (last.hasArea() && ink.center().y - last.center().y > layout.fontSize() / 2) {
                ++lines;
                EXPECT_EQ(shown[lastByte], '/') << "a line begins with " << shown.substr(byte);
            }
            last = ink;
            lastByte = byte;
        }
        EXPECT_GE(lines, 4);
    }
    std::string plain = shown;
    // The word joiner U+2060 takes three bytes in UTF-8. With all of them gone the path must be
    // back byte for byte, which shows that nothing else was added or lost.
    for (std::size_t joiner; (joiner = plain.find("\u2060")) != plain.npos;) plain.erase(joiner, 3);
    EXPECT_EQ(plain, path);
}

// Both languages share one code point for this character, so the language alone can pick the
// glyph. The scene is cleared before each drawing, or the second picture would hold both labels
// and differ for that reason.
TEST_F(Text, JapaneseAndChineseWriteTheSameCharacterDifferently) {
    const auto drawIn = [this](const char* language) {
        scene().removeAllChildren();
        Label::setLanguage(language);
        addLabel("直");
        return shot();
    };
    EXPECT_FALSE(std::ranges::equal(drawIn("ja").pixels(), drawIn("zh").pixels()));
}

TEST_F(Text, StartIsTheRightForArabic) {
    Label* label = addLabel("Mum", {600, 60});
    EXPECT_NEAR(inkOnScreen().left(), label->boxInWindow().left(), 5);
    // Nothing but the text changes here, so its letters decide which side is the start.
    label->setText("ماما");
    EXPECT_NEAR(inkOnScreen().right(), label->boxInWindow().right(), 5);
}

// The byte 0xFF never occurs in UTF-8. Equal sizes show that it takes the room of one U+FFFD.
TEST_F(Text, BytesThatAreNotUtf8ShowAsReplacements) {
    EXPECT_EQ(addLabel("a\xff")->size(), addLabel("a\uFFFD")->size());
}

TEST_F(Text, TypedLettersStandWhereTheyWillStay) {
    const std::string whole = "The sleeves of my dress are torn";
    Label* label = addLabel(whole, {300, 200}, Align::Center);
    const Rect all = inkOnScreen();
    const Image finished = shot();

    // The whole text is passed along with its beginning, so that centring and line breaks can
    // follow the finished text.
    label->setTypedText("The sl", whole);
    const Image begun = shot();
    EXPECT_THAT(inkOnScreen().size.width, testing::AllOf(testing::Gt(40), testing::Lt(all.size.width / 2)));
    // No pixel may be brighter than in the finished picture, give or take 2. A letter that stood
    // elsewhere would light ground that stays dark there.
    EXPECT_TRUE(std::ranges::equal(begun.pixels(), finished.pixels(),
                                   [](Color early, Color late) { return early.red <= late.red + 2; }));

    label->setTypedText("The sleeves", whole);
    EXPECT_GT(inkOnScreen().size.width, 80);
    label->setTypedText(whole, whole);
    EXPECT_TRUE(std::ranges::equal(shot().pixels(), finished.pixels()));
}

// Typing draws again only around the letters that come or go, in scripts that join letters or stack marks as
// well. On the way the pixels may differ from those of the text drawn at once by a shade; at the end not at
// all.
TEST_F(Text, LetterByLetterItEndsWithThePixelsOfTheTextDrawnAtOnce) {
    const std::pair<const char*, std::string> samples[] = {
        {"en", "Don't worry, Mum. I'll sew it into a summer dress!"},
        {"ar", "لا تقلقي يا ماما، سأخيط منه فستانًا صيفيًا!"},
        {"th", "ไม่ต้องห่วงค่ะแม่หนูจะเย็บให้"},
    };
    const auto withinAShade = [](const Image& seen, const Image& expected) {
        return std::ranges::equal(seen.pixels(), expected.pixels(), [](Color a, Color b) {
            const auto near = [](int x, int y) { return std::abs(x - y) <= 16; };
            return near(a.red, b.red) && near(a.green, b.green) && near(a.blue, b.blue) &&
                   near(a.alpha, b.alpha);
        });
    };
    const TextStyle outlined{.fontSize = 30, .color = kWhite, .outlineColor = kRed, .outlineWidth = 3};
    for (const auto& [language, whole] : samples) {
        Label::setLanguage(language);
        std::vector<std::size_t> ends;
        // Collects each byte index where a UTF-8 character starts, plus the end of the text, so
        // that no beginning cuts a character in two. Thai letters of three bytes give 0, 3, 6, 9,
        // and typed(2) is then the first six bytes. The first entry stands for no letters at all.
        for (std::size_t byte = 0; byte <= whole.size(); ++byte) {
            if (byte == whole.size() || (whole[byte] & 0xC0) != 0x80) ends.push_back(byte);
        }
        const std::size_t half = (ends.size() - 1) / 2;
        const auto typed = [&](std::size_t letters) { return whole.substr(0, ends[letters]); };
        // A new label gets this beginning as its only typed text, so its picture owes nothing to
        // earlier steps.
        const auto drawnAtOnce = [&](const std::string& beginning) {
            Label* label = addLabel(whole, {300, 200}, Align::Center);
            label->setStyle(outlined);
            label->setTypedText(beginning, whole);
            const Image image = shot();
            label->removeFromParent();
            return image;
        };
        const Image all = drawnAtOnce(whole), halfOfIt = drawnAtOnce(typed(half));

        Label* label = addLabel(whole, {300, 200}, Align::Center);
        label->setStyle(outlined);
        for (std::size_t letters = 0; letters < ends.size(); ++letters) {
            label->setTypedText(typed(letters), whole);
            // A shot is taken at every step, not only at the half, so that each beginning is
            // really drawn on top of what the step before it left.
            const Image image = shot();
            if (letters == half) {
                EXPECT_TRUE(withinAShade(image, halfOfIt)) << language;
            }
        }
        EXPECT_TRUE(std::ranges::equal(shot().pixels(), all.pixels())) << language;
        // Takes letters away again down to the half. With five entries in ends, half is 2 and the
        // body runs with 3 and then 2. The shots inside are taken only to have each step drawn.
        for (std::size_t letters = ends.size() - 1; letters-- > half;) {
            label->setTypedText(typed(letters), whole);
            shot();
        }
        EXPECT_TRUE(withinAShade(shot(), halfOfIt)) << language;
        label->removeFromParent();
    }
}

TEST_F(Text, ItIsRasterisedAtTheSizeShownButNotOnEveryFrameOfAnAnimation) {
    Label* label = addLabel("Well done!");
    std::set<float> widths;
    for (float frame = 1; frame < 200; ++frame) {
        // Grows from 0.05 by a twentieth a frame, then from frame 22 on sways between 0.9 and 1.1.
        // The scale changes on every frame, yet all 199 of them must show a texture of one width.
        label->setScale(std::min(frame / 20, 1 + 0.1f * std::sin(frame / 10)));
        widths.insert(drawFrame().at(0).width);
    }
    EXPECT_EQ(widths.size(), 1u);

    label->setScale(1.2f);
    // Once the scale has held still for these frames, the texture must have been made anew, 1.2
    // times as wide as the one used during the animation.
    for (int frame = 0; frame < 10; ++frame) drawFrame();
    EXPECT_NEAR(drawFrame().at(0).width, *widths.begin() * 1.2f, 3);
}

TEST_F(Text, ALongTextShowsToItsEndWithoutSeamsFromFewTiles) {
    std::string text = "Hello";
    for (int line = 0; line < 2000; ++line) text += "\nHello";
    Label* label = addLabel(text, {400, 0});
    label->setStyle({.fontSize = 32, .color = kWhite});
    // Puts the lower left corner of the label at that of the window, so that the last lines are
    // the ones in view.
    label->setAnchor({0, 0});
    label->setPosition({});
    ASSERT_GT(label->size().height, 70000);
    EXPECT_LE(drawFrame().size(), 4u);

    const Image image = shot();
    EXPECT_GT(inkOnScreen().size.height, 640);
    constexpr int kLinePitch = 40;
    // All lines are alike and 40 pixels apart, so each pixel must match the one a line below it. A
    // seam between two tiles, or a tile out of place, would break the repetition. The first 40
    // rows have nothing below them to compare with.
    for (int y = kLinePitch; y < image.height(); ++y) {
        for (int x = 0; x < 100; ++x) {
            ASSERT_NEAR(pixel(image, x, y).red, pixel(image, x, y - kLinePitch).red, 24) << x << ", " << y;
        }
    }
}

TEST_F(Text, ABitmapLabelLinesUpTheGlyphsThatItHas) {
    writePicture("one.png", Image(10, 20, kRed));
    writePicture("two.png", Image(14, 20, kGreen));
    writeAsset("digits.fnt", "# Digits\nglyph 1 one.png\nglyph 2 two.png\n");
    auto* label = addToScene<BitmapLabel>("digits.fnt", "2é1");
    label->setAnchor({0, 0});
    // The é has no glyph and takes no room: 14 for the 2 and 10 for the 1 make 24.
    EXPECT_EQ(label->size(), (Size{24, 20}));
    const Image image = shot();
    // Column 13 is the last of the green picture and column 14 the first of the red one, so they
    // touch without a gap or an overlap.
    EXPECT_EQ(pixel(image, 13, 5), kGreen);
    EXPECT_EQ(pixel(image, 14, 5), kRed);

    writeAsset("broken.fnt", "glyph 1\nnonsense\n");
    // A font file that cannot be read leaves the label without a size and gives a single warning
    // that names the file.
    EXPECT_EQ(create<BitmapLabel>("broken.fnt", "1")->size(), Size{});
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::HasSubstr("broken.fnt")));
}

}  // namespace
}  // namespace engine
