// The framework's own kinds of layout node: skeletal-animation nodes on cached data and scroll layers.
#pragma once

#include "framework/layout/gx_layer_json.h"

namespace marevo {

/// What layouts build for skeletons (kind 5) and scroll, list and page views (kinds 7 to 9) once the framework's
/// nodes are there. The program installs it at start-up, before the first layout is read.
class GXFrameworkNodeKinds final : public GXLayoutNodeKinds {
public:
    /// Makes these the layouts' node kinds, unless they already are.
    static void install();

    Node* createSkeleton(const std::string& skeletonFile, const std::string& atlasFile) override;
    void setSkeletonSkin(Node* skeleton, const std::string& skin) override;
    void playSkeletonAnimation(Node* skeleton, const std::string& name, bool loop) override;
    void setSkeletonTouchSize(Node* skeleton, const Size& size) override;
    /// Into the skeleton-data cache; atlas pages get their textures on the main thread.
    void loadSkeletonData(const std::string& skeletonFile, const std::string& atlasFile) override;

    GXLayer* createScrollLayer(int type, bool horizontal) override;
    void finishScrollLayer(GXLayer* scroll, bool clip) override;
    void lockScrollBackground(GXLayer* scroll) override;
    void setScrollPageMode(GXLayer* scroll, bool pageByPage) override;
};

}  // namespace marevo
