#pragma once
// Screen texts composed from more than one localised key: feature-lock texts of requirements and
// effect descriptions with their numbers filled in and coloured.

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

class EffectDesc;
class VORequirement;

class LangHelper {
public:
    // "Complete map N", or the custom key's text with the same number.
    static std::string GetRegionLockString(std::int32_t value, const std::optional<std::string>& customLangKey = {});
    static std::string GetRequirement(const VORequirement& target,
                                      const std::optional<std::string>& customLevelLangKey = {});
    // The effect's description with its values in order, each in the colour.
    static std::string GetEffectDesc(const EffectDesc& effectDesc, glm::vec4 valueColor);
};

}  // namespace Game
