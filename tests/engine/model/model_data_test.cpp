/*
 * Checks that glTF models are read, posed and refused correctly, using one small model built in
 * code. ArmModel packs its numbers into a byte buffer, describes them in JSON, and hands out the
 * result as text with a buffer URI or as a binary file. Tests may alter its public pieces before
 * asking for that result, which is how the damaged models are made. The pose tests follow the data
 * further, from animation keys to local transforms, world matrices and the box around the skinned
 * triangle.
 */
#include "engine/model/model_data.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "support/encoded.h"
#include "support/paths.h"

namespace marevo {
namespace {

constexpr int kFloat = 5126, kUnsignedShort = 5123, kUnsignedByte = 5121;
// These count the constructor's calls of add from 0, so a call put in before them shifts both.
constexpr size_t kIndices = 5, kWaveTimes = 7;  // accessors of ArmModel

// A small skinned arm: a hip joint, an arm joint one unit to its right, and a triangle whose first corner follows
// the hip and whose other two follow the arm.
class ArmModel {
public:
    ArmModel() {
        const int positions = add(kFloat, "VEC3", std::vector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0});
        const int normals = add(kFloat, "VEC3", std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1});
        const int texCoords = add(kUnsignedByte, "VEC2", std::vector<uint8_t>{0, 0, 255, 0, 255, 255}, true, 2);
        const int joints = add(kUnsignedShort, "VEC4", std::vector<uint16_t>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
        // The third corner is shared evenly by its first two joints, the arm (1) and the hip (0),
        // so it follows the arm only halfway; the bent box further down depends on this.
        const int weights = add(kFloat, "VEC4", std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0});
        const int indices = add(kUnsignedShort, "SCALAR", std::vector<uint16_t>{0, 1, 2});
        glm::mat4 inverseArm = glm::translate(glm::mat4(1), glm::vec3(-1, 0, 0));
        std::vector<float> inverseBinds(16, 0);
        // Steps of 5 hit the diagonal of a 4 by 4 matrix kept as 16 floats, at 0, 5, 10 and 15,
        // which gives the hip the identity. The arm's matrix follows and undoes its rest place one
        // unit to the right.
        for (int i = 0; i < 4; ++i) inverseBinds[i * 5] = 1;
        inverseBinds.insert(inverseBinds.end(), &inverseArm[0][0], &inverseArm[0][0] + 16);
        const int binds = add(kFloat, "MAT4", inverseBinds);
        const int waveTimes = add(kFloat, "SCALAR", std::vector<float>{0, 1, 2});
        const float s = std::sqrt(0.5f);
        // glTF stores a quaternion as x, y, z, w. These keys turn about z by 0, 90 and 180
        // degrees, each with the sine of half its angle in z and the cosine in w; s is both for 45
        // degrees.
        const int waveTurns = add(kFloat, "VEC4", std::vector<float>{0, 0, 0, 1, 0, 0, s, s, 0, 0, 1, 0});
        const int stepTimes = add(kFloat, "SCALAR", std::vector<float>{0, 1});
        const int stepMoves = add(kFloat, "VEC3", std::vector<float>{0, 0, 0, 0, 5, 0});
        // A cubic spline has three vectors for each key: incoming tangent, value, outgoing
        // tangent. Here y leaves 0 at time 0 with slope 2 and arrives at 1 at time 1 with slope 0.
        const int jumpMoves =
            add(kFloat, "VEC3", std::vector<float>{0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
        meshJson = fmt::format(
            R"({{"name": "body", "primitives": [{{"attributes": {{"POSITION": {}, "NORMAL": {}, "TEXCOORD_0": {},
               "JOINTS_0": {}, "WEIGHTS_0": {}}}, "indices": {}, "material": 0}}]}})",
            positions, normals, texCoords, joints, weights, indices);
        skinJson = fmt::format(R"({{"name": "arm", "joints": [0, 1], "inverseBindMatrices": {}}})", binds);
        animationsJson = fmt::format(
            R"([{{"name": "wave", "samplers": [{{"input": {}, "output": {}}}, {{"input": {}, "output": {}, "interpolation": "STEP"}}],
                "channels": [{{"sampler": 0, "target": {{"node": 1, "path": "rotation"}}}},
                             {{"sampler": 1, "target": {{"node": 0, "path": "translation"}}}}]}},
               {{"name": "jump", "samplers": [{{"input": {}, "output": {}, "interpolation": "CUBICSPLINE"}}],
                "channels": [{{"sampler": 0, "target": {{"node": 0, "path": "translation"}}}}]}}])",
            waveTimes, waveTurns, stepTimes, stepMoves, stepTimes, jumpMoves);
    }

    /// The JSON of the model; its buffer at `uri`, or inside a binary file when the uri is empty.
    std::string json(const std::string& uri) const {
        // The text is put together anew at each call from the public members, so a piece altered
        // beforehand shows up in the result. bodyExtra is pasted behind another JSON member and
        // therefore has to begin with a comma.
        const std::string buffer = uri.empty() ? fmt::format(R"({{"byteLength": {}}})", bytes.size())
                                               : fmt::format(R"({{"byteLength": {}, "uri": "{}"}})", bytes.size(), uri);
        return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scene": 0, "scenes": [{{"nodes": [0, 2]}}],
  "nodes": [{{"name": "hip", "children": [1]}}, {{"name": "arm", {}}},
            {{"name": "body", "mesh": 0, "skin": 0{}}}],
  "meshes": [{}], "skins": [{}], "animations": {},
  "materials": [{{"name": "skin", "pbrMetallicRoughness": {{"baseColorFactor": [1, 0.5, 0.25, 1],
                 "baseColorTexture": {{"index": 0}}}}}}],
  "textures": [{{"source": 0}}], "images": [{{"uri": "chef.png"}}],
  "buffers": [{}], "bufferViews": [{}], "accessors": [{}]}})",
                           armPlace, bodyExtra, meshJson, skinJson, animationsJson, buffer, fmt::join(views, ", "),
                           fmt::join(accessors, ", "));
    }

    // A GLB is a 12-byte header and then chunks, each headed by 8 bytes for its length and kind.
    // Both chunks are padded to a multiple of 4, the text with spaces so that it stays valid JSON,
    // and the lengths count the padding.
    std::string glb() const {
        std::string text = json("");
        while (text.size() % 4) text += ' ';
        std::string binary = bytes;
        while (binary.size() % 4) binary += '\0';
        std::string file = "glTF";
        appendWord(file, 2);
        appendWord(file, static_cast<uint32_t>(12 + 8 + text.size() + 8 + binary.size()));
        appendWord(file, static_cast<uint32_t>(text.size()));
        file += "JSON" + text;
        appendWord(file, static_cast<uint32_t>(binary.size()));
        // The explicit 4 keeps the zero byte that belongs to the chunk's kind; built from a plain
        // C string it would be lost.
        file += std::string("BIN\0", 4) + binary;
        return file;
    }

    std::string bytes;
    std::vector<size_t> offsets;  // of each accessor's values in the buffer
    std::vector<std::string> views, accessors;
    std::string meshJson, skinJson, animationsJson, bodyExtra;
    std::string armPlace = R"("translation": [1, 0, 0])";

private:
    // Appends the values to the buffer, describes them with one view and one accessor, and returns
    // the accessor's number. The start is rounded up to 4 bytes because glTF wants components
    // aligned: the texture coordinates end at byte 78, so the joints start at 80.
    template <class T>
    int add(int componentType, const char* type, const std::vector<T>& values, bool normalized = false,
            int elementComponents = 0) {
        while (bytes.size() % 4) bytes += '\0';
        const size_t offset = bytes.size();
        offsets.push_back(offset);
        bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        // The digit in VEC2, VEC3 or VEC4 is the number of components, so the 9 floats of the
        // positions make a count of 3.
        const int components = elementComponents               ? elementComponents
                               : std::string(type) == "SCALAR" ? 1
                               : std::string(type) == "MAT4"   ? 16
                                                               : type[3] - '0';
        views.push_back(
            fmt::format(R"({{"buffer": 0, "byteOffset": {}, "byteLength": {}}})", offset, values.size() * sizeof(T)));
        accessors.push_back(fmt::format(
            R"({{"bufferView": {}, "componentType": {}, "count": {}, "type": "{}", "normalized": {}}})",
            views.size() - 1, componentType, values.size() / components, type, normalized ? "true" : "false"));
        return static_cast<int>(accessors.size() - 1);
    }
    // Copies the word in the host's byte order; GLB is little-endian, so this builder expects a
    // host that is too.
    static void appendWord(std::string& file, uint32_t word) { file.append(reinterpret_cast<const char*>(&word), 4); }
};

std::string dataUri(const std::string& bytes) { return "data:application/octet-stream;base64," + test::base64(bytes); }

void expectNear(glm::vec3 actual, glm::vec3 wanted, const char* what) {
    EXPECT_LT(glm::length(actual - wanted), 1e-4f) << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(ModelData, MeshesSkinsJointsAndMaterialsAreRead) {
    const ArmModel arm;
    std::string error;
    const auto model = ModelData::parse(arm.json(dataUri(arm.bytes)), "models", &error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->nodes.size(), 3u);
    EXPECT_EQ(model->nodes[1].name, "arm");
    EXPECT_EQ(model->nodes[1].parent, 0);
    EXPECT_EQ(model->nodes[0].children, std::vector<int>{1});
    EXPECT_EQ(model->roots, (std::vector<int>{0, 2}));
    expectNear(model->nodes[1].rest.translation, {1, 0, 0}, "rest");

    ASSERT_EQ(model->meshes.size(), 1u);
    const ModelMesh& mesh = model->meshes[0];
    EXPECT_EQ(mesh.node, 2);
    EXPECT_EQ(mesh.skin, 0);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.positions[2], glm::vec3(1, 1, 0));
    EXPECT_EQ(mesh.normals[0], glm::vec3(0, 0, 1));
    EXPECT_EQ(mesh.texCoords[1], glm::vec2(1, 0)) << "normalised bytes become 0 to 1";
    EXPECT_EQ(mesh.joints[1], glm::u16vec4(1, 0, 0, 0));
    EXPECT_EQ(mesh.weights[2], glm::vec4(0.5f, 0.5f, 0, 0));
    expectNear(mesh.box.max, {1, 1, 0}, "box");

    ASSERT_EQ(model->skins.size(), 1u);
    EXPECT_EQ(model->skins[0].joints, (std::vector<int>{0, 1}));
    expectNear(glm::vec3(model->skins[0].inverseBindMatrices[1][3]), {-1, 0, 0}, "inverse bind");

    ASSERT_EQ(model->materials.size(), 1u);
    EXPECT_EQ(model->materials[0].baseColor, glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(model->materials[0].image, "models/chef.png") << "found beside the model";
    EXPECT_EQ(model->animation()->name, "wave");
    EXPECT_EQ(model->animation("jump")->duration, 1);
    EXPECT_EQ(model->animation("run"), nullptr);
}

TEST(ModelData, APoseIsSampledAtAnyMomentOfAnAnimation) {
    const ArmModel arm;
    const auto model = ModelData::parse(arm.json(dataUri(arm.bytes)), "");
    ASSERT_TRUE(model);
    const ModelAnimation& wave = *model->animation("wave");
    EXPECT_EQ(wave.duration, 2);
    // For a turn about z, z holds the sine and w the cosine of half the angle, so twice their
    // atan2 gives the whole angle.
    const auto angleOf = [&](float seconds) {
        const glm::quat turn = model->pose(wave, seconds)[1].rotation;
        return glm::degrees(2 * std::atan2(turn.z, turn.w));
    };
    EXPECT_NEAR(angleOf(0.5f), 45, 1e-3) << "turns are interpolated on the sphere";
    EXPECT_NEAR(angleOf(1.5f), 135, 1e-3);
    EXPECT_NEAR(angleOf(-1), 0, 1e-3) << "before the first key it holds the first";
    EXPECT_NEAR(angleOf(9), 180, 1e-3) << "after the last key it holds the last";
    EXPECT_EQ(model->pose(wave, 0.99f)[0].translation.y, 0) << "a step holds until the next key";
    EXPECT_EQ(model->pose(wave, 1)[0].translation.y, 5);
    // Halfway through, the end value weighs a half and the outgoing tangent an eighth: 0.5 * 1 +
    // 0.125 * 2 = 0.75.
    EXPECT_NEAR(model->pose(*model->animation("jump"), 0.5f)[0].translation.y, 0.75f, 1e-5) << "Hermite with tangents";
    expectNear(model->pose(wave, 0.5f)[1].translation, {1, 0, 0}, "what no channel moves keeps its rest");

    // A quarter turn of the arm bends the triangle's arm corners around the arm joint.
    const std::vector<glm::mat4> world = model->worldMatrices(model->pose(wave, 1));
    expectNear(glm::vec3(world[1][3]), {1, 5, 0}, "the arm rides on the moved hip");
    const ModelBox rest = model->box(model->worldMatrices(model->restPose()));
    expectNear(rest.min, {0, 0, 0}, "rest min");
    expectNear(rest.max, {1, 1, 0}, "rest max");
    // The first corner rises with the hip to (0, 5, 0), and the second sits on the arm joint at
    // (1, 5, 0). The arm would put the third at (0, 5, 0) and the hip at (1, 6, 0); half of each
    // is (0.5, 5.5, 0), which sets the top of the box.
    const ModelBox bent = model->box(world);
    expectNear(bent.min, {0, 5, 0}, "bent min");
    expectNear(bent.max, {1, 5.5f, 0}, "bent max");
}

TEST(ModelData, ANodePlacedByAMatrixIsTakenApart) {
    ArmModel arm;
    // The matrix is written column by column: x goes to (0, 2, 0), y to (-2, 0, 0) and z to (0, 0,
    // 2), so the scale is the length of each column, and the last column is the translation.
    arm.armPlace = R"("matrix": [0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 1])";  // twice the size, a quarter turn
    const auto model = ModelData::parse(arm.json(dataUri(arm.bytes)), "");
    ASSERT_TRUE(model);
    const ModelTransform& rest = model->nodes[1].rest;
    expectNear(rest.translation, {1, 0, 0}, "translation");
    expectNear(rest.scale, {2, 2, 2}, "scale");
    expectNear(rest.rotation * glm::vec3(1, 0, 0), {0, 1, 0}, "rotation");
    const glm::mat4 world = model->worldMatrices(model->restPose())[1];
    // The point is doubled and turned to (0, 2, 0), then moved by one to the right.
    expectNear(glm::vec3(world * glm::vec4(1, 0, 0, 1)), {1, 2, 0}, "the matrix again");
}

TEST(ModelData, BinaryFilesAndBuffersBesideTheModelComeThroughThePack) {
    const ArmModel arm;
    test::TempFolder pack;
    pack.write("models/arm.glb", arm.glb());
    // The buffer's uri is relative to the model, so arm.bin has to be found as models/arm.bin.
    pack.write("models/arm.gltf", arm.json("arm.bin"));
    pack.write("models/arm.bin", arm.bytes);
    Files::instance().setSearchPaths({pack.path()});
    for (const char* name : {"models/arm.glb", "models/arm.gltf"}) {
        const auto model = ModelData::load(name);
        ASSERT_TRUE(model) << name;
        EXPECT_EQ(model->meshes[0].positions[1], glm::vec3(1, 0, 0)) << name;
        EXPECT_EQ(model->animations.size(), 2u) << name;
    }
}

TEST(ModelData, DamagedModelsAreRefusedWithAReason) {
    // Each change works on a fresh model before its JSON is built, and the strings it searches for
    // must match ArmModel's output to the character. A count of 300 asks for 3600 bytes from a
    // view of 36. The corner case sets the low byte of the third index to 7, where only corners 0
    // to 2 exist.
    const struct {
        const char* damage;
        std::function<void(ArmModel&)> change;
        const char* reason;
    } cases[] = {
        {"an accessor longer than its buffer",
         [](ArmModel& m) { m.accessors[0].replace(m.accessors[0].find("\"count\": 3"), 10, "\"count\": 300"); },
         "past the end"},
        {"a corner that does not exist", [](ArmModel& m) { m.bytes[m.offsets[kIndices] + 4] = 7; }, "does not exist"},
        {"indices of floats",
         [](ArmModel& m) { m.accessors[kIndices].replace(m.accessors[kIndices].find("5123"), 4, "5126"); },
         "another kind"},
        {"a node with two parents", [](ArmModel& m) { m.bodyExtra = R"(, "children": [1])"; }, "two parents"},
        {"a joint the skin lacks", [](ArmModel& m) { m.skinJson.replace(m.skinJson.find("[0, 1]"), 6, "[0]"); },
         "skin lacks"},
        {"keys out of order",
         [](ArmModel& m) {
             // The second key lies 4 bytes in, so the times become 0, 7, 2.
             const float late = 7;
             std::memcpy(m.bytes.data() + m.offsets[kWaveTimes] + 4, &late, sizeof late);
         },
         "out of order"},
        {"lines instead of triangles",
         [](ArmModel& m) { m.meshJson.replace(m.meshJson.find("\"indices\""), 9, "\"mode\": 1, \"indices\""); },
         "not made of triangles"},
    };
    for (const auto& [damage, change, reason] : cases) {
        ArmModel arm;
        change(arm);
        std::string error;
        EXPECT_FALSE(ModelData::parse(arm.json(dataUri(arm.bytes)), "", &error)) << damage;
        EXPECT_NE(error.find(reason), std::string::npos) << damage << ": " << error;
    }
    const ArmModel arm;
    const std::string whole = arm.json(dataUri(arm.bytes));
    // The last character of the JSON is its outermost closing brace, so no shorter piece is
    // complete; the empty text is tried as well.
    for (size_t length = 0; length < whole.size(); length += 97) {
        EXPECT_FALSE(ModelData::parse(whole.substr(0, length), "")) << length;
    }
    const std::string glb = arm.glb();
    // 61 leaves a remainder of 1 when divided by 4, so successive cuts fall at each alignment in
    // turn.
    for (size_t length = 0; length < glb.size(); length += 61) {
        EXPECT_FALSE(ModelData::parse(glb.substr(0, length), "")) << length;
    }
}

TEST(ModelData, AMissingModelLogsOneLineNamingIt) {
    test::TempFolder pack;
    Files::instance().setSearchPaths({pack.path()});
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    EXPECT_FALSE(ModelData::load("models/none.glb"));
    // The sink has to be gone before errors is, and the assertion after it may leave the test
    // early.
    setLogSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("models/none.glb"), std::string::npos);
}

}  // namespace
}  // namespace marevo
