// Sprite frames: a rectangle of a texture with the trim of its original picture, and the cache of named frames.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <map>
#include <string>

namespace marevo {

/// A picture inside a texture. `rect` is in texture pixels (y down from the top); a rotated frame is stored turned
/// a quarter clockwise in the texture. `offset` and `originalSize` describe the transparent border that was trimmed.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, const Size& originalSize);
    SpriteFrame* clone() const;

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    Vec2 getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

/// Frames by name. Atlas files are read by whoever knows their format and added here.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Null when there is no such frame (the caller decides whether that is an error).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// Drops the frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
};

}  // namespace marevo
