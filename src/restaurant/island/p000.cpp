/*
 * Joins the island and the kitchen into one scrolling landscape and moves the view between them.
 * One half leads and the other follows at a fixed distance, so a trip is a single move of the
 * leader. When it ends, the two swap the roles of leader and follower, and the arriving half takes
 * the touches. _state changes only at that point and tells the snapshot hooks which half to
 * prepare. MapManager is bound to the page before the halves are built and is destroyed with the
 * page.
 */
#include "restaurant/island/p000.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/loading.h"
#include "data/sound_template.h"
#include "engine/actions/actions.h"
#include "engine/io/settings.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "framework/dialogs/kp_snapshot_layer.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "framework/utils/gx_utils.h"
#include "restaurant/island/island.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/kitchen/kitchen.h"

namespace marevo {
namespace {

// Constructed during static initialization, so the game number is tied to its two functions before
// any page exists. Both are static for that reason.
const PLoader kLoader(kGameNumberIsland, &P000::createSceneNode, &P000::asyncLoadSceneResource);

constexpr const char* kFirstKitchenTrip = "canSendClothRoom";
constexpr float kTripSeconds = 1;
// The island comes back this far short of its left limit, so that it does not go straight back to the kitchen.
constexpr float kShortOfEdge = 30;

}  // namespace

Node* P000::createSceneNode(void* datum) {
    auto* page = new P000();
    // The scene data is handed over before init runs, so that the whole set-up can already read
    // it.
    page->setSceneData(datum);
    page->autorelease();
    page->init();
    return page;
}

void P000::asyncLoadSceneResource() {
    for (const char* file : {"game/json/p104_pigLevelUp.json", "game/json/p103_finish.json", "game/json/p101_book.json",
                             "game/json/p101_book_02.json", "game/json/p101_menu.json", "game/json/p000_island.json",
                             "game/json/p001_kitchen.json"}) {
        GXLayerJsonPreload::getInstance()->asyncPreload(file, nullptr, {});
    }
    // Two large pictures that the page needs and no layout names: the chefs' atlas page and the photo panel's frame.
    // Asked for now, they are decoded beside the first layout's pictures instead of on the main thread while the
    // page is built.
    for (const char* picture : {"game/skeleton/MC/MC.png", KPSnapshotLayer::kBackgroundFile}) {
        TextureCache::instance().addImageAsync(picture, [](Texture*) {}, [] {});
    }
}

P000::~P000() { MapManager::destroyInstance(); }

// Chooses between two entries. With the home page due, the boat comes in and nothing is restored.
// Otherwise the island is first rebuilt from the saved state, and the boat is brought in only when
// no guest was saved; with two guests saved, benginGame is skipped.
bool P000::init() {
    if (!PBase::init()) return false;
    MapManager::getInstance()->init(this);
    initSceneJson(nullptr);
    GameSaveData* saved = GameSaveData::getInstance();
    if (saved->isShowHomePage()) {
        saved->setIsShowedHomePage(true);
        benginGame();
        return true;
    }
    _state = kStateIsland;
    MapManager::getInstance()->showPig();
    if (_island) _island->initComeBack();
    // The menu stays hidden only while there are guests and temporary data together; either one
    // being empty shows it.
    setPopupMenuVisible(saved->getGuest().empty() || saved->isTmpDataEmpty());
    if (saved->getGuest().empty()) benginGame();
    return true;
}

void P000::initSceneJson(const char* /*file*/) {
    const Size page = getContentSize();
    _island = Island::create();
    if (_island) {
        // What a scripted player looks for to know the restaurant's island is shown.
        _island->setName("ISLAND");
        _island->setIgnoreAnchorPointForPosition(false);
        // With the anchor in the middle, a layer's position names its centre. The targets of both
        // trips are worked out for that.
        _island->setAnchorPoint(Vec2(0.5f, 0.5f));
        _island->setPosition(Vec2(page.width / 2, page.height / 2));
        addChild(_island, kIslandZ);
        _island->saveCurrentPosition();
        _island->setChangeFunction([this] { goKitchen(); });
        _island->resetPos();
        _islandLayout = _island->getLayerJson();
        _island->setFinishBeginCallBack([this] { hidePopupMenu(nullptr); });
        _island->setFinishEndCallBack([this] { showPopupMenu(); });
    }
    _kitchen = Kitchen::create();
    if (_kitchen) {
        _kitchen->setIgnoreAnchorPointForPosition(false);
        _kitchen->setAnchorPoint(Vec2(0.5f, 0.5f));
        _kitchen->setPosition(Vec2(page.width / 2, page.height / 2));
        addChild(_kitchen, kKitchenZ);
        _kitchen->saveCurrentPosition();
        _kitchen->setChangeFunction([this] { goIsland(); });
        _kitchen->resetPos();
        _kitchenLayout = _kitchen->getLayerJson();
    }
    if (_island && _kitchen) {
        // Distance between the two centres: the island's left part plus the kitchen's right part.
        // With 700 and 500 it is 1200, so an island at x 512 puts the kitchen at 512 - 1200 =
        // -688.
        _kitchenOffset = Vec2(_island->getLeftWidth() + _kitchen->getRightWidth(), 0);
        _kitchen->followNode(_island, -_kitchenOffset, false, false);
    }
}

void P000::onEnter() { PBase::onEnter(); }

void P000::onEnterTransitionDidFinish() { PBase::onEnterTransitionDidFinish(); }

void P000::benginGame() {
    if (hasSoundKey("BGM:cloth")) Common::sound.playBackgroundMusic("BGM:cloth");
    // Without an island the music still starts, but _state is left as it was.
    if (!_island) return;
    _island->beginIsland();
    _island->setEnabled(true, false);
    _state = kStateIsland;
    _island->moveInBoat();
    MapManager::getInstance()->showPig();
}

void P000::goKitchen() {
    if (!_island || !_kitchen) return;
    Settings& settings = Settings::instance();
    // A key that was never stored reads as true and so counts as the first trip. Storing false and
    // flushing right away keeps the event from being sent on later trips.
    if (settings.getBool(kFirstKitchenTrip, true)) {
        GXUtils::umengEvent0("clothRoom");
        settings.setBool(kFirstKitchenTrip, false);
        settings.flush();
    }
    Common::sound.play("P001:005");
    MapManager::getInstance()->hidePig();
    // Both halves refuse touches during the trip, so that no swipe starts a second one. Only the
    // arriving half is enabled again at the end.
    _island->setEnabled(false, false);
    _kitchen->setEnabled(false, false);
    setPopupMenuEnable(false);
    _island->outBegin();
    const Size window = Director::instance().getWinSize();
    // The island moves right by the offset, which brings the kitchen behind it to the middle of
    // the window. With a width of 1024 and an offset of 1200 the island goes to 1712, and the
    // kitchen ends at 1712 - 1200 = 512.
    const Vec2 target(window.width / 2 + _kitchenOffset.x, window.height / 2 + _kitchenOffset.y);
    _island->runAction(
        Sequence::create({Ease::create(MoveTo::create(kTripSeconds, target), Easing::ExpoOut), CallFunc::create([this] {
                              // The kitchen follows a frame behind; the trip's last step is its own.
                              _kitchen->setPosition(_island->getPosition() - _kitchenOffset);
                              // The menus change in turn: the kitchen's menu is asked for only in
                              // the callback of hiding the island's.
                              hidePopupMenu(CallFunc::create([this] { showPopupMenu2(); }));
                              _state = kStateKitchen;
                              _kitchen->setEnabled(true, false);
                              _island->outEnd();
                              _kitchen->reInit();
                              // The kitchen stops following before the island is tied to it;
                              // otherwise each would follow the other.
                              _kitchen->followNode(nullptr, Vec2(), false, false);
                              _island->followNode(_kitchen, _kitchenOffset, false, false);
                          })}));
}

void P000::goIsland() {
    if (!_island || !_kitchen) return;
    Common::sound.play("P001:005");
    _island->setEnabled(false, false);
    _kitchen->setEnabled(false, false);
    _kitchen->outBegin();
    setPopupMenu2Enable(false);
    const Size window = Director::instance().getWinSize();
    // Aims the kitchen so that the island ends short of its left limit. With a width of 1024, an
    // offset of 1200 and a slack of 200, the kitchen goes to 512 - 1200 + 200 - 30 = -518 and the
    // island to -518 + 1200 = 682, where the limit is 712.
    const Vec2 target(window.width / 2 - _kitchenOffset.x + _island->getLeftSlack() - kShortOfEdge,
                      window.height / 2 - _kitchenOffset.y);
    _kitchen->runAction(
        Sequence::create({Ease::create(MoveTo::create(kTripSeconds, target), Easing::ExpoOut), CallFunc::create([this] {
                              // Where the kitchen stops, the island stands the 30 px short of its limit, not where
                              // it followed the kitchen to a frame before.
                              _island->setPosition(_kitchen->getPosition() + _kitchenOffset);
                              hidePopupMenu2(CallFunc::create([this] { showPopupMenu(); }));
                              _state = kStateIsland;
                              _island->setEnabled(true, false);
                              _kitchen->outEnd();
                              _island->reInit();
                              _island->followNode(nullptr, Vec2(), false, false);
                              _kitchen->followNode(_island, -_kitchenOffset, false, false);
                              // The pig was hidden when the trip to the kitchen began and returns
                              // only once the island has arrived.
                              MapManager::getInstance()->showPig();
                          })}));
}

// The half in view clears its extras before the base class goes on with the snapshot;
// onSnapshotAfter runs in the opposite order, base class first. In state kStateNone neither half
// is touched.
void P000::onSnapshotBefore() {
    if (_state == kStateIsland && _island) {
        _island->beginPhoto();
        _island->hideTipBeforePhoto();
    } else if (_state == kStateKitchen && _kitchen) {
        _kitchen->hideThingsBeforePhoto();
    }
    PBase::onSnapshotBefore();
}

void P000::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    if (_state == kStateIsland && _island) {
        _island->showTipAfterPhoto();
    } else if (_state == kStateKitchen && _kitchen) {
        _kitchen->showThingsAfterPhoto();
    }
}

void P000::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    // The island's photo mode lasts until the snapshot is closed, longer than the hiding of the
    // tips, which ends in onSnapshotAfter.
    if (_state == kStateIsland && _island) _island->endPhoto();
}

}  // namespace marevo
