// The combat HUD on a loaded combat scene: the count of items waiting for the bench, the placement count
// through a fight, the administrators'
// stage label, item button and speed switch, and the region check made when the scene initialises; the
// unit dialog taking items off a hero; and how the unit story dialog shows its figure and what it reports
// when it closes.
#include "RunFixture.h"

#include "game/admin/AdminPanel.h"
#include "game/admin/AdminService.h"
#include "game/combat/board/CombatTemplates.h"
#include "game/combat/units/BuffData.h"
#include "game/screens/combat/CombatUI.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/screens/region_map/RegionMap.h"
#include "game/ui/InfoPanels.h"
#include "game/ui/Object3D.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/metrica/IMetrica.h"
#include "platform/core/Time.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>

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

TEST_F(CombatHudTest, ThePlacementCountTakesInTheBenchHeroesAFightMovesOntoTheBoardUntilTheNextBoard) {
    StartRun(0);
    LoadScene();
    auto source = combat->GetUnitSource("hr_knight", 1);
    source->Position = {3, 3};
    combat->AddSourceObject(source);
    manager->AddUnit(*source, false, false);
    manager->ChangeCoins(6 - combat->Coins());
    scene->OnPullHero();
    scene->OnPullHero();
    const int limit = combat->PlacementLimit();
    ASSERT_GE(limit, 3);
    const auto count = [&](int placed) { return std::to_string(placed) + "/" + std::to_string(limit); };
    auto& label = *Hud().limitLabel;
    EXPECT_EQ(label.GetText(), count(1));

    // Fight! puts both bench heroes on free placement cells.
    scene->PlayAsync().Forget();
    RunFrames(1, 0.05);
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(label.GetText(), count(3));
    RunUntil([&] { return !manager->IsPlaying() && !BaseDialog::List().empty(); });
    EXPECT_EQ(label.GetText(), count(3));

    // The next board stands them on the bench again.
    while (!BaseDialog::List().empty()) CloseTopDialog();
    RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
    EXPECT_EQ(label.GetText(), count(1));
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

TEST_F(CombatHudTest, TheUnitStoryShowsTheFigureAtItsKindsScaleAndReportsHowLongAndHowFarItWasTurned) {
    StartRun(0);
    LoadScene();
    auto metrica = std::make_unique<RecordingMetrica>();
    auto& recording = *metrica;
    Hollowgate::Hollowgate::SetMetrica(std::move(metrica));
    Hollowgate::Hollowgate::SetSendStatistics(true);
    auto& templates = combat->combatTemplates.unitSettingsItems;
    const auto entry = std::find_if(templates.begin(), templates.end(),
                                    [](const UnitSettingsItem& item) { return item.UnitKind == "hr_knight"; });
    ASSERT_NE(entry, templates.end());
    entry->InfoDlgUnitScaleFactor = 1.5f;
    CanvasManager::Instance().ShowHeroExtraInfoDialog("hr_knight");
    auto* story = CanvasManager::FindDialog<HeroExtraInfoDialog>(0);
    ASSERT_NE(story, nullptr);
    auto& stage = Object3D::Instance();
    ASSERT_NE(stage.Target(), nullptr);
    EXPECT_FLOAT_EQ(stage.objectContainer->GetTransform().LocalScale().x, 1.5f);
    RunFrames(60, 0.05);  // three seconds
    // Turned past a half turn, which a yaw folded into -90..90 would misreport.
    stage.Target()->SetRotation(glm::angleAxis(glm::radians(200.0f), glm::vec3(0, 1, 0)));
    story->Close();
    RunFrames(2, 0.05);
    const auto hide = std::find_if(recording.events.begin(), recording.events.end(),
                                   [](const std::string& event) { return event.find("Hide") != std::string::npos; });
    ASSERT_NE(hide, recording.events.end());
    EXPECT_NE(hide->find(R"("duration":"3.0")"), std::string::npos) << *hide;
    EXPECT_NE(hide->find(R"("rotY":"200.0")"), std::string::npos) << *hide;
}

// The unit dialog of a placed hero takes its items off by finger: one through its panel's delete button,
// the rest through the take-everything-off button; each goes back to the bench.
TEST_F(CombatHudTest, TheUnitDialogTakesOneItemOrEveryItemOffAHeroOntoTheBench) {
    StartRun(0);
    LoadScene();
    auto source = combat->GetUnitSource("hr_knight", 1);
    source->Position = {3, 3};
    for (auto type : {BuffType::Sword, BuffType::Bow, BuffType::Shield})
        source->Data->ApplyBuff(std::make_shared<BuffData>(type, BuffRarity::Common));
    combat->AddSourceObject(source);
    auto& knight = manager->AddUnit(*source, false, false);
    const auto benchItems = [&] {
        std::vector<BuffType> types;
        for (const auto& object : combat->SourceObjects())
            if (auto item = std::dynamic_pointer_cast<BuffSource>(object);
                item && ArenaManager::Instance().IsSpawnPosition(item->Position))
                types.push_back(item->Data->GetBuffType());
        return types;
    };
    const auto worn = [&] {
        std::vector<BuffType> types;
        for (const auto& item : knight.Data()->Buffs()) types.push_back(item->GetBuffType());
        return types;
    };
    ASSERT_TRUE(benchItems().empty());

    Tap(knight);
    RunFrames(10, 0.05);
    auto* dialog = CanvasManager::FindDialog<HeroDialog>(0);
    ASSERT_NE(dialog, nullptr) << "a tap on the placed hero opens its dialog";
    ASSERT_EQ(dialog->Items().size(), 3u);

    // The bow's panel: only the bow comes off.
    Reveal(*dialog->Items()[1]->m_DeleteButton);
    Tap(*dialog->Items()[1]->m_DeleteButton);
    RunFrames(10, 0.05);
    ASSERT_EQ(CanvasManager::FindDialog<HeroDialog>(0), dialog) << "the dialog stays open for the rest";
    EXPECT_EQ(worn(), (std::vector<BuffType>{BuffType::Sword, BuffType::Shield}));
    EXPECT_EQ(benchItems(), std::vector<BuffType>{BuffType::Bow});
    EXPECT_EQ(source->Data->Buffs().size(), 2u);
    int shown = 0;
    for (const auto& panel : dialog->Items())
        if (panel && panel->GetGameObject().ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 2);
    ASSERT_TRUE(dialog->unequipAllButton->GetGameObject().ActiveInHierarchy());

    // Everything else: the hero stands bare, the bench holds all three, and the dialog has nothing to take off.
    Reveal(*dialog->unequipAllButton);
    Tap(*dialog->unequipAllButton);
    RunFrames(10, 0.05);
    ASSERT_EQ(CanvasManager::FindDialog<HeroDialog>(0), dialog);
    EXPECT_TRUE(worn().empty());
    EXPECT_EQ(benchItems().size(), 3u);
    EXPECT_EQ(UnitManager::Instance().GetBuffs().size(), 3u);
    EXPECT_FALSE(dialog->m_ItemsContainer->ActiveSelf());
    EXPECT_FALSE(dialog->unequipAllButton->GetGameObject().ActiveSelf());
}

}  // namespace
