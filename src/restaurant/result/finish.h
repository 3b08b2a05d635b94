// The result screen of a served dish: the lights of its score, the story's outcome, the gift and the photograph.
#pragma once

#include "core/game_types.h"
#include "framework/nodes/gx_layer.h"
#include "framework/touch/gx_touch_event.h"

#include <array>
#include <functional>
#include <vector>

namespace marevo {

class GXLayerJson;
class GXSkeletonAnimation;
class Guest;

/// Shown over the restaurant when a guest has been served ("game/json/p103_finish.json"). The score panel comes in
/// and lights up to ten lights, one for each tenth of the dish's full score that was reached; a story guest then
/// tells how it went (a won story also opens a gift box whose recipe scroll flies into the book); last the photograph
/// of the dish drops in with its grade badge and the screen fades away. While it is up it takes every touch.
class Finish : public GXLayer {
public:
    static constexpr int kLights = 10;
    static constexpr int kStoryLight = 8;  // a won story's gift light stands in for this light
    static constexpr int kOutcomeTag = 681030;
    /// Extra pauses before the last lights, so that the last three lights lit come slower.
    static constexpr std::array<float, kLights> dTime{0, 0, 0, 0, 0, 0, 0, 0.1f, 0.3f, 0.5f};

    static Finish* create(eGameType dish, int score, int family);

    void setBeginProgressCAllBack(std::function<void()> callback) { _beginProgress = std::move(callback); }
    void setEndProgressCAllBack(std::function<void()> callback) { _endProgress = std::move(callback); }
    void setMoveOutEndCallBack(std::function<void()> callback) { _moveOutEnd = std::move(callback); }
    void setFinishBeingCAllBack(std::function<void()> callback) { _finishBegin = std::move(callback); }

    /// Starts the sequence.
    void moveScoreIn();
    /// The panel (and a story guest's icon box) goes; the seconds it takes.
    float moveScoreOut();
    void moveOutEnd();
    void boxMoveOut() {}
    void removeFinish();

    void onBgTouchClick(Node*, GXTouchEvent*) {}
    void onBoxTouchClick(Node* node, GXTouchEvent* event);
    void onShinyTouchClick(Node* node, GXTouchEvent* event);

    /// When light `b` (from 0) of `count` lights comes on, in seconds after the lights start.
    static float lightDelay(int b, int count);

    // ---- What a scene or a test may read ----
    int getLightsCount() const { return _lightsCount; }
    bool isStorySuccess() const { return _storySuccess; }
    GXSkeletonAnimation* getLight(int n) const { return _lights[n - 1]; }
    GXSkeletonAnimation* getBoxLight(int n) const { return _boxLights[n - 1]; }
    GXSkeletonAnimation* getIconBox(int n) const { return _iconBoxes[n - 1]; }
    GXSkeletonAnimation* getShownIconBox() const { return _shownIconBox; }
    GXSkeletonAnimation* getBox() const { return _box; }
    GXLayer* getBonus() const { return _bonus; }
    GXSkeletonAnimation* getScorePanel() const { return _scorePanel; }
    GXLayerJson* getLayout() const { return _layout; }

private:
    bool init(eGameType dish, int score, int family);
    void runProgress();
    void progressEnd();
    void moveOutProgess();
    void npcTalkEnd(bool withBox);
    void boxMoveIn();
    void showPng();
    Guest* currentGuest() const;

    GXLayerJson* _layout = nullptr;
    std::function<void()> _beginProgress, _endProgress, _moveOutEnd, _finishBegin;
    GXSkeletonAnimation* _box = nullptr;
    eGameType _dish = -1;
    int _score = 0;
    int _family = 0;
    int _lightsCount = 0;
    GXSkeletonAnimation* _shownIconBox = nullptr;
    GXLayer* _bonus = nullptr;
    GXSkeletonAnimation* _scorePanel = nullptr;
    bool _storySuccess = false;
    std::array<GXSkeletonAnimation*, kLights> _lights{};
    std::array<GXSkeletonAnimation*, kLights> _boxLights{};
    std::array<GXSkeletonAnimation*, kLights> _iconBoxes{};
};

}  // namespace marevo
