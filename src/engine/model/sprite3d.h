// The 3-D model sprite: a glTF model in the scene graph, drawn through a perspective camera and animated.
#pragma once

#include "engine/actions/action.h"
#include "engine/model/camera.h"
#include "engine/model/model_data.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <vector>

namespace marevo {

/// Models by file name, parsed once and shared by every sprite and animation of them.
std::shared_ptr<const ModelData> loadSharedModel(const std::string& file);

/// A model placed like any node: its model space sits on the node's plane at the node's position, depth scaled
/// like the plane. It is drawn with a depth buffer of its own, so it hides its own far side and lies over what was
/// drawn before it. Each mesh can be hidden; the pose follows the animation set on it (the rest pose until then).
class Sprite3D : public Node {
public:
    static Sprite3D* create(const std::string& modelFile);
    virtual bool initWithFile(const std::string& modelFile);

    /// Draws every mesh with this picture instead of the model's own; false when it cannot be loaded.
    bool setTexture(const std::string& file);
    void setTexture(Texture* texture);

    const ModelData* getModelData() const { return _model.get(); }
    size_t getMeshCount() const { return _model ? _model->meshes.size() : 0; }
    void setMeshVisible(size_t mesh, bool visible);
    bool isMeshVisible(size_t mesh) const;
    /// In model space, in the current pose.
    ModelBox getMeshBox(size_t mesh) const;
    /// Around every mesh, hidden ones too.
    ModelBox getModelBox() const;

    /// The pose `seconds` into an animation of a model of the same joints; null for the rest pose.
    void setPose(const ModelAnimation* animation, float seconds);

    /// The camera it is drawn through: the default one unless a kind chooses another.
    virtual Camera3D* getDrawCamera() const { return Camera3D::getDefaultCamera(); }
    /// The node's transform in space.
    glm::mat4 getNodeToWorldTransform3D() const;

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    struct Part {
        RefPtr<Texture> texture;
        std::vector<glm::vec3> positions;  // in model space, posed
        std::vector<uint16_t> indices;
        glm::vec4 color{1};
        bool visible = true;
    };
    void updatePose() const;
    void drawParts(const glm::mat4& modelViewProjection, glm::vec4 tint) const;

    std::shared_ptr<const ModelData> _model;
    mutable std::vector<Part> _parts;
    std::vector<ModelTransform> _pose;
    mutable std::vector<glm::mat4> _world;
    mutable bool _poseDirty = true;
    RefPtr<Texture> _replacement;
};

/// An animation of a model file, by name.
class Animation3D : public Ref {
public:
    /// Null when the file has no animation of that name; the empty name is its first.
    static Animation3D* create(const std::string& file, const std::string& name = "");
    const ModelAnimation* getAnimation() const { return _animation; }
    float getDuration() const { return _animation ? _animation->duration : 0; }

private:
    std::shared_ptr<const ModelData> _model;  // keeps `_animation` alive
    const ModelAnimation* _animation = nullptr;
};

/// Plays a stretch of a 3-D animation on a `Sprite3D`: from `from` seconds for `duration` seconds.
class Animate3D : public IntervalAction {
public:
    static Animate3D* create(Animation3D* animation, float from, float duration);
    bool init(Animation3D* animation, float from, float duration);
    Animate3D* clone() const override;
    void update(float progress) override;
    Animation3D* getAnimation() const { return _animation.get(); }

private:
    RefPtr<Animation3D> _animation;
    float _from = 0;
};

}  // namespace marevo
