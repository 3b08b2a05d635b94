/*
 * Supplies the skeleton and scroll nodes that layouts ask for, through the one node-kinds object
 * that GXLayerJson holds. That object keeps no state of its own. The calls that take a node get it
 * as a base pointer and find its real type with dynamic_cast, so a null or a node of another type
 * makes them do nothing.
 */
#include "framework/utils/gx_framework_node_kinds.h"

#include "engine/base/log.h"
#include "framework/scroll/gx_scroll_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <memory>

namespace marevo {

void GXFrameworkNodeKinds::install() {
    // Testing the type of the current object makes a repeated call harmless: the object already in
    // place stays.
    if (!dynamic_cast<GXFrameworkNodeKinds*>(&GXLayerJson::nodeKinds()))
        GXLayerJson::setNodeKinds(std::make_shared<GXFrameworkNodeKinds>());
}

Node* GXFrameworkNodeKinds::createSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    return GXSkeletonAnimation::createWithFile(skeletonFile, atlasFile, 1);
}

void GXFrameworkNodeKinds::setSkeletonSkin(Node* skeleton, const std::string& skin) {
    auto* node = dynamic_cast<SkeletonNode*>(skeleton);
    // setSkin runs inside the condition, so the error line appears only for a real skeleton that
    // refused the skin.
    if (node && !node->skeleton().setSkin(skin)) logError("layout: skeleton has no skin \"{}\"", skin);
}

void GXFrameworkNodeKinds::playSkeletonAnimation(Node* skeleton, const std::string& name, bool loop) {
    if (auto* node = dynamic_cast<GXSkeletonAnimation*>(skeleton)) node->playAnimation(name, loop, 0);
}

void GXFrameworkNodeKinds::setSkeletonTouchSize(Node* skeleton, const Size& size) {
    if (auto* node = dynamic_cast<GXSkeletonAnimation*>(skeleton)) node->setTouchAbleSize(size);
}

void GXFrameworkNodeKinds::loadSkeletonData(const std::string& skeletonFile, const std::string& atlasFile) {
    GXSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile);
}

// The type is ignored; only the direction picks the class, and paging is set separately by
// setScrollPageMode.
GXLayer* GXFrameworkNodeKinds::createScrollLayer(int, bool horizontal) {
    if (horizontal) return GXHScrollLayer::create();
    return GXVScrollLayer::create();
}

void GXFrameworkNodeKinds::finishScrollLayer(GXLayer* scroll, bool clip) {
    if (auto* layer = dynamic_cast<GXScrollLayer*>(scroll)) layer->initWithSubNodes(clip);
}

void GXFrameworkNodeKinds::lockScrollBackground(GXLayer* scroll) {
    if (auto* layer = dynamic_cast<GXScrollLayer*>(scroll)) layer->lockLayerJsonBackground();
}

void GXFrameworkNodeKinds::setScrollPageMode(GXLayer* scroll, bool pageByPage) {
    if (auto* layer = dynamic_cast<GXScrollLayer*>(scroll)) layer->setPageMode(pageByPage);
}

}  // namespace marevo
