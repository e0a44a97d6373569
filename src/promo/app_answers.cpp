#include "promo/app_answers.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/render/image.h"
#include "engine/render/picture_formats.h"
#include "engine/render/premultiplied.h"
#include "engine/render/texture_cache.h"
#include "frame/server_answer.h"
#include "promo/app_manager.h"

using namespace engine;
using frame::ServerAnswer;

namespace promo {
namespace {

// In pixels, on the longer side.
constexpr int kLargestDownload = 2048;
constexpr int kLargestKept = 256;

APP_TYPE readApp(const rapidjson::Value& app) {
    const auto text = [&](const char* name) { return ServerAnswer::text(app, name).value_or(""); };
    return {.appId = ServerAnswer::number(app, "app_id").value_or(0),
            .appName = text("app_name"),
            .appLink = text("app_link"),
            .appImage = text("app_image"),
            .acImage2 = text("ac_image2"),
            .acImage1 = text("ac_image1"),
            .isRecommend = ServerAnswer::number(app, "is_recommend").value_or(0) != 0};
}

std::string packageOf(const std::string& link) {
    const std::size_t equals = link.find('=');
    return equals == link.npos ? link : link.substr(equals + 1);
}

Color averageOfBlock(const Image& image, int left, int top, int side) {
    int red = 0, green = 0, blue = 0, alpha = 0, count = 0;
    for (int row = top; row < std::min(top + side, image.height()); ++row) {
        for (int column = left; column < std::min(left + side, image.width()); ++column, ++count) {
            const Color pixel = premultiplied(image.at(column, row));
            red += pixel.red;
            green += pixel.green;
            blue += pixel.blue;
            alpha += pixel.alpha;
        }
    }
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    return straightened({mean(red), mean(green), mean(blue), mean(alpha)});
}

Image shrunk(Image image) {
    const auto blocks = [](int length, int block) { return (length + block - 1) / block; };
    const int side = blocks(std::max(image.width(), image.height()), kLargestKept);
    if (side <= 1) return image;
    Image small(blocks(image.width(), side), blocks(image.height(), side));
    for (int row = 0; row < small.height(); ++row) {
        for (int column = 0; column < small.width(); ++column) {
            small.at(column, row) = averageOfBlock(image, column * side, row * side, side);
        }
    }
    return small;
}

Size sizeOf(const Image& image) {
    return {static_cast<float>(image.width()), static_cast<float>(image.height())};
}

}  // namespace

std::vector<APP_TYPE> readApps(std::string_view body) {
    const ServerAnswer answer(body);
    const rapidjson::Value& elements = ServerAnswer::member(answer.data(), "apps");
    std::vector<APP_TYPE> apps;
    if (!elements.IsArray()) return apps;
    for (const rapidjson::Value& element : elements.GetArray()) {
        if (element.IsObject()) apps.push_back(readApp(element));
    }
    return apps;
}

ListAnswer readList(std::string_view body, std::vector<std::string> installed) {
    // The game is installed wherever it runs, whether or not the host can list what is.
    installed.emplace_back(AppManager::kOwnPackage);
    ListAnswer answer;
    for (APP_TYPE& app : readApps(body)) {
        answer.loads = true;
        const std::string package = packageOf(app.appLink);
        if (std::ranges::count(installed, package) > 0) {
            if (package == AppManager::kOwnPackage) answer.selfRecommend = app.isRecommend;
        } else if (answer.apps.size() < AppManager::kLongestList &&
                   !AppManager::ishadValueFromVector(answer.apps, app)) {
            answer.apps.push_back(std::move(app));
        }
    }
    return answer;
}

// A file that is whole may still hold pixels that cannot be decoded, so each is decoded before it is taken;
// one of a size to keep is then kept as it came, and decoded again only to be shown.
std::shared_ptr<const AppIcon> AppIcon::read(std::string_view body) {
    if (!measurePicture(body, kLargestDownload)) return nullptr;
    std::optional<Image> image = Image::decode(body, kLargestDownload);
    if (!image) return nullptr;
    if (std::max(image->width(), image->height()) <= kLargestKept)
        return std::shared_ptr<const AppIcon>(new AppIcon(std::string(body), sizeOf(*image)));
    const Image small = shrunk(std::move(*image));
    std::string packed = small.toPng();
    if (packed.empty()) return nullptr;
    return std::shared_ptr<const AppIcon>(new AppIcon(std::move(packed), sizeOf(small)));
}

Image AppIcon::picture() const {
    return Image::decode(*packed_, kLargestDownload).value_or(Image());
}

std::shared_ptr<Texture> AppIcon::texture() const {
    return director().textures().fromPacked(packed_, size_, kLargestDownload);
}

}  // namespace promo
