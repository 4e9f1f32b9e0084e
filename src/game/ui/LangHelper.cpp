#include "game/ui/LangHelper.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/config/VORequirement.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/lang/Lang.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace Game {

using Hollowgate::Lang;

std::string LangHelper::GetRegionLockString(std::int32_t value, const std::optional<std::string>& customLangKey) {
    return Lang::Instance().getReplaceString(customLangKey.value_or("req_region"), "__VALUE__", std::to_string(value));
}

std::string LangHelper::GetRequirement(const VORequirement& target,
                                       const std::optional<std::string>& customLevelLangKey) {
    const auto& lang = Lang::Instance();
    switch (target.Variance) {
        case VORequirement::LEVEL: return GetRegionLockString(target.IntValue, customLevelLangKey);
        case VORequirement::HERO:
            return lang.getReplaceString("req_hero", "__KIND__", lang.GetString(target.StringValue));
        case VORequirement::HERO_LEVEL:
            return lang.getReplaceString("req_hero_level", {{"__KIND__", lang.GetString(target.StringValue)},
                                                            {"__VALUE__", std::to_string(target.IntValue)}});
        case VORequirement::ANY_HERO_LEVEL:
            return lang.getReplaceString("req_any_hero_level", "__VALUE__", std::to_string(target.IntValue));
        default: return lang.GetString("req_unknown");
    }
}

std::string LangHelper::GetEffectDesc(const EffectDesc& effectDesc, glm::vec4 valueColor) {
    std::vector<std::pair<std::string, std::string>> table;
    if (effectDesc.Values) {
        int n = 0;
        for (const auto& value : *effectDesc.Values)
            table.emplace_back(fmt::format("__VALUE{}__", ++n), UIHelper::GetColoredString(value, valueColor));
    }
    return Lang::Instance().getReplaceString(effectDesc.Kind + "_desc", table);
}

}  // namespace Game
