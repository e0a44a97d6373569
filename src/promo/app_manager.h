#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "promo/app.h"
#include "promo/app_answers.h"

namespace engine {
struct HttpResponse;
}

namespace promo {

/// Fetches the lists of promoted apps and their icons, and holds them for the run. A list that has loaded
/// never changes, but for its icons. Nobody is told when something arrives: the views look again.
class AppManager final : public engine::Singleton<AppManager> {
public:
    /// The package id under which the server lists this game.
    static constexpr const char* kOwnPackage = "lunasworkshop";
    /// Every icon stays in memory, so a list takes no more apps than this.
    static constexpr std::size_t kLongestList = 300;
    static constexpr int kNoApp = -1;
    static constexpr int kBadgeRows = 6;
    static constexpr int kBadgesAreApart = 666;

    AppManager();

    // Each asks for its list, unless that is on its way or answered. A failed request is repeated.
    void addXinAppHttp() { askForList(AppList::New); }
    void addHuoBaoAppHttp() { askForList(AppList::Hot); }
    void addTuiChuAppHttp() { askForList(AppList::Exit); }
    void onResponseCallback(engine::HttpResponse response);

    const std::vector<APP_TYPE>& apps(AppList list) const { return lists_[slotOf(list)].apps; }
    const std::vector<APP_TYPE>& xinList() const { return apps(AppList::New); }
    const std::vector<APP_TYPE>& huoBaoList() const { return apps(AppList::Hot); }
    const std::vector<APP_TYPE>& tuiChuList() const { return apps(AppList::Exit); }
    /// A fourth list, which no answer fills.
    const std::vector<APP_TYPE>& spareList() const { return spareList_; }

    bool isLoaded(AppList list) const { return lists_[slotOf(list)].loaded; }
    bool isXin() const { return isLoaded(AppList::New); }
    bool isHuoBao() const { return isLoaded(AppList::Hot); }
    bool isTuiChu() const { return isLoaded(AppList::Exit); }

    /// Does nothing when there is no such entry, or its icon is there or on its way.
    void askForIcon(AppList list, int index);
    void addPngHttp(int index) { askForIcon(AppList::New, index); }
    void addPngHttp2(int index) { askForIcon(AppList::Exit, index); }
    void addPngHttp3(int index) { askForIcon(AppList::Hot, index); }
    void onResponseCallbackApp(engine::HttpResponse response);
    /// The app's icon came as something that can never be shown, again and again, and is asked for no more.
    /// The views leave the app out.
    bool isIconLost(AppList list, const APP_TYPE& app) const;

    /// Whether the server recommends this game itself.
    bool selfRecommend() const { return selfRecommend_; }
    /// Which of the wall's patterns of badges marks the new apps in this run.
    int badgeRow() const { return badgeRow_; }
    /// The positions in the hot list that carry a badge.
    const std::array<int, 6>& hotBadge() const { return hotBadge_; }
    /// Sorts the hot badges and names one that is too close to its neighbour, or gives `kBadgesAreApart`.
    int getNotGoodIndex();

    /// True until a wall of apps has closed.
    bool getisFirst() const { return isFirst_; }
    void setisFirst(bool isFirst) { isFirst_ = isFirst; }

    /// Two apps count as the same when their links are.
    template <class T>
    static bool ishadValueFromVector(const std::vector<T>& list, const T& value) {
        return std::ranges::any_of(list, [&](const T& each) { return identity(each) == identity(value); });
    }

private:
    struct List {
        std::vector<APP_TYPE> apps;
        bool loaded = false;
        int failures = 0;
    };
    struct IconTries {
        int failures = 0;
        int unusable = 0;
    };

    static std::size_t slotOf(AppList list) { return static_cast<std::size_t>(list); }
    static const std::string& identity(const std::string& text) { return text; }
    static const std::string& identity(const APP_TYPE& app) { return app.appLink; }

    void askForList(AppList list);
    static std::string iconTag(AppList list, const APP_TYPE& app);
    void take(AppList list, ListAnswer answer);
    void take(const std::string& iconTag, std::shared_ptr<const AppIcon> icon);
    void countUnusable(const std::string& iconTag);
    void drawHotBadges();
    void startIconTicker();
    void askForNextIcon();
    void allowIconRetry(const std::string& tag);

    std::array<List, 3> lists_;
    std::vector<APP_TYPE> spareList_;
    int badgeRow_;
    std::array<int, 6> hotBadge_{1, 6, 10, 20, 30, 40};
    bool selfRecommend_ = true;
    bool isFirst_ = true;
    /// The requests that must not be sent now.
    std::vector<std::string> appHttpTags_;
    std::vector<std::string> pngHttpTags_;
    std::map<std::string, IconTries> iconTries_;
    std::set<std::string> lostIcons_;
};

/// Reports a download to the server.
void addTongJi(int appId);

}  // namespace promo
