/*
 * Draws a row of dots as children tagged by index, plus one selected picture that is moved over
 * the chosen dot while that dot is hidden. Both setSpriteFile and setCount end in recreateSprites,
 * which builds nothing until it has a count and a dot image. A rebuild forgets the selection, so
 * setSelectIndex has to follow it.
 */
#include "framework/scroll/gx_track_bar.h"

#include "framework/nodes/gx_sprite.h"

namespace marevo {

namespace {
// Dots use tags from 0 up, so -1 can't clash with one of them.
constexpr int kSelectedDotTag = -1;
constexpr int kSelectedDotZ = 1;
}  // namespace

GXTrackBar* GXTrackBar::create() { return makeInit<GXTrackBar>(); }

bool GXTrackBar::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void GXTrackBar::setSpriteFile(const std::string& dotImage, const std::string& selectedImage, float scale,
                               float spacing) {
    _dotImage = dotImage;
    _selectedImage = selectedImage;
    _scale = scale;
    _spacing = spacing;
    recreateSprites();
}

void GXTrackBar::setCount(int count) {
    if (count <= 0) return;
    _count = count;
    recreateSprites();
    setSelectIndex(1);
}

void GXTrackBar::recreateSprites() {
    removeAllChildren();
    // The old picture went with the children, so the pointer must not outlive them.
    _selectedDot = nullptr;
    _selected = -1;
    if (_count <= 0 || _dotImage.empty()) return;
    _selectedDot = GXSprite::create(_selectedImage.c_str());
    if (!_selectedDot) return;
    _selectedDot->setScale(_scale);
    _selectedDot->setAnchorPoint({0, 0});
    _selectedDot->setVisible(false);
    addChild(_selectedDot, kSelectedDotZ, kSelectedDotTag);
    // The scaled selected picture sets the grid for all dots: 5 dots of width 20 with spacing 10
    // start at 0, 30 and so on, in a row 140 wide.
    const Size dot = _selectedDot->getBoundingBox().size;
    setContentSize({dot.width * _count + (_count - 1) * _spacing, dot.height});
    for (int i = 0; i < _count; ++i) {
        GXSprite* sprite = GXSprite::create(_dotImage.c_str());
        if (!sprite) continue;
        sprite->setScale(_scale);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({i * (dot.width + _spacing), 0});
        addChild(sprite, 0, i);
    }
}

void GXTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= _count || !_selectedDot) return;
    // The old dot is shown before the new one is hidden, so choosing the same index again still
    // leaves it hidden.
    if (_selected >= 0)
        if (Node* previous = getChildByTag(_selected)) previous->setVisible(true);
    Node* dot = getChildByTag(index);
    if (dot) {
        _selectedDot->setPosition(dot->getPosition());
        dot->setVisible(false);
    }
    _selectedDot->setVisible(true);
    _selected = index;
}

GXBase* GXTrackBar::clone(bool, bool) {
    GXTrackBar* copy = create();
    copyProperties(this, copy, true);  // the bar's callbacks always come along
    copy->_dotImage = _dotImage;
    copy->_selectedImage = _selectedImage;
    copy->_scale = _scale;
    copy->_spacing = _spacing;
    copy->_count = _count;
    copy->recreateSprites();
    copy->setSelectIndex(_selected);
    return copy;
}

}  // namespace marevo
