// GL programs, the uniform values a node draws with, and the engine's built-in programs.
#pragma once

#include "engine/base/ref.h"
#include "engine/render/gl.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace marevo {

class Texture;

/// The vertex attributes every program of the engine reads.
inline constexpr GLuint kAttributePosition = 0;
inline constexpr GLuint kAttributeColor = 1;
inline constexpr GLuint kAttributeTexCoord = 2;
inline constexpr const char* kAttributePositionName = "a_position";
inline constexpr const char* kAttributeColorName = "a_color";
inline constexpr const char* kAttributeTexCoordName = "a_texCoord";
/// Uniforms that the renderer sets itself: the projection of the current target and the texture on unit 0.
inline constexpr const char* kUniformProjection = "u_projection";
inline constexpr const char* kUniformTexture = "u_texture";
/// The alpha-test program's threshold: a pixel counts when its alpha is above it.
inline constexpr const char* kUniformAlphaThreshold = "u_alphaThreshold";

/// Built-in programs, by name in the program cache.
inline constexpr const char* kProgramTextured = "textured";     // texture times vertex colour
inline constexpr const char* kProgramColor = "color";           // vertex colour alone
inline constexpr const char* kProgramAlphaTest = "alpha_test";  // textured, dropping pixels at or below a threshold
inline constexpr const char* kProgramGrey = "grey";             // textured, turned to its grey value, alpha kept

/// A linked GL program. Its vertex shader receives positions in world points and the projection in
/// `u_projection`; its fragment shader may use `u_texture`, `v_fragmentColor` and `v_texCoord`.
class GLProgram : public Ref {
public:
    /// Null, with an error logged that names `label`, when a shader does not compile or the program does not link.
    static GLProgram* create(const std::string& vertexSource, const std::string& fragmentSource,
                             const std::string& label = "program");
    GLProgram() = default;
    ~GLProgram() override;

    GLuint name() const { return _name; }
    /// -1 when the program has no such uniform.
    GLint uniformLocation(const std::string& uniform) const;
    void use() const;

    /// The engine's standard vertex shader, for custom fragment shaders.
    static const char* standardVertexShader();

private:
    GLuint _name = 0;
    mutable std::map<std::string, GLint> _locations;
};

/// A program with the values of its own uniforms. Nodes that share a program state are batched together; two nodes
/// with equal values but separate states are drawn in separate calls.
class ProgramState : public Ref {
public:
    static ProgramState* create(GLProgram* program);
    /// A state of a program from the cache.
    static ProgramState* create(const std::string& programName);
    GLProgram* program() const { return _program.get(); }

    using Value = std::variant<int, float, std::vector<float>>;  // a vector of 2, 3, 4 or 16 floats
    void setUniform(const std::string& name, int value);
    void setUniform(const std::string& name, float value);
    /// vec2, vec3, vec4 or mat4 by the count of values.
    void setUniform(const std::string& name, std::vector<float> values);
    /// A texture on a unit from 1 up (unit 0 is the node's own).
    void setUniformTexture(const std::string& name, Texture* texture, int unit);

    /// Uses the program and sets every stored uniform and texture.
    void apply() const;

private:
    RefPtr<GLProgram> _program;
    std::map<std::string, Value> _uniforms;
    struct TextureSlot {
        RefPtr<Texture> texture;
        int unit;
    };
    std::map<std::string, TextureSlot> _textures;
};

/// Programs by name: the built-in ones are there from the first use; the game may add its own.
class ProgramCache {
public:
    static ProgramCache& instance();
    /// Null, with an error logged, for an unknown name.
    GLProgram* get(const std::string& name);
    /// A program that was added under that name, or null, without a word: for caches built on this one.
    GLProgram* find(const std::string& name) const;
    void add(const std::string& name, GLProgram* program);
    /// One shared state for each built-in program, with no uniforms of its own.
    ProgramState* sharedState(const std::string& name);
    /// Forgets everything; the built-in programs are made again on the next use. For a lost GL context and tests.
    void clear();

private:
    ProgramCache() = default;
    std::map<std::string, RefPtr<GLProgram>> _programs;
    std::map<std::string, RefPtr<ProgramState>> _states;
};

}  // namespace marevo
