/*
 * Compiles and links a shader's passes on demand and caches the programs and their uniform
 * locations. Each pass has one Compiled record at the same index as in passes_. Program fills the
 * record and Uniform reads it, so Program has to run first for a pass. A record belongs to one
 * GraphicsDevice generation; when Program sees another, it resets the record, cached locations
 * included, and compiles afresh.
 */
#include "platform/render/Shader.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Material.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <unordered_map>

namespace platform {

// The tried flag tells a pass that failed from one not yet attempted, since program is 0 in both
// cases.
struct Shader::Compiled {
    GLuint program = 0;
    bool tried = false;
    std::uint32_t generation = 0;
    std::unordered_map<std::string, GLint> uniforms;
};

namespace {

GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("Shader " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " stage does not compile: " + log);
    }
    return shader;
}

// Gives each layout fixed attribute slots. This has to run before glLinkProgram, because bindings
// take effect only at linking.
void BindAttributes(GLuint program, VertexLayout layout) {
    if (layout == VertexLayout::Mesh) {
        glBindAttribLocation(program, 0, "a_Position");
        glBindAttribLocation(program, 1, "a_Normal");
        glBindAttribLocation(program, 2, "a_UV");
        glBindAttribLocation(program, 3, "a_Bone");
        glBindAttribLocation(program, 4, "a_Outline");
    } else {
        glBindAttribLocation(program, 0, "a_Position");
        glBindAttribLocation(program, 1, "a_UV");
        glBindAttribLocation(program, 2, "a_Color");
    }
}

}  // namespace

Shader::Shader(std::string name, VertexLayout layout, std::vector<ShaderPass> passes,
               std::vector<ShaderProperty> properties, int renderQueue)
    : name_(std::move(name)),
      layout_(layout),
      passes_(std::move(passes)),
      properties_(std::move(properties)),
      renderQueue_(renderQueue) {
    for (auto& property : properties_) property.id = Material::PropertyToID(property.name);
    for (std::size_t i = 0; i < passes_.size(); ++i) compiled_.push_back(std::make_unique<Compiled>());
}

Shader::~Shader() {
    if (GraphicsDevice::RenderingOff()) return;
    for (auto& c : compiled_) {
        // A program from another generation is left alone, as its number may not name the same
        // object in the current one.
        if (c->program && c->generation == GraphicsDevice::Generation()) glDeleteProgram(c->program);
    }
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (const auto& property : properties_) {
        if (property.id == id) return &property;
    }
    return nullptr;
}

unsigned Shader::Program(std::size_t pass) {
    if (GraphicsDevice::RenderingOff()) return 0;
    auto& compiled = *compiled_.at(pass);
    if (compiled.generation != GraphicsDevice::Generation())
        compiled = Compiled{0, false, GraphicsDevice::Generation(), {}};
    if (compiled.tried) return compiled.program;
    // Set before compiling, so a pass that fails throws once; later calls return 0 until the
    // generation changes, rather than compiling again.
    compiled.tried = true;
    const auto& source = passes_[pass];
    GLuint vs = CompileStage(GL_VERTEX_SHADER, source.vertexSource, name_);
    GLuint fs = 0;
    try {
        fs = CompileStage(GL_FRAGMENT_SHADER, source.fragmentSource, name_);
    } catch (...) {
        // The vertex stage already exists when the fragment stage fails, so it is released before
        // the error goes on.
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    BindAttributes(program, layout_);
    glLinkProgram(program);
    // Shaders still attached are only marked here; GL frees them when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error("Shader " + name_ + " does not link: " + log);
    }
    compiled.program = program;
    return program;
}

int Shader::Uniform(std::size_t pass, const std::string& name) {
    auto& compiled = *compiled_.at(pass);
    auto it = compiled.uniforms.find(name);
    if (it != compiled.uniforms.end()) return it->second;
    // Without a program the answer is -1 and GL is not called. A -1 is cached like any other
    // location, and glUniform calls ignore it.
    const GLint location = compiled.program ? glGetUniformLocation(compiled.program, name.c_str()) : -1;
    compiled.uniforms.emplace(name, location);
    return location;
}

}  // namespace platform
