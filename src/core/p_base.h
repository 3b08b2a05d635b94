// PBase: the frame that every page scene stands in, from the restaurant and the opening to the recipe scenes.
#pragma once

#include "core/game_types.h"
#include "engine/base/geometry.h"
#include "framework/nodes/gx_layer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marevo {

class CallFunc;
class GXButton;
class GXLayerJson;
class GXSprite;
class KPPopupMenu;
class KPSnapshotLayer;
class ParticleSystemQuadEx;

/// The base of every page scene. It measures the visible area, gives the page two interface layers above its
/// layout, plays the page's music once it has appeared and frees unused caches a moment later, and by the kind of
/// page adds the restaurant's popup menu with the snapshot and the information dialog, a recipe scene's back button
/// with its question, or the device back key as a request to quit. For the recipe scenes it keeps the dish's steps,
/// the running score, the next-step button and the celebration particles.
class PBase : public GXLayer {
public:
    // Tags of the buttons that the click handlers tell apart.
    static constexpr int kTagMenu = 3101;
    static constexpr int kTagMusic = 3102;
    static constexpr int kTagInfoClose = 3103;
    static constexpr int kTagSnapshotClose = 3104;
    static constexpr int kTagHome = 3105;
    static constexpr int kTagCamera = 109;
    static constexpr int kTagRate = 111;
    static constexpr int kTagMoreGames = 125;
    static constexpr int kTagShare = 104;
    static constexpr int kTagEMail = 102;
    static constexpr int kTagAlbum = 110;

    static constexpr int kInterfaceZ = 1000;
    static constexpr int kSnapshotZ = 9000;
    static constexpr float kPurgeDelay = 0.1f;
    static constexpr float kMenuSlide = 150;
    static constexpr float kMenuSlideSeconds = 0.5f;

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // ---- What each page answers or changes ----
    virtual GameNumber getGameNumber() = 0;
    virtual void initSceneJson(const char* file);
    virtual void initPopupMenu();
    virtual void initOnlySnapshotMenu();
    virtual void initSnapshot();
    virtual void onPopupMenuClick(Node* node, GXTouchEvent* event);
    virtual void showSnapshot(const char* pictureFile);
    virtual void onSnapshotClick(Node* node, GXTouchEvent* event);
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    virtual void onSnapshotClosed();
    virtual void showInfoDialog();
    virtual void playGameBgMusic();
    virtual void onClickPhotoButton(Node* node, GXTouchEvent* event);
    virtual void onBackButtonClick(Node* node, GXTouchEvent* event);
    virtual void onBackYesClick(Node* node, GXTouchEvent* event);
    virtual void onBackNoClick(Node* node, GXTouchEvent* event);
    virtual void onNextButtonClick();

    /// The music of a page: "BGM:p030" for 10, 50 and 70, and so on; empty for a number without music.
    static std::string getGameBgMusicKey(GameNumber number);

    // ---- The datum and the dish ----
    void setSceneData(void* datum) { _sceneData = datum; }
    void* getSceneData() const { return _sceneData; }
    void setGameType(eGameType dish) { _gameType = dish; }
    eGameType getGameType() const { return _gameType; }

    // ---- Steps and score of a recipe ----
    /// Appends the steps of the dish from its family's step list; a missing file or line adds none.
    void getGameTypeListByText(eGameType dish);
    const std::vector<int>& getGameTypeList() const { return _gameTypeList; }
    void addScore(int points) { _score += points; }
    int getScore() const { return _score; }

    // ---- The next-step button ----
    void initNextButton();
    void showNextButton();
    void hideNextButton();
    void playNextTip(float delay);
    void stopNextTip();
    void updateNextButtonPosition(Vec2 offset);
    void addNextButtonTip();
    GXSprite* getNextButton() const { return _nextButton; }

    // ---- Particles: "particles/<name>.plist" under the node, the page layout when it is null ----
    void playParticle(Node* node, const char* name, Vec2 offset);
    void playParticle(float delay, Node* node, const char* name, Vec2 offset);
    void playStepParticle(Node* node, Vec2 offset);
    void playEndParticle(Node* node, Vec2 offset);
    void playFinishParticle(float delay, Node* node, Vec2 offset);

    // ---- The restaurant's menus ----
    void hidePopupMenu(CallFunc* done);
    void showPopupMenu();
    void setPopupMenuEnable(bool enabled);
    void setPopupMenuVisible(bool visible);
    void hidePopupMenu2(CallFunc* done);
    void showPopupMenu2();
    void setPopupMenu2Enable(bool enabled);

    // ---- Kept for the pages, though nothing calls them yet ----
    int64_t getCostMillisecond() const;
    float getCostSecond() const;
    float getCostMinute() const;
    std::string getGameName();
    void showDishes();
    void showPhotoButton();
    void initTestGameButton();
    void onClickTestGameButton(Node* node, GXTouchEvent* event);

    /// The developer's "Restart": this page again, with its own datum (a recipe keeps its dish).
    void restartPage();

    GXLayer* getInterfaceLayer() const { return _interfaceLayer; }
    GXLayer* getInterfaceLayer2() const { return _interfaceLayer2; }
    GXLayerJson* getSceneJson() const { return _sceneJson; }
    KPPopupMenu* getPopupMenu() const { return _popupMenu; }
    GXButton* getCameraButton() const { return _cameraButton; }
    KPSnapshotLayer* getSnapshotLayer() const { return _snapshotLayer; }
    GXSprite* getBackButton() const { return _backButton; }
    const Rect& getVisibleRect() const { return _visibleRect; }

protected:
    void initBackButton();
    /// The developer's two buttons on every page: reload it, or open the menu of every page.
    void initDeveloperButtons();

    std::vector<int> _gameTypeList;
    int _score = 0;
    eGameType _gameType = 0;
    void* _sceneData = nullptr;
    Size _winSize;
    Size _visibleSize;
    Rect _visibleRect;
    Vec2 _visibleOrigin;
    GXLayer* _interfaceLayer = nullptr;   // a child
    GXLayer* _interfaceLayer2 = nullptr;  // a child
    GXLayerJson* _sceneJson = nullptr;    // a child, or null
    KPPopupMenu* _popupMenu = nullptr;    // in the first interface layer
    GXButton* _cameraButton = nullptr;    // in the first interface layer
    KPSnapshotLayer* _snapshotLayer = nullptr;
    GXSprite* _backButton = nullptr;
    GXSprite* _nextButton = nullptr;
    ParticleSystemQuadEx* _nextParticle = nullptr;
    GXSprite* _photoButton = nullptr;  // no page of this game has one
    GXButton* _testGameButton = nullptr;
    int64_t _startTime = 0;

private:
    void onNextButtonTouchEnded(Node* node, GXTouchEvent* event);
    bool onNextButtonTouchAble(Node* node, GXTouchEvent* event);
    bool onNextButtonWillMoveTo(Node* node, GXTouchEvent* event);
    void onInfoDialogClick(Node* node, GXTouchEvent* event);
};

}  // namespace marevo
