/*
 * Checks that a language switch reaches a screen that is already open, that an inactive text keeps
 * its old words until it is shown again, and that text set by code survives the switch.
 */
#include "UiFixture.h"

#include "game/screens/app/SettingsDialog.h"
#include "game/ui/Theme.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"

#include <gtest/gtest.h>

using namespace Game;
using Hollowgate::Lang;

namespace ui_game_test {

class LanguageTest : public DialogTest {
protected:
    void SetUp() override {
        Lang::ResetForTests();
        DialogTest::SetUp();
        Lang::SetLocale(Lang::Locale::EN);
    }
    static void Switch(Lang::Locale locale) {
        // The locale is changed before the notification, so the texts that refresh on it find the
        // new language.
        Lang::SetLocale(locale);
        UIText::InvokeLangChanged();
    }
};

TEST_F(LanguageTest, ChangingTheLanguageUpdatesOpenScreensAndHiddenTextsCatchUpWhenShown) {
    auto& settings = manager->ShowSettingsDialog();
    auto* title = settings.GetGameObject().GetComponentInChildren<UIText>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Settings");

    auto& hidden = Theme::Label("Hidden", manager->canvas->GetGameObject(), "lb_music");
    hidden.GetGameObject().SetActive(false);
    Switch(Lang::Locale::RU);
    EXPECT_EQ(title->GetText(), "Настройки");
    EXPECT_EQ(hidden.GetText(), "Music");  // asleep while hidden
    // Activation alone brings the text up to date; no second switch is sent.
    hidden.GetGameObject().SetActive(true);
    EXPECT_EQ(hidden.GetText(), "Музыка");

    // A text set by code is never overwritten.
    auto& plain = Theme::Label("Plain", manager->canvas->GetGameObject(), "");
    plain.SetText("42");
    Switch(Lang::Locale::EN);
    // The title was last Russian, so its return to English proves that this switch did reach the
    // texts while "42" stayed.
    EXPECT_EQ(plain.GetText(), "42");
    EXPECT_EQ(title->GetText(), "Settings");
}

}  // namespace ui_game_test
