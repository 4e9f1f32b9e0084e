#pragma once
// What a renderer draws a mesh with: a shader and the values of its named properties (floats,
// colours, textures), keywords and a render queue. Copying a material makes an independent copy,
// which is how variants (see-through, stealth, dissolve) are made from a figure's own look.
// Blending follows the properties "_SrcBlend", "_DstBlend" and "_ZWrite", so turning a material
// see-through is a matter of setting them.
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// Blend factors as the "_SrcBlend" and "_DstBlend" properties number them.
enum class BlendFactor : int {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    explicit Material(const std::string& shaderName, std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // Property names map to small integers once per process, so that hot paths compare numbers.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    // Changing the shader keeps the values of properties both shaders have.
    void SetShader(std::shared_ptr<Shader> shader);

    // Whether the shader has the property (of any type).
    bool HasProperty(int id) const;
    bool HasFloat(int id) const;
    bool HasColor(int id) const;
    bool HasTexture(int id) const;

    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    glm::vec4 GetColor(int id) const;
    void SetColor(int id, glm::vec4 value);
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }

    int GetRenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool IsTransparent() const { return renderQueue_ >= 2500; }

    BlendFactor SrcBlend() const;
    BlendFactor DstBlend() const;
    bool ZWrite() const;

    // Values by id, for binding; properties never set keep the shader's defaults.
    const std::map<int, glm::vec4>& Values() const { return values_; }
    const std::map<int, std::shared_ptr<Texture>>& Textures() const { return textures_; }

private:
    std::shared_ptr<Shader> shader_;
    std::string name_;
    std::map<int, glm::vec4> values_;
    std::map<int, std::shared_ptr<Texture>> textures_;
    std::set<std::string> keywords_;
    int renderQueue_ = RenderQueue::Geometry;
};

}  // namespace platform
