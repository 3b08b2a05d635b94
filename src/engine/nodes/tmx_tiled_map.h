// The tile map node: an orthogonal map of a TMX file drawn as sprites, one child node for each tile layer.
#pragma once

#include "engine/io/tmx.h"
#include "engine/scene/node.h"

#include <string>

namespace marevo {

class Sprite;

/// Shows the tile layers of an orthogonal map in their drawing order, each a child named like the layer with the
/// layer's opacity, visibility and offset; each tile is a sprite of its tile set's picture, flipped as the map says.
/// The map's lower left corner is the node's origin and the content size is the whole map. Object groups stay data.
class TMXTiledMap : public Node {
public:
    /// Null, with one error line naming the file, when it is missing or malformed.
    static TMXTiledMap* create(const std::string& file);
    bool initWithFile(const std::string& file);

    const TmxMap& getMap() const { return _map; }
    /// The node of a tile layer, or null.
    Node* getLayer(const std::string& name) const { return getChildByName(name); }
    /// The sprite of the tile at a column and a row counted from the top, or null for an empty cell.
    Sprite* getTileAt(const std::string& layer, int column, int row) const;
    Size getMapSize() const { return Size(_map.width, _map.height); }
    Size getTileSize() const { return Size(_map.tileWidth, _map.tileHeight); }

private:
    Node* buildLayer(const TmxLayer& layer);
    TmxMap _map;
};

}  // namespace marevo
