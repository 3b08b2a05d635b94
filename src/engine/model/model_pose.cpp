// Poses: sampling an animation's channels at a moment, and the matrices that follow from a pose.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/model/model_data.h"

namespace marevo {
namespace {

using Interpolation = ModelChannel::Interpolation;

// Keys hold a rotation as x, y, z, w, while the glm constructor takes w first. Slerp and the
// matrix conversion expect unit length, hence the normalizing.
glm::quat asQuaternion(glm::vec4 v) { return glm::normalize(glm::quat(v.w, v.x, v.y, v.z)); }

// The channel's value at `seconds`, with the first and last keys held outside them.
glm::vec4 sample(const ModelChannel& channel, float seconds) {
    // A cubic channel stores three entries per key: in tangent, value, out tangent. Key 2 then has
    // its value at index 7, where the other kinds have it at index 2.
    const bool cubic = channel.interpolation == Interpolation::CubicSpline;
    const auto value = [&](size_t key) { return channel.values[cubic ? key * 3 + 1 : key]; };
    const size_t keys = channel.times.size();
    // These two returns leave only moments between the first and last key, so `next` below is at
    // least 1 and stays inside the list. The channel needs at least one key.
    if (seconds <= channel.times.front()) return value(0);
    if (seconds >= channel.times.back()) return value(keys - 1);
    // The search needs ascending times. With keys at 0, 1 and 3 and `seconds` at 1.5, `next` is 2,
    // `key` is 1, the span is 2 and t is 0.25.
    const size_t next = std::upper_bound(channel.times.begin(), channel.times.end(), seconds) - channel.times.begin();
    const size_t key = next - 1;
    const float span = channel.times[next] - channel.times[key];
    const float t = span > 0 ? (seconds - channel.times[key]) / span : 0;
    const bool rotation = channel.path == ModelChannel::Path::Rotation;
    switch (channel.interpolation) {
        case Interpolation::Step: return value(key);
        case Interpolation::Linear: {
            if (!rotation) return glm::mix(value(key), value(next), t);
            const glm::quat turned = glm::slerp(asQuaternion(value(key)), asQuaternion(value(next)), t);
            return {turned.x, turned.y, turned.z, turned.w};
        }
        case Interpolation::CubicSpline: {
            // Hermite between the two keys; the tangents are per second, so they scale with the span.
            const float t2 = t * t, t3 = t2 * t;
            const glm::vec4 outTangent = channel.values[key * 3 + 2] * span;
            const glm::vec4 inTangent = channel.values[next * 3] * span;
            glm::vec4 result = (2 * t3 - 3 * t2 + 1) * value(key) + (t3 - 2 * t2 + t) * outTangent +
                               (-2 * t3 + 3 * t2) * value(next) + (t3 - t2) * inTangent;
            // A weighted sum of unit quaternions and tangents is generally not of unit length.
            if (rotation) result = glm::normalize(result);
            return result;
        }
    }
    return value(key);
}

}  // namespace

void ModelBox::add(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void ModelBox::add(const ModelBox& box) {
    if (box.empty()) return;
    add(box.min);
    add(box.max);
}

// Boxes the eight moved corners again, so a rotation can loosen the fit: a square of side 2 turned
// by 45 degrees gets a box about 2.83 wide.
ModelBox ModelBox::transformed(const glm::mat4& transform) const {
    ModelBox box;
    if (empty()) return box;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z);
        box.add(glm::vec3(transform * glm::vec4(point, 1)));
    }
    return box;
}

glm::mat4 ModelTransform::matrix() const {
    // The glm calls multiply on the right, so a point is scaled first, then turned, then moved: x
    // = 1 with scale 2, a quarter turn about z and a move of 5 along x ends at (5, 2, 0).
    return glm::scale(glm::translate(glm::mat4(1), translation) * glm::mat4_cast(rotation), scale);
}

const ModelAnimation* ModelData::animation(std::string_view name) const {
    for (const auto& each : animations) {
        if (name.empty() || each.name == name) return &each;
    }
    return nullptr;
}

std::vector<ModelTransform> ModelData::restPose() const {
    std::vector<ModelTransform> pose;
    pose.reserve(nodes.size());
    for (const auto& node : nodes) pose.push_back(node.rest);
    return pose;
}

std::vector<ModelTransform> ModelData::pose(const ModelAnimation& animation, float seconds) const {
    // Channels overwrite parts of the rest pose, so whatever the animation leaves alone keeps its
    // rest value. `channel.node` must be a valid index into this model's nodes.
    std::vector<ModelTransform> pose = restPose();
    for (const ModelChannel& channel : animation.channels) {
        const glm::vec4 value = sample(channel, seconds);
        ModelTransform& transform = pose[channel.node];
        switch (channel.path) {
            case ModelChannel::Path::Translation: transform.translation = glm::vec3(value); break;
            case ModelChannel::Path::Rotation: transform.rotation = asQuaternion(value); break;
            case ModelChannel::Path::Scale: transform.scale = glm::vec3(value); break;
        }
    }
    return pose;
}

std::vector<glm::mat4> ModelData::worldMatrices(const std::vector<ModelTransform>& pose) const {
    std::vector<glm::mat4> world(nodes.size(), glm::mat4(1));
    // Parents before children: walk down from every node without a parent.
    std::vector<int> pending;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        if (nodes[i].parent < 0) pending.push_back(i);
    }
    // A node's children are pushed only after its own matrix is stored, so `world[parent]` is
    // final when a child reads it. A node that no root leads to keeps the identity.
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        const glm::mat4 parent = nodes[node].parent < 0 ? glm::mat4(1) : world[nodes[node].parent];
        world[node] = parent * pose[node].matrix();
        pending.insert(pending.end(), nodes[node].children.begin(), nodes[node].children.end());
    }
    return world;
}

std::vector<glm::mat4> ModelData::jointMatrices(int skin, const std::vector<glm::mat4>& world) const {
    std::vector<glm::mat4> matrices;
    if (skin < 0 || skin >= static_cast<int>(skins.size())) return matrices;
    const ModelSkin& joints = skins[skin];
    for (size_t j = 0; j < joints.joints.size(); ++j) {
        // Read from the right: the inverse bind matrix takes a point from the bind pose into the
        // joint's space, and the world matrix carries it to where the joint is now.
        matrices.push_back(world[joints.joints[j]] * joints.inverseBindMatrices[j]);
    }
    return matrices;
}

ModelBox ModelData::box(const ModelMesh& mesh, const std::vector<glm::mat4>& world) const {
    // A rigid mesh needs just its stored box moved; a skinned one can bend, so its corners are
    // blended one by one below.
    if (mesh.skin < 0 || mesh.joints.empty()) return mesh.box.transformed(world[mesh.node]);
    const std::vector<glm::mat4> joints = jointMatrices(mesh.skin, world);
    ModelBox box;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        glm::mat4 bend(0);
        for (int k = 0; k < 4; ++k) bend += mesh.weights[v][k] * joints[mesh.joints[v][k]];
        box.add(glm::vec3(bend * glm::vec4(mesh.positions[v], 1)));
    }
    return box;
}

ModelBox ModelData::box(const std::vector<glm::mat4>& world) const {
    ModelBox all;
    for (const auto& mesh : meshes) all.add(box(mesh, world));
    return all;
}

}  // namespace marevo
