#include "promo/app_manager.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/render/background_work.h"
#include "engine/scene/node.h"
#include "frame/data_manager.h"
#include "promo/app_answers.h"

using namespace engine;
using namespace frame;

namespace promo {
namespace {

/// How a list and its icons are asked for.
struct Source {
    AppList list;
    const char* type;
    const char* tag;
    const char* iconTagPrefix;
};

constexpr std::array kSources{Source{AppList::Exit, "1", "http_tuichu_app", "tuichu_"},
                              Source{AppList::New, "2", "http_xin_app", "xin_"},
                              Source{AppList::Hot, "5", "http_huobao_app", "huobao_"}};

constexpr const char* kTickerName = "http_request_node";
constexpr Seconds kTickTime = 0.02_s;
constexpr Seconds kLongestPause = 60_s;

/// An icon that came as something that can never be shown is asked for so many times, in case the server
/// was caught in the middle of a change, and then given up.
constexpr int kTriesOfAnUnusableIcon = 3;

constexpr int kAppsInFirstLayer = 6;
constexpr int kBadgeDistance = 2;
/// A shorter list may have no room to keep six badges apart.
constexpr int kAppsToSpreadBadges = 15;

/// 1 s, doubling with every further failure.
Seconds pauseAfter(int failures) {
    return std::min(std::ldexp(1_s, failures - 1), kLongestPause);
}

void askServer(const std::string& path, std::string tag, HttpClient::Completion completion) {
    HttpClient& http = director().http();
    http.get(http.serverAddress() + path, std::move(tag), std::move(completion));
}

}  // namespace

AppManager::AppManager() : badgeRow_(std::rand() % kBadgeRows) {}

void AppManager::askForList(AppList list) {
    const Source& source = kSources[slotOf(list)];
    const std::string tag = source.tag;
    if (ishadValueFromVector(appHttpTags_, tag)) return;
    askServer(std::string("/port/api/appList?type=") + source.type, tag,
              [this](HttpResponse response) { onResponseCallback(std::move(response)); });
    appHttpTags_.push_back(tag);
}

void AppManager::onResponseCallback(HttpResponse response) {
    const auto source = std::ranges::find(kSources, response.tag, &Source::tag);
    if (source == kSources.end()) return;
    List& list = lists_[slotOf(source->list)];

    if (!response.succeeded) {
        std::erase(appHttpTags_, response.tag);
        director().runningScene()->run(
            after(pauseAfter(++list.failures), [this, source] { askForList(source->list); }));
        logDebug("http fail: %s", response.error.c_str());
        return;
    }
    if (list.loaded) return;

    // A long answer would stall the game while it is read.
    director().background().run<ListAnswer>(
        [body = std::move(response.body), installed = DataManager::getInstance()->getAppList()] {
            return readList(body, installed);
        },
        [this, source](ListAnswer answer) { take(source->list, std::move(answer)); });
}

void AppManager::take(AppList which, ListAnswer answer) {
    List& list = lists_[slotOf(which)];
    if (list.loaded) return;
    list.loaded = answer.loads;
    if (answer.selfRecommend) selfRecommend_ = *answer.selfRecommend;
    for (APP_TYPE& app : answer.apps) {
        logDebug("App list: %s, with the pictures %s %s %s", app.appName.c_str(), app.appImage.c_str(),
                 app.acImage1.c_str(), app.acImage2.c_str());
        list.apps.push_back(std::move(app));
    }

    if (which == AppList::Hot) drawHotBadges();
    if (isXin() && isHuoBao() && isTuiChu()) {
        DataManager::getInstance()->setISAPPQUEST(true);
        startIconTicker();
    }
}

void AppManager::drawHotBadges() {
    const int count = static_cast<int>(huoBaoList().size());
    hotBadge_[0] = std::rand() % kAppsInFirstLayer;
    if (count == 0) return;
    std::generate(hotBadge_.begin() + 1, hotBadge_.end(), [count] { return std::rand() % count; });
    if (count < kAppsToSpreadBadges) return;
    for (int crowded = getNotGoodIndex(); crowded != kBadgesAreApart; crowded = getNotGoodIndex()) {
        hotBadge_[static_cast<std::size_t>(crowded)] = std::rand() % count;
    }
}

int AppManager::getNotGoodIndex() {
    std::ranges::sort(hotBadge_);
    const auto pair =
        std::ranges::adjacent_find(hotBadge_, [](int low, int high) { return high - low < kBadgeDistance; });
    if (pair == hotBadge_.end()) return kBadgesAreApart;
    return static_cast<int>(pair - hotBadge_.begin()) + (pair[0] < pair[1] ? 1 : 0);
}

void AppManager::startIconTicker() {
    Node* scene = director().runningScene();
    if (!scene || scene->child(kTickerName)) return;
    auto* ticker = create<Node>();
    ticker->setName(kTickerName);
    scene->addChild(ticker);
    ticker->run(forever(after(kTickTime, [this] { askForNextIcon(); })));
}

// Names the same entry until its icon has come, so the downloads run one after another.
void AppManager::askForNextIcon() {
    for (const Source& source : kSources) {
        const std::vector<APP_TYPE>& list = apps(source.list);
        const auto bare = std::find_if(list.rbegin(), list.rend(), [&](const APP_TYPE& app) {
            return !app.icon && !isIconLost(source.list, app);
        });
        if (bare != list.rend()) return askForIcon(source.list, static_cast<int>(list.rend() - bare) - 1);
    }
}

std::string AppManager::iconTag(AppList list, const APP_TYPE& app) {
    return kSources[slotOf(list)].iconTagPrefix + app.appName;
}

bool AppManager::isIconLost(AppList list, const APP_TYPE& app) const {
    return !app.icon && lostIcons_.contains(iconTag(list, app));
}

void AppManager::askForIcon(AppList list, int index) {
    if (index < 0 || index >= std::ssize(apps(list))) return;
    const APP_TYPE& app = apps(list)[static_cast<std::size_t>(index)];
    const std::string tag = iconTag(list, app);
    if (app.icon || ishadValueFromVector(pngHttpTags_, tag)) return;
    director().http().get(app.appImage, tag,
                          [this](HttpResponse response) { onResponseCallbackApp(std::move(response)); });
    pngHttpTags_.push_back(tag);
}

void AppManager::onResponseCallbackApp(HttpResponse response) {
    if (!response.succeeded) {
        logDebug("http fail: %s", response.error.c_str());
        return response.mayPass ? allowIconRetry(response.tag) : countUnusable(response.tag);
    }
    // Its tag stays while it is decoded, so nothing asks for it again meanwhile.
    director().background().run<std::shared_ptr<const AppIcon>>(
        [body = std::move(response.body)] { return AppIcon::read(body); },
        [this, tag = response.tag](std::shared_ptr<const AppIcon> icon) { take(tag, std::move(icon)); });
}

void AppManager::take(const std::string& tag, std::shared_ptr<const AppIcon> icon) {
    if (!icon) {
        logDebug("http fail: Not a usable picture");
        return countUnusable(tag);
    }
    logDebug("http png success");
    for (const Source& source : kSources) {
        for (APP_TYPE& app : lists_[slotOf(source.list)].apps) {
            if (!app.icon && iconTag(source.list, app) == tag) app.icon = icon;
        }
    }
}

// The views wait for each icon in turn, so one that cannot be shown is let go of soon.
void AppManager::countUnusable(const std::string& tag) {
    if (++iconTries_[tag].unusable < kTriesOfAnUnusableIcon) {
        std::erase(pngHttpTags_, tag);
        return;
    }
    // Its tag is kept, so that nothing asks for it again.
    logDebug("Gave up the icon %s", tag.c_str());
    lostIcons_.insert(tag);
}

// Whoever wants the icon keeps asking, so holding on to its tag is what paces the attempts.
void AppManager::allowIconRetry(const std::string& tag) {
    const auto allow = [this, tag] { std::erase(pngHttpTags_, tag); };
    const int earlierFailures = iconTries_[tag].failures++;
    if (earlierFailures == 0) {
        allow();
    } else {
        director().runningScene()->run(after(pauseAfter(earlierFailures), allow));
    }
}

void addTongJi(int appId) {
    askServer("/port/api/appDown?app_id=" + std::to_string(appId), {}, {});
}

}  // namespace promo
