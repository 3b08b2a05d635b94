/*
 * Loads a skeleton with its atlas, runs its animations and turns the posed slots into triangles
 * for the renderer. Atlas pages get their textures through the page loader, which looks among the
 * named textures before it turns to the texture cache. Once a node has entered the scene, update
 * advances the animation state and poses the skeleton, and draw tints that pose and sends it piece
 * by piece. Animation events reach the node's listeners by kind, and those of single entries reach
 * listeners kept under the entry's address.
 */
#include "engine/skeleton/skeleton_node.h"

#include <map>

#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_json.h"

namespace marevo {

namespace {

// Built on the first call, so it can be used before main, whatever order static objects are set up
// in.
std::map<std::string, Texture*>& namedTextures() {
    static std::map<std::string, Texture*> textures;
    return textures;
}

/// An atlas with the loader of its attachments: what a node loaded for itself keeps alive.
struct OwnAtlas {
    std::shared_ptr<Atlas> atlas;
    std::unique_ptr<AtlasAttachmentLoader> loader;
};

uint8_t byteOf(float share) { return ColorF{share, 0, 0, 0}.bytes().r; }

}  // namespace

// To put another picture under a taken name, remove the name first, because emplace leaves the old
// entry in place.
void SkeletonTextures::add(const std::string& name, Texture* texture) { namedTextures().emplace(name, texture); }
void SkeletonTextures::remove(const std::string& name) { namedTextures().erase(name); }
void SkeletonTextures::clear() { namedTextures().clear(); }

Texture* SkeletonTextures::get(const std::string& name) {
    const auto found = namedTextures().find(name);
    return found == namedTextures().end() ? nullptr : found->second;
}

TexturePageLoader& TexturePageLoader::instance() {
    static TexturePageLoader loader;
    return loader;
}

bool TexturePageLoader::load(AtlasPage& page, const std::string& path) {
    TextureCache& cache = TextureCache::instance();
    Texture* texture = SkeletonTextures::get(page.name);
    if (!texture) texture = cache.getTextureForKey(path);  // also a picture that was cached under a key
    // A missing picture is told once, by the atlas, which names both files.
    if (!texture && Files::instance().exists(path)) texture = cache.addImage(path);
    if (!texture) return false;
    // The page's own reference, given back in unload. The map of named textures holds none, so
    // without it the page could be left with a dead pointer.
    texture->retain();
    page.texture = texture;
    // The size comes from the picture itself and replaces whatever the page held before.
    page.width = texture->pixelsWide();
    page.height = texture->pixelsHigh();
    // Only the magnification filter is read, and it sets both directions.
    const bool linear = page.magFilter != AtlasFilter::Nearest;
    // Each axis wraps by itself: X repeats across and clamps down, Y the reverse, XY repeats both
    // ways.
    const GLint wrapS = page.repeat == AtlasRepeat::X || page.repeat == AtlasRepeat::XY ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint wrapT = page.repeat == AtlasRepeat::Y || page.repeat == AtlasRepeat::XY ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    texture->setTexParameters(linear ? GL_LINEAR : GL_NEAREST, linear ? GL_LINEAR : GL_NEAREST, wrapS, wrapT);
    return true;
}

void TexturePageLoader::unload(AtlasPage& page) {
    if (page.texture) static_cast<Texture*>(page.texture)->release();
    // Cleared so that a second unload of the same page releases nothing.
    page.texture = nullptr;
}

BlendFunc blendFuncOf(BlendMode mode, bool premultiplied) {
    switch (mode) {
        case BlendMode::Normal: return premultiplied ? kBlendPremultiplied : kBlendStraight;
        // The result adds colour times alpha to what is there. Straight red 0.8 at alpha 0.5 over
        // 0.3 gives 0.4 + 0.3 = 0.7; a premultiplied picture already stores the 0.4, so its factor
        // is one.
        case BlendMode::Additive: return {premultiplied ? static_cast<GLenum>(GL_ONE) : GL_SRC_ALPHA, GL_ONE};
        case BlendMode::Multiply: return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::Screen: return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    }
    // Reached only by a mode that has no case above.
    return kBlendPremultiplied;
}

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile) {
    auto own = std::make_shared<OwnAtlas>();
    own->atlas = Atlas::load(atlasFile, TexturePageLoader::instance());
    if (!own->atlas) return nullptr;
    own->loader = std::make_unique<AtlasAttachmentLoader>(own->atlas);
    // The reader lives for this line only, while the atlas and loader go on to the node inside
    // `own`.
    std::shared_ptr<SkeletonData> data = SkeletonJson(*own->loader).readFile(skeletonFile);
    if (!data) return nullptr;
    return createWithData(std::move(data), std::move(own));
}

SkeletonNode* SkeletonNode::createWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<void> keepAlive) {
    if (!data) return nullptr;
    SkeletonNode* node = make<SkeletonNode>();
    return node->initWithData(std::move(data), std::move(keepAlive)) ? node : nullptr;
}

bool SkeletonNode::initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<void> keepAlive) {
    if (!Node::init()) return false;
    // Declared ahead of the data and the skeleton, so it is destroyed after them, and the atlas
    // outlasts what was built from it.
    _keepAlive = std::move(keepAlive);
    _data = std::move(data);
    _skeleton = std::make_unique<Skeleton>(_data);
    _mixes = std::make_shared<AnimationStateData>(_data);
    _state = std::make_unique<AnimationState>(_mixes);
    // The state belongs to the node, so it never calls a node that is gone.
    _state->addListener([this](const AnimationEvent& event) { onAnimationStateEvent(event); });
    return true;
}

void SkeletonNode::setListener(AnimationEventType type, AnimationListener listener) {
    _listeners[static_cast<size_t>(type)] = std::move(listener);
}

void SkeletonNode::setTrackListener(const std::shared_ptr<TrackEntry>& entry, AnimationEventType type,
                                    AnimationListener listener) {
    if (!entry) return;
    // Entries are keyed by address, and a new one may be allocated where a dead one was. Dropping
    // the dead first keeps the new entry from inheriting their listeners.
    std::erase_if(_trackListeners, [](const auto& item) { return item.second.entry.expired(); });
    TrackListeners& own = _trackListeners[entry.get()];
    own.entry = entry;
    own.listeners[static_cast<size_t>(type)] = std::move(listener);
    // One handler serves all kinds; onTrackEntryEvent picks the listener by the event's type.
    entry->setListener([this](const AnimationEvent& event) { onTrackEntryEvent(event); });
}

void SkeletonNode::onAnimationStateEvent(const AnimationEvent& event) {
    // A copy: the listener may replace or remove itself.
    if (const AnimationListener listener = _listeners[static_cast<size_t>(event.type)]) listener(event);
}

void SkeletonNode::onTrackEntryEvent(const AnimationEvent& event) {
    const auto found = _trackListeners.find(event.entry.get());
    // A matching address is not enough: the stored weak pointer must still lead to this very
    // entry.
    if (found == _trackListeners.end() || found->second.entry.lock() != event.entry) return;
    if (const AnimationListener listener = found->second.listeners[static_cast<size_t>(event.type)]) listener(event);
    // Erased by key, not through `found`, since the listener just called may have changed the map.
    if (event.type == AnimationEventType::End) _trackListeners.erase(event.entry.get());
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float seconds) {
    // The order matters: time moves first, then the tracks write their pose into the skeleton,
    // then world transforms are worked out from that pose.
    _state->update(seconds);
    _state->apply(*_skeleton);
    _skeleton->updateWorldTransform();
}

Rect SkeletonNode::getSkeletonBoundingBox() const { return getNodeToParentTransform().apply(_skeleton->bounds()); }

void SkeletonNode::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    _skeleton->draw(_list);
    const Color3 nodeColor = getDisplayedColor();
    const ColorF tint{nodeColor.r / 255.f, nodeColor.g / 255.f, nodeColor.b / 255.f, getDisplayedOpacity() / 255.f};
    for (const SkeletonDrawPiece& piece : _list.pieces) {
        Texture* texture = piece.page ? static_cast<Texture*>(piece.page->texture) : nullptr;
        // A piece without a texture is treated as premultiplied, for its colours as well as its
        // blend function.
        const bool premultiplied = !texture || texture->hasPremultipliedAlpha();
        _vertices.clear();
        for (uint32_t i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
            const SkeletonVertex& v = _list.vertices[i];
            const float alpha = v.color.a * tint.a;
            // Premultiplied pictures take the tint's alpha into their colour as well.
            const float lift = premultiplied ? alpha : 1;
            _vertices.push_back({transform.apply(v.position),
                                 {byteOf(v.color.r * tint.r * lift), byteOf(v.color.g * tint.g * lift),
                                  byteOf(v.color.b * tint.b * lift), byteOf(alpha)},
                                 v.uv});
        }
        _indices.clear();
        for (uint32_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i)
            _indices.push_back(static_cast<uint16_t>(_list.indices[i] - piece.firstVertex));
        renderer.addTriangles(getGlobalZOrder(), texture, getProgramState(), blendFuncOf(piece.blend, premultiplied),
                              _vertices.data(), _vertices.size(), _indices.data(), _indices.size());
    }
}

}  // namespace marevo
