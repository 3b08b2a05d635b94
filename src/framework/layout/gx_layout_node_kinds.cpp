// The kinds of layout node that other rooms own, as a plain layout makes them: skeletons on the engine's own node.
#include "engine/base/log.h"
#include "engine/nodes/tmx_tiled_map.h"
#include "engine/skeleton/skeleton_node.h"
#include "framework/layout/gx_layer_json.h"

namespace marevo {

Node* GXLayoutNodeKinds::createSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    return SkeletonNode::createWithFile(skeletonFile, atlasFile);
}

// A null or a node of another kind is passed over in silence; only a real skeleton that lacks the
// skin is logged.
void GXLayoutNodeKinds::setSkeletonSkin(Node* skeleton, const std::string& skin) {
    auto* node = dynamic_cast<SkeletonNode*>(skeleton);
    if (node && !node->skeleton().setSkin(skin)) logError("layout: skeleton has no skin \"{}\"", skin);
}

// The animation goes on track 0 whatever its name, and a node that is not a SkeletonNode is left
// alone.
void GXLayoutNodeKinds::playSkeletonAnimation(Node* skeleton, const std::string& name, bool loop) {
    if (auto* node = dynamic_cast<SkeletonNode*>(skeleton)) node->state().setAnimation(0, name, loop);
}

// The touch size is simply the node's content size. The pointer is used without a check, so it
// must not be null.
void GXLayoutNodeKinds::setSkeletonTouchSize(Node* skeleton, const Size& size) { skeleton->setContentSize(size); }

// Nothing is loaded ahead here, as createSkeleton works from the file names themselves.
void GXLayoutNodeKinds::loadSkeletonData(const std::string&, const std::string&) {}

// Logs and gives null for every kind, so a caller must be ready to get no layer.
GXLayer* GXLayoutNodeKinds::createScrollLayer(int type, bool) {
    logError("layout: no scroll layers to build a node of kind {}", type);
    return nullptr;
}

// These three do nothing, since createScrollLayer makes no layer for them to work on.
void GXLayoutNodeKinds::finishScrollLayer(GXLayer*, bool) {}
void GXLayoutNodeKinds::lockScrollBackground(GXLayer*) {}
void GXLayoutNodeKinds::setScrollPageMode(GXLayer*, bool) {}

Node* GXLayoutNodeKinds::createTileMap(const std::string& file) { return TMXTiledMap::create(file); }

TMXTiledMap* GXLayerJson::getSubTMXTiledMap(const std::string& name) const { return getSub<TMXTiledMap>(name); }
SkeletonNode* GXLayerJson::getSubSkeleton(const std::string& name) const { return getSub<SkeletonNode>(name); }

}  // namespace marevo
