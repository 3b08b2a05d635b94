/*
 * Exercises the file side of GXUtils: pure string work on paths and numbered names, then folders,
 * copies and deletions on a real temporary folder. Folder lists and the temporary path come from a
 * host object, which the tests replace with a recording one and unhook before it goes out of
 * scope. The last test reads through Files with the KPDecryptFileUtils switch on and off.
 */
#include "framework/utils/gx_utils.h"

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "framework/bridge/recording_host.h"
#include "framework/utils/kp_decrypt_file_utils.h"
#include "support/paths.h"

#include <filesystem>
#include <fstream>

namespace marevo {
namespace {

TEST(GXUtilsFiles, FileNamesAndTheirParts) {
    EXPECT_EQ(GXUtils::getFilePath("game/json/a.json"), "game/json/");
    EXPECT_EQ(GXUtils::getFilePath("a.json"), "");
    EXPECT_EQ(GXUtils::getFileName("game/json/a.json"), "a.json");
    EXPECT_EQ(GXUtils::getFileName("a.json"), "a.json");
    // The number is read from the start of the name after the last slash, so a name that begins
    // with letters gives 0. A path without a slash, or a name without a dot, gives -1.
    EXPECT_EQ(GXUtils::getFileNameNo("img/frame12.png"), 0);
    EXPECT_EQ(GXUtils::getFileNameNo("img/12.png"), 12);
    EXPECT_EQ(GXUtils::getFileNameNo("12.png"), -1);
    EXPECT_EQ(GXUtils::getFileNameNo("img/12"), -1);
}

TEST(GXUtilsFiles, SuffixesArePutOnOnceAndTakenOff) {
    EXPECT_EQ(GXUtils::removeFileSuffix("button/ok_sel.png", "_sel"), "button/ok.png");
    EXPECT_EQ(GXUtils::removeFileSuffix("button_sel/ok.png", "_sel"), "button_sel/ok.png");  // a folder's name
    EXPECT_EQ(GXUtils::removeFileSuffix("ok.png", "_sel"), "ok.png");
    const std::string once = GXUtils::addFileSuffix("button/ok.png", "_sel", "");
    EXPECT_EQ(once, "button/ok_sel.png");
    // A name that already carries the suffix comes back unchanged, so the call can be repeated.
    EXPECT_EQ(GXUtils::addFileSuffix(once, "_sel", ""), "button/ok_sel.png");
    EXPECT_EQ(GXUtils::addFileSuffix("ok.png", "_d", 2), "ok_d2.png");
    // Without an extension there is no place to insert the suffix, and the name stays as it is.
    EXPECT_EQ(GXUtils::addFileSuffix("ok", "_d", 2), "ok");
}

TEST(GXUtilsFiles, NumberedNamesAndLists) {
    // The third argument is the least number of digits, so 3 becomes 03 at width two, and a null
    // extension stands for .png.
    EXPECT_EQ(GXUtils::createFileName("frame", 3, 2, nullptr), "frame03.png");
    EXPECT_EQ(GXUtils::createFileName("frame", 3, 1, ".jpg"), "frame3.jpg");
    EXPECT_EQ(GXUtils::createFileNameSuffix("s", 1, 20, 2), "s01-20.png");
    // A prefix longer than the room that each name was once given.
    const std::string longPrefix(150, 'p');
    // Three names counting up from 8 with two digits: 08, 09, 10.
    char** list = GXUtils::createFileList(longPrefix, 3, 8, 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::string(list[0]), longPrefix + "08.png");
    EXPECT_EQ(std::string(list[2]), longPrefix + "10.png");
    // The caller owns the list and must give back the same count it was created with, since a bare
    // char** does not carry its length.
    GXUtils::deleteFileList(list, 3);
}

TEST(GXUtilsFiles, WritableFoldersAreMadeLevelByLevel) {
    test::TempFolder folder;
    Files::instance().setWritablePath(folder.path().string() + "/");
    const std::string path = GXUtils::getWritableFolderPath("dishes/steak");
    // The result ends in one slash whether or not the name had one; the last check passes
    // "dishes/" and gets no second slash.
    EXPECT_EQ(path, folder.path().string() + "/dishes/steak/");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // An empty name means the writable folder itself.
    EXPECT_EQ(GXUtils::getWritableFolderPath(""), folder.path().string() + "/");
    EXPECT_EQ(GXUtils::getCachesFolderPath("dishes/"), folder.path().string() + "/dishes/");
}

TEST(GXUtilsFiles, CopyingAndDeletingFiles) {
    test::TempFolder folder;
    // The length is given explicitly because the first byte is zero and would end a plain C string
    // at once.
    const std::string from = folder.write("a.bin", std::string("\0\1\2pic", 6));
    const std::string to = (folder.path() / "b.bin").string();
    EXPECT_TRUE(GXUtils::copyFile(from, to));
    std::ifstream copy(to, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), std::string("\0\1\2pic", 6));
    // A missing source reports false and leaves the earlier copy in place, which the next check
    // relies on.
    EXPECT_FALSE(GXUtils::copyFile((folder.path() / "none").string(), to));
    EXPECT_TRUE(GXUtils::fileExists(to));
    // Zero means success here, unlike the bool results around it.
    EXPECT_EQ(GXUtils::deleteFile(to), 0);
    EXPECT_FALSE(GXUtils::fileExists(to));
}

TEST(GXUtilsFiles, FolderListsFromTheHostStayInsideTheFolder) {
    RecordingHost host;
    GXUtils::setHost(&host);
    // Each name is closed by a bar, so "c.png" at the end is dropped. "../escape.png" and
    // "sub/x.png" hold a slash and are left out, and the remaining two come back sorted.
    host.answer(28, "b.png|a.png|../escape.png|sub/x.png|c.png");
    std::vector<std::string> out;
    GXUtils::getFolderFiles("/pictures", out, ".png", 1);
    GXUtils::setHost(nullptr);
    // The request joins folder and extension with a bar.
    EXPECT_EQ(host.calls().back().text, "/pictures|.png");
    // What follows the last bar is no name; a name that leaves the folder is not taken.
    EXPECT_EQ(out, (std::vector<std::string>{"/pictures/a.png", "/pictures/b.png"}));
}

TEST(GXUtilsFiles, TheTemporaryFolderEndsInASeparatorAndIsNeverTheWorkingFolder) {
    RecordingHost host;
    GXUtils::setHost(&host);
    // A host naming no folder gets the system's temporary folder, so no picture lands where the program started.
    const std::string fallback = GXUtils::getTemporaryFolderPath();
    EXPECT_EQ(fallback, std::filesystem::temp_directory_path().string() + "/");
    // This answer has no slash at its end, so the one in the result was added by GXUtils.
    host.answer(40, "/tmp/dishes");
    EXPECT_EQ(GXUtils::getTemporaryFolderPath(), "/tmp/dishes/");
    GXUtils::setHost(nullptr);
}

TEST(GXUtilsFiles, TheFileDataFilterHandsFilesOnAsTheyAreStored) {
    test::TempFolder folder;
    // The count of nine keeps the zero byte in the middle and the four bytes after it.
    const std::string bytes("\x89PNG\0data", 9);
    const std::string file = folder.write("a.bin", bytes);
    KPDecryptFileUtils& filter = KPDecryptFileUtils::getInstance();
    filter.setDecryptEnabled(true, "key");
    EXPECT_TRUE(filter.isDecryptEnabled());
    // The switch is remembered, but a read gives the stored bytes in either state.
    EXPECT_EQ(Files::instance().read(file), bytes);
    filter.setDecryptEnabled(false, "");
    EXPECT_FALSE(filter.isDecryptEnabled());
    EXPECT_EQ(Files::instance().read(file), bytes);
}

}  // namespace
}  // namespace marevo
