#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
}

namespace promo {

/// A downloaded icon. Until it is shown it is kept packed, as a picture file, a tenth the size of its pixels.
class AppIcon final {
public:
    /// Null for what is no picture, or a huge one.
    static std::shared_ptr<const AppIcon> read(std::string_view body);

    /// Its pixels, no larger than it is ever shown.
    engine::Image picture() const;

private:
    explicit AppIcon(std::string packed) : packed_(std::move(packed)) {}

    std::string packed_;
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
