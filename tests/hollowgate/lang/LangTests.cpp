// Localised texts: the language file's layout, the choice of locale, lookups and durations.
#include "hollowgate/FrameworkTest.h"
#include "hollowgate/lang/Lang.h"

using namespace Hollowgate;
using Locale = Lang::Locale;
using T = Lang::TIME_TYPE;

namespace {

class LangTest : public hollowgate_tests::FrameworkTest {
protected:
    // The choice goes in as a stored integer and the settings are overridden before the reset, so
    // the Instance() call that follows starts from both. Another call resets the instance again,
    // so finish with one reference before asking for the next, as the durations test does with
    // English before Japanese.
    Lang& WithLocale(Locale locale) {
        platform::Preferences::SetInt(Lang::k_ApplicationLanguage, static_cast<int>(locale));
        auto shipped = HollowgateSettings::Parse("{}", {}, {});
        // A stored locale counts only if it is shipped, so this list has to hold each locale the
        // tests pass in.
        shipped.langs = {Locale::EN, Locale::RU, Locale::DE, Locale::PL, Locale::JA};
        HollowgateSettings::Override(shipped);
        Lang::ResetForTests();
        return Lang::Instance();
    }
};

TEST_F(LangTest, GroupsFlattenAndOtherValuesAreIgnored) {
    // A group adds its members under their own names, so "play" is found without a "menu" prefix.
    // The number and the empty array leave no entry, which makes two in all.
    const auto dictionary = LangJsonConverter::Read(R"({ "menu": { "play": "Play" }, "ok": "OK", "n": 5, "e": [] })");
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.at("play"), "Play");
    EXPECT_EQ(dictionary.at("ok"), "OK");
    // Flattening puts all names in one space, so "a" at the top and "a" inside a group collide,
    // and the reader throws instead of letting one win.
    EXPECT_THROW(LangJsonConverter::Read(R"({ "a": "x", "g": { "a": "y" } })"), std::runtime_error);
    // An array with an element is refused, unlike the empty one above.
    EXPECT_THROW(LangJsonConverter::Read(R"({ "list": ["x"] })"), std::runtime_error);
}

TEST_F(LangTest, TheLocaleFollowsTheStoredChoiceThenTheDeviceWithinTheShippedOnes) {
    struct Case {
        std::optional<int> stored;
        std::string device;
        std::vector<Locale> shipped;
        Locale expected;
    };
    // A Ukrainian device gets Russian where it is shipped and English otherwise, and a German one
    // falls back to English. The stored 25 does not select a shipped locale, so the device's "ru"
    // decides; a stored English beats that same device.
    const Case cases[] = {
        {std::nullopt, "uk", {Locale::EN, Locale::RU}, Locale::RU},
        {std::nullopt, "uk", {Locale::EN}, Locale::EN},
        {std::nullopt, "de", {Locale::EN, Locale::RU}, Locale::EN},
        {25, "ru", {Locale::EN, Locale::RU}, Locale::RU},
        {static_cast<int>(Locale::EN), "ru", {Locale::EN, Locale::RU}, Locale::EN},
    };
    for (const auto& c : cases) {
        // Clears what an earlier case stored, so a case with nullopt really has no stored choice,
        // whatever the order of the table.
        platform::Preferences::DeleteKey(Lang::k_ApplicationLanguage);
        if (c.stored) platform::Preferences::SetInt(Lang::k_ApplicationLanguage, *c.stored);
        clock->systemLanguage = c.device;
        auto settings = HollowgateSettings::Parse("{}", {}, {});
        settings.langs = c.shipped;
        HollowgateSettings::Override(settings);
        Lang::ResetForTests();
        EXPECT_EQ(Lang::Instance().locale(), c.expected) << c.device;
    }
}

TEST_F(LangTest, LookupsMarkMissingKeysAndReplacePatterns) {
    auto& lang = WithLocale(Locale::EN);
    EXPECT_EQ(lang.GetString("lbl_x"), "#lbl_x");
    EXPECT_EQ(lang.GetStringOrDefault("lbl_x", "d"), "d");
    EXPECT_EQ(lang.GetString("ad_not_ready"), "The advert is not ready yet");
    // The argument is split at the space, each key is looked up alone and the results are joined
    // with a space, so an unknown key is marked without spoiling its neighbour.
    EXPECT_EQ(lang.GetMultiString("ad_not_ready lbl_x"), "The advert is not ready yet #lbl_x");
    // The replacement works on the text found, not on the key.
    EXPECT_EQ(lang.getReplaceString("user_feedback_subject", "Ember", "Ash"), "Ash Vale feedback");
    EXPECT_EQ(lang.getReplaceString("missing", "a", "b"), "#missing");
}

TEST_F(LangTest, SettingTheLocaleReloadsOnNextUseAndTheSameLocaleDoesNothing) {
    WithLocale(Locale::EN);
    // With the stored value gone, a write by SetLocale would show up as the key coming back.
    platform::Preferences::DeleteKey(Lang::k_ApplicationLanguage);
    Lang::SetLocale(Locale::EN);
    EXPECT_FALSE(platform::Preferences::HasKey(Lang::k_ApplicationLanguage));
    Lang::SetLocale(Locale::RU);
    EXPECT_EQ(platform::Preferences::GetInt(Lang::k_ApplicationLanguage), static_cast<int>(Locale::RU));
    EXPECT_EQ(Lang::Instance().GetString("ad_not_ready"), "Реклама ещё не готова");
}

TEST_F(LangTest, UnitWordsFollowEachLocalesPlurals) {
    struct Case {
        Locale locale;
        std::int64_t count;
        T type;
        std::string expected;
    };
    // Russian goes by the last digit, so 21 takes the singular and 22 the form for a few, but 11
    // and 12 are exceptions and take the form for many.
    const Case cases[] = {
        {Locale::RU, 21, T::MINUTE, "минута"}, {Locale::RU, 22, T::HOUR, "часа"}, {Locale::RU, 12, T::DAY, "дней"},
        {Locale::RU, 11, T::MINUTE, "минут"},  {Locale::DE, 2, T::DAY, "tage"},   {Locale::DE, 2, T::HOUR, "stunden"},
        {Locale::PL, 1, T::MINUTE, "minuta"},  {Locale::PL, 5, T::DAY, "dni"},    {Locale::EN, 2, T::SECOND, "seconds"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithLocale(c.locale).getTimeString(c.count, c.type), c.expected);
}

TEST_F(LangTest, DurationsAreCompact) {
    auto& en = WithLocale(Locale::EN);
    // The fields are seconds, the days flag, the minutes flag and the text. At most two units
    // appear and the rest is cut, not rounded: 3725 is 1h 2m 5s and gives "1h 2m". A zero unit is
    // skipped, so 86700 gives "1d 5m". Without days, 90000 stays at 25 hours, and a negative
    // duration counts as zero.
    const std::vector<std::tuple<std::int64_t, bool, bool, std::string>> cases = {
        {0, true, true, "0s"},       {59, true, true, "59s"},      {60, true, true, "1m"},
        {90, true, true, "1m 30s"},  {3600, true, true, "1h"},     {3725, true, true, "1h 2m"},
        {86400, true, true, "1d"},   {90000, true, true, "1d 1h"}, {86700, true, true, "1d 5m"},
        {90000, false, true, "25h"}, {-5, true, true, "0s"},
    };
    for (const auto& [seconds, days, minutes, expected] : cases)
        EXPECT_EQ(en.getTimeDesc(seconds, days, minutes), expected) << seconds;
    EXPECT_EQ(WithLocale(Locale::JA).getTimeDesc(3725), "1時間 2分");
    EXPECT_EQ(WithLocale(Locale::RU).getTimeShortString(T::HOUR), "ч");
}

}  // namespace
