#include "engine/files/settings.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <limits>

#include "engine/engine_fixture.h"
#include "engine/files/whole_file.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SettingsFile : public EngineFixture {
protected:
    const std::string name_ = "config/game/settings.xml";
    const std::string file_ = folder() / name_;
};

TEST_F(SettingsFile, KeepsValuesBetweenRunsAndWritesOnlyChanges) {
    Settings first(file_);
    first.setBool("sound", false);
    first.setInt("<odd> & \"key\"", -7);
    first.flush();

    Settings second(file_);
    EXPECT_FALSE(second.getBool("sound", true));
    EXPECT_EQ(second.getInt("<odd> & \"key\""), -7);
    EXPECT_EQ(second.getInt("unknown", 4), 4);

    std::filesystem::remove(file_);
    second.setBool("sound", false);
    second.flush();
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(SettingsFile, KillsOfTwoGamesWritingAtOnceLeaveTheOldFileOrTheNewAndOneTemporaryFile) {
    constexpr int kKeys = 300;
    const auto saveAll = [this](int value) {
        Settings settings(file_);
        for (int key = 0; key < kKeys; ++key) settings.setInt(std::to_string(key), value);
        settings.flush();
    };
    saveAll(1);

    for (int microseconds = 0; microseconds < 12'000; microseconds += 150) {
        pid_t writers[2];
        for (pid_t& writer : writers) {
            writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                for (int value = 2;; ++value) saveAll(value);
            }
        }
        usleep(microseconds);
        for (const pid_t writer : writers) {
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);
        }

        const Settings left(file_);
        ASSERT_GT(left.getInt("0"), 0);
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(left.getInt(std::to_string(key)), left.getInt("0"));
    }
    std::vector<std::string> beside;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(file_).parent_path())) {
        if (entry.path() != file_) beside.push_back(entry.path().filename());
    }
    EXPECT_THAT(beside, testing::AnyOf(IsEmpty(), ElementsAre("settings.xml.new")));
}

// The settings of a game that starts while another one writes them are the old ones or the new, never
// damaged, even when the new file is of another length.
TEST_F(SettingsFile, AGameThatReadsWhileAnotherWritesNeverFindsThemDamaged) {
    const std::string aside = file_ + ".unreadable";
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Settings settings(file_);
        for (int value = 0;; ++value) {
            settings.setInt("length", value % 2 ? 7 : 7'000'000);
            settings.flush();
        }
    }
    int damagedAt = -1;
    for (int read = 0; read < 3'000 && damagedAt < 0; ++read) {
        Settings{file_};
        if (std::filesystem::exists(aside)) damagedAt = read;
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(damagedAt, -1);
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

TEST_F(SettingsFile, EachDamagedFileIsSetAsideUnderANameOfItsOwnWithOneWarning) {
    const std::string garbages[] = {"", "\x01\xff not XML", "<other/>",
                                    R"(<settings><entry key="a" value="1"/>)"};
    const std::string asides[] = {".unreadable", ".unreadable.2", ".unreadable.3", ".unreadable.4"};
    for (int run = 0; run < 4; ++run) {
        writeAsset(name_, garbages[run]);
        Settings settings(file_);
        EXPECT_THAT(takeWarnings(), ElementsAre(AllOf(HasSubstr(file_), HasSubstr(asides[run])))) << run;
        EXPECT_EQ(settings.getInt("a", 5), 5);

        settings.setInt("a", 2);
        settings.flush();
        EXPECT_EQ(Settings(file_).getInt("a"), 2);
    }
    for (int run = 0; run < 4; ++run) EXPECT_EQ(readWholeFile(file_ + asides[run]), garbages[run]) << run;
}

TEST_F(SettingsFile, AValueThatIsNotAnIntReadsAsItsDefaultAndCostsNothingElse) {
    const std::string bytes = R"(<settings><entry key="a" value="1"/><entry key="b" value="x"/>
        <entry key="c" value=""/><entry key="d"/><entry key="e" value="-2147483649"/>
        <entry key="f" value="-2147483648"/><entry key="g" value="0x1"/></settings>)";
    writeAsset(name_, bytes);
    const Settings settings(file_);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("\"b\" in " + file_), HasSubstr("\"c\""),
                                            HasSubstr("\"d\""), HasSubstr("\"e\""), HasSubstr("\"g\"")));
    EXPECT_EQ(settings.getInt("a"), 1);
    EXPECT_EQ(settings.getInt("f"), std::numeric_limits<int>::min());
    for (const char* key : {"b", "c", "d", "e", "g"}) {
        EXPECT_EQ(settings.getInt(key, 5), 5) << key;
        EXPECT_TRUE(settings.getBool(key, true)) << key;
    }
    EXPECT_EQ(readWholeFile(file_), bytes);
    EXPECT_FALSE(std::filesystem::exists(file_ + ".unreadable"));
}

/// Runs the work on a thread of its own. Work that still waits after a while is freed, by opening the other
/// end of the pipe that it waits on, and fails.
bool endsInTime(const std::function<void()>& work, const std::string& pipe) {
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return true;
    const int otherEnd = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    done.wait();
    if (otherEnd >= 0) close(otherEnd);
    return false;
}

// Neither reading the settings nor writing them waits on a pipe, or fails on a folder, in the place of the
// file or of its temporary file: what is in the way is set aside, as damaged settings are.
TEST_F(SettingsFile, APipeOrAFolderInTheWayIsSetAsideAndWaitsForNothing) {
    const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
    const std::string temporary = file_ + ".new";
    for (const std::string& inTheWay : {file_, temporary}) {
        for (const bool isPipe : {true, false}) {
            SCOPED_TRACE(inTheWay + (isPipe ? " pipe" : " folder"));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            if (isPipe) {
                ASSERT_EQ(mkfifo(inTheWay.c_str(), 0600), 0);
            } else {
                std::filesystem::create_directories(inTheWay + "/kept");
            }

            const bool ended = endsInTime(
                [&] {
                    Settings settings(file_);
                    settings.setInt("a", settings.getInt("a", 1) + 1);
                    settings.flush();
                },
                inTheWay);
            EXPECT_TRUE(ended);
            const std::string aside = inTheWay + ".unreadable";
            EXPECT_THAT(takeWarnings(), ElementsAre(AllOf(HasSubstr(inTheWay + ";"), HasSubstr(aside))));
            EXPECT_EQ(Settings(file_).getInt("a"), 2);
            EXPECT_TRUE(isPipe ? std::filesystem::is_fifo(aside) : std::filesystem::exists(aside + "/kept"));

            std::vector<std::string> beside;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (entry.path() != file_) beside.push_back(entry.path().filename());
            }
            EXPECT_THAT(beside, ElementsAre(std::filesystem::path(aside).filename()));
        }
    }
}

TEST_F(SettingsFile, AnUnwritableFolderWarnsOnceAndLosesNothing) {
    // A file in the folder's place stops root too.
    writeAsset("config", "");
    Settings settings(file_);
    for (const char* key : {"a", "b"}) {
        settings.setInt(key, 1);
        settings.flush();
    }
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(file_)));

    std::filesystem::remove(folder() / "config");
    settings.setInt("c", 1);
    settings.flush();
    EXPECT_EQ(Settings(file_).getInt("a"), 1);
}

}  // namespace
}  // namespace engine
