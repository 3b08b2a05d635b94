/*
 * Checks how TMX maps are read: tile layers in each encoding, tile sets, objects, and the reasons
 * given for refusing a map. The helpers build the XML around a fixed map of 3 by 2 tiles, so a
 * test supplies only the part it is about. The fixture writes the external tile set into a
 * temporary pack and makes that the search path before anything is parsed. Most tests parse a
 * string and read the error through a pointer; the last one loads by name and reads the log
 * instead.
 */
#include "engine/io/tmx.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "support/encoded.h"
#include "support/paths.h"

namespace marevo {
namespace {

// One gid for each cell, row by row, with 0 for an empty cell. TMX keeps the flip flags in the
// highest bits of a gid, so the flipped entries need unsigned 32-bit reading and must come through
// with their flags.
const std::vector<uint32_t> kTiles = {1, 2, 0, 5 | TmxMap::kFlippedHorizontally, 9, 3 | TmxMap::kFlippedDiagonally};

std::string littleEndian(const std::vector<uint32_t>& tiles) {
    std::string bytes;
    for (const uint32_t gid : tiles) {
        // Lowest byte first whatever the host's own order, as TMX wants it: 0x01020304 becomes 04
        // 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(gid >> shift);
    }
    return bytes;
}

std::string layer(const std::string& name, const std::string& data) {
    return fmt::format(R"(<layer id="1" name="{}" width="3" height="2" opacity="0.5">{}</layer>)", name, data);
}

// The orientation fills the first gap and inside the second, the reverse of the parameters. The
// ground set owns gids 1 to 8 and names no columns, so the parser has to work them out; the props
// set starts at 9 and comes from the file the fixture writes.
std::string mapOf(const std::string& inside, const std::string& orientation = "orthogonal") {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="{}" renderorder="right-down" width="3" height="2" tilewidth="16" tileheight="16"
     infinite="0" backgroundcolor="#80a0c0">
 <properties><property name="music" value="BGM:p000"/><property name="speed" type="float" value="1.5"/></properties>
 <tileset firstgid="1" name="ground" tilewidth="16" tileheight="16" spacing="2" margin="1" tilecount="8">
  <tileoffset x="2" y="-4"/>
  <image source="ground.png" width="74" height="38"/>
  <tile id="3"><properties><property name="solid" type="bool" value="true"/></properties></tile>
 </tileset>
 <tileset firstgid="9" source="sets/props.tsx"/>
{}
</map>
)",
                       orientation, inside);
}

class TileMaps : public testing::Test {
protected:
    TileMaps() {
        pack.write("maps/sets/props.tsx", R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset name="props" tilewidth="32" tileheight="32" tilecount="2" columns="2">
 <image source="props.png" width="64" height="32"/>
</tileset>)");
        Files::instance().setSearchPaths({pack.path()});
    }
    std::optional<TmxMap> parse(const std::string& xml, std::string* error = nullptr) {
        // The folder given here is the base for relative names in the XML, which is how
        // sets/props.tsx is found in the pack.
        return TmxMap::parse(xml, "maps/", error);
    }
    test::TempFolder pack;
};

TEST_F(TileMaps, LayersOfEveryEncodingGiveTheSameTiles) {
    const std::string rows = "1,2,0,\n" + std::to_string(kTiles[3]) + ",9," + std::to_string(kTiles[5]);
    std::string tiles;
    for (const uint32_t gid : kTiles) tiles += fmt::format(R"(<tile gid="{}"/>)", gid);
    const std::string bytes = littleEndian(kTiles);
    const std::string layers = layer("csv", R"(<data encoding="csv">)" + rows + "</data>") +
                               layer("plain", R"(<data encoding="base64">)" + test::base64(bytes) + "</data>") +
                               layer("zlib", R"(<data encoding="base64" compression="zlib">)" +
                                                 test::base64(test::deflated(bytes, false)) + "</data>") +
                               layer("gzip", R"(<data encoding="base64" compression="gzip">)" +
                                                 test::base64(test::deflated(bytes, true)) + "</data>") +
                               layer("xml", "<data>" + tiles + "</data>");
    std::string error;
    const auto map = parse(mapOf(layers), &error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->layers.size(), 5u);
    for (const auto& each : map->layers) {
        EXPECT_EQ(each.tiles, kTiles) << each.name;
        EXPECT_EQ(each.opacity, 0.5f);
    }
    const TmxLayer& first = *map->layer("csv");
    EXPECT_EQ(first.tileAt(0, 1), kTiles[3]) << "rows run from the top";
    // Column 3 is outside a row of 3 and must give 0; plain indexing, 0 * 3 + 3, would return the
    // first tile of the second row.
    EXPECT_EQ(first.tileAt(3, 0), 0u);
    EXPECT_EQ(map->backgroundColor, "#80a0c0");
    EXPECT_EQ(map->properties.get("music"), "BGM:p000");
    EXPECT_EQ(map->properties.getFloat("speed"), 1.5f);
}

TEST_F(TileMaps, TileSetsPlaceTheirTilesAndFindTheirPictures) {
    const auto map = parse(mapOf(""));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tilesets.size(), 2u);
    const TmxTileset& ground = map->tilesets[0];
    EXPECT_EQ(ground.image, "maps/ground.png");
    EXPECT_EQ(ground.columns, 4) << "(74 - 2 margins + spacing) / (16 + spacing)";
    // Tile 5 lies in column 5 % 4 = 1 and row 5 / 4 = 1, so each edge is the margin of 1 plus one
    // step of 16 + 2. The outer parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(ground.tileRect(5), (TmxTileRect{1 + 18, 1 + 18, 16, 16}));
    EXPECT_EQ(ground.tileOffset, Vec2(2, -4));
    // Tile properties are keyed by the id within the set, counted from 0, so this is the tile with
    // gid 4.
    EXPECT_TRUE(ground.tileProperties.at(3).getBool("solid"));
    const TmxTileset& props = map->tilesets[1];
    EXPECT_EQ(props.name, "props");
    EXPECT_EQ(props.image, "maps/sets/props.png") << "an external set's pictures lie beside it";
    EXPECT_EQ(props.tileRect(1), (TmxTileRect{32, 0, 32, 32}));

    EXPECT_EQ(map->tilesetOf(8), &ground);
    // The flip flag has to be masked off before the search; props owns only gids 9 and 10.
    EXPECT_EQ(map->tilesetOf(9 | TmxMap::kFlippedVertically), &props);
    EXPECT_EQ(map->tilesetOf(11), nullptr) << "beyond the last set's tiles";
    EXPECT_EQ(map->tilesetOf(0), nullptr);
}

TEST_F(TileMaps, ObjectGroupsKeepShapesAndProperties) {
    const auto map = parse(mapOf(R"(
 <objectgroup id="2" name="guests" color="#ff0000" opacity="0.8" visible="0" offsetx="4" offsety="6">
  <object id="1" name="seat" type="chair" x="10" y="20" width="30" height="40" rotation="15">
   <properties><property name="note">two
lines</property></properties>
  </object>
  <object id="2" name="pond" x="1" y="2" width="3" height="4"><ellipse/></object>
  <object id="3" x="5" y="6"><polygon points="0,0 10,0 10.5,-7"/></object>
  <object id="4" class="path" x="5" y="6"><polyline points="0,0 1,1"/></object>
  <object id="5" gid="10" x="0" y="32" width="32" height="32" visible="0"/>
  <object id="6" x="3" y="3"><point/></object>
 </objectgroup>)"));
    ASSERT_TRUE(map);
    const TmxObjectGroup& guests = *map->objectGroup("guests");
    EXPECT_EQ(guests.color, "#ff0000");
    EXPECT_FALSE(guests.visible);
    EXPECT_EQ(guests.offset, Vec2(4, 6));
    ASSERT_EQ(guests.objects.size(), 6u);
    const TmxObject& seat = guests.objects[0];
    EXPECT_EQ(seat.type, "chair");
    EXPECT_EQ(seat.position, Vec2(10, 20));
    EXPECT_EQ(seat.size.width, 30);
    EXPECT_EQ(seat.rotation, 15);
    EXPECT_EQ(seat.properties.get("note"), "two\nlines");
    EXPECT_TRUE(guests.objects[1].ellipse);
    EXPECT_EQ(guests.objects[2].polygon, (std::vector<Vec2>{{0, 0}, {10, 0}, {10.5f, -7}}));
    // This object says class where the first says type; both fill the same field.
    EXPECT_EQ(guests.objects[3].type, "path");
    EXPECT_EQ(guests.objects[3].polyline.size(), 2u);
    EXPECT_EQ(guests.objects[4].gid, 10u);
    EXPECT_FALSE(guests.objects[4].visible);
    EXPECT_TRUE(guests.objects[5].point);
}

TEST_F(TileMaps, DamagedOrUnsupportedMapsAreRefusedAndTheErrorSaysWhy) {
    const std::string bytes = littleEndian(kTiles);
    std::string damaged = test::deflated(bytes, false);
    // The changed byte is inside the compressed stream and the base64 around it stays valid, so
    // the refusal must come from inflating the data or from its checksum.
    damaged[damaged.size() / 2] ^= 0x5a;
    // A map of this size needs 6 tiles, or 24 bytes; the long layer has 28 bytes, which make 7.
    // The huge layer would hold 10,000,000,000 tiles but carries no data, and the reason has to be
    // its size, not the absent tiles.
    const struct {
        std::string xml, reason;
    } cases[] = {
        {mapOf("", "isometric"), "only orthogonal"},
        {mapOf(layer("short", R"(<data encoding="csv">1,2,3</data>)")), "another number of tiles"},
        {mapOf(layer("long", R"(<data encoding="base64">)" + test::base64(bytes + "abcd") + "</data>")),
         "another number of tiles"},
        {mapOf(layer("bad", R"(<data encoding="base64">!!!</data>)")), "not base64"},
        {mapOf(layer("bad", R"(<data encoding="base64" compression="zlib">)" + test::base64(damaged) + "</data>")),
         "damaged"},
        {mapOf(layer("bad", R"(<data encoding="base64" compression="zstd">AAAA</data>)")), "zstd"},
        {mapOf(layer("bad", R"(<data encoding="csv">1,x,2,3,4,5</data>)")), "not numbers"},
        {mapOf(R"(<layer name="huge" width="100000" height="100000"><data/></layer>)"), "beyond any map"},
        {mapOf(R"(<objectgroup><object><polygon points="0,0 1"/></object></objectgroup>)"), "pairs of numbers"},
        {mapOf("").substr(0, 300), "line"},
        {"<tileset/>", "no <map>"},
    };
    for (const auto& [xml, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parse(xml, &error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST_F(TileMaps, LoadingLogsOneLineNamingAMissingOrBrokenMap) {
    pack.write("maps/island.tmx", mapOf(""));
    pack.write("maps/sets/props.tsx", "<tileset");  // its external set is broken
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    EXPECT_FALSE(TmxMap::load("maps/island.tmx"));
    EXPECT_FALSE(TmxMap::load("maps/none.tmx"));
    // The sink refers to the local vector, so it is removed before the assertion below, which
    // leaves the test at once when it fails.
    setLogSink({});
    // One line for each load: the broken set is reported together with the map that needs it, not
    // on a line of its own.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("maps/island.tmx"), std::string::npos);
    EXPECT_NE(errors[0].find("maps/sets/props.tsx"), std::string::npos);
    EXPECT_NE(errors[1].find("maps/none.tmx"), std::string::npos);
}

}  // namespace
}  // namespace marevo
