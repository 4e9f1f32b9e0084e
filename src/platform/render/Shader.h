#pragma once
// A named GPU program of one or more passes, with the properties a material of it carries and
// their defaults. The render layer's own shaders are all built in and found by name; their names
// begin with Shader::BuiltinPrefix. Programs compile on first use or all at once in WarmUp.
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class PropertyType { Float, Colour, Texture };

struct ShaderProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    glm::vec4 defaultValue{0.0f};  // floats use x
    int id = 0;                    // Material::PropertyToID(name)
};

enum class VertexLayout { Mesh, Sprite };

struct ShaderPass {
    std::string vertexSource;
    std::string fragmentSource;
    bool outline = false;  // inverted hull: front faces culled, drawn after the main pass
};

class Shader {
public:
    static constexpr const char* BuiltinPrefix = "Ember/";

    Shader(std::string name, VertexLayout layout, std::vector<ShaderPass> passes,
           std::vector<ShaderProperty> properties, int renderQueue);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    VertexLayout Layout() const { return layout_; }
    const std::vector<ShaderProperty>& Properties() const { return properties_; }
    const ShaderProperty* FindProperty(int id) const;
    int DefaultRenderQueue() const { return renderQueue_; }
    std::size_t PassCount() const { return passes_.size(); }
    const ShaderPass& Pass(std::size_t index) const { return passes_.at(index); }

    // The linked program of a pass; compiles it on first use. 0 with rendering off.
    unsigned Program(std::size_t pass);
    // The uniform location of a name in a pass's program, cached; -1 when the program lacks it.
    int Uniform(std::size_t pass, const std::string& name);

    // Looks up a built-in shader; throws std::out_of_range naming an unknown one.
    static const std::shared_ptr<Shader>& Find(const std::string& name);
    static std::vector<std::shared_ptr<Shader>> All();

private:
    struct Compiled;
    std::string name_;
    VertexLayout layout_;
    std::vector<ShaderPass> passes_;
    std::vector<ShaderProperty> properties_;
    int renderQueue_;
    std::vector<std::unique_ptr<Compiled>> compiled_;
};

}  // namespace platform
