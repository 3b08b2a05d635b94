/*
 * Tests what the game gets from GXUtils when a DesktopHost stands behind it. The fixture installs
 * a host over a temporary data folder, and the tests call GXUtils and look at the returned values,
 * the files written, the log or the notice in the scene. Quit requests and notices take effect as
 * the stage steps, so those tests step frames before they check.
 */
#include "desktop/desktop_host.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/nodes/label.h"
#include "engine/scene/scene.h"
#include "framework/utils/gx_utils.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>

namespace marevo {
namespace {

namespace fs = std::filesystem;

class Desktop : public test::EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        GXUtils::setHost(&host);
    }
    void TearDown() override {
        // The host is a member and dies after this method, so GXUtils has to let go of its pointer
        // first.
        GXUtils::setHost(nullptr);
        EngineStage::TearDown();
    }
    std::string data() const { return folder.path().string() + "/"; }

    // Must be declared before the host, whose initializer reads this folder's path.
    test::TempFolder folder;
    DesktopHost host{DesktopHost::defaultFolders(folder.path().string())};
};

TEST_F(Desktop, PicturesOfDishesLastUnderTheDataFolder) {
    const std::string temporary = GXUtils::getTemporaryFolderPath();
    EXPECT_EQ(temporary, data() + "pictures/");
    EXPECT_TRUE(fs::is_directory(temporary));
}

TEST_F(Desktop, TheAlbumIsAFolderOfItsOwnWhateverTheAlbumIsCalled) {
    // The name passed in has no part in the path: the answer is the same folder under the data
    // folder, created by the call.
    EXPECT_EQ(GXUtils::callaction_retstr(5, "../../elsewhere"), data() + "Marevo/");
    EXPECT_TRUE(fs::is_directory(data() + "Marevo/"));
    GXUtils::captureScreen(scene(), Rect(0, 0, 16, 16), false);
    GXUtils::saveLastScreenShotToSystemAlbum("Tessom", true, false);
    std::vector<std::string> saved;
    GXUtils::getFolderFiles(data() + "Marevo", saved, ".jpg", 0);
    ASSERT_EQ(saved.size(), 1u);  // adding a picture already in the album does not copy it
    // The file name is the title followed by digits for the time, and an exact match needs the
    // test's clock to stand still.
    EXPECT_EQ(GXUtils::getFileName(saved[0]), "Tessom20240601120000.jpg");
    // A picture from elsewhere is copied in.
    const std::string dish = GXUtils::getTemporaryFolderPath() + "dish.png";
    ASSERT_TRUE(test::solidImage(4, 4, {0, 255, 0, 255}).save(dish));
    GXUtils::callaction_void(17, dish);
    EXPECT_TRUE(fs::exists(data() + "Marevo/dish.png"));
    GXUtils::releaseLastScreenShot();
}

TEST_F(Desktop, WithoutADataFolderTheUsersFoldersAreUsed) {
    // The XDG variables come first. The data path gets a "marevo/" folder of its own, the pictures
    // path just a closing slash.
    setenv("XDG_DATA_HOME", "/home/cook/.data", 1);
    setenv("XDG_PICTURES_DIR", "/home/cook/Bilder", 1);
    const DesktopHost::Folders folders = DesktopHost::defaultFolders("");
    EXPECT_EQ(folders.data, "/home/cook/.data/marevo/");
    EXPECT_EQ(folders.pictures, "/home/cook/Bilder/");
    // The variables have to go before the paths built from HOME can show.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_PICTURES_DIR");
    setenv("HOME", "/home/cook", 1);
    EXPECT_EQ(DesktopHost::defaultFolders("").data, "/home/cook/.local/share/marevo/");
    EXPECT_EQ(DesktopHost::defaultFolders("").pictures, "/home/cook/Pictures/");
}

TEST_F(Desktop, QueriesHaveTheDesktopsAnswers) {
    EXPECT_EQ(GXUtils::callaction_retstr(18, ""), "1.0.0");
    EXPECT_EQ(GXUtils::getDeviceType(), "Desktop");
    EXPECT_FALSE(GXUtils::isSmallScreen());
    EXPECT_EQ(GXUtils::getPlatformStoreName(), "Desktop");
    // The answer depends on the build, so it is compared with the build's own flag.
    EXPECT_EQ(GXUtils::isMoreGameEnabled(), DEBUG_APP != 0);
    EXPECT_FALSE(GXUtils::isNetworkAvailable());
}

TEST_F(Desktop, AFolderListNamesItsFiles) {
    folder.write("shots/b.png", "b");
    folder.write("shots/a.png", "a");
    folder.write("shots/.hidden.png", "h");
    folder.write("shots/notes.txt", "n");
    // A folder whose name ends in .png must not be listed, nor the hidden file or the text file.
    // The result is sorted, although b.png was written first.
    fs::create_directories(folder.path() / "shots" / "sub.png");
    std::vector<std::string> found;
    GXUtils::getFolderFiles(data() + "shots", found, ".png", 1);
    EXPECT_EQ(found, (std::vector<std::string>{data() + "shots/a.png", data() + "shots/b.png"}));
}

TEST_F(Desktop, AQuitRequestIsAnsweredAtTheNextStep) {
    GXUtils::callaction_void(16, "");
    // The call leaves only a request; the view learns of it in the following step.
    EXPECT_FALSE(Director::instance().getView()->shouldQuit());
    step();
    EXPECT_TRUE(Director::instance().getView()->shouldQuit());
}

TEST_F(Desktop, AServiceTheDesktopLacksShowsANoticeForAFewSeconds) {
    for (int action : {7, 2, 8, 23, 25, 63}) {
        GXUtils::callaction_void(action, "text");
        Node* notice = host.getNotice();
        ASSERT_NE(notice, nullptr) << action;
        EXPECT_EQ(notice->getParent(), scene());
        step();
    }
    // Six services were asked for, yet one child is left, so a new notice takes the place of the
    // one before.
    ASSERT_EQ(scene()->getChildrenCount(), 1u);  // one notice at a time
    Node* notice = host.getNotice();
    const Rect box = notice->getBoundingBox();
    EXPECT_TRUE(Rect(Vec2(), Director::instance().getVisibleSize()).contains(box.origin));
    // Half a second at 60 steps a second: the notice must still be fully visible.
    step(30);
    EXPECT_EQ(notice->getOpacity(), 255);
    // With the steps already made this goes past the notice's time, so it must have left the scene
    // and the host must have forgotten it.
    step(static_cast<int>(DesktopHost::kNoticeSeconds * 60));
    EXPECT_EQ(host.getNotice(), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(Desktop, AMessageBoxsNoticeShowsItsText) {
    struct Case {
        std::function<void()> call;
        std::string shown;  // "" for a notice without a text
    };
    const Case cases[] = {
        {[] { GXUtils::showMessage("Oops", "The slot is missing"); }, "Oops\nThe slot is missing"},
        {[] { GXUtils::showMessage3Button(nullptr, "Keep it?", "Yes", "No", nullptr, 0, {}); }, "Keep it?"},
        {[] { GXUtils::showMessageYesNo("汤好了", 1, {}); }, "汤好了"},
        {[] { GXUtils::promptForRating(nullptr, "Rate us", "link", false); }, ""},
    };
    for (const Case& c : cases) {
        c.call();
        Node* notice = host.getNotice();
        ASSERT_NE(notice, nullptr) << c.shown;
        // The label, if there is one, is the notice's first child. The rating request has none and
        // compares as "".
        const Label* label = notice->getChildrenCount() ? dynamic_cast<Label*>(notice->getChildren()[0]) : nullptr;
        EXPECT_EQ(label ? label->getString() : "", c.shown);
        if (label) {
            // Inside the card, under its icon.
            const Rect box = label->getBoundingBox();
            EXPECT_TRUE(Rect(Vec2(), notice->getContentSize()).contains(box.origin)) << c.shown;
            // The label's top must lie more than half of kNoticeHeight below the card's top, which
            // leaves the icon its room.
            EXPECT_LT(box.maxY(), notice->getContentSize().height - kNoticeHeight / 2);
        }
    }
}

TEST_F(Desktop, WhatTheGameSendsUnaskedDoesNothingAndAnalyticsGoToTheLog) {
    std::vector<std::string> lines;
    // The sink writes into a local list, so it must be taken off before the test ends.
    setLogSink([&](LogLevel, const std::string& text) { lines.push_back(text); });
    for (int action : {19, 20, 21, 22, 89, 115, 116}) GXUtils::callaction_void(action, "1,2");
    GXUtils::umengEvent1("pigLevel", "3");
    setLogSink(nullptr);
    EXPECT_EQ(host.getNotice(), nullptr);
    // Comparing the whole list also shows that the numbered actions above logged nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"analytics: pigLevel,3"}));
}

}  // namespace
}  // namespace marevo
