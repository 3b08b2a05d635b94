/*
 * Draws glTF models as scene nodes and plays their animations on them. Parsed models are shared by
 * file name, while a sprite keeps its own pose and posed corner positions. Setting a pose only
 * marks it dirty; the matrices and positions are worked out when a box is asked for or the sprite
 * is drawn. Drawing queues a custom renderer command that issues the GL calls later. An animation
 * action feeds this path by setting a new pose on its target as its progress advances.
 */
#include "engine/model/sprite3d.h"

#include "engine/base/log.h"
#include "engine/io/image.h"
#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

#include <glm/gtc/type_ptr.hpp>

#include <limits>
#include <map>
#include <mutex>

namespace marevo {
namespace {

constexpr const char* kModelProgram = "model3d";
constexpr const char* kModelVertex = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * vec4(a_position, 1.0);
    v_texCoord = a_texCoord;
}
)";
constexpr const char* kModelFragment = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_color;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * u_color; }
)";

GLProgram* modelProgram() {
    ProgramCache& cache = ProgramCache::instance();
    if (GLProgram* program = cache.find(kModelProgram)) return program;
    RefPtr<GLProgram> program = GLProgram::create(kModelVertex, kModelFragment, kModelProgram);
    cache.add(kModelProgram, program.get());
    return program.get();
}

// An image named by the material wins over an embedded one and goes through the texture cache. An
// embedded picture is decoded anew on each call, so two meshes with the same material get separate
// textures. Null means no picture, and drawParts() then uses the white texture so that the base
// colour shows.
Texture* materialTexture(const ModelMaterial& material) {
    if (!material.image.empty()) return TextureCache::instance().addImage(material.image);
    if (material.embeddedImage.empty()) return nullptr;
    std::string error;
    std::optional<Image> image = Image::decode(material.embeddedImage, true, &error);
    if (!image) {
        logError("Sprite3D: the picture of material \"{}\" cannot be read: {}", material.name, error);
        return nullptr;
    }
    return Texture::create(*image);
}

}  // namespace

std::shared_ptr<const ModelData> loadSharedModel(const std::string& file) {
    static std::mutex lock;
    static std::map<std::string, std::weak_ptr<const ModelData>> models;
    // The lock is held through the load as well, so two threads asking for the same file at once
    // do not both parse it.
    std::lock_guard<std::mutex> guard(lock);
    // The map holds weak pointers: a model goes away with its last user, and the next request
    // parses the file again. A failed load leaves an empty entry, so it is retried too.
    if (auto known = models[file].lock()) return known;
    std::optional<ModelData> data = ModelData::load(file);
    if (!data) return nullptr;
    auto shared = std::make_shared<const ModelData>(std::move(*data));
    models[file] = shared;
    return shared;
}

// ---- Sprite3D ----

Sprite3D* Sprite3D::create(const std::string& modelFile) {
    Sprite3D* sprite = make<Sprite3D>();
    return sprite->initWithFile(modelFile) ? sprite : nullptr;
}

bool Sprite3D::initWithFile(const std::string& modelFile) {
    _model = loadSharedModel(modelFile);
    if (!_model) return false;
    _parts.clear();
    // Parts are pushed in mesh order, so `_parts[m]` belongs to `meshes[m]`; updatePose() and
    // drawParts() rely on this pairing.
    for (const ModelMesh& mesh : _model->meshes) {
        Part part;
        if (mesh.material >= 0 && mesh.material < static_cast<int>(_model->materials.size())) {
            const ModelMaterial& material = _model->materials[static_cast<size_t>(mesh.material)];
            part.color = material.baseColor;
            part.texture = materialTexture(material);
        }
        // Indices are narrowed to 16 bits below because drawParts() draws with GL_UNSIGNED_SHORT.
        // A mesh of 65535 corners passes, with 65534 as its highest index; one of 65536 is
        // refused.
        if (mesh.positions.size() > std::numeric_limits<uint16_t>::max()) {
            logError("Sprite3D: mesh \"{}\" of \"{}\" has too many corners to draw", mesh.name, modelFile);
            return false;
        }
        part.indices.assign(mesh.indices.begin(), mesh.indices.end());
        _parts.push_back(std::move(part));
    }
    _pose = _model->restPose();
    _poseDirty = true;
    // Measuring the model runs updatePose(), so the pose and the parts must be in place first. The
    // node's size comes from the rest pose: a box from (-1, 0, -1) to (1, 3, 1) gives 2 by 3.
    // Later poses leave it as it is.
    const ModelBox box = getModelBox();
    if (!box.empty()) setContentSize(Size(box.max.x - box.min.x, box.max.y - box.min.y));
    return true;
}

bool Sprite3D::setTexture(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    // On failure an earlier replacement picture stays in use.
    if (!texture) return false;
    setTexture(texture);
    return true;
}

// Null removes the replacement, and the parts go back to their own textures.
void Sprite3D::setTexture(Texture* texture) { _replacement = texture; }

void Sprite3D::setMeshVisible(size_t mesh, bool visible) {
    if (mesh < _parts.size()) _parts[mesh].visible = visible;
}

bool Sprite3D::isMeshVisible(size_t mesh) const { return mesh < _parts.size() && _parts[mesh].visible; }

void Sprite3D::setPose(const ModelAnimation* animation, float seconds) {
    if (!_model) return;
    // The channels address nodes by index, so an animation from another file fits only if its
    // nodes are numbered as in this model.
    _pose = animation ? _model->pose(*animation, seconds) : _model->restPose();
    _poseDirty = true;
}

// Fills the mutable `_world` and part positions from `_pose`, at most once per pose change. It is
// const so that the box getters and drawing can call it on demand; code that reads part positions
// must call it first.
void Sprite3D::updatePose() const {
    if (!_poseDirty || !_model) return;
    _poseDirty = false;
    _world = _model->worldMatrices(_pose);
    for (size_t m = 0; m < _model->meshes.size(); ++m) {
        const ModelMesh& mesh = _model->meshes[m];
        std::vector<glm::vec3>& out = _parts[m].positions;
        out.resize(mesh.positions.size());
        if (mesh.skin >= 0 && !mesh.joints.empty()) {
            const std::vector<glm::mat4> joints = _model->jointMatrices(mesh.skin, _world);
            for (size_t v = 0; v < mesh.positions.size(); ++v) {
                glm::mat4 blend(0);
                for (int k = 0; k < 4; ++k) {
                    const size_t joint = mesh.joints[v][k];
                    // A joint number beyond the skin's list adds nothing. Weights of 0.75 and 0.25
                    // on joints moved by 4 and 0 shift the corner by 3.
                    if (joint < joints.size()) blend += joints[joint] * mesh.weights[v][k];
                }
                out[v] = glm::vec3(blend * glm::vec4(mesh.positions[v], 1));
            }
        } else {
            // A skinned mesh takes its place from its joints alone; this branch is for rigid
            // meshes, which follow their node, or stay in model space without one.
            const glm::mat4 place = mesh.node >= 0 ? _world[static_cast<size_t>(mesh.node)] : glm::mat4(1);
            for (size_t v = 0; v < mesh.positions.size(); ++v)
                out[v] = glm::vec3(place * glm::vec4(mesh.positions[v], 1));
        }
    }
}

ModelBox Sprite3D::getMeshBox(size_t mesh) const {
    ModelBox box;
    if (mesh >= _parts.size()) return box;
    updatePose();
    for (const glm::vec3& p : _parts[mesh].positions) box.add(p);
    return box;
}

ModelBox Sprite3D::getModelBox() const {
    ModelBox box;
    for (size_t m = 0; m < _parts.size(); ++m) box.add(getMeshBox(m));
    return box;
}

glm::mat4 Sprite3D::getNodeToWorldTransform3D() const { return liftAffine(Node::getNodeToWorldTransform()); }

void Sprite3D::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!_model) return;
    Camera3D* camera = getDrawCamera();
    if (!camera) return;
    // The matrix and tint are fixed here and copied into the command, whereas the pose is read
    // when the command runs.
    const glm::mat4 mvp = camera->getViewProjectionMatrix() * liftAffine(transform);
    const float alpha = getDisplayedOpacity() / 255.f;
    const Color3 c = getDisplayedColor();
    // Premultiplied, as the textures are.
    const glm::vec4 tint(c.r / 255.f * alpha, c.g / 255.f * alpha, c.b / 255.f * alpha, alpha);
    // The command may run after the scene has let go of the sprite; this reference keeps it alive
    // until then.
    RefPtr<Sprite3D> hold(this);
    renderer.addCustom(
        getGlobalZOrder(),
        [this, hold, mvp, tint, &renderer] {
            if (renderer.drawsToGl()) drawParts(mvp, tint);
        },
        CustomScope::Alone);
}

void Sprite3D::drawParts(const glm::mat4& mvp, glm::vec4 tint) const {
    updatePose();
    GLProgram* program = modelProgram();
    if (!program) return;
    Renderer& renderer = Director::instance().getRenderer();
    GLint blendSource = GL_ONE, blendDestination = GL_ONE_MINUS_SRC_ALPHA;
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDestination);
    program->use();
    glUniformMatrix4fv(program->uniformLocation("u_mvp"), 1, GL_FALSE, glm::value_ptr(mvp));
    glUniform1i(program->uniformLocation(kUniformTexture), 0);
    const GLint colorLocation = program->uniformLocation("u_color");
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // Dropping earlier depths lets the model cover what was drawn before it. The clear obeys the
    // depth mask, so the mask has to be on by now.
    glClear(GL_DEPTH_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffers bound, GL reads the pointers given below as addresses in our own memory
    // rather than as buffer offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisableVertexAttribArray(kAttributeColor);
    glEnableVertexAttribArray(kAttributePosition);
    int calls = 0, vertices = 0;
    for (size_t m = 0; m < _parts.size(); ++m) {
        const Part& part = _parts[m];
        const ModelMesh& mesh = _model->meshes[m];
        if (!part.visible || part.indices.empty()) continue;
        Texture* texture = _replacement   ? _replacement.get()
                           : part.texture ? part.texture.get()
                                          : renderer.whiteTexture();
        glActiveTexture(GL_TEXTURE0);
        texture->bind();
        const glm::vec4 colour = part.color * tint;
        glUniform4f(colorLocation, colour.r, colour.g, colour.b, colour.a);
        glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), part.positions.data());
        if (mesh.texCoords.size() == mesh.positions.size()) {
            glEnableVertexAttribArray(kAttributeTexCoord);
            glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), mesh.texCoords.data());
        } else {
            // Without one texture coordinate per corner, the whole mesh samples the middle of the
            // picture.
            glDisableVertexAttribArray(kAttributeTexCoord);
            glVertexAttrib2f(kAttributeTexCoord, 0.5f, 0.5f);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indices.size()), GL_UNSIGNED_SHORT, part.indices.data());
        ++calls;
        vertices += static_cast<int>(part.indices.size());
    }
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
    renderer.addStats(calls, vertices);
}

// ---- Animations ----

Animation3D* Animation3D::create(const std::string& file, const std::string& name) {
    std::shared_ptr<const ModelData> model = loadSharedModel(file);
    if (!model) return nullptr;
    const ModelAnimation* animation = model->animation(name);
    if (!animation) return nullptr;
    Animation3D* result = make<Animation3D>();
    result->_model = std::move(model);
    // This points into the model's own list. Moving the shared pointer does not move the model, so
    // the address stays good as long as `_model` is held.
    result->_animation = animation;
    return result;
}

Animate3D* Animate3D::create(Animation3D* animation, float from, float duration) {
    Animate3D* action = make<Animate3D>();
    return action->init(animation, from, duration) ? action : nullptr;
}

bool Animate3D::init(Animation3D* animation, float from, float duration) {
    if (!animation) return false;
    _animation = animation;
    _from = from;
    return initWithDuration(duration);
}

Animate3D* Animate3D::clone() const { return create(_animation.get(), _from, getDuration()); }

void Animate3D::update(float progress) {
    // A target of another kind is left alone. With `_from` at 2 and a duration of 4, a progress of
    // 0.25 shows the pose at second 3.
    if (auto* sprite = dynamic_cast<Sprite3D*>(getTarget())) {
        sprite->setPose(_animation->getAnimation(), _from + progress * getDuration());
    }
}

}  // namespace marevo
