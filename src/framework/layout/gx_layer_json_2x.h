// The reader of the newer layout format, and the player of its timeline.
#pragma once

#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"

namespace marevo {

struct PreloadJsonResourceInfo;

/// A layout of the newer format (the one nearly every screen uses). Its nodes come from
/// "Content"."Content"."ObjectData"; its timeline, when the file has one, is kept as a template bound to the nodes and
/// posed at frame 0, and every play runs a clone of it under the tag of layout timelines.
class GXLayerJson2x : public GXLayerJson {
public:
    static GXLayerJson2x* create(const std::string& file);
    ~GXLayerJson2x() override;

    /// Parses the file and builds the layout; false, with one error line, when it cannot.
    virtual bool initFromJsonFile(const std::string& file);
    bool initFromJson(const JsonValue& json, const std::string& file) override;
    Node* createJsonNodeByType(const std::string& name, int type, const char* file, const char* file2,
                               bool horizontal) override;

    // ---- Animations ----
    GXActionTimeline* getActionTimeline() override { return _timeline.get(); }
    void stopAllAnimation() override;
    float getAnimationDuration(const char* name) override;
    /// The named range; no name plays the whole timeline without calling `callback`.
    GXActionTimeline* playAnimation(const char* name, bool stopOthers, bool loop, Node* target,
                                    GXTimelineCallback callback) override;
    GXActionTimeline* playAllAnimation(bool stopOthers, bool loop, Node* target, GXTimelineCallback callback) override;
    /// The named range with only the timelines that reach into it.
    GXActionTimeline* playAnimationOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                        GXTimelineCallback callback) override;
    /// The named range with only its timelines and only its frames.
    GXActionTimeline* playAnimationFramesOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                              GXTimelineCallback callback) override;
    virtual GXActionTimeline* playAnimationFramesOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                                      GXTimelineCallback callback, bool alsoFrames);
    /// Plays on `target` alone, with the position keys moved by where the target stands.
    GXActionTimeline* playAnimationRelative(Node* target, const char* name, bool stopTargetActions, bool loop,
                                            GXTimelineCallback callback) override;

    /// Worker side of the preloader: the pictures, skeletons and nested layouts that a parsed file names.
    static void parseJsonPreloadRoot(const JsonValue& root, PreloadJsonResourceInfo* info);
    /// The kind that "ctype" names.
    static int jsonNodeType(const std::string& ctype);

protected:
    /// The root node object, read into the layer itself: the keys of a known kind, the name and the general keys,
    /// then the children. The layer is not registered.
    Node* readJsonNode(const JsonValue& json, Node* node);
    /// A node object below the root: its node, the kind's keys, its name, the general keys, its entry and its
    /// children; null for a node that is left out with its subtree.
    Node* createAndReadJsonNode(const JsonValue& json);
    Node* readJsonNodeOptions(const JsonValue& json, Node* node, int type);
    virtual Node* readJsonNodeOptionsGeneral(const JsonValue& json, Node* node, int type);
    virtual Node* readJsonNodeOptionsLayer(const JsonValue& json, Node* node);
    virtual Node* readJsonNodeOptionsSprite(const JsonValue& json, Node* node);
    virtual Node* readJsonNodeOptionsImageView(const JsonValue& json, Node* node);
    virtual Node* readJsonNodeOptionsButton(const JsonValue& json, Node* node);
    virtual Node* readJsonNodeOptionsParticle(const JsonValue& json, const std::string& name);
    virtual Node* readJsonNodeOptionsSpine(const JsonValue& json, const std::string& name);
    virtual Node* readJsonNodeOptionsLabel(const JsonValue& json, Node* node);
    virtual Node* readJsonNodeOptionsBMFont(const JsonValue& json, Node* node);
    virtual Node* readJsonNodeOptionsScrollLayer(const JsonValue& json, const std::string& name, int type);
    virtual Node* readJsonNodeOptionsTMXTiledMap(const JsonValue& json, const std::string& name);
    virtual Node* readJsonNodeOptionsLayerJson(const JsonValue& json, Node* node);

private:
    /// What a file needs before anything is built; the first thing missing, or "".
    static std::string missingStructure(const JsonValue& root);
    /// What every node read takes after the kind's keys: its name, the general keys, its entry and its children.
    void readNamedJsonNode(const JsonValue& json, Node* node, int type);
    void readChildren(const JsonValue& json, Node* node, int type);
    GXActionTimeline* startClone(bool stopOthers);

    RefPtr<GXActionTimeline> _timeline;
    std::string _formatError;  // the first fault found while reading, logged once
};

}  // namespace marevo
