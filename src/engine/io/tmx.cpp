/*
 * Turns the XML text of an orthogonal tile map into a TmxMap and answers lookups by gid, cell,
 * name and property on the result. Loading a map fetches its bytes and passes them to parse, which
 * walks the children of the root in document order and gives each tag it knows to a reader. The
 * readers share one Problem, and parse gives back a map only if that is still empty at the end, so
 * a half-read map does not reach the caller. The lookups lean on what parsing has established:
 * tile sets sorted by first gid, and layers holding exactly width times height tiles.
 */
#include "engine/io/tmx.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/io/base64.h"
#include "engine/io/files.h"
#include "engine/io/text_place.h"

namespace marevo {
namespace {

constexpr size_t kBytesPerTile = 4;
constexpr int kAutomaticHeader = 32;  // tells inflate to accept both zlib and gzip headers

// The first problem found, with where it is.
struct Problem {
    // A view, not a copy: the text must outlive this object, and it must be the text the nodes
    // were parsed from, since their offsets are counted in it.
    std::string_view text;
    std::string message;

    // Returns false so that a reader can record the problem and give up in one statement. Later
    // calls leave the first message alone. The offset is -1 when pugixml does not know it, hence
    // the clamp to the start of the text.
    bool fail(pugi::xml_node at, std::string_view reason) {
        if (message.empty())
            message = fmt::format("{}: {}", placeOf(text, std::max<ptrdiff_t>(0, at.offset_debug())), reason);
        return false;
    }
};

// Keeps the slash, so that a relative name can simply be appended: "maps/a/b.tmx" gives "maps/a/",
// and "b.tmx" gives "".
std::string folderOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// An owner without properties gives an empty list, as pugixml lets a null node be walked. Order
// and duplicates are kept; the lookups by name take the first match.
TmxProperties readProperties(pugi::xml_node owner) {
    TmxProperties properties;
    for (pugi::xml_node property : owner.child("properties").children("property")) {
        // A value of several lines is written as the element's text instead of an attribute.
        const pugi::xml_attribute value = property.attribute("value");
        // The test is for the attribute's presence, not its content, so value="" stays an empty
        // value and does not fall through to the element's text.
        properties.entries.emplace_back(property.attribute("name").value(),
                                        value ? value.value() : property.text().get());
    }
    return properties;
}

Vec2 offsetOf(pugi::xml_node node) {
    return {node.attribute("offsetx").as_float(), node.attribute("offsety").as_float()};
}

// "x,y x,y ..." of a polygon or polyline.
std::optional<std::vector<Vec2>> readPoints(std::string_view text) {
    // The text is cut at spaces: "0,0 16,8" gives two points. Repeated spaces make empty pieces,
    // which are skipped, and an empty text gives an empty list rather than a failure.
    std::vector<Vec2> points;
    while (!text.empty()) {
        const size_t space = text.find(' ');
        const std::string pair(text.substr(0, space));
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (pair.empty()) continue;
        float x = 0, y = 0;
        char end = 0;
        // The trailing %c is there to catch leftovers: "1,2" converts two items and passes, while
        // "1" converts one and "1,2x" three, and both are refused.
        if (std::sscanf(pair.c_str(), "%f,%f%c", &x, &y, &end) != 2) return std::nullopt;
        points.push_back({x, y});
    }
    return points;
}

// Unpacks in a single call into a buffer of exactly the expected size. Longer data cannot reach
// the end of the stream, and shorter data ends with too small a total, so both count as failure.
std::optional<std::string> inflated(const std::string& packed, size_t expected) {
    std::string out(expected, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, kAutomaticHeader + MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == expected;
    // Must run on success and failure alike, before the return, to release what inflateInit2
    // allocated.
    inflateEnd(&stream);
    return whole ? std::optional<std::string>(std::move(out)) : std::nullopt;
}

// Commas and white space are interchangeable and may repeat, so "1,2,\n3" gives 1, 2, 3 and a
// trailing comma does no harm. The count is left for readTiles to check.
bool readCsv(std::string_view text, std::vector<uint32_t>& tiles) {
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t' || *at == ',')) ++at;
        if (at == end) break;
        uint32_t gid = 0;
        // Unsigned, because a gid may carry flags in its high bits. A minus sign or a number
        // beyond 32 bits is refused; "12x" first yields 12 and then fails on the next round at the
        // "x".
        const auto [next, problem] = std::from_chars(at, end, gid);
        if (problem != std::errc()) return false;
        tiles.push_back(gid);
        at = next;
    }
    return true;
}

// Needs the layer's width and height already set and checked, as readLayer does, because they
// decide how much is reserved and how many tiles must be found.
bool readTiles(pugi::xml_node layer, TmxLayer& out, Problem& problem) {
    const pugi::xml_node data = layer.child("data");
    if (!data) return problem.fail(layer, "a layer has no <data>");
    if (data.child("chunk")) return problem.fail(data, "maps of endless size are not read");
    // Widened before multiplying, so that the product is not computed as an int.
    const size_t cells = static_cast<size_t>(out.width) * out.height;
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    out.tiles.reserve(cells);
    if (encoding == "csv") {
        if (!readCsv(data.text().get(), out.tiles)) return problem.fail(data, "the tiles are not numbers");
    } else if (encoding == "base64") {
        std::optional<std::string> bytes = fromBase64(data.text().get());
        if (!bytes) return problem.fail(data, "the tiles are not base64");
        if (compression == "zlib" || compression == "gzip") {
            // The exact size is known beforehand: a layer of 10 by 10 tiles must unpack to 400
            // bytes.
            bytes = inflated(*bytes, cells * kBytesPerTile);
            if (!bytes) return problem.fail(data, "the compressed tiles are damaged or of another number");
        } else if (!compression.empty()) {
            return problem.fail(data, fmt::format("the compression \"{}\" is not read", compression));
        }
        // Has to come before the loop, which reads four bytes at a time and would run past the end
        // of a length that is not a multiple of four.
        if (bytes->size() != cells * kBytesPerTile) return problem.fail(data, "the layer has another number of tiles");
        for (size_t i = 0; i < bytes->size(); i += kBytesPerTile) {
            // The step through uint8_t prevents sign extension where char is signed: a byte 0x80
            // would otherwise fill all the bits above it. The bytes 05 00 00 80 give 0x80000005.
            const auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>((*bytes)[i + k])); };
            out.tiles.push_back(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);  // little-endian
        }
    } else if (encoding.empty()) {
        // A tile without a gid attribute reads as 0, which tilesetOf treats as no tile.
        for (pugi::xml_node tile : data.children("tile")) out.tiles.push_back(tile.attribute("gid").as_uint());
    } else {
        return problem.fail(data, fmt::format("the encoding \"{}\" is not read", encoding));
    }
    // Guards the CSV and element forms, whose length was not checked so far. tileAt indexes the
    // vector on the strength of this check.
    if (out.tiles.size() != cells) return problem.fail(data, "the layer has another number of tiles");
    return true;
}

// Fills everything but firstGid, which parse takes from the map's own element. The folder must be
// empty or end in a slash, since picture names are appended to it as they are.
bool readTileset(pugi::xml_node element, const std::string& folder, TmxTileset& set, Problem& problem) {
    set.name = element.attribute("name").value();
    set.tileWidth = element.attribute("tilewidth").as_int();
    set.tileHeight = element.attribute("tileheight").as_int();
    set.spacing = element.attribute("spacing").as_int();
    set.margin = element.attribute("margin").as_int();
    set.tileCount = element.attribute("tilecount").as_int();
    set.columns = element.attribute("columns").as_int();
    if (const pugi::xml_node offset = element.child("tileoffset")) {
        set.tileOffset = {offset.attribute("x").as_float(), offset.attribute("y").as_float()};
    }
    if (const pugi::xml_node image = element.child("image")) {
        set.image = folder + image.attribute("source").value();
        set.imageWidth = image.attribute("width").as_int();
        set.imageHeight = image.attribute("height").as_int();
    }
    for (pugi::xml_node tile : element.children("tile")) {
        // Ids here are local to the set, starting from its first tile, not gids. Tiles with
        // neither properties nor a picture get no entry.
        const int id = tile.attribute("id").as_int();
        if (tile.child("properties")) set.tileProperties[id] = readProperties(tile);
        if (const pugi::xml_node image = tile.child("image"))
            set.tileImages[id] = folder + image.attribute("source").value();
    }
    // Comes before the division below, which relies on a positive tile width.
    if (set.tileWidth <= 0 || set.tileHeight <= 0) return problem.fail(element, "a tile set has no tile size");
    if (set.columns <= 0 && set.imageWidth > 0) {
        // The last column has no spacing after it, so one spacing is added back to make the
        // division come out even. With width 136, margin 1, spacing 2 and tiles of 32: (136 - 2 +
        // 2) / 34 = 4 columns.
        set.columns = (set.imageWidth - 2 * set.margin + set.spacing) / (set.tileWidth + set.spacing);
    }
    return true;
}

// A tile set written in its own file: its folder is where its pictures are found.
bool readExternalTileset(pugi::xml_node element, const std::string& folder, TmxTileset& set, Problem& problem) {
    // The source is relative to the folder of the map, whereas the pictures inside the set are
    // relative to the folder of the set's own file.
    const std::string name = folder + element.attribute("source").value();
    const std::optional<std::string> text = Files::instance().read(name);
    if (!text) return problem.fail(element, fmt::format("the tile set {} is missing", name));
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    const pugi::xml_node root = document.child("tileset");
    if (!parsed || !root) {
        return problem.fail(element, fmt::format("the tile set {} is malformed at {}: {}", name,
                                                 placeOf(*text, parsed.offset), parsed.description()));
    }
    Problem inner{*text};
    if (!readTileset(root, folderOf(name), set, inner)) return problem.fail(element, name + " " + inner.message);
    return true;
}

// Returns an object even when its points are bad; the recorded problem is what makes parse refuse
// the map later.
TmxObject readObject(pugi::xml_node element, Problem& problem) {
    TmxObject object;
    object.id = element.attribute("id").as_int();
    object.name = element.attribute("name").value();
    // Newer editors call the type a class.
    object.type = element.attribute("type") ? element.attribute("type").value() : element.attribute("class").value();
    object.position = {element.attribute("x").as_float(), element.attribute("y").as_float()};
    object.size = {element.attribute("width").as_float(), element.attribute("height").as_float()};
    object.rotation = element.attribute("rotation").as_float();
    // Stored as written, flags included; 0 when the object has no gid.
    object.gid = element.attribute("gid").as_uint();
    object.visible = element.attribute("visible").as_int(1) != 0;
    object.ellipse = static_cast<bool>(element.child("ellipse"));
    object.point = static_cast<bool>(element.child("point"));
    // Pairs each tag with the member it fills, so both shapes share one body.
    for (const auto& [tag, points] : {std::pair{"polygon", &object.polygon}, std::pair{"polyline", &object.polyline}}) {
        const pugi::xml_node shape = element.child(tag);
        if (!shape) continue;
        auto read = readPoints(shape.attribute("points").value());
        if (read) {
            *points = std::move(*read);
        } else {
            problem.fail(shape, "the points are not pairs of numbers");
        }
    }
    object.properties = readProperties(element);
    return object;
}

// Width and height fall back to those of the map, so parse must have read the map's size before it
// reaches a layer.
bool readLayer(pugi::xml_node element, const TmxMap& map, TmxLayer& layer, Problem& problem) {
    layer.name = element.attribute("name").value();
    layer.width = element.attribute("width").as_int(map.width);
    layer.height = element.attribute("height").as_int(map.height);
    layer.opacity = element.attribute("opacity").as_float(1);
    layer.visible = element.attribute("visible").as_int(1) != 0;
    layer.offset = offsetOf(element);
    layer.properties = readProperties(element);
    // Tested before any tile is read, since the cell count sets the memory reserved. The product
    // is taken in 64 bits: 100000 by 100000 would overflow an int and could slip under the limit.
    if (layer.width <= 0 || layer.height <= 0 || int64_t{layer.width} * layer.height > TmxMap::kMaxCells) {
        return problem.fail(element, "a layer has no size or a size beyond any map");
    }
    return readTiles(element, layer, problem);
}

TmxObjectGroup readObjectGroup(pugi::xml_node element, Problem& problem) {
    TmxObjectGroup group;
    group.name = element.attribute("name").value();
    group.color = element.attribute("color").value();
    group.opacity = element.attribute("opacity").as_float(1);
    group.visible = element.attribute("visible").as_int(1) != 0;
    group.offset = offsetOf(element);
    group.properties = readProperties(element);
    // One bad object does not stop the loop; the shared problem keeps the first message and the
    // remaining objects are still read.
    for (pugi::xml_node object : element.children("object")) group.objects.push_back(readObject(object, problem));
    return group;
}

}  // namespace

// On failure the reason goes to error, which may be null; on success error is left untouched.
std::optional<TmxMap> TmxMap::parse(std::string_view xml, const std::string& folder, std::string* error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    Problem problem{xml};
    const pugi::xml_node root = document.child("map");
    TmxMap map;
    if (!parsed) {
        // Set directly, as a failed parse has an offset but no node to point at.
        problem.message = fmt::format("{}: {}", placeOf(xml, parsed.offset), parsed.description());
    } else if (!root) {
        problem.message = "there is no <map>";
    } else if (const std::string_view orientation = root.attribute("orientation").value();
               orientation != "orthogonal") {
        problem.fail(root, fmt::format("only orthogonal maps are read, not \"{}\"", orientation));
    } else if (root.attribute("infinite").as_int() != 0) {
        problem.fail(root, "maps of endless size are not read");
    } else {
        map.width = root.attribute("width").as_int();
        map.height = root.attribute("height").as_int();
        map.tileWidth = root.attribute("tilewidth").as_int();
        map.tileHeight = root.attribute("tileheight").as_int();
        map.backgroundColor = root.attribute("backgroundcolor").value();
        map.properties = readProperties(root);
        const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + '/';
        // Tags other than the three below are passed over without an error. Layers and object
        // groups go into separate lists, so each list keeps document order but the order between
        // the two is not recorded.
        for (pugi::xml_node child : root.children()) {
            const std::string_view tag = child.name();
            if (tag == "tileset") {
                // The reference holds until the next set is added, which may move the vector's
                // elements; nothing in this branch adds another.
                TmxTileset& set = map.tilesets.emplace_back();
                set.firstGid = child.attribute("firstgid").as_int(1);
                if (child.attribute("source") ? !readExternalTileset(child, base, set, problem)
                                              : !readTileset(child, base, set, problem)) {
                    break;
                }
            } else if (tag == "layer") {
                if (!readLayer(child, map, map.layers.emplace_back(), problem)) break;
            } else if (tag == "objectgroup") {
                map.objectGroups.push_back(readObjectGroup(child, problem));
            }
        }
        // tilesetOf takes the last set that starts at or below a gid, which is right only in this
        // order.
        std::sort(map.tilesets.begin(), map.tilesets.end(),
                  [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    }
    if (problem.message.empty()) return map;
    if (error) *error = problem.message;
    return std::nullopt;
}

// A file that could not be read returns early with no message from here; the log line below is for
// contents that parse refuses.
std::optional<TmxMap> TmxMap::load(const std::string& name) {
    const std::optional<std::string> bytes = Files::instance().readRequired(name);
    if (!bytes) return std::nullopt;
    std::string error;
    auto map = parse(*bytes, folderOf(name), &error);
    if (!map) logError("{} is not a tile map: {}", name, error);
    return map;
}

// With sets starting at 1 and 101, gid 150 belongs to the second, as its local tile 49. The
// pointer leads into this map's own vector, so it must not outlive the map or a change to its tile
// sets.
const TmxTileset* TmxMap::tilesetOf(uint32_t gid) const {
    gid &= kGidMask;
    if (gid == 0) return nullptr;
    const TmxTileset* found = nullptr;
    for (const auto& set : tilesets) {
        if (static_cast<uint32_t>(set.firstGid) <= gid) found = &set;
    }
    // A set with a known count of 40 ends at local tile 39, so a gid in the gap after it has no
    // set. A count of 0 means unknown, and the check is skipped.
    if (found && found->tileCount > 0 && gid - found->firstGid >= static_cast<uint32_t>(found->tileCount))
        return nullptr;
    return found;
}

// When names repeat, the first layer in document order wins.
const TmxLayer* TmxMap::layer(std::string_view name) const {
    for (const auto& layer : layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

const TmxObjectGroup* TmxMap::objectGroup(std::string_view name) const {
    for (const auto& group : objectGroups) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

// Tile 6 of a set with 4 columns, tiles of 32, spacing 2 and margin 1 is in column 2, row 1, at x
// = 1 + 2 * 34 = 69 and y = 1 + 34 = 35. Without columns there is nothing to divide by, so a
// default rectangle is returned. The id is not checked against the tile count.
TmxTileRect TmxTileset::tileRect(int localId) const {
    if (columns <= 0 || localId < 0) return {};
    return {margin + localId % columns * (tileWidth + spacing), margin + localId / columns * (tileHeight + spacing),
            tileWidth, tileHeight};
}

// Cells outside the layer read as 0, like empty ones, so callers may probe past the edges. Tiles
// lie row by row: in a layer 10 wide, column 3 of row 2 is index 23. The gid still carries its
// flags.
uint32_t TmxLayer::tileAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    return tiles[static_cast<size_t>(row) * width + column];
}

// Tells a property with an empty value from a missing one, which get with its default fallback
// cannot.
bool TmxProperties::has(std::string_view name) const {
    for (const auto& [key, value] : entries) {
        if (key == name) return true;
    }
    return false;
}

std::string TmxProperties::get(std::string_view name, const std::string& fallback) const {
    for (const auto& [key, value] : entries) {
        if (key == name) return value;
    }
    return fallback;
}

// The whole text must be the number: "12px", " 12" and "+12" give the fallback, as do a missing
// property and a value too large for an int.
int TmxProperties::getInt(std::string_view name, int fallback) const {
    const std::string text = get(name);
    int number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    return text.empty() || problem != std::errc() || end != text.data() + text.size() ? fallback : number;
}

// The end pointer must reach the end of the text, so "1.5x" gives the fallback. Unlike getInt,
// leading white space is accepted, because strtof skips it.
float TmxProperties::getFloat(std::string_view name, float fallback) const {
    const std::string text = get(name);
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    return text.empty() || end != text.c_str() + text.size() ? fallback : number;
}

// The spelling must match exactly: "True" or "yes" gives the fallback, not false.
bool TmxProperties::getBool(std::string_view name, bool fallback) const {
    const std::string text = get(name);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

}  // namespace marevo
