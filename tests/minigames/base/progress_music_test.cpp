/*
 * Checks the rhythm bar, on which entries travel through a zone, each entering at its start time
 * and leaving when its length has passed. The fixture gives every entry an icon and records the
 * frame number of each enter and leave callback, so times are compared as frames at 60 a second. A
 * move made with niceOperate counts only while an entry is in the zone.
 */
#include "minigames/base/progress_music.h"

#include "mg_stage.h"

namespace marevo {
namespace {

class RhythmTest : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        picture("carrot.png", 40, 40, {255, 120, 0, 255});
    }
    // Takes its own copy of the entries because it fills in their icons.
    ProgressMusic* bar(std::vector<sProgressData> entries) {
        for (sProgressData& entry : entries) entry.icon = GXSprite::create("carrot.png");
        ProgressMusic* made = ProgressMusic::create(entries);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        made->setMoveInGreatCallback([this] { ins.push_back(frame()); });
        made->setMoveOutGreatCallback([this] { outs.push_back(frame()); });
        return made;
    }
    int frame() const { return static_cast<int>(Director::instance().getTotalFrames()); }
    std::vector<int> ins, outs;
};

TEST_F(RhythmTest, AnEntryReachesTheZoneAtItsStartAndLeavesItAfterItsLength) {
    // Given out of time order on purpose: getEntries() and getSegments() keep this order, while
    // the callbacks come in order of start.
    ProgressMusic* music = bar({{.start = 2, .length = 1.5f}, {.start = 0, .length = 1}});
    const sProgressData& first = music->getEntries()[0];
    EXPECT_FLOAT_EQ(music->getSegments()[0]->getScaleX(), 1.5f * 64.625f);
    // Negative because the entries move to the left; the way through is the zone's width plus the
    // segment's own length, 1.5 x 64.625 = 96.9375.
    EXPECT_FLOAT_EQ(first.zoneExitX - first.zoneEntryX,
                    -(music->getLayout()->getSubNode("progress")->getContentSize().width + 1.5f * 64.625f));
    const int begin = frame();
    music->beginMove();
    EXPECT_TRUE(music->getCurrentPicture() != nullptr);
    seconds(4);
    ASSERT_EQ(ins.size(), 2u);
    ASSERT_EQ(outs.size(), 2u);
    // The second entry enters at once and leaves after 1 s; the first enters at 2 s and leaves at 3.5 s.
    EXPECT_NEAR(ins[0] - begin, 0, 1);
    EXPECT_NEAR(outs[0] - begin, 60, 1);
    EXPECT_NEAR(ins[1] - begin, 120, 1);
    EXPECT_NEAR(outs[1] - begin, 210, 1);
    // Past the last of the two entries, so niceOperate finds nothing to accept and its sound is
    // not asked for.
    EXPECT_EQ(music->getCurrentIndex(), 2);
    EXPECT_TRUE(asked("P020:009"));
    EXPECT_FALSE(music->niceOperate());
    EXPECT_FALSE(asked("P020:022"));
}

TEST_F(RhythmTest, ANiceMoveShowsTheTickUntilTheEntryLeaves) {
    ProgressMusic* music = bar({{.start = 0.5f, .length = 1}});
    auto* done = music->getLayout()->getSubSprite("music_done");
    music->beginMove();
    // The entry is in the zone from 0.5 s to 1.5 s, so the looks at 0.6 s, 1.1 s and 1.6 s fall
    // just inside, in the middle and after it.
    seconds(0.6f);
    EXPECT_TRUE(music->getLayout()->getSubSprite("music_icon_02")->isVisible());
    EXPECT_TRUE(music->niceOperate());
    seconds(0.5f);
    EXPECT_TRUE(done->isVisible());
    EXPECT_TRUE(asked("P020:022"));
    seconds(0.5f);
    EXPECT_FALSE(done->isVisible());
    EXPECT_TRUE(music->getLayout()->getSubSprite("music_icon_01")->isVisible());
    EXPECT_FALSE(music->getLayout()->getSubSprite("item")->isVisible());
}

TEST_F(RhythmTest, AnEmptyBarDoesNothingOnBeginMove) {
    ProgressMusic* music = bar({});
    music->beginMove();
    seconds(1);
    EXPECT_TRUE(ins.empty());
    EXPECT_EQ(music->getCurrentPicture(), nullptr);
    EXPECT_FLOAT_EQ(music->changeNum(7), 0.5f);
}

}  // namespace
}  // namespace marevo
