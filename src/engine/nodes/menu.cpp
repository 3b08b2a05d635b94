/*
 * Turns touches into selected and activated items. The menu's listener follows one finger at a
 * time, held in `_finger`, and passes the topmost item under it to `select`, which tells the old
 * item that it is left and the new one that it is entered. Lifting the finger clears the selection
 * first and activates the item last, because a callback may take the menu off the scene. Label and
 * sprite items override the selection hooks to change their scale or the node they show.
 */
#include "engine/nodes/menu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/listeners.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace marevo {

// ---- MenuItem ----

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = makeInit<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init() {
    setAnchorPoint(kAnchorMiddle);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    RefPtr<MenuItem> holding(this);  // the callback may remove the item
    // A copy runs, since the callback may set another callback on this item and so destroy the
    // function in the middle of its own call.
    Callback callback = _callback;
    callback(this);
}

void MenuItem::selected() { _selected = true; }
void MenuItem::unselected() { _selected = false; }

void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

bool MenuItem::isTouched(Vec2 world) const {
    // In the item's own space its area is a plain rectangle from (0, 0) to the content size,
    // however the item is turned or scaled.
    const Vec2 local = convertToNodeSpace(world);
    return Rect(Vec2(), getContentSize()).contains(local);
}

// ---- MenuItemLabel ----

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
    auto* item = make<MenuItemLabel>();
    return item->initWithLabel(label, std::move(callback)) ? item : nullptr;
}

bool MenuItemLabel::initWithLabel(Label* label, Callback callback) {
    if (!label) return false;
    init();
    setCallback(std::move(callback));
    _label = label;
    // The colour the label comes with counts as the enabled one, which `setEnabled(true)` brings
    // back.
    _enabledColor = label->getColor();
    label->setAnchorPoint(Vec2());
    label->setPosition(0, 0);
    addChild(label);
    setContentSize(label->getContentSize());
    return true;
}

void MenuItemLabel::setString(const std::string& text) {
    _label->setString(text);
    setContentSize(_label->getContentSize());
}

void MenuItemLabel::selected() {
    if (!_enabled) return;
    // Only the first of repeated calls records the scale. A second one would otherwise take 1.2
    // for the rest scale and grow the item to 1.44.
    if (!_selected) _restScale = getScale();
    MenuItem::selected();
    setScale(_restScale * kSelectedZoom);
}

void MenuItemLabel::unselected() {
    if (!_enabled) return;
    // An item that was not selected keeps its scale, as `_restScale` may not hold it yet.
    if (_selected) setScale(_restScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    // This comes before the flag changes: `unselected` returns early on a disabled item, which
    // would then stay enlarged.
    if (!enabled && _selected) unselected();
    MenuItem::setEnabled(enabled);
    _label->setColor(enabled ? _enabledColor : _disabledColor);
}

void MenuItemLabel::setColor(Color3 color) {
    _enabledColor = color;
    // While disabled, the new colour is only stored and shows once the item is enabled again.
    if (_enabled) _label->setColor(color);
}

// ---- MenuItemSprite ----

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = make<MenuItemSprite>();
    return item->initWithNodes(normal, selected, disabled, std::move(callback)) ? item : nullptr;
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal) return false;
    init();
    setCallback(std::move(callback));
    _normal = normal, _selectedImage = selected, _disabled = disabled;
    for (Node* image : {normal, selected, disabled}) {
        if (!image) continue;
        image->setAnchorPoint(Vec2());
        image->setPosition(0, 0);
        addChild(image);
    }
    // The normal node alone sets the touch area, even while another node is shown.
    setContentSize(normal->getContentSize());
    show();
    return true;
}

void MenuItemSprite::show() {
    // Disabled goes before selected, and a state without its own node falls through to the normal
    // one.
    Node* shown = !_enabled && _disabled ? _disabled : _selected && _selectedImage ? _selectedImage : _normal;
    for (Node* image : {_normal, _selectedImage, _disabled}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    show();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    show();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Cleared before `show`, or a disabled item without a disabled node would keep its selected
    // node up.
    if (!enabled) _selected = false;
    show();
}

// ---- Menu ----

Menu* Menu::create() { return makeInit<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    Layer::init();
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getWinSize());
    _listener = TouchOneByOneListener::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) {
        // A second finger is refused while one is held. Ids from 0 up are fingers and -1 means
        // none.
        if (_finger >= 0 || !_enabled || !shownAndRunning()) return false;
        MenuItem* item = itemAt(touch->getLocation());
        if (!item) return false;
        _finger = touch->getId();
        select(item);
        return true;
    };
    _listener->onTouchMoved = [this](Touch* touch, Event*) {
        // Sliding off the item selects null, so lifting the finger there activates nothing;
        // sliding onto another item selects that one.
        if (touch->getId() == _finger) select(itemAt(touch->getLocation()));
    };
    _listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (touch->getId() != _finger) return;
        _finger = -1;
        RefPtr<Menu> holding(this);  // an item's callback may remove the menu
        // `select(nullptr)` drops the menu's reference, so this one keeps the item alive until its
        // callback has run.
        RefPtr<MenuItem> item = _selected;
        select(nullptr);
        if (item) item->activate();
    };
    _listener->onTouchCancelled = [this](Touch* touch, Event*) {
        if (touch->getId() != _finger) return;
        _finger = -1;
        select(nullptr);
    };
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    if (!_listener->isRegistered()) eventDispatcher().addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

void Menu::onExit() {
    // A finger still down when the menu leaves is forgotten, and its later move or end no longer
    // matches.
    _finger = -1;
    select(nullptr);
    Layer::onExit();
}

bool Menu::shownAndRunning() const {
    // A hidden ancestor hides the menu while the menu's own flag stays true, so the whole chain is
    // checked.
    for (const Node* up = this; up; up = up->getParent()) {
        if (!up->isVisible()) return false;
    }
    return isRunning();
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& children = getChildren();
    // The topmost item first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        // Hidden and disabled items are passed over, so an enabled item beneath one can still take
        // the finger.
        if (item && item->isVisible() && item->isEnabled() && item->isTouched(world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within one item end here, so its `selected` runs once and not on each move.
    if (item == _selected.get()) return;
    if (_selected) _selected->unselected();
    _selected = item;
    if (item) item->selected();
}

}  // namespace marevo
