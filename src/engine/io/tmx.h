// Orthogonal tile maps from TMX files: tile sets, tile layers, object groups and their properties, as data. The
// scene graph's tile map node draws them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace marevo {

/// Named values as the map editor writes them, in the order of the file.
struct TmxProperties {
    std::vector<std::pair<std::string, std::string>> entries;

    bool has(std::string_view name) const;
    /// The first property of that name.
    std::string get(std::string_view name, const std::string& fallback = {}) const;
    int getInt(std::string_view name, int fallback = 0) const;
    float getFloat(std::string_view name, float fallback = 0) const;
    /// "true" and "1" are true, "false" and "0" false.
    bool getBool(std::string_view name, bool fallback = false) const;
};

/// A tile's place in the tile set's picture, in pixels from its top left corner.
struct TmxTileRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TmxTileRect&) const = default;
};

struct TmxTileset {
    int firstGid = 1;
    std::string name;
    int tileWidth = 0, tileHeight = 0, spacing = 0, margin = 0, tileCount = 0, columns = 0;
    Vec2 tileOffset;
    /// The picture, as a name on the search paths (relative to the map's folder as the file writes it).
    std::string image;
    int imageWidth = 0, imageHeight = 0;
    std::map<int, TmxProperties> tileProperties;  // by the tile's id inside the set
    std::map<int, std::string> tileImages;        // pictures of single tiles in a set of separate pictures

    TmxTileRect tileRect(int localId) const;
};

struct TmxLayer {
    std::string name;
    int width = 0, height = 0;
    float opacity = 1;
    bool visible = true;
    Vec2 offset;
    TmxProperties properties;
    /// Rows from the top, each tile's global id with the flip bits still set; 0 is an empty cell.
    std::vector<uint32_t> tiles;

    uint32_t tileAt(int column, int row) const;
};

struct TmxObject {
    int id = 0;
    std::string name, type;
    Vec2 position;  // the top left corner, y downwards as the editor counts; the bottom left for tile objects
    Size size;
    float rotation = 0;  // degrees, clockwise
    uint32_t gid = 0;
    bool visible = true;
    bool ellipse = false, point = false;
    std::vector<Vec2> polygon, polyline;  // relative to the position
    TmxProperties properties;
};

struct TmxObjectGroup {
    std::string name;
    std::string color;
    float opacity = 1;
    bool visible = true;
    Vec2 offset;
    TmxProperties properties;
    std::vector<TmxObject> objects;
};

struct TmxMap {
    /// The top three bits of a global id flip the tile; the rest is the id.
    static constexpr uint32_t kFlippedHorizontally = 0x80000000u;
    static constexpr uint32_t kFlippedVertically = 0x40000000u;
    static constexpr uint32_t kFlippedDiagonally = 0x20000000u;
    static constexpr uint32_t kGidMask = 0x1fffffffu;
    /// Maps of more cells are refused as damaged.
    static constexpr int64_t kMaxCells = 1 << 24;

    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    std::string backgroundColor;
    TmxProperties properties;
    std::vector<TmxTileset> tilesets;  // by rising first id
    std::vector<TmxLayer> layers;      // in drawing order
    std::vector<TmxObjectGroup> objectGroups;

    /// `folder` is where the map lies on the search paths; external tile sets and pictures are found from there.
    static std::optional<TmxMap> parse(std::string_view xml, const std::string& folder, std::string* error = nullptr);
    /// A map of the pack. A missing or malformed file logs one error line naming it.
    static std::optional<TmxMap> load(const std::string& name);

    /// The tile set that holds a global id (flip bits allowed), or null for an empty cell or an unknown id.
    const TmxTileset* tilesetOf(uint32_t gid) const;
    const TmxLayer* layer(std::string_view name) const;
    const TmxObjectGroup* objectGroup(std::string_view name) const;
};

}  // namespace marevo
