// Menus: items of labels or sprites that call back when they are tapped.
#pragma once

#include "engine/nodes/label.h"
#include "engine/scene/layer.h"

#include <functional>
#include <initializer_list>

namespace marevo {

class TouchOneByOneListener;

/// One entry of a menu. It is selected while a finger rests on it and activated when the finger is lifted on it;
/// a disabled item does neither.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItem* create(Callback callback = {});
    bool init() override;

    void setCallback(Callback callback) { _callback = std::move(callback); }
    /// Calls the callback when enabled. The callback may remove the item or its menu.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// Whether a world point lies on the item.
    bool isTouched(Vec2 world) const;

protected:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

/// An item that shows a label. Selected, it grows by a fifth; disabled, its label turns grey.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedZoom = 1.2f;
    static constexpr Color3 kDisabledColor{126, 126, 126};

    /// Null without a label.
    static MenuItemLabel* create(Label* label, Callback callback = {});
    bool initWithLabel(Label* label, Callback callback);

    Label* getLabel() const { return _label; }
    /// The label's text; the item takes the label's new size.
    void setString(const std::string& text);
    void setDisabledColor(Color3 color) { _disabledColor = color; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(Color3 color) override;

private:
    Label* _label = nullptr;  // a child
    float _restScale = 1;
    Color3 _enabledColor = kWhite, _disabledColor = kDisabledColor;
};

/// An item that shows one of three nodes (usually sprites): the normal one, the selected one while a finger rests
/// on it, the disabled one while it is disabled. A missing selected or disabled node leaves the normal one shown.
class MenuItemSprite : public MenuItem {
public:
    /// Null without a normal node.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = {});
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void show();
    Node* _normal = nullptr;  // children
    Node* _selectedImage = nullptr;
    Node* _disabled = nullptr;
};

/// Holds menu items and hears the fingers for them: a finger that goes down on an item is the menu's until it is
/// lifted, and no node below hears it. The menu is as large as the window, its origin at its position.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    bool init() override;

    void addItem(MenuItem* item) { addChild(item); }
    /// A disabled menu takes no fingers.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// The item under the finger now, while one is held.
    MenuItem* getSelectedItem() const { return _selected; }

    void onEnter() override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 world) const;
    bool shownAndRunning() const;
    void select(MenuItem* item);

    bool _enabled = true;
    RefPtr<MenuItem> _selected;
    RefPtr<TouchOneByOneListener> _listener;
    int _finger = -1;
};

}  // namespace marevo
