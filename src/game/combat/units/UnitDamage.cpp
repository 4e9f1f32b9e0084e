// The unit's side of hits, healing, shield and mana, death and resurrection, holy stacks, shield
// shatter, cleanse and stealth.

#include "game/app/SoundManager.h"
#include "game/combat/effects/CombatEffects.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Unit.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/FlyTextPanel.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace Game {

using platform::Numbers::SaturatingCast;

namespace {

// Built for error reports about missing data, so it copes with a null unit ("null") and a unit
// without data ("? #7").
std::string Describe(const Unit* unit) {
    if (unit == nullptr) return "null";
    return fmt::format("{} #{}", unit->Data() ? unit->Data()->Kind() : std::string("?"), unit->ObjectIndex());
}

void ReportMissingData(const std::string& group, const std::string& text) {
    Hollowgate::Hollowgate::ReportError(group, text);
}

// The passives of a unit, held for the duration of one hook call.
std::vector<std::shared_ptr<AbstractUnitPassive>> PassivesOf(const Unit& unit) {
    std::vector<std::shared_ptr<AbstractUnitPassive>> passives;
    if (unit.Passive1()) passives.push_back(unit.Passive1());
    if (unit.Passive2()) passives.push_back(unit.Passive2());
    return passives;
}

CombatLog* Log() { return CombatManager::HasInstance() ? &CombatManager::Instance().GetCombatLog() : nullptr; }

// Needs an existing DailyQuestsEnv; callers test HasInstance first.
void Progress(DailyQuestTask task, int amount, const std::optional<std::string>& kind = std::nullopt) {
    DailyQuestsEnv::Instance().TryProgressTask(task, amount, kind);
}

// What a landed hit brings the daily quests: on an enemy its critical, its damage by kind and the kill
// (with the killed kind, when the unit's record is still there); on the player's side, what a shield took.
void CountHitInQuests(UnitTeam targetTeam, const std::optional<std::string>& targetKind, const UnitDamageData& data) {
    if (!DailyQuestsEnv::HasInstance()) return;
    if (targetTeam == UnitTeam::TeamPlayer) {
        if (data.ShieldDamageApplied > 0) Progress(DailyQuestTask::CombatShieldDamage, data.ShieldDamageApplied);
        return;
    }
    if (targetTeam != UnitTeam::TeamEnemy) return;
    if (data.IsCriticalHit) {
        Progress(DailyQuestTask::CombatCritStrikes, 1);
        Progress(DailyQuestTask::CombatCritDamage, data.DamageApplied);
    }
    // A dot counts by its type alone: a poison dot with Holy scaling adds to the poison task and
    // not to the holy one.
    if (data.IsDot) {
        if (data.DotType == DOTType::Poison) Progress(DailyQuestTask::CombatPoisonDot, data.DamageApplied);
        else if (data.DotType == DOTType::Ignite)
            Progress(DailyQuestTask::CombatIgniteDot, data.DamageApplied);
    } else if (data.Scaling == DamageScaling::Holy) {
        Progress(DailyQuestTask::CombatHolyDamage, data.DamageApplied);
    } else if (data.Scaling == DamageScaling::Magical) {
        Progress(DailyQuestTask::CombatMagicDamage, data.DamageApplied);
    } else if (data.Scaling == DamageScaling::Physical) {
        Progress(DailyQuestTask::CombatPhysicalDamage, data.DamageApplied);
    }
    if (data.IsKill) {
        Progress(DailyQuestTask::CombatEnemiesKilled, 1);
        if (targetKind) Progress(DailyQuestTask::CombatKill, 1, targetKind);
    }
}

// How hard a fly text pops: the amount's share of the unit's health.
float ShareOfHealth(int amount, int maxHealth) {
    return maxHealth > 0 ? static_cast<float>(amount) / static_cast<float>(maxHealth) : 0.0f;
}

// "miss", "block": a plain word over the unit, in the player's language.
void ShowFlyWord(const Unit& unit, const std::string& key) {
    if (!CanvasManager::HasInstance()) return;
    unit.ShowFlyText(Hollowgate::Lang::Instance().GetString(key), FlyTextType::None, 0.0f);
}

}  // namespace

// Called on the attacker. The hit data travels by reference: TakeDamage writes the outcome into it
// (evaded, blocked, applied amounts, kill), and the quest counting and the follow-ups then read
// it. Without a target or its data the hit is reported and dropped.
void Unit::ApplyDamage(Unit* target, UnitDamageData& data) {
    if (target == nullptr || target->Data() == nullptr) {
        ReportMissingData("Target.Data", fmt::format("ApplyDamage(1): Caught target data null, {}, {}",
                                                     Describe(target), Describe(this)));
        return;
    }
    // The target may be destroyed by what the hit sets off; hold it for the rest of this call.
    const auto held = target->SharedFrom<Unit>();
    const UnitTeam targetTeam = target->Team();
    target->TakeDamage(*this, data);
    std::optional<std::string> targetKind;
    // The hit can leave the target without data. Only the kind is then lost; the quests and
    // follow-ups still run.
    if (target->Data() == nullptr)
        ReportMissingData("Target.Data", fmt::format("ApplyDamage(2): Caught target data null, {}, {}",
                                                     Describe(target), Describe(this)));
    else
        targetKind = target->Data()->Kind();
    CountHitInQuests(targetTeam, targetKind, data);
    // Tests the attacker: a reaction to its own hit may have left it untargetable. Quests are
    // already counted by then, so a kill still counts for them.
    if (!IsTargetable() || data.IsEvaded || data.IsBlocked) return;
    RunAttackerFollowUps(*target, data);
}

// Direct hits run OnHit, kills run OnKill and the passives, and one hit may do both; a killing hit
// that is not direct skips OnHit. The damage is logged last.
void Unit::RunAttackerFollowUps(Unit& target, UnitDamageData& data) {
    const auto self = SharedFrom<Unit>();
    if (data.IsDirectHit) {
        // A copy: an on-hit effect may change this unit's effects and so rebuild the list.
        const auto onHit = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::OnHit);
        for (const auto& contribution : onHit) contribution.Effect->OnHit(*this, target, data);
    }
    if (data.IsKill) {
        const auto onKill = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::OnKill);
        for (const auto& contribution : onKill) contribution.Effect->OnKill(*this);
        for (const auto& passive : PassivesOf(*this)) passive->OnKillCastActive(*this, target, AreaActiveTemplate());
    }
    if (auto* log = Log()) log->AddDamageDealt(*this, data);
}

// The Block mechanic must be present, because the first entry is taken without a test; TakeDamage
// makes sure of it. One effect pays for one hit, and it is removed when SpendCharge returns true.
void Unit::BlockHit(UnitDamageData& data) {
    const auto blocks = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::Block);
    auto* block = dynamic_cast<BlockEffect*>(blocks.front().Effect.get());
    if (block != nullptr && block->SpendCharge()) RemoveEffect(block->EffectIndex());
    UpdateStats(false, false);
    ShowFlyWord(*this, "block");
    data.IsBlocked = true;
    // The shield itself is not touched, yet the shatter effects are told the full damage of the
    // blocked hit, with no break.
    ApplyShieldShatterDamage(data.Damage, false);
}

// The order decides the outcome: an untargetable unit evades, then a block stops a direct hit
// before evasion is rolled, then evasion is tested. Only a hit that gets past all three reaches
// the balance, adds threat and can kill.
void Unit::TakeDamage(Unit& attacker, UnitDamageData& data) {
    if (!IsTargetable()) {
        data.IsEvaded = true;
        return;
    }
    // Passives, effects and death handlers called below may release the unit; this keeps it alive
    // until the method returns.
    const auto self = SharedFrom<Unit>();
    if (data.IsDirectHit && _balance.HasEffectMechanic(EffectMechanic::Block)) {
        BlockHit(data);
        return;
    }
    if (data.CanEvade && CombatManager::HasInstance() &&
        CombatManager::Instance().RandomTestPercent(_balance.Evasion())) {
        if (data.IsDirectHit) ShowFlyWord(*this, "miss");
        data.IsEvaded = true;
        return;
    }
    // Fills in the applied amounts that the steps below read, so it has to come first.
    _balance.TakeDamage(data);
    if (auto* log = Log()) log->AddDamageTaken(*this, data);
    for (const auto& passive : PassivesOf(*this)) passive->OnDamageTaken(attacker, *this);
    if (data.IsDot) _accumulatedDotDamage[data.DotType] += data.DamageApplied;
    if (data.IsDirectHit && CanvasManager::HasInstance()) {
        ShowFlyText(fmt::format("{0}{1}", data.DamageApplied, data.IsCriticalHit ? "!" : ""), FlyTextType::Damage,
                    ShareOfHealth(data.DamageApplied, _balance.MaxHealth()));
        if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(SoundEvents::UnitHit);
    }
    // The shield is read after the hit: going from 30 to 0 reports a break, going from 30 to 10
    // does not.
    if (data.ShieldDamageApplied > 0) ApplyShieldShatterDamage(data.ShieldDamageApplied, _balance.Shield() == 0);
    // Runs before the death test, so a killing blow still gets its reaction; damage fully taken by
    // the shield gets none.
    if (data.HealthDamageApplied > 0) RunOnTakeDamageEffects(*this);
    if (!IsDead()) {
        _threatTable.AddDamageThreat(attacker.ObjectIndex(), static_cast<float>(data.DamageApplied),
                                     static_cast<float>(_balance.MaxHealth()));
        if (data.IsDirectHit) PlayHit();
        return;
    }
    ShowDotDamage();
    const auto resurrections = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::Resurrection);
    // Only the first resurrection is spent. Die is skipped, so this path neither marks the hit as
    // a kill nor raises OnDeath.
    if (!resurrections.empty()) Resurrect(resurrections.front());
    else
        Die(data);
}

// A reaction's Value is a health threshold in percent. At 59 of 200 health the share is 29.5, cut
// to 29: a Value of 30 reacts, one of 25 is passed over.
void Unit::RunOnTakeDamageEffects(Unit& victim) {
    const float share = static_cast<float>(_balance.Health()) / static_cast<float>(_balance.MaxHealth()) * 100.0f;
    const int percent = SaturatingCast<int>(share);
    const auto reactions = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::OnTakeDamage);
    for (const auto& contribution : reactions) {
        if (contribution.Value < static_cast<float>(percent)) continue;
        if (contribution.Effect->OnTakeDamage(victim)) {
            RemoveEffect(contribution.Effect->EffectIndex());
            UpdateStats(false, false);
        }
        // At most one reaction per hit: the first that qualifies ends the search, whether or not
        // it was used up.
        return;
    }
}

void Unit::Die(UnitDamageData& data) {
    // ApplyDamage reads this back to count the kill and run the attacker's OnKill effects.
    data.IsKill = true;
    // A hit that re-enters while the death is being raised must not raise it again.
    if (_deathRaised) return;
    _deathRaised = true;
    OnDeath.Raise(*this);
}

void Unit::Resurrect(const EffectMechanicValue& resurrection) {
    const float percent = resurrection.Value;
    // Spent before the unit comes back, so the same effect cannot raise it again.
    RemoveEffect(resurrection.Effect->EffectIndex());
    // Clears timed effects of both kinds. The stats are left alone here and rebuilt once by
    // UpdateStats below.
    ApplyCleanse(true, false);
    ApplyCleanse(false, false);
    _balance.Resurrect(SaturatingCast<int>(percent / 100.0f * static_cast<float>(_balance.MaxHealth())));
    UpdateStats(false, false);
    if (_data == nullptr)
        ReportMissingData("TakeDamage", fmt::format("AddEffect: Caught target data null, {}", Describe(this)));
    if (_team == UnitTeam::TeamPlayer && DailyQuestsEnv::HasInstance()) Progress(DailyQuestTask::CombatResurrect, 1);
    // Not awaited: the unit is already back in the numbers while its animation plays.
    PlayResurrect().Forget();
}

void Unit::AddShield(int value) {
    if (IsTargetable()) _balance.AddShield(value);
}

void Unit::ChangeMana(int value) {
    if (IsTargetable()) _balance.ChangeMana(value);
}

// Does nothing for an untargetable or poisoned unit. With 20 health missing, a heal of 50 shows 50
// and counts 20; at full health nothing is shown.
void Unit::Heal(int value, bool isCriticalHit, bool countInQuests, bool showFlyText) {
    if (!IsTargetable() || _hasPoisonEffect) return;
    if (_data == nullptr) {
        ReportMissingData("Target.Data", fmt::format("Heal: Caught target data null, {}", Describe(this)));
        return;
    }
    const int healed = _balance.Heal(value);
    if (countInQuests && _team == UnitTeam::TeamPlayer && DailyQuestsEnv::HasInstance())
        Progress(DailyQuestTask::CombatHeal, healed);
    // The number shown is what was asked for, while the quests count what was restored.
    if (showFlyText && healed > 0)
        ShowFlyText(fmt::format("{0}{1}", value, isCriticalHit ? "!" : ""), FlyTextType::Heal,
                    ShareOfHealth(value, _balance.MaxHealth()));
}

void Unit::ShowFlyText(const std::string& text, FlyTextType type, float punchSize) const {
    if (!CanvasManager::HasInstance()) return;
    try {
        // A little over the health bar, which stays readable while the number rises.
        const glm::vec3 lift(0.0f, 0.6f * GetTransform().LossyScale().y, 0.0f);
        CanvasManager::Instance().ShowFlyText(text, type, HealthBarPosition() + lift, true, punchSize);
    } catch (const std::exception& e) {
        // A number that cannot be placed on screen must not stop the hit that it shows.
        platform::Log::Warning("ShowFlyText: {}", e.what());
    }
}

// A share of maximum health, not of what is missing: 25 percent of 250 is 62.5, cut to 62.
int Unit::GetHealPercentTotalValue(int value) const {
    return SaturatingCast<int>(static_cast<float>(value) / 100.0f * static_cast<float>(_balance.MaxHealth()));
}

void Unit::HealPercent(int value, bool isCritical, bool countInQuests, bool showFlyText) {
    Heal(GetHealPercentTotalValue(value), isCritical, countInQuests, showFlyText);
}

// Each source keeps its own stack on this unit, found by unit index and created at its first call.
// The damage is not dealt here: the pair tells the caller whether the stack detonated and how much
// damage it holds.
std::pair<bool, int> Unit::ApplyHolyStack(Unit& source, int count, int damage) {
    if (!IsTargetable()) return {false, 0};
    const auto self = SharedFrom<Unit>();
    std::shared_ptr<HolyStackEffect> holy;
    for (const auto& effect : _effects.at(EffectOrder::Combat))
        if (auto candidate = std::dynamic_pointer_cast<HolyStackEffect>(effect);
            candidate && candidate->SourceUnitIndex() == source.ObjectIndex()) {
            holy = candidate;
            break;
        }
    if (!holy) {
        holy = std::dynamic_pointer_cast<HolyStackEffect>(EffectFactory::Create(
            EffectDesc("holy_stack", std::vector<std::string>{}), EffectSourceType::Buff, source.SharedFrom<Unit>()));
        AddCombatEffect(holy, false, false);
    }
    const bool detonated = holy->AddHolyStacks(count, damage);
    const int stackDamage = holy->StackDamage();
    if (detonated) RemoveEffect(holy->EffectIndex());
    UpdateStats(false, false);
    return {detonated, stackDamage};
}

void Unit::ApplyShieldShatterDamage(int damage, bool shieldBroken) {
    const auto shatters = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::ShieldShatter);
    for (const auto& contribution : shatters) {
        auto* shatter = dynamic_cast<ShieldShatterEffect*>(contribution.Effect.get());
        if (shatter == nullptr) continue;
        // The damage goes in before the break, so OnShieldBreak can already take the last hit into
        // account.
        shatter->OnShieldDamage(damage);
        if (shieldBroken) shatter->OnShieldBreak(*this);
    }
}

// Only effects with a Duration mechanic are looked at, so untimed ones stay: true removes the
// negative ones, false the others. Removing while looping works because timed is a copy. An effect
// without a row throws.
void Unit::ApplyCleanse(bool isNegative, bool updateStats) {
    const auto timed = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::Duration);
    for (const auto& contribution : timed) {
        const auto& row = contribution.Effect->EffectData();
        if (!row)
            throw std::logic_error("ApplyCleanse: effect '" + contribution.Effect->DescKind() +
                                   "' has no configuration row");
        if (row->IsNegative() == isNegative) RemoveEffect(contribution.Effect->EffectIndex());
    }
    if (updateStats) UpdateStats(false, false);
}

// Changes the look only; the effect must already be in the balance.
void Unit::ApplyStealth() {
    if (_balance.HasEffectMechanic(EffectMechanic::Stealth)) SetStealthLookShown(true);
}

// Removes every stealth effect before the look is dropped; without one it leaves stats and look as
// they are.
void Unit::RemoveStealth() {
    const auto stealth = _balance.GetUnitEffects().GetEffectMechanics(EffectMechanic::Stealth);
    if (stealth.empty()) return;
    for (const auto& contribution : stealth) RemoveEffect(contribution.Effect->EffectIndex());
    UpdateStats(false, false);
    SetStealthLookShown(false);
}

}  // namespace Game
