#include "framework/skeleton/gx_skeleton_animation.h"
#include "people_stage.h"
#include "restaurant/people/chef.h"
#include "restaurant/people/guest.h"
#include "restaurant/people/think_bubble.h"

#include "engine/scene/layer.h"

#include <array>

namespace marevo {
namespace {

constexpr std::array<int, 8> kGuests{1, 2, 3, 4, 5, 6, 7, 10};
constexpr float kGuestScale = 0.5f;
constexpr float kColumn = 160;

class PeopleSheetTest : public test::PeopleStage {
protected:
    /// Counts the pixels that differ from the ground in a box of the screen (y up, as nodes are placed).
    static int drawnIn(const Image& shot, Rect box) {
        int drawn = 0;
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); y += 3)
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); x += 3) {
                const auto pixel = test::pixelAt(shot, x, shot.height - 1 - y);
                if (pixel[0] != 255 || pixel[1] != 227 || pixel[2] != 163) ++drawn;
            }
        return drawn;
    }
};

// A sheet to look at: every guest standing with its wish, walking, and seated over a table with its front copy.
TEST_F(PeopleSheetTest, EveryGuestStandsWalksAndSitsWithItsHandsOverTheTable) {
    for (size_t i = 0; i < kGuests.size(); ++i) {
        const float x = 100 + kColumn * static_cast<float>(i);
        Guest* standing = Guest::create(kGuests[i], false);
        standing->setPosition(Vec2(x, 440));
        standing->setScale(kGuestScale);
        scene()->addChild(standing);
        standing->creatThinkBubble(Vec2(x + 40, 700), static_cast<int>(i % 7) + 1);
        standing->showBubble();
        standing->playAnimationHello(false);

        Guest* seated = Guest::create(kGuests[i], false);
        Guest* front = Guest::create(kGuests[i], true);
        seated->setPosition(Vec2(x, 40));
        seated->setScale(kGuestScale);
        front->setScale(kGuestScale);
        scene()->addChild(seated, 1);
        auto* table = ColorLayer::create(Color4{255, 196, 210, 255}, 130, 70);
        table->setPosition(Vec2(x - 65, 10));
        scene()->addChild(table, 2);
        scene()->addChild(front, 3);
        seated->setSKFront(front);
        seated->playAnimationSit();
    }
    seconds(0.3f);
    Image shot = shoot("guests_hello_and_sitting");
    for (size_t i = 0; i < kGuests.size(); ++i) {
        const float x = 100 + kColumn * static_cast<float>(i);
        EXPECT_GT(drawnIn(shot, Rect(x - 50, 450, 100, 150)), 100) << kGuests[i];
    }
    seconds(1.5f);
    shoot("guests_idle_and_seated");
}

TEST_F(PeopleSheetTest, GuestsWalkAndEat) {
    for (size_t i = 0; i < kGuests.size(); ++i) {
        const float x = 100 + kColumn * static_cast<float>(i);
        Guest* walking = Guest::create(kGuests[i], false);
        walking->setPosition(Vec2(x, 440));
        walking->setScale(kGuestScale);
        scene()->addChild(walking);
        walking->playAnimationWalk();
        Guest* eating = Guest::create(kGuests[i], false);
        Guest* front = Guest::create(kGuests[i], true);
        eating->setPosition(Vec2(x, 40));
        eating->setScale(kGuestScale);
        front->setScale(kGuestScale);
        scene()->addChild(eating, 1);
        auto* table = ColorLayer::create(Color4{255, 196, 210, 255}, 130, 70);
        table->setPosition(Vec2(x - 65, 10));
        scene()->addChild(table, 2);
        scene()->addChild(front, 3);
        eating->setSKFront(front);
        eating->playAnimationSit();
        eating->playAnimationIdleSit();
        eating->playAnimationEat(true);
    }
    seconds(0.35f);
    shoot("guests_walking_and_eating");
    seconds(1.3f);
    shoot("guests_walking_and_happy");
}

TEST_F(PeopleSheetTest, BothChefsStandGreetAndCarryTheTray) {
    const std::array<float, 4> columns{220, 540, 860, 1180};
    for (size_t i = 0; i < columns.size(); ++i) {
        // The last two wear garments of the dressing room.
        if (i >= 2)
            for (int part : {kClothHat, kClothClothes, kClothShoes})
                GameSaveData::getInstance()->saveCloth(part, static_cast<int>(i) + 1, i % 2 == 0);
        Chef* chef = Chef::create(i % 2 ? kModelGirlChef : kModelBoyChef);
        chef->setPosition(Vec2(columns[i], 60));
        chef->setScale(0.55f);
        scene()->addChild(chef);
        if (i == 1) chef->playAnimationHello();
        if (i == 2) chef->playAnimationTrayIdle();
        if (i == 3) chef->playAnimationRun();
    }
    seconds(0.3f);
    Image shot = shoot("chefs");
    for (float x : columns) EXPECT_GT(drawnIn(shot, Rect(x - 60, 100, 120, 250)), 200) << x;
}

// The wardrobe's eight outfits on both chefs: garment n of every part on the n-th chef of a row, the boy's row above
// the girl's, all in one pose. Every garment shows, and each one of a part looks plainly unlike the others: in the
// band of the figure where that part is worn, any two chefs of a row differ.
TEST_F(PeopleSheetTest, BothChefsWearEveryOutfitAndEachGarmentLooksUnlikeTheOthers) {
    constexpr int kOutfits = 8;
    constexpr float kOutfitScale = 0.42f;
    constexpr float kOutfitColumn = 165;
    constexpr std::array<float, 2> kRowFeet{420, 40};
    struct Band {
        const char* part;
        float from, to;  // share of the figure's height, from its feet
    };
    constexpr std::array<Band, 3> kBands{{{"shoes", 0.0f, 0.08f}, {"clothes", 0.15f, 0.45f}, {"hat", 0.8f, 1.0f}}};
    // At least this share of a band's samples differ between two garments.
    constexpr float kPlainlyDifferent = 0.06f;

    std::array<std::array<Rect, kOutfits>, 2> figures;
    for (int row = 0; row < 2; ++row) {
        const bool boy = row == 0;
        for (int n = 0; n < kOutfits; ++n) {
            for (int part : {kClothHat, kClothClothes, kClothShoes})
                GameSaveData::getInstance()->saveCloth(part, n, boy);
            Chef* chef = Chef::create(boy ? kModelBoyChef : kModelGirlChef);
            ASSERT_NE(chef, nullptr);
            chef->setPosition(Vec2(100 + kOutfitColumn * static_cast<float>(n), kRowFeet[row]));
            chef->setScale(kOutfitScale);
            scene()->addChild(chef);
            chef->getSkeleton()->playAnimation("aniIdle", true, 0);
        }
    }
    seconds(0.5f);
    for (int row = 0; row < 2; ++row)
        for (int n = 0; n < kOutfits; ++n) {
            Node* chef = scene()->getChildren()[static_cast<size_t>(row * kOutfits + n)];
            figures[row][n] = static_cast<Chef*>(chef)->getSkeleton()->getContentRectInWorld();
        }
    Image shot = shoot("chefs_in_every_outfit");

    // The share of samples that differ between the same band of two figures of a row.
    const auto differing = [&shot](const Rect& a, const Rect& b, const Band& band) {
        const float height = std::min(a.size.height, b.size.height), width = std::min(a.size.width, b.size.width);
        int samples = 0, differ = 0;
        for (float y = band.from * height; y < band.to * height; y += 2)
            for (float x = 0; x < width; x += 2) {
                const auto p = test::pixelAt(shot, static_cast<int>(a.minX() + x),
                                             shot.height - 1 - static_cast<int>(a.minY() + y));
                const auto q = test::pixelAt(shot, static_cast<int>(b.minX() + x),
                                             shot.height - 1 - static_cast<int>(b.minY() + y));
                ++samples;
                if (std::abs(int(p[0]) - int(q[0])) + std::abs(int(p[1]) - int(q[1])) +
                        std::abs(int(p[2]) - int(q[2])) >
                    60)
                    ++differ;
            }
        return samples ? static_cast<float>(differ) / static_cast<float>(samples) : 0.0f;
    };
    for (int row = 0; row < 2; ++row)
        for (int n = 0; n < kOutfits; ++n) {
            EXPECT_GT(drawnIn(shot, figures[row][n]), 300) << (row ? "girl " : "boy ") << n;
            for (int other = 0; other < n; ++other)
                for (const Band& band : kBands)
                    EXPECT_GT(differing(figures[row][n], figures[row][other], band), kPlainlyDifferent)
                        << (row ? "girl's " : "boy's ") << band.part << " " << other << " and " << n;
        }
}

}  // namespace
}  // namespace marevo
