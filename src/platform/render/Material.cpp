/*
 * Keeps a material's property values by integer id and derives its blend state from them. Names
 * become ids through one locked, process-wide table, while the values sit in two maps, one for
 * textures and one for vec4s that serve floats and colours alike. SetShader fills in defaults from
 * the shader's property list, and the Has queries ask the shader, not the maps. Constructors and
 * SetShader refuse a null shader, so the other methods use shader_ unchecked.
 */
#include "platform/render/Material.h"

#include <cmath>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace platform {
namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // deque: references stay valid as it grows
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

int Id(const char* name) { return Material::PropertyToID(name); }

// A blend property holds a float; anything outside the enumeration falls back to the given factor.
BlendFactor ToBlend(float value, BlendFactor fallback) {
    // Written as a negated range test so that NaN, which fails every comparison, also takes the
    // fallback. Inside the range the value is rounded: 4.6 becomes 5, SrcAlpha.
    if (!(value >= 0.0f && value <= 10.0f)) return fallback;
    return static_cast<BlendFactor>(std::lround(value));
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
    auto& table = Names();
    std::lock_guard lock(table.mutex);
    const std::string key(name);
    auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    // Ids count from 1, so the first name gets 1 and sits at index 0, and 0 is never a valid id.
    const int id = static_cast<int>(table.names.size()) + 1;
    table.names.push_back(key);
    table.ids.emplace(key, id);
    return id;
}

const std::string& Material::PropertyName(int id) {
    auto& table = Names();
    std::lock_guard lock(table.mutex);
    if (id < 1 || static_cast<std::size_t>(id) > table.names.size()) {
        throw std::out_of_range("Unknown material property id " + std::to_string(id));
    }
    // The reference outlives the lock, which works because names are only ever appended and a
    // deque does not move its elements when it grows at the end.
    return table.names[static_cast<std::size_t>(id) - 1];
}

Material::Material(std::shared_ptr<Shader> shader, std::string name) : name_(std::move(name)) {
    if (!shader) throw std::invalid_argument("Material " + name_ + " needs a shader");
    SetShader(std::move(shader));
    // The queue is taken from the shader only here; a later SetShader leaves it as it is.
    renderQueue_ = shader_->DefaultRenderQueue();
}

Material::Material(const std::string& shaderName, std::string name)
    : Material(Shader::Find(shaderName), std::move(name)) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("Material " + name_ + " needs a shader");
    shader_ = std::move(shader);
    // try_emplace leaves existing entries alone, so values already set survive and only new
    // properties get defaults. Values the new shader lacks stay in the maps too and apply again if
    // a shader with those properties returns.
    for (const auto& property : shader_->Properties()) {
        if (property.type == PropertyType::Texture) {
            textures_.try_emplace(property.id, nullptr);
        } else {
            values_.try_emplace(property.id, property.defaultValue);
        }
    }
}

bool Material::HasProperty(int id) const { return shader_->FindProperty(id) != nullptr; }

bool Material::HasFloat(int id) const {
    const auto* p = shader_->FindProperty(id);
    return p && p->type == PropertyType::Float;
}

bool Material::HasColor(int id) const {
    const auto* p = shader_->FindProperty(id);
    return p && p->type == PropertyType::Colour;
}

bool Material::HasTexture(int id) const {
    const auto* p = shader_->FindProperty(id);
    return p && p->type == PropertyType::Texture;
}

float Material::GetFloat(int id) const {
    auto it = values_.find(id);
    // Floats live in the x component; an id with no stored value reads as 0.
    return it == values_.end() ? 0.0f : it->second.x;
}

void Material::SetFloat(int id, float value) { values_[id] = glm::vec4(value, 0.0f, 0.0f, 0.0f); }

glm::vec4 Material::GetColor(int id) const {
    auto it = values_.find(id);
    return it == values_.end() ? glm::vec4(0.0f) : it->second;
}

void Material::SetColor(int id, glm::vec4 value) { values_[id] = value; }

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) { textures_[id] = std::move(texture); }

// A value set under this id counts only if the shader declares the property as a float. The
// defaults, One here and Zero in DstBlend, make the drawn colour replace what is there.
BlendFactor Material::SrcBlend() const {
    static const int id = Id("_SrcBlend");
    return HasFloat(id) ? ToBlend(GetFloat(id), BlendFactor::One) : BlendFactor::One;
}

BlendFactor Material::DstBlend() const {
    static const int id = Id("_DstBlend");
    return HasFloat(id) ? ToBlend(GetFloat(id), BlendFactor::Zero) : BlendFactor::Zero;
}

bool Material::ZWrite() const {
    static const int id = Id("_ZWrite");
    return HasFloat(id) ? GetFloat(id) >= 0.5f : true;
}

}  // namespace platform
