// The settings screen in the castle, by finger: what each control tells the game's analytics, what
// reaches the system (clipboard, mail), the version at its foot, and the administrators' game reset.

#include "../castle/CastleFixture.h"

#include "game/app/SoundManager.h"
#include "game/screens/app/SettingsDialog.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/metrica/IMetrica.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/SystemBridge.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Game;

// Analytics events and system requests in the order they leave the game.
std::vector<std::string>& Sent() {
    // A function-local static, so both recorders below share one list and an event and a system
    // request can be compared by order. It lives as long as the process, which is why tests clear
    // it rather than expect it to start empty.
    static std::vector<std::string> sent;
    return sent;
}

// An event with parameters becomes its key, a space and the JSON, as in the SetMusicSwitch lines
// expected below; one without parameters is just its key. ordered_json keeps keys in insertion
// order, so the text can be compared whole. The other overrides do nothing and leave no trace in
// the list.
class RecordingMetrica final : public Hollowgate::IMetrica {
public:
    void Start(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void ReportEvent(const std::string& key) override { Sent().push_back(key); }
    void ReportEvent(const std::string& key, const nlohmann::ordered_json& parameters) override {
        Sent().push_back(key + " " + parameters.dump());
    }
    void SetProfileData(const Hollowgate::ProfilePairs&) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void ReportError(std::exception_ptr, const std::string&) override {}
    void ReportError(const std::string&, const std::string&, std::exception_ptr) override {}
    void ReportAdRevenue(const Hollowgate::HollowgateData::AdImressionData&) override {}
};

// Answers true without touching the real clipboard or mail program, so the caller goes on as after
// a success.
class RecordingSystem final : public platform::SystemBridge {
public:
    bool SetClipboardText(const std::string& text) override {
        Sent().push_back("clipboard " + text);
        return true;
    }
    bool OpenUrl(const std::string& url) override {
        // Keeps the scheme up to and including the colon, so an address starting with mailto: is
        // recorded as "url mailto:" and the test doesn't depend on the rest. Without a colon npos
        // + 1 wraps to 0 and the kept part is empty.
        Sent().push_back("url " + url.substr(0, url.find(':') + 1));
        return true;
    }
};

class SettingsMediatorTest : public castle_test::CastleTest {
protected:
    void TearDown() override {
        // The flag is set through a static call and not held by the fixture, so it is put back
        // here, where it happens even when a test stops at a failed ASSERT.
        Hollowgate::Hollowgate::SetIsAdmin(false);
        CastleTest::TearDown();
    }
    SettingsDialog& OpenSettings() {
        // Cleared before the tap, so what start-up sent is dropped while events sent by the
        // opening itself stay in the list.
        Sent().clear();
        Tap(*hud->settingsButton);
        RunFrames(30);
        // The dialog is found by its type among the listed ones. dynamic_cast passes a null on as
        // null, so an entry without a live dialog is skipped.
        for (const auto& handle : BaseDialog::List())
            if (auto* dialog = dynamic_cast<SettingsDialog*>(handle.TryGet())) return *dialog;
        // The method returns a reference and has no null to give back, so a missing dialog ends
        // the test with an exception.
        throw std::runtime_error("the settings did not open");
    }
    static std::vector<std::string> Facts() {
        std::vector<std::string> facts;
        // Picks out the mediator's own events in the order sent; clipboard and url entries begin
        // with other words and fall away.
        for (const auto& line : Sent())
            if (line.starts_with("[SettingsMediator]")) facts.push_back(line);
        return facts;
    }
};

TEST_F(SettingsMediatorTest, EachControlTellsTheAnalyticsWhatThePlayerDid) {
    // No sound bank here: the buttons' press sound is missing.
    testing_support::ExpectLoggedError("Sound event not found");
    platform::GameObject::Create("SoundManager").AddComponent<SoundManager>();
    // The analytics leave through the framework.
    StartFramework();
    RunFrames(3);
    StartStores();
    OpenCastle();
    // Ownership moves to the framework and the test keeps no pointer to the recorder, which is why
    // it writes to the shared list. It is in place before the settings open.
    Hollowgate::Hollowgate::SetMetrica(std::make_unique<RecordingMetrica>());
    Hollowgate::Hollowgate::SetSendStatistics(true);
    platform::DeviceServices::Set(std::make_unique<RecordingSystem>());
    auto& settings = OpenSettings();

    // Music is tapped twice to see both directions, to 1 and back to 0. The index travels as a
    // JSON string, hence the quotes round the digit in the expected text.
    Tap(*settings.m_MusicToggle);
    Tap(*settings.m_MusicToggle);
    Tap(*settings.m_SoundToggle);
    // The sound service has no bank set up here, so both switches start off: on, off, on.
    EXPECT_EQ(Facts(), (std::vector<std::string>{R"([SettingsMediator] SetMusicSwitch {"index":"1"})",
                                                 R"([SettingsMediator] SetMusicSwitch {"index":"0"})",
                                                 R"([SettingsMediator] SetSoundSwitch {"index":"1"})"}));

    // The id goes to the clipboard; the fact of asking support leaves before the mail opens.
    Sent().clear();
    Tap(*settings.m_CopyIdButton);
    Tap(*settings.m_SupportButton);
    const std::vector<std::string> expected{"clipboard " + Hollowgate::Hollowgate::SupportID(),
                                            "[SettingsMediator] CopyToClipboard",
                                            "[SettingsMediator] SendSupportMessage", "url mailto:"};
    // Compares the whole list and not just the mediator's facts, so an extra event or a swapped
    // pair fails too. Copying reaches the clipboard before its event; support sends its event
    // before the mail.
    EXPECT_EQ(Sent(), expected);
}

TEST_F(SettingsMediatorTest, TheVersionStandsAtTheFootOfTheSettings) {
    StartStores();
    OpenCastle();
    auto& settings = OpenSettings();
    const auto* label = settings.GetGameObject().GetComponentInChildren<AppVersionLabel>();
    ASSERT_NE(label, nullptr);
    const auto* text = dynamic_cast<const UIText*>(label->m_Label.TryGet());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->GetGameObject().ActiveInHierarchy());
    // With version 1.4.2 and build 57, for example, the label would read "v.1.4.2.57".
    EXPECT_EQ(text->GetText(), "v." + Hollowgate::Hollowgate::ApplicationVersion() + "." +
                                   Hollowgate::Hollowgate::ApplicationBuildNumber());
}

TEST_F(SettingsMediatorTest, OnlyAnAdministratorCanResetTheGameWhichStartsANewOneInTheFirstFight) {
    StartStores();
    // Gives the reset something to lose: the completed number becomes 1, stays 1 after the refused
    // reset and falls to 0 after the administrator's.
    castle->TryCompleteMap(0);
    OpenCastle();
    SettingsMediator::ResetGame();
    // A refusal shows itself by nothing happening, so a scene change gets sixty frames to begin
    // before the checks.
    RunFrames(60);
    EXPECT_EQ(mainManager->CurrentScene(), SceneVariance::Castle);
    EXPECT_EQ(castle->MaxMapCompletedNumber(), 1);

    Hollowgate::Hollowgate::SetIsAdmin(true);
    SettingsMediator::ResetGame();
    // Steps one frame at a time and stops as soon as the fight is up. After 600 frames it gives
    // up, and the check below reports the failure instead of the test hanging.
    for (int frame = 0; frame < 600 && mainManager->CurrentScene() != SceneVariance::Combat; ++frame) RunFrames(1);
    EXPECT_EQ(mainManager->CurrentScene(), SceneVariance::Combat);
    EXPECT_EQ(castle->MaxMapCompletedNumber(), 0);
    EXPECT_TRUE(castle->InCombat());
}

}  // namespace
