// The interaction part's ready-made actions (fades over a tree, moves in and out, delays) and cloning.
#include "framework/touch/gx_base.h"

#include "engine/actions/actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

#include <vector>

namespace marevo {

namespace {

// `runActionFadeTo`'s opacities that mean no fixed value.
constexpr int kCurrentOpacity = -1;
constexpr int kSavedOpacity = -2;
// `cloneToNode`'s z that keeps the source's own.
constexpr int kSameZOrder = -99999;

Sequence* chain(std::vector<FiniteTimeAction*> actions) { return Sequence::create(actions); }

// One node's fade towards `opacity` (see `runActionFadeTo`); `saved` stands for -2.
void fadeNodeTo(Node* node, float duration, int opacity, float delay, bool show, bool stopAll, uint8_t saved) {
    if (stopAll) node->stopAllActions();
    uint8_t target = 0;
    if (opacity == kCurrentOpacity)
        target = node->getOpacity();
    else if (opacity == kSavedOpacity)
        target = saved;
    else
        target = static_cast<uint8_t>(opacity & 0xff);
    if (opacity < 0) node->setOpacity(0);
    node->runAction(chain(
        {DelayTime::create(delay),
         show ? static_cast<FiniteTimeAction*>(Show::create()) : static_cast<FiniteTimeAction*>(DelayTime::create(0)),
         FadeTo::create(duration, target)}));
}

void fadeNodeOut(Node* node, float duration, float delay, bool hide, bool stopAll) {
    if (stopAll) node->stopAllActions();
    std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), FadeOut::create(duration)};
    if (hide) steps.push_back(Hide::create());
    node->runAction(chain(steps));
}

// A plain child's copy for `cloneSubNodes`, or null for a kind that is not copied.
Node* clonePlain(Node* child) {
    Node* copy = nullptr;
    if (auto* gradient = dynamic_cast<GradientLayer*>(child)) {
        auto* layer = GradientLayer::create(Color4::of(gradient->getStartColor(), gradient->getStartOpacity()),
                                            Color4::of(gradient->getEndColor(), gradient->getEndOpacity()),
                                            gradient->getVector());
        layer->setContentSize(gradient->getContentSize());
        copy = layer;
    } else if (auto* colour = dynamic_cast<ColorLayer*>(child)) {
        const Size size = colour->getContentSize();
        copy = ColorLayer::create(Color4::of(colour->getColor(), colour->getOpacity()), size.width, size.height);
    } else if (auto* nine = dynamic_cast<NineSliceSprite*>(child)) {
        Sprite* picture = Sprite::createWithTexture(nine->getSprite()->getTexture());
        auto* slices = NineSliceSprite::createWithSprite(picture, nine->getCapInsets());
        if (slices) {
            slices->setContentSize(nine->getContentSize());
            slices->setScale9Enabled(nine->isScale9Enabled());
        }
        copy = slices;
    } else if (auto* sprite = dynamic_cast<Sprite*>(child)) {
        auto* picture = Sprite::createWithTexture(sprite->getTexture());
        if (picture) picture->setBlendFunc(sprite->getBlendFunc());
        copy = picture;
    }
    if (!copy) return nullptr;
    copy->setPosition(child->getPosition());
    copy->setScale(child->getScaleX(), child->getScaleY());
    copy->setRotationSkewX(child->getRotationSkewX());
    copy->setRotationSkewY(child->getRotationSkewY());
    copy->setVisible(child->isVisible());
    copy->setAnchorPoint(child->getAnchorPoint());
    return copy;
}

}  // namespace

// ---- Fades ----

void GXBase::runActionFadeTo(float duration, int opacity, float delay, bool show, int depth, bool stopAll) {
    // A layer that does not cascade its opacity fades its children and not itself.
    const bool loneLayer = getGXInstanceType() == kLayer && !_node->isCascadeOpacityEnabled();
    if (!loneLayer)
        fadeNodeTo(_node, duration, opacity, delay, show, stopAll, _savedOpacity);
    else if (show && !_node->isVisible())
        _node->runAction(chain({DelayTime::create(delay), Show::create()}));
    if (_node->isCascadeOpacityEnabled()) return;
    const bool childShow = show && depth > 0;
    const std::vector<Node*> children = _node->getChildren();
    for (Node* child : children) {
        if (GXBase* base = convertToGXBase(child))
            base->runActionFadeTo(duration, opacity, delay, childShow, depth - 1, stopAll);
        else
            fadeNodeTo(child, duration, opacity, delay, childShow, stopAll, 255);
    }
}

void GXBase::runActionFadeIn(float duration, float delay, bool show, int depth, bool stopAll) {
    setOpacityAndChildren(0);
    runActionFadeTo(duration, 255, delay, show, depth, stopAll);
}

void GXBase::runActionFadeInCurrentOpacity(float duration, float delay, bool show, int depth, bool stopAll) {
    runActionFadeTo(duration, kCurrentOpacity, delay, show, depth, stopAll);
}

void GXBase::runActionFadeInSavedOpacity(float duration, float delay, bool show, int depth, bool stopAll) {
    runActionFadeTo(duration, kSavedOpacity, delay, show, depth, stopAll);
}

void GXBase::runActionFadeOut(float duration, float delay, bool hide, int depth, bool stopAll) {
    const bool loneLayer = getGXInstanceType() == kLayer && !_node->isCascadeOpacityEnabled();
    if (!loneLayer)
        fadeNodeOut(_node, duration, delay, hide, stopAll);
    else if (hide)
        _node->runAction(chain({DelayTime::create(delay + duration), Hide::create()}));
    if (_node->isCascadeOpacityEnabled()) return;
    const std::vector<Node*> children = _node->getChildren();
    for (Node* child : children) {
        if (GXBase* base = convertToGXBase(child))
            base->runActionFadeOut(duration, delay, depth > 0 && hide, depth - 1, stopAll);
        else if (child->isVisible())
            fadeNodeOut(child, duration, delay, hide, stopAll);
    }
}

// ---- Moves and delays ----

void GXBase::runActionMoveTo(float duration, Vec2 target, float delay) {
    if (delay > 0)
        _node->runAction(chain({DelayTime::create(delay), MoveTo::create(duration, target)}));
    else
        _node->runAction(MoveTo::create(duration, target));
}

void GXBase::runActionMoveIn(float duration, Vec2 offset, float delay) {
    const Vec2 home = _node->getPosition();
    _node->setPosition(home + offset);
    _node->setVisible(false);
    _node->runAction(chain({DelayTime::create(delay), Show::create(), MoveTo::create(duration, home)}));
}

void GXBase::runActionMoveOut(float duration, Vec2 offset, float delay) {
    const Vec2 home = _node->getPosition();
    _node->runAction(chain(
        {DelayTime::create(delay), MoveTo::create(duration, home + offset), Hide::create(), Place::create(home)}));
}

void GXBase::runActionDelayRemoveSelf(float delay) {
    _node->runAction(chain({DelayTime::create(delay), RemoveSelf::create(true)}));
}

void GXBase::runActionDelay(float delay, std::function<void()> callback) {
    _node->runAction(chain({DelayTime::create(delay), CallFunc::create(std::move(callback))}));
}

void GXBase::runActionRepeat(float delay, unsigned times, std::function<void()> callback) {
    _node->runAction(Repeat::create(chain({DelayTime::create(delay), CallFunc::create(std::move(callback))}), times));
}

void GXBase::runActionRepeatForever(float delay, std::function<void()> callback) {
    _node->runAction(RepeatForever::create(chain({DelayTime::create(delay), CallFunc::create(std::move(callback))})));
}

// ---- Cloning ----

void GXBase::copyProperties(GXBase* source, GXBase* target, bool withTouch) {
    if (withTouch) {
        target->setOnTouchAble(source->_onTouchAble);
        target->setOnClick(source->_onClick);
        target->setOnDoubleClick(source->_onDoubleClick);
        target->setOnMoveEnded(source->_onMoveEnded);
        target->setOnTouchEnded(source->_onTouchEnded);
        target->setOnMoving(source->_onMoving);
        target->setOnWillMoveTo(source->_onWillMoveTo);
    }
    Node* from = source->_node;
    Node* to = target->_node;
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotationSkewX(from->getRotationSkewX());
    to->setRotationSkewY(from->getRotationSkewY());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setPosition(from->getPosition());
    to->setVisible(from->isVisible());
    to->setName(from->getName());
    if (withTouch) {
        target->_moveAble = source->_moveAble;
        target->_horizontalMove = source->_horizontalMove;
        target->_verticalMove = source->_verticalMove;
        target->_clickAble = source->_clickAble;
        target->_touchPriority = source->_touchPriority;
        target->_swallowTouches = source->_swallowTouches;
        target->_moveEffect = source->_moveEffect;
        target->_clickEffect = source->_clickEffect;
        target->_effectColor = source->_effectColor;
        target->_effectOpacity = source->_effectOpacity;
        target->_effectColorOn = source->_effectColorOn;
        target->_effectOpacityOn = source->_effectOpacityOn;
    }
    if (source->_customRectOn) target->setCustomizeTouchRect(source->_customRect, source->_customRectInNode);
    target->_selectedSuffix = source->_selectedSuffix;
    target->_selectedFileName = source->_selectedFileName;
    target->_selectedSuffixFlag = false;
    target->setIsSelected(source->_selected);
    if (withTouch) {
        target->_zoomAble = source->_zoomAble;
        target->_zoomMinScale = source->_zoomMinScale;
        target->_zoomMaxScale = source->_zoomMaxScale;
        target->_rotateAble = source->_rotateAble;
        target->_onSelected = source->_onSelected;
    }
    target->_enabled = source->_enabled;
    target->_invisibleTouchAble = source->_invisibleTouchAble;
    target->_relativeMove = source->_relativeMove;
    target->_userTag = source->_userTag;
}

void GXBase::cloneSubNodes(GXBase*, Node* sourceNode, Node* targetNode, bool withTouch, bool clonePlainChildren) {
    for (Node* child : sourceNode->getChildren()) {
        Node* copy = nullptr;
        if (GXBase* base = convertToGXBase(child)) {
            GXBase* cloned = base->clone(withTouch, clonePlainChildren);
            copy = cloned ? cloned->nodeInstance() : nullptr;
        } else if (clonePlainChildren) {
            copy = clonePlain(child);
        }
        if (copy) targetNode->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

GXBase* GXBase::cloneToNode(Node* other, int z, bool withTouch, bool clonePlainChildren) {
    GXBase* copy = clone(withTouch, clonePlainChildren);
    if (!copy) return nullptr;
    Node* node = copy->nodeInstance();
    node->setPosition(getPositionInNode(other));
    node->setRotation(getRotationInNode(other));
    const Vec2 scale = getScaleInNode(other);
    node->setScale(scale.x, scale.y);
    other->addChild(node, z == kSameZOrder ? _node->getLocalZOrder() : z);
    return copy;
}

}  // namespace marevo
