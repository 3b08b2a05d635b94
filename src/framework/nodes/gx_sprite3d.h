// The framework's 3-D sprite, touched through its camera, and the node that draws its touch box as lines.
#pragma once

#include "engine/input/listeners.h"
#include "engine/model/camera.h"
#include "engine/model/sprite3d.h"
#include "engine/render/blend.h"
#include "engine/render/gl.h"
#include "framework/touch/gx_base.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace marevo {

class Action;

/// Lines in space: a list of line ends with their colours, drawn with depth testing through the camera of the
/// 3-D sprite it belongs to. Its GL objects are made again when the game comes back from the background.
class DrawNode3D : public Node {
public:
    static DrawNode3D* create();
    bool init() override;
    ~DrawNode3D() override;

    /// `colour` from 0 to 1 on each channel.
    void drawLine(glm::vec3 from, glm::vec3 to, glm::vec4 colour);
    /// The twelve edges between eight corners: two faces of four, then the four edges joining them.
    void drawCube(const glm::vec3 corners[8], glm::vec4 colour);
    void clear();
    BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }
    /// Line ends there is room for, and line ends drawn.
    size_t getCapacity() const { return _capacity; }
    size_t getVertexCount() const { return _count; }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    struct LineVertex {
        glm::vec3 position;
        uint8_t color[4];
    };
    static_assert(sizeof(LineVertex) == 16);

    void makeGlObjects();
    void ensureCapacity(size_t more);
    void drawNow(const glm::mat4& modelViewProjection);

    GLuint _buffer = 0;
    size_t _capacity = 0, _count = 0;
    std::vector<LineVertex> _vertices;
    BlendFunc _blend = kBlendPremultiplied;
    bool _dirty = true;
    RefPtr<EventListener> _foreground;
};

/// A 3-D model that can be touched, clicked and dragged like any framework node: its hit test casts a ray from the
/// touch through the camera against its touch box. It plays the model's animations and, for tuning, shows the
/// touch box as green lines.
class GXSprite3D : public Sprite3D, public GXBase {
public:
    /// Null when the model cannot be loaded. Without a camera, the default one draws it and takes its touches.
    static GXSprite3D* create(const std::string& modelFile, Camera3D* camera = nullptr);
    /// With another picture for every mesh.
    static GXSprite3D* create(const std::string& modelFile, const std::string& textureFile, Camera3D* camera);
    GXSprite3D();
    int getGXInstanceType() const override { return kSprite3D; }

    virtual bool initWithFile(const std::string& modelFile, Camera3D* camera);
    using Sprite3D::initWithFile;
    const std::string& getModelFileName() const { return _modelFile; }
    const std::string& getModelTextureFileName() const { return _textureFile; }
    virtual Camera3D* getCamera3d() const { return _camera.get(); }
    virtual void setCamera3d(Camera3D* camera);
    Camera3D* getDrawCamera() const override;

    /// The model's own first animation from `from` for `duration` seconds, `repeat` times (forever below 1),
    /// stopping everything that runs on the sprite first when `stopAll`. Null when the model has no animation.
    virtual Action* playAnimation(float from, float duration, int repeat, bool stopAll);
    /// The animation of that name in `file`, or in the model's own file when `file` is empty.
    virtual Action* playAnimation(const std::string& file, const std::string& name, float from, float duration,
                                  int repeat, bool stopAll);

    /// Hit tests by this box, in model space, whatever the meshes.
    void setCustomizeTouchAABB(const ModelBox& box);
    void cancelCustomizeTouchAABB() { _customTouchBoxOn = false; }
    /// The custom box, or the box around every visible mesh.
    ModelBox getTouchAABB() const;
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return _debugDraw; }
    DrawNode3D* getDebugDrawNode() const { return _debugNode; }

    bool containsTouchLocation(Touch* touch) override;
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const char*, const char*, bool) override {}
    void loadSpriteTextureRemoveSuffix(const char*, bool) override {}
    Size getContentScaleSize() override;
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    GXBase* clone(bool withTouch, bool clonePlainChildren) override;

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    std::string _modelFile, _textureFile;
    bool _debugDraw = false;
    DrawNode3D* _debugNode = nullptr;  // a child
    ModelBox _customTouchBox;
    bool _customTouchBoxOn = false;
    RefPtr<Camera3D> _camera;
};

}  // namespace marevo
