/*
 * Checks how asset files are looked up and how property lists are read into plain dictionaries.
 * The tests write small files into the fixture's folder, read them back, and take the warnings
 * collected since the last call.
 */
#include "engine/engine_fixture.h"
#include "engine/files/asset_paths.h"
#include "engine/files/property_list.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AssetFiles = EngineFixture;

TEST_F(AssetFiles, AreFoundInTheFolderItselfThenAlongTheSearchPaths) {
    // Each file holds its own path, so what is read tells which file was found.
    for (const char* file : {"a", "common/a", "common/b", "sound/b", "sound/c"}) writeAsset(file, file);
    AssetPaths& assets = director().assets();
    assets.addSearchPath("common");
    assets.addSearchPath("sound");

    EXPECT_EQ(assets.read("a"), "a");
    // Both search paths have a b, and the one added first wins.
    EXPECT_EQ(assets.read("b"), "common/b");
    EXPECT_EQ(assets.read("c"), "sound/c");
    // A folder is no file, and asking for it adds no warning to the single one expected below.
    EXPECT_EQ(assets.find("sound"), std::nullopt);
    EXPECT_EQ(assets.read("gone.png"), std::nullopt);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("gone.png")));
}

TEST_F(AssetFiles, ATableKeepsItsPlainValues) {
    writeAsset("table.xml", R"(<plist><array>
        <dict><key>info</key> <string>月 &amp; sun
two</string> <key>blank</key><string> </string></dict>
        <string>no dictionary</string>
        <dict><key>n</key><real>1.5</real> <key>on</key><true/> <key>nested</key><dict/> <key>last</key></dict>
    </array></plist>)");

    // Text keeps its line break and even a lone space, and numbers stay text. The entry that is no
    // dictionary, the nested value and the key without a value are left out.
    EXPECT_THAT(readDictionaries("table.xml"),
                ElementsAre(Dictionary{{"info", "月 & sun\ntwo"}, {"blank", " "}},
                            Dictionary{{"n", "1.5"}, {"on", "true"}}));
}

TEST_F(AssetFiles, ABrokenTableWarnsOnceWithItsPath) {
    // Empty, not XML, cut short, and well formed but without the array.
    for (const char* bytes : {"", "\x89PNG", "<plist><array><dict><key>id</key>", "<plist><dict/></plist>"}) {
        writeAsset("language/table.xml", bytes);
        EXPECT_TRUE(readDictionaries("language/table.xml").empty()) << bytes;
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("language/table.xml"))) << bytes;
    }
    // A missing file gives no value at all, unlike an empty dictionary.
    EXPECT_EQ(readDictionary("gone.plist"), std::nullopt);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("gone.plist")));
}

}  // namespace
}  // namespace engine
