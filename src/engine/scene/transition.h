// Scene transitions: a scene that shows the old scene giving way to the new one.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene.h"

namespace marevo {

class ColorLayer;

/// A scene that stands between two: it runs the outgoing scene's exit and the incoming one's entry, takes no touches
/// while it runs, and hands over to the incoming scene when it ends. Run it with `Director::replaceScene`.
class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return _in.get(); }
    Scene* getOutScene() const { return _out.get(); }
    float getDuration() const { return _duration; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;

protected:
    bool initWithDuration(float seconds, Scene* in);
    /// Starts the show; call `finish` when it is over.
    virtual void start() = 0;
    void finish();
    /// Which of the two scenes is drawn now.
    void showIncoming(bool incoming) { _incomingShown = incoming; }

private:
    friend class Director;  // hands over the scene that leaves
    RefPtr<Scene> _in, _out;
    float _duration = 0;
    bool _incomingShown = false;
    bool _finished = false;
};

/// Fades the old scene to a colour (black by default) in the first half of the duration and the new scene in from it
/// in the second half.
class FadeTransition final : public TransitionScene {
public:
    static FadeTransition* create(float seconds, Scene* in, Color3 color = kBlack);
    bool init(float seconds, Scene* in, Color3 color);
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;

private:
    void start() override;
    Color3 _color = kBlack;
    RefPtr<ColorLayer> _curtain;
};

}  // namespace marevo
