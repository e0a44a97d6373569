#include "engine/text/label.h"
#include "screens/menu_fixture.h"

using namespace engine;

namespace {

class MenuTexts : public support::MenuFixture, public testing::WithParamInterface<int> {
protected:
    void expectReadable(const std::string& what) {
        constexpr float kSmallestLetters = 16;
        pass(1.5_s);
        screenshot(what + "_" + std::to_string(GetParam()));
        for (Node* node : nodesWhere([](Node& each) { return each.isShown(); })) {
            const auto* label = dynamic_cast<Label*>(node);
            if (!label) continue;
            SCOPED_TRACE(what + ", " + label->name() + ": " + label->text());
            EXPECT_FALSE(label->text().empty());
            EXPECT_EQ(label->missingGlyphCount(), 0);
            EXPECT_GE(label->fittedFontSize(), kSmallestLetters);
        }
    }
};

TEST_P(MenuTexts, CanBeReadOnEveryScreen) {
    launch({.language = static_cast<Language>(GetParam())});
    expectReadable("consent");

    launch({.scene = Scene::Home});
    tap("kefu");
    expectReadable("service");
    tap("close");
    pass(0.6_s);
    tap("face");
    expectReadable("chooser");

    // The rating prompt comes with the third visit, and the last tip with the sixth.
    for (int visit = 1; visit <= 6; ++visit) {
        revisitMap();
        if (visit % 3 == 0) expectReadable("map_visit" + std::to_string(visit));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTexts, testing::Range(1, 14));

}  // namespace
