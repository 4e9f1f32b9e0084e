/*
 * Plays randomly built boards twice from the same seed and compares text summaries of the two
 * endings, so randomness from elsewhere or state left behind shows up as a difference. The first
 * fixture throws random hits, effects, heals and skill actions at units directly; the second gives
 * units generated skills and lets their controllers fight tick by tick. Both reseed the shared
 * generators before each play, and the tests set the object index counter back before the second,
 * since indices appear in the summary. Changing the number or order of random draws changes the
 * board a seed gives.
 */
#include "CombatFixture.h"

#include "game/combat/ai/UnitController.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/passives/UnitPassives.h"
#include "game/combat/skills/AbstractSkill.h"
#include "game/combat/skills/SkillActions.h"
#include "game/combat/vfx/VFXPresets.h"
#include "game/config/ModelUtils.h"
#include "game/config/SpellRecords.h"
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

// Every skill action kind with a value it accepts.
std::vector<std::shared_ptr<VOCombatSpellAction>> AllActions() {
    using W = std::vector<std::string>;
    // The order matters beyond the random picks: AddSpell takes entries 2 and 3 as the physical
    // and the magical chain, so new rows belong after them. Kinds that need no value carry a null
    // pointer, and some kinds appear twice to cover different values.
    const std::pair<SpellAction, std::shared_ptr<const ISkillActionData>> table[] = {
        {SpellAction::TargetPhysicalDamage, std::make_shared<DamageSkillData>(120)},
        {SpellAction::TargetMagicalDamage, std::make_shared<DamageSkillData>(80)},
        {SpellAction::TargetPhysicalChain, std::make_shared<ChainDamageSkillData>(W{"100", "3", "2", "60"})},
        {SpellAction::TargetMagicalChain, std::make_shared<ChainDamageSkillData>(W{"90", "2", "2", "100"})},
        {SpellAction::TargetEffect, std::make_shared<EffectSkillData>(W{"magical_dot_ignite", "40", "2"})},
        {SpellAction::TargetEffect, std::make_shared<EffectSkillData>(W{"inc_all_damage", "10", "2"})},
        {SpellAction::TargetHolyDamage, std::make_shared<HolyDamageSkillData>(W{"70", "2"})},
        {SpellAction::TargetBurnMana, std::make_shared<BurnManaData>(W{"20"})},
        {SpellAction::TargetTaunt, nullptr},
        {SpellAction::TargetCleanse, std::make_shared<CleanseData>(W{"buffs"})},
        {SpellAction::TargetCleanse, std::make_shared<CleanseData>(W{"debuffs"})},
        {SpellAction::AreaPhysicalDamageOverTime, std::make_shared<DamageOverTimeSkillData>(W{"50", "2"})},
        {SpellAction::AreaMagicalDamageOverTime, std::make_shared<DamageOverTimeSkillData>(W{"50", "1.5"})},
        {SpellAction::AreaEffectOverTime,
         std::make_shared<EffectOverTimeSkillData>(W{"2", "physical_dot_poison", "30", "1"})},
        {SpellAction::AreaEffectOverTime,
         std::make_shared<EffectOverTimeSkillData>(W{"2", "heal_over_time", "5", "1"})},
        {SpellAction::TargetHeal, std::make_shared<HealSkillData>(W{"15"})},
        {SpellAction::SelfShield, std::make_shared<ShieldSkillData>(W{"40"})},
        {SpellAction::TargetHealFromMaxHealth, std::make_shared<HealFromMaxHealthSkillData>(W{"10"})},
        {SpellAction::ManaOnKill, nullptr},
    };
    std::vector<std::shared_ptr<VOCombatSpellAction>> actions;
    // Each entry becomes an action object of its own, while the value behind it is shared with the
    // table and const, so no action can change it.
    for (const auto& [kind, value] : table) {
        auto action = std::make_shared<VOCombatSpellAction>();
        action->Action = kind;
        action->ActionValue = value;
        actions.push_back(action);
    }
    return actions;
}

// Five entries, matching the draw Next(0, 5) that indexes this array; the upper bound of a draw is
// exclusive.
const EffectSourceType SourceTypes[] = {EffectSourceType::Attack, EffectSourceType::Ultimate, EffectSourceType::Active,
                                        EffectSourceType::Proc, EffectSourceType::Buff};

class RandomBoardsTest : public CombatFixture {
protected:
    // Plays one board from a seed and describes how it ended.
    std::string PlayBoard(std::int64_t seed) {
        // This local generator decides the board and the actions. The manager and the model
        // utilities draw from generators of their own, so all three must start from the seed for a
        // replay to match.
        platform::Random random(seed);
        manager->Random.Reseed(seed);
        // ChangeCoins takes a difference, so subtracting the current amount brings the coins to
        // zero. The summary ends with them, and coins from an earlier board would make the two
        // plays differ.
        manager->ChangeCoins(-manager->Coins());
        // Critical rolls draw from the shared generator; the replay seeds it the same way.
        Model::Utils::Random().Reseed(seed);
        units->Clear();
        RunFrames(1, 0.0);
        std::vector<int> dead;
        // Gives 4 to 10 units, whose teams alternate by index, so both sides have at least two.
        const int count = 4 + random.Next(0, 7);
        for (int i = 0; i < count; ++i) {
            const auto team = i % 2 == 0 ? UnitTeam::TeamPlayer : UnitTeam::TeamEnemy;
            // A braced list is evaluated from left to right, so the column is always drawn before
            // the row. Players get rows 2 to 4 and enemies rows 5 to 11; nothing here stops two
            // units from sharing a cell.
            CellPosition cell{random.Next(0, 7), team == UnitTeam::TeamPlayer ? random.Next(2, 5) : random.Next(5, 12)};
            auto& unit = AddUnit({.team = team,
                                  .cell = cell,
                                  .health = 200 + random.Next(0, 800),
                                  .physicalDamage = random.Next(10, 120),
                                  .magicalDamage = random.Next(10, 120),
                                  .defence = random.Next(0, 60),
                                  .stars = 1 + random.Next(0, 5)});
            // A death is only noted here. Removal waits until the round is over, because the
            // remaining actions still pick from the same board.
            unit.OnDeath.Add([&dead](Unit& u) { dead.push_back(u.ObjectIndex()); });
        }
        for (int round = 0; round < 40; ++round) {
            // The shared pointers keep every unit of the round alive while its actions run. A unit
            // that dies stays in this list until the next round, so it can still be picked.
            auto board = units->GetUnitsShared();
            if (board.size() < 2) break;
            for (int action = 0; action < 6; ++action) {
                // Actor and other are drawn independently and may be the same unit, which covers
                // units acting on themselves.
                auto& actor = *board[static_cast<std::size_t>(random.Next(0, static_cast<int>(board.size())))];
                auto& other = *board[static_cast<std::size_t>(random.Next(0, static_cast<int>(board.size())))];
                // Eight equally likely values: hits and skill actions take two each, while
                // effects, heals, holy stacks and the cleanse or stealth removal take one each.
                switch (random.Next(0, 8)) {
                    case 6:
                    case 7: {
                        // A cast's actions: captured once, then applied to a few units of the board.
                        static const auto actions = AllActions();
                        auto action = AbstractSkillAction::Create(
                            *actions[static_cast<std::size_t>(random.Next(0, static_cast<int>(actions.size())))],
                            static_cast<VOSpellHitType>(random.Next(0, 7)));
                        // This break leaves the switch and not the loop around it, so the round
                        // goes on with its next action.
                        if (!actor.IsTargetable()) break;
                        action->Capture(actor, random.Next(0, 2) == 0);
                        // Applies the captured action to 1 to 3 picks. The picks are independent,
                        // so one unit may be hit more than once or be the actor itself.
                        for (int reach = random.Next(1, 4); reach > 0; --reach)
                            action->Apply(
                                static_cast<SkillType>(random.Next(0, 3)),
                                *board[static_cast<std::size_t>(random.Next(0, static_cast<int>(board.size())))]);
                        break;
                    }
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
                        // Adding 1 or 2 stacks may set them off. The call then reports the damage,
                        // and the branch below passes it on as a holy hit of its own.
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
            // One long frame of 0.3 seconds follows each round, so effects of 0.5 to 3 seconds run
            // out while later rounds are still adding new ones. Forty rounds come to 12 seconds at
            // most.
            RunFrames(1, 0.3);
            // The exchange empties the list before the loop starts, so a death noted during a
            // removal goes into the new list for the next round and does not disturb this
            // iteration.
            for (int index : std::exchange(dead, {})) units->RemoveUnit(index);
        }
        std::ostringstream out;
        // Each unit still on the board adds its index, health, shield and number of combat
        // effects, as in 12:340/20/3, so a drift in any of them changes the text.
        for (const auto* unit : units->GetUnits())
            out << unit->ObjectIndex() << ":" << unit->Balance().Health() << "/" << unit->Balance().Shield() << "/"
                << unit->EffectsOf(EffectOrder::Combat).size() << " ";
        out << "coins " << manager->Coins();
        return out.str();
    }
};

TEST_F(RandomBoardsTest, EveryEffectActionAndHitPlaysOutWithoutErrorsAndTheSameSeedPlaysTheSame) {
    for (std::int64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        const int firstIndex = nextIndex;
        const std::string first = PlayBoard(seed);
        RunFrames(2, 0.0);
        // Same board again, with the same indices.
        const int secondStart = nextIndex;
        // The summary contains object indices, so the second play has to hand out the same ones.
        // The first play's units are then cleared before those indices are used again.
        nextIndex = firstIndex;
        units->Clear();
        RunFrames(1, 0.0);
        const std::string second = PlayBoard(seed);
        EXPECT_EQ(first, second);
        // Takes the higher end of the two plays. If the first ran from 10 to 17 and the second
        // stopped at 15, the next seed still starts at 17, past every index used so far.
        nextIndex = std::max(nextIndex, secondStart);
    }
}

// Boards of units that fight on their own with real skills: every template shape, random spell actions
// and reaches, each unit driven by its controller until one side stands alone or time runs out.
class SkillBoardsTest : public CombatFixture {
protected:
    // Builds a random skill shape under the given kind. The chain flag is an output that tells the
    // caller to give the matching spell a chain action.
    std::shared_ptr<AbstractSkill> Template(platform::Random& random, const std::string& kind, bool& chain) {
        std::shared_ptr<AbstractSkill> skill;
        chain = false;
        // Values 3 and 4 both fall to the default, so area shapes come up in two of five draws and
        // are then split between plain and projectile.
        switch (random.Next(0, 5)) {
            case 0: skill = std::make_shared<TargetSkill>(); break;
            case 1: skill = std::make_shared<TargetProjectileSkill>(); break;
            case 2: {
                auto chained = std::make_shared<TargetChainSkill>();
                // The delay between jumps is 0, 0.1, 0.2 or 0.3, so a chain with no delay at all
                // is covered too.
                chained->chainDelay = 0.1f * static_cast<float>(random.Next(0, 4));
                skill = chained;
                chain = true;
                break;
            }
            default: {
                std::shared_ptr<AbstractAreaSkill> area;
                if (random.Next(0, 2) == 0) area = std::make_shared<AreaSkill>();
                else
                    area = std::make_shared<AreaProjectileSkill>();
                area->rootIsCaster = random.Next(0, 2) == 0;
                // Adds up to three offsets with parts from -1 to 1. None may be added, and an
                // offset may repeat or be the anchor itself, so the area code meets all of these
                // shapes.
                for (int i = random.Next(0, 4); i > 0; --i)
                    area->hexGrid.selectedHexes.push_back({random.Next(-1, 2), random.Next(-1, 2)});
                skill = area;
            }
        }
        // A projectile lands when its flight ends, so the projectile shapes carry one.
        static const AbstractSkill::VFXTemplate bolt = std::make_shared<const VFX::VFXSequenceTemplate>(
            VFX::VFXPresets::ForElement(VFX::VFXElement::Physical).projectile);
        // The cast gives null for a skill of another shape, which then keeps its settings as they
        // are. All projectile skills share the one template, which is built once and is const.
        if (auto* shot = dynamic_cast<TargetProjectileSkill*>(skill.get())) shot->projectileVFXSequence = bolt;
        if (auto* thrown = dynamic_cast<AreaProjectileSkill*>(skill.get())) thrown->projectileVFXSequence = bolt;
        skill->kind = kind;
        skill->skillAnimation = static_cast<UnitSkillAnimation>(random.Next(0, 3));
        // Cooldowns run from 0.3 to 1.4 in steps of 0.1, so units of one board act at different
        // rates.
        skill->skillCooldown = 0.3f + 0.1f * static_cast<float>(random.Next(0, 12));
        return skill;
    }

    // Adds the configuration that belongs to a template of the same kind. Without an entry under
    // that name the skill would have no actions to carry out.
    void AddSpell(platform::Random& random, const std::string& kind, bool chain, bool ultimate) {
        static const auto actions = AllActions();
        auto spell = std::make_shared<VOCombatPlayerSpell>();
        spell->Kind = kind;
        spell->Level = 1;
        spell->Mana = random.Next(0, 40);
        spell->HitType = static_cast<VOSpellHitType>(random.Next(0, 7));
        spell->Distance = random.Next(0, 4);
        // An ultimate may draw any targeting value from 0 to 4, while attacks and the death or
        // kill bursts are limited to 2 to 4.
        spell->Targeting = ultimate ? static_cast<VOSpellTargeting>(random.Next(0, 5))
                                    : static_cast<VOSpellTargeting>(random.Next(2, 5));
        // Puts a chain action first, entry 2 or 3 of AllActions, so a chain skill has a chain to
        // follow whatever the random actions after it turn out to be.
        if (chain) spell->Actions.push_back(actions[2 + static_cast<std::size_t>(random.Next(0, 2))]);
        // One to three more actions are drawn with repetition, so a chain spell holds two to four
        // in all and the same action may occur twice.
        for (int i = random.Next(1, 4); i > 0; --i)
            spell->Actions.push_back(
                actions[static_cast<std::size_t>(random.Next(0, static_cast<int>(actions.size())))]);
        Conf::CombatEnemySpells.push_back(spell);
    }

    std::string PlayBoard(std::int64_t seed) {
        platform::Random random(seed);
        manager->Random.Reseed(seed);
        Model::Utils::Random().Reseed(seed);
        // Spells are stored in a shared list and named after object indices. The second play
        // reuses those indices, so entries of the first must be gone or each kind would be listed
        // twice.
        Conf::CombatEnemySpells.clear();
        std::vector<CellPosition> taken;
        const int count = 4 + random.Next(0, 7);
        for (int i = 0; i < count; ++i) {
            const auto team = i % 2 == 0 ? UnitTeam::TeamPlayer : UnitTeam::TeamEnemy;
            CellPosition cell{random.Next(0, 7), team == UnitTeam::TeamPlayer ? random.Next(2, 5) : random.Next(5, 12)};
            // Only one unit may hold a cell, so a repeated draw is skipped and not drawn again.
            // The board can thus have fewer units than the count, and the skipped one uses up no
            // object index.
            if (std::find(taken.begin(), taken.end(), cell) != taken.end()) continue;
            taken.push_back(cell);
            UnitSource source;
            source.ObjectIndex = nextIndex++;
            source.Position = cell;
            // The index makes each kind unique on the board: unit 12 gets s12_attack, s12_ultimate
            // and perhaps s12_active, so each template finds only its own spell.
            const std::string prefix = "s" + std::to_string(source.ObjectIndex);
            bool chain = false;
            source.AttackSkillTemplate = Template(random, prefix + "_attack", chain);
            AddSpell(random, prefix + "_attack", chain, false);
            source.UltimateSkillTemplate = Template(random, prefix + "_ultimate", chain);
            AddSpell(random, prefix + "_ultimate", chain, true);
            // Some units burst an area skill on their death or on every kill.
            if (const int burst = random.Next(0, 3); burst > 0) {
                auto area = std::make_shared<AreaSkill>();
                area->kind = prefix + "_active";
                area->skillAnimation = UnitSkillAnimation::None;
                area->hexGrid.selectedHexes = {{0, 1}, {1, 0}};
                source.ActiveSkillTemplate = area;
                AddSpell(random, prefix + "_active", false, false);
                // Here 1 gives the burst on death and 2 the burst on kills; a draw of 0 leaves the
                // unit without a passive from this block.
                if (burst == 1) source.Passive1 = std::make_shared<OnDeathFullManaActive>("on_death_full_mana_active");
                else
                    source.Passive1 = std::make_shared<OnKillActive>("on_kill_active");
            }
            source.Data = std::make_shared<UnitData>(
                team == UnitTeam::TeamPlayer ? "hr_test" : "en_test", team, 200 + random.Next(0, 800),
                random.Next(10, 120), random.Next(10, 120), random.Next(0, 60), 100, 1 + random.Next(0, 5), 0.0f, 0.0f,
                std::vector<EffectPtr>{}, std::vector<EffectPtr>{}, std::vector<VOSpellHitType>{},
                std::vector<VOSpellHitType>{});
            auto& unit = units->AddUnit(source, false, false);
            // The test tells the arena about the unit itself, since path finding and targeting
            // work with the cells that units hold.
            arena->AddObjectPosition(unit, cell, false);
            // Gives the cell back when the unit dies, so others can move through it. The position
            // is read at the time of death, as the unit may have walked since it was placed, and
            // the check skips a position that has no cell.
            unit.OnDeath.Add([this](Unit& u) {
                if (arena->GetCellAt(u.Position())) arena->RemoveObjectPosition(u);
            });
        }
        // The vector owns the controllers for the whole fight, so they outlive the tasks that run
        // on them in the loop below.
        std::vector<std::shared_ptr<UnitController>> controllers;
        std::vector<platform::Task<void>> runs;
        for (Unit* unit : units->GetUnits()) {
            // The reference is to the controller object and not to its slot in the vector, so it
            // stays valid when the vector grows.
            auto& controller = *controllers.emplace_back(std::make_shared<UnitController>());
            controller.Init(*unit);
            // Controllers start in the order of the unit list, which is the same in both plays, so
            // ties between them are settled alike.
            runs.push_back(controller.RunController());
        }
        const auto start = combat->GameTickCounter();
        int frames = 0;
        const auto allDone = [&] {
            return std::all_of(runs.begin(), runs.end(), [](const auto& run) { return run.IsCompleted(); });
        };
        // Stops when every controller has finished or after 900 single ticks. The limit is needed
        // because some boards hold units that never reach an enemy and would run on without end.
        while (!allDone() && frames < 900) {
            RunTicks(1);
            ++frames;
        }
        std::ostringstream out;
        // The tick count leads the summary, so two fights that end with the same survivors but
        // take a different time still count as different. The test below also reads it from the
        // front of the text.
        out << "ticks " << combat->GameTickCounter() - start << " ";
        for (const auto* unit : units->GetUnits())
            out << unit->ObjectIndex() << ":" << unit->Balance().Health() << "/" << unit->Balance().Mana() << " ";
        // The round ends: whatever is still resolving stops with it.
        combat->StopGameplayLoop();
        // The units go only after the summary has read them. Two frames without game time then let
        // the removal finish before the loop starts again.
        units->Clear();
        RunFrames(2, 0.0);
        combat->StartGameplayLoop();
        // Units cleared while alive never ran the death handler, so their cells would stay
        // occupied and steer the paths of the next play. Freeing every cell gives both plays the
        // same empty arena.
        for (auto& cell : arena->ArenaCells()) cell->SetOccupied(false);
        return out.str();
    }
};

TEST_F(SkillBoardsTest, UnitsCastingEverySkillShapeFightToTheEndAndTheSameSeedFightsTheSame) {
    int finished = 0;
    for (std::int64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const int firstIndex = nextIndex;
        const std::string first = PlayBoard(seed);
        const int afterFirst = nextIndex;
        // Only the index counter has to be set back here, as PlayBoard clears its own units and
        // cells before it returns.
        nextIndex = firstIndex;
        const std::string second = PlayBoard(seed);
        EXPECT_EQ(first, second);
        nextIndex = std::max(nextIndex, afterFirst);
        // Searching backwards from position 0 can match only at the front, so this tests for a
        // prefix. A fight that used up all 900 ticks is not counted as finished.
        if (first.rfind("ticks 900", 0) != 0) ++finished;
    }
    // Most boards end with one side standing; a few may hold only units that cannot reach anyone.
    EXPECT_GT(finished, 30);
}

}  // namespace
