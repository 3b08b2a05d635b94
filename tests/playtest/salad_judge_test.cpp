// The sauce game takes sauce only where its judge picture, laid centred on the photograph of the tossed salad, is
// drawn: it must cover the salad in the bowl, and nothing beside the bowl.
#include "alone.h"
#include "engine/io/image.h"
#include "minigames/base/salad_choice.h"
#include "minigames/m035_salad_tossing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace marevo::playtest {
namespace {

constexpr const char* kJudge = "game/k07_table/bolw_lettuce_judge.png";
constexpr const char* kEmptyBowl = "game/m035/wareSala.png";
// A pixel of the photograph this far from the empty bowl's, summed over the channels, shows salad.
constexpr int kSaladDifference = 60;
constexpr float kLeastCovered = 0.95f;
constexpr float kMostBesideTheBowl = 0.01f;

struct Pictures {
    std::optional<Image> photo, bowl, judge;
};

/// The salad scene as the tossing game sees it; it reads the photograph while the run's folder still holds it.
class SaladHost final : public Node, public SaladPicture {
public:
    std::string getM035SalaFileName() const override { return {}; }
    void setM035SalaFileName(std::string path) override {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        pictures.photo = Image::decode(bytes.str(), false);
        pictures.bowl = Image::load(kEmptyBowl, false);
        pictures.judge = Image::load(kJudge, false);
    }
    Pictures pictures;
};

const uint8_t* pixel(const Image& image, int x, int y) {
    return &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
}

struct Case {
    eGameType dish;
    std::vector<int> chosen;
};

class SaladJudge : public ::testing::TestWithParam<Case> {};

TEST_P(SaladJudge, CoversTheTossedSaladAndNothingBesideTheBowl) {
    const Case& c = GetParam();
    RefPtr<SaladHost> host;
    AloneStage stage{.host = [&host](Scene* scene) -> Node* {
        host = make<SaladHost>();
        scene->addChild(host.get());
        return host.get();
    }};
    const AloneRun run = playAlone(
        35, [&c] { return M035::create(c.dish, c.chosen); }, "salad-judge-" + std::to_string(c.dish), Style::Expert, 1,
        3, stage);
    ASSERT_EQ(run.completed, 1);
    ASSERT_NE(host, nullptr);
    const Pictures& p = host->pictures;
    ASSERT_TRUE(p.photo && p.bowl && p.judge);
    ASSERT_EQ(p.photo->width, p.bowl->width);
    ASSERT_EQ(p.photo->height, p.bowl->height);

    // Both pictures are centred on each other.
    const int dx = (p.judge->width - p.photo->width) / 2, dy = (p.judge->height - p.photo->height) / 2;
    auto judged = [&](int x, int y) {
        const int jx = x + dx, jy = y + dy;
        return jx >= 0 && jy >= 0 && jx < p.judge->width && jy < p.judge->height && pixel(*p.judge, jx, jy)[3] > 0;
    };
    int salad = 0, covered = 0;
    for (int y = 0; y < p.photo->height; ++y)
        for (int x = 0; x < p.photo->width; ++x) {
            const uint8_t* shot = pixel(*p.photo, x, y);
            const uint8_t* empty = pixel(*p.bowl, x, y);
            int difference = 0;
            for (int channel = 0; channel < 4; ++channel) difference += std::abs(shot[channel] - empty[channel]);
            if (difference < kSaladDifference) continue;
            ++salad;
            if (judged(x, y)) ++covered;
        }
    ASSERT_GT(salad, 0);
    EXPECT_GE(static_cast<float>(covered) / static_cast<float>(salad), kLeastCovered) << covered << " of " << salad;

    int judge = 0, beside = 0;
    for (int jy = 0; jy < p.judge->height; ++jy)
        for (int jx = 0; jx < p.judge->width; ++jx) {
            if (pixel(*p.judge, jx, jy)[3] == 0) continue;
            ++judge;
            const int x = jx - dx, y = jy - dy;
            if (x < 0 || y < 0 || x >= p.bowl->width || y >= p.bowl->height || pixel(*p.bowl, x, y)[3] == 0) ++beside;
        }
    EXPECT_LE(static_cast<float>(beside) / static_cast<float>(judge), kMostBesideTheBowl) << beside << " of " << judge;
}

INSTANTIATE_TEST_SUITE_P(Salads, SaladJudge,
                         ::testing::Values(Case{50, {0, 2, 3}}, Case{51, {0, 6, 7}}, Case{52, {6, 8, 9}},
                                           Case{53, {1, 4, 9}}, Case{54, {3, 4, 5}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "dish" + std::to_string(info.param.dish);
                         });

}  // namespace
}  // namespace marevo::playtest
