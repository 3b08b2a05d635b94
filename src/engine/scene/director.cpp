/*
 * Runs the game in fixed steps and decides which scene is live. A step advances time, updates the
 * services, draws the running scene and only then swaps scenes, so scene requests made during the
 * step just fill one pending slot. That slot carries a flag telling whether its scene has already
 * entered, which is how a finished transition hands over its incoming scene without a second
 * entry. The services live in one state object that reset tears down and builds anew, in an order
 * that keeps the view until last.
 */
#include "engine/scene/director.h"

#include "engine/io/settings.h"

#include "engine/actions/action_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/time_source.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sprite_frame.h"
#include "engine/scene/transition.h"
#include "engine/skeleton/skeleton_node.h"

#include <functional>
#include <vector>

namespace marevo {

struct Director::State {
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>();
    std::unique_ptr<ActionManager> actions = std::make_unique<ActionManager>();
    std::unique_ptr<EventDispatcher> dispatcher = std::make_unique<EventDispatcher>();
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
    RefPtr<Scene> running;
    RefPtr<Scene> next;
    bool nextAlreadyEntered = false;
    // These stay registered after a reset and run again at the next one.
    std::vector<std::function<void()>> contextDroppers;

    // The scheduler's callback holds a plain pointer to the action manager. Whoever replaces
    // either object must call this again, or the scheduler would step a deleted manager or none.
    void wire() {
        scheduler->setActionStep([actions = actions.get()](float seconds) { actions->update(seconds); });
    }
};

Director& Director::instance() {
    static auto* director = new Director;  // nodes may die in static destructors and still ask for it
    return *director;
}

Director::Director() : _state(std::make_unique<State>()) { _state->wire(); }
Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) {
    _view = std::move(view);
    if (_view) {
        _view->setDesignResolutionSize(kDesignSize, ResolutionPolicy::NoBorder);
        _view->makeCurrent();
    }
}

void Director::reset() {
    State& s = *_state;
    s.next.reset();
    if (s.running) {
        // The scene is moved out first, so there is no running scene while its exit callbacks run.
        RefPtr<Scene> old = std::move(s.running);
        leaveScene(old.get());
    }
    drainAutoreleasePool();
    s.dispatcher->removeAllEventListeners();
    s.actions->removeAllActions();
    s.scheduler->unscheduleAll();
    Audio::instance().end();
    drainAutoreleasePool();
    // Waiting comes first, so that the answers of the last decodings are there to deliver. Their
    // callbacks then run while the caches and the view still exist, and the drain after them
    // releases what they left in the pool.
    TextureCache::instance().waitForQuit();
    TextureCache::instance().deliverResults();
    drainAutoreleasePool();
    for (const std::function<void()>& drop : s.contextDroppers) drop();
    drainAutoreleasePool();
    SkeletonTextures::clear();
    TextureCache::instance().removeAllTextures();
    SpriteFrameCache::instance().removeSpriteFrames();
    ProgramCache::instance().clear();
    s.renderer = std::make_unique<Renderer>();
    s.scheduler = std::make_unique<Scheduler>();
    s.actions = std::make_unique<ActionManager>();
    s.dispatcher = std::make_unique<EventDispatcher>();
    s.wire();
    // The last drain comes before the view goes, because pooled objects may still own GL names
    // that need its context.
    drainAutoreleasePool();
    _view.reset();
    _animating = true;
    _paused = false;
}

void Director::whenContextEnds(std::function<void()> drop) { _state->contextDroppers.push_back(std::move(drop)); }

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : kDesignSize; }
Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : kDesignSize; }
Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2(); }

// ---- Scenes ----

void Director::runWithScene(Scene* scene) {
    // The first scene enters right here; with a scene already running the call becomes a
    // replacement at the end of the step.
    if (!scene) {
        logError("Director::runWithScene: no scene");
        return;
    }
    if (_state->running) {
        replaceScene(scene);
        return;
    }
    _state->running = scene;
    enterScene(scene, false);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logError("Director::replaceScene: no scene");
        return;
    }
    _state->next = scene;
    // Clearing the flag matters when a finished transition has already filled the slot: the scene
    // asked for here has not entered yet and must do so.
    _state->nextAlreadyEntered = false;
}

void Director::finishTransition(Scene* incoming) {
    // A replacement asked for during the transition wins.
    if (_state->next && !_state->nextAlreadyEntered) return;
    _state->next = incoming;
    _state->nextAlreadyEntered = true;
}

Scene* Director::getRunningScene() const { return _state->running.get(); }
Scene* Director::getNextScene() const { return _state->next.get(); }
bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(_state->running.get()) != nullptr; }

// A plain scene gets both entry calls at once. A transition gets only the first, with touches off
// while it runs. The scene that a transition hands over gets only the second, and touches come
// back on.
void Director::enterScene(Scene* scene, bool alreadyEntered) {
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    _state->dispatcher->setTouchEnabled(transition == nullptr);
    if (!alreadyEntered) scene->onEnter();
    if (!transition) scene->onEnterTransitionDidFinish();
}

void Director::leaveScene(Scene* scene) {
    // A scene that has already exited is not made to exit twice, but its cleanup still runs.
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
}

void Director::swapScenes() {
    State& s = *_state;
    if (!s.next) return;
    // The slot is emptied before any callback runs, so a scene requested from an exit or entry
    // callback stays pending and is swapped in at the end of the next step.
    RefPtr<Scene> next = std::move(s.next);
    const bool alreadyEntered = s.nextAlreadyEntered;
    s.nextAlreadyEntered = false;
    RefPtr<Scene> old = std::move(s.running);
    auto* transition = dynamic_cast<TransitionScene*>(next.get());
    if (old && transition && !alreadyEntered) {
        // The transition shows the old scene leaving and ends it itself.
        transition->_out = old;
    } else if (old) {
        leaveScene(old.get());
    }
    // The old scene goes before the new one enters.
    old.reset();
    // The local reference to the next scene keeps it alive through this drain.
    drainAutoreleasePool();
    s.running = next;
    enterScene(next.get(), alreadyEntered);
}

// ---- The loop ----

void Director::stepFrame() {
    if (!_animating) return;
    ++_frames;
    timeSource().advance(kStepSeconds);
    // A pause stops actions, timers, sound updates and physics, while the frame count and the time
    // source still advance.
    if (!_paused) {
        _state->scheduler->update(kStepSeconds);
        Audio::instance().update();
        if (_state->running && _state->running->getPhysics()) _state->running->getPhysics()->step(kStepSeconds);
    }
    drawScene();
    // The swap follows the drawing, so a new scene is first drawn in the next step. It precedes
    // the flush, so settings changed by exit and entry callbacks are written in this step too.
    swapScenes();
    // What the step asked to keep reaches the disk together, whole or not at all.
    Settings::instance().flushPending();
    drainAutoreleasePool();
}

void Director::drawScene() {
    Renderer& renderer = *_state->renderer;
    if (_view) {
        Renderer::Target screen;
        screen.framebuffer = 0;
        screen.viewport = _view->getViewPortRect();
        screen.projection = orthographic(Rect(Vec2(), _view->getDesignResolutionSize()));
        renderer.setScreenTarget(screen);
        if (renderer.isRasterizing()) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            const Size frame = _view->getFrameSize();
            glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
            // A clear ignores the viewport but obeys the scissor and the stencil write mask. Both
            // are opened so that the whole frame is cleared, bars outside the viewport and all
            // eight stencil bits included.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glStencilMask(0xff);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            renderer.restoreViewport();
        }
    }
    if (_state->running) _state->running->visit(renderer, Affine(), 0);
    if (!_view) return;
    // The queued commands run even when nothing is rasterised; only the swap is left out.
    renderer.render();
    if (renderer.isRasterizing()) _view->swapBuffers();
}

void Director::stopAnimation() { _animating = false; }
void Director::startAnimation() {
    // Starting a loop that already runs posts no event, so listeners do not rebuild their GL
    // objects for nothing.
    if (_animating) return;
    _animating = true;
    getEventDispatcher().dispatchCustomEvent(kEventComeToForeground);
}
void Director::pause() { _paused = true; }
void Director::resume() { _paused = false; }
void Director::setRasterizing(bool on) { _state->renderer->setRasterizing(on); }
bool Director::isRasterizing() const { return _state->renderer->isRasterizing(); }

// References to the four services last only until the next reset, which replaces the objects, so
// ask again rather than keep one.
Scheduler& Director::getScheduler() { return *_state->scheduler; }
ActionManager& Director::getActionManager() { return *_state->actions; }
EventDispatcher& Director::getEventDispatcher() { return *_state->dispatcher; }
Renderer& Director::getRenderer() { return *_state->renderer; }

void Director::purgeCachedData() {
    // Frames go first: a texture that a frame still holds is not held by the cache alone and would
    // stay.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
}

std::optional<Image> Director::captureScreen(bool frameSize) {
    Scene* scene = _state->running.get();
    if (!scene || !_view) return std::nullopt;
    const Size visible = getVisibleSize();
    const float sx = frameSize ? _view->getScaleX() : 1, sy = frameSize ? _view->getScaleY() : 1;
    // Fractions are cut off: a visible area of 1363 x 768 at scale 0.5 gives 681 x 384 pixels.
    const int w = static_cast<int>(visible.width * sx), h = static_cast<int>(visible.height * sy);
    // The stencil buffer is there for clipping nodes in the scene, which need one in their target.
    RefPtr<RenderTexture> target = RenderTexture::create(w, h, PixelFormat::RGBA8888, DepthStencil::Depth24Stencil8);
    if (!target) return std::nullopt;
    Renderer& renderer = *_state->renderer;
    target->beginWithClear(0, 0, 0, 0, 1, 0);
    const Vec2 origin = getVisibleOrigin();
    // Moves the corner of the visible area to the picture's origin and scales to its pixels;
    // without the shift, a cropped view would be captured off centre.
    const Affine place = Affine::scaling(sx, sy) * Affine::translation(-origin);
    scene->visit(renderer, place, kTransformDirty);
    target->end();
    // The visit only queued commands; they must run before the pixels are read back.
    renderer.render();
    // The next visit places the scene on the screen again.
    scene->setPosition(scene->getPosition());
    return target->newImage(true);
}

}  // namespace marevo
