/*
 * Walks through the menu screens once per language and checks that each label shown has text and
 * can be read. Every stage goes through one helper, which waits, takes a screenshot and then looks
 * at the labels.
 */
#include "screens/menu_fixture.h"
#include "support/readable.h"

using namespace engine;

namespace {

class MenuTexts : public support::MenuFixture, public testing::WithParamInterface<int> {
protected:
    void expectReadable(const std::string& what) {
        pass(1.5_s);
        screenshot(what + "_" + std::to_string(GetParam()));
        for (Node* node : nodesWhere([](Node& each) { return each.isShown(); })) {
            const auto* label = dynamic_cast<Label*>(node);
            if (!label) continue;
            EXPECT_NE(label->text(), "") << what << ", " << label->name();
            support::expectReadable(*label);
        }
    }
};

TEST_P(MenuTexts, CanBeReadOnEveryScreen) {
    launch({.language = static_cast<Language>(GetParam())});
    expectReadable("consent");

    // This run names no language; it shares the home folder with the run before.
    launch({.scene = Scene::Home});
    tap("kefu");
    expectReadable("service");
    for (const char* answer : {"help_stuck", "help_language", "help_sound", "help_afresh"})
        EXPECT_TRUE(shown(answer)) << answer;
    EXPECT_THAT(dynamic_cast<Label&>(*shown("help_afresh")).text(),
                testing::HasSubstr(Label::breakingOnlyAfter("settings.xml", '/')));
    tap("close");
    pass(0.6_s);
    tap("face");
    expectReadable("chooser");

    // The rating prompt comes with the third visit, and the last tip with the sixth.
    for (int visit = 1; visit <= 6; ++visit) {
        revisitMap();
        // Only visits 3 and 6 are examined; the others just move the count on.
        if (visit % 3 == 0) expectReadable("map_visit" + std::to_string(visit));
    }
}

// The end of the range is excluded, so the languages are 1 to 13.
INSTANTIATE_TEST_SUITE_P(Languages, MenuTexts, testing::Range(1, 14));

}  // namespace
