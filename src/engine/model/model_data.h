// Skinned 3-D models from glTF files, as data: meshes, materials, the joint hierarchy, skins and animations, and the
// pose of an animation at a moment. The 3-D sprite draws and animates them.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marevo {

/// An axis-aligned box; empty until something is added.
struct ModelBox {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    void add(glm::vec3 point);
    void add(const ModelBox& box);
    /// The box around this one's eight corners after the transform.
    ModelBox transformed(const glm::mat4& transform) const;
};

/// One drawable part: a list of triangles with one material.
struct ModelMesh {
    std::string name;
    int node = -1;      // the node that places it
    int skin = -1;      // the skin that bends it, or -1
    int material = -1;  // or -1 for plain white
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> texCoords;
    std::vector<glm::u16vec4> joints;  // indices into the skin's joints
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> indices;  // three to a triangle
    ModelBox box;                   // of the positions, in the mesh's own space
};

struct ModelMaterial {
    std::string name;
    glm::vec4 baseColor{1};
    /// The picture of the base colour as a name on the search paths, or "" when it is inside the model's file.
    std::string image;
    /// The encoded PNG or JPEG bytes of a picture inside the model's file.
    std::string embeddedImage;
};

/// A node's place relative to its parent.
struct ModelTransform {
    glm::vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    glm::mat4 matrix() const;
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    ModelTransform rest;
};

struct ModelSkin {
    std::string name;
    std::vector<int> joints;  // nodes
    std::vector<glm::mat4> inverseBindMatrices;
};

struct ModelChannel {
    enum class Path { Translation, Rotation, Scale };
    enum class Interpolation { Linear, Step, CubicSpline };

    int node = -1;
    Path path = Path::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    /// xyz for translation and scale, a quaternion's xyzw for rotation; with cubic splines three to a key: the
    /// tangent in, the value, the tangent out.
    std::vector<glm::vec4> values;
};

struct ModelAnimation {
    std::string name;
    float duration = 0;  // seconds, the last key of any channel
    std::vector<ModelChannel> channels;
};

class ModelData {
public:
    /// A ".gltf" text or a binary ".glb"; `folder` is where the file lies on the search paths, from which its
    /// buffers and pictures are found. The error says what is wrong.
    static std::optional<ModelData> parse(std::string_view bytes, const std::string& folder,
                                          std::string* error = nullptr);
    /// A model of the pack. A missing or malformed file logs one error line naming it.
    static std::optional<ModelData> load(const std::string& name);

    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the nodes of the scene shown, in order
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;

    /// The animation of that name; the empty name gives the first. Null when there is none.
    const ModelAnimation* animation(std::string_view name = {}) const;

    /// Every node's transform at `seconds` into the animation, which holds its first and last keys outside its
    /// length. Nodes that it does not move keep their rest transform.
    std::vector<ModelTransform> pose(const ModelAnimation& animation, float seconds) const;
    std::vector<ModelTransform> restPose() const;
    /// The model-space matrix of every node of a pose.
    std::vector<glm::mat4> worldMatrices(const std::vector<ModelTransform>& pose) const;
    /// For each joint of the skin: the matrix that takes a vertex bound to it into model space.
    std::vector<glm::mat4> jointMatrices(int skin, const std::vector<glm::mat4>& world) const;
    /// The box around a mesh in a pose: placed by its node, or bent by its skin's joints.
    ModelBox box(const ModelMesh& mesh, const std::vector<glm::mat4>& world) const;
    /// The box around every mesh.
    ModelBox box(const std::vector<glm::mat4>& world) const;
};

}  // namespace marevo
