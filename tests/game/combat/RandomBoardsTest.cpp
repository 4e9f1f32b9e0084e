#include "CombatFixture.h"

#include "platform/core/Random.h"

#include <sstream>

namespace {

using namespace Game;
using combat_test::CombatFixture;

// Every effect kind with values it accepts. The emergency shield has no cooldown here, since its
// cooldown runs on engine time, which differs between the two plays of a board.
const std::vector<std::string> AllEffects{"inc_phys_damage 10 2",
                                          "inc_magic_damage 10",
                                          "inc_all_damage 15 1",
                                          "inc_health 20 3",
                                          "inc_defence 10",
                                          "inc_shield 20",
                                          "inc_evasion 30 2",
                                          "inc_action_speed 25",
                                          "inc_crit_chance 10",
                                          "inc_crit_damage 50",
                                          "inc_buff_efficacy 20",
                                          "inc_mana_on_hit 50",
                                          "inc_dot_damage 30",
                                          "mult_evasion 50",
                                          "mult_crit_chance 50",
                                          "dec_phys_damage 20 2",
                                          "dec_magic_damage 20",
                                          "dec_all_damage 30 1",
                                          "dec_health 30 2",
                                          "dec_action_speed 40 1",
                                          "disable_crit 2",
                                          "stealth 1",
                                          "low_priority_target 2",
                                          "physical_dot_ignite 40 2",
                                          "physical_dot_poison 60 3",
                                          "magical_dot_ignite 50 1.5",
                                          "magical_dot_poison 30 2",
                                          "heal_over_time 5 3",
                                          "stun 0.5",
                                          "block 2",
                                          "on_hit_lifesteal 30",
                                          "on_hit_apply_effect 30 'physical_dot_poison 50 1'",
                                          "on_kill_coin 1",
                                          "pa_on_kill_heal 20",
                                          "pa_emergency_heal 30",
                                          "pa_emergency_shield 50 50 0",
                                          "pa_elven_archer_dexterity 10 5",
                                          "pa_resurrect 40",
                                          "shield_shatter 50",
                                          "holy_stack",
                                          "combat_timeout_effect"};

const EffectSourceType SourceTypes[] = {EffectSourceType::Attack, EffectSourceType::Ultimate, EffectSourceType::Active,
                                        EffectSourceType::Proc, EffectSourceType::Buff};

class RandomBoardsTest : public CombatFixture {
protected:
    // Plays one board from a seed and describes how it ended.
    std::string PlayBoard(std::int64_t seed) {
        platform::Random random(seed);
        manager->Random.Reseed(seed);
        manager->ChangeCoins(-manager->Coins());
        units->Clear();
        RunFrames(1, 0.0);
        std::vector<int> dead;
        const int count = 4 + random.Next(0, 7);
        for (int i = 0; i < count; ++i) {
            const auto team = i % 2 == 0 ? UnitTeam::TeamPlayer : UnitTeam::TeamEnemy;
            CellPosition cell{random.Next(0, 7), team == UnitTeam::TeamPlayer ? random.Next(2, 5) : random.Next(5, 12)};
            auto& unit = AddUnit({.team = team,
                                  .cell = cell,
                                  .health = 200 + random.Next(0, 800),
                                  .physicalDamage = random.Next(10, 120),
                                  .magicalDamage = random.Next(10, 120),
                                  .defence = random.Next(0, 60),
                                  .stars = 1 + random.Next(0, 5)});
            unit.OnDeath.Add([&dead](Unit& u) { dead.push_back(u.ObjectIndex()); });
        }
        for (int round = 0; round < 40; ++round) {
            auto board = units->GetUnitsShared();
            if (board.size() < 2) break;
            for (int action = 0; action < 6; ++action) {
                auto& actor = *board[static_cast<std::size_t>(random.Next(0, static_cast<int>(board.size())))];
                auto& other = *board[static_cast<std::size_t>(random.Next(0, static_cast<int>(board.size())))];
                switch (random.Next(0, 6)) {
                    case 0:
                    case 1: {
                        auto hit =
                            UnitDamageData::Create(static_cast<DamageScaling>(random.Next(0, 4)),
                                                   static_cast<VOSpellHitType>(random.Next(0, 7)),
                                                   random.Next(0, 2) == 1, random.Next(0, 4) == 0,
                                                   random.Next(0, 4) == 0, random.Next(0, 2) == 1, random.Next(0, 150));
                        actor.ApplyDamage(&other, hit);
                        break;
                    }
                    case 2: {
                        const auto& text =
                            AllEffects[static_cast<std::size_t>(random.Next(0, static_cast<int>(AllEffects.size())))];
                        other.AddCombatEffect(Effect(text, SourceTypes[random.Next(0, 5)], &actor),
                                              random.Next(0, 2) == 1, random.Next(0, 8) == 0);
                        break;
                    }
                    case 3: other.HealPercent(random.Next(0, 40), false, true, true); break;
                    case 4: {
                        auto [detonated, damage] =
                            other.ApplyHolyStack(actor, 1 + random.Next(0, 2), random.Next(0, 80));
                        if (detonated) {
                            auto burst = UnitDamageData::Create(DamageScaling::Holy, VOSpellHitType::Holy, true, false,
                                                                false, false, damage);
                            actor.ApplyDamage(&other, burst);
                        }
                        break;
                    }
                    default:
                        if (random.Next(0, 2) == 0) other.ApplyCleanse(random.Next(0, 2) == 1, true);
                        else
                            other.RemoveStealth();
                        break;
                }
            }
            RunFrames(1, 0.3);
            for (int index : std::exchange(dead, {})) units->RemoveUnit(index);
        }
        std::ostringstream out;
        for (const auto* unit : units->GetUnits())
            out << unit->ObjectIndex() << ":" << unit->Balance().Health() << "/" << unit->Balance().Shield() << "/"
                << unit->EffectsOf(EffectOrder::Combat).size() << " ";
        out << "coins " << manager->Coins();
        return out.str();
    }
};

TEST_F(RandomBoardsTest, EveryEffectAndHitPlaysOutWithoutErrorsAndTheSameSeedPlaysTheSame) {
    for (std::int64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        const int firstIndex = nextIndex;
        const std::string first = PlayBoard(seed);
        RunFrames(2, 0.0);
        // Same board again, with the same indices.
        const int secondStart = nextIndex;
        nextIndex = firstIndex;
        units->Clear();
        RunFrames(1, 0.0);
        const std::string second = PlayBoard(seed);
        EXPECT_EQ(first, second);
        nextIndex = std::max(nextIndex, secondStart);
    }
}

}  // namespace
