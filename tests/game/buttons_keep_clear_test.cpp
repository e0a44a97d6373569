// Every window shape from 4:3 to 21:9, and two squarer ones, keeps the buttons apart and out of the way of
// the pieces that lie or move near them. A failure names the two parts and their boxes; LUNA_SCREENSHOTS
// keeps a picture.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/widgets/slider.h"
#include "kit/lists/item_list.h"
#include "kit/lists/tool_box.h"
#include "levels/level2/chip_popup.h"
#include "levels/level2/screw_popup.h"
#include "levels/level2/wheel_popup.h"
#include "levels/level2/wire_popup.h"
#include "levels/level3/assembling.h"
#include "levels/level3/night_sky.h"
#include "levels/level3/tube_making.h"
#include "levels/mini_game.h"
#include "promo/more_games_button.h"
#include "screens/language/language_bubble.h"
#include "screens/policy/policy_button.h"
#include "screens/rating/rate_button.h"
#include "screens/service/service_button.h"
#include "support/player/level_fixture.h"

using namespace engine;
using namespace frame;
using testing::IsEmpty;

namespace support {
namespace {

constexpr Size kShapes[] = {kDesignSize, {1024, 768}, {1280, 1024}, {800, 800}, {1920, 1080}, {2560, 1080}};

/// A place on a screen, reached by playing.
struct Moment {
    const char* name;
    int level;  // 0 is the home screen
    bool (*reached)(LevelPlayer&);
};

/// A tray pop-up of that class whose first piece can be taken.
template <class PopUp>
bool trayOpen(LevelPlayer& player) {
    return player.view<PopUp>() && player.usable("ui/uhy_ui1");
}

bool panAtRest(LevelPlayer& player) {
    const Node* pan = player.shown("root/guo");
    return pan && !pan->parent()->hasActions();
}

const Moment kMoments[] = {
    {"home", 0, [](LevelPlayer& p) { return p.usable("kaishi") != nullptr; }},
    {"level1_sewing", 1, [](LevelPlayer& p) { return p.usable("root/zhen") != nullptr; }},
    {"level1_dressing", 1, [](LevelPlayer& p) { return p.openList() && p.usable("tool1/zhuangshi"); }},
    {"level2_screws", 2, [](LevelPlayer& p) { return p.usable("uhy_luosidao") != nullptr; }},
    {"level2_circuit_board", 2, [](LevelPlayer& p) { return p.usable("uhy_jiu1") != nullptr; }},
    {"level2_wires", 2, trayOpen<levels::ZUPAGK2DXView>},
    {"level2_wheels", 2, trayOpen<levels::ZUPAGK2LDView>},
    {"level3_laser", 3, [](LevelPlayer& p) { return p.usable("ygt_jiguang") != nullptr; }},
    {"level3_assembling", 3, [](LevelPlayer& p) { return p.usable("luosidao") != nullptr; }},
    {"level3_night_sky", 3,
     [](LevelPlayer& p) {
         const auto* sky = p.view<levels::ZUPAGK3YeKongView>();
         return sky && sky->ui<Slider>("slider")->isEnabled();
     }},
    // The pan waits beside the colours, and then moves over to make room for the brush.
    {"level4_colors", 4, [](LevelPlayer& p) { return p.openList() && panAtRest(p); }},
    {"level4_painting", 4, [](LevelPlayer& p) { return p.usable("sy/shua") && panAtRest(p); }},
    {"level5_carving", 5, [](LevelPlayer& p) { return p.usable("root/qianbi") != nullptr; }},
    {"level6_machine", 6,
     [](LevelPlayer& p) {
         const Node* head = p.shown("frj_shang");
         return head && head->opacity() == 255 && !head->hasActions();
     }},
};

struct Part {
    std::string name;
    Rect box;
};

/// A frame that is round, such as the eyepiece's rim: what lies inside it is the picture, not the frame.
struct Ring {
    std::string name;
    Vec2 center;
    float inner;
    float outer;

    bool touches(const Rect& box) const {
        const auto distance = [&](float x, float y) { return std::hypot(x - center.x, y - center.y); };
        const float nearest = distance(std::clamp(center.x, box.left(), box.right()),
                                       std::clamp(center.y, box.bottom(), box.top()));
        float farthest = 0;
        for (const float x : {box.left(), box.right()}) {
            for (const float y : {box.bottom(), box.top()}) farthest = std::max(farthest, distance(x, y));
        }
        return nearest < outer && farthest > inner;
    }
};

bool isSeen(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible() || node->opacity() == 0) return false;
    }
    return true;
}

/// The home screen's corner views and the bar's more-games button, which are tapped as a whole.
std::string cornerViewName(Node& node) {
    if (dynamic_cast<promo::MoreGamesView*>(&node)) return "more games";
    if (dynamic_cast<screens::KeFuBtnView*>(&node)) return "customer service";
    if (dynamic_cast<screens::RateUsView*>(&node)) return "rate us";
    if (dynamic_cast<screens::YinSiZhengCeView*>(&node)) return "privacy";
    if (dynamic_cast<screens::LanguagePaoPaoView*>(&node)) return "language bubble";
    return "";
}

std::string describe(const Rect& box) {
    std::ostringstream text;
    text.precision(0);
    text << std::fixed << "(" << box.left() << ".." << box.right() << ", " << box.bottom() << ".."
         << box.top() << ")";
    return text.str();
}

std::string sizeName(Size shape) {
    return std::to_string(static_cast<int>(shape.width)) + "x" +
           std::to_string(static_cast<int>(shape.height));
}

std::string nameOf(const Moment& moment, Size shape) {
    return std::string(moment.name) + "_" + sizeName(shape);
}

class ButtonsKeepClear : public LevelFixture, public testing::WithParamInterface<std::tuple<Moment, Size>> {
protected:
    const Moment& moment() const { return std::get<0>(GetParam()); }
    Size shape() const { return std::get<1>(GetParam()); }

    void reach() {
        if (moment().level == 0) {
            launch({.scene = CURRENTSCENE::Home, .size = shape()});
            ASSERT_TRUE(waitUntil([&] { return moment().reached(*this); }));
        } else {
            openLevel(moment().level, shape());
            ASSERT_TRUE(playUntil([&] { return moment().reached(*this); }));
        }
        pass(1_s);
        screenshot(nameOf(moment(), shape()));
    }

    void add(std::vector<Part>& parts, std::string name, const Node* node) {
        if (isSeen(node)) parts.push_back({std::move(name), levels::drawnBox(node)});
    }

    /// What a child taps: the bar's buttons (named after their pictures), the home screen's corner views and
    /// the more-games buttons whole, OK buttons, the item list's strip and the tools of a tool bar.
    std::vector<Part> buttons() {
        std::vector<Part> parts;
        const auto named = [&](std::string_view prefix) {
            for (Node* node : nodesWhere([&](Node& n) { return n.name().starts_with(prefix); })) {
                add(parts, node->name(), node);
            }
        };
        named("mainbtn_");
        named("btn_ok");
        named("kaishi");
        for (Node* node : nodesWhere([](Node& n) { return !cornerViewName(n).empty(); })) {
            add(parts, cornerViewName(*node), node);
        }
        if (auto* list = openList()) add(parts, "the item list", list->ui("bg"));
        if (auto* bar = view<kit::ToolView>(); bar && !bar->hasActions()) {
            for (Node* group : bar->ui("tool")->children()) {
                for (Node* tool : group->children()) {
                    if (tool->name() != "noclick") add(parts, "tool " + tool->name(), tool);
                }
            }
            if (Node* toggle = bar->ui("up")) add(parts, "tool bar's up", toggle);
        }
        return parts;
    }

    /// Pieces of a mini-game that come close to the buttons: the pan, the sewing machine, and the frames of
    /// the cutting mat and of the pop-ups.
    std::vector<Part> pieces() {
        std::vector<Part> parts;
        for (const char* path : {"root/guo", "frj_shang", "iju_frj_xia"}) {
            for (Node* node : allShown(path)) add(parts, path, node);
        }
        if (auto* making = view<levels::ZUPAGK3ZhiZuoView>()) add(parts, "cutting mat", making->ui("mat"));
        if (auto* popUp = view<levels::ZUPAGK2LSView>()) add(parts, "screw pop-up", popUp->ui("root/bench"));
        if (auto* popUp = view<levels::ZUPAGK2DLBView>()) add(parts, "circuit board", popUp->ui("bench"));
        if (auto* popUp = view<levels::ZUPAGK2DXView>()) add(parts, "wire pop-up", popUp->ui("root/arm"));
        if (auto* popUp = view<levels::ZUPAGK2LDView>()) add(parts, "track pop-up", popUp->ui("root/track"));
        if (auto* popUp = view<levels::ZUPAGK3PinZhuangView>()) add(parts, "assembling", popUp->ui("board"));
        return parts;
    }

    /// The eyepiece's rim, whose ring of brass and lilac lies between 418 and 467 of the 470 units from the
    /// centre of its picture to its edge.
    std::vector<Ring> rings() {
        std::vector<Ring> rings;
        if (auto* sky = view<levels::ZUPAGK3YeKongView>(); sky && isSeen(sky->ui("rim"))) {
            const Rect box = sky->ui("rim")->boxInWindow();
            const float unit = box.size.width / 2 / 470;
            rings.push_back({"eyepiece rim", box.center(), 418 * unit, 467 * unit});
        }
        return rings;
    }

    std::vector<std::string> overlaps() {
        const std::vector<Part> buttons = this->buttons();
        std::vector<Part> others = buttons;
        std::ranges::copy(pieces(), std::back_inserter(others));
        const std::vector<Ring> rings = this->rings();
        std::vector<std::string> found;
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < others.size(); ++j) {
                const Part& a = buttons[i];
                const Part& b = others[j];
                if (a.box.intersects(b.box)) {
                    found.push_back(a.name + " " + describe(a.box) + " overlaps " + b.name + " " +
                                    describe(b.box) + " at " + sizeName(shape()));
                }
            }
            for (const Ring& ring : rings) {
                if (ring.touches(buttons[i].box)) {
                    found.push_back(buttons[i].name + " " + describe(buttons[i].box) + " lies on the " +
                                    ring.name + " at " + sizeName(shape()));
                }
            }
        }
        return found;
    }
};

TEST_P(ButtonsKeepClear, NoButtonOverlapsAnotherButtonTheListOrAPiece) {
    reach();
    if (HasFatalFailure()) return;
    EXPECT_THAT(buttons(), testing::Not(IsEmpty()));
    EXPECT_THAT(overlaps(), IsEmpty());
    // A round frame that the window cuts is cut as much on one side as on the other.
    const std::vector<Ring> rings = this->rings();
    if (view<levels::ZUPAGK3YeKongView>()) {
        EXPECT_EQ(rings.size(), 1u) << "the eyepiece's rim shows";
    }
    for (const Ring& ring : rings) {
        EXPECT_NEAR(ring.center.x, windowSize().width / 2, 1) << ring.name;
        EXPECT_NEAR(ring.center.y, windowSize().height / 2, 1) << ring.name;
    }
}

std::string testName(const testing::TestParamInfo<std::tuple<Moment, Size>>& info) {
    return nameOf(std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Window, ButtonsKeepClear,
                         testing::Combine(testing::ValuesIn(kMoments), testing::ValuesIn(kShapes)), testName);

}  // namespace
}  // namespace support
