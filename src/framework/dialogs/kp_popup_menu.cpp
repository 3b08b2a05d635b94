/*
 * Folds two rows of toolbar buttons out from a main button and back. The rows are lists of tags
 * and each button is looked up when it is needed, so a list may name a button that does not exist.
 * The public open, close and toggle calls check the state and report to the click callback,
 * _openMenu and _closeMenu change the state and move both rows, and the overloads that take a row
 * work out the places and start the movements. All places are computed from where the main button
 * stands at that moment.
 */
#include "framework/dialogs/kp_popup_menu.h"

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/nodes/gx_button.h"

#include <algorithm>

namespace marevo {
namespace {

constexpr float kFoldSeconds = 0.2f;
// Longer than the 0.2 s fold, so a removed button finishes folding before it goes.
constexpr float kRemoveDelay = 0.5f;

// Takes out every entry with this tag, duplicates too.
void erase(std::vector<int>& tags, int tag) { tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end()); }

}  // namespace

KPPopupMenu* KPPopupMenu::create(GXTouchCallback click) { return makeInit<KPPopupMenu>(std::move(click)); }

KPPopupMenu::KPPopupMenu() { setInvisibleBackKey(true); }

bool KPPopupMenu::init(GXTouchCallback click) {
    if (!KPToolbar::init(std::move(click))) return false;
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    const Size window = Director::instance().getWinSize();
    setCustomizeTouchRect(Rect(0, 0, window.width, window.height), false);
    // Used only as a notice that a touch has arrived: returning false leaves the touch to whatever
    // lies below. The close notifies, so the click callback hears it as a click of the main
    // button.
    setOnTouchAble([this](Node*, GXTouchEvent*) {
        if (_autoClose) closeMenu(true, false);
        return false;
    });
    return true;
}

void KPPopupMenu::onEnter() {
    KPToolbar::onEnter();
    // The steps depend on the main button's world position, which counts in the parents, so the
    // rows are placed again once the menu is in the scene.
    placeClosedAtOnce();
}

// ---- Building ----

void KPPopupMenu::setMainButton(const char* file, float x, float y, int tag, float scale, const char* selectedSuffix,
                                const char* selectedFile, int z, int priority) {
    _mainTag = tag;
    if (GXButton* main = addButton(file, x, y, tag, scale, selectedSuffix, selectedFile, z, priority)) {
        const Size size = main->getContentSize();
        // This scaled size sets the step of both rows: a picture 80 wide at scale 0.5 counts as
        // 40, and with a space of 10 the horizontal step is 50. It is measured only here, not in
        // setMainButtonTag.
        _mainSize = Size(size.width * main->getScaleX(), size.height * main->getScaleY());
    }
}

void KPPopupMenu::setMainButtonTag(int tag) {
    _mainTag = tag;
    placeClosedAtOnce();
}

void KPPopupMenu::addHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                      const char* selectedFile, int priority) {
    _horizontal.push_back(tag);
    // The position is a placeholder; the button gets its real one when its row is next placed.
    addButton(file, 0, 0, tag, scale, selectedSuffix, selectedFile, 0, priority);
}

void KPPopupMenu::addVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                    const char* selectedFile, int priority) {
    _vertical.push_back(tag);
    addButton(file, 0, 0, tag, scale, selectedSuffix, selectedFile, 0, priority);
}

void KPPopupMenu::addFixedHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                           const char* selectedFile, int priority) {
    // A fixed button is in both lists: its index in the fixed one gives its closed place, its
    // index in the row its open place.
    _fixedHorizontal.push_back(tag);
    addHorizontalButton(file, tag, scale, selectedSuffix, selectedFile, priority);
}

void KPPopupMenu::addFixedVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                         const char* selectedFile, int priority) {
    _fixedVertical.push_back(tag);
    addVerticalButton(file, tag, scale, selectedSuffix, selectedFile, priority);
}

void KPPopupMenu::setVerticalMoreGameButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                            const char* selectedFile, int priority) {
    addFixedVerticalButton(file, tag, scale, selectedSuffix, selectedFile, priority);
}

void KPPopupMenu::setHorizontalButtonTags(const std::vector<int>& tags) {
    _horizontal = tags;
    closeMenu(_horizontal, true);
}

void KPPopupMenu::setVerticalButtonTags(const std::vector<int>& tags) {
    _vertical = tags;
    // Passes the member and not the argument, because closeMenu recognizes the vertical row by its
    // address.
    closeMenu(_vertical, true);
}

void KPPopupMenu::removeItem(int tag) {
    GXButton* button = getButtonByTag(tag);
    if (!button) return;
    if (_opened) {
        // The tag must still be in its row here, or the button would not fold back with the
        // others. The erasing therefore comes last.
        closeMenu(true, false);
        button->runAction(Sequence::create({DelayTime::create(kRemoveDelay), RemoveSelf::create(true)}));
    } else {
        button->removeFromParent();
    }
    erase(_horizontal, tag);
    erase(_vertical, tag);
    erase(_fixedHorizontal, tag);
    erase(_fixedVertical, tag);
}

int KPPopupMenu::getTagIndex(const std::vector<int>& tags, int tag) {
    const auto found = std::find(tags.begin(), tags.end(), tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

// ---- Folding ----

Vec2 KPPopupMenu::horizontalStep() const {
    const float step = static_cast<float>(_buttonSpace) + _mainSize.width;
    GXButton* main = mainButton();
    // With a step of 50 in a window 800 wide, a main button at x 700 gives -50 and one at 100
    // gives 50. Exactly in the middle counts as the near side.
    const bool far = main && main->getPositionWorld().x > Director::instance().getWinSize().width / 2;
    return Vec2(far ? -step : step, 0);
}

Vec2 KPPopupMenu::verticalStep() const {
    const float step = static_cast<float>(_buttonSpace) + _mainSize.height;
    GXButton* main = mainButton();
    const bool far = main && main->getPositionWorld().y > Director::instance().getWinSize().height / 2;
    return Vec2(0, far ? -step : step);
}

void KPPopupMenu::openMenu(const std::vector<int>& row, Vec2 step, bool immediate) {
    GXButton* main = mainButton();
    if (row.empty() || !main) return;
    Vec2 place = main->getPosition();
    for (int tag : row) {
        GXButton* button = getButtonByTag(tag);
        if (!button) continue;  // no gap for a missing button
        // Adds up from the main button: with it at x 100 and a step of 50, the row stands at 150,
        // 200, 250.
        place = place + step;
        if (immediate) {
            button->setVisible(true);
            button->setPosition(place);
            continue;
        }
        // Stops by tag, so that other actions on the button, such as the delayed removal from
        // removeItem, keep running.
        button->stopActionByTag(kRowActionTag);
        Action* fold = button->runAction(
            Sequence::create({Show::create(), Ease::create(MoveTo::create(kFoldSeconds, place), Easing::BackOut)}));
        fold->setTag(kRowActionTag);
    }
}

void KPPopupMenu::closeMenu(const std::vector<int>& row, bool immediate) {
    GXButton* main = mainButton();
    if (row.empty() || !main) return;
    // The fixed list and the step belong to the row: the vertical row is known as the menu's own list.
    const bool horizontal = &row != &_vertical;
    const std::vector<int>& fixed = horizontal ? _fixedHorizontal : _fixedVertical;
    const Vec2 step = horizontal ? horizontalStep() : verticalStep();
    const Vec2 home = main->getPosition();
    for (size_t i = 0; i < row.size(); ++i) {
        GXButton* button = getButtonByTag(row[i]);
        if (!button) continue;
        const int k = getTagIndex(fixed, row[i]);
        // Fixed buttons line up by their order in the fixed list, whatever stands between them in
        // the row. With the main button at 100 and a step of 50, the second fixed one (k = 1)
        // rests at 200; a button that is not fixed rests at 100, on the main button.
        const Vec2 rest = k < 0 ? home : home + step * static_cast<float>(k + 1);
        // Only this branch sets the z-order; an animated close leaves it as it was.
        if (immediate) {
            if (k < 0) button->setVisible(false);
            button->setPosition(rest);
            // Under the main button, in row order.
            button->setLocalZOrder(main->getLocalZOrder() - 1 - static_cast<int>(i));
            continue;
        }
        button->stopActionByTag(kRowActionTag);
        FiniteTimeAction* move = MoveTo::create(kFoldSeconds, rest);
        // The hide waits for the end of the move, so the button is seen sliding under the main
        // one. A fixed button just moves.
        Action* fold = button->runAction(k < 0 ? Sequence::create({move, Hide::create()}) : move);
        fold->setTag(kRowActionTag);
    }
}

void KPPopupMenu::placeClosedAtOnce() {
    closeMenu(_horizontal, true);
    closeMenu(_vertical, true);
}

void KPPopupMenu::_openMenu() {
    if (_opened || !mainButton()) return;
    // Set before refreshMainButton, which picks the main button's picture from it.
    _opened = true;
    openMenu(_horizontal, horizontalStep(), false);
    openMenu(_vertical, verticalStep(), false);
    refreshMainButton();
}

void KPPopupMenu::_closeMenu(bool animated) {
    _opened = false;
    closeMenu(_horizontal, !animated);
    closeMenu(_vertical, !animated);
    refreshMainButton();
}

void KPPopupMenu::refreshMainButton() {
    GXButton* main = mainButton();
    if (!main || main->getGXInstanceType() != kSprite) return;
    if (_opened) {
        main->loadSpriteTextureAddSuffix("_", "opened", false);
    } else {
        main->loadSpriteTextureRemoveSuffix("_", false);
    }
}

// Names the base class on purpose: the override in this class would toggle the menu again.
void KPPopupMenu::notifyMain() { KPToolbar::onMenuButtonClick(mainButton(), nullptr); }

void KPPopupMenu::openMenu(bool notify) {
    if (_opened) return;
    _openMenu();
    if (notify) notifyMain();
}

void KPPopupMenu::closeMenu(bool notify, bool force) {
    // A forced close runs on a closed menu too and puts both rows back in place without animation.
    if (!_opened && !force) return;
    _closeMenu(!force);
    if (notify) notifyMain();
}

void KPPopupMenu::toggleMenu(bool notify) {
    if (_opened) {
        _closeMenu(true);
    } else {
        _openMenu();
    }
    if (notify) notifyMain();
}

void KPPopupMenu::onMenuButtonClick(Node* node, GXTouchEvent* event) {
    // Toggles first, so the click callback already sees the new isOpened. It does not notify,
    // since the base call below reports this same click.
    if (node && node->getTag() == _mainTag) toggleMenu(false);
    KPToolbar::onMenuButtonClick(node, event);
}

}  // namespace marevo
