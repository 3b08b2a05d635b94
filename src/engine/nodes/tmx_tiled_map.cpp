/*
 * Builds a node tree from a loaded tile map: one child node per layer, holding one sprite per
 * filled cell. initWithFile() stores the map and sets the content size before it calls
 * buildLayer(), which reads both. Each sprite is named by its column and row, and getTileAt()
 * finds it again by that name.
 */
#include "engine/nodes/tmx_tiled_map.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

#include <cmath>

namespace marevo {

namespace {

// A tile's sprite is named by its cell, so that a layer can find it again.
std::string cellName(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

constexpr float kQuarterTurn = 90;
constexpr uint8_t kOpaque = 255;

}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& file) {
    auto* map = make<TMXTiledMap>();
    return map->initWithFile(file) ? map : nullptr;
}

bool TMXTiledMap::initWithFile(const std::string& file) {
    std::optional<TmxMap> map = TmxMap::load(file);
    // A failed load returns before anything changes, so an earlier map and its layers stay.
    if (!map) return false;
    _map = std::move(*map);
    removeAllChildren();
    setContentSize(
        Size(static_cast<float>(_map.width * _map.tileWidth), static_cast<float>(_map.height * _map.tileHeight)));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    int z = 0;
    // Layers are stacked in their stored order, later ones in front.
    for (const TmxLayer& layer : _map.layers) addChild(buildLayer(layer), z++);
    return true;
}

Node* TMXTiledMap::buildLayer(const TmxLayer& layer) {
    Node* node = Node::create();
    node->setName(layer.name);
    node->setVisible(layer.visible);
    // Clamped before scaling so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
    node->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(layer.opacity, 0.f, 1.f) * kOpaque)));
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    node->setContentSize(getContentSize());
    // The editor counts offsets downwards.
    node->setPosition(layer.offset.x, -layer.offset.y);
    const float tileW = static_cast<float>(_map.tileWidth), tileH = static_cast<float>(_map.tileHeight);
    for (int row = 0; row < layer.height; ++row) {
        for (int column = 0; column < layer.width; ++column) {
            const uint32_t gid = layer.tileAt(column, row);
            const TmxTileset* set = _map.tilesetOf(gid);
            if (!set) continue;
            // The flip flags share the number with the tile id and must be masked off first. With
            // a first id of 101, id 105 is local tile 4.
            const int local = static_cast<int>((gid & TmxMap::kGidMask) - static_cast<uint32_t>(set->firstGid));
            Sprite* tile = nullptr;
            // A tile with an image of its own takes precedence; otherwise its rectangle is cut
            // from the set's shared image.
            if (auto single = set->tileImages.find(local); single != set->tileImages.end()) {
                tile = Sprite::create(single->second);
            } else if (Texture* texture = TextureCache::instance().addImage(set->image)) {
                const TmxTileRect r = set->tileRect(local);
                tile = Sprite::createWithTexture(texture, Rect(r.x, r.y, r.width, r.height));
            }
            if (!tile) continue;
            const bool h = gid & TmxMap::kFlippedHorizontally, v = gid & TmxMap::kFlippedVertically;
            if (gid & TmxMap::kFlippedDiagonally) {
                // Transposed: a quarter turn and a mirror, after which the two flips change axes.
                tile->setRotation(kQuarterTurn);
                // The sprite is mirrored before it is turned, so the horizontal flag acts on its y
                // axis and the vertical one on its x axis. Diagonal and horizontal together leave
                // no mirror, just the quarter turn.
                tile->setFlippedY(!h);
                tile->setFlippedX(v);
            } else {
                tile->setFlippedX(h);
                tile->setFlippedY(v);
            }
            // A tile stands on its cell's lower left corner, moved by its set's offset, and turns about its middle.
            const Size size = tile->getContentSize();
            tile->setAnchorPoint(Vec2(0.5f, 0.5f));
            // Rows count from the top while y grows upwards: in a layer of 10 rows, row 9 stands
            // at y 0. Half the size is added because the anchor is the middle, so a 32 by 64 tile
            // there in column 0, without offset, is centred at (16, 32) and rises above its 32 by
            // 32 cell.
            tile->setPosition(column * tileW + set->tileOffset.x + size.width / 2,
                              (layer.height - 1 - row) * tileH - set->tileOffset.y + size.height / 2);
            tile->setName(cellName(column, row));
            node->addChild(tile);
        }
    }
    return node;
}

// Null for an unknown layer as well as for a cell without a sprite. Row 0 is the top row, and a
// tile that has been renamed is no longer found.
Sprite* TMXTiledMap::getTileAt(const std::string& layer, int column, int row) const {
    Node* node = getLayer(layer);
    return node ? dynamic_cast<Sprite*>(node->getChildByName(cellName(column, row))) : nullptr;
}

}  // namespace marevo
