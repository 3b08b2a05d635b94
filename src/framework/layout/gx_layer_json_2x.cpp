/*
 * Builds a layer's node tree and its timeline from a parsed JSON layout, and plays that timeline.
 * Loading runs from file to document to structure check to timeline, and then recursively through
 * the node objects, with the layer itself standing for the root. Each child is made or read by its
 * kind, registered under its name, filled with its own children and only then added to its parent.
 * The timeline kept in _timeline serves as a template: every play method runs a tagged clone of
 * it, so one layout can have several plays running at once. Without a timeline the layout still
 * loads, and the play methods return null.
 */
#include "framework/layout/gx_layer_json_2x.h"

#include "engine/base/log.h"
#include "engine/nodes/particle_system.h"
#include "framework/nodes/gx_sprite_variants.h"

#include <map>

namespace marevo {

namespace {

// Children are added at these steps of local z, in the order of the file.
constexpr int kChildZStep = 10;

// A layout that nests itself, directly or not, would never end: nesting stops here.
constexpr int kMaxNesting = 16;
// Counts the layouts being read on this thread at the moment, one inside another. It is raised
// only around the reading of nodes, so layouts loaded one after the other do not add up.
thread_local int nesting = 0;

// Kinds whose readers make their node themselves, rather than receiving it from the factory.
bool buildsItsOwnNode(int type) {
    // For these kinds createAndReadJsonNode passes a null node to the options reader and takes the
    // node it returns.
    return type == kJsonNodeSkeleton || type == kJsonNodeScrollView || type == kJsonNodeListView ||
           type == kJsonNodePageView || type == kJsonNodeParticle || type == kJsonNodeTMXTiledMap;
}

// Walks the tree depth first and describes the first problem found; an empty string means the tree
// is sound. It checks that "ctype" is a string, not that the kind is known, so an unknown kind
// passes here and is dealt with while reading. The node readers take "ctype", "Name" and
// "Children" without checking them again, so they depend on this having run.
std::string missingNode(const JsonValue& node) {
    if (!node.isObject()) return "a node that is no object";
    if (!node["ctype"].isString()) return "a node without \"ctype\"";
    if (!node["Name"].isString()) return "a node without \"Name\"";
    const JsonValue children = node["Children"];
    if (!children.exists()) return {};
    if (!children.isArray()) return "\"Children\" that is no list";
    for (size_t i = 0; i < children.size(); ++i) {
        if (std::string missing = missingNode(children.at(i)); !missing.empty()) return missing;
    }
    return {};
}

}  // namespace

GXLayerJson2x* GXLayerJson2x::create(const std::string& file) {
    auto* layer = make<GXLayerJson2x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

GXLayerJson2x::~GXLayerJson2x() = default;

// Matches the whole string exactly. Several names may share a kind: "PanelObjectData",
// "LayerObjectData" and "SingleNodeObjectData" all give a plain layer. A name not listed here
// gives kJsonNodeUnknown, which drops a child with its whole subtree but lets a root keep its
// children.
int GXLayerJson2x::jsonNodeType(const std::string& ctype) {
    static const std::map<std::string, int> kinds{
        {"SpriteObjectData", kJsonNodeSprite},
        {"KPSpriteObjectData", kJsonNodeSprite},
        {"ImageViewObjectData", kJsonNodeImageView},
        {"PanelObjectData", kJsonNodeLayer},
        {"LayerObjectData", kJsonNodeLayer},
        {"SingleNodeObjectData", kJsonNodeLayer},
        {"KPSpineObjectData", kJsonNodeSkeleton},
        {"ButtonObjectData", kJsonNodeButton},
        {"TextObjectData", kJsonNodeLabel},
        {"TextBMFontObjectData", kJsonNodeBMFont},
        {"ListViewObjectData", kJsonNodeListView},
        {"ScrollViewObjectData", kJsonNodeScrollView},
        {"PageViewObjectData", kJsonNodePageView},
        {"ParticleObjectData", kJsonNodeParticle},
        {"ProjectNodeObjectData", kJsonNodeLayerJson},
        {"GameMapObjectData", kJsonNodeTMXTiledMap},
    };
    auto it = kinds.find(ctype);
    return it == kinds.end() ? kJsonNodeUnknown : it->second;
}

// Returns an empty string when the layout can be read, otherwise what is missing. "Animation" must
// be an object even in a layout that animates nothing.
std::string GXLayerJson2x::missingStructure(const JsonValue& root) {
    const JsonValue content = root["Content"]["Content"];
    if (!content.isObject()) return "no \"Content\".\"Content\"";
    if (!content["ObjectData"].exists()) return "no \"ObjectData\"";
    if (!content["Animation"].isObject()) return "no \"Animation\"";
    return missingNode(content["ObjectData"]);
}

bool GXLayerJson2x::initFromJsonFile(const std::string& file) {
    auto json = readJsonFromFile(file);
    if (!json) return false;
    const bool built = initFromJson(json->root(), file);
    // The document is released only once the tree is built, because initFromJson reads from its
    // root throughout. Keeping the result in a variable lets this run after a failure too.
    disposeJson(json);
    return built;
}

bool GXLayerJson2x::initFromJson(const JsonValue& json, const std::string& file) {
    if (!init() || !GXLayerJson::initFromJson(json, file)) return false;
    // Cleared before the checks, so that a failed load leaves no timeline from an earlier one.
    _timeline = nullptr;
    if (std::string missing = missingStructure(json); !missing.empty()) {
        logError("layout {}: {}", file, missing);
        return false;
    }
    const JsonValue content = json["Content"]["Content"];
    std::string timelineError;
    GXActionTimeline* timeline = GXActionTimeline::createActionTimeline(content, &timelineError);
    // A null timeline with no error text means a layout without animation and is accepted; only a
    // null with a text fails the load. This is settled before any node is read.
    if (!timeline && !timelineError.empty()) {
        logError("layout {}: {}", file, timelineError);
        return false;
    }
    // With a limit of 16, the outermost layout enters at 0 and the sixteenth at 15; a seventeenth
    // finds 16 and is refused.
    if (nesting >= kMaxNesting) {
        logError("layout {}: nested more than {} deep", file, kMaxNesting);
        return false;
    }
    ++nesting;
    readJsonNode(content["ObjectData"], this);
    --nesting;
    if (timeline) {
        timeline->setTag(kLayoutTimelineTag);
        _timeline = timeline;
        // Done after the nodes are read, so that the tree is complete when frame 0 is applied to
        // it.
        _timeline->gotoFrame(this, 0);
    }
    return true;
}

// Handles the kinds that this format builds differently and leaves the rest to the base class. A
// null file is passed on as an empty string.
Node* GXLayerJson2x::createJsonNodeByType(const std::string& name, int type, const char* file, const char* file2,
                                          bool horizontal) {
    switch (type) {
        case kJsonNodeImageView: return cascading(GXSpriteImageView::create());
        case kJsonNodeParticle: return cascading(ParticleSystem::create(file ? file : ""));
        case kJsonNodeLayerJson: return cascading(makeInit<GXLayerJson2x>());
        case kJsonNodeTMXTiledMap: return cascading(nodeKinds().createTileMap(file ? file : ""));
        default: return GXLayerJson::createJsonNodeByType(name, type, file, file2, horizontal);
    }
}

// ---- Reading nodes ----

Node* GXLayerJson2x::readJsonNode(const JsonValue& json, Node* node) {
    const int type = jsonNodeType(json["ctype"].asString());
    if (type == kJsonNodeUnknown) {
        readChildren(json, node, type);  // a root of no known kind gives only its children
        return node;
    }
    // The root's node already exists as the layer, so a reader that makes its own node is skipped
    // here; the root's general options and children are still read.
    if (!buildsItsOwnNode(type)) readJsonNodeOptions(json, node, type);
    readNamedJsonNode(json, node, type);
    return node;
}

// Returns null for an unknown kind or when the options reader gives no node; readChildren then
// passes over the object, and its children are never read.
Node* GXLayerJson2x::createAndReadJsonNode(const JsonValue& json) {
    const int type = jsonNodeType(json["ctype"].asString());
    if (type == kJsonNodeUnknown) return nullptr;
    Node* node =
        buildsItsOwnNode(type) ? nullptr : createJsonNodeByType(json["Name"].asString(), type, nullptr, nullptr, false);
    // The returned node must replace the one passed in, since for some kinds it is the first node
    // there is.
    node = readJsonNodeOptions(json, node, type);
    if (!node) return nullptr;
    readNamedJsonNode(json, node, type);
    return node;
}

void GXLayerJson2x::readNamedJsonNode(const JsonValue& json, Node* node, int type) {
    const std::string name = json["Name"].asString();
    node->setName(name);
    readJsonNodeOptionsGeneral(json, node, type);
    // The layer is not registered as a sub-node of itself. Other nodes are registered before their
    // children are read, so parents come before descendants.
    if (node != this) addSubNode(name, node);
    readChildren(json, node, type);
}

void GXLayerJson2x::readChildren(const JsonValue& json, Node* node, int type) {
    const JsonValue children = json["Children"];
    int z = 0;
    Node* first = nullptr;
    for (size_t i = 0; i < children.size(); ++i) {
        const JsonValue object = children.at(i);
        Node* child = createAndReadJsonNode(object);
        if (!child) continue;
        // Raised only for children that were built: if the second of three is left out, the first
        // gets 10 and the third 20.
        z += kChildZStep;
        node->addChild(child, z);
        if (!first) first = child;
        if (GXBase* base = GXBase::convertToGXBase(child)) base->saveCurrentProperties();
        const int childType = jsonNodeType(object["ctype"].asString());
        if (childType == kJsonNodeScrollView || childType == kJsonNodeListView || childType == kJsonNodePageView) {
            // The child's own children are already in place here, because createAndReadJsonNode
            // read them before returning.
            if (auto* scroll = dynamic_cast<GXLayer*>(child))
                nodeKinds().finishScrollLayer(scroll, scroll->isClipAreaEnabled());
        }
        // Nodes are reported from the inside out: a grandchild is completed while its parent is
        // being read, before that parent is completed.
        readJsonNodeCompleted(object["Name"].asString(), child);
    }
    if (type == kJsonNodeListView && json["DirectionType"].asString() == "Vertical") alignVerticalListTop(node, first);
}

// The kinds given only a name make their node and ignore the one passed in; the others fill the
// given node.
Node* GXLayerJson2x::readJsonNodeOptions(const JsonValue& json, Node* node, int type) {
    const std::string name = json["Name"].asString();
    switch (type) {
        case kJsonNodeLayer: return readJsonNodeOptionsLayer(json, node);
        case kJsonNodeSprite: return readJsonNodeOptionsSprite(json, node);
        case kJsonNodeImageView: return readJsonNodeOptionsImageView(json, node);
        case kJsonNodeButton: return readJsonNodeOptionsButton(json, node);
        case kJsonNodeLabel: return readJsonNodeOptionsLabel(json, node);
        case kJsonNodeBMFont: return readJsonNodeOptionsBMFont(json, node);
        case kJsonNodeLayerJson: return readJsonNodeOptionsLayerJson(json, node);
        case kJsonNodeSkeleton: return readJsonNodeOptionsSpine(json, name);
        case kJsonNodeParticle: return readJsonNodeOptionsParticle(json, name);
        case kJsonNodeTMXTiledMap: return readJsonNodeOptionsTMXTiledMap(json, name);
        case kJsonNodeScrollView:
        case kJsonNodeListView:
        case kJsonNodePageView: return readJsonNodeOptionsScrollLayer(json, name, type);
        default: return node;
    }
}

// ---- Playing ----

void GXLayerJson2x::stopAllAnimation() { stopAllActionsByTag(kLayoutTimelineTag); }

float GXLayerJson2x::getAnimationDuration(const char* name) {
    return _timeline ? _timeline->getAnimationDuration(name) : 0;
}

// Callers must have checked _timeline first. The old plays are stopped before the clone is made,
// and the clone is tagged so that stopAllAnimation can find it.
GXActionTimeline* GXLayerJson2x::startClone(bool stopOthers) {
    if (stopOthers) {
        stopAllAnimation();
        _timeline->stopAllNodeAction(this);
    }
    GXActionTimeline* clone = _timeline->clone();
    clone->setTag(kLayoutTimelineTag);
    return clone;
}

GXActionTimeline* GXLayerJson2x::playAnimation(const char* name, bool stopOthers, bool loop, Node* target,
                                               GXTimelineCallback callback) {
    if (!_timeline) return nullptr;
    if (!name || !*name) return playAllAnimation(stopOthers, loop, target, {});
    // The reference keeps the clone alive through the callback, even if the callback stops it. The
    // caller receives a plain pointer without ownership.
    RefPtr<GXActionTimeline> clone = startClone(stopOthers);
    if (target) clone->setAnimationTarget(target);
    (target ? target : this)->runAction(clone.get());
    // Called once the clone is running as an action but before a range is chosen, so the callback
    // can set up the clone before it plays.
    if (callback) callback(clone.get());
    clone->play(name, loop);
    return clone.get();
}

GXActionTimeline* GXLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target,
                                                  GXTimelineCallback callback) {
    if (!_timeline) return nullptr;
    RefPtr<GXActionTimeline> clone = startClone(stopOthers);
    if (target) clone->setAnimationTarget(target);
    (target ? target : this)->runAction(clone.get());
    if (callback) callback(clone.get());
    clone->gotoFrameAndPlay(0, clone->getDuration(), loop);
    return clone.get();
}

// Unlike playAnimation, a null or empty name plays nothing. That check comes before startClone, so
// such a call stops no running animation either.
GXActionTimeline* GXLayerJson2x::playAnimationFramesOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                                         GXTimelineCallback callback, bool alsoFrames) {
    if (!_timeline || !name || !*name) return nullptr;
    RefPtr<GXActionTimeline> clone = startClone(stopOthers);
    // The other animations are removed from the clone, not from _timeline, which later plays still
    // need.
    clone->removeOtherAnimationTimeline(name, alsoFrames);
    if (target) clone->setAnimationTarget(target);
    (target ? target : this)->runAction(clone.get());
    if (callback) callback(clone.get());
    clone->play(name, loop);
    return clone.get();
}

GXActionTimeline* GXLayerJson2x::playAnimationOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                                   GXTimelineCallback callback) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, std::move(callback), false);
}

GXActionTimeline* GXLayerJson2x::playAnimationFramesOnly(const char* name, bool stopOthers, bool loop, Node* target,
                                                         GXTimelineCallback callback) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, std::move(callback), true);
}

GXActionTimeline* GXLayerJson2x::playAnimationRelative(Node* target, const char* name, bool stopTargetActions,
                                                       bool loop, GXTimelineCallback callback) {
    if (!_timeline || !target) return nullptr;
    // Stops every action on the target, whatever its tag. The layer's other plays go on, since
    // startClone is not used here.
    if (stopTargetActions) target->stopAllActions();
    RefPtr<GXActionTimeline> clone = _timeline->clone();
    clone->setTag(kLayoutTimelineTag);
    const bool named = name && *name;
    if (named) clone->removeOtherAnimationTimeline(name, true);
    clone->setAnimationTarget(target);
    clone->setPositionFrameRelative(target);
    target->runAction(clone.get());
    if (callback) callback(clone.get());
    // Without a name nothing was removed from the clone, and it plays from frame 0 to its full
    // duration.
    if (named) {
        clone->play(name, loop);
    } else {
        clone->gotoFrameAndPlay(0, clone->getDuration(), loop);
    }
    return clone.get();
}

}  // namespace marevo
