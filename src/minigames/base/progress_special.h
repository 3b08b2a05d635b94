// ProgressSpecial: the doneness gauge of the stove mini-games. One or two cursors move along a bar from 0 to 100 %
// in a set time; the game asks in which zone a cursor stands: not good below 50 %, half good to 65 %, good to 85 %,
// burnt above.
#pragma once

#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {

class ProgressSpecial : public GXLayer {
public:
    /// A bar's range in fractions of the bar.
    struct Zone {
        float lower;
        float upper;
    };

    static ProgressSpecial* create(Node* parent, bool twoMarks, float seconds);
    bool init(Node* parent, bool twoMarks, float seconds);

    // The second cursor is `true`.
    void setTime(float seconds, bool second) { cursor(second).time = seconds; }
    float getTime(bool second) const { return cursor(second).time; }
    void runMark(bool second);
    void pauseMark(bool second);
    void runAllMark();
    void pauseAllMark();
    float getPercent(bool second) const { return cursor(second).percent; }
    bool isInOperateArea(bool second) const { return cursor(second).inOperate; }
    bool isInNotGoodArea(bool second) const { return cursor(second).inNotGood; }
    bool isInHalfGoodArea(bool second) const { return cursor(second).inHalfGood; }
    bool isInGoodArea(bool second) const { return cursor(second).inGood; }
    bool isInGoodLaterArea(bool second) const { return cursor(second).inGoodLater; }
    bool isInBurntArea(bool second) const { return cursor(second).inBurnt; }
    bool isEnd(bool second) const { return cursor(second).atEnd; }
    void showProgress();
    void hideProgress();
    /// Puts a cursor at a percent (clamped to 0 to 100), sliding its mark there.
    void setPercent(float percent, bool second);

    GXSprite* getMark(bool second) const { return cursor(second).sprite; }
    GXLayerJson* getLayout() const { return _layout; }
    /// Whether the per-frame advance runs now.
    bool isAdvancing() const { return _advancing; }
    void update(float seconds) override;

private:
    struct Cursor {
        GXSprite* sprite = nullptr;
        float percent = 0;
        float full = 100;
        float time = 0;
        bool running = false;
        bool inOperate = false, inNotGood = false, inHalfGood = false, inGood = false, inGoodLater = false,
             inBurnt = false, atEnd = false;
    };

    Cursor& cursor(bool second) { return _cursors[second ? 1 : 0]; }
    const Cursor& cursor(bool second) const { return _cursors[second ? 1 : 0]; }
    void updateZones();
    float markX(const Cursor& mark) const;

    Node* _parent = nullptr;
    GXLayerJson* _layout = nullptr;
    GXLayer* _progressLayer = nullptr;
    GXSprite* _barPicture = nullptr;
    bool _animating = false;
    Zone _operate{0.5f, 1.0f};
    Zone _notGood{0.0f, 0.5f};
    Zone _halfGood{0.5f, 0.65f};
    Zone _good{0.65f, 0.85f};
    Zone _burnt{0.85f, 1.0f};
    bool _twoMarks = false;
    bool _scheduled = false;
    bool _advancing = false;
    float _initialTime = 0;
    Cursor _cursors[2];
};

}  // namespace marevo
