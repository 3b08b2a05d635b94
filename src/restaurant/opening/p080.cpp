/*
 * Runs the opening from the story to the departure for the restaurant. Initialisation stacks the
 * story layout, the hidden title page and the hidden chef selection; when the scene transition has
 * finished, the save data decides whether the story plays or the title page comes at once. The
 * story's timed end, the skip button and the return from the restaurant all meet in
 * HideBeginLayer, which acts a single time. From there control passes by callbacks: the title page
 * closes into beginGame, which leaves directly or shows the chef selection, whose own callback
 * leaves.
 */
#include "restaurant/opening/p080.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/loading.h"
#include "engine/actions/actions.h"
#include "engine/io/settings.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "framework/nodes/gx_actions.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/opening/home_page.h"
#include "restaurant/opening/p110.h"
#include "restaurant/opening/tool_bar_and_dialog.h"

#include <fmt/core.h>

namespace marevo {
namespace {

// Constructed during static initialisation, without any caller; it ties the opening's game number
// to the functions that build the scene and preload its layouts.
const PLoader kLoader(kGameNumberOpening, &P080::createSceneNode, &P080::asyncLoadSceneResource);

constexpr const char* kStoryAnimation = "animation";
constexpr const char* kStorySlot = "story";
constexpr const char* kFrontEvent = "1";
constexpr const char* kStorySound = "Opening:01";
constexpr float kSeventhDelay = 0.1f;
constexpr float kSkipDelay = 0.01f;

// Defaults to false, so a first run counts as not chosen: the story cannot be skipped and
// beginGame asks for a chef.
bool chefChosenOnce() { return Settings::instance().getBool(P080::kFirstSelectRoleKey, false); }

bool backFromRestaurant() { return GameSaveData::getInstance()->getIsP000BackP080(); }

}  // namespace

Node* P080::createSceneNode(void* data) {
    auto* page = new P080();
    page->setSceneData(data);
    page->autorelease();
    page->init();
    return page;
}

void P080::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, {});
    GXLayerJsonPreload::getInstance()->asyncPreload(HomePage::kLayoutFile, nullptr, {});
}

bool P080::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    initToolBarAndDialog();
    return true;
}

// The title page is made before the layout is checked. Without a layout the story list stays
// empty, and showBeginLayer then goes straight to the title page.
void P080::initSceneJson(const char* file) {
    PBase::initSceneJson(file);
    _homePage = HomePage::createHomePage();
    if (_homePage) {
        _homePage->setCloseHomePageCallBack([this] { beginGame(); });
        addChild(_homePage, kHomePageZ);
        _homePage->setVisible(false);
    }
    if (!_sceneJson) return;

    _sceneJson->noClickMoveEffect();
    // The root and the skip button share onBeginClick, which tells them apart by these tags.
    _sceneJson->setTag(kRootTag);
    _sceneJson->setOnClick([this](Node* node, GXTouchEvent* event) { onBeginClick(node, event); });
    _beginButton = _sceneJson->getSubSprite("KPSprite_4");
    if (_beginButton) {
        _beginButton->setTag(kBeginButtonTag);
        _beginButton->setOnClick([this](Node* node, GXTouchEvent* event) { onBeginClick(node, event); });
        _beginButton->setVisible(false);
        // The fade in showBeginButton starts from this opacity.
        _beginButton->setOpacity(0);
    }
    for (int i = 1; i <= kFrontSprites; ++i) {
        if (GXSprite* front = _sceneJson->getSubSprite(fmt::format("KPSprite_{}", i))) _front.push_back(front);
    }
    for (int i = 1; i <= kStorySkeletons; ++i) {
        GXSkeletonAnimation* panel = _sceneJson->getSubSkeleton(fmt::format("KPSpine_{}", i));
        if (panel) panel->setVisible(false);
        // A missing panel is stored as null to keep its place: the last entry must stand for the
        // seventh skeleton, and dropping a null would let the sixth pass for it.
        _story.push_back(panel);
    }

    _chefSelection = P110::create();
    if (_chefSelection) {
        _chefSelection->setIgnoreAnchorPointForPosition(false);
        _chefSelection->setAnchorPoint(Vec2(0.5f, 0.5f));
        _chefSelection->setVisible(false);
        _chefSelection->setPosition(Vec2(_winSize.width * 0.5f, _winSize.height * 0.5f));
        addChild(_chefSelection, kChefSelectionZ);
        _chefSelection->setCloseMcCallBack([this] { gotoRestaurant(); });
    }

    if (backFromRestaurant()) {
        _sceneJson->setVisible(false);
        if (_homePage) {
            _homePage->setVisible(true);
            // HomePage::init left the opacity at 0, and doShowAnimation2, used on this path, does
            // not fade in. The background is centred here because no story runs to supply its
            // place.
            _homePage->setOpacity(255);
            _homePage->setBgAnchor(Vec2(0.5f, 0.5f));
            _homePage->setBgPositionWorld(Vec2(_winSize.width * 0.5f, _winSize.height * 0.5f));
            _homePage->setBgScale(HomePage::kBgStartScale);
        }
    }
}

void P080::initToolBarAndDialog() {
    _toolbar = ToolBarAndDialog::create(this);
    _toolbar->initToolbar();
    _toolbar->restoreToolBarPosition();
}

void P080::onEnter() { PBase::onEnter(); }

void P080::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (backFromRestaurant()) {
        HideBeginLayer(false);
    } else {
        showBeginLayer();
    }
    Common::showHuaweiSignInButton();
}

void P080::onExit() { PBase::onExit(); }

// Starts all the panels together and lets the seventh one's animation length time the end. With a
// length of 30 s the title page follows after 30.1 s, the 0.1 s being the delay before the seventh
// panel appears. If its animation is missing, the length is 0 and only that delay remains.
void P080::showBeginLayer() {
    Common::sound.play(kStorySound);
    for (GXSkeletonAnimation* panel : _story) {
        if (!panel) continue;
        panel->setVisible(true);
        panel->playAnimation(kStoryAnimation, false, 0);
    }
    GXSkeletonAnimation* last = seventhSkeleton();
    if (!last || !_sceneJson) {
        HideBeginLayer(false);
        return;
    }
    const Animation* story = last->getAnimation(kStoryAnimation);
    const float length = story ? story->duration() : 0;
    // Must come after the loop, which has just made this panel visible. Its animation is already
    // running while it is hidden.
    last->setVisible(false);
    _sceneJson->runAction(
        Sequence::create({DelayTime::create(kSeventhDelay), CallFunc::create([last] { last->setVisible(true); }),
                          DelayTime::create(length), CallFunc::create([this] { HideBeginLayer(false); })}));
    last->setListener(AnimationEventType::Event, [this](const AnimationEvent& event) {
        if (event.event && event.event->stringValue == kFrontEvent) runFrontAction();
    });
}

GXSkeletonAnimation* P080::seventhSkeleton() const { return _story.empty() ? nullptr : _story.back(); }

void P080::runFrontAction() {
    for (GXSprite* front : _front) front->runAction(ScaleTo::create(kFrontSeconds, kFrontScale));
}

void P080::showBeginButton() {
    if (!_beginButton) return;
    _beginButton->stopAllActions();
    _beginButton->runAction(Sequence::create(
        {Show::create(), FadeIn::create(kButtonFadeSeconds), GXActionSetEnabled::create(true, false)}));
}

// The button is disabled at once, so a tap during the fade no longer skips; showBeginButton
// enables it again only when its fade is complete. Both stop the running actions first, or an
// unfinished fade would go on against the new one.
void P080::hideBeginButton() {
    if (!_beginButton) return;
    _beginButton->stopAllActions();
    _beginButton->setEnabled(false, false);
    _beginButton->runAction(Sequence::create({FadeOut::create(kButtonFadeSeconds), Hide::create()}));
}

void P080::onBeginClick(Node* node, GXTouchEvent*) {
    if (!chefChosenOnce() || !node) return;
    if (node->getTag() == kRootTag) {
        // The button stays visible through both fades, so a tap on the root during either of them
        // hides it.
        if (_beginButton && _beginButton->isVisible()) {
            hideBeginButton();
        } else {
            showBeginButton();
        }
    } else if (node->getTag() == kBeginButtonTag) {
        if (GXSkeletonAnimation* last = seventhSkeleton()) {
            // Restarts the last panel and jumps to its end, because HideBeginLayer reads the place
            // of the story slot from this skeleton and needs the final pose. The short delay below
            // puts that reading after the jump.
            std::shared_ptr<TrackEntry> entry = last->playAnimation(kStoryAnimation, false, 0);
            if (entry) last->seekAnimation(entry, entry->animationEnd());
        }
        runActionDelay(kSkipDelay, [this] { HideBeginLayer(true); });
    }
}

void P080::HideBeginLayer(bool withSound) {
    // A skip does not cancel the timed sequence in showBeginLayer; when that fires later it ends
    // here, so the title page is not shown twice.
    if (_storyEnded) return;
    _storyEnded = true;
    Common::sound.stopAll();
    if (withSound) Common::sound.play("Common:button");
    if (_homePage) {
        if (backFromRestaurant()) {
            _homePage->doShowAnimation2();
        } else {
            if (GXSkeletonAnimation* last = seventhSkeleton()) {
                // Anchor and world position are taken from the slot as it stands now, so the
                // title's background lies where the story's last picture is.
                _homePage->setBgAnchor(last->getSlotAnchorPoint(kStorySlot));
                _homePage->setBgPositionWorld(last->getSlotWorldPosition(kStorySlot));
            }
            _homePage->doShowAnimation();
        }
    }
    // The weak pointer keeps the delayed call from prolonging the toolbar's life. After a story
    // the 2.5 s delay ends half a second after the title page's 2 s fade.
    std::weak_ptr<ToolBarAndDialog> toolbar = _toolbar;
    runActionDelay(kToolbarDelay, [toolbar] {
        if (auto bar = toolbar.lock()) bar->playBottomAni();
    });
}

// Reached when the title page's out animations are over. On a first run the chef selection takes
// over, and its close callback goes to gotoRestaurant without coming back here.
void P080::beginGame() {
    if (chefChosenOnce()) {
        gotoRestaurant();
    } else if (_chefSelection) {
        _chefSelection->setVisible(true);
    }
}

void P080::gotoRestaurant() {
    Common::hideHuaweiSignInButton();
    // The datum is a plain number carried in a pointer parameter; it must not be dereferenced.
    Loading::gotoScene(kGameNumberIsland, reinterpret_cast<void*>(kRestaurantDatum));
}

}  // namespace marevo
