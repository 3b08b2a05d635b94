// The keys of each kind of node of the newer layout format, and the keys that every node has.
#include "engine/base/log.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "framework/layout/gx_layer_json_2x.h"
#include "framework/layout/gx_layout_values.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite_variants.h"

#include <cstdint>

namespace marevo {

namespace {

// Alpha given to every colour that passes through `opaque`, and the default for "Alpha" and
// "BackColorAlpha" when a node lacks those keys.
constexpr int kOpaque = 255;
constexpr int kByte = 0xff;
constexpr int kDefaultTag = -1;
constexpr int kDefaultFontSize = 14;
constexpr int kDefaultOutlineSize = 1;
constexpr int kDefaultShadowX = 2;
constexpr int kDefaultShadowY = -2;
// Skew angles this close are one rotation that the editor wrote with a rounding error.
constexpr float kSameSkew = 0.25f;

// The values of "ComboBoxIndex" that the layer reader compares with. Any number other than 1 or 2
// adds no colour, though a picture can still be added.
enum Background { kNoBackground = 0, kSingleColor = 1, kGradient = 2 };

Color4 opaque(Color3 color) { return Color4::of(color, kOpaque); }

// An absent field counts as 0, so a node with none of these four keys yields an empty rectangle.
Rect readInsets(const JsonValue& json) {
    return Rect(json["Scale9OriginX"].asFloat(0), json["Scale9OriginY"].asFloat(0), json["Scale9Width"].asFloat(0),
                json["Scale9Height"].asFloat(0));
}

}  // namespace

// Runs after the kind's own keys, because it relies on what they set: the touch rectangle below is
// taken from the content size that the kind's reader left. The node must not be null.
Node* GXLayerJson2x::readJsonNodeOptionsGeneral(const JsonValue& json, Node* node, int type) {
    node->setTag(json["Tag"].asInt(kDefaultTag));
    const Vec2 anchor = readLayoutScale(json["AnchorPoint"], 0);
    node->setAnchorPoint(anchor);
    // With an anchor other than (0, 0) the layer has to be placed by that anchor. At (0, 0) the
    // flag stays as it was, since the position then names the same corner either way.
    if (type == kJsonNodeLayer && (anchor.x != 0 || anchor.y != 0)) node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(readLayoutPoint(json["Position"]));
    const Vec2 scale = readLayoutScale(json["Scale"], 1);
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    node->setRotation(Json_getFloatRound2(json, "Rotation", 0));
    const float skewX = Json_getFloatRound2(json, "RotationSkewX", 0);
    float skewY = Json_getFloatRound2(json, "RotationSkewY", 0);
    // Both comparisons are strict. Skews of 45.2 and 45 become 45.2 for both, while 45.25 and 45
    // differ by exactly 0.25 and stay a real skew. The X value is the one that is kept.
    if (skewX - skewY > -kSameSkew && skewX - skewY < kSameSkew) skewY = skewX;
    node->setRotationSkewX(skewX);
    node->setRotationSkewY(skewY);
    // A label has already used "CColor" as its text colour in `readJsonNodeOptionsLabel`; setting
    // it on the node as well would apply it a second time.
    if (type != kJsonNodeLabel) node->setColor(readLayoutColor(json["CColor"]));
    node->setVisible(Json_getBool(json, "VisibleForFrame", true));
    // Only the low eight bits count: 255 stays 255, but 256 becomes 0 and the node is fully
    // transparent.
    node->setOpacity(static_cast<uint8_t>(json["Alpha"].asInt(kOpaque) & kByte));
    GXBase* base = GXBase::convertToGXBase(node);
    const int actionTag = json["ActionTag"].asInt(0);
    if (base) {
        base->setUserString(json["UserData"].asString());
        base->setAnimationActionTag(actionTag);
    } else {
        // A node that is no `GXBase` carries its action tag as a number inside the user data
        // pointer. That pointer must never be dereferenced, and storing other user data there
        // loses the tag. A tag of 0, also the default, gives a null pointer.
        node->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(actionTag)));
    }
    // The presence of the key is what matters; its text is not read here. The touch rectangle is a
    // copy of the size at this moment, so a later change of size does not alter the numbers
    // passed.
    if (base && json.has("CallBackName")) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        const Size size = node->getContentSize();
        base->setCustomizeTouchRect(Rect(0, 0, size.width, size.height), true);
    }
    return node;
}

// Also used by `readJsonNodeOptionsScrollLayer`, which ignores the result because the node passed
// in is always the one returned.
Node* GXLayerJson2x::readJsonNodeOptionsLayer(const JsonValue& json, Node* node) {
    auto* layer = dynamic_cast<GXLayer*>(node);
    if (!layer) return node;
    const JsonValue sizeJson = json["Size"];
    if (sizeJson.exists()) {
        const Vec2 size = readLayoutPoint(sizeJson);
        layer->setContentSize(Size(size.x, size.y));
    }
    // Without a "Size" key the clip area and the background work with 0 by 0, whatever content
    // size the layer already has.
    const Size size = sizeJson.exists() ? layer->getContentSize() : Size();
    if (Json_getBool(json, "ClipAble", false)) layer->setClipArea(Rect(0, 0, size.width, size.height), false);
    const Vec2 middle(size.width / 2, size.height / 2);
    const auto alpha = static_cast<uint8_t>(json["BackColorAlpha"].asInt(kOpaque));
    Node* colour = nullptr;
    switch (json["ComboBoxIndex"].asInt(kNoBackground)) {
        case kSingleColor:
            colour =
                ColorLayer::create(Color4::of(readLayoutColor(json["SingleColor"]), alpha), size.width, size.height);
            break;
        case kGradient: {
            auto* gradient = GradientLayer::create(Color4::of(readLayoutColor(json["FirstColor"]), alpha),
                                                   Color4::of(readLayoutColor(json["EndColor"]), alpha),
                                                   readLayoutScale(json["ColorVector"], 1));
            // Unlike the plain colour layer, the gradient is created without a size, so it is
            // given here.
            gradient->setContentSize(size);
            colour = gradient;
            break;
        }
        default: break;
    }
    // Centres a background in the layer: for a size of 200 by 100 it stands at (100, 50). It goes
    // under the protected node, apart from the children. Colour and picture share one order and
    // one tag, so a lookup by tag can't tell them apart; the colour is added first to lie behind
    // the picture.
    auto addBackground = [&](Node* background) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setIgnoreAnchorPointForPosition(false);
        background->setPosition(middle);
        layer->getProtectedNode()->addChild(background, 0, kLayoutBackgroundTag);
    };
    if (colour) addBackground(colour);
    const std::string image = readLayoutFile(json["FileData"]);
    if (!image.empty()) {
        Node* picture = nullptr;
        if (Json_getBool(json, "Scale9Enable", false)) {
            auto* slices = NineSliceSprite::create(image, readInsets(json));
            // Only a nine-slice picture is stretched to the layer. The plain sprite below keeps
            // the size of its own image.
            if (slices) slices->setContentSize(size);
            picture = slices;
        } else {
            picture = Sprite::create(image);
        }
        if (picture) addBackground(picture);
    }
    return node;
}

// The result may differ from `node`, so callers must go on with what is returned: null for an
// "EditorOnly" node, which drops its subtree too, or a bare node for a "LayoutOnly" one, which
// keeps a place for its children but shows no picture.
Node* GXLayerJson2x::readJsonNodeOptionsSprite(const JsonValue& json, Node* node) {
    if (Json_getBool(json, "EditorOnly", false)) return nullptr;
    if (Json_getBool(json, "LayoutOnly", false)) return cascading(Node::create());
    auto* sprite = dynamic_cast<GXSprite*>(node);
    if (!sprite) return node;
    const std::string image = readLayoutFile(json["FileData"]);
    if (!image.empty()) sprite->initWithFile(image.c_str(), true);
    sprite->setFlippedX(Json_getBool(json, "FlipX", false));
    sprite->setFlippedY(Json_getBool(json, "FlipY", false));
    sprite->setBlendFunc(readLayoutBlend(json["BlendFunc"]));
    return node;
}

Node* GXLayerJson2x::readJsonNodeOptionsImageView(const JsonValue& json, Node* node) {
    node = readJsonNodeOptionsSprite(json, node);
    // The sprite reader may have returned null or a bare node. The cast gives null for both, and
    // they are passed on unchanged.
    auto* view = dynamic_cast<GXSpriteImageView*>(node);
    if (!view) return node;
    // Follows the loading of the picture in the sprite reader, so that the size in the file has
    // the last word.
    if (json.has("Size")) {
        const Vec2 size = readLayoutPoint(json["Size"]);
        view->setContentSize(Size(size.x, size.y));
    }
    if (Json_getBool(json, "Scale9Enable", false)) {
        view->setCapInsets(readInsets(json));
        view->setScale9Enabled(true);
    }
    return node;
}

// Builds on the image reader, which builds on the sprite reader, so "EditorOnly", "LayoutOnly",
// "Size" and the nine-slice keys work for buttons too.
Node* GXLayerJson2x::readJsonNodeOptionsButton(const JsonValue& json, Node* node) {
    node = readJsonNodeOptionsImageView(json, node);
    auto* button = dynamic_cast<GXButton*>(node);
    if (!button) return node;
    const std::string normal = readLayoutFile(json["NormalFileData"]);
    // Replaces whatever picture "FileData" gave the button in the sprite reader.
    if (!normal.empty()) {
        button->initWithFile(normal.c_str(), true);
        button->setNormalFileName(normal.c_str());
    }
    const std::string disabled = readLayoutFile(json["DisabledFileData"]);
    if (!disabled.empty()) button->setDisabledFileName(disabled.c_str());
    const std::string pressed = readLayoutFile(json["PressedFileData"]);
    if (!pressed.empty()) {
        button->setSelectedFileName(pressed.c_str());
        // Two different pictures already show the press, so the movement is turned off. With no
        // normal picture, or the same file for both, it is left alone.
        if (!normal.empty() && normal != pressed) button->noClickMoveEffect();
    }
    const std::string text = json["ButtonText"].asString();
    const std::string font = readLayoutFile(json["FontResource"]);
    const Color3 colour = json.has("TextColor") ? readLayoutColor(json["TextColor"]) : Color3{255, 255, 255};
    const auto size = static_cast<float>(json["FontSize"].asInt(kDefaultFontSize));
    if (!font.empty()) {
        button->setTitle(text.c_str(), font.c_str(), size, colour);
    } else {
        button->setTitle(text.c_str());
        button->setTitleFontSize(size);
        button->setTitleColor(colour);
    }
    button->setEnabled(Json_getBool(json, "DisplayState", true), true);
    return node;
}

Node* GXLayerJson2x::readJsonNodeOptionsLabel(const JsonValue& json, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return node;
    // Both keys are needed; a size without "IsCustomSize" leaves the label's dimensions alone.
    if (Json_getBool(json, "IsCustomSize", false) && json.has("Size")) {
        const Vec2 size = readLayoutPoint(json["Size"]);
        label->setDimensions(size.x, size.y);
    }
    const JsonValue h = json["HorizontalAlignmentType"];
    const JsonValue v = json["VerticalAlignmentType"];
    // A missing key means left or top. When the key is there, only the centre value is compared,
    // and any other text gives right or bottom.
    label->setAlignment(!h.exists()                   ? TextHAlignment::Left
                        : h.asString() == "HT_Center" ? TextHAlignment::Center
                                                      : TextHAlignment::Right,
                        !v.exists()                   ? TextVAlignment::Top
                        : v.asString() == "VT_Center" ? TextVAlignment::Center
                                                      : TextVAlignment::Bottom);
    const auto fontSize = static_cast<float>(json["FontSize"].asInt(kDefaultFontSize));
    const std::string font = readLayoutFile(json["FontResource"]);
    if (!font.empty()) {
        // Editing a copy of the present configuration keeps its other settings; only the font and
        // its size change.
        TTFConfig config = label->getTTFConfig();
        config.fontFilePath = font;
        config.fontSize = fontSize;
        label->setTTFConfig(config);
        // The outline is read only for a label with a font file. The shadow further down applies
        // to both sorts of label.
        if (Json_getBool(json, "OutlineEnabled", false)) {
            const Color3 outline =
                json.has("OutlineColor") ? readLayoutColor(json["OutlineColor"]) : Color3{255, 255, 255};
            label->enableOutline(opaque(outline), json["OutlineSize"].asInt(kDefaultOutlineSize));
        }
    } else {
        label->setSystemFontSize(fontSize);
    }
    if (Json_getBool(json, "ShadowEnabled", false)) {
        const Color3 shadow = json.has("ShadowColor") ? readLayoutColor(json["ShadowColor"]) : Color3{255, 255, 255};
        label->enableShadow(opaque(shadow), Size(static_cast<float>(json["ShadowOffsetX"].asInt(kDefaultShadowX)),
                                                 static_cast<float>(json["ShadowOffsetY"].asInt(kDefaultShadowY))));
    }
    // The text itself is opaque; transparency comes from "Alpha" in the general keys.
    label->setTextColor(opaque(readLayoutColor(json["CColor"])));
    if (json.has("LabelText")) label->setString(json["LabelText"].asString());
    return node;
}

Node* GXLayerJson2x::readJsonNodeOptionsBMFont(const JsonValue& json, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return node;
    const std::string font = readLayoutFile(json["LabelBMFontFile_CNB"]);
    if (!font.empty()) label->setBMFontFilePath(font, Vec2(0, 0));
    label->setString(json["LabelText"].asString());
    return node;
}

// Creates the node itself, since the skeleton and atlas files must be known first. Null means that
// the node is left out: it is for the editor only, names no file, or could not be created.
Node* GXLayerJson2x::readJsonNodeOptionsSpine(const JsonValue& json, const std::string& name) {
    if (Json_getBool(json, "EditorOnly", false)) return nullptr;
    if (Json_getBool(json, "LayoutOnly", false)) return cascading(Node::create());
    const std::string file = readLayoutFile(json["JsonFile"]);
    if (file.empty()) {
        logError("layout {}: skeleton \"{}\" names no file", getJsonFileName(), name);
        return nullptr;
    }
    // The atlas has no key of its own: "hero.json" leads to "hero.atlas" in the same folder.
    const std::string atlas = replaceFirst(file, ".json", ".atlas");
    Node* skeleton = createJsonNodeByType(name, kJsonNodeSkeleton, file.c_str(), atlas.c_str(), false);
    if (!skeleton) return nullptr;
    const std::string skin = json["Skin"].asString();
    if (!skin.empty()) nodeKinds().setSkeletonSkin(skeleton, skin);
    const std::string animation = json["Animation"].asString();
    // "AutoPlay" and "Loop" both default to true, so a skeleton that names just an animation plays
    // it endlessly.
    if (Json_getBool(json, "AutoPlay", true) && !animation.empty()) {
        nodeKinds().playSkeletonAnimation(skeleton, animation, Json_getBool(json, "Loop", true));
    }
    return skeleton;
}

// Null when the node could not be created or is not a particle system.
Node* GXLayerJson2x::readJsonNodeOptionsParticle(const JsonValue& json, const std::string& name) {
    const std::string file = readLayoutFile(json["FileData"]);
    auto* particles =
        dynamic_cast<ParticleSystem*>(createJsonNodeByType(name, kJsonNodeParticle, file.c_str(), nullptr, false));
    if (particles) particles->setBlendFunc(readLayoutBlend(json["BlendFunc"]));
    return particles;
}

Node* GXLayerJson2x::readJsonNodeOptionsTMXTiledMap(const JsonValue& json, const std::string& name) {
    const std::string file = readLayoutFile(json["FileData"]);
    return createJsonNodeByType(name, kJsonNodeTMXTiledMap, file.c_str(), nullptr, false);
}

// Reads the nested file completely, root keys included, before the outer file's general keys reach
// the same node. Position, scale and the like from the outer file therefore replace those of the
// nested root.
Node* GXLayerJson2x::readJsonNodeOptionsLayerJson(const JsonValue& json, Node* node) {
    auto* nested = dynamic_cast<GXLayerJson2x*>(node);
    if (!nested) return node;
    const std::string file = readLayoutFile(json["FileData"]);
    // A nested layout that cannot be read stays, empty: the rest of the screen still shows.
    if (!file.empty()) nested->initFromJsonFile(file);
    return node;
}

Node* GXLayerJson2x::readJsonNodeOptionsScrollLayer(const JsonValue& json, const std::string& name, int type) {
    const char* key = type == kJsonNodeScrollView ? "ScrollDirectionType" : "DirectionType";
    // The direction is needed at creation. Only the exact text "Vertical" gives a vertical layer;
    // a missing key gives a horizontal one.
    const bool horizontal = json[key].asString() != "Vertical";
    auto* scroll = dynamic_cast<GXLayer*>(createJsonNodeByType(name, type, nullptr, nullptr, horizontal));
    if (!scroll) return nullptr;
    readJsonNodeOptionsLayer(json, scroll);
    // Finds the background that `readJsonNodeOptionsLayer` has just added, so this must follow
    // that call. A layer without colour or picture has nothing to lock.
    if (scroll->hasProtectedNode() && scroll->getProtectedNode()->getChildByTag(kLayoutBackgroundTag)) {
        nodeKinds().lockScrollBackground(scroll);
    }
    // Set for all scrolling kinds, and so switched off explicitly for those that are not page
    // views.
    nodeKinds().setScrollPageMode(scroll, type == kJsonNodePageView);
    return scroll;
}

}  // namespace marevo
