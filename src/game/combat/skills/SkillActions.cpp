/*
 * Implements the skill actions: Create picks the class for a configured action, Capture freezes
 * the caster's amounts, team and, where needed, the caster itself, and Apply uses them on one
 * target after another. Capture has to run before Apply, since Apply does not go back to the
 * caster's stats. Most amounts are a percentage of a stat, with a critical rolled once per capture
 * and so shared by all targets of the cast. Effects that deal damage over time also carry an inner
 * damage action that is captured and applied along with them.
 */
#include "game/combat/skills/SkillActions.h"

#include "game/combat/effects/CombatEffects.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/units/Unit.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/ModelUtils.h"
#include "game/config/SpellRecords.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <stdexcept>

namespace Game {

using platform::Numbers::SaturatingCast;

namespace {

// trunc(multiplier / 100 x stat), in single precision.
int Share(int multiplier, int stat) {
    // 33 percent of 50 is 16.5 and gives 16. A result beyond the range of int is clamped to its
    // limit instead of overflowing.
    return SaturatingCast<int>(static_cast<float>(multiplier) / 100.0f * static_cast<float>(stat));
}

// Turns the null that As gives for a record of another kind into an error. The two effect actions
// meet it in their constructors, the others at first use.
template <typename T>
const T& Need(const std::shared_ptr<const T>& data) {
    if (!data) throw std::invalid_argument("skill action: the configured action has no value record of its kind");
    return *data;
}

std::string Whole(int value) { return std::to_string(value); }

// Durations to two decimals, halves to even, in their shortest form.
std::string Seconds(float value) {
    // 0.125 becomes 12.5, rounds to the even 12 and shows as 0.12.
    return platform::Numbers::Format(platform::Numbers::RoundHalfEven(value * 100.0f) / 100.0f);
}

// Compares with the team stored at capture, not the caster's present one. Units of the same team,
// the caster included, count as allies.
bool IsEnemy(UnitTeam captured, const Unit& target) { return target.Team() != captured; }

EffectSourceType SourceTypeOf(SkillType type) {
    switch (type) {
        case SkillType::Attack: return EffectSourceType::Attack;
        case SkillType::Ultimate: return EffectSourceType::Ultimate;
        case SkillType::Active: return EffectSourceType::Active;
    }
    throw ArgumentOutOfRangeError("type", "");
}

// The descriptor's values, a damage-over-time power shown as the damage per second it would deal.
std::vector<std::string> EffectValues(const EffectDesc& desc, const std::shared_ptr<Unit>& caster) {
    std::vector<std::string> values = desc.Values.value_or(std::vector<std::string>{});
    // A prefix test, so kinds that add a suffix to these names count as well.
    const bool dot = desc.Kind.rfind("physical_dot", 0) == 0 || desc.Kind.rfind("magical_dot", 0) == 0;
    // Before a capture there is no caster to calculate with, and the configured values are shown
    // as they are.
    if (dot && caster && !values.empty())
        values[0] = Whole(DamageOverTimeEffect::CalcDamagePerSecond(
            desc, *caster, EffectFactory::GetDamageOverTimeScaling(desc.Kind), VOSpellHitType::None, nullptr));
    return values;
}

void CaptureHit(CapturedHit& hit, Unit& caster, int damage, bool isPreview) {
    // Shared ownership keeps the caster object in existence until the last application, which may
    // come well after the capture, as with a projectile.
    hit.CaptureUnit = caster.SharedFrom<Unit>();
    hit.CaptureDamage = damage;
    // The damage has to be stored first, because GetCritical raises it in place. In a preview the
    // short circuit skips the call, so no number is drawn from the shared generator.
    hit.CaptureIsCritical = !isPreview && AbstractSkillAction::GetCritical(caster, hit.CaptureDamage);
    hit.CaptureTeam = caster.Team();
}

// The captured damage already contains any critical bonus; the flag passes on that the hit was
// critical. Only the Attack skill type marks the hit as an attack.
UnitDamageData DirectHit(DamageScaling scaling, VOSpellHitType hitType, const CapturedHit& hit, SkillType type,
                         int damage) {
    return UnitDamageData::Create(scaling, hitType, true, hit.CaptureIsCritical, false, type == SkillType::Attack,
                                  damage);
}

// The configured value record when it is of the kind the action reads, else none.
template <typename T>
std::shared_ptr<const T> As(const std::shared_ptr<const ISkillActionData>& value) {
    // A mismatch is not reported here but by Need.
    return std::dynamic_pointer_cast<const T>(value);
}

}  // namespace

int ScalingSkillAction::GetScaling(const Unit& caster, DamageScaling scaling) {
    switch (scaling) {
        // A base of 100 makes the multiplier a flat amount: Share(40, 100) is 40.
        case DamageScaling::None: return 100;
        case DamageScaling::Physical: return caster.Balance().PhysicalDamage();
        case DamageScaling::Magical: return caster.Balance().MagicalDamage();
        case DamageScaling::Holy:
            // Holy draws 80 percent from each stat, so physical 100 and magical 50 give 80 + 40 =
            // 120. The sum is truncated once, not each part.
            return SaturatingCast<int>(0.8f * static_cast<float>(caster.Balance().PhysicalDamage()) +
                                       0.8f * static_cast<float>(caster.Balance().MagicalDamage()));
    }
    throw ArgumentOutOfRangeError("scaling", "");
}

bool AbstractSkillAction::GetCritical(const Unit& caster, int& amount) {
    const auto& effects = caster.Balance().GetUnitEffects();
    // Stealth settles the result without a roll and leaves the amount unchanged, also when
    // criticals are disabled and the answer is false.
    if (effects.HasEffectMechanic(EffectMechanic::Stealth))
        return !effects.HasEffectMechanic(EffectMechanic::DisableCritical);
    if (!Model::Utils::TestPercent(caster.Balance().CriticalChance())) return false;
    // An amount of 200 with critical damage 50 gains 100 and becomes 300. The addition stops at
    // the limit of int.
    amount = platform::Numbers::SaturatingAdd(
        amount, SaturatingCast<int>(caster.Balance().CriticalDamage() * static_cast<float>(amount) / 100.0f));
    return true;
}

void DamageSkillAction::Capture(Unit& caster, bool isPreview) {
    // Multiplier 150 on a physical damage of 80 captures 120, before any critical.
    CaptureHit(_hit, caster, Share(Need(_data).DamageMultiplier, GetScaling(caster)), isPreview);
}

bool DamageSkillAction::Apply(SkillType type, Unit& target) {
    if (!IsEnemy(_hit.CaptureTeam, target)) return false;
    auto hit = DirectHit(Scaling(), HitType(), _hit, type, _hit.CaptureDamage);
    // The hit is dealt through the captured caster, so this relies on Capture having run.
    _hit.CaptureUnit->ApplyDamage(&target, hit);
    return true;
}

std::optional<std::vector<std::string>> DamageSkillAction::GetDescValues() const {
    return std::vector<std::string>{Whole(_hit.CaptureDamage)};
}

void ChainDamageSkillAction::Capture(Unit& caster, bool isPreview) {
    CaptureHit(_hit, caster, Share(Need(_data).DamageMultiplier, GetScaling(caster)), isPreview);
}

bool ChainDamageSkillAction::Apply(SkillType type, Unit& target) {
    if (!IsEnemy(_hit.CaptureTeam, target)) return false;
    // Each enemy hit lowers the next by one more power of the fallback. With captured damage 200
    // and fallback 50, a hit count of 0, 1 and 2 gives 200, 100 and 50. Starting from the captured
    // damage each time keeps truncation from adding up along the chain.
    const float fallback =
        std::pow(static_cast<float>(Need(_data).DamageFallback) / 100.0f, static_cast<float>(_hitCount));
    const int damage = SaturatingCast<int>(fallback * static_cast<float>(_hit.CaptureDamage));
    auto hit = DirectHit(Scaling(), HitType(), _hit, type, damage);
    _hit.CaptureUnit->ApplyDamage(&target, hit);
    // Reached for enemies only, so an ally passed in does not weaken the chain. The count is not
    // reset by Capture, which fits one action object per cast.
    _hitCount += 1;
    return true;
}

std::optional<std::vector<std::string>> ChainDamageSkillAction::GetDescValues() const {
    const auto& data = Need(_data);
    // The hit count and range are just reported here; Apply does not enforce them, so whoever
    // picks the chain's targets has to.
    return std::vector<std::string>{Whole(_hit.CaptureDamage), Whole(data.HitCount), Whole(data.HitRange),
                                    Whole(data.DamageFallback)};
}

void HolyDamageSkillAction::Capture(Unit& caster, bool isPreview) {
    CaptureHit(_hit, caster, Share(Need(_data).DamageMultiplier, GetScaling(caster)), isPreview);
}

bool HolyDamageSkillAction::Apply(SkillType type, Unit& target) {
    if (!IsEnemy(_hit.CaptureTeam, target)) return false;
    // The scaling is fixed to holy, whatever the spell's hit type.
    auto hit = DirectHit(DamageScaling::Holy, HitType(), _hit, type, _hit.CaptureDamage);
    Unit& caster = *_hit.CaptureUnit;
    caster.ApplyDamage(&target, hit);
    // A hit that dealt nothing adds no stacks, yet the target still counts as affected.
    if (hit.DamageApplied <= 0) return true;
    // The stacks are fed with the damage really dealt, which ApplyDamage left in the hit, not with
    // the captured amount.
    const auto [detonated, damage] = target.ApplyHolyStack(caster, Need(_data).HolyStacks, hit.DamageApplied);
    // The detonation is centred on the target's cell, so the target is struck again if it is still
    // targetable. The area hit goes straight to ApplyDamage and not through this method, so it
    // does not start another detonation from here.
    if (detonated)
        CastAreaDamage(caster, target.OccupiedPosition(), damage, DamageScaling::Holy, HitType(),
                       UnitVFXPrefabs::HasInstance() ? UnitVFXPrefabs::Instance().GetHolyStackDetonateVFXInstance()
                                                     : nullptr);
    return true;
}

std::optional<std::vector<std::string>> HolyDamageSkillAction::GetDescValues() const {
    return std::vector<std::string>{Whole(_hit.CaptureDamage), Whole(Need(_data).HolyStacks)};
}

void DamageOverTimeSkillAction::Capture(Unit& caster, bool) {
    _captureUnit = caster.SharedFrom<Unit>();
    _captureTeam = caster.Team();
    // Kept as a float until the second factor is applied. Multiplier 50 on a stat of 33 is 16.5,
    // and a damage-over-time stat of 200 makes it 33; truncating first would give 32. No critical
    // is rolled for this damage.
    const float perSecond =
        static_cast<float>(Need(_data).DamageMultiplier) / 100.0f * static_cast<float>(GetScaling(caster));
    _damagePerSecond =
        SaturatingCast<int>(perSecond * (static_cast<float>(caster.Balance().DamageOverTime()) / 100.0f));
}

// Meant to be called once per tick for each unit inside. Every target has its own accumulator,
// keyed by object index, so units that enter at different times do not share progress.
bool DamageOverTimeSkillAction::Apply(SkillType, Unit& target) {
    if (!IsEnemy(_captureTeam, target)) return false;
    auto* accumulator = _accumulators.TryGet(target.ObjectIndex());
    if (accumulator == nullptr) {
        int perSecond = _damagePerSecond;
        // The target's resistance or weakness is worked into the rate once, at its first tick, and
        // stays fixed for this action even if the target's stats change later.
        if (HitType() != VOSpellHitType::None)
            perSecond = target.Balance().ApplyResistanceWeakness(perSecond, HitType());
        _accumulators.Set(target.ObjectIndex(), DamageOverTimeAccumulator(perSecond));
        // Looked up again to get the stored accumulator, since ticking has to change that one.
        accumulator = _accumulators.TryGet(target.ObjectIndex());
    }
    const int damage = accumulator->Tick();
    // A tick may yield no whole damage yet. No hit is made then, but the target still counts as
    // affected, so the area skill can show its hit look.
    if (damage > 0) {
        // The hit carries no type because the rate above already accounts for it; passing the type
        // again could apply the resistance twice.
        auto hit = UnitDamageData::Create(Scaling(), VOSpellHitType::None, false, false, false, false, damage);
        hit.IsDot = true;
        hit.DotType = DOTType::Default;
        _captureUnit->ApplyDamage(&target, hit);
    }
    return true;
}

std::optional<std::vector<std::string>> DamageOverTimeSkillAction::GetDescValues() const {
    return std::vector<std::string>{Whole(_damagePerSecond), Seconds(Need(_data).DamageDuration)};
}

EffectSkillAction::EffectSkillAction(std::shared_ptr<const EffectSkillData> data)
    : TargetSkillAction(false), _data(std::move(data)) {
    const EffectDesc& desc = *Need(_data).Desc;
    _isDamageOverTime = EffectFactory::IsDamageOverTime(desc.Kind);
    // A damage-over-time effect also strikes at once: its power becomes the multiplier of an
    // ordinary damage action with the matching scaling.
    if (_isDamageOverTime)
        _damageAction =
            std::make_unique<DamageSkillAction>(EffectFactory::GetDamageOverTimeScaling(desc.Kind),
                                                std::make_shared<DamageSkillData>(SaturatingCast<std::int32_t>(
                                                    DamageOverTimeEffect::GetEffectPower(desc))));
}

// The inner action keeps its own hit type. Without passing the new one on, the immediate damage
// would stay at None while the spell has a type.
void EffectSkillAction::SetHitType(VOSpellHitType hitType) {
    AbstractSkillAction::SetHitType(hitType);
    if (_damageAction) _damageAction->SetHitType(hitType);
}

void EffectSkillAction::Capture(Unit& caster, bool isPreview) {
    _captureUnit = caster.SharedFrom<Unit>();
    _captureTeam = caster.Team();
    // The inner action captures the same caster and rolls its own critical; the preview flag has
    // to go along, or a description would draw from the generator.
    if (_damageAction) _damageAction->Capture(caster, isPreview);
}

bool EffectSkillAction::Apply(SkillType type, Unit& target) {
    bool result = false;
    // The immediate damage goes first and checks the side itself. Its result is kept, so the
    // target counts as affected even when the effect below does not fit it.
    if (_damageAction) result = _damageAction->Apply(type, target);
    const bool enemy = IsEnemy(_captureTeam, target);
    // Negative effects go to enemies and the rest to allies; the other two combinations end here.
    if (Need(_data).IsNegative != enemy) return result;
    // A new effect is created for each target, so targets do not share one effect object.
    target.AddCombatEffect(EffectFactory::Create(_data->Desc, SourceTypeOf(type), _captureUnit), false, false);
    return true;
}

std::optional<std::vector<std::string>> EffectSkillAction::GetDescValues() const {
    return EffectValues(*Need(_data).Desc, _captureUnit);
}

EffectOverTimeSkillAction::EffectOverTimeSkillAction(std::shared_ptr<const EffectOverTimeSkillData> data)
    : _data(std::move(data)) {
    const auto& record = Need(_data);
    _isDamageOverTime = EffectFactory::IsDamageOverTime(record.Desc->Kind);
    // The inner action deals the effect's damage directly for as long as a shield holds the effect
    // off, with the same power, scaling and duration.
    if (_isDamageOverTime)
        _damageOverTimeAction = std::make_unique<DamageOverTimeSkillAction>(
            EffectFactory::GetDamageOverTimeScaling(record.Desc->Kind),
            std::make_shared<DamageOverTimeSkillData>(
                SaturatingCast<std::int32_t>(DamageOverTimeEffect::GetEffectPower(*record.Desc)), record.Duration));
}

void EffectOverTimeSkillAction::Capture(Unit& caster, bool isPreview) {
    _captureUnit = caster.SharedFrom<Unit>();
    _captureTeam = caster.Team();
    if (_damageOverTimeAction) _damageOverTimeAction->Capture(caster, isPreview);
}

bool EffectOverTimeSkillAction::Apply(SkillType type, Unit& target) {
    // While the target has a shield, the tick deals damage instead of adding the effect. Once the
    // shield is gone, later ticks add the effect. The inner action does its own team check.
    if (_damageOverTimeAction && target.Balance().Shield() > 0) return _damageOverTimeAction->Apply(type, target);
    // The side follows from the kind alone: heal_over_time goes to allies, every other kind to
    // enemies. This record has no sign to consult, unlike that of EffectSkillAction.
    const bool wantsAlly = Need(_data).Desc->Kind == "heal_over_time";
    if (IsEnemy(_captureTeam, target) == wantsAlly) return false;
    target.AddCombatEffect(EffectFactory::Create(_data->Desc, SourceTypeOf(type), _captureUnit), false, false);
    return true;
}

std::optional<std::vector<std::string>> EffectOverTimeSkillAction::GetDescValues() const {
    // The duration comes first and the effect's own values follow, so description placeholders
    // have to count from there.
    std::vector<std::string> values{Seconds(Need(_data).Duration)};
    for (auto& value : EffectValues(*_data->Desc, _captureUnit)) values.push_back(std::move(value));
    return values;
}

void HealSkillAction::Capture(Unit& caster, bool isPreview) {
    // The captured value is a percentage, and a critical raises the percentage itself: 20 with
    // critical damage 50 becomes 30.
    _captureHeal = Need(_data).Heal;
    _captureIsCritical = !isPreview && GetCritical(caster, _captureHeal);
    _captureTeam = caster.Team();
}

bool HealSkillAction::Apply(SkillType, Unit& target) {
    if (IsEnemy(_captureTeam, target)) return false;
    target.HealPercent(_captureHeal, _captureIsCritical, true, true);
    return true;
}

std::optional<std::vector<std::string>> HealSkillAction::GetDescValues() const {
    // Shows the configured percentage and not the captured one, so it needs no capture.
    return std::vector<std::string>{Whole(Need(_data).Heal) + "%"};
}

void HealFromMaxHealthSkillAction::Capture(Unit& caster, bool isPreview) {
    // The share is of the caster's maximum health, not the target's: multiplier 10 on 1500 heals
    // each ally for 150, before any critical.
    _captureMaxHealth = Share(Need(_data).HealMultiplier, caster.Balance().MaxHealth());
    _captureIsCritical = !isPreview && GetCritical(caster, _captureMaxHealth);
    _captureTeam = caster.Team();
}

bool HealFromMaxHealthSkillAction::Apply(SkillType, Unit& target) {
    if (IsEnemy(_captureTeam, target)) return false;
    target.Heal(_captureMaxHealth, _captureIsCritical, true, true);
    return true;
}

std::optional<std::vector<std::string>> HealFromMaxHealthSkillAction::GetDescValues() const {
    return std::vector<std::string>{Whole(_captureMaxHealth)};
}

void ShieldSkillAction::Capture(Unit& caster, bool) {
    // Taken from the caster's defence, without a critical, so each ally receives the same shield.
    _captureDefence = Share(Need(_data).ShieldMultiplier, caster.Balance().Defence());
    _captureTeam = caster.Team();
}

bool ShieldSkillAction::Apply(SkillType, Unit& target) {
    if (IsEnemy(_captureTeam, target)) return false;
    target.AddShield(_captureDefence);
    return true;
}

std::optional<std::vector<std::string>> ShieldSkillAction::GetDescValues() const {
    return std::vector<std::string>{Whole(_captureDefence)};
}

void BurnManaAction::Capture(Unit& caster, bool) { _captureTeam = caster.Team(); }

bool BurnManaAction::Apply(SkillType, Unit& target) {
    if (!IsEnemy(_captureTeam, target)) return false;
    // The configured amount is positive and is negated here: a value of 30 changes the target's
    // mana by -30.
    target.ChangeMana(-Need(_data).Value);
    return true;
}

std::optional<std::vector<std::string>> BurnManaAction::GetDescValues() const {
    return std::vector<std::string>{Whole(Need(_data).Value)};
}

void TauntSkillAction::Capture(Unit& caster, bool) {
    _captureTeam = caster.Team();
    // The index is enough to name the caster as the forced target, so no shared ownership is
    // taken.
    _captureUnitIndex = caster.ObjectIndex();
}

bool TauntSkillAction::Apply(SkillType, Unit& target) {
    if (!IsEnemy(_captureTeam, target)) return false;
    target.ForceCurrentTarget(_captureUnitIndex);
    return true;
}

void CleanseAction::Capture(Unit& caster, bool) { _captureTeam = caster.Team(); }

bool CleanseAction::Apply(SkillType, Unit& target) {
    // Taking buffs is done to enemies, taking debuffs to allies.
    const bool negative = Need(_data).IsNegative;
    // Enemies with negative and allies with positive effects to remove are turned away. This is
    // the reverse of EffectSkillAction, where negative effects go to enemies.
    if (IsEnemy(_captureTeam, target) == negative) return false;
    target.ApplyCleanse(negative, true);
    return true;
}

void ManaOnKillAction::Capture(Unit& caster, bool) { _captureUnit = caster.SharedFrom<Unit>(); }

// Looks at whether the target is already dead, so the damaging action has to be applied before
// this one. It returns false even when mana was given, because the target itself is not affected.
bool ManaOnKillAction::Apply(SkillType, Unit& target) {
    // The caster may have died or been removed since the capture, while the shared pointer still
    // holds the object, so its state is checked as well.
    if (_captureUnit && !_captureUnit->IsDestroyed() && _captureUnit->IsTargetable() && target.IsDead())
        _captureUnit->ChangeMana(100);
    return false;
}

// The action kind alone chooses the class. A record of the wrong kind becomes null and is caught
// by Need, while taunt and mana on kill read no record at all.
std::unique_ptr<AbstractSkillAction> AbstractSkillAction::Create(const VOCombatSpellAction& configured,
                                                                 VOSpellHitType hitType) {
    const auto& value = configured.ActionValue;
    std::unique_ptr<AbstractSkillAction> action;
    switch (configured.Action) {
        case SpellAction::TargetPhysicalDamage:
            action = std::make_unique<DamageSkillAction>(DamageScaling::Physical, As<DamageSkillData>(value));
            break;
        case SpellAction::TargetMagicalDamage:
            action = std::make_unique<DamageSkillAction>(DamageScaling::Magical, As<DamageSkillData>(value));
            break;
        case SpellAction::TargetPhysicalChain:
            action = std::make_unique<ChainDamageSkillAction>(DamageScaling::Physical, As<ChainDamageSkillData>(value));
            break;
        case SpellAction::TargetMagicalChain:
            action = std::make_unique<ChainDamageSkillAction>(DamageScaling::Magical, As<ChainDamageSkillData>(value));
            break;
        case SpellAction::TargetEffect: action = std::make_unique<EffectSkillAction>(As<EffectSkillData>(value)); break;
        case SpellAction::TargetHolyDamage:
            action = std::make_unique<HolyDamageSkillAction>(As<HolyDamageSkillData>(value));
            break;
        case SpellAction::TargetBurnMana: action = std::make_unique<BurnManaAction>(As<BurnManaData>(value)); break;
        case SpellAction::TargetTaunt: action = std::make_unique<TauntSkillAction>(); break;
        case SpellAction::TargetCleanse: action = std::make_unique<CleanseAction>(As<CleanseData>(value)); break;
        case SpellAction::AreaPhysicalDamageOverTime:
            action = std::make_unique<DamageOverTimeSkillAction>(DamageScaling::Physical,
                                                                 As<DamageOverTimeSkillData>(value));
            break;
        case SpellAction::AreaMagicalDamageOverTime:
            action =
                std::make_unique<DamageOverTimeSkillAction>(DamageScaling::Magical, As<DamageOverTimeSkillData>(value));
            break;
        case SpellAction::AreaEffectOverTime:
            action = std::make_unique<EffectOverTimeSkillAction>(As<EffectOverTimeSkillData>(value));
            break;
        case SpellAction::TargetHeal: action = std::make_unique<HealSkillAction>(As<HealSkillData>(value)); break;
        case SpellAction::SelfShield: action = std::make_unique<ShieldSkillAction>(As<ShieldSkillData>(value)); break;
        case SpellAction::TargetHealFromMaxHealth:
            action = std::make_unique<HealFromMaxHealthSkillAction>(As<HealFromMaxHealthSkillData>(value));
            break;
        case SpellAction::ManaOnKill: action = std::make_unique<ManaOnKillAction>(); break;
        // A kind without a case fails here instead of giving a null action to the caller.
        default: throw ArgumentOutOfRangeError("action", "");
    }
    // Set after construction through the virtual method, so that EffectSkillAction can pass the
    // type to the inner action its constructor made.
    action->SetHitType(hitType);
    return action;
}

}  // namespace Game
