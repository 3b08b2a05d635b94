// The row of dots under a paged list that shows which page is up.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <string>

namespace marevo {

class GXSprite;

/// One dot per page, laid left to right; the selected page's dot is replaced by the selected-dot picture.
class GXTrackBar : public GXLayer {
public:
    static GXTrackBar* create();
    bool init();

    void setSpriteFile(const std::string& dotImage, const std::string& selectedImage, float scale, float spacing);
    /// Nothing for 0 or less. Selects index 1, as the owner is expected to select what it shows.
    void setCount(int count);
    int getCount() const { return _count; }
    void recreateSprites();
    /// Nothing outside [0, count).
    void setSelectIndex(int index);
    int getSelectedIndex() const { return _selected; }

    GXBase* clone(bool withTouch, bool clonePlainChildren) override;

private:
    int _selected = -1;
    int _count = 0;
    std::string _dotImage, _selectedImage;
    float _scale = 1, _spacing = 0;
    GXSprite* _selectedDot = nullptr;  // a child
};

}  // namespace marevo
