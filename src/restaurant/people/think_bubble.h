// The bubble over a guest's head: a plain dialog bubble, the wish for a dish family, or the tip after eating.
#pragma once

#include "framework/nodes/gx_layer.h"
#include "framework/touch/gx_touch_event.h"

namespace marevo {

class GXSkeletonAnimation;
class GXSprite;

/// Kinds of bubble besides the dish families (0 and up, the wish for that family).
enum ThinkBubbleKind : int { kBubbleDialog = -1, kBubbleTip = -2 };

/// A skeleton bubble ("game/skeleton/general/hint_dialog" or "hint_wants") with its icon bound to the bone "guadian".
/// It starts hidden, mirrored (scale x -1), and refuses touches until `setCanClick(true)`. A tap that ends on the
/// bubble plays its tap animation and calls the click callback once.
class ThinkBubble : public GXLayer {
public:
    static ThinkBubble* create(int kind);

    /// Builds the skeleton and icon of another kind; nothing when the kind is the current one.
    void changeBubble(int kind);
    void showBubble();
    void hideBubble();
    void doThinkBubbleClickAction();

    void setCanClick(bool canClick) { _canClick = canClick; }
    bool getCanClick() const { return _canClick; }
    int getType() const { return _kind; }
    void setOnThinkBubbleClickCallBack(GXTouchCallback callback) { _onClick = std::move(callback); }

    GXSkeletonAnimation* getSkeleton() const { return _skeleton; }
    GXSprite* getIcon() const { return _icon; }

    /// The icon file of a kind: the tip's coin or the family's dish.
    static std::string iconFile(int kind);
    /// The skeleton file of a kind, without ".json".
    static const char* skeletonFile(int kind);

private:
    bool initBubble(int kind);
    void buildSkeleton(int kind);
    void scaleSkeletonTo(float scale);
    bool touchInsideSkeleton(GXTouchEvent* event) const;
    bool onTouchAble(Node* node, GXTouchEvent* event);
    bool onWillMoveTo(Node* node, GXTouchEvent* event);
    void onTouchEnded(Node* node, GXTouchEvent* event);

    GXSkeletonAnimation* _skeleton = nullptr;
    GXTouchCallback _onClick;
    GXSprite* _icon = nullptr;
    int _kind = kBubbleDialog;
    bool _canClick = false;
};

}  // namespace marevo
