// The saved progress against the worst a family's computer does: the game killed in the middle of a save, and a disk
// that is full or read-only.
#include "core/game_save_data.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "support/paths.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace marevo {
namespace {

namespace fs = std::filesystem;

constexpr eGameType kCookedDishes[] = {10, 23, 41, 62};
constexpr int kScore = 290;

std::string photoOf(int frame, eGameType dish) { return fmt::format("pictures/frame{}-dish{}.png", frame, dish); }

// One frame of play that changes several records at once, every value telling which frame wrote it: dishes cooked
// with their photographs, the chef's clothes and the rounds to the next story.
void playFrame(GameSaveData* progress, int frame) {
    for (const eGameType dish : kCookedDishes)
        progress->saveTmpDataByGameType(dish, photoOf(frame, dish).c_str(), kScore);
    progress->saveCloth(0, frame, true);
    progress->saveCloth(2, frame, false);
    progress->setNextStoryNeed(frame);
    Settings::instance().flushPending();
}

// The frame whose values the whole progress holds, or -1 when its records disagree: a save was torn.
int frameOf(GameSaveData* progress) {
    const int frame = progress->getNextStoryNeed();
    bool whole = progress->getSaveCloth(0, true) == frame && progress->getSaveCloth(2, false) == frame;
    for (const eGameType dish : kCookedDishes) {
        const sFoodSaveData* record = progress->getSaveDateGameType(dish);
        whole = whole && record && record->fileName == photoOf(frame, dish) && record->state == kFoodCooked;
    }
    return whole ? frame : -1;
}

std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class SavedProgress : public testing::Test {
protected:
    void SetUp() override {
        _savedPaths = Files::instance().searchPaths();
        Files::instance().setSearchPaths({_folder.path().string() + "/"});
        _folder.write("game/text/pigLevel.txt", "100\n50\n30\n");
        setLogSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) _errors.push_back(text);
        });
    }
    void TearDown() override {
        setLogSink({});
        GameSaveData::destroy();
        Settings::instance().open((_folder.path() / "unused.txt").string());
        Files::instance().setSearchPaths(_savedPaths);
    }
    /// The game starts on the store in this folder.
    GameSaveData* launch(const fs::path& data) {
        GameSaveData::destroy();
        Settings::instance().open((data / "settings.txt").string());
        GameSaveData* progress = GameSaveData::getInstance();
        progress->init();
        Settings::instance().flushPending();
        return progress;
    }

    test::TempFolder _folder;
    std::vector<std::string> _savedPaths;
    std::vector<std::string> _errors;
};

// A child process plays frame after frame and is killed at a random moment, 200 times over; each launch after it
// must find the progress of the last frame that the child reported saved, or of the one it was saving.
TEST_F(SavedProgress, AKillAtAnyMomentOfASaveLeavesTheProgressFromBeforeOrAfterIt) {
    constexpr int kKills = 200;
    constexpr int kLongestWaitMicroseconds = 4000;
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
    const fs::path data = _folder.path() / "data";
    fs::create_directory(data);
    int last = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            GameSaveData* progress = launch(data);
            for (int frame = std::max(progress->getNextStoryNeed(), 0) + 1;; ++frame) {
                playFrame(progress, frame);
                if (write(reports[1], &frame, sizeof frame) != sizeof frame) _exit(1);
            }
        }
        close(reports[1]);
        int reported = last;
        // Its first report tells that it is saving; then it saves on for a random while.
        ASSERT_EQ(read(reports[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        usleep(wait(random));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &reported, sizeof reported) == sizeof reported) {
        }
        close(reports[0]);

        const int found = frameOf(launch(data));
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "kill " << kill << ": the progress is of frame " << found << ", the child had saved " << reported;
        last = found;
    }
    EXPECT_TRUE(_errors.empty()) << _errors.front();
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename();
        EXPECT_TRUE(name == "settings.txt" || name == "settings.txt.backup") << "left behind: " << name;
    }
}

// A disk that refuses the next save: the error is logged, the store on the disk stays as it was, the game plays on
// with the new progress in memory, and once the disk takes writes again the next save brings everything there.
struct RefusingDisk {
    const char* name;
    // Makes writes into the folder fail; false when this machine cannot.
    bool (*refuse)(const fs::path& folder);
    void (*allow)(const fs::path& folder);
};

rlimit gSavedSizeLimit;

const RefusingDisk kRefusingDisks[] = {
    // A full disk: no file may grow past a few bytes. The signal that the limit sends is ignored, as a full disk
    // sends none.
    {"full",
     [](const fs::path&) {
         signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &gSavedSizeLimit);
         rlimit tiny = gSavedSizeLimit;
         tiny.rlim_cur = 64;
         return setrlimit(RLIMIT_FSIZE, &tiny) == 0;
     },
     [](const fs::path&) {
         setrlimit(RLIMIT_FSIZE, &gSavedSizeLimit);
         signal(SIGXFSZ, SIG_DFL);
     }},
    // A folder that may not be written: a read-only mount where this process may make one, otherwise its modes,
    // which a process of root ignores.
    {"read-only",
     [](const fs::path& folder) {
         if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
             if (mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
             umount(folder.c_str());
         }
         if (geteuid() == 0) return false;
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return true;
     },
     [](const fs::path& folder) {
         if (umount(folder.c_str()) != 0) fs::permissions(folder, fs::perms::owner_all);
     }},
};

TEST_F(SavedProgress, AFullOrReadOnlyDiskLogsAnErrorKeepsTheOldProgressAndLetsTheChildPlayOn) {
    for (const RefusingDisk& disk : kRefusingDisks) {
        SCOPED_TRACE(disk.name);
        // The mount is made in a child with a namespace of its own, so that no other process ever sees it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            unshare(CLONE_NEWNS);
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
            const fs::path data = _folder.path() / disk.name;
            fs::create_directory(data);
            GameSaveData* progress = launch(data);
            playFrame(progress, 1);
            const std::string before = contentOf(data / "settings.txt");
            const size_t errorsBefore = _errors.size();
            if (!disk.refuse(data)) _exit(77);

            playFrame(progress, 2);
            // One error, the old store untouched, nothing half-written left, the new frame's progress in memory.
            const bool logged = _errors.size() == errorsBefore + 1;
            const bool kept = contentOf(data / "settings.txt") == before;
            const bool clean = std::distance(fs::directory_iterator(data), fs::directory_iterator()) == 2;
            const bool playing = frameOf(progress) == 2;
            playFrame(progress, 3);  // and the next frame, while the disk still refuses
            const bool playsOn = frameOf(progress) == 3 && contentOf(data / "settings.txt") == before;

            disk.allow(data);
            playFrame(progress, 4);
            const bool saved = frameOf(launch(data)) == 4;
            _exit((logged ? 0 : 1) | (kept ? 0 : 2) | (clean ? 0 : 4) | (playing ? 0 : 8) | (playsOn ? 0 : 16) |
                  (saved ? 0 : 32));
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) == 77) {
            ADD_FAILURE() << "this machine can make no folder refuse writes";
            continue;
        }
        const int faults = WEXITSTATUS(status);
        EXPECT_FALSE(faults & 1) << "not exactly one error was logged";
        EXPECT_FALSE(faults & 2) << "the old store changed";
        EXPECT_FALSE(faults & 4) << "a half-written file was left behind";
        EXPECT_FALSE(faults & 8) << "the progress in memory was lost";
        EXPECT_FALSE(faults & 16) << "the game did not play on";
        EXPECT_FALSE(faults & 32) << "the progress did not reach the disk once it could";
    }
}

}  // namespace
}  // namespace marevo
