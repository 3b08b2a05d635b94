// The framework's 3-D sprite: touches through its camera, animations and the touch box in lines.
#include "framework/nodes/gx_sprite3d.h"

#include "engine/actions/composite_actions.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace marevo {
namespace {

// Makes a 3-D model touchable, clonable and animated like a framework node. A touch is unprojected
// through the sprite's own camera, or the default one, into a ray and tested against a single
// touch box, which is either set by the caller or gathered from the visible meshes. The same box
// feeds the debug lines, which are rebuilt on every update while they are switched on. The file
// names stored at loading are what later animations and clones are built from, so loading by file
// has to succeed first.
constexpr glm::vec4 kTouchBoxColour{0, 1, 0, 1};

// Drops the depth: a box from (-1, 0, -2) to (3, 5, 2) gives the rectangle at (-1, 0), 4 wide and
// 5 high.
Rect planeRect(const ModelBox& box) {
    if (box.empty()) return Rect();
    return Rect(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
}

}  // namespace

GXSprite3D::GXSprite3D() : GXBase(this) {}

GXSprite3D* GXSprite3D::create(const std::string& modelFile, Camera3D* camera) {
    auto* sprite = make<GXSprite3D>();
    return sprite->initWithFile(modelFile, camera) ? sprite : nullptr;
}

GXSprite3D* GXSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera3D* camera) {
    GXSprite3D* sprite = create(modelFile, camera);
    if (!sprite) return nullptr;
    // A picture that fails to load does not fail the sprite. The name stays empty then, so a clone
    // takes the branch without a texture.
    if (sprite->setTexture(textureFile)) sprite->_textureFile = textureFile;
    return sprite;
}

bool GXSprite3D::initWithFile(const std::string& modelFile, Camera3D* camera) {
    setCamera3d(camera);
    if (!Sprite3D::initWithFile(modelFile)) return false;
    _modelFile = modelFile;
    return true;
}

void GXSprite3D::setCamera3d(Camera3D* camera) {
    if (camera != _camera.get()) _camera = camera;
}

Camera3D* GXSprite3D::getDrawCamera() const { return _camera ? _camera.get() : Sprite3D::getDrawCamera(); }

Action* GXSprite3D::playAnimation(float from, float duration, int repeat, bool stopAll) {
    return playAnimation("", "", from, duration, repeat, stopAll);
}

Action* GXSprite3D::playAnimation(const std::string& file, const std::string& name, float from, float duration,
                                  int repeat, bool stopAll) {
    Animation3D* animation = Animation3D::create(file.empty() ? _modelFile : file, name);
    if (!animation) return nullptr;
    Animate3D* animate = Animate3D::create(animation, from, duration);
    if (!animate) return nullptr;
    // A count of 0 or less loops forever, so the cast to unsigned only sees 1 and above.
    Action* action = repeat < 1 ? static_cast<Action*>(RepeatForever::create(animate))
                                : static_cast<Action*>(Repeat::create(animate, static_cast<unsigned>(repeat)));
    // Stopping comes after both null checks, so a missing animation leaves the running actions
    // alone, and before `runAction`, or it would stop the new action too.
    if (stopAll) stopAllActions();
    runAction(action);
    return action;
}

void GXSprite3D::setCustomizeTouchAABB(const ModelBox& box) {
    _customTouchBox = box;
    // The flag, not the box, decides: an empty custom box makes the sprite untouchable instead of
    // falling back to the meshes.
    _customTouchBoxOn = true;
}

ModelBox GXSprite3D::getTouchAABB() const {
    if (_customTouchBoxOn) return _customTouchBox;
    ModelBox box;
    for (size_t m = 0; m < getMeshCount(); ++m)
        if (isMeshVisible(m)) box.add(getMeshBox(m));
    return box;
}

void GXSprite3D::setDebugDrawEnabled(bool enabled) {
    _debugDraw = enabled;
    if (enabled) {
        if (!_debugNode) {
            _debugNode = DrawNode3D::create();
            addChild(_debugNode);
        }
        scheduleUpdate();
    } else {
        if (_debugNode) removeChild(_debugNode, true);
        // The pointer does not own the node, so it has to be cleared together with the removal.
        _debugNode = nullptr;
        unscheduleUpdate();
    }
}

void GXSprite3D::update(float) {
    if (!_debugDraw || !_debugNode) return;
    // Cleared before the empty test, so that a box that has become empty leaves no old lines
    // behind.
    _debugNode->clear();
    const ModelBox box = getTouchAABB();
    if (box.empty()) return;
    glm::vec3 corners[8];
    // The identity matrix keeps the corners in model space, because the lines belong to a child of
    // this sprite.
    OrientedBox::from(box.min, box.max, glm::mat4(1)).getCorners(corners);
    _debugNode->drawCube(corners, kTouchBoxColour);
}

bool GXSprite3D::containsTouchLocation(Touch* touch) {
    Camera3D* camera = _camera                                  ? _camera.get()
                       : Director::instance().getRunningScene() ? Camera3D::getDefaultCamera()
                                                                : nullptr;
    if (!camera || !touch) return false;

    const ModelBox box = getTouchAABB();
    if (box.empty()) return false;
    // The camera works in design points: the touch's place there, with y counted downward as in a view.
    const Size view = Director::instance().getWinSize();
    const Vec2 at = touch->getLocation();
    // Depth 0 is the near plane and 1 the far one. In a view 640 high, a touch at y 100 is
    // unprojected at 540.
    const glm::vec3 nearPoint = camera->unproject(view, glm::vec3(at.x, view.height - at.y, 0));
    const glm::vec3 farPoint = camera->unproject(view, glm::vec3(at.x, view.height - at.y, 1));
    const Ray3D ray{nearPoint, glm::normalize(farPoint - nearPoint)};
    // The box turns with the node instead of being widened to the world axes, so the hit follows a
    // rotated model.
    return OrientedBox::from(box.min, box.max, getNodeToWorldTransform3D()).intersects(ray);
}

Size GXSprite3D::getContentScaleSize() {
    const Rect rect = planeRect(getModelBox());
    return rect.size;
}

Rect GXSprite3D::getContentRectInWorld() {
    const ModelBox inParent = getModelBox().transformed(liftAffine(getNodeToParentTransform()));
    const Rect rect = planeRect(inParent);
    Node* parent = getParent();
    return parent ? parent->getNodeToWorldTransform().apply(rect) : rect;
}

Rect GXSprite3D::getContentRectInNode() { return getWorldToNodeTransform().apply(getContentRectInWorld()); }

GXBase* GXSprite3D::clone(bool withTouch, bool clonePlainChildren) {
    GXSprite3D* copy = _textureFile.empty() ? create(_modelFile, nullptr) : create(_modelFile, _textureFile, nullptr);
    if (!copy) return nullptr;
    copyProperties(this, copy, withTouch);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneSubNodes(this, this, copy, withTouch, clonePlainChildren);
    return copy;
}

void GXSprite3D::onEnter() {
    doOnEnter();
    Sprite3D::onEnter();
}

void GXSprite3D::onExit() {
    doOnExit();
    Sprite3D::onExit();
}

}  // namespace marevo
