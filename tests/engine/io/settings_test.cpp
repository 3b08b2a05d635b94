/*
 * Checks that settings survive a round trip to disk, damaged files, failed writes and a killed
 * process. Each test points the one shared Settings object at a file in its own temporary folder.
 * Values change in memory, flush asks for a write, flushPending carries it out, and opening the
 * file again replaces memory with what the disk holds. A log sink gathers the errors, so the tests
 * can count them as well as read the values back.
 */
#include "engine/io/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "support/paths.h"

namespace marevo {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void overwrite(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The members are initialised in the order they stand: the file name is built from the folder, and
// errors exists before the constructor installs the sink. Settings is one object for the whole
// process, so opening a file in a new folder is what keeps one test's values out of the next.
class SettingsStore : public testing::Test {
protected:
    SettingsStore() {
        setLogSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) errors.push_back(text);
        });
        settings.open(file);
    }
    // The sink holds a pointer to this fixture, so it has to go first; a later log line would
    // otherwise write into a destroyed vector.
    ~SettingsStore() override { setLogSink({}); }

    void reopen() { settings.open(file); }
    // Both calls are needed: flush only asks for a write, and flushPending writes only what was
    // asked for.
    void commit() {
        settings.flush();
        settings.flushPending();
    }

    test::TempFolder folder;
    const std::string file = folder.path() / "settings.txt";
    Settings& settings = Settings::instance();
    std::vector<std::string> errors;
};

TEST_F(SettingsStore, TheFlushesOfAFrameReachTheDiskTogetherAtItsEnd) {
    settings.setInt("pigLevel", 3);
    settings.flush();
    settings.setInt("goldNum", 12);
    settings.setString("14", "3|4|14|");
    settings.flush();
    EXPECT_FALSE(fs::exists(file)) << "nothing is written during the frame";
    settings.flushPending();
    const std::string written = contentOf(file);

    settings.setInt("pigLevel", 4);  // changed but never flushed
    settings.flushPending();
    EXPECT_EQ(contentOf(file), written) << "only what was asked for is written";

    reopen();
    EXPECT_EQ(settings.getInt("pigLevel"), 3);
    EXPECT_EQ(settings.getInt("goldNum"), 12);
    EXPECT_EQ(settings.getString("14"), "3|4|14|");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsStore, KeysAndValuesMayHoldAnyBytes) {
    // The explicit length of 25 keeps the zero byte in the middle, where a plain C string would
    // end, and takes in the literal's closing zero too. Spaces, line breaks and text like the
    // store's own end line are there to upset a format made of lines.
    const std::string strange = std::string("a b\n%20\0\r\xff end 00000000\x7f", 25) + "日本";
    settings.setString(strange, strange);
    settings.setString("", "");
    settings.setInt("lowest", INT_MIN);
    settings.setBool("isBoy", true);
    settings.setBool("muted", false);
    commit();
    reopen();
    EXPECT_EQ(settings.getString(strange), strange);
    EXPECT_TRUE(settings.has(""));
    EXPECT_EQ(settings.getString("", "fallback"), "");
    EXPECT_EQ(settings.getInt("lowest"), INT_MIN);
    EXPECT_TRUE(settings.getBool("isBoy"));
    EXPECT_FALSE(settings.getBool("muted", true));
    EXPECT_EQ(settings.getInt("absent", -1), -1);
    EXPECT_TRUE(errors.empty());

    settings.remove("isBoy");
    commit();
    reopen();
    EXPECT_FALSE(settings.has("isBoy"));
}

TEST_F(SettingsStore, AValueReadAsAnotherKindIsConvertedWhereItCanBe) {
    settings.setInt("n", 7);
    settings.setBool("b", true);
    settings.setString("digits", "-42");
    settings.setString("word", "seven");
    EXPECT_EQ(settings.getString("n"), "7");
    EXPECT_TRUE(settings.getBool("n"));
    EXPECT_EQ(settings.getInt("b"), 1);
    EXPECT_EQ(settings.getInt("digits"), -42);
    EXPECT_EQ(settings.getInt("word", 5), 5);
    EXPECT_TRUE(settings.getBool("word", true));
}

TEST_F(SettingsStore, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
    settings.setInt("pigLevel", 1);
    commit();
    settings.setInt("pigLevel", 2);
    commit();  // the first store is now the backup
    const std::string good = contentOf(file);

    // The garbled case swaps 10 bytes for 10 and leaves a well-formed line with another value, so
    // the shape of the file alone cannot give the damage away. An empty file counts as damaged,
    // while a missing one does not.
    const struct {
        const char* damage;
        std::string bytes;
    } cases[] = {
        {"cut off", good.substr(0, good.size() - 5)},
        {"cut off before its end line", good.substr(0, good.find("end "))},
        {"garbled", std::string(good).replace(good.find("pigLevel 2"), 10, "pigLevel 9")},
        {"empty", ""},
        {"foreign", "<?xml version=\"1.0\"?><userDefaultRoot/>"},
    };
    for (const auto& [damage, bytes] : cases) {
        SCOPED_TRACE(damage);
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().string().find(".damaged-") != std::string::npos) fs::remove(entry);
        }
        overwrite(file, bytes);
        errors.clear();
        reopen();
        EXPECT_EQ(settings.getInt("pigLevel"), 1) << "the backup holds the store before the last";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        EXPECT_EQ(contentOf(file + ".damaged-1"), bytes) << "the damaged file is kept as it was";

        // Memory holds pigLevel 1 from the backup by now, so whichever store this write leaves as
        // the backup, the next round still finds 1 there.
        settings.setInt("goldNum", 5);
        commit();
        EXPECT_EQ(contentOf(file + ".damaged-1"), bytes) << "and never overwritten";
        overwrite(file, good);
    }
}

TEST_F(SettingsStore, AMissingStoreFallsBackToItsBackupAndTwoDamagedOnesStartEmpty) {
    settings.setInt("finishedNum", 4);
    commit();
    settings.setInt("finishedNum", 5);
    commit();
    fs::remove(file);  // as if the program died between moving the old file aside and putting the new one in place
    reopen();
    EXPECT_EQ(settings.getInt("finishedNum"), 4);
    EXPECT_TRUE(errors.empty());
    commit();
    EXPECT_TRUE(fs::exists(file)) << "the next flush brings the file back";

    overwrite(file, "garbage");
    overwrite(file + ".backup", "garbage too");
    reopen();
    EXPECT_FALSE(settings.has("finishedNum"));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(fs::exists(file + ".damaged-1"));
    EXPECT_TRUE(fs::exists(file + ".backup.damaged-1"));
}

TEST_F(SettingsStore, AFailedWriteIsLoggedKeepsTheValuesAndIsTriedAgain) {
    const std::string nested = folder.path() / "later" / "settings.txt";
    settings.open(nested);
    settings.setInt("nextStoryNum", 3);
    commit();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(settings.getInt("nextStoryNum"), 3);
    fs::create_directory(folder.path() / "later");
    // The value is not set again: it must still be in memory after the failed attempt, and the
    // reopening shows that it reached the disk.
    commit();
    settings.open(nested);
    EXPECT_EQ(settings.getInt("nextStoryNum"), 3);
}

// A child process counts and flushes as fast as it can and is killed at a random moment, many times over: what it
// had reported as written must be on disk, whole.
TEST_F(SettingsStore, AKillBetweenWritesLosesNothingWrittenBefore) {
    constexpr int kRounds = 12;
    int counted = 0;
    for (int round = 0; round < kRounds; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            settings.open(file);
            for (int n = settings.getInt("counter") + 1;; ++n) {
                settings.setInt("counter", n);
                // The text changes with n, for 503 it is xxx503, so a store mixing two writes
                // would show a copy that does not fit its counter.
                settings.setString("copy", std::string(n % 500, 'x') + std::to_string(n));
                commit();
                // A number is reported only after its commit has returned. _exit skips the
                // destructors and exit handlers that the child inherited from the test.
                if (write(reports[1], &n, sizeof n) != sizeof n) _exit(1);
            }
        }
        // With its own write end closed, the parent sees the end of the pipe once the child is
        // dead; otherwise the draining loop below would wait forever.
        close(reports[1]);
        int reported = 0;
        for (int i = 0; i < 5 + round * 3; ++i) {
            ASSERT_EQ(read(reports[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        }
        usleep(round * 150);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &reported, sizeof reported) == sizeof reported) {
        }
        close(reports[0]);

        reopen();
        const int counter = settings.getInt("counter");
        // The child may die after a commit but before its report, so with 40 reported the store
        // can hold 40 or 41.
        EXPECT_GE(counter, reported);
        EXPECT_GT(counter, counted);
        EXPECT_EQ(settings.getString("copy"), std::string(counter % 500, 'x') + std::to_string(counter));
        counted = counter;
    }
    // The child logs into its own copy of errors, so these come from the parent's reopenings.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        EXPECT_TRUE(name == "settings.txt" || name == "settings.txt.backup") << "left behind: " << name;
    }
}

}  // namespace
}  // namespace marevo
