#include "host/desktop/options.h"

#include <gmock/gmock.h>

#include <cstring>
#include <sstream>

namespace host {
namespace {

using testing::HasSubstr;
using Words = std::vector<const char*>;

class CommandLine : public testing::Test {
protected:
    std::variant<Options, ExitStatus> parse(Words words) {
        words.insert(words.begin(), "lunas-workshop");
        errors_.str("");
        return parseOptions(static_cast<int>(words.size()), words.data(), out_, errors_);
    }

    std::ostringstream out_;
    std::ostringstream errors_;
};

TEST_F(CommandLine, GivesDefaultsOrWhatWasAskedFor) {
    const auto defaults = std::get<Options>(parse({}));
    EXPECT_FALSE(defaults.size || defaults.fullscreen);
    EXPECT_EQ(defaults.server, "asset://site");

    const auto given = std::get<Options>(parse({"--size", "1920x864", "--fullscreen", "--server",
                                                "localhost:81", "--store-url", "https://example.org/a"}));
    EXPECT_EQ(given.size, (engine::Size{1920, 864}));
    EXPECT_TRUE(given.fullscreen);
    EXPECT_EQ(given.server, "localhost:81");
    EXPECT_EQ(given.storeUrl, "https://example.org/a");
}

TEST_F(CommandLine, TakesEveryServerThatCanBeReached) {
    for (const char* server : {"asset://site",
                               "localhost",
                               "localhost:8000",
                               "localhost:8000/",
                               "example.org/luna/",
                               "http://127.0.0.1:1",
                               "HTTPS://example.org:65535/a/b",
                               "http://[::1]:8000",
                               "http://[fe80::1%25eth0]/",
                               "http://user:secret@example.org:81",
                               "http://xn--bcher-kva.example",
                               "http://bücher.example",
                               "example.org.",
                               "my_box.local",
                               "http://[fe80::1%eth0]",
                               "127.0.0.2",
                               "http://127.1.2.3:8080/luna/",
                               "255.255.255.255",
                               "HTTP://EXAMPLE.ORG/",
                               "1.2.3.4.example",
                               "http://[::1]/",
                               "https://user@[::1]:443"}) {
        const auto parsed = parse({"--server", server});
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << errors_.str();
        EXPECT_EQ(std::get<Options>(parsed).server, server);
    }
    for (const char* store : {"https://example.org/app?id=luna", "http://localhost:8000"}) {
        const auto parsed = parse({"--store-url", store});
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << errors_.str();
        EXPECT_EQ(std::get<Options>(parsed).storeUrl, store);
    }
}

TEST_F(CommandLine, HelpNamesEveryOption) {
    EXPECT_EQ(std::get<ExitStatus>(parse({"--help"})).code, 0);
    for (const char* option : {"--size", "--fullscreen", "--server", "--store-url"}) {
        EXPECT_THAT(out_.str(), HasSubstr(option));
    }
}

TEST_F(CommandLine, AMistakeGetsOneLineThatNamesItsOptionAndPointsToTheHelp) {
    const Words cases[] = {
        {"--size"},
        {"--size", "1024"},
        {"--size", "0x680"},
        {"--size=-800x600"},
        {"--size", "800x600x2"},
        {"--size", "99999999999x680"},
        {"--server", "ftp://example.org"},
        {"--server", ""},
        {"--server", "asset://other"},
        {"--server", "localhost:99999"},
        {"--server", "localhost:0"},
        {"--server", "javascript:alert(1)"},
        {"--server", "http://[::1"},
        {"--server", "http://:8000"},
        {"--server", "https://example.org:80x/"},
        {"--server", "http://."},
        {"--server", "http://..."},
        {"--server", "http://-"},
        {"--server", "http://%"},
        {"--server", "a..b"},
        {"--server", "-example.org"},
        {"--server", "http://[::::]"},
        {"--server", "http://[fe80::1%]"},
        {"--server", "http:/example.org"},
        {"--server", "https:/example.org"},
        {"--server", "localhost:"},
        {"--server", "http://example.org:/"},
        {"--server", "http://[::1]:"},
        {"--server", "999.999.999.999"},
        {"--server", "http://1.2.3.400/"},
        {"--server", "1.2.3.256"},
        {"--server", "example.123"},
        {"--store-url", "file:///etc/passwd"},
        {"--store-url", "https://example.org:99999/app"},
        {"--store-url", "https://[example.org]/app"},
        {"--store-url", "https:/example.org/app"},
        {"--store-url", "https://example.org:/app"},
        {"--store-url", "https://300.1.1.1/app"},
        {"--colour"},
        {"--bogus", "--size", "800x600"},
        {"stray"},
    };
    for (const Words& words : cases) {
        SCOPED_TRACE(words.back());
        EXPECT_NE(std::get<ExitStatus>(parse(words)).code, 0);
        const std::string option(words.front(), std::strcspn(words.front(), "="));
        EXPECT_THAT(errors_.str(), testing::MatchesRegex("lunas-workshop: [^\n]*" + option +
                                                         "[^\n]* \\(try lunas-workshop --help\\)\n"));
    }
}

}  // namespace
}  // namespace host
