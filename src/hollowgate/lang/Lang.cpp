/*
 * Picks the interface language, loads its dictionary and answers text lookups from it. Instance()
 * creates the object on first use and Load() settles the locale: the stored choice, else the
 * system language, then a fallback if the settings do not list it. SetLocale() saves a new choice
 * and discards the object, so the next Instance() call loads the new dictionary. Lookups return
 * "#" plus the key for a missing text, and the time methods build on each other, from full unit
 * word to initial to finished duration.
 */
#include "hollowgate/lang/Lang.h"

#include "hollowgate/core/HollowgateSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Environment.h"
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Hollowgate {
namespace {

// Positions must match the numeric values of Locale, since codes are found by index and the index
// is what SetLocale() stores. Reordering would change the meaning of saved choices; with this
// order a stored 2 is DE.
constexpr std::array<const char*, 20> Codes = {"EN", "RU", "DE", "FR", "PL", "ZH", "ES", "LT", "LV", "IT",
                                               "JA", "VI", "PT", "KO", "TR", "FA", "AR", "UA", "ID", "CZ"};

std::unique_ptr<Lang>& Held() {
    static std::unique_ptr<Lang> instance;
    return instance;
}

// Flattens nested objects into one table under the innermost key: {"menu": {"play": "Go"}} is
// stored as "play". Group names are lost, so a key reused in two groups is an error. Numbers,
// booleans and nulls are ignored, and an empty array is accepted as an empty group.
void Walk(const nlohmann::ordered_json& node, std::unordered_map<std::string, std::string>& out) {
    if (node.is_array()) {
        if (!node.empty()) throw std::runtime_error("a language file may not hold a non-empty array");
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        if (value.is_string()) {
            if (!out.emplace(key, value.get<std::string>()).second)
                throw std::runtime_error("the key '" + key + "' occurs twice in a language file");
        } else {
            Walk(value, out);
        }
    }
}

// The search resumes after the inserted text, so a replacement containing its own pattern ends:
// "a" to "aa" turns "aba" into "aabaa". An empty pattern would match everywhere and is ignored.
void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) return;
    for (std::size_t pos = text.find(pattern); pos != std::string::npos;
         pos = text.find(pattern, pos + replacement.size()))
        text.replace(pos, pattern.size(), replacement);
}

// Cutting one byte would split a non-ASCII letter, so the length comes from the UTF-8 lead byte:
// "д" starts with 0xD0 and takes two bytes. The min() covers text that ends too early.
std::string FirstCharacter(const std::string& word) {
    if (word.empty()) return word;
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(word[0]);
    if (lead >= 0xf0) length = 4;
    else if (lead >= 0xe0)
        length = 3;
    else if (lead >= 0xc0)
        length = 2;
    return word.substr(0, std::min(length, word.size()));
}

}  // namespace

std::unordered_map<std::string, std::string> LangJsonConverter::Read(const std::string& json) {
    std::unordered_map<std::string, std::string> out;
    Walk(nlohmann::ordered_json::parse(json), out);
    return out;
}

std::string Lang::CodeOf(Locale locale) { return Codes.at(static_cast<std::size_t>(locale)); }

std::optional<Lang::Locale> Lang::LocaleFromCode(std::string_view code) {
    for (std::size_t i = 0; i < Codes.size(); ++i)
        if (code == Codes[i]) return static_cast<Locale>(i);
    return std::nullopt;
}

void Lang::ResetForTests() { Held().reset(); }

Lang& Lang::Instance() {
    auto& held = Held();
    if (!held) {
        held.reset(new Lang());
        held->Load();
    }
    return *held;
}

void Lang::Load() {
    Locale chosen = SystemLanguageToLocale();
    if (platform::Preferences::HasKey(k_ApplicationLanguage)) {
        const int stored = platform::Preferences::GetInt(k_ApplicationLanguage, -1);
        // A number outside the code table is ignored and the system language stays chosen.
        if (stored >= 0 && stored < static_cast<int>(Codes.size())) chosen = static_cast<Locale>(stored);
    }
    const auto* settings = HollowgateSettings::Instance();
    const auto shipped = [settings](Locale locale) {
        return settings != nullptr &&
               std::find(settings->langs.begin(), settings->langs.end(), locale) != settings->langs.end();
    };
    // The fallback must itself be listed, or English is used. Without settings no locale counts as
    // shipped, so the result is English whatever was stored.
    if (!shipped(chosen)) {
        chosen = DefaultLocaleIfNotExists(chosen);
        if (!shipped(chosen)) chosen = Locale::EN;
    }
    _locale = chosen;
    auto text = platform::ApplicationResources::LoadText("Lang/Lang" + CodeOf(chosen));
    // With no language file the dictionary stays empty and GetString() shows keys with "#" in
    // front.
    if (text) m_Dictionary = LangJsonConverter::Read(*text);
}

// References to the old object end here, so callers must fetch Instance() again after a change.
// Choosing the current locale again does nothing, not even a write to the preferences.
void Lang::SetLocale(Locale locale) {
    auto& instance = Instance();
    if (instance._locale == locale) return;
    instance._locale = locale;
    platform::Preferences::SetInt(k_ApplicationLanguage, static_cast<int>(locale));
    instance.m_Dictionary.clear();
    // Must come last, because instance refers to the object destroyed here.
    Held().reset();
}

Lang::Locale Lang::SystemLanguageToLocale() {
    auto language = platform::Environment::SystemLanguage();
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Keeps only the language part: "pt_BR.UTF-8" becomes "pt". A name without a separator is kept
    // whole, and one not in the table ends as English.
    language = language.substr(0, language.find_first_of("_-."));
    static const std::vector<std::pair<std::string, Locale>> table = {
        {"ar", Locale::AR}, {"be", Locale::RU}, {"ru", Locale::RU}, {"zh", Locale::ZH}, {"cs", Locale::CZ},
        {"fo", Locale::FA}, {"fr", Locale::FR}, {"de", Locale::DE}, {"id", Locale::ID}, {"it", Locale::IT},
        {"ja", Locale::JA}, {"ko", Locale::KO}, {"lv", Locale::LV}, {"lt", Locale::LT}, {"pl", Locale::PL},
        {"pt", Locale::PT}, {"es", Locale::ES}, {"tr", Locale::TR}, {"uk", Locale::UA}, {"vi", Locale::VI},
    };
    for (const auto& [code, locale] : table)
        if (language == code) return locale;
    return Locale::EN;
}

std::string Lang::GetString(const std::string& key) const {
    auto it = m_Dictionary.find(key);
    return it == m_Dictionary.end() ? "#" + key : it->second;
}

std::string Lang::GetStringOrDefault(const std::string& key, const std::string& fallback) const {
    auto it = m_Dictionary.find(key);
    return it == m_Dictionary.end() ? fallback : it->second;
}

bool Lang::isKey(const std::string& key) const { return m_Dictionary.contains(key); }

// Works on a copy, so the dictionary text keeps its placeholders for the next call.
std::string Lang::getReplaceString(const std::string& key, const std::string& pattern,
                                   const std::string& replacement) const {
    auto it = m_Dictionary.find(key);
    if (it == m_Dictionary.end()) return "#" + key;
    auto text = it->second;
    ReplaceAll(text, pattern, replacement);
    return text;
}

std::string Lang::getReplaceString(const std::string& key,
                                   const std::vector<std::pair<std::string, std::string>>& patterns) const {
    auto it = m_Dictionary.find(key);
    if (it == m_Dictionary.end()) return "#" + key;
    auto text = it->second;
    // Patterns apply in list order to the same text, so a later one can also change what an
    // earlier one inserted: X to Y, then Y to Z, turns "X" into "Z".
    for (const auto& [pattern, replacement] : patterns) ReplaceAll(text, pattern, replacement);
    return text;
}

// With replacementIsKey the inserted text is translated first; if that key is missing, its "#"
// form is inserted.
std::string Lang::GetPatternString(const std::string& key, const std::string& pattern, const std::string& replacement,
                                   bool replacementIsKey) const {
    return getReplaceString(key, pattern, replacementIsKey ? GetString(replacement) : replacement);
}

// Looks up keys separated by single spaces and joins the texts with spaces. Two spaces in a row
// make an empty key, which is looked up like the others.
std::string Lang::GetMultiString(const std::string& keys) const {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto end = keys.find(' ', start);
        // Testing start as well keeps the separator when the first text is itself empty.
        if (!out.empty() || start > 0) out += ' ';
        out += GetString(keys.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Russian recordings use the bare name, and locales without their own suffix share the English
// one: in Polish, "hello" gives "hello_en".
std::string Lang::GetSoundName(const std::string& sound) const {
    switch (_locale) {
        case Locale::RU: return sound;
        case Locale::DE: return sound + "_de";
        case Locale::FR: return sound + "_fr";
        case Locale::ES: return sound + "_es";
        case Locale::IT: return sound + "_it";
        default: return sound + "_en";
    }
}

// Endings are ordered for 1, for 2 to 4, and for the rest. Only the last two digits count: 21
// takes the first ending, 22 the second, while 10 to 20 take the third, so 111 does too, through
// 11. With fewer than three endings the bare stem is returned.
std::string Lang::getRUNumeralWord(const std::string& stem, std::int64_t count,
                                   const std::vector<std::string>* endings) {
    if (endings == nullptr || endings->size() < 3) return stem;
    const auto m = (count < 0 ? -count : count) % 100;
    if (m >= 10 && m <= 20) return stem + (*endings)[2];
    switch (m % 10) {
        case 1: return stem + (*endings)[0];
        case 2:
        case 3:
        case 4: return stem + (*endings)[1];
        default: return stem + (*endings)[2];
    }
}

// Returns only the unit word, without the number. Each word list must follow the order minute,
// hour, day, second, because the TIME_TYPE value indexes it.
std::string Lang::getTimeString(std::int64_t n, TIME_TYPE t) const {
    const auto index = static_cast<std::size_t>(t);
    const bool plural = n >= 2;
    auto pick = [index](std::array<const char*, 4> words) { return std::string(words[index]); };
    switch (_locale) {
        case Locale::RU: {
            static const std::vector<std::string> minute{"а", "ы", ""}, hour{"", "а", "ов"}, day{"ень", "ня", "ней"},
                second{"а", "ы", ""};
            switch (t) {
                case TIME_TYPE::MINUTE: return getRUNumeralWord("минут", n, &minute);
                case TIME_TYPE::HOUR: return getRUNumeralWord("час", n, &hour);
                case TIME_TYPE::DAY: return getRUNumeralWord("д", n, &day);
                case TIME_TYPE::SECOND: return getRUNumeralWord("секунд", n, &second);
            }
            return {};
        }
        case Locale::DE: {
            auto word = pick({"minute", "stunde", "tag", "sekunde"});
            if (plural) word += t == TIME_TYPE::DAY ? "e" : "n";
            return word;
        }
        case Locale::FR: return pick({"minute", "heure", "jour", "seconde"}) + (plural ? "s" : "");
        case Locale::PL:
            if (t == TIME_TYPE::DAY) return n < 2 ? "dzień" : "dni";
            return pick({"minut", "godzin", "", "sekund"}) + (n < 2 ? "a" : "y");
        case Locale::ZH: return pick({"分鐘", "小時", "日", "秒"});
        case Locale::ES: return pick({"minuto", "hora", "dìa", "segundo"}) + (plural ? "s" : "");
        case Locale::LT: return pick({"min.", "val.", "d.", "s."});
        case Locale::LV: return pick({"minūte", "stunda", "diena", "sekunde"}) + (plural ? "s" : "");
        case Locale::IT: return pick({"minuti", "ore", "giorni", "secondi"});
        case Locale::JA: return pick({"分", "時間", "日", "秒"});
        case Locale::VI: return pick({"phút", "giờ", "ngày", "giây"});
        case Locale::PT: return pick({"minuto", "hora", "dia", "segundo"}) + (plural ? "s" : "");
        case Locale::KO: return pick({"분", "시간", "일", "초"});
        case Locale::TR: return pick({"dakika", "saat", "gün", "saniye"});
        default: return pick({"minute", "hour", "day", "second"}) + (plural ? "s" : "");
    }
}

// Asks for the form for 1 and keeps its first letter, "hour" giving "h". Chinese, Japanese and
// Korean words stay whole.
std::string Lang::getTimeShortString(TIME_TYPE type) const {
    const auto word = getTimeString(1, type);
    if (_locale == Locale::ZH || _locale == Locale::JA || _locale == Locale::KO) return word;
    return FirstCharacter(word);
}

// Shows at most the units that matter at that size. In English 90061 with days and minutes gives
// "1d 1h 1m", 3725 gives "1h 2m" and 125 gives "2m 5s". Without useDays, 90000 is "25h". Negative
// input counts as 0.
std::string Lang::getTimeDesc(std::int64_t seconds, bool useDays, bool useMinutes) const {
    const std::int64_t t = seconds < 0 ? 0 : seconds;
    std::optional<std::int64_t> hours, minutes, secs;
    std::string text;
    if (t >= 86400 && useDays) {
        const auto days = t / 86400;
        hours = (t % 86400) / 3600;
        if (useMinutes) minutes = (t % 86400 % 3600) / 60;
        text = std::to_string(days) + getTimeShortString(TIME_TYPE::DAY);
    } else if (t >= 3600) {
        hours = t / 3600;
        minutes = (t % 3600) / 60;
    } else {
        minutes = t / 60;
        secs = t % 60;
    }
    auto append = [&text](const std::string& part) {
        if (!text.empty()) text += ' ';
        text += part;
    };
    if (hours && *hours > 0) append(std::to_string(*hours) + getTimeShortString(TIME_TYPE::HOUR));
    if (minutes && *minutes > 0) append(std::to_string(*minutes) + getTimeShortString(TIME_TYPE::MINUTE));
    // Seconds are unset from one hour up and dropped when zero, so 120 gives "2m". With no text
    // yet the code goes on, so that 0 still gives "0s" instead of nothing.
    if ((!secs || *secs == 0) && !text.empty()) return text;
    append(std::to_string(secs.value_or(0)) + getTimeShortString(TIME_TYPE::SECOND));
    return text;
}

}  // namespace Hollowgate
