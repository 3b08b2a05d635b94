// The nine-slice sprite: a picture whose corners keep their size while its middle stretches.
#pragma once

#include "engine/scene/sprite.h"

namespace marevo {

/// Draws its sprite's picture at the content size. With nine-slicing on, the cap insets (in picture pixels, from
/// the upper left) cut the picture in nine; the corners keep their size, the edges stretch along, the middle both
/// ways. Off, the picture is stretched whole. The grey state draws it with the grey program.
class NineSliceSprite : public Node {
public:
    static NineSliceSprite* create();
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets);
    static NineSliceSprite* createWithSprite(Sprite* sprite, const Rect& capInsets);
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSprite(Sprite* sprite, const Rect& capInsets);

    /// The picture; its texture, rect and blend function are what is sliced.
    Sprite* getSprite() const { return _sprite.get(); }
    /// The picture's own size.
    Size getOriginalSize() const;

    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _insets; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _nineSlice; }

    enum class State { Normal, Grey };
    void setState(State state);
    State getState() const { return _state; }

    void setBlendFunc(BlendFunc blend);
    BlendFunc getBlendFunc() const;

    void setContentSize(const Size& size) override;
    bool isOpacityModifyRGB() const override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    void rebuild() const;

    RefPtr<Sprite> _sprite;
    Rect _insets;
    bool _nineSlice = true;
    State _state = State::Normal;
    mutable std::vector<Vertex> _vertices;  // quads in node space
    mutable bool _dirty = true;
};

}  // namespace marevo
