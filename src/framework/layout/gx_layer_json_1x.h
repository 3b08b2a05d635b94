// The reader of the older layout format, whose animations are lists of key frames per node.
#pragma once

#include "engine/actions/action.h"
#include "framework/layout/gx_layer_json.h"

#include <map>
#include <memory>

namespace marevo {

struct PreloadJsonResourceInfo;

/// One animation of an older layout: an action for each node it moves, all run together. Nodes are held weakly;
/// one that has gone is passed over.
class GXJsonAnimation {
public:
    void addNode(Node* node, Action* action);
    /// Runs each node's action again, stopping first all the node's actions or only this animation's.
    void playAnimation(bool stopAll);
    /// Each node's action is known by the tag that its entry gave it; the nodes' tags need not agree.
    void stopAnimation();
    bool isAnimationPlaying() const;

    float duration = 0;
    bool loop = false;

private:
    std::vector<WeakRef<Node>> _nodes;
    std::vector<RefPtr<Action>> _actions;
};

/// A layout of the older format, recognised by its "widgetTree". Positions in the file count from the parent's
/// anchor point; images are sprite-frame names when the layout brings sprite sheets. It has no timeline objects: its
/// plays return null and call no callback, and the file decides whether an animation loops.
class GXLayerJson1x : public GXLayerJson {
public:
    static GXLayerJson1x* create(const std::string& file);

    virtual bool initFromJsonFile(const std::string& file);
    bool initFromJson(const JsonValue& json, const std::string& file) override;

    GXActionTimeline* playAnimation(const char* name, bool stopOthers, bool loop, Node* target,
                                    GXTimelineCallback callback) override;
    GXActionTimeline* playAllAnimation(bool stopOthers, bool loop, Node* target, GXTimelineCallback callback) override;
    virtual void stopAnimation(const char* name);
    void stopAllAnimation() override;
    virtual bool isAnimationLoop(const char* name);
    virtual bool isAnimationPlaying(const char* name);
    float getAnimationDuration(const char* name) override;

    /// Worker side of the preloader: the pictures and skeletons that a parsed file names; `file` is its path.
    static void parseJsonPreloadRoot(const JsonValue& root, const std::string& file, PreloadJsonResourceInfo* info);
    /// The kind that "classname" names.
    static int jsonNodeType(const std::string& classname);
    /// Adds the frames of a sprite-sheet property list over its image to the sprite-frame cache.
    static bool addSpriteSheet(const std::string& plist, const std::string& image);

protected:
    /// Reads a node object into `node`: the kind's keys (which make the node of a skeleton or a list, for which
    /// `node` is null), the common keys, its entry (unless it is the layer itself) and its children.
    Node* readJsonNode(const JsonValue& json, Node* node);
    /// A node object below the root, built by its kind and read; null for a node that is left out with its subtree.
    Node* createAndReadJsonNode(const JsonValue& json);
    Node* readJsonNodeOptions(const JsonValue& options, Node* node, int type);
    void readAllJsonAnimation(const JsonValue& list);
    void readJsonAnimation(const JsonValue& json);

private:
    static std::string missingStructure(const JsonValue& root);
    void readCommonOptions(const JsonValue& options, Node* node, int type);
    bool loadImage(Node* sprite, const std::string& path);

    bool _spriteSheets = false;
    std::map<std::string, std::unique_ptr<GXJsonAnimation>> _animations;
};

}  // namespace marevo
