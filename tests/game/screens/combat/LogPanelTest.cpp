// The combat screen's damage log by finger, over a log that holds two of the player's heroes and an
// enemy: opening it, switching tabs (each sorted by its own damage), the player-only filter and the
// administrators' full log, and what a tap on a row opens, in placement and outside it.

#include "../../combat/run/RunFixture.h"

#include "game/admin/AdminOptions.h"
#include "game/combat/run/CombatLog.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/screens/combat/CombatUI.h"
#include "game/screens/combat/LogPanelBoardUI.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/ui/UIButton.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Game;

// Each test starts in placement mode with two pulled heroes and the board's units split by team.
// Damage is written straight into the run's combat log through Hit, so the expected ranking comes
// from the test's own numbers, while the panel is driven only by taps and read back through its
// rows.
class LogPanelTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartRun(0);
        LoadScene();
        // Frames run until placement is on and no dialog is listed, so the two pulls and the later
        // taps start from a settled board.
        RunUntil([&] { return scene->IsPlacementMode() && BaseDialog::List().empty(); });
        scene->OnPullHero();
        scene->OnPullHero();
        for (auto* unit : UnitManager::Instance().GetUnits())
            (unit->Team() == UnitTeam::TeamPlayer ? heroes : enemies).push_back(unit);
        // The tests index heroes[0], heroes[1] and enemies[0] unchecked. A fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_GE(heroes.size(), 2u);
        ASSERT_FALSE(enemies.empty());
        panel = scene->CombatUI()->logPanel.TryGet();
        ASSERT_NE(panel, nullptr);
    }

    // Logs a hit of the given damage, dealt by the first unit and taken by the second.
    void Hit(const Unit& from, const Unit& to, DamageScaling scaling, int damage) {
        // One record feeds both the dealer's and the taker's side of the log. Damage and
        // DamageApplied are equal, so the expected order holds whichever of the two is summed.
        UnitDamageData hit;
        hit.Scaling = scaling;
        hit.Damage = damage;
        hit.DamageApplied = damage;
        auto& log = manager->GetCombatLog();
        log.AddDamageDealt(from, hit);
        log.AddDamageTaken(to, hit);
    }

    // The middle of two opposite corners is the centre: (100, 200) and (300, 260) give (200, 230),
    // which is then projected to the screen. Down and Up get a frame each, so the press is handled
    // before the release arrives.
    void Tap(const platform::Component& widget) {
        const auto& rect = static_cast<const platform::RectTransform&>(widget.GetTransform());
        const auto corners = rect.WorldCorners();
        const auto* canvas = rect.GetGameObject().GetComponentInParent<platform::Canvas>();
        const glm::vec2 at = platform::RectTransformUtility::WorldToScreenPoint(
            canvas != nullptr ? canvas->WorldCamera() : nullptr, (corners[0] + corners[2]) * 0.5f);
        for (auto type : {platform::PointerEventType::Down, platform::PointerEventType::Up}) {
            platform::PointerInputEvent event;
            event.type = type;
            event.position = at;
            platform::Input::InjectPointer(event);
            RunFrames(1, 0.05);
        }
    }
    void TapChild(const std::string& name) {
        // The first match is tapped and ends the search. FAIL leaves only this helper, so the
        // calling test carries on with the failure recorded.
        for (auto* rect : panel->GetGameObject().GetComponentsInChildren<platform::RectTransform>())
            if (rect->GetGameObject().Name() == name) return Tap(*rect);
        FAIL() << "nothing shown is named " << name;
    }
    // Row order is kept, so comparing with this list checks the ranking as well as who is listed.
    std::vector<int> Listed() const {
        std::vector<int> indices;
        for (const auto& row : panel->Rows()) indices.push_back(row.ObjectIndex);
        return indices;
    }
    static bool HeroDialogOpen() { return static_cast<bool>(CanvasManager::FindMediator<HeroMediator>()); }

    std::vector<Unit*> heroes;
    std::vector<Unit*> enemies;
    LogPanelBoardUI* panel = nullptr;
};

TEST_F(LogPanelTest, EachTabRanksTheHeroesByItsOwnDamageAndTheFullLogAddsTheEnemies) {
    auto& a = *heroes[0];
    auto& b = *heroes[1];
    auto& enemy = *enemies[0];
    // Dealt: a 10, b 30. Taken: a 50, b 5. The two tabs must therefore show opposite orders, and a
    // tab sorted by the other's numbers would fail.
    Hit(a, enemy, DamageScaling::Physical, 10);
    Hit(b, enemy, DamageScaling::Magical, 30);
    Hit(enemy, a, DamageScaling::Physical, 50);
    Hit(enemy, b, DamageScaling::Physical, 5);

    TapChild("LogToggle");
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->CurrentTab(), LogPanelTab::DamageDealt);
    EXPECT_EQ(Listed(), (std::vector<int>{b.ObjectIndex(), a.ObjectIndex()}));
    // The enemy has dealt 50 + 5 = 55 by now, yet the top value is b's 30: a unit the filter hides
    // does not raise it.
    EXPECT_EQ(panel->Rows()[0].MaxValue, 30);
    EXPECT_EQ(panel->Rows()[0].Record.MagicalDamage, 30);

    TapChild("TabDamageTaken");
    EXPECT_EQ(panel->CurrentTab(), LogPanelTab::DamageTaken);
    EXPECT_EQ(Listed(), (std::vector<int>{a.ObjectIndex(), b.ObjectIndex()}));
    EXPECT_EQ(panel->Rows()[0].MaxValue, 50);

    // New hits show at the next refresh.
    Hit(b, enemy, DamageScaling::Physical, 100);
    // Totals are now 130 dealt by b against 10 by a, and 105 taken by b against 50 by a. Only the
    // taken tab changes its order.
    Hit(enemy, b, DamageScaling::Physical, 100);
    TapChild("TabDamageDealt");
    EXPECT_EQ(Listed(), (std::vector<int>{b.ObjectIndex(), a.ObjectIndex()}));
    TapChild("TabDamageTaken");
    EXPECT_EQ(Listed(), (std::vector<int>{b.ObjectIndex(), a.ObjectIndex()}));

    // The enemy has dealt 50 + 5 + 100 = 155, which puts it above b's 130 once the filter is
    // lifted.
    AdminOptions::SetFullCombatLog(true);
    TapChild("TabDamageDealt");
    EXPECT_EQ(Listed(), (std::vector<int>{enemy.ObjectIndex(), b.ObjectIndex(), a.ObjectIndex()}));
    AdminOptions::SetFullCombatLog(false);
    // This tab is already the open one; tapping it again must still leave the enemy's row out.
    TapChild("TabDamageDealt");
    EXPECT_EQ(Listed(), (std::vector<int>{b.ObjectIndex(), a.ObjectIndex()}));

    TapChild("LogToggle");
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(LogPanelTest, ARowOpensItsHeroOnlyInPlacementAndARowOfAHeroThatIsGoneOpensNothing) {
    auto& a = *heroes[0];
    auto& b = *heroes[1];
    Hit(a, *enemies[0], DamageScaling::Physical, 40);
    Hit(b, *enemies[0], DamageScaling::Physical, 20);
    TapChild("LogToggle");
    // Rows are named after the unit's index, not its rank, so a hero's row is found wherever
    // sorting puts it.
    const std::string rowA = "LogRow" + std::to_string(a.ObjectIndex());
    const std::string rowB = "LogRow" + std::to_string(b.ObjectIndex());

    TapChild(rowA);
    EXPECT_TRUE(HeroDialogOpen());
    // A dialog left open here would make the later checks find this one instead of one opened by
    // their own tap.
    CloseTopDialog();
    ASSERT_FALSE(HeroDialogOpen());

    // Every hero of b's kind leaves the board; its row stays in the log.
    const std::string kind = b.Data()->Kind();
    const std::string kindA = a.Data()->Kind();
    std::vector<int> gone;
    for (auto* unit : UnitManager::Instance().GetUnits())
        if (unit->Data() != nullptr && unit->Data()->Kind() == kind) gone.push_back(unit->ObjectIndex());
    // The indices are gathered first, so no unit is removed while the loop above is still walking
    // the units.
    for (const int index : gone) UnitManager::Instance().RemoveUnit(index);
    RunFrames(2, 0.05);
    // The row outlives its hero, so the tap looks up an index that no longer exists. The error is
    // announced before the tap that logs it.
    testing_support::ExpectLoggedError("not found unit by objectIndex");
    TapChild(rowB);
    EXPECT_FALSE(HeroDialogOpen());

    // Outside placement a row opens nothing, and looks for nobody.
    if (kind != kindA) {
        // If both heroes are of one kind, a has been removed as well, and its row would open
        // nothing for that reason alone. The check means something only while a still stands on
        // the board.
        scene->SetPlacementMode(false);
        TapChild(rowA);
        EXPECT_FALSE(HeroDialogOpen());
    }
}

}  // namespace
