// The combat HUD on a loaded combat scene: the count of items waiting for the bench, the administrators'
// stage label, item button and speed switch, and the region check made when the scene initialises; and
// what the unit story dialog of a run reports when it closes.
#include "RunFixture.h"

#include "game/admin/AdminPanel.h"
#include "game/admin/AdminService.h"
#include "game/screens/combat/CombatUI.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/metrica/IMetrica.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Game;

// The analytics events as they leave the game.
class RecordingMetrica final : public Hollowgate::IMetrica {
public:
    void Start(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void ReportEvent(const std::string& key) override { events.push_back(key); }
    void ReportEvent(const std::string& key, const nlohmann::ordered_json& parameters) override {
        events.push_back(key + " " + parameters.dump());
    }
    void SetProfileData(const Hollowgate::ProfilePairs&) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void ReportError(std::exception_ptr, const std::string&) override {}
    void ReportError(const std::string&, const std::string&, std::exception_ptr) override {}
    void ReportAdRevenue(const Hollowgate::HollowgateData::AdImressionData&) override {}
    std::vector<std::string> events;
};

class CombatHudTest : public run_test::RunTest {
protected:
    CombatUI& Hud() { return *scene->CombatUI(); }
};

TEST_F(CombatHudTest, ItemsWaitingForTheBenchAreCountedOnlyWhileThereAreAny) {
    StartRun(0);
    LoadScene();
    auto& label = *Hud().buffBufferLabel;
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
    Hud().SetBuffBuffer(2);
    EXPECT_TRUE(label.GetGameObject().ActiveSelf());
    EXPECT_EQ(label.GetText(), "Items waiting: 2");
    Hud().SetBuffBuffer(0);
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
}

TEST_F(CombatHudTest, AdministratorsSeeTheStageAndLevelAnItemButtonAndTheSpeedAPressSwitchesTo) {
    platform::GameObject::DontDestroyOnLoad(AdminPanel::CreateServices());
    RunFrames(1);
    // The backend grants the rights, then the tools are switched on.
    Hollowgate::Hollowgate::SetIsAdmin(true);
    AdminService::Instance()->SetIsActive(true);
    StartRun(0);
    combat->NextLevel();
    LoadScene();
    auto& hud = Hud();
    EXPECT_EQ(hud.cheatLevelLabel->GetText(), "Stage: 2,\nLevel: 1");
    EXPECT_TRUE(hud.debugAddBuff->GetGameObject().ActiveSelf());

    // The item button puts an item on the bench, and rests with the other board tools during a fight.
    const auto items = UnitManager::Instance().GetBuffs().size();
    hud.debugAddBuff->Press();
    EXPECT_EQ(UnitManager::Instance().GetBuffs().size(), items + 1);
    hud.SyncButtons(true, true, true, 5);
    EXPECT_FALSE(hud.debugAddBuff->Interactable());
    hud.SyncButtons(false, true, true, 5);
    EXPECT_TRUE(hud.debugAddBuff->Interactable());

    // The speed switch names the speed it switches to.
    hud.toggleCheatsContentButton->Press();
    ASSERT_TRUE(hud.cheatsContent->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.3f);
    EXPECT_EQ(hud.cheatX3Label->GetText(), "X3");
    hud.cheatX3Button->Press();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 3.0f);
    EXPECT_EQ(hud.cheatX3Label->GetText(), "X1.3");
    hud.cheatX3Button->Press();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.3f);
    EXPECT_EQ(hud.cheatX3Label->GetText(), "X3");
}

TEST_F(CombatHudTest, AnyoneElseSeesNeitherTheItemButtonNorTheStageAndLevel) {
    Hollowgate::Hollowgate::SetIsAdmin(false);
    StartRun(0);
    LoadScene();
    EXPECT_FALSE(Hud().debugAddBuff->GetGameObject().ActiveSelf());
    EXPECT_EQ(Hud().cheatLevelLabel->GetText(), "");
}

TEST_F(CombatHudTest, TheCombatSceneChecksTheRegionMapAgainstTheLevelTableWhenItInitialises) {
    StartRun(0);
    if (!platform::SceneManager::IsRegistered(CombatScene::Name)) CombatScene::Register();
    auto load = platform::SceneManager::LoadSceneAsync(CombatScene::Name);
    RunUntil([&] { return load.IsCompleted(); });
    scene = &Combat::Instance();
    // A region map whose first region claims more levels than the table gives it.
    CanvasManager::Instance().regionMapDialog = [](platform::GameObject& at) -> RegionMapDialog& {
        auto& dialog = RegionMapDialog::Build(at);
        for (auto& region : dialog.m_RegionContentPrefabs) region.toLevel += 5;
        return dialog;
    };
    testing_support::ExpectLoggedError("CheckWithConf: region 1 holds levels");
    auto init = Combat::Instance().Init(nullptr);
    RunUntil([&] { return init.IsCompleted(); });
    init.Result();
    EXPECT_TRUE(testing_support::Logged("CheckWithConf: region 1 holds levels"));
    RunFrames(2, 0.05);
    EXPECT_EQ(platform::GameObject::FindByName("RegionMapCheck"), nullptr);
}

TEST_F(CombatHudTest, TheUnitStoryReportsHowLongItWasOpenWithOneDecimal) {
    StartRun(0);
    LoadScene();
    auto metrica = std::make_unique<RecordingMetrica>();
    auto& recording = *metrica;
    Hollowgate::Hollowgate::SetMetrica(std::move(metrica));
    Hollowgate::Hollowgate::SetSendStatistics(true);
    CanvasManager::Instance().ShowHeroExtraInfoDialog("hr_knight");
    auto* story = CanvasManager::FindDialog<HeroExtraInfoDialog>(0);
    ASSERT_NE(story, nullptr);
    RunFrames(60, 0.05);  // three seconds
    story->Close();
    RunFrames(2, 0.05);
    const auto hide = std::find_if(recording.events.begin(), recording.events.end(),
                                   [](const std::string& event) { return event.find("Hide") != std::string::npos; });
    ASSERT_NE(hide, recording.events.end());
    EXPECT_NE(hide->find(R"("duration":"3.0")"), std::string::npos) << *hide;
    EXPECT_TRUE(std::regex_search(*hide, std::regex(R"re("rotY":"(-|-?[0-9]+\.[0-9])")re"))) << *hide;
}

}  // namespace
