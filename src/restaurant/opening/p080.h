// P080: the opening page. It plays the wordless opening story, then shows the title page, on the very first run
// the chef selection, and leads on to the restaurant.
#pragma once

#include "core/p_base.h"

#include <memory>
#include <vector>

namespace marevo {

class GXSkeletonAnimation;
class GXSprite;
class HomePage;
class P110;
class ToolBarAndDialog;

/// The story is seven skeletons over the layout "game/json/begin.json", all started together; the seventh sets the
/// story's length, fires the event that sends the front pictures flying and holds the slot "story", where the title
/// page's background lands. Until a chef has been chosen once the story cannot be skipped; afterwards a tap shows
/// the skip button. Coming back from the restaurant's home item the page starts at the title page.
class P080 final : public PBase {
public:
    static constexpr const char* kLayoutFile = "game/json/begin.json";
    static constexpr const char* kFirstSelectRoleKey = "first_select_role";
    static constexpr int kStorySkeletons = 7;
    static constexpr int kFrontSprites = 3;
    static constexpr int kRootTag = -1;
    static constexpr int kBeginButtonTag = 1;
    static constexpr int kHomePageZ = 1;
    static constexpr int kChefSelectionZ = 9999999;
    /// The datum that the restaurant is asked for with; it does not read it.
    static constexpr intptr_t kRestaurantDatum = 20160610;
    static constexpr float kToolbarDelay = 2.5f;
    static constexpr float kFrontScale = 2.0f;
    static constexpr float kFrontSeconds = 2.0f;
    static constexpr float kButtonFadeSeconds = 0.5f;

    static Node* createSceneNode(void* data);
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() override { return kGameNumberOpening; }
    bool init() override;
    void initSceneJson(const char* file) override;
    void initToolBarAndDialog();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void showBeginLayer();
    void HideBeginLayer(bool withSound);
    void runFrontAction();
    void showBeginButton();
    void hideBeginButton();
    void onBeginClick(Node* node, GXTouchEvent* event);
    void beginGame();

    HomePage* getHomePage() const { return _homePage; }
    P110* getChefSelection() const { return _chefSelection; }
    GXSprite* getBeginButton() const { return _beginButton; }
    const std::vector<GXSkeletonAnimation*>& getStorySkeletons() const { return _story; }
    bool isStoryEnded() const { return _storyEnded; }
    ToolBarAndDialog* getToolBar() const { return _toolbar.get(); }

private:
    void gotoRestaurant();
    /// The last story skeleton, whose end closes the story; none while the layout is missing.
    GXSkeletonAnimation* seventhSkeleton() const;

    HomePage* _homePage = nullptr;             // a child
    GXSprite* _beginButton = nullptr;          // in the layout
    std::vector<GXSkeletonAnimation*> _story;  // in the layout
    std::vector<GXSprite*> _front;             // in the layout
    bool _storyEnded = false;
    std::shared_ptr<ToolBarAndDialog> _toolbar;
    P110* _chefSelection = nullptr;  // a child
};

}  // namespace marevo
