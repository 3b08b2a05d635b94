/*
 * Writes a tile image and a small map into a folder, loads the map through the engine and checks
 * captured pixels cell by cell. The first tile has two differently coloured halves, so that a
 * mirrored or transposed copy can be told from a plain one. The second test covers the opacity
 * read from the file and a map that does not exist.
 */
#include "engine/nodes/tmx_tiled_map.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using testing::_;
using testing::ElementsAre;

// Two tiles of 8 x 8: the first red on its left half and green on its right, the second blue.
class TiledMapTest : public test::FileStage {
protected:
    void SetUp() override {
        FileStage::SetUp();
        Image image = test::solidImage(16, 8, {0, 0, 255, 255}, false);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Rows are 16 pixels of 4 bytes. The loop stops at column 7, so the second tile
                // keeps the blue fill.
                const size_t at = (static_cast<size_t>(y) * 16 + x) * 4;
                image.pixels[at] = x < 4 ? 255 : 0, image.pixels[at + 1] = x < 4 ? 0 : 255, image.pixels[at + 2] = 0;
            }
        }
        _folder.write("maps/tiles.png", *image.encodePng());
        // Row 0: red-green, blue, empty. Row 1: blue, the first mirrored, the first transposed.
        _folder.write("maps/room.tmx", R"(<?xml version="1.0"?>
<map orientation="orthogonal" width="3" height="2" tilewidth="8" tileheight="8">
 <tileset firstgid="1" name="t" tilewidth="8" tileheight="8" tilecount="2" columns="2">
  <image source="tiles.png" width="16" height="8"/>
 </tileset>
 <layer name="floor" width="3" height="2" opacity="0.5"><data encoding="csv">1,2,0,2,2147483649,536870913</data></layer>
</map>)");
    }
};

// The layer's last two numbers are tile 1 with a high bit set: 2147483649 is 2^31 + 1, the
// mirrored one, and 536870913 is 2^29 + 1, the transposed one.
TEST_F(TiledMapTest, TilesStandInTheirCellsFlippedAsTheMapSays) {
    TMXTiledMap* map = TMXTiledMap::create("maps/room.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), Size(24, 16));
    EXPECT_EQ(map->getTileAt("floor", 2, 0), nullptr);
    ASSERT_NE(map->getTileAt("floor", 1, 1), nullptr);
    // The file gives the layer half opacity, which would dim the colours compared below.
    map->getLayer("floor")->setOpacity(255);
    scene()->addChild(map);
    step();
    std::optional<Image> shown = Director::instance().captureScreen();
    ASSERT_TRUE(shown);
    const int top = shown->height - 16;  // the map's upper row starts here, counted from the top of the screen
    // Cells are 8 pixels wide and high, so (20, 9) is column 2, row 1, near the top of that cell.
    auto at = [&](int x, int y) { return test::pixelAt(*shown, x, top + y); };
    EXPECT_THAT(at(1, 2), ElementsAre(255, 0, 0, _));
    EXPECT_THAT(at(6, 2), ElementsAre(0, 255, 0, _));
    EXPECT_THAT(at(12, 2), ElementsAre(0, 0, 255, _));
    EXPECT_THAT(at(4, 12), ElementsAre(0, 0, 255, _)) << "row 1 lies below row 0";
    EXPECT_THAT(at(9, 12), ElementsAre(0, 255, 0, _)) << "mirrored: green on the left";
    EXPECT_THAT(at(14, 12), ElementsAre(255, 0, 0, _));
    EXPECT_THAT(at(20, 9), ElementsAre(255, 0, 0, _)) << "transposed: red on top";
    EXPECT_THAT(at(20, 14), ElementsAre(0, 255, 0, _));
}

TEST_F(TiledMapTest, LayersKeepTheirOpacityAndAMissingMapIsNull) {
    TMXTiledMap* map = TMXTiledMap::create("maps/room.tmx");
    ASSERT_NE(map, nullptr);
    // 0.5 of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(map->getLayer("floor")->getOpacity(), 128);
    EXPECT_EQ(TMXTiledMap::create("maps/none.tmx"), nullptr);
}

}  // namespace
}  // namespace marevo
