// M023: cooking soup. The child lights the stove under the big pot; the timing bar brings the steps of the dish's
// script one by one into its zone: for an ingredient step a tray slides in with three foods and the right one is
// dragged over the pot, for a stirring step the pot is stirred round with the finger. The soup takes its colour as
// the script says; when every step has passed, the child turns the stove off and the soup is done.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/progress_music.h"

#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class ParticleSystem;
class TipArrowSprite;
class Touch;
struct GXTouchEvent;
struct sFoodData;

/// Soup to a script: each step done in its window scores 20; a soup-changing stir left half done after at least one
/// turn scores 10. The points go to the game when the stove is turned off.
class M023 : public MBase {
public:
    /// The food id of a stirring step.
    static constexpr int kStirFood = 3;
    /// The places for pieces in the pot, "pos01" to "pos25".
    static constexpr int kPiecePlaces = 25;

    explicit M023(eGameType gameType);
    /// Built and hidden; null when it cannot be built.
    static M023* create(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override { endGame(); }
    void endGame() override;

    /// The finished soup's picture, known once the game has ended.
    const std::string& getCaptureFullPath() const { return _picturePath; }
    /// The steps of "game/text/m023_<dish>.txt"; empty when it cannot be read.
    static std::vector<sFoodData> getFoodData(int dishId);

    // The stove, the step cycle and the judging.
    void onFireButtonClick(Node* node, GXTouchEvent* event);
    void playButtonArrowTip(float delay);
    void itemMoveIn();
    void itemMoveOut();
    void checkIsRightOperate();
    void finishOneSoupWhenError();
    void changeSoup();
    void addFoodInPot();
    void showHint(int skin);

    // The tray of foods.
    void randomWareFood();
    void resetBoardByIdx(const std::vector<int>& foods);
    void boardRunInAction();
    void boardRunOutAction();
    bool onWareLayerTouchAble(Node* node, GXTouchEvent* event);
    bool onWareLayerWillMoveTo(Node* node, GXTouchEvent* event);
    void onWareLayerTouchEnded(Node* node, GXTouchEvent* event);

    // Stirring.
    bool onTouchLayerTouchAble(Node* node, GXTouchEvent* event);
    bool onTouchLayerWillMoveTo(Node* node, GXTouchEvent* event);
    void onTouchLayerTouchEnded(Node* node, GXTouchEvent* event);

    int getStepIndex() const { return _stepIndex; }
    int getTotal() const { return _total; }
    int getSoupIndex() const { return _soupIndex; }
    int getOperation() const { return _operation; }
    int getPiecesAdded() const { return _piecesAdded; }
    bool isStirLocked() const { return _stirLocked; }
    /// Between a step's start and its end.
    bool isStepOpen() const { return _stepOpen; }
    const std::vector<int>& getStepFoods() const { return _stepFoods; }
    const std::vector<Node*>& getTrayWares() const { return _trayWares; }
    ProgressMusic* getProgress() const { return _progress; }

private:
    /// Shuffles with the game's one generator.
    static void shuffleFoods(std::vector<int>& values);
    void initFoodsPosIndex();
    void initSoup();
    void fitBar();
    void initFireButton();
    void initHint();
    void lightStove();
    void putOutStove();
    void afterLastStep();
    bool isStirStep() const;
    int dueFood() const;
    Node* wareOfFood(int food) const;
    bool isInsidePot(const Touch* touch) const;
    /// A ware that goes in: the pour its kind asks for, and then the step's end.
    void pourWare(Node* ware, const std::string& kind, int step);
    void shakeBack(Node* ware, const std::string& kind);
    void resumeToSavePos(Node* ware, const std::string& kind);
    void playParticle(Node* node, const std::string& name);
    void playMixArrow(float delay);
    void addPiece(const std::string& name);

    ProgressMusic* _progress = nullptr;
    int _total = 0;
    GXLayer* _salver = nullptr;
    int _stepIndex = 0;
    std::vector<int> _stepFoods;
    std::vector<int> _changeFlags;
    std::vector<GXSprite*> _foodSprites;
    std::vector<Node*> _trayWares;
    GXSkeletonAnimation* _wrongHint = nullptr;
    GXSprite* _potBack = nullptr;
    GXSkeletonAnimation* _hint = nullptr;

    // The pot: its content turns as it is stirred.
    GXLayer* _touchLayer = nullptr;
    Vec2 _stirCentre;
    Vec2 _stirPrevious;
    float _stirSum = 0;
    int _turns = 0;
    bool _stirLocked = true;
    RefPtr<Touch> _stirTouch;
    std::vector<int> _piecePositions;
    int _nextPiecePosition = 0;
    std::vector<GXSkeletonAnimation*> _pieces;
    int _piecesAdded = 0;

    // The soup's looks: the clear water and the two soup faces.
    GXSkeletonAnimation* _water = nullptr;
    GXSprite* _potWater = nullptr;
    std::vector<GXSprite*> _soupFaces;
    int _soupIndex = 0;

    // The step that is being played.
    Node* _draggedWare = nullptr;
    RefPtr<Touch> _wareTouch;
    bool _stepClosed = false;
    bool _stepOpen = false;
    bool _waresLocked = false;
    bool _stepHandled = false;
    bool _holding = false;
    int _operation = -1;
    Node* _dropPoint = nullptr;
    Node* _carryPoint = nullptr;

    GXSprite* _fireOff = nullptr;
    GXSprite* _fireOn = nullptr;
    TipArrowSprite* _buttonArrow = nullptr;
    TipArrowSprite* _mixArrow = nullptr;
    GXSprite* _mixTip = nullptr;
    ParticleSystem* _smoke = nullptr;
    ParticleSystem* _bubbles = nullptr;
    std::string _picturePath;
    bool _ended = false;
};

}  // namespace marevo
