// A row or column of items that scrolls inside a fixed viewport: freely with fling and bounce, or page by page.
#pragma once

#include "engine/base/ref.h"
#include "framework/nodes/gx_layer.h"
#include "framework/scroll/gx_track_bar.h"

#include <functional>
#include <string>
#include <vector>

namespace marevo {

class FiniteTimeAction;

/// One item of a scroll layer: its node and its extent along the list, in points.
class GXScrollItem : public Ref {
public:
    static GXScrollItem* create(GXBase* content, float width, float height);
    /// One framework sprite for each file, tagged by its index, at (x, y), scaled, wrapped at its scaled size.
    static std::vector<RefPtr<GXScrollItem>> create(const std::vector<std::string>& imageFiles, float x, float y,
                                                    float scale);

    GXBase* getContentBase() const { return _content; }
    Node* getContentNode() const { return _content ? _content->nodeInstance() : nullptr; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    void setWidth(float width) { _width = width; }
    void setHeight(float height) { _height = height; }

private:
    GXBase* _content = nullptr;
    RefPtr<Node> _holder;  // keeps the content's node alive as long as the item
    float _width = 0, _height = 0;
};

/// The layer moves itself within its parent: its own position along the axis is the scroll offset, while the
/// viewport (the scroll rectangle) and the touch area stay put in the parent's space. An item node's tag is its
/// index; the layer itself finds items by their node, so lists still scroll when a scene reuses the tags.
class GXScrollLayer : public GXLayer {
public:
    using ItemCallback = std::function<void(Node*, GXTouchEvent*)>;
    using PageCallback = std::function<void(GXScrollLayer*, int newPage, int oldPage)>;
    using LayerCallback = std::function<void(GXScrollLayer*)>;

    /// The action tag of every scroll movement.
    static constexpr int kScrollActionTag = 3101;
    /// Protected children with this tag are a layout panel's background.
    static constexpr int kBackgroundTag = 32020;

    // ---- Set-up ----
    /// After the layer's children were read: the viewport is the layer's box, the children become the items.
    void initWithSubNodes(bool clip);
    void initWithItems(const std::vector<RefPtr<GXScrollItem>>& items, const Rect& scrollRect, const Rect* touchRect,
                       bool lazy, uint8_t effectOpacity, Color3 effectColor, bool clickable, bool itemTouchRects,
                       bool clip, float spacing, float offset);
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    const Rect& getScrollRect() const { return _scrollRect; }
    const Rect& getTouchRect() const { return _touchRect; }
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length);
    float getContentLength() const { return isHScrollbox() ? _contentWidth : _contentHeight; }
    /// The content's extent from the items; the page count stays.
    void refreshScrollContent();
    void setBackground(GXBase* background, float x, float y);
    /// Keeps a layout panel's background still while the content scrolls.
    void lockLayerJsonBackground();
    void setSpriteItemSelectedSuffix(const std::string& normal, const std::string& selected);
    void setLimitScroll(bool on, float endRoom, float startRoom);
    void setPageChangedTrackbar(GXTrackBar* trackBar);
    void setOnItemClick(ItemCallback callback) { _onItemClick = std::move(callback); }
    void setOnPageChange(PageCallback callback) { _onPageChange = std::move(callback); }
    void setOnScrollStoped(LayerCallback callback) { _onScrollStopped = std::move(callback); }
    void setLazyLoading(bool on) { _lazy = on; }
    /// Page views scroll page by page.
    void setPageMode(bool on) { _pageMode = on; }
    bool isPageMode() const { return _pageMode; }
    void setSelectOnClick(bool on) { _selectOnClick = on; }

    // ---- Pages and positions ----
    float getPageCount() const { return _pageCount; }
    float getCurrentPage();
    GXScrollItem* getCurrentPageFirstItem();
    float getPageFromPosition(float position) const;
    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const;
    Vec2 getLastPagePosition() const;
    /// The first and last item of the page and the position that shows it; `first` is -1 when no item begins on
    /// the page (the position is then that of its last item).
    virtual void getPageItems(float page, int& first, int& last, float& position);
    virtual bool isHScrollbox() const = 0;
    virtual float getItemScrollPosition(int index) const = 0;
    void showPage(float page, bool lazyLoad, bool animate);
    void showCurrPage(bool animate) { showPage(_currentPage, true, animate); }
    void showNextPage() { showPage(_currentPage + 1, true, true); }
    void showPrevPage() { showPage(_currentPage - 1, true, true); }
    void loadFirstPageOnce(bool lazyLoad, bool animate);
    void showPageAndHideOther(float page);
    void showLast(bool lazyLoad, bool animate);

    // ---- Items ----
    const std::vector<RefPtr<GXScrollItem>>& getItems() const { return _items; }
    GXScrollItem* getItem(int index) const;
    int getItemCount() const { return static_cast<int>(_items.size()); }
    /// The index of the item that shows this node, -1 for none.
    int getItemIndex(Node* node) const;
    GXScrollItem* getItem(Node* node) const;
    void setSelectedItem(int index);
    int getSelectedItem() const { return _selected; }
    int getPreSelectedItem() const { return _preSelected; }
    /// Returns where the new item's node will stand.
    Vec2 insertItem(int index, GXScrollItem* item, float duration, LayerCallback callback, float delay);
    Vec2 addItem(GXScrollItem* item, float duration, LayerCallback callback, float delay) {
        return insertItem(getItemCount(), item, duration, std::move(callback), delay);
    }
    void removeItem(int index, float duration, bool removeNode, LayerCallback callback);
    void removeItem(GXScrollItem* item, float duration, bool removeNode, LayerCallback callback);
    void removeItem(Node* node, float duration, bool removeNode, LayerCallback callback);

    // ---- State ----
    void pauseScroll();
    /// Scrolling comes back 0.1 s later.
    void resumeScroll();
    bool isScrollPaused() const { return _paused; }
    void setIsPageScrollAni(bool on);
    bool getIsPageScrollAni() const { return _dragScrolling; }
    void setFirstPageLoaded(bool loaded) { _firstPageLoaded = loaded; }

    // ---- Touch ----
    bool doEventTouchAble(Node* node, GXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, GXTouchEvent* event) override;
    void doEventMoveEnded(Node* node, GXTouchEvent* event) override;
    virtual void doEventScrollStoped(Node* node);
    bool containsTouchLocation(Touch* touch) override;
    /// After a drag of `offset` world points along the axis that lasted `milliseconds`: page, fling or bounce.
    void updateScrollPosition(float offset, int64_t milliseconds);

    void onEnter() override;
    void update(float seconds) override;

protected:
    GXScrollLayer();
    float spacing() const { return _spacing; }

private:
    float axisOf(Vec2 point) const { return isHScrollbox() ? point.x : point.y; }
    float extentOf(const GXScrollItem& item) const { return isHScrollbox() ? item.getWidth() : item.getHeight(); }
    float viewportExtent() const { return isHScrollbox() ? _scrollRect.size.width : _scrollRect.size.height; }
    float axisScale() const { return isHScrollbox() ? getScaleX() : getScaleY(); }
    float position() const { return axisOf(getPosition()); }
    /// The layer's position with `value` along the axis.
    Vec2 along(float value) const;
    void computePageCount();
    void lazyLoadPage(float page, bool async);
    void onItemClick(Node* node, GXTouchEvent* event);
    /// Runs a scroll movement, after stopping the previous one, and tells of its end.
    void runScroll(std::vector<FiniteTimeAction*> steps);
    bool touchInParent(Touch* touch, Vec2* out) const;

    bool _lazy = false;
    std::vector<RefPtr<GXScrollItem>> _items;
    bool _fromSubNodes = false;
    float _contentWidth = 0, _contentHeight = 0;
    float _pageCount = 0, _currentPage = 0, _previousPage = 0;
    Rect _scrollRect, _touchRect;
    int _selected = -1, _preSelected = -2;
    float _spacing = 0;
    RefPtr<GXTrackBar> _trackBar;
    GXBase* _background = nullptr;  // a child
    ItemCallback _onItemClick;
    PageCallback _onPageChange;
    LayerCallback _onScrollStopped;
    bool _dragScrolling = true;
    bool _firstPageLoaded = false;
    std::string _normalSuffix, _selectedSuffix;
    bool _hasSelectedSuffix = false;
    bool _paused = false;
    bool _limitScroll = false;
    Vec2 _firstPagePosition;
    Vec2 _previousTouch;
    float _firstSpace = 0, _lastSpace = 0;
    bool _pageMode = false;
    bool _selectOnClick = false;
    bool _backgroundLocked = false;

    static int s_keyCounter;
};

/// Scrolls along X.
class GXHScrollLayer final : public GXScrollLayer {
public:
    static GXHScrollLayer* create();
    GXHScrollLayer();
    bool isHScrollbox() const override { return true; }
    float getItemScrollPosition(int index) const override;
};

/// Scrolls along Y, the first item at the top.
class GXVScrollLayer final : public GXScrollLayer {
public:
    static GXVScrollLayer* create();
    GXVScrollLayer();
    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) const override;
};

}  // namespace marevo
