// The two progress bars of the mini-games. ProgressDefault is the horizontal bar that a game pushes a percentage
// into; at 100 it celebrates and a second later tells the game. ProgressVertical fills by itself over 15 s of
// running time while the game lets it run.
#pragma once

#include "engine/nodes/progress_timer.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"

#include <functional>

namespace marevo {

/// The states of both bars.
enum eProgressState { kProgressHidden = 0, kProgressShown = 1, kProgressComplete = 2 };

class ProgressDefault : public GXLayer {
public:
    using Callback = std::function<void()>;

    static ProgressDefault* create(Node* parent);
    bool init(Node* parent);

    /// Only when hidden and still: the "progressIn" entrance.
    void showProgress();
    /// Only when complete and still: the "progressOut" exit.
    void hideProgress();
    /// Raises the bar; it never goes down and a full bar stays as it is.
    void setPercentage(float percent);
    /// Sets the bar to any value, also down and also when full, without a sound.
    void setPercentage(bool, float percent);
    void addPercentage(float percent) { setPercentage(getPercentage() + percent); }
    void resetProgress();
    void setOnProgressComplete(Callback callback) { _onProgressComplete = std::move(callback); }

    float getPercentage() const { return _bar->getPercentage(); }
    int getState() const { return _state; }
    ProgressTimer* getBar() const { return _bar; }
    GXLayerJson* getLayout() const { return _layout; }

private:
    void runChange(float percent, float seconds, bool withSound);

    Node* _parent = nullptr;
    GXLayerJson* _layout = nullptr;
    GXLayer* _progressLayer = nullptr;
    ProgressTimer* _bar = nullptr;
    int _state = kProgressHidden;
    bool _animating = false;
    Callback _onProgressComplete;
};

class ProgressVertical : public GXLayer {
public:
    using Callback = std::function<void()>;

    static ProgressVertical* create(Node* parent);
    bool init(Node* parent);

    void showProgress();
    /// Lets the bar fill while it is neither running nor full.
    void runProcess();
    void pauseProcess() { _running = false; }
    bool isComplete() const { return _complete; }
    /// The fill, 0 to 1.
    float getCurRate() const;
    void setOnProgressComplete(Callback callback) { _onProgressComplete = std::move(callback); }

    int getState() const { return _state; }
    void update(float seconds) override;

private:
    Node* _parent = nullptr;
    GXLayerJson* _layout = nullptr;
    GXLayer* _progressLayer = nullptr;
    int _state = kProgressHidden;
    bool _animating = false;
    Callback _onProgressComplete;
    Node* _fill = nullptr;
    bool _updateScheduled = false;
    bool _running = false;
    bool _complete = false;
};

}  // namespace marevo
