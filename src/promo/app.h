#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace promo {

/// A downloaded icon. Until it is shown it is kept packed, as a picture file, a tenth the size of its pixels.
class AppIcon final {
public:
    /// Null for what is no picture, one whose pixels cannot be decoded, or a huge one. It decodes the
    /// picture, which takes a good part of a frame, on any thread.
    static std::shared_ptr<const AppIcon> read(std::string_view body);

    /// Its pixels, no larger than it is ever shown.
    engine::Image picture() const;
    /// The same to draw: in real play it is decoded in the background, and shows a frame or two later.
    std::shared_ptr<engine::Texture> texture() const;

private:
    AppIcon(std::string packed, engine::Size size)
        : packed_(std::make_shared<const std::string>(std::move(packed))), size_(size) {}

    std::shared_ptr<const std::string> packed_;
    engine::Size size_;
};

/// The server's three lists, in the order in which their icons are fetched.
enum class AppList { Exit, New, Hot };

/// One promoted app. Copies share its icon.
struct APP_TYPE {
    int appId = 0;
    std::string appName;
    /// The store link. What follows its first "=" is the app's package id.
    std::string appLink;
    /// Where the icon is.
    std::string appImage;
    std::string acImage2;
    std::string acImage1;
    /// Null until it has been downloaded.
    std::shared_ptr<const AppIcon> icon{};
    bool isRecommend = false;
};

}  // namespace promo
