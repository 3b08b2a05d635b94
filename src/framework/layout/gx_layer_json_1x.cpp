/*
 * Builds a layout from the "widgetTree" format and plays its animations as ordinary engine
 * actions. The structure of the file is checked first, then its sprite sheets are loaded, then the
 * node tree is read recursively, and the action list comes last because it looks its nodes up in
 * the registry that the tree has filled. Each node gets its own options before its children are
 * read, since a child's place depends on the parent's size and anchor. Animations are kept by
 * name, each pairing nodes with prepared actions, and a run is found again by the action's tag.
 */
#include "framework/layout/gx_layer_json_1x.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/io/plist.h"
#include "engine/nodes/label.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame.h"
#include "framework/layout/gx_layout_values.h"
#include "framework/nodes/gx_button.h"

#include <array>
#include <cstdlib>

namespace marevo {

namespace {

constexpr int kOpaque = 255;
constexpr float kDefaultFontSize = 20;
// Seconds for one step of "frameid" when an animation gives no "unittime".
constexpr float kDefaultUnitTime = 0.1f;
constexpr float kDefaultAnchor = 0.5f;
constexpr int kVerticalDirection = 1;
// A missing "direction" therefore counts as horizontal, because only 1 means vertical.
constexpr int kDefaultDirection = 2;

// The curves of "tweenType" 1 to 27; 0 and every other value are linear. 23 is back out, not elastic out.
constexpr std::array<Easing, 27> kTweenTypes{
    Easing::SineIn,   Easing::SineOut,   Easing::SineInOut,   Easing::QuadIn,    Easing::QuadOut,  Easing::QuadInOut,
    Easing::CubicIn,  Easing::CubicOut,  Easing::CubicInOut,  Easing::QuartIn,   Easing::QuartOut, Easing::QuartInOut,
    Easing::QuintIn,  Easing::QuintOut,  Easing::QuintInOut,  Easing::ExpoIn,    Easing::ExpoOut,  Easing::ExpoInOut,
    Easing::CircIn,   Easing::CircOut,   Easing::CircInOut,   Easing::ElasticIn, Easing::BackOut,  Easing::BackInOut,
    Easing::BounceIn, Easing::BounceOut, Easing::BounceInOut,
};

Easing tweenEasing(int type) {
    // The range is tested before 1 is taken off, so 0 cannot wrap around to a huge index. Type 27
    // reads entry 26, bounce in-out; 28 is linear.
    if (type < 1 || type > static_cast<int>(kTweenTypes.size())) return Easing::Linear;
    return kTweenTypes[static_cast<size_t>(type - 1)];
}

// Missing channels count as full, so options without colours give white. The cast keeps only the
// low eight bits, so the file's numbers have to lie within 0 to 255.
Color3 readRgb(const JsonValue& options, const char* r, const char* g, const char* b) {
    return {static_cast<uint8_t>(options[r].asInt(kOpaque)), static_cast<uint8_t>(options[g].asInt(kOpaque)),
            static_cast<uint8_t>(options[b].asInt(kOpaque))};
}

// Callers take an empty path to mean that no image or font was given.
std::string pathOf(const JsonValue& options, const char* key) { return options[key]["Path"].asString(); }

// The format places children from the parent's anchor point, while the engine counts from the
// parent's lower left corner; this is the difference. For a parent of 200 by 100 with anchor 0.5,
// 0.5 it is (100, 50), so a child at (-100, -50) in the file ends up at (0, 0).
Vec2 anchorOffset(const Node* parent) {
    const Size size = parent->getContentSize();
    const Vec2 anchor = parent->getAnchorPoint();
    return Vec2(size.width * anchor.x, size.height * anchor.y);
}

// The numbers of a sprite sheet's "{{x,y},{w,h}}" or "{x,y}", in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* at = text.c_str();
    while (*at) {
        char* end = nullptr;
        const float value = std::strtof(at, &end);
        // `strtof` leaves `end` at the start when no number begins there; the loop then steps over
        // one character, so it always advances. "{{2,4},{30,40}}" gives 2, 4, 30, 40.
        if (end != at) {
            numbers.push_back(value);
            at = end;
        } else {
            ++at;
        }
    }
    return numbers;
}

// Skeletons and lists are made by the reader of their keys, not by the factory before it.
bool makesItsOwnNode(int kind) {
    return kind == kJsonNodeSkeleton || kind == kJsonNodeScrollView || kind == kJsonNodeListView ||
           kind == kJsonNodePageView;
}

// Gives the first gap found, parents before children, or an empty string when the tree is
// complete. Even a leaf needs a "children" array. The root may lack a name because it is the layer
// itself and is not registered.
std::string missingNode(const JsonValue& node, bool root) {
    if (!node.isObject()) return "a node that is no object";
    if (!node["classname"].isString()) return "a node without \"classname\"";
    if (!node["options"].isObject()) return "a node without \"options\"";
    if (!node["children"].isArray()) return "a node without \"children\"";
    if (!root && !node["options"]["name"].isString()) return "a node without a name";
    const JsonValue children = node["children"];
    for (size_t i = 0; i < children.size(); ++i) {
        if (std::string missing = missingNode(children.at(i), false); !missing.empty()) return missing;
    }
    return {};
}

}  // namespace

// ---- Animations ----

void GXJsonAnimation::addNode(Node* node, Action* action) {
    // The two lists share an index: action i belongs to node i, so they may only grow together.
    _nodes.emplace_back(node);
    _actions.emplace_back(action);
}

// With `stopAll` every action on the animated nodes ends, including those started by other code;
// otherwise only actions with the same tag do. Nodes outside this animation are left alone. The
// same action object is run at each play, so its earlier run has to be stopped before it starts
// again.
void GXJsonAnimation::playAnimation(bool stopAll) {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        Node* node = _nodes[i].get();
        if (!node) continue;
        if (stopAll) {
            node->stopAllActions();
        } else {
            node->stopAllActionsByTag(_actions[i]->getTag());
        }
        node->runAction(_actions[i].get());
    }
}

void GXJsonAnimation::stopAnimation() {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        // Actions under other tags go on, and the node stays in the pose it had reached.
        if (Node* node = _nodes[i].get()) node->stopAllActionsByTag(_actions[i]->getTag());
    }
}

// One node still running an action with its tag is enough; nodes that are gone are passed over.
bool GXJsonAnimation::isAnimationPlaying() const {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        Node* node = _nodes[i].get();
        if (node && node->getActionByTag(_actions[i]->getTag())) return true;
    }
    return false;
}

// ---- Creation ----

GXLayerJson1x* GXLayerJson1x::create(const std::string& file) {
    // Expects this format without looking for it; the base class's `create` is the one that
    // chooses between the two.
    auto* layer = make<GXLayerJson1x>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

bool GXLayerJson1x::initFromJsonFile(const std::string& file) {
    auto json = readJsonFromFile(file);
    if (!json) return false;
    const bool built = initFromJson(json->root(), file);
    disposeJson(json);
    return built;
}

// An "ImageView" becomes a sprite here, not the separate image view kind. A class that is not
// listed is unknown, and `createAndReadJsonNode` then drops that node with everything below it.
int GXLayerJson1x::jsonNodeType(const std::string& classname) {
    static const std::map<std::string, int> kinds{
        {"Panel", kJsonNodeLayer},           {"ImageView", kJsonNodeSprite},     {"Button", kJsonNodeButton},
        {"Label", kJsonNodeLabel},           {"KPSpineView", kJsonNodeSkeleton}, {"LabelBMFont", kJsonNodeBMFont},
        {"ScrollView", kJsonNodeScrollView}, {"ListView", kJsonNodeListView},    {"PageView", kJsonNodePageView},
    };
    auto it = kinds.find(classname);
    return it == kinds.end() ? kJsonNodeUnknown : it->second;
}

// Returns the text for the error line, or an empty string when the file can be built.
// "texturesPng" is asked for only when sheets are listed.
std::string GXLayerJson1x::missingStructure(const JsonValue& root) {
    if (!root["animation"]["actionlist"].isArray()) return "no \"animation\".\"actionlist\"";
    const JsonValue textures = root["textures"];
    if (!textures.isArray()) return "no \"textures\"";
    if (textures.size() > 0 && !root["texturesPng"].isArray()) return "no \"texturesPng\"";
    return missingNode(root["widgetTree"], true);
}

// Registers the sheet's frames in the shared frame cache under their plist keys, the names
// `loadImage` later asks for. The cache is common to all layouts.
bool GXLayerJson1x::addSpriteSheet(const std::string& plist, const std::string& image) {
    auto sheet = PlistValue::load(plist);
    if (!sheet) return false;
    Texture* texture = TextureCache::instance().addImage(image);
    if (!texture) return false;
    const PlistValue& frames = (*sheet)["frames"];
    for (size_t i = 0; i < frames.size(); ++i) {
        const PlistValue& frame = frames.at(i);
        // Sheets come with two sets of key names, such as "frame" or "textureRect"; each value is
        // looked up under whichever one the entry has.
        const auto rect = numbersIn(frame[frame.has("frame") ? "frame" : "textureRect"].asString());
        // A rectangle needs four numbers; an entry with fewer is skipped and the rest of the sheet
        // still loads.
        if (rect.size() < 4) continue;
        const bool rotated = frame[frame.has("rotated") ? "rotated" : "textureRotated"].asBool();
        const auto offset = numbersIn(frame[frame.has("offset") ? "offset" : "spriteOffset"].asString());
        const auto source = numbersIn(frame[frame.has("sourceSize") ? "sourceSize" : "spriteSourceSize"].asString());
        // Without a source size the frame counts as untrimmed, and its original size is that of
        // its rectangle.
        const Size original = source.size() >= 2 ? Size(source[0], source[1]) : Size(rect[2], rect[3]);
        SpriteFrameCache::instance().addSpriteFrame(
            SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), rotated,
                                offset.size() >= 2 ? Vec2(offset[0], offset[1]) : Vec2(), original),
            std::string(frames.keyAt(i)));
    }
    return true;
}

bool GXLayerJson1x::initFromJson(const JsonValue& json, const std::string& file) {
    if (!init() || !GXLayerJson::initFromJson(json, file)) return false;
    // The old animations belong to nodes that the base call has just removed, so they go too. A
    // file that fails the check below leaves the layer empty, not as it was.
    _animations.clear();
    _spriteSheets = false;
    if (std::string missing = missingStructure(json); !missing.empty()) {
        logError("layout {}: {}", file, missing);
        return false;
    }
    const JsonValue textures = json["textures"];
    const JsonValue images = json["texturesPng"];
    // Sheets are used only when every plist has its image. With two plists and one image the
    // layout falls back to loading each picture as a file of its own.
    if (textures.size() > 0 && textures.size() == images.size()) {
        _spriteSheets = true;
        const std::string folder = folderOf(file);
        for (size_t i = 0; i < textures.size(); ++i) {
            // The result is not looked at: a sheet that fails to load does not stop the build.
            addSpriteSheet(folder + textures.at(i).asString(), folder + images.at(i).asString());
        }
    }
    // The layer itself is passed as the root's node, so the root's size, position, tag and
    // visibility are set on this layer.
    readJsonNode(json["widgetTree"], this);
    // Has to follow the tree: the nodes are found by name and the key positions depend on the size
    // of their parents.
    readAllJsonAnimation(json["animation"]["actionlist"]);
    return true;
}

// ---- Nodes ----

bool GXLayerJson1x::loadImage(Node* node, const std::string& path) {
    auto* sprite = dynamic_cast<GXSprite*>(node);
    if (!sprite || path.empty()) return false;
    // With sheets in use the path is a frame name, and no file of that name is tried instead.
    return _spriteSheets ? sprite->initWithSpriteFrameName(path.c_str()) : sprite->initWithFile(path.c_str(), true);
}

// The outer "classname" decides which node is made, while `readJsonNode` reads its options by the
// "classname" inside "options"; the two are expected to agree. Null means that the node and its
// children are left out.
Node* GXLayerJson1x::createAndReadJsonNode(const JsonValue& json) {
    const int kind = jsonNodeType(json["classname"].asString());
    if (kind == kJsonNodeUnknown) return nullptr;
    if (makesItsOwnNode(kind)) return readJsonNode(json, nullptr);
    Node* node = createJsonNodeByType(json["options"]["name"].asString(), kind, nullptr, nullptr, false);
    return node ? readJsonNode(json, node) : nullptr;
}

Node* GXLayerJson1x::readJsonNode(const JsonValue& json, Node* node) {
    const JsonValue options = json["options"];
    const std::string name = options["name"].asString();
    const int type = jsonNodeType(options["classname"].asString());
    // A node object whose two kinds disagree may leave nothing for the keys to go on.
    if (!node && !makesItsOwnNode(type)) return nullptr;
    // For skeletons and scroll layers this is where the node comes into being, so the result has
    // to replace `node`.
    node = readJsonNodeOptions(options, node, type);
    if (!node) return nullptr;
    readCommonOptions(options, node, type);
    // Keeps the state the file describes; for a child the position is saved once more after the
    // parent's offset has been added.
    if (GXBase* base = GXBase::convertToGXBase(node)) base->saveCurrentProperties();
    if (node != this) {
        // Registered before the children are read, which puts parents ahead of their children in
        // the registry.
        addSubNode(name, node);
        node->setName(name);
    }
    const JsonValue children = json["children"];
    Node* first = nullptr;
    for (size_t i = 0; i < children.size(); ++i) {
        const JsonValue object = children.at(i);
        const int kind = jsonNodeType(object["classname"].asString());
        // Reads the child's whole subtree before the child is attached here.
        Node* child = createAndReadJsonNode(object);
        if (child) {
            node->addChild(child);
            // Works only because this node's size and anchor were set above. Until now the child's
            // position was still counted from the parent's anchor.
            child->setPosition(child->getPosition() + anchorOffset(node));
            if (GXBase* base = GXBase::convertToGXBase(child)) base->saveCurrentPosition();
            if (kind == kJsonNodeScrollView || kind == kJsonNodeListView || kind == kJsonNodePageView) {
                if (auto* scroll = dynamic_cast<GXLayer*>(child)) {
                    // Comes after the scroll layer's own children have been read and it has its
                    // final position.
                    nodeKinds().finishScrollLayer(scroll, scroll->isClipAreaEnabled());
                }
            }
            if (!first) first = child;
        }
        // Also called with a null node when a known class could not be built; unknown classes are
        // passed over.
        if (kind != kJsonNodeUnknown) readJsonNodeCompleted(object["options"]["name"].asString(), child);
    }
    // Runs after the loop, when all items have their final positions, as the first item's excess
    // moves every one of them.
    if (type == kJsonNodeListView && options["direction"].asInt(kDefaultDirection) == kVerticalDirection)
        alignVerticalListTop(node, first);
    return node;
}

// Applies the keys that belong to one kind and returns the node to go on with. Null makes
// `readJsonNode` give up the node, so its children are not read either.
Node* GXLayerJson1x::readJsonNodeOptions(const JsonValue& options, Node* node, int type) {
    const std::string name = options["name"].asString();
    switch (type) {
        case kJsonNodeSprite:
        case kJsonNodeButton: {
            if (type == kJsonNodeSprite) loadImage(node, pathOf(options, "fileNameData"));
            if (auto* button = dynamic_cast<GXButton*>(node); button && type == kJsonNodeButton) {
                const std::string normal = pathOf(options, "normalData");
                loadImage(button, normal);
                if (!normal.empty()) button->setNormalFileName(normal.c_str());
                const std::string pressed = pathOf(options, "pressedData");
                if (!pressed.empty()) {
                    button->setSelectedFileName(pressed.c_str());
                    // A button with its own pressed picture shows that instead of the press
                    // movement.
                    button->noClickMoveEffect();
                }
                const std::string disabled = pathOf(options, "disabledData");
                if (!disabled.empty()) button->setDisabledFileName(disabled.c_str());
                // The title needs both keys; text without a font name is ignored.
                if (options.has("text") && options.has("fontName")) {
                    button->setTitle(options["text"].asString().c_str(), options["fontName"].asString().c_str(),
                                     options["fontSize"].asFloat(kDefaultFontSize),
                                     readRgb(options, "textColorR", "textColorG", "textColorB"));
                }
            }
            node->setColor(readRgb(options, "colorR", "colorG", "colorB"));
            node->setOpacity(static_cast<uint8_t>(options["opacity"].asInt(kOpaque)));
            return node;
        }
        case kJsonNodeLayer: {
            auto* layer = dynamic_cast<GXLayer*>(node);
            if (!layer) return node;
            const Size size(options["width"].asFloat(0), options["height"].asFloat(0));
            // A panel takes its size here in any case; "ignoreSize" has no say in it.
            layer->setContentSize(size);
            if (Json_getBool(options, "clipAble", false)) layer->setClipArea(Rect(Vec2(), size), false);
            return node;
        }
        case kJsonNodeScrollView:
        case kJsonNodeListView:
        case kJsonNodePageView: {
            const bool horizontal = options["direction"].asInt(kDefaultDirection) != kVerticalDirection;
            auto* scroll = dynamic_cast<GXLayer*>(createJsonNodeByType(name, type, nullptr, nullptr, horizontal));
            // When the node kinds offer no scroll layer, the list disappears together with its
            // items.
            if (!scroll) return nullptr;
            scroll->setContentSize(Size(options["width"].asFloat(0), options["height"].asFloat(0)));
            // Only the clipping state matters here, so the rectangle is empty: `readJsonNode`
            // later reads `isClipAreaEnabled` and passes it to `finishScrollLayer`.
            if (Json_getBool(options, "editorClipAble", false)) scroll->setClipArea(Rect(), false);
            nodeKinds().setScrollPageMode(scroll, type == kJsonNodePageView);
            return scroll;
        }
        case kJsonNodeLabel: {
            auto* label = dynamic_cast<Label*>(node);
            if (!label) return node;
            const float width = options["areaWidth"].asFloat(0);
            const float height = options["areaHeight"].asFloat(0);
            // Both sides must be non-zero, otherwise the label keeps its own size. Fractions are
            // cut off: 120.7 by 30.2 becomes 120 by 30.
            if (width != 0 && height != 0) label->setDimensions(float(int(width)), float(int(height)));
            // The file's colour goes to the text and not to the node, unlike the bitmap font
            // below. Its alpha is full because the opacity is set separately.
            label->setTextColor(Color4::of(readRgb(options, "colorR", "colorG", "colorB"), kOpaque));
            label->setOpacity(static_cast<uint8_t>(options["opacity"].asInt(kOpaque)));
            // The numbers are cast straight to the enums, so the file's values have to be those of
            // the enums.
            label->setAlignment(static_cast<TextHAlignment>(options["hAlignment"].asInt(1)),
                                static_cast<TextVAlignment>(options["vAlignment"].asInt(1)));
            label->setString(options["text"].asString());
            const auto size = static_cast<float>(static_cast<int>(options["fontSize"].asFloat(kDefaultFontSize)));
            if (options.has("fontName")) {
                // Starts from the label's present configuration, so that only the font and its
                // size change.
                TTFConfig config = label->getTTFConfig();
                config.fontFilePath = options["fontName"].asString();
                config.fontSize = size;
                label->setTTFConfig(config);
            } else {
                label->setSystemFontSize(size);
            }
            return node;
        }
        case kJsonNodeSkeleton: {
            // "customProperty" is a string that holds JSON of its own. Text that does not parse
            // gives an empty value, which then ends in the error below for want of file names.
            auto custom = JsonDocument::parse(options["customProperty"].asString());
            const JsonValue property = custom ? custom->root() : JsonValue();
            const std::string file = property["JsonFile"].asString();
            const std::string atlas = property["AtlasFile"].asString();
            // Both files are required; with only one of them the skeleton is left out, while the
            // rest of the layout is still built.
            if (file.empty() || atlas.empty()) {
                logError("layout {}: skeleton \"{}\" names no skeleton and atlas", getJsonFileName(), name);
                return nullptr;
            }
            Node* skeleton = createJsonNodeByType(name, kJsonNodeSkeleton, file.c_str(), atlas.c_str(), false);
            if (!skeleton) return nullptr;
            if (property.has("Skin")) nodeKinds().setSkeletonSkin(skeleton, property["Skin"].asString());
            if (property.has("Animation")) {
                nodeKinds().playSkeletonAnimation(skeleton, property["Animation"].asString(),
                                                  Json_getBool(property, "AniLoop", false));
            }
            return skeleton;
        }
        case kJsonNodeBMFont: {
            auto* label = dynamic_cast<Label*>(node);
            if (!label) return node;
            node->setColor(readRgb(options, "colorR", "colorG", "colorB"));
            node->setOpacity(static_cast<uint8_t>(options["opacity"].asInt(kOpaque)));
            const std::string font = pathOf(options, "fileNameData");
            // Without a font path the label keeps its present font and still gets its text.
            if (!font.empty()) label->setBMFontFilePath(font, Vec2(0, 0));
            label->setString(options["text"].asString());
            return node;
        }
        default: return node;
    }
}

// Runs for every node, the root layer included, and after the kind's own options, so an explicit
// size here overrides the one an image brought along.
void GXLayerJson1x::readCommonOptions(const JsonValue& options, Node* node, int type) {
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && (type == kJsonNodeSprite || type == kJsonNodeButton)) {
        sprite->setFlippedX(Json_getBool(options, "flipX", false));
        sprite->setFlippedY(Json_getBool(options, "flipY", false));
    }
    // "width" and "height" count only when "ignoreSize" is present and not true; when it is absent
    // the node keeps its natural size.
    if (!Json_getBool(options, "ignoreSize", true)) {
        const Size size(options["width"].asFloat(0), options["height"].asFloat(0));
        if (type == kJsonNodeSprite || type == kJsonNodeButton || type == kJsonNodeBMFont) node->setContentSize(size);
        // A skeleton's size only serves touches and does not change how it is drawn.
        if (type == kJsonNodeSkeleton) nodeKinds().setSkeletonTouchSize(node, size);
    }
    node->setLocalZOrder(options["ZOrder"].asInt(0));
    // Still counted from the parent's anchor; `readJsonNode` adds the offset once the child is
    // attached.
    node->setPosition(options["x"].asFloat(0), options["y"].asFloat(0));
    node->setScaleX(options["scaleX"].asFloat(1));
    node->setScaleY(options["scaleY"].asFloat(1));
    node->setAnchorPoint(
        Vec2(options["anchorPointX"].asFloat(kDefaultAnchor), options["anchorPointY"].asFloat(kDefaultAnchor)));
    node->setRotation(options["rotation"].asFloat(0));
    node->setTag(options["tag"].asInt(0));
    node->setVisible(Json_getBool(options, "visible", true));
}

// ---- Animations ----

void GXLayerJson1x::readAllJsonAnimation(const JsonValue& list) {
    for (size_t i = 0; i < list.size(); ++i) readJsonAnimation(list.at(i));
}

void GXLayerJson1x::readJsonAnimation(const JsonValue& json) {
    if (!json["name"].isString()) return;
    const JsonValue nodes = json["actionnodelist"];
    if (nodes.size() == 0) return;
    auto animation = std::make_unique<GXJsonAnimation>();
    animation->loop = Json_getBool(json, "loop", false);
    const float unit = json["unittime"].asFloat(kDefaultUnitTime);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const JsonValue entry = nodes.at(i);
        // Finds the first node registered under the name. The root has no entry, so it cannot be
        // animated this way.
        Node* node = getSubNode(entry["name"].asString());
        const JsonValue frames = entry["actionframelist"];
        // An entry without its node or without keys is skipped; the others still make up the
        // animation.
        if (!node || frames.size() == 0) continue;
        // The same shift that `readJsonNode` gave the node, so that keys and layout positions
        // agree.
        const Vec2 offset = node->getParent() ? anchorOffset(node->getParent()) : Vec2();
        std::vector<FiniteTimeAction*> steps;
        int previous = 0;
        for (size_t k = 0; k < frames.size(); ++k) {
            const JsonValue frame = frames.at(k);
            const int id = frame["frameid"].asInt(0);
            // "frameid" counts from the start of the animation, so each step lasts the difference
            // from the key before. With a unit of 0.1, ids 0, 5 and 15 give steps of 0, 0.5 and 1
            // second. A first key at 0 takes no time and sets the starting pose.
            const float seconds = static_cast<float>(id - previous) * unit;
            previous = id;
            // Each of the four is eased on its own: a curve that overshoots, such as back out, overshoots in all.
            const Easing easing = tweenEasing(frame["tweenType"].asInt(0));
            // All four actions lead to absolute values, so a replay reaches the same poses from
            // wherever the node stands.
            steps.push_back(Spawn::create({
                Ease::create(MoveTo::create(
                                 seconds, Vec2(frame["positionx"].asFloat(0), frame["positiony"].asFloat(0)) + offset),
                             easing),
                Ease::create(RotateTo::create(seconds, frame["rotation"].asFloat(0)), easing),
                Ease::create(ScaleTo::create(seconds, frame["scalex"].asFloat(1), frame["scaley"].asFloat(1)), easing),
                Ease::create(FadeTo::create(seconds, static_cast<uint8_t>(frame["opacity"].asInt(kOpaque))), easing),
            }));
        }
        Action* action = Sequence::create(steps);
        if (animation->loop) action = RepeatForever::create(static_cast<IntervalAction*>(action));
        // The tag is set after the wrapping, since it has to sit on the outer action, the one that
        // is run and later looked up.
        action->setTag(entry["ActionTag"].asInt(0));
        animation->addNode(node, action);
        // The longest entry decides, in seconds; for a looping animation this is the length of one
        // round.
        animation->duration = std::max(animation->duration, static_cast<float>(previous) * unit);
    }
    // A later animation of the same name replaces the earlier one.
    _animations[json["name"].asString()] = std::move(animation);
}

// The loop flag, target and callback are not used: looping was fixed when the file was read. The
// result is always null, even when the animation has started, because this format has no timeline
// object.
GXActionTimeline* GXLayerJson1x::playAnimation(const char* name, bool stopOthers, bool, Node*, GXTimelineCallback) {
    if (!name) return nullptr;
    auto it = _animations.find(name);
    if (it != _animations.end()) it->second->playAnimation(stopOthers);
    return nullptr;
}

// Each animation loops or not as its own entry in the file says.
GXActionTimeline* GXLayerJson1x::playAllAnimation(bool stopOthers, bool, Node*, GXTimelineCallback) {
    for (auto& [name, animation] : _animations) animation->playAnimation(stopOthers);
    return nullptr;
}

void GXLayerJson1x::stopAnimation(const char* name) {
    if (!name) return;
    auto it = _animations.find(name);
    if (it != _animations.end()) it->second->stopAnimation();
}

void GXLayerJson1x::stopAllAnimation() {
    for (auto& [name, animation] : _animations) animation->stopAnimation();
}

bool GXLayerJson1x::isAnimationLoop(const char* name) {
    // A null name goes straight to the end, because it must not be turned into a std::string key.
    // Null and unknown names therefore both count as not looping.
    auto it = name ? _animations.find(name) : _animations.end();
    return it != _animations.end() && it->second->loop;
}

bool GXLayerJson1x::isAnimationPlaying(const char* name) {
    auto it = name ? _animations.find(name) : _animations.end();
    return it != _animations.end() && it->second->isAnimationPlaying();
}

// Gives 0 for a null or unknown name, and also for an animation none of whose nodes was found.
float GXLayerJson1x::getAnimationDuration(const char* name) {
    auto it = name ? _animations.find(name) : _animations.end();
    return it != _animations.end() ? it->second->duration : 0;
}

}  // namespace marevo
