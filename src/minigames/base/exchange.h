// Exchange: the round swap button of the mini-games whose tray has more than one board. A tap spins it and tells the
// game three times: at once (stage 0), 1/12 s later when the board is switched (stage 1) and when the turn ends
// (stage 2). While idle it pulses now and then.
#pragma once

#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <functional>

namespace marevo {

class Exchange : public GXLayer {
public:
    /// The stage travels as an integer inside the untyped argument.
    using Handler = std::function<void(void*)>;

    static Exchange* create(Node* parent);
    /// The button of a game with boards: 230 left of the visible area's right edge at the height of the layout's
    /// "exchange_pos" (0 without it), added to the layout at `z` and telling `onExchange`. Null when it cannot be
    /// built.
    static Exchange* addAtRightEdge(Node* parent, GXLayerJson* layout, int z, Handler onExchange);
    bool init(Node* parent);

    void showExchange();
    void hideExchange();
    void setOnExchangeCallBack(Handler handler) { _onExchange = std::move(handler); }
    /// Runs the handler, when set, with the stage.
    void exchangeCallback(int stage);

    bool isBusy() const { return _busy; }
    bool isAnimating() const { return _animating; }
    GXLayerJson* getLayout() const { return _layout; }
    GXSprite* getButtonPicture() const { return _button; }

    /// The stage carried by a handler's argument.
    static int stageOf(void* argument) { return static_cast<int>(reinterpret_cast<intptr_t>(argument)); }

private:
    void onTap();
    void startPulse(float interval);

    Node* _parent = nullptr;
    GXLayerJson* _layout = nullptr;
    GXLayer* _buttonLayer = nullptr;
    bool _animating = false;
    bool _busy = false;
    GXSprite* _button = nullptr;
    Handler _onExchange;
};

}  // namespace marevo
