/*
 * Turns taps and drags on the wardrobe's garment pictures into changes of the chef's clothes. Each
 * picture carries its own state: the tag holds the garment index, the user string its own picture
 * file, and the user tag whether it is worn. A touch first passes the begin handler; the move
 * handler then either leaves it to the list or lifts the garment out, and the end or click handler
 * dresses the chef. A paused list scroll marks a drag in progress, from the lift until the garment
 * has landed. setDressUpModel must run whenever the current chef changes, because it picks the
 * lists and renews their marks.
 */
#include "restaurant/kitchen/dress_up.h"

#include "core/common.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "framework/nodes/gx_actions.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/scroll/gx_scroll_layer.h"
#include "restaurant/people/chef.h"

#include <cctype>
#include <map>

namespace marevo {
namespace {

constexpr const char* kListNames[DressUp::kParts] = {"hatLayer", "clothLayer", "shoesLayer"};
// Room before the first and after the last item of each list, by part.
constexpr Vec2 kListRoom[DressUp::kParts] = {{0, 50}, {0, 70}, {0, 60}};
constexpr const char* kPickSound = "Common:000";
constexpr float kDragRatio = 20, kDragCross = 50, kDragDistance = 10;
constexpr float kSpinDegrees = 1080;
constexpr float kShrinkScale = 0.5f;
constexpr float kPopRate = 1.0f, kPopFade = 0.3f;

// The flying copies of the garments being dragged, by their item.
std::map<const Node*, WeakRef<Node>>& flyingCopies() {
    // One map serves every DressUp. The item pointers are only keys and are never followed, and
    // the weak references do not keep a copy alive once its parent lets it go.
    static std::map<const Node*, WeakRef<Node>> copies;
    return copies;
}

// An item's list is the scroll layer that holds it. Keeping it as the item's own retained reference would tie the
// two together for good, and no wardrobe would ever be freed.
GXScrollLayer* listOf(Node* item) { return item ? dynamic_cast<GXScrollLayer*>(item->getParent()) : nullptr; }

}  // namespace

// The result is a plain heap object owned by the caller; Kitchen puts it into its smart pointer
// _dressUp.
DressUp* DressUp::create(GXLayer* wardrobe) {
    auto* made = new (std::nothrow) DressUp();
    if (made && !made->init(wardrobe)) {
        delete made;
        return nullptr;
    }
    return made;
}

// Reads only the two digits next to the ending: "hat_07.png" gives 7 and "hat_123.png" gives 23.
// "7.png" gives -1, because only one character stands before the dot, and so does a name with a
// letter in either place.
int DressUp::garmentIndexOf(const std::string& file) {
    const size_t dot = file.rfind(".png");
    if (dot == std::string::npos || dot < 2) return -1;
    const char tens = file[dot - 2], ones = file[dot - 1];
    // The casts matter because isdigit is undefined for negative values, which a plain char may
    // hold.
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones))) return -1;
    return (tens - '0') * 10 + (ones - '0');
}

// Looks up the cancel icon and all six lists by name and fails if one is missing. The handlers set
// here hold a plain pointer to this object, so it has to live as long as the items can be touched.
bool DressUp::init(GXLayer* wardrobe) {
    if (!wardrobe) return false;
    _wardrobe = wardrobe;
    _cancelIcon = dynamic_cast<GXSprite*>(wardrobe->getChildByName("icon_cancel"));
    _girlLists = dynamic_cast<GXLayer*>(wardrobe->getChildByName("girlLayer"));
    _boyLists = dynamic_cast<GXLayer*>(wardrobe->getChildByName("boyLayer"));
    if (!_cancelIcon || !_girlLists || !_boyLists) return false;
    for (int gender : {kGirl, kBoy}) {
        GXLayer* lists = gender == kGirl ? _girlLists : _boyLists;
        lists->setVisible(false);
        for (int part = 0; part < kParts; ++part) {
            auto* list = dynamic_cast<GXScrollLayer*>(lists->getChildByName(kListNames[part]));
            if (!list) return false;
            list->setScrollFirstLastSpace(kListRoom[part].x, kListRoom[part].y);
            // changeCloth later reads the part back from this tag.
            list->setTag(part);
            for (const RefPtr<GXScrollItem>& entry : list->getItems()) {
                auto* item = dynamic_cast<GXSprite*>(entry->getContentNode());
                // Entries whose content is not a GXSprite stay in the list but get no handlers and
                // no index.
                if (!item) continue;
                item->noClickMoveEffect();
                // This is the resting pose to which a pressed, dropped or returning garment goes
                // back.
                item->saveCurrentProperties();
                item->setOnTouchAble(
                    [this](Node* node, GXTouchEvent* event) { return onClothItemTouchBegin(node, event); });
                item->setOnWillMoveTo(
                    [this](Node* node, GXTouchEvent* event) { return onClothItemTouchMove(node, event); });
                item->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onClothItemTouchEnd(node, event); });
                item->setOnClick([this](Node* node, GXTouchEvent* event) { onClothItemTouchClick(node, event); });
                // Stored while the item still shows its own garment. Once the cancel mark replaces
                // the picture, this string is the way back to it.
                item->setUserString(item->getSpriteFileName());
                item->setTag(garmentIndexOf(item->getSpriteFileName()));
                item->setUserTag(kNotWorn);
            }
            // The girl's lists take places 0 to 2 and the boy's 3 to 5; the boy's shoes, for
            // example, are at 1 * 3 + 2 = 5.
            _lists[gender * kParts + part] = list;
        }
    }
    return true;
}

void DressUp::setDressUpModel(Chef* chef) {
    _chef = chef;
    // A null chef leaves the lists as they are, and changeCloth then does nothing.
    if (!chef) return;
    const bool girl = chef->getModelNO() == kModelGirlChef;
    _girlLists->setVisible(girl);
    _boyLists->setVisible(chef->getModelNO() == kModelBoyChef);
    _shownGender = girl ? kGirl : kBoy;
    restoreScrolLayer(getList(_shownGender, kClothHat), chef->getHatIndex());
    restoreScrolLayer(getList(_shownGender, kClothClothes), chef->getClothIndex());
    restoreScrolLayer(getList(_shownGender, kClothShoes), chef->getShoesIndex());
}

// Gives the item with this index the cancel mark and returns an item that showed the mark to its
// own picture. Going from garment 3 to 7, item 7 loads the cancel picture and item 3 loads its
// user string; the other items keep their pictures. This changes the list only, so callers also
// call changeCloth to dress the chef.
void DressUp::restoreScrolLayer(GXScrollLayer* list, int index) {
    if (!list || !_cancelIcon) return;
    const std::string cancel = _cancelIcon->getSpriteFileName();
    const auto& items = list->getItems();
    for (auto entry = items.rbegin(); entry != items.rend(); ++entry) {
        auto* item = dynamic_cast<GXSprite*>((*entry)->getContentNode());
        if (!item) continue;
        item->setUserTag(kNotWorn);
        if (item->getTag() == index) {
            item->setUserTag(kWorn);
            item->loadSpriteTexture(cancel.c_str(), false, true);
        } else if (item->getSpriteFileName() == cancel) {
            item->loadSpriteTexture(item->getUserString().c_str(), false, true);
        }
    }
}

void DressUp::changeCloth(GXScrollLayer* list, GXSprite*, int index) {
    if (!list || !_chef) return;
    switch (list->getTag()) {
        case kClothHat: _chef->changeHat(index); break;
        case kClothClothes: _chef->changeCloth(index); break;
        case kClothShoes: _chef->changeShoes(index); break;
        default: break;
    }
}

void DressUp::runShowAllAction() {
    if (!_firstShow) return;
    // Cleared at once, so the show runs a single time for this object, with the lists of the chef
    // shown at that moment.
    _firstShow = false;
    for (int part = 0; part < kParts; ++part) {
        GXScrollLayer* list = getList(_shownGender, part);
        if (!list) continue;
        const Vec2 last = list->getLastPagePosition(), first = list->getFirstPagePosition();
        list->setPosition(last);
        list->setEnabled(false, true);
        // Each list runs from its last page position to its first and back, 1.5 seconds each way,
        // starting 0.1 seconds after the one before it. The hats finish after 3.0 seconds, the
        // clothes after 3.1 and the shoes after 3.2; each list takes touches again only at its own
        // end.
        list->runAction(Sequence::create({DelayTime::create(part * kShowAllStagger),
                                          Ease::create(MoveTo::create(kShowAllSeconds, first), Easing::BackOut),
                                          Ease::create(MoveTo::create(kShowAllSeconds, last), Easing::BackOut),
                                          GXActionSetEnabled::create(true, true)}));
    }
}

bool DressUp::onClothItemTouchBegin(Node* node, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(node);
    auto* item = dynamic_cast<GXSprite*>(node);
    // While a garment from this list is being dragged or is flying home the scroll is paused, so
    // no second garment can be taken from it.
    if (!list || !item || list->isScrollPaused()) return false;
    // An item can reach beyond the visible part of its list; a touch out there is refused.
    if (!event || !event->touch || !list->containsTouchLocation(event->touch)) return false;
    item->runAction(ScaleTo::create(kPressSeconds, item->getSavedScale() * kPressedScale));
    return true;
}

// Returns true only once the garment has been lifted, so that it then moves with the finger.
// Before that the answer is false, and so it is for the worn garment, which can be tapped but not
// dragged.
bool DressUp::onClothItemTouchMove(Node* node, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(node);
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!list || !item || !event) return false;
    if (item->getUserTag() == kWorn) return false;
    if (list->isScrollPaused()) return true;
    if (!event->isDragOutRight(kDragRatio, kDragCross, kDragDistance)) return false;
    list->pauseScroll();
    // No longer a click: the end handler relies on this to treat the touch as a drop.
    item->setIsClick(false);
    item->stopAllActions();
    // The garment is lifted to just above the finger itself, wherever on its card the finger took it.
    const Vec2 finger = event->touch && item->getParent()
                            ? item->getParent()->convertToNodeSpace(event->touch->getLocation())
                            : event->location;
    item->runAction(MoveTo::create(kLiftSeconds, finger + Vec2(0, kLift)));
    // What is seen flying is a copy placed in the wardrobe layer. The hidden item keeps moving,
    // and the copy follows it.
    if (GXBase* copy = item->cloneToNode(_wardrobe, kCopyZ, false, true)) {
        copy->followNode(item, Vec2(), true, true);
        flyingCopies()[item] = copy->nodeInstance();
    }
    item->setVisible(false);
    return false;
}

void DressUp::onClothItemTouchEnd(Node* node, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(node);
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!list || !item) return;
    item->setScale(item->getSavedScaleX(), item->getSavedScaleY());
    // Without a lift there is nothing to drop; a tap is dealt with by the click handler.
    if (!list->isScrollPaused() || item->isClick()) return;
    WeakRef<Node> copy = flyingCopies()[item];
    flyingCopies().erase(item);
    GXBase* flying = copy ? GXBase::convertToGXBase(copy.get()) : nullptr;

    const bool onChef =
        _chef && event && event->touch && _chef->getContentRectInWorld().contains(event->touch->getLocation());
    if (onChef) {
        Common::sound.play(kPickSound);
        restoreScrolLayer(list, item->getTag());
        changeCloth(list, item, item->getTag());
        if (flying) {
            // The copy must stop following first, because the item is about to jump back to its
            // place and would take the copy along. The copy then fades on the spot, making three
            // full turns (1080 degrees) in 0.3 seconds.
            flying->followNode(nullptr, Vec2(), false, false);
            copy->stopAllActions();
            copy->runAction(Sequence::create(
                {Spawn::create({FadeOut::create(kFlySeconds), ScaleTo::create(kFlySeconds, kShrinkScale),
                                RotateTo::create(kFlySeconds, kSpinDegrees)}),
                 RemoveSelf::create()}));
        }
        // A quick drop can come before the lift has finished: it must not carry the garment off its place.
        item->stopAllActions();
        item->setPosition(item->getSavedPosition());
        item->setVisible(true);
        popIn(item);
        list->resumeScroll();
        return;
    }
    // The garment cannot be touched on its way home. The copy still follows it, so moving the
    // hidden item is enough to fly the copy back.
    item->setEnabled(false, false);
    item->stopAllActions();
    // The wardrobe may be gone before the flight ends, so the callback holds weak references and
    // checks them.
    WeakRef<GXSprite> held(item);
    WeakRef<GXScrollLayer> heldList(list);
    item->runAction(
        Sequence::create({Spawn::create({MoveTo::create(kFlySeconds, item->getSavedPosition()),
                                         ScaleTo::create(kFlySeconds, item->getSavedScaleX(), item->getSavedScaleY()),
                                         RotateTo::create(kFlySeconds, item->getSavedRotation())}),
                          CallFunc::create([held, heldList, copy] {
                              if (copy) copy->removeFromParent(true);
                              if (!held) return;
                              held->setVisible(true);
                              held->setEnabled(true, false);
                              if (heldList) heldList->resumeScroll();
                          })}));
}

void DressUp::onClothItemTouchClick(Node* node, GXTouchEvent*) {
    GXScrollLayer* list = listOf(node);
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!list || !item) return;
    Common::sound.play(kPickSound);
    // Read before restoreScrolLayer rewrites the user tags. A tap on garment 7 gives 7 and dresses
    // the chef; a second tap finds it worn and gives 0, which takes it off.
    const int index = item->getUserTag() == kWorn ? 0 : item->getTag();
    restoreScrolLayer(list, index);
    changeCloth(list, item, index);
    popIn(item);
}

void DressUp::popIn(GXSprite* item) { Interaction::show(item, kShowPop, 0, kPopRate, kPopFade, nullptr, nullptr); }

}  // namespace marevo
