/*
 * Builds a scrolling row or column whose items are children of a layer that moves as a whole, so
 * scrolling changes the layer's position and leaves the item nodes where they were laid out. One
 * of the two init methods runs first and fixes the items, the viewport and the content's length;
 * the page count follows from the last two. Page and range calculations then work from item
 * extents and the position of the first page, and showPage turns their result into a movement.
 * Item extents are in the layer's own units, while lengths and positions are in the parent's,
 * which is why the axis scale appears between them.
 */
#include "framework/scroll/gx_scroll_layer.h"

#include "engine/actions/basic_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/move_actions.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <algorithm>
#include <cmath>

namespace marevo {

namespace {

// A page more than this share of a viewport beyond the whole pages counts as a page of its own.
constexpr float kPageRemainder = 0.05f;
constexpr int kBackgroundZ = -1000;
constexpr float kPageSeconds = 0.3f;

/// A child's box in the layer's space; a skeleton's is that of what it shows.
Rect boxOf(const Node* node) {
    if (const auto* skeleton = dynamic_cast<const GXSkeletonAnimation*>(node)) return skeleton->getBoundingBox();
    return node->getBoundingBox();
}

}  // namespace

int GXScrollLayer::s_keyCounter = 0;

// ---- Items ----

GXScrollItem* GXScrollItem::create(GXBase* content, float width, float height) {
    auto* item = make<GXScrollItem>();
    item->_content = content;
    item->_holder = content ? content->nodeInstance() : nullptr;
    item->_width = width;
    item->_height = height;
    return item;
}

std::vector<RefPtr<GXScrollItem>> GXScrollItem::create(const std::vector<std::string>& imageFiles, float x, float y,
                                                       float scale) {
    std::vector<RefPtr<GXScrollItem>> items;
    for (size_t i = 0; i < imageFiles.size(); ++i) {
        GXSprite* sprite = GXSprite::create(imageFiles[i].c_str(), true);
        // A file without a sprite leaves no item, so later tags run ahead of the item indexes
        // until initWithItems tags the nodes anew.
        if (!sprite) continue;
        sprite->setTag(static_cast<int>(i));
        sprite->setPosition({x, y});
        sprite->setScale(scale);
        const Size size = sprite->getContentSize();
        items.emplace_back(create(sprite, size.width * scale, size.height * scale));
    }
    return items;
}

// ---- Set-up ----

GXScrollLayer::GXScrollLayer() {
    setMoveAble(true);
    setRelativeMove(false);
    setClickAble(false);
    setMoveEffect(false);
    setClickEffect(false);
    // Both init methods give the items the opposite setting, so that a touch on an item can still
    // reach the layer and drag it.
    setTouchSwallowsTouches(true);
}

GXHScrollLayer::GXHScrollLayer() { setVerticalMove(false); }
GXVScrollLayer::GXVScrollLayer() { setHorizontalMove(false); }
GXHScrollLayer* GXHScrollLayer::create() { return makeInit<GXHScrollLayer>(); }
GXVScrollLayer* GXVScrollLayer::create() { return makeInit<GXVScrollLayer>(); }

Vec2 GXScrollLayer::along(float value) const {
    const Vec2 at = getPosition();
    return isHScrollbox() ? Vec2{value, at.y} : Vec2{at.x, value};
}

// With a viewport of 400, a content of 1000 gives 2.5 and so 3 pages, while 1210 gives 3.025 and
// stays at 3, the rest being within the tolerance. An empty viewport gives 0 pages instead of a
// division by zero.
void GXScrollLayer::computePageCount() {
    const float viewport = viewportExtent();
    if (viewport <= 0) {
        _pageCount = 0;
        return;
    }
    const float ratio = getContentLength() / viewport;
    const float whole = std::floor(ratio);
    _pageCount = whole + (ratio - whole > kPageRemainder ? 1 : 0);
}

void GXScrollLayer::initWithSubNodes(bool clip) {
    _scrollRect = getBoundingBox();
    if (clip) setClipArea(_scrollRect, true);
    _touchRect = _scrollRect;
    setCustomizeTouchRect(_touchRect, true);
    // Neither value is an item index, so getItem returns null for both and the first selection
    // finds nothing to deselect.
    _selected = -1, _preSelected = -2;
    _fromSubNodes = true;
    _items.clear();

    std::vector<Node*> children = getChildren();
    const bool horizontal = isHScrollbox();
    // The order comes from node positions, not box edges. Children at equal positions keep their
    // child order in a row; the reversal below turns that round in a column.
    std::stable_sort(children.begin(), children.end(), [horizontal](Node* a, Node* b) {
        return horizontal ? a->getPositionX() < b->getPositionX() : a->getPositionY() < b->getPositionY();
    });
    // Y grows upwards and the first item is the top one: positions 50, 300 and 120 become 300,
    // 120, 50.
    if (!horizontal) std::reverse(children.begin(), children.end());
    std::vector<GXBase*> bases;
    // A child that is no framework object does not become an item, but it stays a child and
    // scrolls along.
    for (Node* child : children)
        if (GXBase* base = convertToGXBase(child)) bases.push_back(base);

    const Size own = getContentSize();
    float farthest = horizontal ? 0 : own.height;  // the right edge, or the bottom edge
    for (size_t i = 0; i < bases.size(); ++i) {
        GXBase* base = bases[i];
        base->setTouchSwallowsTouches(false);
        // A layer priority of 0 leaves the items' own priorities alone; otherwise each gets one
        // less than the layer's.
        if (getTouchPriority() != 0) base->setTouchPriority(getTouchPriority() - 1);
        const Rect box = boxOf(base->nodeInstance());
        const Rect* previous = nullptr;
        Rect previousBox, nextBox;
        if (i > 0) previousBox = boxOf(bases[i - 1]->nodeInstance()), previous = &previousBox;
        const bool last = i + 1 == bases.size();
        if (!last) nextBox = boxOf(bases[i + 1]->nodeInstance());
        GXScrollItem* item = nullptr;
        if (horizontal) {
            // Neighbours share the gap between them, so the extents join without holes and their
            // sums give real positions. Boxes from 10 to 110 and from 130 to 230 give items from 0
            // to 120 and from 120 to 230. The first item takes in the margin before it; the last
            // one ends at its box.
            const float start = previous ? previous->maxX() + (box.minX() - previous->maxX()) / 2 : 0;
            const float end = last ? box.maxX() : box.maxX() + (nextBox.minX() - box.maxX()) / 2;
            item = GXScrollItem::create(base, end - start, own.height);
            farthest = std::max(farthest, box.maxX());
        } else {
            // The same split, downwards from the layer's top. With a height of 400, boxes from 300
            // to 390 and from 180 to 280 meet at 290, and both items are 110 high.
            const float start = previous ? previous->minY() - (previous->minY() - box.maxY()) / 2 : own.height;
            const float end = last ? box.minY() : box.minY() - (box.minY() - nextBox.maxY()) / 2;
            item = GXScrollItem::create(base, own.width, start - end);
            farthest = std::min(farthest, box.minY());
        }
        base->nodeInstance()->setTag(static_cast<int>(i));
        _items.emplace_back(item);
    }
    if (horizontal) {
        _contentWidth = farthest * getScaleX();
        _contentHeight = _scrollRect.size.height;
    } else {
        _contentWidth = _scrollRect.size.width;
        // The lowest edge is negative when children reach below the layer: a viewport of 400 with
        // that edge at -200 and scale 1 gives a content of 600.
        _contentHeight = _scrollRect.size.height - farthest * getScaleY();
    }
    // Every page and range is measured from here, so the layer must stand at its start position
    // when this runs. initWithItems leaves the value alone, as it places its nodes at the
    // viewport's own coordinates.
    _firstPagePosition = getPosition();
    computePageCount();
    _currentPage = _previousPage = 0;
    _firstPageLoaded = false;
}

void GXScrollLayer::initWithItems(const std::vector<RefPtr<GXScrollItem>>& items, const Rect& scrollRect,
                                  const Rect* touchRect, bool lazy, uint8_t effectOpacity, Color3 effectColor,
                                  bool clickable, bool itemTouchRects, bool clip, float spacing, float offset) {
    _fromSubNodes = false;
    _scrollRect = scrollRect;
    _touchRect = touchRect ? *touchRect : scrollRect;
    setCustomizeTouchRect(_touchRect, true);
    _lazy = lazy;
    _selected = -1, _preSelected = -2;
    _spacing = std::max(0.f, spacing);
    // The new list is held before the old children go, and each item keeps its node alive, so
    // items reused from the former list survive the removal.
    _items = items;
    removeAllChildren();
    if (_items.empty()) return;
    if (clip) setClipArea(_scrollRect, true);

    const bool horizontal = isHScrollbox();
    // The offset moves the first item inwards from the viewport's left or top edge. It is not
    // counted in the content's length.
    float cursor = horizontal ? _scrollRect.minX() + offset : _scrollRect.maxY() - offset;
    float extent = 0;
    if (horizontal)
        _contentHeight = _scrollRect.size.height;
    else
        _contentWidth = _scrollRect.size.width;
    // Full opacity with white would change nothing, so both effects are switched off in that case.
    const bool plainEffect = effectOpacity == 255 && effectColor == Color3{255, 255, 255};
    for (size_t i = 0; i < _items.size(); ++i) {
        GXScrollItem& item = *_items[i];
        GXBase* base = item.getContentBase();
        if (!base) continue;
        Node* node = base->nodeInstance();
        node->setTag(static_cast<int>(i));
        const Vec2 anchor = node->getAnchorPoint();
        float placement = 0;  // where the node's anchor lies from the start of its extent
        // With spacing, the anchor moves to the item's starting edge and the cursor is the node's
        // position. Without it, the anchor stays and the position makes up for it: a column item
        // 100 high with anchor y 0.25 and the cursor at 500 stands at 425, its top again at 500.
        if (_spacing > 0) {
            node->setAnchorPoint(horizontal ? Vec2{0, anchor.y} : Vec2{anchor.x, 1});
            node->setPosition(horizontal ? Vec2{cursor, node->getPositionY()} : Vec2{node->getPositionX(), cursor});
        } else {
            placement = horizontal ? item.getWidth() * anchor.x : item.getHeight() * (1 - anchor.y);
            node->setPosition(horizontal ? Vec2{cursor + placement, node->getPositionY()}
                                         : Vec2{node->getPositionX(), cursor - placement});
        }
        // The spacing follows the last item too: three items of 100 with a spacing of 10 make 330.
        const float step = extentOf(item) + _spacing;
        cursor += horizontal ? step : -step;
        extent += step;

        base->saveCurrentProperties();
        base->setTouchSwallowsTouches(false);
        if (getTouchPriority() != 0) base->setTouchPriority(getTouchPriority() - 1);
        // Select-on-click is read here, so it must be set before this method runs. The same holds
        // for the selected suffixes below.
        base->setClickAble(clickable || _selectOnClick);
        if (plainEffect) {
            base->setEffectOpacityEnabled(false);
            base->setEffectColorEnabled(false);
        } else {
            base->setEffectOpacity(effectOpacity);
            base->setEffectColor(effectColor);
        }
        if (_hasSelectedSuffix) base->setSelectedSpriteSuffix(_normalSuffix.c_str(), _selectedSuffix.c_str(), false);
        if (itemTouchRects && base->getGXInstanceType() == kLayer) {
            const Vec2 at = node->getPosition();
            base->setCustomizeTouchRect(
                horizontal ? Rect{-placement, _touchRect.minY() - at.y, item.getWidth(), _touchRect.size.height}
                           : Rect{_touchRect.minX() - at.x, -placement, _touchRect.size.width, item.getHeight()},
                true);
        }
        if (clickable) base->setOnClick([this](Node* clicked, GXTouchEvent* event) { onItemClick(clicked, event); });
        addChild(node);
    }
    (horizontal ? _contentWidth : _contentHeight) = extent * axisScale();
    // Needs the viewport and the scaled content length, both set by now.
    computePageCount();
    _currentPage = _previousPage = 0;
    _firstPageLoaded = false;
}

// The clip area follows the viewport even when clipping is off, so the switch is read before
// setClipArea and put back after it. The closing call treats the change like the end of a drag of
// length zero.
void GXScrollLayer::setScrollRect(const Rect& rect) {
    const bool clipping = isClipAreaEnabled();
    _scrollRect = rect;
    setClipArea(rect, true);
    setClipEnabled(clipping);
    _touchRect = rect;
    setCustomizeTouchRect(rect, true);
    updateScrollPosition(0, 0);
}

void GXScrollLayer::resetScrollRectWithBoundingBox() {
    // Must come first: setScrollRect ends in updateScrollPosition, and the scroll range is
    // measured from this position.
    _firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

void GXScrollLayer::setScrollFirstLastSpace(float first, float last) {
    _firstSpace = first;
    _lastSpace = last;
    updateScrollPosition(0, 0);
}

// The length is in the parent's units, with the layer's scale already in it. It lasts until
// refreshScrollContent or an init method computes it again, and the page count does not follow it.
void GXScrollLayer::setScrollContentLength(float length) { (isHScrollbox() ? _contentWidth : _contentHeight) = length; }

void GXScrollLayer::refreshScrollContent() {
    float extent = 0;
    for (const RefPtr<GXScrollItem>& item : _items) extent += extentOf(*item) + _spacing;
    (isHScrollbox() ? _contentWidth : _contentHeight) = extent * axisScale();
    if (!_paused) updateScrollPosition(0, 0);
}

// Passing null only takes the former background away. Call it after either init method, because
// initWithItems removes all children and initWithSubNodes makes items of the framework children it
// finds.
void GXScrollLayer::setBackground(GXBase* background, float x, float y) {
    if (_background) _background->nodeInstance()->removeFromParent(true);
    _background = background;
    if (!background) return;
    background->nodeInstance()->setPosition({x, y});
    addChild(background->nodeInstance(), kBackgroundZ);
}

void GXScrollLayer::lockLayerJsonBackground() {
    // Needs the protected node, so a call before that exists does nothing and can be repeated
    // later.
    if (!hasProtectedNode() || _backgroundLocked) return;
    _backgroundLocked = true;
    scheduleUpdate();
}

void GXScrollLayer::update(float seconds) {
    GXLayer::update(seconds);
    if (!_backgroundLocked || !hasProtectedNode()) return;
    // The viewport's middle is fixed in the parent's space, so its place in the layer's space
    // changes with each scroll step and is computed every frame. With the layer's origin at x =
    // -200 and scale 1, a middle of 300 becomes 500.
    const Vec2 middle{_scrollRect.minX() + _scrollRect.size.width / 2,
                      _scrollRect.minY() + _scrollRect.size.height / 2};
    const Vec2 here = getParent() ? convertToNodeSpace(getParent()->convertToWorldSpace(middle)) : middle;
    for (Node* child : getProtectedNode()->getChildren())
        if (child->getTag() == kBackgroundTag) child->setPosition(here);
}

void GXScrollLayer::setSpriteItemSelectedSuffix(const std::string& normal, const std::string& selected) {
    _normalSuffix = normal;
    _selectedSuffix = selected;
    _hasSelectedSuffix = true;
}

void GXScrollLayer::setLimitScroll(bool on, float endRoom, float startRoom) {
    _limitScroll = on;
    if (!on) {
        setMoveAbleRect({});
        return;
    }
    // The range is read once, so a later change of content, viewport or end spaces needs another
    // call. With positions from -600 to 0, a start room of 50 and an end room of 30, the layer may
    // stand between -650 and 30. The other axis gets a wide band that does not bind it in
    // practice.
    const float low = getMinPosition(), high = getMaxPosition();
    const float length = high - low + startRoom + endRoom;
    setMoveAbleRect(isHScrollbox() ? Rect{low - startRoom, -10000, length, 20000}
                                   : Rect{-10000, low - startRoom, 20000, length});
}

void GXScrollLayer::setPageChangedTrackbar(GXTrackBar* trackBar) {
    _trackBar = trackBar;
    if (!trackBar) return;
    // Count and visibility are taken at this moment, while showPage later updates only the index.
    // Attach the bar once the items are set.
    trackBar->setCount(static_cast<int>(_pageCount));
    trackBar->setSelectIndex(static_cast<int>(_currentPage));
    trackBar->setVisible(_pageCount > 1);
}

// ---- Pages and positions ----

float GXScrollLayer::getPageFromPosition(float at) const {
    const float viewport = viewportExtent();
    if (viewport <= 0) return 0;
    // A row moves left and a column up as the pages advance. With a viewport of 400 and a start at
    // 0, a row at -600 is on page 1.5. Only the upper end is capped; a position before the start
    // gives a negative page.
    const float page = isHScrollbox() ? (_firstPagePosition.x - at) / viewport : (at - _firstPagePosition.y) / viewport;
    return page >= _pageCount ? _pageCount - 1 : page;
}

float GXScrollLayer::getCurrentPage() { return _pageMode ? _currentPage : getPageFromPosition(position()); }

GXScrollItem* GXScrollLayer::getCurrentPageFirstItem() {
    int first = -1, last = -1;
    float at = 0;
    getPageItems(getCurrentPage(), first, last, at);
    return first >= 0 ? getItem(first) : nullptr;
}

// A row runs from its start down to smaller x. A content of 1000 in a viewport of 400 with a last
// space of 20 gives -620 from a start at 0; a content shorter than the viewport leaves only the
// last space. A column starts at its minimum, so there the first space counts.
float GXScrollLayer::getMinPosition() const {
    if (isHScrollbox())
        return std::min(_firstPagePosition.x, _firstPagePosition.x - (_contentWidth - _scrollRect.size.width)) -
               _lastSpace;
    return _firstPagePosition.y - _firstSpace;
}

float GXScrollLayer::getMaxPosition() const {
    if (isHScrollbox()) return _firstPagePosition.x + _firstSpace;
    return std::max(_firstPagePosition.y, _firstPagePosition.y + (_contentHeight - _scrollRect.size.height)) +
           _lastSpace;
}

Vec2 GXScrollLayer::getFirstPagePosition() const { return _firstPagePosition; }

Vec2 GXScrollLayer::getLastPagePosition() const {
    return isHScrollbox() ? Vec2{getMinPosition(), getPositionY()} : Vec2{getPositionX(), getMaxPosition()};
}

float GXHScrollLayer::getItemScrollPosition(int index) const {
    float sum = 0;
    for (int i = 0; i <= index && i < getItemCount(); ++i) sum += (getItem(i)->getWidth() + spacing()) * getScaleX();
    return -std::max(getMinPosition(), sum);
}

float GXVScrollLayer::getItemScrollPosition(int index) const {
    float sum = 0;
    for (int i = 0; i <= index && i < getItemCount(); ++i) sum += (getItem(i)->getHeight() + spacing()) * getScaleY();
    return std::min(getMaxPosition(), sum);
}

void GXScrollLayer::getPageItems(float page, int& first, int& last, float& at) {
    const float viewport = viewportExtent();
    // One point is taken off the end so that an item ending just at the page's edge closes the
    // page. With a viewport of 400 and items of 200, page 1 covers 400 to 799 and holds items 2
    // and 3.
    const float pageStart = viewport * page, pageEnd = viewport * (page + 1) - 1;
    const float scale = axisScale();
    const float origin = axisOf(_firstPagePosition);
    first = -1;
    last = -1;
    // Where the list's start lies: an empty list stays there.
    at = isHScrollbox() ? -origin : origin;
    float end = 0, span = 0;
    for (int i = 0; i < getItemCount(); ++i) {
        const float extent = extentOf(*_items[i]);
        end += (extent + _spacing) * scale;
        span += extent * scale;
        const float start = end - (extent + _spacing) * scale;
        // The first item is the earliest with more than half its extent past the page's start, the
        // spacing left out of that measure. The position is the distance from the list's start,
        // which showPage negates for a row.
        if (first < 0 && span - pageStart > extent * scale / 2) {
            first = i;
            at = isHScrollbox() ? start - origin : start + origin;
        }
        if (end >= pageEnd) {
            last = i;
            break;
        }
    }
    if (last < 0) last = getItemCount() - 1;
    if (first < 0 && last >= 0) {
        // No item begins on this page: it shows its last item, and has no first one.
        float start = 0;
        // With a viewport of 400 and three items of 300, page 2 begins at 800. Only 100 of the
        // last item lies beyond that, less than half, so the position is that item's start, 600.
        for (int i = 0; i < last; ++i) start += (extentOf(*_items[i]) + _spacing) * scale;
        at = isHScrollbox() ? start - origin : start + origin;
    }
}

void GXScrollLayer::showPage(float page, bool lazyLoad, bool animate) {
    // An empty list has no last page: it stays on page 0.
    const float lastPage = std::max(0.f, _pageCount - 1);
    // With drag scrolling on, a page out of range stops at the nearest end; with it off, it wraps
    // round. Of 3 pages, the one after page 2 is 2 again in the first case and 0 in the second.
    if (page < 0) page = _dragScrolling ? 0 : lastPage;
    if (page >= _pageCount && page > 0) page = _dragScrolling ? lastPage : 0;
    _currentPage = page;
    int first = -1, last = -1;
    float at = 0;
    getPageItems(page, first, last, at);
    // Comes before the movement, so that the neighbouring pages are already visible while the
    // layer travels.
    if (_lazy) lazyLoadPage(page, lazyLoad);
    const Vec2 target = along(isHScrollbox() ? -at : at);
    if (_dragScrolling && animate) {
        runScroll({Ease::create(MoveTo::create(kPageSeconds, target), Easing::SineOut)});
    } else {
        setPosition(target);
        // A direct jump reports its own end, since runScroll does that only for animated
        // movements.
        doEventScrollStoped(this);
    }
    // The previous page is updated after the callback, which needs the old value. Showing page 0
    // first after an init reports no change, as both start at 0.
    if (page != _previousPage) {
        if (_trackBar) _trackBar->setSelectIndex(static_cast<int>(page));
        if (_onPageChange) _onPageChange(this, static_cast<int>(page), static_cast<int>(_previousPage));
    }
    _previousPage = page;
    _firstPageLoaded = true;
}

void GXScrollLayer::loadFirstPageOnce(bool lazyLoad, bool animate) {
    if (!_firstPageLoaded) showPage(_currentPage, lazyLoad, animate);
}

void GXScrollLayer::showPageAndHideOther(float page) {
    showPage(page, false, false);
    int first = -1, last = -1;
    float at = 0;
    // Uses the stored page, because showPage may have clamped or wrapped the one asked for.
    getPageItems(_currentPage, first, last, at);
    if (first < 0) first = last;
    for (int i = 0; i < getItemCount(); ++i)
        if (Node* node = _items[i]->getContentNode(); node && (i < first || i > last)) node->setVisible(false);
}

void GXScrollLayer::showLast(bool lazyLoad, bool animate) {
    // Page views go through showPage; free lists jump straight to the end of their range, and the
    // two arguments have no effect there.
    if (_pageMode) return showPage(_pageCount - 1, lazyLoad, animate);
    setPosition(along(isHScrollbox() ? getMinPosition() : getMaxPosition()));
    updateScrollPosition(0, 0);
}

// Shows and loads everything from the first item of the previous page to the last item of the next
// one, and hides the rest. With two items to a page, page 3 of many covers items 4 to 9.
void GXScrollLayer::lazyLoadPage(float page, bool async) {
    if (_items.empty()) return;
    int first = -1, last = -1, ignored = -1;
    float at = 0;
    getPageItems(std::max(0.f, page - 1), first, ignored, at);
    // No item may begin on the previous page, when one long item covers it; the page's own first
    // item then opens the range.
    if (first < 0) getPageItems(page, first, ignored, at);
    getPageItems(std::min(std::max(0.f, _pageCount - 1), page + 1), ignored, last, at);
    first = std::max(first, 0);
    for (int i = 0; i < getItemCount(); ++i) {
        GXBase* base = _items[i]->getContentBase();
        if (!base) continue;
        const bool near = i >= first && i <= last;
        base->nodeInstance()->setVisible(near);
        if (near) base->loadSpriteTexture(async);
    }
}

// ---- Items ----

GXScrollItem* GXScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? _items[index].get() : nullptr;
}

int GXScrollLayer::getItemIndex(Node* node) const {
    // The null check keeps a null node from matching an item without content.
    for (int i = 0; i < getItemCount(); ++i)
        if (node && _items[i]->getContentNode() == node) return i;
    return -1;
}

GXScrollItem* GXScrollLayer::getItem(Node* node) const { return getItem(getItemIndex(node)); }

// The old item is deselected before the new one is selected, so choosing the same index again
// leaves it selected. An index without an item, such as -1, clears the selection and is stored all
// the same.
void GXScrollLayer::setSelectedItem(int index) {
    _preSelected = _selected;
    // Only items that exist change their state.
    if (GXScrollItem* old = getItem(_selected); old && old->getContentBase())
        old->getContentBase()->setIsSelected(false);
    _selected = index;
    if (GXScrollItem* now = getItem(index); now && now->getContentBase()) now->getContentBase()->setIsSelected(true);
}

}  // namespace marevo
