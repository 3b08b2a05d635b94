// M011: stir-frying. The child lights the stove under the wok, the oil heats, and the dish's ingredients come one by
// one along the timing bar: each is dragged into the wok while its window is open, or stirred with the turner.
#pragma once

#include "engine/physics/physics_world.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_music.h"
#include "minigames/base/stove_switch.h"

#include <map>
#include <string>
#include <vector>

namespace marevo {

class GXButton;
class GXSkeletonAnimation;
class GXSprite;
class Touch;
struct GXTouchEvent;

/// One line of a dish's stir-fry script: which food, when its window opens on the bar, how long it stays open, and
/// for a stirring step how many stirs it asks for (-1 when the line says nothing).
struct sFoodData {
    int foodId = 0;
    float start = 0;
    float length = 0;
    int extra = -1;
};

/// The lines of a script text, one record a line, in order; a line feed at the very end adds none.
std::vector<sFoodData> parseFoodData(const std::string& text);

/// The food ids of the game's sprites "Food0" to "Food20".
inline constexpr int kFoodCount = 21;
/// The food id of a stirring step: the turner, which lies on no plate.
inline constexpr int kStirFood = 17;

// What the wok does with each food: its pieces, their outline, and their looks as they cook (raw, cooked, and the
// looks that a sauce or a liquid gives cooked pieces). An empty name leaves the picture as it is.
extern const int g_foodphysicsNum[kFoodCount];
extern const char* const g_foodphysicsName[kFoodCount];
extern const char* const g_foodFileName1[kFoodCount];
extern const char* const g_foodFileName2[kFoodCount];
extern const char* const g_foodFileName3[kFoodCount];
extern const char* const g_foodFileName4[kFoodCount];
/// The anchovies that fry in the wok from the start of the first rice dish.
extern const int g_fishNum;

/// Stir-frying to a timeline: switch the stove on; oil is poured and heats; then every step of the dish's script
/// passes through the bar's zone. While a step is in the zone, its food lies on a board of three plates and goes into
/// the wok by a drag (pieces fall in and cook, bottles pour, the shaker shakes, the curry melts), or the turner comes
/// in and the wok is stirred. A step scores 20 when done in its window, 10 when missed (a stirring step: 15 for some
/// stirs, nothing when the turner was never taken); after the last one the stove goes off and the game ends.
class M011 : public MBase {
public:
    explicit M011(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;
    void onExit() override;
    void update(float seconds) override;

    /// The records of "game/text/m011_<dish>.txt"; empty when it cannot be read.
    static std::vector<sFoodData> getFoodDataFormTXT(int dishId);

    void addEdgeBox();
    void onButtonClick(Node* node, GXTouchEvent* event);
    void beginOil();
    void beginProgress();
    void randomWareFood();
    void moveInItem();
    void moveOutItem();
    bool toolTouchAble(Node* node, GXTouchEvent* event);
    bool toolTouchMove(Node* node, GXTouchEvent* event);
    void toolTouchEnd(Node* node, GXTouchEvent* event);
    void moveOutSprite(GXSprite* food, Vec2 back);
    void addFoodInPhysicsWorld(int step);
    void addFood8InPhysicsWorld();
    void changeFoodState(Node* piece, int stage);
    void changeFishState();
    void playSaltParticle(Node* shaker);
    bool onTrunerTouchBegin(Node* node, GXTouchEvent* event);
    bool onTrunerTouchMove(Node* node, GXTouchEvent* event);
    void onTrunerTouchEnded(Node* node, GXTouchEvent* event);
    void updateParticle(float seconds);
    void showHint(int type);
    void initHint();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();

    const std::vector<int>& getStepFoodIds() const { return _stepFoods; }
    const std::vector<int>& getStirTargets() const { return _stirTargets; }
    const std::vector<Node*>& getPieces() const { return _pieces; }
    int getDueFood() const { return _dueFood; }
    int getCurrentStep() const { return _currentStep; }
    int getStirsRemaining() const { return _stirsRemaining; }
    ProgressMusic* getProgress() const { return _progress; }
    PhysicsWorld* getWorld() const { return _world; }

private:
    /// Every food sprite that exists, enabled or not.
    void setFoodsEnabled(bool enabled);
    /// The board goes home, and then the next step is prepared.
    void returnBoard();
    void prepareNextStep();
    /// The stove can go off now: the bar leaves and the switch invites.
    void afterLastStep();
    /// The due food counts as brought in this step's window.
    void stepSucceeded(bool late);
    void pourBottle(GXSprite* food);
    void shakeShaker(GXSprite* food);
    /// Every cooked piece moves on to the look `stage` (3 or 4), and with `withFish` every fish to its sauced look.
    void changeCookedPieces(int stage, bool withFish = false);
    void startCooking(Node* piece, bool fish);
    Node* addPieceNode(Node* sprite, int below);
    bool isInsideWok(const Touch* touch) const;
    Vec2 turnerPointInWorld() const;
    GXSprite* foodSprite(int id) const;
    void endHeldFood();

    ProgressMusic* _progress = nullptr;
    std::vector<int> _stirTargets;
    int _stirStepsDone = 0;
    int _stirsRemaining = 0;
    int _dueFood = -1;
    Node* _board = nullptr;
    int _currentStep = -1;
    std::vector<int> _stepFoods;
    GXSprite* _foods[kFoodCount] = {};
    std::vector<GXSprite*> _plates;
    GXSprite* _foodInHand = nullptr;
    // Where the last food was picked up, in the world: a miss of this step sends it back there.
    GXSprite* _pickUpFood = nullptr;
    Vec2 _pickUp;
    RefPtr<Touch> _foodTouch;
    GXSkeletonAnimation* _oilBottle = nullptr;
    GXSkeletonAnimation* _wokOil = nullptr;
    GXSkeletonAnimation* _missTip = nullptr;
    GXSprite* _anchovy = nullptr;
    float _stirDistance = 0;
    int _stirsMade = 0;
    PhysicsWorld* _world = nullptr;
    std::map<int, Node*> _turnerAnchors;
    std::map<int, Node*> _turnerDrags;
    Node* _wokRect = nullptr;
    std::vector<Node*> _pieces;
    GXSprite* _truner = nullptr;
    GXButton* _buttonOn = nullptr;
    GXButton* _buttonOff = nullptr;
    StoveSwitch _stove;
    bool _stepDone = false;
    bool _stepInTime = false;
    GXSkeletonAnimation* _hint = nullptr;
    std::vector<Node*> _fish;
    float _smokeTimer = 0;
    bool _trunerInWok = false;
    // The held food whose touch is being ended because its window closed: it only goes back.
    GXSprite* _closingFood = nullptr;
    bool _stoveLit = false;
    bool _ended = false;
};

}  // namespace marevo
