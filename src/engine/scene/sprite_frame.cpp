/*
 * Stores pictures as rects of a texture with their trim, and keeps named ones in a process-wide
 * map that holds a reference to each.
 */
#include "engine/scene/sprite_frame.h"

#include <vector>

namespace marevo {

// An untrimmed, upright picture: no offset, and the rect's size as original size.
SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset,
                                 const Size& originalSize) {
    SpriteFrame* frame = make<SpriteFrame>();
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    return frame;
}

SpriteFrame* SpriteFrame::clone() const { return create(_texture.get(), _rect, _rotated, _offset, _originalSize); }

SpriteFrameCache& SpriteFrameCache::instance() {
    // Allocated on first use and not deleted, so no destructor releases the frames at exit.
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A name already in use gets the new frame; a null frame leaves the old entry in place.
    if (frame) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the map's own reference. Sprites copy a frame's values without holding it,
    // so a frame on display can be dropped here.
    std::erase_if(_frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() { _frames.clear(); }

}  // namespace marevo
