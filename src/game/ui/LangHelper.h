#pragma once
// Every screen text that is more than one localised key: names of items, units, hero classes and
// spells, descriptions of effects and spells with their numbers filled in and coloured, the texts of
// feature locks, the clean-up of doubled percent signs, and the inline pictures that "__ICON_NAME__"
// markers stand for. Stateless but for the list of shipped languages, built on first use.

#include "hollowgate/lang/Lang.h"
#include "platform/core/OrderedMap.h"

#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class EffectDesc;
class Unit;
class VOCombatSpell;
class VORequirement;

class LangHelper {
public:
    using Locale = Hollowgate::Lang::Locale;
    using LocaleEntry = std::pair<std::string, int>;  // display name, sort order
    using Placeholders = std::vector<std::pair<std::string, std::string>>;

    static const platform::OrderedMap<Locale, LocaleEntry>& SupportedLocales();
    // The languages the game ships, in the settings' order; built once.
    static const platform::OrderedMap<Locale, LocaleEntry>& EnabledLocales();
    static const std::vector<std::pair<std::string, std::string>>& GlobalReplaceDict();

    static std::string GetValueString(const std::string& value, std::optional<glm::vec4> color);
    static std::string GetEffectDesc(const EffectDesc& effectDesc, std::optional<glm::vec4> valueColor = std::nullopt,
                                     const std::string& replaceKind = {});
    static std::pair<std::string, Placeholders> GetEffectDescInternal(const EffectDesc& effectDesc,
                                                                      std::optional<glm::vec4> valueColor,
                                                                      const std::string& replaceKind);
    static std::string GetSpellDesc(Unit& unit, const VOCombatSpell& spellConf, std::optional<glm::vec4> valueColor,
                                    const std::vector<std::string>* extraValues = nullptr);
    static std::string GetItemName(const std::string& itemKind);
    static std::string GetUnitName(const std::string& unitKind);
    static std::string GetHeroClassName(const std::string& heroClassKind);
    static std::string GetSpellName(const std::string& spellKind);
    static std::string GetRegionLockString(int value, const std::string& customLangKey = {});
    static std::string GetRequirement(const VORequirement& target, const std::string& customLevelLangKey = {});
    static std::string GetRequirementAny(const std::vector<std::shared_ptr<VORequirement>>& requirements);
    static std::string ApplyGlobalReplace(const std::string& s, std::optional<glm::vec4> valueColor);

private:
    static void AddNumberedValues(Placeholders& table, const std::vector<std::string>& values,
                                  std::optional<glm::vec4> valueColor, int& counter);
};

class LangIconFormatter {
public:
    static constexpr const char* IconRegex = "__ICON_([A-Z0-9_]+)__";
    using IconColor = std::function<std::optional<glm::vec4>(const std::string& iconName)>;

    // Replaces every marker by a sprite tag; iconNames receives the sprite names in order.
    static std::string FormatIcons(const std::string& input, std::vector<std::string>& iconNames,
                                   const IconColor& getIconColor = {});
};

}  // namespace Game
