// Reading glTF through tinygltf, then copying what the engine draws into plain arrays. Every accessor is checked
// against its buffer first, so that a damaged file is refused instead of read past its end.
#include <fmt/core.h>
#include <tiny_gltf.h>

#include <glm/ext/vector_float1.hpp>
#include <glm/gtc/type_ptr.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/model/model_data.h"

namespace marevo {
namespace {

constexpr int kTriangles = TINYGLTF_MODE_TRIANGLES;
// The first four bytes of a binary file, by which parse picks the loader.
constexpr std::string_view kBinaryMagic = "glTF";

// Keeps the trailing slash so that a file name can be appended directly: "models/fox.glb" gives
// "models/", and a name without a folder gives "".
std::string folderOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Buffers and pictures beside the model come through the pack's search paths and reader.
tinygltf::FsCallbacks packFiles() {
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = [](const std::string& name, void*) { return Files::instance().exists(name); };
    // Names reach the pack unchanged, since they are search path names and hold nothing to expand.
    callbacks.ExpandFilePath = [](const std::string& name, void*) { return name; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>* out, std::string* error, const std::string& name, void*) {
        const auto bytes = Files::instance().read(name);
        if (!bytes) {
            // Appended, because tinygltf gathers its messages in one string, which parse hands on
            // when loading fails.
            if (error) *error += fmt::format("{} is missing\n", name);
            return false;
        }
        out->assign(bytes->begin(), bytes->end());
        return true;
    };
    // Loading writes nothing, so a request to write is refused.
    callbacks.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
        return false;
    };
    return callbacks;
}

// Pictures stay encoded: the texture cache decodes them. Only those inside the file are kept here.
bool keepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // A picture with a URI keeps no bytes here, since readMaterials passes its name on instead.
    // The bytes belong to the loader during this call, so an embedded picture has to be copied.
    if (image->uri.empty()) image->image.assign(bytes, bytes + size);
    // Marks the data as still encoded, so that it is not taken for pixels.
    image->as_is = true;
    return true;
}

// Turns one parsed tinygltf model into a ModelData. It keeps a reference to the source, which must
// outlive it, and is meant for a single call of convert. When that returns nothing, `error` holds
// the reason.
class Converter {
public:
    Converter(const tinygltf::Model& source, const std::string& folder) : _source(source), _folder(folder) {}

    std::optional<ModelData> convert() {
        ModelData model;
        // The order matters: skins and animations check their node numbers against the nodes read
        // before them, and meshes check their joints against the skins. The first failure stops
        // the chain, and the half-filled model is dropped.
        if (!readNodes(model) || !readSkins(model) || !readMeshes(model) || !readAnimations(model)) return std::nullopt;
        // Cannot fail: a texture or image number out of range just leaves the material without a
        // picture.
        readMaterials(model);
        return model;
    }

    std::string error;

private:
    bool fail(std::string reason) {
        // The first reason wins, as it lies closest to the cause. The constant false lets callers
        // write `return fail(...)`.
        if (error.empty()) error = std::move(reason);
        return false;
    }

    // The bytes of an accessor, checked to lie inside its buffer; each element `size` bytes, `stride` apart.
    const unsigned char* elements(int index, int type, std::initializer_list<int> components, size_t& count,
                                  size_t& stride) {
        if (index < 0 || index >= static_cast<int>(_source.accessors.size())) {
            fail(fmt::format("accessor {} does not exist", index));
            return nullptr;
        }
        const tinygltf::Accessor& accessor = _source.accessors[index];
        // The kind has to match before any byte is read, because the readers step through an
        // element by the sizes that follow from it.
        if (accessor.type != type ||
            std::find(components.begin(), components.end(), accessor.componentType) == components.end()) {
            fail(fmt::format("accessor {} holds another kind of value", index));
            return nullptr;
        }
        if (accessor.sparse.isSparse) {
            fail(fmt::format("accessor {} is sparse, which is not read", index));
            return nullptr;
        }
        // glTF allows an accessor without a view and reads it as zeros; here it is refused along
        // with numbers out of range.
        if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(_source.bufferViews.size())) {
            fail(fmt::format("accessor {} has no buffer", index));
            return nullptr;
        }
        const tinygltf::BufferView& view = _source.bufferViews[accessor.bufferView];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(_source.buffers.size())) {
            fail(fmt::format("accessor {} has no buffer", index));
            return nullptr;
        }
        const auto& buffer = _source.buffers[view.buffer].data;
        const int componentBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int componentCount = tinygltf::GetNumComponentsInType(accessor.type);
        // Bytes in one element: three floats make 12, a 4 by 4 float matrix 64.
        const size_t size = static_cast<size_t>(componentBytes) * componentCount;
        count = accessor.count;
        // A stride of 0 means that the elements are packed tightly. Interleaved attributes give a
        // larger one.
        stride = view.byteStride ? view.byteStride : size;
        // The last element needs its own size but no full stride: three elements of 12 bytes, 16
        // apart, end at 16 * 2 + 12 = 44, not 48. Counting 48 would refuse valid interleaved
        // buffers.
        const size_t needed = count == 0 ? 0 : accessor.byteOffset + stride * (count - 1) + size;
        // The view is compared by subtraction, so that its offset and length cannot wrap round
        // when added. The test before it keeps the subtraction from going below zero. A stride
        // below the element size would make elements overlap and is refused too.
        if (stride < size || view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset ||
            needed > view.byteLength) {
            fail(fmt::format("accessor {} reaches past the end of its buffer", index));
            return nullptr;
        }
        // component decodes by these two fields, so its calls must come after elements for the
        // same accessor and before elements is called for another.
        _normalized = accessor.normalized;
        _componentType = accessor.componentType;
        return buffer.data() + view.byteOffset + accessor.byteOffset;
    }

    // Component `k` of element `i` as a float: integers as they are, or scaled to 0..1 when normalised.
    float component(const unsigned char* at, size_t i, size_t stride, int k) const {
        const unsigned char* element = at + i * stride;
        switch (_componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float value;
                // Copied rather than read through a cast pointer, since the element may lie at an
                // address not aligned for a float.
                std::memcpy(&value, element + 4 * k, sizeof value);
                return value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
                const float value = element[k];
                // Normalised, 255 becomes 1 and 51 becomes 0.2; a joint index of 51 that is not
                // normalised stays 51.
                return _normalized ? value / 255 : value;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t value;
                std::memcpy(&value, element + 2 * k, sizeof value);
                return _normalized ? value / 65535.f : value;
            }
            // Of the kinds that callers of read accept, unsigned 32-bit integers are the one left
            // for this case. They are not scaled.
            default: {
                uint32_t value;
                std::memcpy(&value, element + 4 * k, sizeof value);
                return static_cast<float>(value);
            }
        }
    }

    // Reads a whole accessor into vectors of N floats, whatever its stored component type. N must
    // agree with `type`, because elements checks the range for `type` while the loop reads N
    // components. On failure `out` is left as it was.
    template <int N>
    bool read(int index, int type, std::initializer_list<int> components, std::vector<glm::vec<N, float>>& out) {
        size_t count = 0, stride = 0;
        const unsigned char* at = elements(index, type, components, count, stride);
        if (!at) return false;
        out.resize(count);
        for (size_t i = 0; i < count; ++i) {
            for (int k = 0; k < N; ++k) out[i][k] = component(at, i, stride, k);
        }
        return true;
    }

    bool readFloats(int index, std::vector<float>& out) {
        // One-component vectors let plain numbers go through the same read as the vectors.
        std::vector<glm::vec1> values;
        if (!read<1>(index, TINYGLTF_TYPE_SCALAR, {TINYGLTF_COMPONENT_TYPE_FLOAT}, values)) return false;
        out.clear();
        for (const auto& value : values) out.push_back(value.x);
        return true;
    }

    // Copies names and rest transforms, links parents with children, then proves that the links
    // form trees and picks the roots. Later steps rely on the node numbers being the same as in
    // the source.
    bool readNodes(ModelData& model) {
        const int count = static_cast<int>(_source.nodes.size());
        // All nodes exist before the loop, because a child may come later in the list than the
        // parent that writes its number into it.
        model.nodes.resize(count);
        for (int i = 0; i < count; ++i) {
            const tinygltf::Node& from = _source.nodes[i];
            ModelNode& node = model.nodes[i];
            node.name = from.name;
            // A matrix is split into translation, rotation and scale, so that an animation can
            // replace one of them and leave the others. Skew and perspective are not kept.
            if (from.matrix.size() == 16) {
                const glm::mat4 matrix(glm::make_mat4(from.matrix.data()));
                glm::vec3 skew;
                glm::vec4 perspective;
                glm::decompose(matrix, node.rest.scale, node.rest.rotation, node.rest.translation, skew, perspective);
            }
            // Parts given separately are written after the matrix and replace what was split from
            // it. Absent parts keep their values.
            if (from.translation.size() == 3)
                node.rest.translation = glm::vec3(glm::make_vec3(from.translation.data()));
            if (from.scale.size() == 3) node.rest.scale = glm::vec3(glm::make_vec3(from.scale.data()));
            if (from.rotation.size() == 4) {
                // glTF stores x, y, z, w, but this constructor takes w first. A quarter turn about
                // z, stored as (0, 0, 0.707, 0.707), becomes quat(0.707, 0, 0, 0.707).
                node.rest.rotation =
                    glm::quat(static_cast<float>(from.rotation[3]), static_cast<float>(from.rotation[0]),
                              static_cast<float>(from.rotation[1]), static_cast<float>(from.rotation[2]));
            }
            for (const int child : from.children) {
                if (child < 0 || child >= count || child == i) return fail(fmt::format("node {} has a wrong child", i));
                // Also catches a child listed twice by the same node, since the first mention has
                // already set its parent.
                if (model.nodes[child].parent >= 0) return fail(fmt::format("node {} has two parents", child));
                model.nodes[child].parent = i;
                node.children.push_back(child);
            }
        }
        // A hierarchy with a loop has no root above the nodes of the loop.
        for (int i = 0; i < count; ++i) {
            int steps = 0;
            for (int up = model.nodes[i].parent; up >= 0; up = model.nodes[up].parent) {
                // Without a loop a node has fewer than `count` ancestors, so more steps prove one.
                // Two nodes that are each other's child fail at the third step. Without the limit
                // this walk would never end.
                if (++steps > count) return fail(fmt::format("node {} is its own ancestor", i));
            }
        }
        // A negative number means that the file names no default scene; the first one is then
        // shown.
        const int scene = _source.defaultScene >= 0 ? _source.defaultScene : 0;
        if (scene < static_cast<int>(_source.scenes.size())) {
            for (const int root : _source.scenes[scene].nodes) {
                // A root must have no parent, or its subtree would be reached both from the scene
                // and from that parent.
                if (root < 0 || root >= count || model.nodes[root].parent >= 0) {
                    return fail(fmt::format("the scene names node {} as a root", root));
                }
                model.roots.push_back(root);
            }
        } else {
            // With no such scene in the file, every node without a parent counts as a root.
            for (int i = 0; i < count; ++i) {
                if (model.nodes[i].parent < 0) model.roots.push_back(i);
            }
        }
        return true;
    }

    bool readSkins(ModelData& model) {
        for (const tinygltf::Skin& from : _source.skins) {
            ModelSkin& skin = model.skins.emplace_back();
            skin.name = from.name;
            for (const int joint : from.joints) {
                if (joint < 0 || joint >= static_cast<int>(model.nodes.size())) {
                    return fail(fmt::format("skin {} names a node that does not exist", from.name));
                }
                skin.joints.push_back(joint);
            }
            // Identity matrices stand in when the file gives none, as glTF prescribes. The list
            // thus has one matrix per joint in either case.
            skin.inverseBindMatrices.assign(skin.joints.size(), glm::mat4(1));
            if (from.inverseBindMatrices < 0) continue;
            size_t count = 0, stride = 0;
            const unsigned char* at =
                elements(from.inverseBindMatrices, TINYGLTF_TYPE_MAT4, {TINYGLTF_COMPONENT_TYPE_FLOAT}, count, stride);
            if (!at) return false;
            // Surplus matrices are ignored, but each joint needs its own.
            if (count < skin.joints.size()) return fail(fmt::format("skin {} has too few matrices", from.name));
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                float values[16];
                // Both glTF and glm store matrices column by column, so the 16 floats can be taken
                // over in order. The copy also avoids any demand on alignment.
                std::memcpy(values, at + j * stride, sizeof values);
                skin.inverseBindMatrices[j] = glm::make_mat4(values);
            }
        }
        return true;
    }

    // Fills one mesh from one primitive and checks that its arrays fit together. On failure the
    // mesh stays half filled, which does no harm because convert then drops the whole model.
    bool readPrimitive(const tinygltf::Primitive& primitive, ModelMesh& mesh) {
        const std::initializer_list<int> kFloat = {TINYGLTF_COMPONENT_TYPE_FLOAT};
        const std::initializer_list<int> kTexCoord = {TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT};
        const std::initializer_list<int> kJoints = {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT};
        // tinygltf uses -1 for a mode that is not set, and glTF's default is triangles.
        if (primitive.mode != kTriangles && primitive.mode != -1) {
            return fail(fmt::format("mesh {} is not made of triangles", mesh.name));
        }
        // Gives the accessor number of an attribute, or -1 when the primitive lacks it.
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        if (attribute("POSITION") < 0) return fail(fmt::format("mesh {} has no positions", mesh.name));
        if (!read<3>(attribute("POSITION"), TINYGLTF_TYPE_VEC3, kFloat, mesh.positions)) return false;
        const size_t vertices = mesh.positions.size();
        // An absent attribute passes and leaves its array empty; one that is present must be
        // readable.
        const auto optional = [&](const char* name, auto&& reader) {
            return attribute(name) < 0 || reader(attribute(name));
        };
        // read delivers floats, so joint numbers pass through a float vector first. They have at
        // most 16 bits, which a float holds exactly.
        std::vector<glm::vec4> joints;
        if (!optional("NORMAL", [&](int i) { return read<3>(i, TINYGLTF_TYPE_VEC3, kFloat, mesh.normals); }) ||
            !optional("TEXCOORD_0", [&](int i) { return read<2>(i, TINYGLTF_TYPE_VEC2, kTexCoord, mesh.texCoords); }) ||
            !optional("JOINTS_0", [&](int i) { return read<4>(i, TINYGLTF_TYPE_VEC4, kJoints, joints); }) ||
            !optional("WEIGHTS_0", [&](int i) { return read<4>(i, TINYGLTF_TYPE_VEC4, kTexCoord, mesh.weights); })) {
            return false;
        }
        for (const glm::vec4& joint : joints) mesh.joints.push_back(glm::u16vec4(joint));
        // The arrays run parallel to the positions, one entry per vertex. An empty one means that
        // the attribute is absent.
        for (const size_t size :
             {mesh.normals.size(), mesh.texCoords.size(), mesh.joints.size(), mesh.weights.size()}) {
            if (size != 0 && size != vertices)
                return fail(fmt::format("mesh {} has attributes of other lengths", mesh.name));
        }
        // Joint numbers and weights are of use only as a pair, so either one alone is refused.
        if (mesh.joints.empty() != mesh.weights.empty()) {
            return fail(fmt::format("mesh {} has joints without weights", mesh.name));
        }
        if (primitive.indices >= 0) {
            std::vector<glm::vec1> indices;
            if (!read<1>(primitive.indices, TINYGLTF_TYPE_SCALAR,
                         {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
                         indices)) {
                return false;
            }
            for (const auto& index : indices) mesh.indices.push_back(static_cast<uint32_t>(index.x));
        } else {
            // Without an index list the vertices form triangles in their order: 0, 1, 2, then 3,
            // 4, 5. Numbering them lets drawing rely on indices in both cases.
            for (uint32_t i = 0; i < vertices; ++i) mesh.indices.push_back(i);
        }
        if (mesh.indices.size() % 3 != 0) return fail(fmt::format("mesh {} has a broken triangle", mesh.name));
        for (const uint32_t index : mesh.indices) {
            // Checked here once, so that users of the mesh can look up a vertex by its index
            // without testing it again.
            if (index >= vertices) return fail(fmt::format("mesh {} names a vertex that does not exist", mesh.name));
        }
        // A material number past the list turns into -1, plain white, rather than refusing the
        // model.
        mesh.material = primitive.material < static_cast<int>(_source.materials.size()) ? primitive.material : -1;
        for (const glm::vec3& position : mesh.positions) mesh.box.add(position);
        return true;
    }

    // Walks the nodes rather than the source's meshes, so each use of a mesh gets its own copy
    // tied to its node. A mesh of two primitives placed by three nodes gives six entries.
    bool readMeshes(ModelData& model) {
        for (int node = 0; node < static_cast<int>(_source.nodes.size()); ++node) {
            const tinygltf::Node& from = _source.nodes[node];
            if (from.mesh < 0) continue;
            if (from.mesh >= static_cast<int>(_source.meshes.size()))
                return fail(fmt::format("node {} has no mesh", node));
            // A skin number past the list becomes -1, and the mesh is then merely placed by its
            // node.
            const int skin = from.skin < static_cast<int>(model.skins.size()) ? from.skin : -1;
            for (const tinygltf::Primitive& primitive : _source.meshes[from.mesh].primitives) {
                // The reference holds until the next emplace_back, which may move the whole array;
                // hence it is taken anew for each primitive.
                ModelMesh& mesh = model.meshes.emplace_back();
                mesh.name = _source.meshes[from.mesh].name;
                mesh.node = node;
                mesh.skin = skin;
                if (!readPrimitive(primitive, mesh)) return false;
                if (skin >= 0 && !mesh.joints.empty()) {
                    for (const auto& joint : mesh.joints) {
                        // Vertex joints count within the skin's own joint list, not among the
                        // nodes. With 20 joints, 19 passes and 20 fails. All four numbers of a
                        // vertex are checked, even those whose weight is zero.
                        if (glm::any(glm::greaterThanEqual(glm::uvec4(joint),
                                                           glm::uvec4(model.skins[skin].joints.size())))) {
                            return fail(fmt::format("mesh {} names a joint that its skin lacks", mesh.name));
                        }
                    }
                }
            }
        }
        return true;
    }

    bool readAnimations(ModelData& model) {
        using Path = ModelChannel::Path;
        using Interpolation = ModelChannel::Interpolation;
        for (const tinygltf::Animation& from : _source.animations) {
            // Added before its channels are read, so an animation whose channels are all skipped
            // still appears, with a duration of 0.
            ModelAnimation& animation = model.animations.emplace_back();
            animation.name = from.name;
            for (const tinygltf::AnimationChannel& channel : from.channels) {
                Path path;
                if (channel.target_path == "translation")
                    path = Path::Translation;
                else if (channel.target_path == "rotation")
                    path = Path::Rotation;
                else if (channel.target_path == "scale")
                    path = Path::Scale;
                else
                    continue;  // morph target weights: the meshes have none
                if (channel.target_node < 0 || channel.target_node >= static_cast<int>(model.nodes.size()) ||
                    channel.sampler < 0 || channel.sampler >= static_cast<int>(from.samplers.size())) {
                    return fail(
                        fmt::format("animation {} moves a node or uses a sampler that does not exist", from.name));
                }
                const tinygltf::AnimationSampler& sampler = from.samplers[channel.sampler];
                ModelChannel& to = animation.channels.emplace_back();
                to.node = channel.target_node;
                to.path = path;
                // Any other name, or none, falls back to linear, which is glTF's default.
                to.interpolation = sampler.interpolation == "STEP"          ? Interpolation::Step
                                   : sampler.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline
                                                                            : Interpolation::Linear;
                if (!readFloats(sampler.input, to.times)) return false;
                const bool rotation = path == Path::Rotation;
                if (rotation) {
                    if (!read<4>(sampler.output, TINYGLTF_TYPE_VEC4, {TINYGLTF_COMPONENT_TYPE_FLOAT}, to.values))
                        return false;
                } else {
                    std::vector<glm::vec3> values;
                    if (!read<3>(sampler.output, TINYGLTF_TYPE_VEC3, {TINYGLTF_COMPONENT_TYPE_FLOAT}, values))
                        return false;
                    // Widened to four components with w 0, so that all paths share one array type.
                    for (const auto& value : values) to.values.emplace_back(value, 0);
                }
                const size_t perKey = to.interpolation == Interpolation::CubicSpline ? 3 : 1;
                // Five keys need 5 values, or 15 with cubic splines, which store two tangents
                // beside each value. At least one key is required, since times.back() is taken
                // below.
                if (to.times.empty() || to.values.size() != to.times.size() * perKey) {
                    return fail(fmt::format("animation {} has keys without values", from.name));
                }
                // Rising order makes the last entry the latest key, on which the duration depends.
                // Equal neighbouring times are accepted.
                if (!std::is_sorted(to.times.begin(), to.times.end())) {
                    return fail(fmt::format("animation {} has keys out of order", from.name));
                }
                // The longest channel decides: channels ending at 1.5 and 2 seconds give 2.
                animation.duration = std::max(animation.duration, to.times.back());
            }
        }
        return true;
    }

    void readMaterials(ModelData& model) {
        for (const tinygltf::Material& from : _source.materials) {
            // Each source material gets an entry, even when its picture is skipped below, so the
            // material numbers stored in the meshes stay valid.
            ModelMaterial& material = model.materials.emplace_back();
            material.name = from.name;
            const auto& factor = from.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) material.baseColor = glm::vec4(factor[0], factor[1], factor[2], factor[3]);
            // The picture is found in two steps: the material names a texture, and the texture
            // names an image. Either may be missing.
            const int texture = from.pbrMetallicRoughness.baseColorTexture.index;
            if (texture < 0 || texture >= static_cast<int>(_source.textures.size())) continue;
            const int image = _source.textures[texture].source;
            if (image < 0 || image >= static_cast<int>(_source.images.size())) continue;
            const tinygltf::Image& picture = _source.images[image];
            // A URI without a colon is a path beside the model: "models/" and "fox.png" give
            // "models/fox.png". A colon marks a scheme, which cannot be a name on the search
            // paths.
            if (!picture.uri.empty() && picture.uri.find(':') == std::string::npos) {
                material.image = _folder + picture.uri;
            } else {
                // The encoded bytes that keepEncoded stored while the file was being loaded.
                material.embeddedImage.assign(picture.image.begin(), picture.image.end());
            }
        }
    }

    const tinygltf::Model& _source;
    std::string _folder;
    bool _normalized = false;
    int _componentType = 0;
};

}  // namespace

// Works in two stages: tinygltf reads the file with its buffers, then Converter checks and copies
// the result. Either stage may fail, and `error` is written only then. Warnings from tinygltf are
// not passed on.
std::optional<ModelData> ModelData::parse(std::string_view bytes, const std::string& folder, std::string* error) {
    tinygltf::TinyGLTF loader;
    // Both hooks must be set before loading, which already fetches outside buffers and hands over
    // the pictures.
    loader.SetFsCallbacks(packFiles());
    loader.SetImageLoader(keepEncoded, nullptr);
    tinygltf::Model source;
    std::string problem, warning;
    // The folder gets a closing slash because Converter joins it to picture names by plain
    // appending. An empty folder stays empty, as a slash would change the name.
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    bool loaded = false;
    try {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        loaded = bytes.starts_with(kBinaryMagic)
                     ? loader.LoadBinaryFromMemory(&source, &problem, &warning, data,
                                                   static_cast<unsigned>(bytes.size()), base)
                     : loader.LoadASCIIFromString(&source, &problem, &warning, bytes.data(),
                                                  static_cast<unsigned>(bytes.size()), base);
    } catch (const std::exception& thrown) {
        problem = thrown.what();
    }
    if (!loaded) {
        if (error) *error = problem.empty() ? "the file is not glTF" : problem;
        return std::nullopt;
    }
    Converter converter(source, base);
    auto model = converter.convert();
    // Converter sets a reason wherever a check of its own refuses the file.
    if (!model && error) *error = converter.error;
    return model;
}

std::optional<ModelData> ModelData::load(const std::string& name) {
    const std::optional<std::string> bytes = Files::instance().readRequired(name);
    // Nothing is logged at this point for a file that cannot be read; the message below is for one
    // that was read but refused.
    if (!bytes) return std::nullopt;
    std::string error;
    auto model = parse(*bytes, folderOf(name), &error);
    if (!model) logError("{} is not a model: {}", name, error);
    return model;
}

}  // namespace marevo
