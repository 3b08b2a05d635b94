/*
 * Checks file lookup, reading and writing against real temporary folders. The tests share the one
 * Files instance, so each sets the search paths or writable folder it needs, and a replaced reader
 * is taken out again before its test ends.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/base/log.h"
#include "support/paths.h"

namespace marevo {
namespace {

using test::TempFolder;

// Counts the error lines, and keeps the last one, while it lives.
class ErrorCatcher {
public:
    ErrorCatcher() {
        setLogSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) ++count, last = text;
        });
    }
    // The sink captures this object, so it must be gone before the object is.
    ~ErrorCatcher() { setLogSink({}); }
    int count = 0;
    std::string last;
};

TEST(Files, PrefixFoldersOfEverySearchPathComeBeforeThePlainOnes) {
    TempFolder pack, extra;
    // One path ends in a slash and the other doesn't: the expected order shows that the missing
    // one is added.
    const std::string a = pack.path().string() + "/", b = extra.path().string();
    pack.write("plain.txt", "a");
    extra.write("plain.txt", "b");
    extra.write("zh-cn/plain.txt", "b localised");
    pack.write("zh-cn/only_a.txt", "a localised");
    pack.write("only_a.txt", "a");

    auto& files = Files::instance();
    files.setSearchPaths({a, b});
    files.addSearchPrefix("zh-cn");
    files.addSearchPrefix("zh-cn/");  // a second time changes nothing

    const std::vector<std::string> order = {a + "zh-cn/", b + "/zh-cn/", a, b + "/"};
    EXPECT_EQ(files.searchOrder(), order);
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{a, b + "/"}));
    // The prefixed folder of the second path beats the plain folder of the first, so a translation
    // wins wherever it lies.
    EXPECT_EQ(files.read("plain.txt"), "b localised");
    EXPECT_EQ(files.read("only_a.txt"), "a localised");
    EXPECT_EQ(files.fullPath("zh-cn"), "") << "a folder is not a file";
    EXPECT_EQ(files.fullPath(a + "plain.txt"), a + "plain.txt") << "an absolute name is taken as it is";
    EXPECT_EQ(files.fullPath(a + "none.txt"), "");

    files.addSearchPrefix("en/");
    EXPECT_EQ(files.searchOrder().front(), a + "en/") << "the prefix added last is searched first";
}

TEST(Files, AMissingFileIsSilentUnlessItIsReliedOn) {
    TempFolder pack;
    Files::instance().setSearchPaths({pack.path()});
    ErrorCatcher errors;
    EXPECT_FALSE(Files::instance().read("game/json/none.json"));
    EXPECT_EQ(errors.count, 0);
    EXPECT_FALSE(Files::instance().readRequired("game/json/none.json"));
    EXPECT_EQ(errors.count, 1);
    EXPECT_NE(errors.last.find("game/json/none.json"), std::string::npos);
    pack.write("empty.txt", "");
    // An empty file counts as found: it yields an empty string and logs no further error.
    EXPECT_EQ(Files::instance().readRequired("empty.txt"), "");
    EXPECT_EQ(errors.count, 1);
}

TEST(Files, AReplacedReaderFiltersEveryReadOnManyThreads) {
    TempFolder pack;
    constexpr int kFiles = 16, kThreads = 6, kRounds = 200;
    for (int i = 0; i < kFiles; ++i) pack.write("data/" + std::to_string(i) + ".bin", std::string(100 + i, 'a' + i));
    pack.write("refused.bin", "x");
    auto& files = Files::instance();
    files.setSearchPaths({pack.path()});
    std::atomic<int> filtered = 0;
    // Runs on six threads at once, hence the atomic counter.
    files.setReader([&](const std::string& path, std::string bytes) -> std::optional<std::string> {
        ++filtered;
        if (path.ends_with("refused.bin")) return std::nullopt;
        for (char& c : bytes) c = static_cast<char>(c - 'a' + 'A');
        return bytes;
    });

    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                // The offset by thread number has the threads read different files in the same
                // round. File 3, for example, holds 103 times 'd' and must come back as 103 times
                // 'D'.
                const int i = (round + t) % kFiles;
                if (files.read("data/" + std::to_string(i) + ".bin") != std::string(100 + i, 'A' + i)) ++wrong;
                if (files.read("refused.bin")) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // The reader refers to locals of this test, so it has to be removed before they go out of
    // scope, and after the threads have joined.
    files.setReader({});
    EXPECT_EQ(wrong, 0);
    // Both reads of a round pass through the reader, the refused one included: 2 * 6 * 200 = 2400
    // calls.
    EXPECT_EQ(filtered, 2 * kThreads * kRounds);
}

TEST(Files, WritingAtomicallyReplacesTheWholeFileAndLeavesNothingBeside) {
    TempFolder folder;
    const std::string path = folder.write("picture.png", "old bytes");
    EXPECT_TRUE(Files::writeAtomically(path, std::string(100000, 'n')));
    EXPECT_EQ(std::filesystem::file_size(path), 100000u);
    // A single entry in the folder means that no temporary file was left next to the picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    ErrorCatcher errors;
    const std::string unwritable = folder.path().string() + "/no/such/folder/a.png";
    EXPECT_FALSE(Files::writeAtomically(unwritable, "bytes"));
    EXPECT_EQ(errors.count, 1);
    EXPECT_NE(errors.last.find(unwritable), std::string::npos);
}

TEST(Files, TheWritableFolderIsMadeOnFirstUse) {
    TempFolder folder;
    const std::string wanted = folder.path().string() + "/data/marevo";
    Files::instance().setWritablePath(wanted);
    // Setting the path creates nothing. Asking for it makes the nested folders and returns the
    // path with a closing slash.
    EXPECT_FALSE(std::filesystem::exists(wanted));
    EXPECT_EQ(Files::instance().writablePath(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

}  // namespace
}  // namespace marevo
