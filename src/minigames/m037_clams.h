// M037: steaming clams. The child drags the plate of clams and the bottle of white wine into the pot, lights the
// stove, and watches the clams shake and open in the steam while the doneness gauge runs; turning the fire off at
// the right moment gives the best score.
#pragma once

#include "minigames/base/m_base.h"

#include <vector>

namespace marevo {

class GXSkeletonAnimation;
class GXSprite;
class ParticleSystem;
class ProgressSpecial;
class TipArrowSprite;
struct GXTouchEvent;

/// Steamed clams: 100 for a fire turned off between 65 % and 85 % of the 30 s gauge, 80 between 50 % and 65 % or
/// from 85 %, 60 when the fire goes out by itself at the end.
class M037 : public MBase {
public:
    static constexpr int kClams = 15;
    static constexpr float kFireSeconds = 30;
    /// What the fire's time has come to.
    enum Result { kTooLong = 0, kGood = 1, kBurnt = 2, kTooEarly = 3 };

    explicit M037(eGameType gameType);
    /// Built and hidden; null when it cannot be built.
    static M037* create(eGameType gameType);
    bool init() override;

    void beginGame() override;
    void nextSetp() override { raiseComplete(); }
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    void boardRunInAction();
    void boardRunOutAction();
    bool onShellTouchAble(Node* node, GXTouchEvent* event);
    void onShellTouchEnded(Node* node, GXTouchEvent* event);
    bool onWineTouchAble(Node* node, GXTouchEvent* event);
    void onWineTouchEnded(Node* node, GXTouchEvent* event);
    void addShell();
    void playWineAnimation(GXSkeletonAnimation* wine);
    void checkShellAndWineDone();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();
    void onFireButtonClick(Node* node, GXTouchEvent* event);
    void shellAction(GXSkeletonAnimation* clam, int jitter, float wait, float extra);
    void startBakeShell();
    void checkUnBackShell();
    void endBakeShell();
    void moduleFinish();

    int getResult() const { return _result; }
    float getFireTime() const { return _fireTime; }
    const std::vector<GXSkeletonAnimation*>& getClams() const { return _clams; }
    ProgressSpecial* getProgress() const { return _progress; }

private:
    void initJson();
    void initShell();
    void initWine();
    void initFireButton();
    void initProgress();
    void startUpdate();
    void endUpdate();
    static int randomJitter();

    Node* _potArea = nullptr;
    Node* _shellParent = nullptr;
    Node* _salver = nullptr;
    GXSprite* _shell = nullptr;
    GXBase* _wineLayer = nullptr;
    GXSprite* _fireOff = nullptr;
    GXSprite* _fireOn = nullptr;
    TipArrowSprite* _buttonArrow = nullptr;
    ProgressSpecial* _progress = nullptr;
    GXSkeletonAnimation* _water = nullptr;
    ParticleSystem* _smoke = nullptr;
    ParticleSystem* _bubbles = nullptr;
    std::vector<GXSkeletonAnimation*> _clams;
    std::vector<int> _places;
    bool _shellIn = false;
    bool _wineIn = false;
    bool _updating = false;
    bool _clamsStarted = false;
    bool _clamsForced = false;
    float _fireTime = 0;
    int _result = kTooEarly;
    bool _finished = false;
};

}  // namespace marevo
