// The layout layer: a framework layer built from an editor layout file, whose parts are found by editor name.
#pragma once

#include "engine/io/json.h"
#include "framework/nodes/gx_layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

class GXActionTimeline;
class GXBase;
class GXButton;
class GXSprite;
class GXSpriteImageView;
class Label;
class ParticleSystem;
class GXScrollLayer;
class GXSkeletonAnimation;
class SkeletonNode;
class TMXTiledMap;

/// The kind of a node of a layout file, in both formats.
enum JsonNodeType {
    kJsonNodeUnknown = 0,
    kJsonNodeLayer = 1,
    kJsonNodeSprite = 2,
    kJsonNodeButton = 3,
    kJsonNodeLabel = 4,
    kJsonNodeSkeleton = 5,
    kJsonNodeBMFont = 6,
    kJsonNodeScrollView = 7,
    kJsonNodeListView = 8,
    kJsonNodePageView = 9,
    kJsonNodeImageView = 10,
    kJsonNodeParticle = 11,
    kJsonNodeLayerJson = 12,
    kJsonNodeTMXTiledMap = 13,
};

/// The action tag of a layout's timeline, on the node that runs it.
inline constexpr int kLayoutTimelineTag = 32019;
/// The tag of a layout panel's background nodes.
inline constexpr int kLayoutBackgroundTag = 32020;

/// Called with the timeline that a play has just started, right after the start.
using GXTimelineCallback = std::function<void(GXActionTimeline*)>;

/// The kinds of node that a layout builds but that other rooms own: skeletons, scroll layers and tile maps. The
/// plain set makes skeletons as engine skeleton nodes and tile maps as the engine's, and has no scroll layers;
/// whoever provides the framework's kinds replaces it with `GXLayerJson::setNodeKinds`.
class GXLayoutNodeKinds {
public:
    virtual ~GXLayoutNodeKinds() = default;
    /// A skeleton from its JSON file and atlas, on shared cached data when there is some; null when it cannot load.
    virtual Node* createSkeleton(const std::string& skeletonFile, const std::string& atlasFile);
    virtual void setSkeletonSkin(Node* skeleton, const std::string& skin);
    virtual void playSkeletonAnimation(Node* skeleton, const std::string& name, bool loop);
    /// The size that takes touches, for a layout that gives one.
    virtual void setSkeletonTouchSize(Node* skeleton, const Size& size);
    /// Worker thread: loads a skeleton's data into the shared cache without making any texture. The plain set
    /// keeps no shared data, so there is nothing to load.
    virtual void loadSkeletonData(const std::string& skeletonFile, const std::string& atlasFile);

    /// A horizontal or vertical scroll layer for kinds 7, 8 and 9, initialised as a plain layer; null when there
    /// are none.
    virtual GXLayer* createScrollLayer(int type, bool horizontal);
    /// After its children: `clip` tells whether the scroll layer clips to its viewport.
    virtual void finishScrollLayer(GXLayer* scroll, bool clip);
    virtual void lockScrollBackground(GXLayer* scroll);
    virtual void setScrollPageMode(GXLayer* scroll, bool pageByPage);

    /// A tile map from a TMX file; null when it cannot be read.
    virtual Node* createTileMap(const std::string& file);
};

/// A framework layer built from an editor layout file (two formats). Every node that the file names is registered
/// under its editor name, depth first, parents before children; a name given twice finds the first. The registry
/// holds its nodes weakly: a node removed by other means reads as null. Nodes of a nested layout belong to that
/// layout. The readers of the two formats derive from this class.
class GXLayerJson : public GXLayer {
public:
    /// Reads the file and builds the layout with the reader of its format; null, with one error line naming the
    /// file, when it is missing, does not parse or lacks what its format needs.
    static GXLayerJson* create(const std::string& file);

    // ---- Files ----
    /// The file's bytes through the search paths; nothing, silently, when it is not there.
    static std::optional<std::string> readJsonFileData(const std::string& file);
    /// The parsed file, or null with one error line. `flag` is set to false.
    static std::unique_ptr<JsonDocument> readJsonFromFile(const std::string& file, bool* flag = nullptr);
    static void disposeJson(std::unique_ptr<JsonDocument>& json, bool flag = false);
    static bool isJson1x(const JsonValue& root) { return root.has("widgetTree"); }
    static JsonValue Json_getItemAt(const JsonValue& json, int index);
    /// True only for the JSON literal true; the fallback when the member is absent.
    static bool Json_getBool(const JsonValue& json, const char* key, bool fallback);

    /// Replaces the kinds of node that other rooms own; null brings the plain set back.
    static void setNodeKinds(std::shared_ptr<GXLayoutNodeKinds> kinds);
    static GXLayoutNodeKinds& nodeKinds();
    static std::shared_ptr<GXLayoutNodeKinds> sharedNodeKinds();

    // ---- Building ----
    virtual Node* createJsonNodeByType(const std::string& name, int type, const char* file, const char* file2,
                                       bool horizontal);
    /// After a node and all its children were read.
    virtual void readJsonNodeCompleted(const std::string& name, Node* node);
    /// Records the file, removes every child with clean-up and empties the registry.
    virtual bool initFromJson(const JsonValue& json, const std::string& file);
    const std::string& getJsonFileName() const { return _jsonFileName; }

    // ---- Animations ----
    virtual GXActionTimeline* playAllAnimation(bool stopOthers, bool loop, Node* target,
                                               GXTimelineCallback callback) = 0;
    virtual GXActionTimeline* playAnimation(const char* name, bool stopOthers, bool loop, Node* target,
                                            GXTimelineCallback callback) = 0;
    virtual GXActionTimeline* playAnimationOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                                GXTimelineCallback callback);
    virtual GXActionTimeline* playAnimationFramesOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                                      GXTimelineCallback callback);
    virtual GXActionTimeline* playAnimationRelative(Node* target, const char* name, bool stopTargetActions, bool loop,
                                                    GXTimelineCallback callback);
    virtual void stopAllAnimation() = 0;
    virtual float getAnimationDuration(const char* name) = 0;
    virtual GXActionTimeline* getActionTimeline() { return nullptr; }

    // ---- Registry ----
    int getSubNodeCount() const { return static_cast<int>(_subNodeNames.size()); }
    int getSubNodeIndexByKey(const std::string& name) const;
    /// Null when no entry holds the node.
    const char* getSubKeyByNode(const Node* node) const;
    /// Null for an index out of range.
    const char* getSubKeyByIndex(int index) const;
    Node* getSubNodeByIndex(int index) const;
    Node* getSubNode(const std::string& name) const { return getSubNodeByIndex(getSubNodeIndexByKey(name)); }

    GXBase* getSubBase(const std::string& name) const;
    GXSprite* getSubSprite(const std::string& name) const;
    GXSpriteImageView* getSubImageView(const std::string& name) const;
    GXLayer* getSubLayer(const std::string& name) const;
    GXButton* getSubButton(const std::string& name) const;
    Label* getSubLabel(const std::string& name) const;
    GXSkeletonAnimation* getSubSkeleton(const std::string& name) const;
    GXScrollLayer* getSubScrollLayer(const std::string& name) const;
    ParticleSystem* getSubParticle(const std::string& name) const;
    GXLayerJson* getSubLayerJson(const std::string& name) const;
    TMXTiledMap* getSubTMXTiledMap(const std::string& name) const;
    /// Any other kind, such as the scroll layers that other rooms provide.
    template <class T>
    T* getSub(const std::string& name) const {
        return dynamic_cast<T*>(getSubNode(name));
    }

    void addSubNode(const std::string& name, Node* node);
    /// Replaces the registry's node of the first entry of that name, leaving the scene graph alone.
    void setSubNode(const std::string& name, Node* node);
    /// Removes the node from its parent and its entry.
    void removeSubNode(const std::string& name, bool cleanup);
    /// Puts `node` in the place of the named one: its name, optionally its position, scale, rotation, opacity and
    /// colour, its parent, z order and tag, and its entry.
    void replaceSubNode(const std::string& name, Node* node, bool copyProperties);
    /// Click callback and press feedback (0 off, 1 default, other values as it is) of a named framework node.
    GXBase* setSubNodeOnClick(const std::string& name, GXTouchCallback callback, int effect, int priority,
                              bool swallow);

protected:
    /// Node, cascading colour and opacity on, for a node that the factory returns.
    static Node* cascading(Node* node);
    /// A vertical list starts at its top: when the top edge of its first item stands above the list, every item
    /// moves down by the excess, and framework items keep that as their saved place.
    static void alignVerticalListTop(Node* list, Node* first);

private:
    std::string _jsonFileName;
    std::vector<std::string> _subNodeNames;
    std::vector<WeakRef<Node>> _subNodes;
};

}  // namespace marevo
