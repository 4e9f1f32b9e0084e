/*
 * Puts units on a combat board and checks what the unit registry answers about them: lookup by
 * cell and team, removal, leaving placement mode, the spawn effect and threat decay. The cases add
 * units through the fixture, change them by damage, a mode switch, frames or ticks, and then read
 * the registry or the unit again. The lists are compared in the order the units were added, so
 * reordering the AddUnit calls changes the expected values.
 */
#include "CombatFixture.h"

#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/combat/vfx/VFXSequence.h"

namespace {

using namespace Game;
using combat_test::CombatFixture;

class UnitRegistryTest : public CombatFixture {};

TEST_F(UnitRegistryTest, AnswersCellsTeamsAndLifeInRegistryOrder) {
    auto& a = AddUnit({.cell = {1, 2}});
    auto& e = AddUnit({.team = UnitTeam::TeamEnemy, .cell = {1, 8}, .health = 10});
    auto& b = AddUnit({.cell = {2, 2}});
    EXPECT_EQ(units->GetUnits(), (std::vector<Unit*>{&a, &e, &b}));
    EXPECT_EQ(units->GetPlayerUnits(), (std::vector<Unit*>{&a, &b}));
    EXPECT_EQ(units->GetObject({1, 8}), &e);
    EXPECT_EQ(units->GetObject({5, 5}), nullptr);
    EXPECT_TRUE(a.IsDraggable());
    EXPECT_FALSE(e.IsDraggable());

    // One hit of 50 against 10 health kills the enemy, which leaves its side with no living unit.
    auto kill = UnitDamageData::Create(DamageScaling::Physical, VOSpellHitType::None, true, false, false, false, 50);
    a.ApplyDamage(&e, kill);
    EXPECT_FALSE(units->HasAliveEnemies(UnitTeam::TeamPlayer));
    EXPECT_FALSE(units->HasAliveTeam(UnitTeam::TeamEnemy));
    EXPECT_TRUE(units->HasAliveTeam(UnitTeam::TeamPlayer));
    EXPECT_EQ(units->GetUnits().size(), 3u);  // the dead stay registered until removed

    // The copy carries an index that is already registered, and the registry throws instead of
    // replacing the unit.
    Game::UnitSource duplicate;
    duplicate.ObjectIndex = a.ObjectIndex();
    duplicate.Data = a.DataPtr();
    EXPECT_THROW(units->AddUnit(duplicate, false, false), std::logic_error);
    // No unit has index 999, so this call changes nothing; the drop from three to two comes from
    // removing the enemy alone.
    units->RemoveUnit(999);
    units->RemoveUnit(e.ObjectIndex());
    EXPECT_EQ(units->GetUnits().size(), 2u);
}

TEST_F(UnitRegistryTest, LeavingPlacementTakesBenchObjectsOffAndSnapshotsPlacedKinds) {
    AddUnit({.cell = {0, 0}});
    AddUnit({.cell = {1, 1}});
    auto& placed = AddUnit({.cell = {1, 2}});
    AddUnit({.cell = {2, 3}});
    AddUnit({.team = UnitTeam::TeamEnemy, .cell = {3, 8}});
    units->CreatePlayerUnitsSnapshot();
    ASSERT_TRUE(units->PlayerUnitSnapshot().has_value());
    // Two units stand in the placement rows but the snapshot has one entry, because a kind is
    // recorded once.
    EXPECT_EQ(*units->PlayerUnitSnapshot(), std::vector<std::string>{"hr_test"});
    units->SetPlacementMode(false);
    // The units in rows 0 and 1 go; the two placed units and the enemy remain.
    EXPECT_EQ(units->GetUnits().size(), 3u);
    EXPECT_FALSE(placed.IsPlacementMode());
    units->Clear();
    EXPECT_TRUE(units->Objects().empty());
    EXPECT_FALSE(units->PlayerUnitSnapshot().has_value());
}

TEST_F(UnitRegistryTest, AUnitAskedToShowItsArrivalPlaysTheSpawnEffectOnStart) {
    platform::GameObject::Create("UnitVFX").AddComponent<UnitVFXPrefabs>().UseDefaults();
    auto& shown = AddUnit({.cell = {1, 2}, .playSpawnVFX = true});
    auto& quiet = AddUnit({.cell = {2, 2}});
    auto spawnEffects = [](Unit& unit) {
        return unit.GetGameObject().GetComponentsInChildren<VFX::VFXSequence>(true).size();
    };
    RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(spawnEffects(shown), 1u);
    EXPECT_EQ(spawnEffects(quiet), 0u);
    // The effect plays out and goes.
    RunFrames(300, 1.0 / 60.0);
    // By now 301 frames of 1/60 s have run, about five seconds.
    EXPECT_EQ(spawnEffects(shown), 0u);
}

TEST_F(UnitRegistryTest, DecaysEveryUnitsThreatOnEachEarlyTick) {
    auto& a = AddUnit({});
    a.GetThreatTable().AddFlatThreat(5, 1.0f);
    RunTicks(10);
    // Ten ticks take the threat from 1.0 to exp(-0.15), about 0.861.
    EXPECT_NEAR(a.GetThreatTable().Threats().at(5), std::exp(-0.15f), 1e-5f);
    units->Dispose();
    EXPECT_TRUE(units->GetUnits().empty());
}

}  // namespace
