// M022: grating papaya. A ripe papaya hangs over the grating machine; rubbed from side to side, it sinks into the
// blades and long orange strands fall onto the plate below.
#pragma once

#include "minigames/base/json_geometry.h"
#include "minigames/base/m_base.h"

namespace marevo {

class Clock;
class GXLayer;
class GXSprite;
class RenderTexture;
struct GXTouchEvent;

/// Grating papaya. Every 20 of sideways rubbing sinks the papaya by one, and every fifth drop sends a strand down;
/// only what is still above the blades is drawn, through a render texture the size of the cut window. When the
/// papaya's top has come down to the blades, a clock of two 30 s turns, started at the first stroke, gives the score.
class M022 : public MBase, public JsonGeometry {
public:
    static constexpr float kStrokePerDrop = 20;
    static constexpr int kDropsPerStrand = 5;

    static M022* create(eGameType gameType);
    explicit M022(eGameType gameType);

    bool init() override;
    void beginGame() override;
    void nextSetp() override {}
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;

    void initJson();
    void initTip();
    void initClock();
    void papayaInAction();
    void shakeMachine();
    void addSilk();
    void doVisit();
    void moduleFinish();
    void startUpdate();
    void endUpdate();
    void showFingerTip();
    void hideFingerTip();

    bool onPapayaTouchAble(Node* node, GXTouchEvent* event);
    bool onPapayaWillMoveTo(Node* node, GXTouchEvent* event);
    void onPapayaTouchEnded(Node* node, GXTouchEvent* event);

    /// The drops of one still needed before the papaya's top reaches the blades.
    int dropsLeft() const;

    GXSprite* getPapaya() const { return _papaya; }
    GXLayer* getTouchLayer() const { return _touchLayer; }
    RenderTexture* getRender() const { return _render; }
    Clock* getClock() const { return _clock; }
    bool hasArrived() const { return _arrived; }
    bool isStarted() const { return _started; }
    bool isTouchable() const { return _touchable; }
    bool isHintOff() const { return _hintOff; }
    bool isHintRunning() const { return _hintRunning; }
    int getStrands() const { return _strands; }
    float getLeftLimit() const { return _leftLimit; }
    float getRightLimit() const { return _rightLimit; }

protected:
    GXLayerJson* geometryLayout() const override { return _layerJson; }

private:
    bool _touchable = false;
    // Strokes count only once the papaya hangs over the blades: before, a rub would hide it and end the hint.
    bool _arrived = false;
    RenderTexture* _render = nullptr;
    GXLayer* _cut = nullptr;
    GXLayer* _touchLayer = nullptr;
    GXSprite* _papaya = nullptr;
    GXSprite* _machine = nullptr;
    GXSprite* _plate = nullptr;
    bool _shaking = false;
    Vec2 _previous;
    Vec2 _current;
    int _strandCounter = 0;
    int _strands = 0;
    float _strokeSum = 0;
    float _leftLimit = 0;
    float _rightLimit = 0;
    float _rise = 0;
    Clock* _clock = nullptr;
    bool _started = false;
    GXLayer* _tipArea = nullptr;
    GXSprite* _finger = nullptr;
    bool _hintRunning = false;
    bool _hintOff = false;
    float _idleTime = 0;
    float _idleLimit = 1;
};

}  // namespace marevo
