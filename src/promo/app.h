#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
}

namespace promo {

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
    std::shared_ptr<const engine::Image> icon{};
    bool isRecommend = false;
};

}  // namespace promo
