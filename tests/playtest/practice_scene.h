// The player's own practice scene: a small cooking game built like the real ones, on which the whole machine of
// the player is proved before the recipe scenes exist.
#pragma once

#include "engine/scene/scene.h"

namespace marevo {
class Label;
class Sprite;
}  // namespace marevo

namespace marevo::playtest {

/// Two steps. Drag the soup onto the plate: let go elsewhere and it flies home, and each drop costs points. Then
/// the soup warms; once the camera shows, tap it for the photograph. Wait too long and the soup burns, which
/// halves that step's score. The back key pauses under a veil with a resume button. At the end the scores of both
/// steps are shown as "N N".
class PracticeScene final : public Scene {
public:
    /// What can go wrong with it on purpose, to show that a run notices.
    enum class Fault { None, PlateRefuses, LogsError };
    static PracticeScene* create(Fault fault);
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

private:
    void buildKitchen();
    void buildPause();
    void listen();
    bool touchSoup(Vec2 at);
    void letGoOfSoup(Vec2 at);
    void photograph();
    void togglePause();
    void finish();

    Fault _fault = Fault::None;
    Sprite* _soup = nullptr;
    Sprite* _plate = nullptr;
    Sprite* _camera = nullptr;
    Node* _pause = nullptr;
    Label* _scores = nullptr;
    Vec2 _soupHome;
    Vec2 _grabOffset;
    bool _dragging = false, _served = false, _done = false;
    float _warmth = 0;  // seconds on the plate, not counting pauses
    int _drops = 0;
    int _serveScore = 0;
};

}  // namespace marevo::playtest
