/*
 * A small game in which touches move the soup and the frame update warms it. Dropping the soup on
 * the plate sets _served, which starts the warming in update; that in turn shows the camera, and
 * tapping the camera writes the scores and sets _done. Pausing stops both the touches and the
 * warming. The node names set here are what the player's eyes search for, so renaming one breaks
 * the players of both steps.
 */
#include "practice_scene.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/listeners.h"
#include "engine/input/touch.h"
#include "engine/nodes/label.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

#include <fmt/core.h>
#include <algorithm>

namespace marevo::playtest {

namespace {

constexpr const char* kSoupPicture = "game/k09_others/show_soup/01.png";
constexpr const char* kPlatePicture = "game/k09_others/show_other/p010_001.png";
constexpr const char* kCameraPicture = "button/camera.png";
constexpr const char* kResumePicture = "button/menu.png";

constexpr Color4 kWallTop{255, 236, 200, 255};
constexpr Color4 kWallBottom{250, 190, 140, 255};
constexpr Color4 kVeil{20, 20, 40, 150};
// The practice player takes the soup for burnt when its blue falls below 200; this colour's 40
// does that.
constexpr Color3 kBurnt{110, 70, 40};
constexpr Color3 kScoreInk{120, 60, 20};

constexpr float kSoupScale = 0.6f;
constexpr float kFlyHomeSeconds = 0.3f;
// The soup is ready after this long on the plate, and burnt this long after it was ready.
constexpr float kReadySeconds = 2;
// Counted from the moment of being ready, so the soup burns at 2 + 5 = 7 seconds on the plate.
constexpr float kBurnSeconds = 5;
constexpr int kFullScore = 100;
constexpr int kDropCost = 20;
constexpr int kLeastServeScore = 40;
constexpr float kScoreFontSize = 90;

}  // namespace

// The fault is stored before init, and a scene whose init fails is deleted here and comes back as
// null. A successful one is autoreleased, so the caller must hand it on or retain it.
PracticeScene* PracticeScene::create(Fault fault) {
    auto* scene = new PracticeScene();
    scene->_fault = fault;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool PracticeScene::init() {
    if (!Scene::init()) return false;
    buildKitchen();
    buildPause();
    listen();
    scheduleUpdate();
    return true;
}

void PracticeScene::onEnter() {
    Scene::onEnter();
    if (_fault == Fault::LogsError)
        logError("practice: the plate's picture \"{}\" is broken on purpose", kPlatePicture);
}

void PracticeScene::buildKitchen() {
    const Rect seen = Director::instance().getView()->getVisibleRect();
    addChild(GradientLayer::create(kWallBottom, kWallTop, Vec2(0, 1)));

    _plate = Sprite::create(kPlatePicture);
    _plate->setName("plate");
    _plate->setPosition(seen.origin + Vec2(seen.size.width * 0.68f, seen.size.height * 0.45f));
    addChild(_plate);

    _soupHome = seen.origin + Vec2(seen.size.width * 0.22f, seen.size.height * 0.4f);
    _soup = Sprite::create(kSoupPicture);
    _soup->setName("soup");
    _soup->setScale(kSoupScale);
    _soup->setPosition(_soupHome);
    // Drawing order: plate at 0, soup at 2 so that it passes over the plate, camera and scores at
    // 3, and the pause veil at 10 above them all.
    addChild(_soup, 2);

    _camera = Sprite::create(kCameraPicture);
    _camera->setName("camera");
    _camera->setPosition(seen.origin + Vec2(seen.size.width * 0.9f, seen.size.height * 0.85f));
    _camera->setVisible(false);
    addChild(_camera, 3);

    _scores = Label::createWithSystemFont("", "Arial", kScoreFontSize);
    _scores->setName("scores");
    _scores->setColor(kScoreInk);
    _scores->setPosition(seen.origin + Vec2(seen.size.width * 0.5f, seen.size.height * 0.85f));
    _scores->setVisible(false);
    addChild(_scores, 3);
}

void PracticeScene::buildPause() {
    _pause = Node::create();
    _pause->setName("pause");
    _pause->setVisible(false);
    _pause->addChild(ColorLayer::create(kVeil));
    Sprite* resume = Sprite::create(kResumePicture);
    resume->setName("resume");
    resume->setPosition(Director::instance().getView()->getVisibleRect().center());
    resume->setScale(1.5f);
    _pause->addChild(resume);
    addChild(_pause, 10);
}

void PracticeScene::listen() {
    auto* touches = TouchOneByOneListener::create();
    touches->setSwallowTouches(true);
    // Handles a touch by priority: under the veil only resume answers, then the camera, then the
    // soup. Only a grabbed soup returns true and so claims the touch; the other cases finish here
    // and need no move or end events.
    touches->onTouchBegan = [this](Touch* touch, Event*) {
        const Vec2 at = touch->getLocation();
        if (_pause->isVisible()) {
            if (Node* resume = _pause->getChildByName("resume"); resume->getBoundingBox().contains(at)) togglePause();
            return false;
        }
        if (_camera->isVisible() && _camera->getBoundingBox().contains(at)) {
            photograph();
            return false;
        }
        return touchSoup(at);
    };
    touches->onTouchMoved = [this](Touch* touch, Event*) {
        if (_dragging && !_pause->isVisible()) _soup->setPosition(touch->getLocation() + _grabOffset);
    };
    touches->onTouchEnded = [this](Touch* touch, Event*) { letGoOfSoup(touch->getLocation()); };
    // A cancelled touch ends the drag just as a lifted finger does; otherwise _dragging would stay
    // set and the soup could not be picked up again.
    touches->onTouchCancelled = [this](Touch* touch, Event*) { letGoOfSoup(touch->getLocation()); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = KeyListener::create();
    keys->onKeyReleased = [this](KeyCode key, Event*) {
        if (key == KeyCode::Back && !_done) togglePause();
    };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
}

// Refuses a soup that is still flying home, because the running MoveTo would fight the finger over
// its position.
bool PracticeScene::touchSoup(Vec2 at) {
    // One finger carries the soup at a time; a second one goes unheard.
    if (_served || _dragging || _soup->getNumberOfRunningActions() > 0) return false;
    if (!_soup->getBoundingBox().contains(at)) return false;
    _dragging = true;
    // Keeping the distance between finger and soup stops it from jumping to the finger at the
    // first move.
    _grabOffset = _soup->getPosition() - at;
    return true;
}

// Ends the drag on the plate or sends the soup home. What counts is the soup's own position, not
// the finger's, so the touch point is ignored. A second call for the same drag returns at once, as
// happens when the finger lifts after a pause has already let go.
void PracticeScene::letGoOfSoup(Vec2) {
    if (!_dragging) return;
    _dragging = false;
    if (_fault != Fault::PlateRefuses && _plate->getBoundingBox().contains(_soup->getPosition())) {
        _served = true;
        _soup->setPosition(_plate->getPosition());
        // Each earlier drop costs 20 points down to a floor of 40: one drop gives 80, three give
        // 40, and four would give 20 but still give 40.
        _serveScore = std::max(kLeastServeScore, kFullScore - kDropCost * _drops);
        return;
    }
    ++_drops;
    _soup->runAction(MoveTo::create(kFlyHomeSeconds, _soupHome));
}

void PracticeScene::update(float seconds) {
    // Warmth grows only between serving and the photograph, and not under the veil, so a pause can
    // never burn the soup.
    if (!_served || _done || _pause->isVisible()) return;
    _warmth += seconds;
    if (_warmth >= kReadySeconds) _camera->setVisible(true);
    if (_warmth >= kReadySeconds + kBurnSeconds) _soup->setColor(kBurnt);
}

void PracticeScene::photograph() {
    // The same limit as in update, so the score agrees with the colour on screen: a clean serve
    // photographed after 7 seconds reads "100 50".
    const bool burnt = _warmth >= kReadySeconds + kBurnSeconds;
    const int photoScore = burnt ? kFullScore / 2 : kFullScore;
    _scores->setString(fmt::format("{} {}", _serveScore, photoScore));
    finish();
}

// Hiding the camera rules out a second photograph, and _done stops the warming and the back key.
void PracticeScene::finish() {
    _done = true;
    _camera->setVisible(false);
    _scores->setVisible(true);
}

void PracticeScene::togglePause() {
    _pause->setVisible(!_pause->isVisible());
    // A drag cannot go on under the veil, so the soup is let go where it is. That may serve it or
    // count as a drop, like any other release.
    if (_pause->isVisible() && _dragging) letGoOfSoup(_soup->getPosition());
}

}  // namespace marevo::playtest
