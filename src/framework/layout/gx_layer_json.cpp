/*
 * Picks the reader for a layout file's format, makes the nodes common to both formats and looks
 * them up again by name. The static `create` tests the parsed root, builds the matching reader and
 * hands it the document through `initFromJson`. The base version of that method empties the layer
 * and its registry, so a reader has to run it before it registers nodes. The registry is two
 * parallel lists, names and weak node references, and the methods that change it keep both at the
 * same length. Skeletons and scroll layers come from one shared set of node kinds, used by all
 * layouts.
 */
#include "framework/layout/gx_layer_json.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "framework/layout/gx_layer_json_1x.h"
#include "framework/layout/gx_layer_json_2x.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite_variants.h"
#include "framework/utils/gx_framework_node_kinds.h"

namespace marevo {

namespace {

// Layouts build the framework's own skeletons and scroll layers unless a test asks for other kinds.
std::shared_ptr<GXLayoutNodeKinds>& kindsSlot() {
    // Constructed on first use, so a call made during static initialisation elsewhere still finds
    // a set.
    static std::shared_ptr<GXLayoutNodeKinds> kinds = std::make_shared<GXFrameworkNodeKinds>();
    return kinds;
}

}  // namespace

// Null installs a new framework set, so the slot is never empty and `nodeKinds` can dereference it
// without a check.
void GXLayerJson::setNodeKinds(std::shared_ptr<GXLayoutNodeKinds> kinds) {
    kindsSlot() = kinds ? std::move(kinds) : std::make_shared<GXFrameworkNodeKinds>();
}

GXLayoutNodeKinds& GXLayerJson::nodeKinds() { return *kindsSlot(); }
// Unlike the reference from `nodeKinds`, this copy keeps the set alive when `setNodeKinds`
// replaces it in the meantime.
std::shared_ptr<GXLayoutNodeKinds> GXLayerJson::sharedNodeKinds() { return kindsSlot(); }

// ---- Files ----

GXLayerJson* GXLayerJson::create(const std::string& file) {
    auto json = readJsonFromFile(file);
    if (!json) return nullptr;
    GXLayerJson* layer = nullptr;
    if (isJson1x(json->root())) {
        layer = make<GXLayerJson1x>();
    } else {
        layer = make<GXLayerJson2x>();
    }
    // The document stays loaded until the whole build has returned, and is released on success and
    // failure alike.
    const bool built = layer->initFromJson(json->root(), file);
    disposeJson(json);
    return built ? layer : nullptr;
}

std::optional<std::string> GXLayerJson::readJsonFileData(const std::string& file) {
    return Files::instance().read(file);
}

std::unique_ptr<JsonDocument> GXLayerJson::readJsonFromFile(const std::string& file, bool* flag) {
    if (flag) *flag = false;
    return JsonDocument::load(file);
}

void GXLayerJson::disposeJson(std::unique_ptr<JsonDocument>& json, bool) { json.reset(); }

JsonValue GXLayerJson::Json_getItemAt(const JsonValue& json, int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Out of range gives an empty value.
    if (index < 0 || static_cast<size_t>(index) >= json.size()) return {};
    return json.at(static_cast<size_t>(index));
}

bool GXLayerJson::Json_getBool(const JsonValue& json, const char* key, bool fallback) {
    const JsonValue value = json[key];
    if (!value.exists()) return fallback;
    // A member that is present but no boolean gives false even when the fallback is true:
    // "visible": 1 with fallback true reads as false.
    return value.isBool() && value.asBool();
}

// ---- Building ----

Node* GXLayerJson::cascading(Node* node) {
    // Null passes through, so the factory can wrap its result without testing it.
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

void GXLayerJson::alignVerticalListTop(Node* list, Node* first) {
    if (!list || !first) return;
    // The top edge is the anchor's height plus the part of the item above the anchor; scale is not
    // counted. With a list 200 high and a first item 60 high at y 180, anchor 0.5, the top is 180
    // + 30 = 210, so every child moves down by 10.
    const float top = first->getPositionY() + first->getContentSize().height * (1 - first->getAnchorPoint().y);
    const float excess = top - list->getContentSize().height;
    if (excess <= 0) return;
    for (Node* child : list->getChildren()) {
        child->setPositionY(child->getPositionY() - excess);
        if (GXBase* base = GXBase::convertToGXBase(child)) base->saveCurrentPosition();
    }
}

// Image view, particle, nested layout and tile map kinds fall to the default and give null here; a
// reader that supports them has to override this.
Node* GXLayerJson::createJsonNodeByType(const std::string&, int type, const char* file, const char* file2,
                                        bool horizontal) {
    Node* node = nullptr;
    switch (type) {
        case kJsonNodeLayer: node = GXLayer::create(); break;
        case kJsonNodeSprite: node = GXSprite::create(); break;
        case kJsonNodeButton: node = GXButton::create(); break;
        case kJsonNodeLabel:
        case kJsonNodeBMFont: node = Label::create(); break;
        // A null file becomes an empty string first, because a std::string cannot be built from a
        // null pointer.
        case kJsonNodeSkeleton: node = nodeKinds().createSkeleton(file ? file : "", file2 ? file2 : ""); break;
        case kJsonNodeScrollView:
        case kJsonNodeListView:
        case kJsonNodePageView: node = nodeKinds().createScrollLayer(type, horizontal); break;
        default: break;
    }
    return cascading(node);
}

void GXLayerJson::readJsonNodeCompleted(const std::string&, Node*) {}

bool GXLayerJson::initFromJson(const JsonValue&, const std::string& file) {
    _jsonFileName = file;
    // Both lists are emptied along with the children, so a second call on the same layer starts
    // from nothing and old names cannot be found.
    removeAllChildren(true);
    _subNodeNames.clear();
    _subNodes.clear();
    return true;
}

// The default plays start nothing and never call the callback; a format with real timelines
// overrides them.
GXActionTimeline* GXLayerJson::playAnimationOnly(const char*, bool, bool, Node*, GXTimelineCallback) { return nullptr; }
GXActionTimeline* GXLayerJson::playAnimationFramesOnly(const char*, bool, bool, Node*, GXTimelineCallback) {
    return nullptr;
}
GXActionTimeline* GXLayerJson::playAnimationRelative(Node*, const char*, bool, bool, GXTimelineCallback) {
    return nullptr;
}

// ---- Registry ----

int GXLayerJson::getSubNodeIndexByKey(const std::string& name) const {
    // Linear search from the front, which is what makes the first of two equal names win.
    for (size_t i = 0; i < _subNodeNames.size(); ++i) {
        if (_subNodeNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const char* GXLayerJson::getSubKeyByNode(const Node* node) const {
    // Without this test a null argument would match the first entry whose node is already gone.
    // The returned text belongs to the registry and lasts only until the registry changes.
    if (!node) return nullptr;
    for (size_t i = 0; i < _subNodes.size(); ++i) {
        if (_subNodes[i].get() == node) return _subNodeNames[i].c_str();
    }
    return nullptr;
}

const char* GXLayerJson::getSubKeyByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _subNodeNames.size()) return nullptr;
    return _subNodeNames[static_cast<size_t>(index)].c_str();
}

Node* GXLayerJson::getSubNodeByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _subNodes.size()) return nullptr;
    return _subNodes[static_cast<size_t>(index)].get();
}

// An unknown name becomes index -1, which `getSubNodeByIndex` turns into null. The typed getters
// below also give null when the node is of another kind.
GXBase* GXLayerJson::getSubBase(const std::string& name) const { return GXBase::convertToGXBase(getSubNode(name)); }
GXSprite* GXLayerJson::getSubSprite(const std::string& name) const { return getSub<GXSprite>(name); }
GXSpriteImageView* GXLayerJson::getSubImageView(const std::string& name) const {
    return getSub<GXSpriteImageView>(name);
}
GXLayer* GXLayerJson::getSubLayer(const std::string& name) const { return getSub<GXLayer>(name); }
GXButton* GXLayerJson::getSubButton(const std::string& name) const { return getSub<GXButton>(name); }
Label* GXLayerJson::getSubLabel(const std::string& name) const { return getSub<Label>(name); }
ParticleSystem* GXLayerJson::getSubParticle(const std::string& name) const { return getSub<ParticleSystem>(name); }
GXLayerJson* GXLayerJson::getSubLayerJson(const std::string& name) const { return getSub<GXLayerJson>(name); }

// Duplicates are not refused: a second entry of the same name is reachable by index or by node,
// but not by name.
void GXLayerJson::addSubNode(const std::string& name, Node* node) {
    _subNodeNames.push_back(name);
    _subNodes.emplace_back(node);
}

void GXLayerJson::setSubNode(const std::string& name, Node* node) {
    const int index = getSubNodeIndexByKey(name);
    if (index < 0) {
        addSubNode(name, node);
        return;
    }
    _subNodes[static_cast<size_t>(index)] = node;
}

void GXLayerJson::removeSubNode(const std::string& name, bool cleanup) {
    const int index = getSubNodeIndexByKey(name);
    Node* node = getSubNodeByIndex(index);
    if (!node) return;
    node->removeFromParent(cleanup);
    // Every later index moves down by one, so indexes kept from before are stale. If the name was
    // given twice, it now finds the second node.
    _subNodeNames.erase(_subNodeNames.begin() + index);
    _subNodes.erase(_subNodes.begin() + index);
}

void GXLayerJson::replaceSubNode(const std::string& name, Node* node, bool copyProperties) {
    const int index = getSubNodeIndexByKey(name);
    Node* old = getSubNodeByIndex(index);
    if (index < 0 || !node || old == node) return;
    // The registry holds nodes weakly, so this local reference keeps the new node alive during the
    // exchange.
    RefPtr<Node> hold(node);
    // When the old node is already gone there is no place to take over, and only the entry is
    // filled. Size, anchor and visibility are not copied in either case.
    if (old) {
        node->setName(old->getName());
        if (copyProperties) {
            node->setPosition(old->getPosition());
            node->setScale(old->getScale());
            node->setRotation(old->getRotation());
            node->setOpacity(old->getOpacity());
            node->setColor(old->getColor());
        }
        if (Node* parent = old->getParent()) {
            parent->addChild(node, old->getLocalZOrder(), old->getTag());
            old->removeFromParent(true);
        }
    }
    _subNodes[static_cast<size_t>(index)] = node;
}

GXBase* GXLayerJson::setSubNodeOnClick(const std::string& name, GXTouchCallback callback, int effect, int priority,
                                       bool swallow) {
    GXBase* base = getSubBase(name);
    if (!base) return nullptr;
    base->setOnClick(std::move(callback));
    if (effect == 0) base->noClickMoveEffect();
    if (effect == 1) base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(priority);
    return base;
}

}  // namespace marevo
