// The settings' switches, by finger: a tap anywhere on a switch flips it, the knob slides to the end it
// stands for and the sound manager follows; a handle shows the filled pip, or the empty one while locked.

#include "game/screens/app/SettingsDialog.h"

#include "../DialogBench.h"

#include "game/app/SoundManager.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

class SettingsDialogTest : public screens_test::DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        sound = &platform::GameObject::Create("SoundManager").AddComponent<SoundManager>();
        // No sound banks here, so the presses' own sound stays off until the test switches it on.
        sound->SetSoundSwitch(false);
        dialog = &ui->ShowSettingsDialog();
        Settle();
    }
    static float KnobX(const SettingsToggle& toggle) { return toggle.m_HandleSelector->AnchoredPosition().x; }
    static float HandleX(const SettingsToggle& toggle, int index) {
        return toggle.m_Handles.at(static_cast<std::size_t>(index))->GetRectTransform().AnchoredPosition().x;
    }
    static std::string Pip(const SettingsToggle& toggle, int index) {
        const auto* image = toggle.m_Handles.at(static_cast<std::size_t>(index))
                                ->GetGameObject()
                                .GetComponentInChildren<AddressableImage>(true);
        return image != nullptr && image->Item ? image->Item->Id : std::string();
    }

    SoundManager* sound = nullptr;
    SettingsDialog* dialog = nullptr;
};

TEST_F(SettingsDialogTest, ATapFlipsTheSwitchAndTheKnobSlidesToItsEnd) {
    auto& music = *dialog->m_MusicToggle;
    ASSERT_TRUE(sound->MusicEnabled());
    EXPECT_EQ(music.ActiveIndex(), 1);
    EXPECT_FLOAT_EQ(KnobX(music), HandleX(music, 1));
    EXPECT_LT(HandleX(music, 0), HandleX(music, 1));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Pip(music, i).ends_with("[toggle_handle_filled]")) << Pip(music, i);

    // The middle of the track flips it.
    TapOn(music);
    EXPECT_FALSE(sound->MusicEnabled());
    EXPECT_EQ(music.ActiveIndex(), 0);
    EXPECT_FLOAT_EQ(KnobX(music), HandleX(music, 0));
    EXPECT_TRUE(dialog->m_MusicDisabledIcon->ActiveSelf());

    // So does the end the knob stands on; the other switch stands apart.
    TapOn(*music.m_Handles[0]);
    EXPECT_TRUE(sound->MusicEnabled());
    EXPECT_FLOAT_EQ(KnobX(music), HandleX(music, 1));
    EXPECT_FALSE(dialog->m_MusicDisabledIcon->ActiveSelf());
    auto& effects = *dialog->m_SoundToggle;
    EXPECT_EQ(effects.ActiveIndex(), 0);
    EXPECT_TRUE(dialog->m_SoundDisabledIcon->ActiveSelf());
    EXPECT_FALSE(sound->SoundEnabled());
}

TEST_F(SettingsDialogTest, ALockedHandleShowsTheEmptyPipAndAPressOnItMovesNothing) {
    CanvasManager::CloseAllDialogs();
    auto& music = SettingsToggle::Build("Switch", ui->canvas->GetGameObject());
    RunFrames(2);
    music.Assign(0, {false, true});
    EXPECT_TRUE(Pip(music, 0).ends_with("[toggle_handle_filled]"));
    EXPECT_TRUE(Pip(music, 1).ends_with("[toggle_handle_empty]"));
    std::vector<std::pair<int, bool>> clicks;
    auto seen =
        music.Clicked().Subscribe([&](SettingsToggle&, int index, bool locked) { clicks.emplace_back(index, locked); });
    TapOn(*music.m_Handles[1]);
    EXPECT_EQ(music.ActiveIndex(), 0);
    EXPECT_FLOAT_EQ(KnobX(music), HandleX(music, 0));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{1, true}}));
}

}  // namespace
