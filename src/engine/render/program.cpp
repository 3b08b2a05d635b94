/*
 * Builds GL programs from shader source, keeps the uniform values to draw with, and hands out
 * programs and shared states by name. ProgramCache makes a built-in program on first request by
 * joining the one vertex shader with the fragment shader chosen by name, and GLProgram::create
 * compiles and links it. A ProgramState holds its program and plain values; nothing reaches GL
 * until apply, which makes the program current and then sends each value. Creating, applying and
 * destroying programs need a current GL context, while setting uniforms does not.
 */
#include "engine/render/program.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace marevo {
namespace {

// The two varyings are the contract with the fragment shaders: one that reads them must declare
// them under the same names and types, or linking fails.
constexpr const char* kStandardVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kTexturedFragment = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }
)";

constexpr const char* kColorFragment = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor; }
)";

// The test is on the product of vertex and texture alpha, so a fading node loses pixels too. With
// a threshold of 0.5, texture alpha 0.8 at vertex alpha 0.6 gives 0.48 and is dropped. A threshold
// that was never set is 0 in GL, which drops only fully clear pixels.
constexpr const char* kAlphaTestFragment = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

// The three weights add up to 1, so white stays white, while pure red becomes 0.299. The sum is
// linear, so colours multiplied by their alpha stay correctly multiplied.
constexpr const char* kGreyFragment = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, color.a);
}
)";

// Answers 0 on failure, a name GL never gives to a shader. On success the caller owns the shader
// and has to delete it.
GLuint compile(GLenum kind, const std::string& source, const std::string& label) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        logError("GLProgram: the {} shader of \"{}\" does not compile: {}",
                 kind == GL_VERTEX_SHADER ? "vertex" : "fragment", label, log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// GL may hold several error flags, and each glGetError takes one. The first is logged and the rest
// are drained, so that the next check does not blame its own place for them.
bool checkGl(const char* where) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return true;
    logError("GL error 0x{:x} in {}", error, where);
    while (glGetError() != GL_NO_ERROR) {
    }
    return false;
}

GLProgram* GLProgram::create(const std::string& vertexSource, const std::string& fragmentSource,
                             const std::string& label) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, label);
    // The fragment shader is not tried after a failed vertex shader, so a zero here covers both
    // failures.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource, label) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute places are fixed at link time, so these calls must come before glLinkProgram. They
    // let one vertex layout serve all programs.
    glBindAttribLocation(program, kAttributePosition, kAttributePositionName);
    glBindAttribLocation(program, kAttributeColor, kAttributeColorName);
    glBindAttribLocation(program, kAttributeTexCoord, kAttributeTexCoordName);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes together with the program, so this
    // is right whether or not the link worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        logError("GLProgram: \"{}\" does not link: {}", label, log);
        glDeleteProgram(program);
        return nullptr;
    }
    GLProgram* result = make<GLProgram>();
    result->_name = program;
    return result;
}

GLProgram::~GLProgram() {
    if (_name) glDeleteProgram(_name);
}

// Locations do not change after linking, so each name is asked of GL once. A missing uniform is
// remembered as -1 as well.
GLint GLProgram::uniformLocation(const std::string& uniform) const {
    auto found = _locations.find(uniform);
    if (found != _locations.end()) return found->second;
    GLint location = glGetUniformLocation(_name, uniform.c_str());
    _locations[uniform] = location;
    return location;
}

void GLProgram::use() const { glUseProgram(_name); }

const char* GLProgram::standardVertexShader() { return kStandardVertex; }

// A null program gives a null state, so a state made here always has a program for apply to use.
ProgramState* ProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    ProgramState* state = make<ProgramState>();
    state->_program = program;
    return state;
}

ProgramState* ProgramState::create(const std::string& programName) {
    return create(ProgramCache::instance().get(programName));
}

// The type given here decides the GL call in apply: a float uniform needs 1.0f, since a plain 1 is
// stored as an int and sent with glUniform1i, which GL refuses for floats.
void ProgramState::setUniform(const std::string& name, int value) { _uniforms[name] = value; }
void ProgramState::setUniform(const std::string& name, float value) { _uniforms[name] = value; }
void ProgramState::setUniform(const std::string& name, std::vector<float> values) {
    _uniforms[name] = std::move(values);
}

void ProgramState::setUniformTexture(const std::string& name, Texture* texture, int unit) {
    _textures[name] = TextureSlot{texture, unit};
}

void ProgramState::apply() const {
    // Must come first: the glUniform calls below act on the program in use.
    _program->use();
    for (const auto& [name, value] : _uniforms) {
        const GLint location = _program->uniformLocation(name);
        // The program has no such uniform, or the compiler dropped it as unused; the value is
        // passed over silently.
        if (location < 0) continue;
        if (const int* i = std::get_if<int>(&value)) {
            glUniform1i(location, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            glUniform1f(location, *f);
        } else {
            const auto& v = std::get<std::vector<float>>(value);
            switch (v.size()) {
                case 1: glUniform1f(location, v[0]); break;
                case 2: glUniform2fv(location, 1, v.data()); break;
                case 3: glUniform3fv(location, 1, v.data()); break;
                case 4: glUniform4fv(location, 1, v.data()); break;
                // Sixteen values are a matrix in column order; ES 2 does not transpose on upload.
                case 16: glUniformMatrix4fv(location, 1, GL_FALSE, v.data()); break;
                default: break;
            }
        }
    }
    for (const auto& [name, slot] : _textures) {
        const GLint location = _program->uniformLocation(name);
        if (location < 0 || !slot.texture) continue;
        // The unit is made active before the bind, and the sampler then receives the unit's
        // number, not the texture's name.
        glActiveTexture(GL_TEXTURE0 + slot.unit);
        slot.texture->bind();
        glUniform1i(location, slot.unit);
    }
    // Unit 0 is made active again because the node's own texture belongs there.
    glActiveTexture(GL_TEXTURE0);
}

ProgramCache& ProgramCache::instance() {
    // Never deleted, so no program is destroyed at process exit, when the GL context may already
    // be gone.
    static auto* cache = new ProgramCache;
    return *cache;
}

GLProgram* ProgramCache::find(const std::string& name) const {
    auto found = _programs.find(name);
    return found != _programs.end() ? found->second.get() : nullptr;
}

// The map is searched first, so a program added under a built-in name takes the built-in's place.
// A program that fails to build is not stored, and the next call tries again.
GLProgram* ProgramCache::get(const std::string& name) {
    auto found = _programs.find(name);
    if (found != _programs.end()) return found->second.get();
    const char* fragment = name == kProgramTextured    ? kTexturedFragment
                           : name == kProgramColor     ? kColorFragment
                           : name == kProgramAlphaTest ? kAlphaTestFragment
                           : name == kProgramGrey      ? kGreyFragment
                                                       : nullptr;
    if (!fragment) {
        logError("ProgramCache: no program named \"{}\"", name);
        return nullptr;
    }
    GLProgram* program = GLProgram::create(kStandardVertex, fragment, name);
    if (program) _programs[name] = program;
    return program;
}

void ProgramCache::add(const std::string& name, GLProgram* program) {
    if (program) _programs[name] = program;
}

// Every caller gets the same object, which lets their nodes batch together; a uniform set on it
// would show in all of them.
ProgramState* ProgramCache::sharedState(const std::string& name) {
    auto found = _states.find(name);
    if (found != _states.end()) return found->second.get();
    ProgramState* state = ProgramState::create(get(name));
    if (state) _states[name] = state;
    return state;
}

// Only the cache's own references go. A program still held by a state elsewhere lives on, and the
// next get builds a new one.
void ProgramCache::clear() {
    _states.clear();
    _programs.clear();
}

}  // namespace marevo
