/*
 * Checks the language dropdown against four configured languages: its list offers the languages
 * other than the current one, while its face shows the current one. The fixture puts the language
 * state and the list of languages in place before the scene is built, and the tests then build
 * their own dropdown on the canvas. The main test goes through a real tap on an open list, then
 * reads back the locale, the options and an unrelated label.
 */
#include "game/ui/LangDropdown.h"

#include "UiFixture.h"

#include "game/ui/AddressableImage.h"
#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/lang/Lang.h"

#include <gtest/gtest.h>

using namespace Game;
using Hollowgate::Lang;

namespace ui_game_test {

class LangDropdownTest : public DialogTest {
protected:
    void SetUp() override {
        Lang::ResetForTests();
        // The options do not follow the order given here: RU, FR, EN, DE is expected to come out
        // as Deutsch, Francais, Русский once English is taken out.
        Hollowgate::HollowgateSettings::Get().langs = {Lang::Locale::RU, Lang::Locale::FR, Lang::Locale::EN,
                                                       Lang::Locale::DE};
        DialogTest::SetUp();
        // The locale is set last, so a test starts in English whatever the base SetUp did.
        Lang::SetLocale(Lang::Locale::EN);
    }
    static std::vector<std::string> Texts(const platform::Dropdown& dropdown) {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.Options()) texts.push_back(option.text);
        return texts;
    }
};

TEST_F(LangDropdownTest, TheListOffersTheOtherLanguagesAndTheFaceShowsTheCurrentOne) {
    auto& dropdown = LangDropdown::Build(manager->canvas->GetGameObject());
    EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"Deutsch", "Francais", "Русский"}));
    EXPECT_EQ(dropdown.Value(), -1);  // nothing chosen
    EXPECT_TRUE(dropdown.Placeholder()->ActiveSelf());
    ASSERT_NE(dropdown.CurrentItem(), nullptr);
    EXPECT_EQ(dropdown.CurrentItem()->m_Text->GetText(), "English");
    EXPECT_EQ(dropdown.CurrentItem()->m_Icon->Item->Id,
              "Assets/2D/Settings/CountryFlags/CountryFlags.spriteatlasv2[lang_en]");

    // Picking a language through the open list switches every text on screen.
    auto& label = Theme::Label("Music", manager->canvas->GetGameObject(), "lb_music");
    TapOn(dropdown);
    RunFrames(1);
    ASSERT_TRUE(dropdown.IsExpanded());
    // Index 2 is Русский in the list checked above, counting from 0.
    auto* russian = dropdown.ItemObject(2);
    ASSERT_NE(russian, nullptr);
    Tap(CentreOf(static_cast<platform::RectTransform&>(russian->GetTransform())));
    RunFrames(1);
    EXPECT_EQ(Lang::Instance().locale(), Lang::Locale::RU);
    // English returns to the list as Russian leaves it, and the value falls back to -1 because the
    // language just picked is no longer among the options.
    EXPECT_EQ(Texts(dropdown), (std::vector<std::string>{"Deutsch", "English", "Francais"}));
    EXPECT_EQ(dropdown.Value(), -1);
    EXPECT_EQ(dropdown.CurrentItem()->m_Text->GetText(), "Русский");
    EXPECT_EQ(label.GetText(), "Музыка");
}

TEST_F(LangDropdownTest, OneLanguageLeavesAnEmptyList) {
    Hollowgate::HollowgateSettings::Get().langs = {Lang::Locale::EN};
    auto& dropdown = LangDropdown::Build(manager->canvas->GetGameObject());
    EXPECT_TRUE(dropdown.Options().empty());
    EXPECT_EQ(dropdown.CurrentItem()->m_Text->GetText(), "English");
}

}  // namespace ui_game_test
