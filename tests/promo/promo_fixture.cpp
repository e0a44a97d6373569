#include "promo/promo_fixture.h"

#include "engine/render/background_work.h"
#include "promo/app_wall.h"

using namespace engine;

namespace support {

PromoFixture::PromoFixture() : icon_(png(8, 8)) {}

PromoFixture::Names PromoFixture::numbered(const std::string& prefix, int count) {
    Names names;
    for (int number = 0; number < count; ++number) names.push_back(prefix + std::to_string(number));
    return names;
}

std::string PromoFixture::png(int width, int height) {
    return Image(width, height, {90, 170, 230}).toPng();
}

std::string PromoFixture::app(const std::string& name) {
    server.answer("/icon?" + name, icon_);
    return R"({"app_name":")" + name + R"(","app_link":")" + linkOf(name) + R"(","app_image":")" +
           server.address() + "/icon?" + name + "\"}";
}

std::string PromoFixture::listOf(const std::vector<std::string>& elements) {
    std::string apps;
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
    ASSERT_TRUE(eventually([] {
        director().http().deliver();
        director().background().deliver();
        return director().http().pendingCount() == 0 && director().background().pendingCount() == 0;
    }));
}

void PromoFixture::passOnline(Seconds time) {
    for (long steps = std::lround(time / kStep); steps > 0; --steps) {
        awaitAnswers();
        step();
    }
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
    for (const auto& call : host().takeCalls()) {
        if (call.method == "onApp" || call.method == "onDownApp") links.push_back(call.argument);
    }
    return links;
}

void PromoFixture::choose(std::string_view dialog, std::string_view button) {
    const auto* view = root().child<frame::BaseView>(dialog);
    ASSERT_TRUE(view) << dialog;
    tap(view->ui(button));
    pass(0.6_s);
}

void PromoFixture::closeWall() {
    const Node* wall = view<promo::AppView>();
    ASSERT_TRUE(wall);
    tap(wall->children().back()->child("close"));
    pass(0.9_s);
}

}  // namespace support
