// M012: boiling pasta. The child drops the spaghetti into the pot and slides the fire up until the water is just
// right; the pasta cooks fastest while the thermometer's face smiles.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_bars.h"

#include <array>
#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class ParticleSystem;
class ProgressTimer;
struct GXTouchEvent;

/// Boiling pasta: drag the pasta from the tray into the pot, then slide the fire knob sideways. The water's
/// temperature follows the fire with a slow wobble and is shown by a face climbing five stacked bands; the pasta
/// cooks fastest in the middle band, and at 100 % the step ends and scores by the clock's turn.
class M012 : public MBase {
public:
    static M012* create(eGameType gameType);
    explicit M012(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override { MBase::endGame(); }
    void onEnterTransitionDidFinish() override {}
    void update(float seconds) override;

    /// The tray's pasta lies off screen on the right until `beginGame` slides it in.
    void setSlaverLayer();
    void initTemp();
    /// The raw and cooked pictures of the pasta variant that was dropped in.
    void setRawCookByTag(int index);
    /// The band of the temperature: sets the cook rate and shows that band's face.
    void showFace(float temperature);
    /// 0 (out) to 4 (full) from the fire's strength.
    static int getCurFireSize(float fire);
    void playFireSound(int level);
    void playWaterParticle(int level);
    void addGameScore();

    bool onNoodlesTouchAble(Node* node, GXTouchEvent* event);
    bool onNoodlesWillMoveTo(Node* node, GXTouchEvent* event);
    void onNoodlesTouchEnded(Node* node, GXTouchEvent* event);
    bool onFireTouchAble(Node* node, GXTouchEvent* event);
    bool onFireWillMoveTo(Node* node, GXTouchEvent* event);
    void onFireTouchEnded(Node* node, GXTouchEvent* event);

    /// The upper edges of the five bands, in layout units, summed from the bands' heights.
    static const std::array<float, 5>& bandEdges();
    float getPercent() const { return _percent; }
    float getTemperature() const { return _temperature; }
    float getFire() const { return _fire; }
    float getCookRate() const { return _cookRate; }
    bool isPlaying() const { return _playing; }
    GXSprite* getKnob() const { return _knob; }
    GXSprite* getPasta() const { return _pasta; }
    GXSprite* getCookedPasta() const { return _cookedPasta; }
    Clock* getClock() const { return _clock; }
    const std::vector<Node*>& getFaces() const { return _faces; }
    Node* getBubbleFace() const { return _bubbleFace; }
    ProgressTimer* getKnobBar() const { return _knobBar; }

private:
    void playFirstHint();

    Clock* _clock = nullptr;
    ProgressDefault* _progress = nullptr;
    GXLayer* _salverLayer = nullptr;
    GXSprite* _rawPasta = nullptr;
    GXSprite* _cookedPasta = nullptr;
    GXSprite* _pasta = nullptr;  // the bundle the child drags
    std::array<std::string, 3> _rawNames;
    std::array<std::string, 3> _cookNames;
    bool _firstMove = true;
    Node* _tempLayer = nullptr;
    Node* _bubbleFace = nullptr;
    std::vector<Node*> _faces;
    float _percent = 0;
    float _temperature = 0;
    float _fire = 0;
    float _phase = 0;
    float _cookRate = 0.1f;
    int _fireLevel = 0;
    GXLayer* _fireTrigger = nullptr;
    GXSprite* _knob = nullptr;
    Node* _knobSwitch = nullptr;
    ProgressTimer* _knobBar = nullptr;
    bool _playing = true;
    bool _updatePending = true;
    bool _boilFading = false;
    GXSkeletonAnimation* _pot = nullptr;
    GXSkeletonAnimation* _fireSkeleton = nullptr;
    ParticleSystem* _bubbles = nullptr;
    ParticleSystem* _smoke = nullptr;
    GXSprite* _finger = nullptr;
    Vec2 _fingerStart, _fingerEnd, _fingerStart1, _fingerEnd1;
};

}  // namespace marevo
