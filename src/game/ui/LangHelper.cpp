/*
 * Builds the display texts for languages, effects, spells and requirements from the string table
 * of the current language. Effect and spell texts share one path: values become numbered
 * placeholders, the template found by key is filled with them, and ApplyGlobalReplace then tidies
 * percent signs and turns icon marks into sprite tags. An optional colour travels along that path
 * and wraps the values and the time icon. The language tables are built once, on first use, and
 * kept for the life of the program.
 */
#include "game/ui/LangHelper.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/skills/AbstractSkillAction.h"
#include "game/config/SpellRecords.h"
#include "game/config/VORequirement.h"
#include "game/ui/UIHelper.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace Game {

using Hollowgate::Lang;

namespace {

const Lang& Texts() { return Lang::Instance(); }

// Continues behind the inserted text, so a replacement is not searched again: four percent signs
// become two, not one. An empty search would match at every position and never end, hence the
// early return.
void ReplaceAll(std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(search, at)) != std::string::npos) {
        text.replace(at, search.size(), replacement);
        at += replacement.size();
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Each row holds the name shown to the player and a sort number, lower first. The drop-down finds
// a language by this name, so two rows must not share one.
const platform::OrderedMap<LangHelper::Locale, LangHelper::LocaleEntry>& LangHelper::SupportedLocales() {
    static const auto table = [] {
        platform::OrderedMap<Locale, LocaleEntry> rows;
        rows.Set(Locale::CZ, {"Česky", 10});
        rows.Set(Locale::ZH, {"Chinese", 20});
        rows.Set(Locale::DE, {"Deutsch", 30});
        rows.Set(Locale::EN, {"English", 40});
        rows.Set(Locale::ES, {"Espanol", 50});
        rows.Set(Locale::FR, {"Francais", 60});
        rows.Set(Locale::ID, {"Indonesia", 70});
        rows.Set(Locale::IT, {"Italiano", 80});
        rows.Set(Locale::JA, {"Japanese", 90});
        rows.Set(Locale::PL, {"Polski", 100});
        rows.Set(Locale::PT, {"Portugues", 110});
        rows.Set(Locale::RU, {"Русский", 120});
        rows.Set(Locale::TR, {"Turkce", 130});
        rows.Set(Locale::UA, {"Український", 140});
        rows.Set(Locale::VI, {"Tiếng Việt", 150});
        return rows;
    }();
    return table;
}

// The settings are read on the first call only; a later change to their list of languages has no
// effect here.
const platform::OrderedMap<LangHelper::Locale, LangHelper::LocaleEntry>& LangHelper::EnabledLocales() {
    static std::unique_ptr<platform::OrderedMap<Locale, LocaleEntry>> enabled;
    if (enabled) return *enabled;
    enabled = std::make_unique<platform::OrderedMap<Locale, LocaleEntry>>();
    for (const Locale locale : Hollowgate::HollowgateSettings::Get().langs) {
        if (const auto* row = SupportedLocales().TryGet(locale)) {
            enabled->Set(locale, *row);
            continue;
        }
        const std::string name = Lang::CodeOf(locale);
        platform::Log::Warning("lang not found in SupportedLocales, lang: '{}'", name);
        // A language without a row stays selectable: a code of XX shows as ?XX?, and 999 sorts it
        // behind the table's rows, which end at 150.
        enabled->Set(locale, {fmt::format("?{}?", name), 999});
    }
    return *enabled;
}

const std::vector<std::pair<std::string, std::string>>& LangHelper::GlobalReplaceDict() {
    static const std::vector<std::pair<std::string, std::string>> pairs = {{"%%", "%"}, {"%</color>%", "</color>%"}};
    return pairs;
}

std::string LangHelper::GetValueString(const std::string& value, std::optional<glm::vec4> color) {
    return color ? UIHelper::GetColoredString(value, *color) : value;
}

// The counter belongs to the caller and runs on across calls. If one call adds two values and the
// next adds one, they fill __VALUE1__, __VALUE2__ and __VALUE3__.
void LangHelper::AddNumberedValues(Placeholders& table, const std::vector<std::string>& values,
                                   std::optional<glm::vec4> valueColor, int& counter) {
    for (const auto& value : values) {
        ++counter;
        table.emplace_back(fmt::format("__VALUE{}__", counter), GetValueString(value, valueColor));
    }
}

// The replacement kind changes only the key of the template; the values still come from the
// effect. The text is returned before the global replacements, together with the table that filled
// it.
std::pair<std::string, LangHelper::Placeholders> LangHelper::GetEffectDescInternal(const EffectDesc& effectDesc,
                                                                                   std::optional<glm::vec4> valueColor,
                                                                                   const std::string& replaceKind) {
    const std::string key = (replaceKind.empty() ? effectDesc.Kind : replaceKind) + "_desc";
    Placeholders table;
    int counter = 0;
    if (effectDesc.Values) AddNumberedValues(table, *effectDesc.Values, valueColor, counter);
    return {Texts().getReplaceString(key, table), table};
}

std::string LangHelper::GetEffectDesc(const EffectDesc& effectDesc, std::optional<glm::vec4> valueColor,
                                      const std::string& replaceKind) {
    std::string text;
    // This kind wraps another effect: its first value is the chance and its second is the text of
    // the nested effect. The template is chosen by the nested kind, and the nested values number
    // from __VALUE1__, since the chance has a placeholder of its own. A chance of 25 is shown as
    // 25%.
    if (effectDesc.Kind == "on_hit_apply_effect") {
        if (effectDesc.ValueCount() < 2)
            throw std::invalid_argument("GetEffectDesc: on_hit_apply_effect needs a chance and an effect");
        const auto& values = *effectDesc.Values;
        const auto nested = EffectDesc::Parse(values[1]);
        Placeholders table;
        table.emplace_back("__CHANCE__", GetValueString(values[0] + "%", valueColor));
        int counter = 0;
        if (nested && nested->Values) AddNumberedValues(table, *nested->Values, valueColor, counter);
        const std::string key = "on_hit_apply_effect_" + (nested ? nested->Kind : std::string()) + "_desc";
        text = Texts().getReplaceString(key, table);
    } else {
        text = GetEffectDescInternal(effectDesc, valueColor, replaceKind).first;
    }
    return ApplyGlobalReplace(text, valueColor);
}

std::string LangHelper::GetSpellDesc(Unit& unit, const VOCombatSpell& spellConf, std::optional<glm::vec4> valueColor,
                                     const std::vector<std::string>* extraValues) {
    Placeholders table;
    int counter = 0;
    // The numbering follows the order of this list, so reordering the actions moves their values
    // to other placeholders of the template. Null actions and actions without description values
    // use up no number.
    for (const auto& action : spellConf.UnsortedActions) {
        if (!action) continue;
        auto skillAction = AbstractSkillAction::Create(*action, spellConf.HitType);
        // The action captures the unit before it is asked for its values, so the description is
        // made for this unit.
        skillAction->Capture(unit, true);
        if (const auto values = skillAction->GetDescValues()) AddNumberedValues(table, *values, valueColor, counter);
    }
    // Extra values take the numbers after those of the actions: with three action values, the
    // first extra one is __VALUE4__.
    if (extraValues != nullptr) AddNumberedValues(table, *extraValues, valueColor, counter);
    return ApplyGlobalReplace(Texts().getReplaceString(spellConf.Kind + "_desc", table), valueColor);
}

// Items and hero classes add a suffix to their kind to form the key, while units and spells use
// the kind itself.
std::string LangHelper::GetItemName(const std::string& itemKind) { return Texts().GetString(itemKind + "_item"); }

std::string LangHelper::GetUnitName(const std::string& unitKind) { return Texts().GetString(unitKind); }

std::string LangHelper::GetHeroClassName(const std::string& heroClassKind) {
    return Texts().GetString(heroClassKind + "_heroclass");
}

std::string LangHelper::GetSpellName(const std::string& spellKind) { return Texts().GetString(spellKind); }

std::string LangHelper::GetRegionLockString(int value, const std::string& customLangKey) {
    return Texts().getReplaceString(customLangKey.empty() ? "req_region" : customLangKey, "__VALUE__",
                                    std::to_string(value));
}

// The custom key applies to the LEVEL case only and, when empty, falls back to req_region. Hero
// kinds are translated before they are put into the sentence, and a variance not handled here
// gives the req_unknown text.
std::string LangHelper::GetRequirement(const VORequirement& target, const std::string& customLevelLangKey) {
    const auto& texts = Texts();
    if (target.Variance == VORequirement::LEVEL) return GetRegionLockString(target.IntValue, customLevelLangKey);
    if (target.Variance == VORequirement::HERO)
        return texts.getReplaceString("req_hero", "__KIND__", texts.GetString(target.StringValue));
    if (target.Variance == VORequirement::HERO_LEVEL)
        return texts.getReplaceString("req_hero_level", {{"__KIND__", texts.GetString(target.StringValue)},
                                                         {"__VALUE__", std::to_string(target.IntValue)}});
    if (target.Variance == VORequirement::ANY_HERO_LEVEL)
        return texts.getReplaceString("req_any_hero_level", "__VALUE__", std::to_string(target.IntValue));
    return texts.GetString("req_unknown");
}

// Alternatives are joined by the translated "or" on a line of its own. The leading dash appears
// only with two or more entries; an empty list gives an empty string, and a null entry reads as
// unknown.
std::string LangHelper::GetRequirementAny(const std::vector<std::shared_ptr<VORequirement>>& requirements) {
    const std::string prefix = requirements.size() < 2 ? "" : "-";
    const std::string separator = "\n\n" + Texts().GetString("or") + "\n\n";
    std::string out;
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        if (i > 0) out += separator;
        out += prefix + (requirements[i] ? GetRequirement(*requirements[i]) : Texts().GetString("req_unknown"));
    }
    return out;
}

std::string LangHelper::ApplyGlobalReplace(const std::string& s, std::optional<glm::vec4> valueColor) {
    std::string text = s;
    // Only the time icon takes the value colour; other icons, or a call without a colour, stay
    // untinted.
    const LangIconFormatter::IconColor timeColor = [valueColor](const std::string& name) -> std::optional<glm::vec4> {
        if (name == "icon_time") return valueColor;
        return std::nullopt;
    };
    // The order of the pairs matters. With T for the closing colour tag, 25%%T% first becomes
    // 25%T% and then 25T%; the other way round the result would keep both percent signs.
    for (const auto& [search, replacement] : GlobalReplaceDict()) {
        ReplaceAll(text, search, replacement);
        std::vector<std::string> names;
        text = LangIconFormatter::FormatIcons(text, names, timeColor);
    }
    return text;
}

// Copies the text between matches unchanged and puts a sprite tag in place of each match. The
// names are cleared first and then listed in order of appearance, repeats included.
std::string LangIconFormatter::FormatIcons(const std::string& input, std::vector<std::string>& iconNames,
                                           const IconColor& getIconColor) {
    iconNames.clear();
    if (input.empty()) return input;
    static const std::regex pattern(IconRegex);
    std::string out;
    auto begin = std::sregex_iterator(input.begin(), input.end(), pattern);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const auto& match = *it;
        out.append(input, last, static_cast<std::size_t>(match.position(0)) - last);
        // The name comes from the first group of the pattern in lower case, so TIME gives
        // icon_time, the form that the colour callback compares with.
        const std::string name = "icon_" + Lower(match[1].str());
        iconNames.push_back(name);
        const std::optional<glm::vec4> color = getIconColor ? getIconColor(name) : std::nullopt;
        std::string tag = "<sprite name=\"" + name + "\"" + (color ? " tint=1" : "") + ">";
        out += color ? UIHelper::GetColoredString(tag, *color) : tag;
        last = static_cast<std::size_t>(match.position(0) + match.length(0));
    }
    // Adds what follows the last match, or the whole input when nothing matched.
    out.append(input, last, std::string::npos);
    return out;
}

}  // namespace Game
