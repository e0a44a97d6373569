// The promotion server of `bench promotion`, in a process of its own: the HTTP library brings TLS and
// compression libraries with it, which in the bench's process would count against the game's memory.
//
//   promotion_server icons SIDE APPS_PER_LIST
//   promotion_server brackets
//
// Prints its address and then the size of each icon in bytes, a line each. Every list is answered with a 503
// until a line arrives on the standard input; then with the case's answers. It ends with its input.
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "support/loopback_server.h"

namespace {

const char* const kLists[] = {"/port/api/appList?type=1", "/port/api/appList?type=2",
                              "/port/api/appList?type=5"};
/// The largest answer that the game takes is 4 MiB.
constexpr std::size_t kNestingDepth = (2 << 20) - 64;

/// One that packs about as badly as a photo, so that decoding it costs what it would.
std::string iconOfSide(int side) {
    engine::Image image(side, side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto mix = [&](int a, int b) {
                return static_cast<std::uint8_t>((a * column + b * row) ^ (row >> 3));
            };
            image.at(column, row) = {mix(3, 1), mix(1, 5), mix(7, 2), 255};
        }
    }
    return image.toPng();
}

/// Each list with so many apps, whose icons are all the same picture.
void serveApps(support::LoopbackServer& server, int appsPerList, const std::string& icon) {
    server.answer("/icon", icon);
    for (const char* list : kLists) {
        std::string apps;
        for (int number = 0; number < appsPerList; ++number) {
            const std::string name =
                std::string(1, list[std::string_view(list).size() - 1]) + "app" + std::to_string(number);
            apps += (apps.empty() ? "" : ",") + (R"({"app_name":")" + name + R"(","app_link":"store?id=)" +
                                                 name + R"(","app_image":")" + server.address() + "/icon\"}");
        }
        server.answer(list, R"({"data":{"apps":[)" + apps + "]}}");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (!(kind == "icons" && argc == 4) && !(kind == "brackets" && argc == 2)) {
        std::cerr << "usage: promotion_server icons SIDE APPS_PER_LIST | brackets\n";
        return 2;
    }
    support::LoopbackServer server;
    for (const char* list : kLists) server.answer(list, "", 503);
    const std::string icon = kind == "icons" ? iconOfSide(std::stoi(argv[2])) : "";
    std::cout << server.address() << '\n' << icon.size() << std::endl;

    std::string line;
    if (!std::getline(std::cin, line)) return 0;
    if (kind == "icons") {
        serveApps(server, std::stoi(argv[3]), icon);
    } else {
        const std::string brackets = std::string(kNestingDepth, '[') + std::string(kNestingDepth, ']');
        for (const char* list : kLists) server.answer(list, brackets);
    }
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
