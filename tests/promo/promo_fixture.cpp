/*
 * Builds the server's answers and moves the game along while they arrive. Lists are assembled as
 * JSON text from app entries, and making an entry also registers its icon, so a served list can be
 * followed by the game down to its pictures. Waiting alternates between delivering network and
 * background results and advancing game time by single steps. The image helpers take a valid PNG
 * or JPEG and swap its coded pixels for the caller's bytes, leaving the headers intact.
 */
#include "promo/promo_fixture.h"

#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <memory>

#include "engine/render/background_work.h"
#include "promo/app_wall.h"

using namespace engine;

namespace support {
namespace {

constexpr Color kIconColor{90, 170, 230};

std::size_t bigEndian(std::string_view bytes) {
    std::size_t value = 0;
    // Read as unsigned, since a negative char would be extended with one bits and spoil the bytes
    // already gathered. The bytes 1 and 2 give 1 * 256 + 2 = 258.
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

std::string bigEndianBytes(std::size_t value, int length) {
    std::string bytes;
    // Starts with the highest byte: 258 in four bytes becomes 0, 0, 1, 2.
    for (int shift = 8 * (length - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xff);
    return bytes;
}

}  // namespace

std::string pngWithPixelData(int width, int height, std::string_view compressed) {
    std::string png = Image(width, height, kIconColor).toPng();
    // A chunk: four bytes of length, four of type, the data, and the checksum of type and data.
    const std::size_t type = png.find("IDAT");
    const std::string chunk = "IDAT" + std::string(compressed);
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));
    // Replaces the first IDAT chunk whole, from its length four bytes before the type to its
    // checksum. The 12 covers length, type and checksum, so a chunk with 20 bytes of data takes up
    // 32. The new length counts the data alone, while the checksum also covers the type.
    png.replace(type - 4, 12 + bigEndian(png.substr(type - 4, 4)),
                bigEndianBytes(compressed.size(), 4) + chunk + bigEndianBytes(sum, 4));
    return png;
}

std::string compressed(std::string_view bytes) {
    // The worst case is reserved first; compress then writes the true size back, and the string is
    // cut to it.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

std::string jpegWithScan(int width, int height, std::string_view scan) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGB(surface->format, kIconColor.red, kIconColor.green, kIconColor.blue));
    // The encoded picture must fit into these 64 KiB.
    std::string jpeg(1 << 16, '\0');
    SDL_RWops* file = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    // SDL_FALSE leaves the stream open, because its position afterwards tells how many bytes were
    // written.
    IMG_SaveJPG_RW(surface.get(), file, SDL_FALSE, 90);
    jpeg.resize(static_cast<std::size_t>(SDL_RWtell(file)));
    SDL_RWclose(file);
    // Segments of 0xff, a marker and two bytes of length, up to the scan's header; the scan then runs to the
    // end marker.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at + 1] != '\xda') at += 2 + bigEndian(jpeg.substr(at + 2, 2));
    // Steps over the scan's header too, which is kept because the decoder needs it before the new
    // scan.
    at += 2 + bigEndian(jpeg.substr(at + 2, 2));
    return jpeg.substr(0, at) + std::string(scan) + "\xff\xd9";
}

PromoFixture::PromoFixture() : icon_(png(8, 8)) {}

PromoFixture::Names PromoFixture::numbered(const std::string& prefix, int count) {
    Names names;
    for (int number = 0; number < count; ++number) names.push_back(prefix + std::to_string(number));
    return names;
}

std::string PromoFixture::png(int width, int height) {
    return Image(width, height, kIconColor).toPng();
}

std::string PromoFixture::app(const std::string& name) {
    // Names go unescaped into both the address and the JSON, so they must hold no quotes,
    // backslashes or spaces.
    server.answer("/icon?" + name, icon_);
    return R"({"app_name":")" + name + R"(","app_link":")" + linkOf(name) + R"(","app_image":")" +
           server.address() + "/icon?" + name + "\"}";
}

std::string PromoFixture::listOf(const std::vector<std::string>& elements) {
    std::string apps;
    // A comma goes before each element but the first; no elements give a valid empty array.
    for (const std::string& element : elements) apps += (apps.empty() ? "" : ",") + element;
    return R"({"data":{"apps":[)" + apps + "]}}";
}

std::string PromoFixture::listNamed(const Names& names) {
    std::vector<std::string> elements;
    for (const std::string& name : names) elements.push_back(app(name));
    return listOf(elements);
}

void PromoFixture::serveLists(int newApps, int hotApps, int exitApps) {
    server.answer(kNewList, listNamed(numbered("new", newApps)));
    server.answer(kHotList, listNamed(numbered("hot", hotApps)));
    server.answer(kExitList, listNamed(numbered("exit", exitApps)));
}

void PromoFixture::start(Scene scene) {
    launch({.scene = scene, .server = server.address()});
}

void PromoFixture::startLoaded(Scene scene) {
    start(scene);
    passOnline(2_s);
}

void PromoFixture::awaitAnswers() {
    // Delivering one answer can start further work, as a list leads to requests for its icons, so
    // both queues are delivered and counted again until a single pass finds them empty.
    ASSERT_TRUE(eventually([] {
        director().http().deliver();
        director().background().deliver();
        return director().http().pendingCount() == 0 && director().background().pendingCount() == 0;
    }));
}

void PromoFixture::passOnline(Seconds time) {
    // Rounded because the quotient may fall just short of a whole number: 35.9999 has to mean 36
    // steps and not 35.
    for (long steps = std::lround(time / kStep); steps > 0; --steps) {
        awaitAnswers();
        step();
    }
    // The last step may have asked for something as well.
    awaitAnswers();
}

PromoFixture::Names PromoFixture::namesIn(promo::AppList list) {
    Names names;
    for (const promo::APP_TYPE& each : manager().apps(list)) names.push_back(each.appName);
    return names;
}

PromoFixture::Names PromoFixture::shownSlots(std::string_view holders) {
    Names names;
    for (const Node* holder : allShown(holders)) {
        for (const Node* slot : holder->children()) {
            if (slot->isVisible()) names.push_back(slot->name());
        }
    }
    return names;
}

PromoFixture::Names PromoFixture::takeOpenedLinks() {
    Names links;
    // This empties the host's whole record, so calls of other kinds are gone for a later check
    // too.
    for (const auto& call : host().takeCalls()) {
        if (call.method == "onApp" || call.method == "onDownApp") links.push_back(call.argument);
    }
    return links;
}

void PromoFixture::choose(std::string_view dialog, std::string_view button) {
    // A failed assertion leaves only this helper; the calling test runs on.
    const auto* view = root().child<frame::BaseView>(dialog);
    ASSERT_TRUE(view) << dialog;
    tap(view->ui(button));
    pass(0.6_s);
}

void PromoFixture::closeWall() {
    const Node* wall = view<promo::AppView>();
    ASSERT_TRUE(wall);
    // The close button is looked up under the wall's last child, so this depends on the order in
    // which the wall adds its children.
    tap(wall->children().back()->child("close"));
    pass(0.9_s);
}

}  // namespace support
