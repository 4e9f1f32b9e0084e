#pragma once
// Localised texts: one dictionary from key to text for the current locale, loaded from the language
// file the application ships for it ("Lang/Lang" and the locale's code). The locale is the player's
// stored choice, else the device language, restricted to the shipped locales. A missing key reads as
// "#" and the key; placeholders such as __VALUE__ are replaced on request; durations get unit words of
// their own per locale.
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Hollowgate {

class Lang {
public:
    enum class Locale : int {
        EN = 0,
        RU = 1,
        DE = 2,
        FR = 3,
        PL = 4,
        ZH = 5,
        ES = 6,
        LT = 7,
        LV = 8,
        IT = 9,
        JA = 10,
        VI = 11,
        PT = 12,
        KO = 13,
        TR = 14,
        FA = 15,
        AR = 16,
        UA = 17,
        ID = 18,
        CZ = 19,
    };
    enum class TIME_TYPE : int { MINUTE = 0, HOUR = 1, DAY = 2, SECOND = 3 };

    static constexpr const char* k_ApplicationLanguage = "Settings.Player.Language.v2";

    static Lang& Instance();
    Locale locale() const { return _locale; }
    static void SetLocale(Locale locale);
    const std::unordered_map<std::string, std::string>& dictionary() const { return m_Dictionary; }

    std::string GetString(const std::string& key) const;
    std::string GetStringOrDefault(const std::string& key, const std::string& fallback) const;
    bool isKey(const std::string& key) const;
    std::string getReplaceString(const std::string& key, const std::string& pattern,
                                 const std::string& replacement) const;
    std::string getReplaceString(const std::string& key,
                                 const std::vector<std::pair<std::string, std::string>>& patterns) const;
    std::string GetPatternString(const std::string& key, const std::string& pattern, const std::string& replacement,
                                 bool replacementIsKey) const;
    std::string GetMultiString(const std::string& keys) const;
    std::string GetSoundName(const std::string& sound) const;
    std::string getTimeString(std::int64_t count, TIME_TYPE type) const;
    std::string getTimeShortString(TIME_TYPE type) const;
    static std::string getRUNumeralWord(const std::string& stem, std::int64_t count,
                                        const std::vector<std::string>* endings);
    std::string getTimeDesc(std::int64_t seconds, bool useDays = true, bool useMinutes = true) const;

    static Locale SystemLanguageToLocale();
    static Locale SystemLocale() { return SystemLanguageToLocale(); }
    static Locale DefaultLocaleIfNotExists(Locale locale) { return locale == Locale::UA ? Locale::RU : Locale::EN; }
    static std::string CodeOf(Locale locale);
    static std::optional<Locale> LocaleFromCode(std::string_view code);

    static void ResetForTests();

private:
    Lang() = default;
    void Load();
    std::unordered_map<std::string, std::string> m_Dictionary;
    Locale _locale = Locale::RU;
};

// Reads the layout of a language file: strings are entries, objects are groups flattened into one
// dictionary; other values are ignored; a non-empty array or a repeated key fails the read.
class LangJsonConverter {
public:
    static std::unordered_map<std::string, std::string> Read(const std::string& json);
};

}  // namespace Hollowgate
