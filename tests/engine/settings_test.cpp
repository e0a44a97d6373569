#include "engine/files/settings.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <limits>
#include <optional>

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

/// Another program that holds the lock of the settings' temporary file, as a game does that is stopped in the
/// middle of its write. It lets go when told, or by itself after a while.
class LockHolder final {
public:
    explicit LockHolder(const std::string& file) {
        int toHolder[2];
        int fromHolder[2];
        if (pipe(toHolder) != 0 || pipe(fromHolder) != 0)
            throw std::system_error(errno, std::generic_category());
        id_ = fork();
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(toHolder[1]);
            const int held = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
            const char holds = held >= 0 && flock(held, LOCK_EX) == 0 ? 'y' : 'n';
            if (write(fromHolder[1], &holds, 1) != 1) _exit(2);
            pollfd told{.fd = toHolder[0], .events = POLLIN, .revents = 0};
            _exit(holds == 'y' && poll(&told, 1, 10'000) == 1 ? 0 : 1);
        }
        close(toHolder[0]);
        close(fromHolder[1]);
        tell_ = toHolder[1];
        char holds = 'n';
        if (read(fromHolder[0], &holds, 1) != 1 || holds != 'y') ADD_FAILURE() << "no lock on " << file;
        close(fromHolder[0]);
    }
    ~LockHolder() { letGo(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    /// Whether it still held the lock when told to let go.
    bool letGo() {
        if (id_ <= 0) return false;
        if (write(tell_, "!", 1) != 1) ADD_FAILURE() << "cannot tell the holder to let go";
        close(tell_);
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t id_ = 0;
    int tell_ = -1;
};

/// Whether another open file holds the file's lock.
bool isLocked(const std::string& file) {
    const int probe = open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    const bool locked = probe >= 0 && flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (probe >= 0) close(probe);
    return locked;
}

// Two games on one file, each changing something of its own while the other runs, keep both changes: a write
// carries only what its game changed, onto what the file holds then. At quit too, and through a file of the
// game's own while another game is stopped in its write.
TEST_F(SettingsFile, TwoGamesOnOneFileKeepEachOthersChanges) {
    const auto stored = [this](const char* key) { return Settings(file_).getInt(key, -1); };
    Settings first(file_);
    Settings second(file_);
    first.setBool("sound_flag", false);
    first.flush();
    second.setInt("language", 13);
    second.flush();
    EXPECT_EQ(stored("sound_flag"), 0);
    EXPECT_EQ(stored("language"), 13);
    // What a game holds stays its own.
    EXPECT_EQ(first.getInt("language", -1), -1);
    EXPECT_TRUE(second.getBool("sound_flag", true));

    second.setBool("has_pingfen", true);
    first.setBool("yinsi_agree", true);
    second.flushBeforeQuit();
    EXPECT_EQ(stored("yinsi_agree"), -1);
    first.flushBeforeQuit();
    {
        Settings third(file_);
        third.setInt("dailyTime", 3);
        LockHolder stopped(temporaryFileOf(file_));
        third.flushBeforeQuit();
    }
    for (const auto& [key, value] : {std::pair{"sound_flag", 0},
                                     {"language", 13},
                                     {"has_pingfen", 1},
                                     {"yinsi_agree", 1},
                                     {"dailyTime", 3}}) {
        EXPECT_EQ(stored(key), value) << key;
    }
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

/// A game of its own, with its settings in a folder of their own, that quits when told.
class SettingsOfAGame : public testing::Test {
protected:
    ~SettingsOfAGame() override {
        quit();
        EXPECT_THAT(warnings_, IsEmpty());
        std::filesystem::remove_all(folder_);
    }

    void quit() { game_.reset(); }
    int stored(const std::string& key) const { return Settings(file_).getInt(key, -1); }

    const std::filesystem::path folder_ = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "luna-test-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    const std::string file_ = folder_ / "settings.xml";
    const std::string temporary_ = file_ + ".new";
    std::optional<Director> game_{std::in_place, DirectorConfig{.settingsFile = file_}};

private:
    std::vector<std::string> warnings_;
    LogCapture capture_{[this](LogKind kind, const std::string& line) {
        if (kind == LogKind::Warning) warnings_.push_back(line);
    }};
};

// A game that finds the settings locked by another, stopped in the middle of its write, steps on; its change
// is written once the lock is free, or when it quits while the lock is still held.
TEST_F(SettingsOfAGame, AnotherGameStoppedInItsWriteHoldsUpNoStepAndLosesNoChange) {
    std::string stepTimes;
    const auto stepWhileLocked = [&] {
        for (int step = 0; step < 5; ++step) {
            const auto start = std::chrono::steady_clock::now();
            game_->step();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            stepTimes += std::to_string(took.count()) + " ms, ";
            EXPECT_TRUE(isLocked(temporary_)) << "step " << step << " ended only once the lock was free";
        }
    };
    {
        LockHolder other(temporary_);
        game_->settings().setInt("sound_flag", 0);
        stepWhileLocked();
        EXPECT_EQ(stored("sound_flag"), -1);
        EXPECT_TRUE(other.letGo());
    }
    game_->step();
    EXPECT_EQ(stored("sound_flag"), 0);

    LockHolder stopped(temporary_);
    game_->settings().setInt("sound_flag", 1);
    stepWhileLocked();
    EXPECT_EQ(stored("sound_flag"), 0);
    quit();
    EXPECT_TRUE(isLocked(temporary_));
    EXPECT_EQ(stored("sound_flag"), 1);
    EXPECT_TRUE(stopped.letGo());
    RecordProperty("step_times", stepTimes);

    std::vector<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.path() != file_) beside.push_back(entry.path().filename());
    }
    EXPECT_THAT(beside, ElementsAre("settings.xml.new"));
}

}  // namespace
}  // namespace engine
