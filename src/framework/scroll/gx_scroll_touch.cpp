// How a scroll layer follows the finger: rubber band past its ends, then paging, a fling or a bounce home.
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "framework/scroll/gx_scroll_layer.h"

#include <cmath>
#include <string>

namespace marevo {

namespace {

// A drag this far (world points) turns the page.
constexpr float kPageTurnDistance = 100;
// Past an end the layer follows the finger at 50 / (overshoot + 50) of its movement.
constexpr float kRubberBand = 50;
// A fling: released within this many milliseconds, after moving farther than this.
constexpr int64_t kFlingMaxMs = 299;
constexpr float kFlingMinOffset = 30;
// A fling goes on by (this / milliseconds, in whole numbers) times the drag.
constexpr int64_t kFlingFactor = 200;
// How far past an end a fling runs, however far its target lies beyond, before it settles back on
// that end.
constexpr float kOvershoot = 50;
constexpr float kOvershootSeconds = 0.1f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kResumeSeconds = 0.1f;

}  // namespace

// Gives the touch in the parent's space, which stays still while this layer scrolls. Without a
// parent, the world point is used as it is.
bool GXScrollLayer::touchInParent(Touch* touch, Vec2* out) const {
    const Vec2 world = touch->getLocation();
    *out = getParent() ? getParent()->convertToNodeSpace(world) : world;
    return true;
}

// The content rectangle is tested in this layer's own space; a custom one is tested in world
// points or, if marked as in the node, in the parent's space.
bool GXScrollLayer::containsTouchLocation(Touch* touch) {
    if (!isCustomizeTouchRect()) return getContentRectInNode().contains(convertTouchToNodeSpace(touch));
    // The layer itself moves as it scrolls: a rectangle "in its space" stays put in its parent's.
    Vec2 point = touch->getLocation();
    if (isCustomizeTouchRectInNode()) touchInParent(touch, &point);
    return getCustomizeTouchRect().contains(point);
}

// Stopping the tagged action also drops its closing step, so a scroll caught by the finger doesn't
// report a stop. The stored point is the base from which doEventWillMoveTo measures the first
// movement.
bool GXScrollLayer::doEventTouchAble(Node* node, GXTouchEvent* event) {
    stopActionByTag(kScrollActionTag);
    if (event && event->touch) touchInParent(event->touch, &_previousTouch);
    return GXBase::doEventTouchAble(node, event);
}

// Slows a drag that is already past an end by rewriting event->location before the base gets the
// event. With low at -400, the layer at -450 and a movement of -10, the overshoot is 50, the
// factor 50 / 100 and the new place -455. Movement back towards the end is slowed in the same way.
bool GXScrollLayer::doEventWillMoveTo(Node* node, GXTouchEvent* event) {
    if (!_limitScroll && event && event->touch) {
        Vec2 touch;
        touchInParent(event->touch, &touch);
        const float movement = axisOf(touch) - axisOf(_previousTouch);
        // Updated inside the ends too, so that movement is one step of the finger and not the
        // whole drag.
        _previousTouch = touch;
        const float current = position(), low = getMinPosition(), high = getMaxPosition();
        const float overshoot = current < low ? low - current : current > high ? current - high : 0;
        if (overshoot > 0) {
            const float slowed = current + movement * (kRubberBand / (overshoot + kRubberBand));
            (isHScrollbox() ? event->location.x : event->location.y) = slowed;
        }
    }
    return GXBase::doEventWillMoveTo(node, event);
}

void GXScrollLayer::doEventMoveEnded(Node* node, GXTouchEvent* event) {
    GXBase::doEventMoveEnded(node, event);
    if (isEnabled() && !_paused && event) updateScrollPosition(axisOf(event->worldOffset), event->elapsedMs);
}

void GXScrollLayer::doEventScrollStoped(Node*) {
    if (_onScrollStopped) _onScrollStopped(this);
}

// Replaces the running scroll, so that two actions don't pull at the position, and adds a last
// step that reports the stop. The weak reference makes that step do nothing once the layer is
// gone.
void GXScrollLayer::runScroll(std::vector<FiniteTimeAction*> steps) {
    stopActionByTag(kScrollActionTag);
    WeakRef<GXScrollLayer> self(this);
    steps.push_back(CallFunc::create([self] {
        if (GXScrollLayer* layer = self.get()) layer->doEventScrollStoped(layer);
    }));
    Action* action = Sequence::create(steps);
    action->setTag(kScrollActionTag);
    runAction(action);
}

void GXScrollLayer::updateScrollPosition(float offset, int64_t milliseconds) {
    if (!_dragScrolling) return;
    const bool horizontal = isHScrollbox();
    if (_pageMode) {
        // The axes page in opposite directions: a drag of -120 shows the next page of a horizontal
        // list but the previous one of a vertical list. Exactly 100 either way stays on the
        // current page.
        if (offset < -kPageTurnDistance)
            horizontal ? showNextPage() : showPrevPage();
        else if (offset > kPageTurnDistance)
            horizontal ? showPrevPage() : showNextPage();
        else
            showCurrPage(true);
        return;
    }
    const float low = getMinPosition(), high = getMaxPosition();
    const Size window = Director::instance().getWinSize();
    const float screen = horizontal ? window.width : window.height;
    const float current = position();
    // Where the layer will come to rest, known before the action has run, so that the page there
    // can be asked for while the layer still moves.
    float final = current;
    auto settle = [this](float seconds, float to) {
        return Ease::create(MoveTo::create(seconds, along(to)), Easing::SineOut);
    };
    // The lower bound also keeps 0 out of the division. A drag of 80 released after 60 ms gets 200
    // / 60 = 3 and aims 240 further; after 120 ms it aims 80 further; from 201 ms on the factor is
    // 0 and the target is the current position.
    if (milliseconds >= 1 && milliseconds <= kFlingMaxMs && std::abs(offset) > kFlingMinOffset) {
        const float target =
            std::clamp(current + static_cast<float>(kFlingFactor / milliseconds) * offset, low - screen, high + screen);
        // With _limitScroll the layer must not pass its ends, so an empty delay stands in for the
        // first leg.
        auto overshoot = [&](float to) -> FiniteTimeAction* {
            if (_limitScroll) return DelayTime::create(0);
            return Ease::create(MoveTo::create(kOvershootSeconds, along(to)), Easing::SineIn);
        };
        if (target < low) {
            runScroll({overshoot(low - kOvershoot), settle(kSettleSeconds, low)});
            final = low;
        } else if (target > high) {
            runScroll({overshoot(high + kOvershoot), settle(kSettleSeconds, high)});
            final = high;
        } else {
            runScroll({settle(kSettleSeconds, target)});
            final = target;
        }
    } else if (current < low) {
        runScroll({settle(kBounceSeconds, low)});
        final = low;
    } else if (current > high) {
        runScroll({settle(kBounceSeconds, high)});
        final = high;
    } else {
        // Nothing has to move, so no action would report the stop.
        doEventScrollStoped(this);
    }
    if (_lazy) lazyLoadPage(getPageFromPosition(final), true);
}

// A click counts only if the touch lies in _touchRect, taken in the parent's space and so
// unaffected by scrolling. The selection is set before the callback runs.
void GXScrollLayer::onItemClick(Node* node, GXTouchEvent* event) {
    if (!event || !event->touch) return;
    Vec2 point;
    touchInParent(event->touch, &point);
    if (!_touchRect.contains(point)) return;
    if (_selectOnClick) setSelectedItem(getItemIndex(node));
    if (_onItemClick) _onItemClick(node, event);
}

void GXScrollLayer::onEnter() {
    GXLayer::onEnter();
    loadFirstPageOnce(true, false);
}

// ---- Pausing ----

void GXScrollLayer::pauseScroll() {
    // A resume still waiting out its delay would otherwise undo this pause.
    unschedule("scrollResume");
    _paused = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false, false);
}

// Until the delay is over, _paused keeps doEventMoveEnded from settling the layer. Only the scroll
// axis gets its movement back, although pauseScroll turns off both.
void GXScrollLayer::resumeScroll() {
    scheduleOnce(
        [this](float) {
            _paused = false;
            if (isHScrollbox())
                setHorizontalMove(true);
            else
                setVerticalMove(true);
            setEnabled(true, false);
        },
        kResumeSeconds, "scrollResume");
}

void GXScrollLayer::setIsPageScrollAni(bool on) {
    _dragScrolling = on;
    setMoveAble(on);
}

// ---- Inserting and removing ----

Vec2 GXScrollLayer::insertItem(int index, GXScrollItem* item, float duration, LayerCallback callback, float delay) {
    if (!item || !item->getContentBase()) return {};
    const bool horizontal = isHScrollbox();
    index = std::clamp(index, 0, getItemCount());
    RefPtr<GXScrollItem> held(item);
    // The list grows at once, while the node is placed only after the slide; getItemCount() below
    // already counts the new item.
    _items.insert(_items.begin() + index, held);
    Node* node = item->getContentNode();
    RefPtr<Node> holdNode(node);

    const Vec2 start = horizontal ? Vec2{_fromSubNodes ? 0 : _scrollRect.minX(), 0}
                                  : Vec2{0, _fromSubNodes ? getContentSize().height : _scrollRect.maxY()};
    float before = 0;
    for (int i = 0; i < index; ++i) before += extentOf(*_items[i]);
    const float own = extentOf(*item);
    const Size scaled = node->getBoundingBox().size;
    const float half = (horizontal ? scaled.width : scaled.height) / 2;
    const bool last = index == getItemCount() - 1 && index > 0;
    // Distance from the start of the item's slot to the node's position. With an extent of 100 and
    // a scaled width of 80 it is 40 for the first item, 60 for the last and 50 in between, so the
    // end items sit flush with the outer edges.
    const float d = index == 0 ? half : last ? own - half : own / 2;
    const Vec2 at = horizontal ? Vec2{start.x + before + d, node->getPositionY()}
                               : Vec2{node->getPositionX(), start.y - before - d};

    node->setTag(index);
    for (int i = index + 1; i < getItemCount(); ++i) {
        Node* later = _items[i]->getContentNode();
        GXBase* base = _items[i]->getContentBase();
        if (!later) continue;
        later->setTag(i);
        later->runAction(Sequence::create({DelayTime::create(delay),
                                           MoveBy::create(duration, horizontal ? Vec2{own, 0} : Vec2{0, -own}),
                                           CallFunc::create([base] { base->saveCurrentPosition(); })}));
    }
    // The counter gives each insertion its own key, so that overlapping insertions don't share one
    // timer.
    const std::string key = "scrollInsertItemKey" + std::to_string(++s_keyCounter);
    // Runs when the later items have had time to slide away. holdNode keeps the node alive until
    // then, and also between leaving its old parent and joining this layer.
    scheduleOnce(
        [this, holdNode, at, callback](float) {
            Node* inserted = holdNode.get();
            if (inserted->getParent() != this) {
                if (inserted->getParent()) inserted->removeFromParent(false);
                addChild(inserted);
            }
            inserted->setPosition(at);
            if (GXBase* base = convertToGXBase(inserted)) base->saveCurrentPosition();
            refreshScrollContent();
            if (callback) callback(this);
        },
        delay + duration, key);
    return at;
}

void GXScrollLayer::removeItem(int index, float duration, bool removeNode, LayerCallback callback) {
    if (index < 0 || index >= getItemCount()) return;
    const bool horizontal = isHScrollbox();
    const float step = extentOf(*_items[index]) + _spacing;
    for (int i = index + 1; i < getItemCount(); ++i) {
        Node* later = _items[i]->getContentNode();
        GXBase* base = _items[i]->getContentBase();
        if (!later) continue;
        // Tags follow the index in _items. The item is still in the list here, so its followers
        // get i - 1.
        later->setTag(i - 1);
        later->runAction(Sequence::create({MoveBy::create(duration, horizontal ? Vec2{-step, 0} : Vec2{0, step}),
                                           CallFunc::create([base] { base->saveCurrentPosition(); })}));
    }
    if (removeNode)
        if (Node* node = _items[index]->getContentNode()) node->removeFromParent(true);
    // Erased last, because the loop and the node lookup above still use the old indices.
    _items.erase(_items.begin() + index);
    const std::string key = "scrollRemoveItemKey" + std::to_string(++s_keyCounter);
    scheduleOnce(
        [this, callback](float) {
            refreshScrollContent();
            if (callback) callback(this);
        },
        duration, key);
}

// An item that isn't in the list changes nothing, and the callback isn't called.
void GXScrollLayer::removeItem(GXScrollItem* item, float duration, bool removeNode, LayerCallback callback) {
    for (int i = 0; i < getItemCount(); ++i)
        if (_items[i].get() == item) return removeItem(i, duration, removeNode, std::move(callback));
}

void GXScrollLayer::removeItem(Node* node, float duration, bool removeNode, LayerCallback callback) {
    removeItem(getItemIndex(node), duration, removeNode, std::move(callback));
}

}  // namespace marevo
