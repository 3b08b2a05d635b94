/*
 * Puts the base widgets together on one scene, lets them show and run for 1.2 s, then draws a
 * single picture and looks at one pixel for most of them. A widget counts as drawn where that
 * pixel differs from the plain ground, so this catches a missing or misplaced widget and not a
 * wrong look.
 */
#include "minigames/base/clock.h"
#include "minigames/base/exchange.h"
#include "minigames/base/progress_bars.h"
#include "minigames/base/progress_music.h"
#include "minigames/base/progress_special.h"

#include "engine/scene/layer.h"
#include "mg_stage.h"

namespace marevo {
namespace {

class WidgetsPictureTest : public test::MgStage {
protected:
    // Fixes the ground colour that drawnAt compares with.
    Image shoot(const char* name) { return MgStage::shoot(name, 0.56f, 0.88f, 0.78f); }
    static bool drawnAt(const Image& shot, Vec2 at) {
        // The picture's rows run from the top.
        const auto pixel = test::pixelAt(shot, static_cast<int>(at.x), shot.height - 1 - static_cast<int>(at.y));
        // The ground of shoot() in bytes: 0.56, 0.88 and 0.78 of 255 round to 143, 224 and 199.
        // The two must change together.
        return !(pixel[0] == 143 && pixel[1] == 224 && pixel[2] == 199);
    }
};

TEST_F(WidgetsPictureTest, EveryWidgetIsDrawnAtThePlaceTheGameGivesIt) {
    Clock* clock = Clock::create(scene(), 10);
    clock->setPosition(Vec2(126, 468));
    scene()->addChild(clock);
    clock->showClock(true);

    ProgressSpecial* gauge = ProgressSpecial::create(scene(), true, 10);
    gauge->setPosition(Vec2(596, 710));
    scene()->addChild(gauge);
    gauge->showProgress();
    gauge->runAllMark();
    // Half the first cursor's rate, so the two marks stand apart in the picture, at about 12 % and
    // 6 % after 1.2 s.
    gauge->setTime(20, true);

    ProgressDefault* bar = ProgressDefault::create(scene());
    bar->setPosition(Vec2(596, 560));
    scene()->addChild(bar);
    bar->showProgress();
    bar->setPercentage(70);

    ProgressVertical* upright = ProgressVertical::create(scene());
    upright->setPosition(Vec2(1250, 420));
    scene()->addChild(upright);
    upright->showProgress();
    upright->runProcess();

    picture("carrot.png", 60, 60, {255, 140, 40, 255});
    // The first beat begins at 1 s, so it is in the zone when the picture is taken; the second is
    // still on its way.
    std::vector<sProgressData> beats{{.start = 1, .length = 1}, {.start = 2.5f, .length = 2}};
    for (auto& beat : beats) beat.icon = GXSprite::create("carrot.png");
    ProgressMusic* rhythm = ProgressMusic::create(beats);
    rhythm->setPosition(Vec2(560, 330));
    scene()->addChild(rhythm);
    rhythm->beginMove();

    Exchange* swap = Exchange::create(scene());
    swap->setPosition(Vec2(1250, 110));
    scene()->addChild(swap);
    swap->showExchange();

    // Long enough for the widgets to finish coming in; a picture taken at once could miss them.
    seconds(1.2f);
    const Image shot = shoot("widgets");
    EXPECT_TRUE(drawnAt(shot, Vec2(126, 468))) << "the clock's face";
    EXPECT_TRUE(drawnAt(shot, Vec2(596, 710))) << "the gauge";
    EXPECT_TRUE(drawnAt(shot, Vec2(596, 560))) << "the bar";
    EXPECT_TRUE(drawnAt(shot, Vec2(1250, 420))) << "the upright bar";
    EXPECT_TRUE(drawnAt(shot, Vec2(1250, 110))) << "the swap button";
    // The counter-check: an empty place must still have the ground's colour, or the checks above
    // would pass on any picture.
    EXPECT_FALSE(drawnAt(shot, Vec2(900, 120))) << "the cloth between them";
}

}  // namespace
}  // namespace marevo
