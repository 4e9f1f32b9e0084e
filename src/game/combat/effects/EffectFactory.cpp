/*
 * Turns a descriptor into a live effect by looking its kind up in two tables: creators added at
 * run time first, then a fixed map of built-in builders. Create gathers the configuration row, the
 * descriptor and the source into one bundle. A built-in builder makes the class from that bundle,
 * then usually reads the descriptor's values to add mechanics and a duration. The creator table is
 * shared by the whole process, so a replacement applies to effects made after Register is called.
 * The damage-over-time checks keep their own list of names, apart from the map.
 */
#include "game/combat/effects/EffectFactory.h"

#include "game/combat/effects/CombatEffects.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <functional>
#include <unordered_map>

namespace Game {

namespace {

// Bundling the three common arguments lets builders with different needs share one signature, and
// so one map.
struct Making {
    std::shared_ptr<const VOCombatEffect> row;
    EffectDescPtr desc;
    EffectSource source;
};

// Extra arguments follow the common three, so they must be given in the order of the class's
// constructor.
template <typename T, typename... Extra>
std::shared_ptr<T> Make(Making& m, Extra... extra) {
    return std::make_shared<T>(m.row, m.desc, m.source, extra...);
}

// The percent in the first value, with an optional duration in the second.
template <typename T>
EffectPtr StatEffect(Making& m, std::initializer_list<EffectMechanic> mechanics, float sign) {
    // inc_all_damage 20 5 stores 20 under both damage mechanics and adds a duration of 5. Without
    // the 5, no duration is added.
    auto effect = Make<T>(m);
    const float value = effect->GetValue(0);
    for (const auto mechanic : mechanics) effect->AddMechanic(mechanic, sign * value);
    if (effect->HasValue(1)) effect->AddDuration(effect->GetValue(1));
    return effect;
}

EffectPtr Increase(Making& m, std::initializer_list<EffectMechanic> mechanics) {
    return StatEffect<IncreaseStatEffect>(m, mechanics, 1.0f);
}

// Descriptors write the reduction as a positive number: dec_phys_damage 15 stores -15. Writing -15
// there would store +15 and raise the stat.
EffectPtr Decrease(Making& m, std::initializer_list<EffectMechanic> mechanics) {
    return StatEffect<DecreaseStatEffect>(m, mechanics, -1.0f);
}

// A flag with an optional duration in the first value.
EffectPtr Flag(Making& m, EffectMechanic mechanic) {
    // The only value is a duration, in the place where stat kinds have their amount: stealth 3
    // adds a duration of 3 and stores -1 under the mechanic.
    auto effect = Make<GenericMechanicEffect>(m);
    effect->AddMechanic(mechanic, -1.0f);
    if (effect->HasValue(0)) effect->AddDuration(effect->GetValue(0));
    return effect;
}

EffectPtr DamageOverTime(Making& m, DOTType type, VOSpellHitType hitType, DamageScaling scaling) {
    // The extras follow the constructor's order, not this function's. Each has its own enum class,
    // so swapping two of them does not compile.
    auto effect = Make<DamageOverTimeEffect>(m, scaling, type, hitType);
    // OnTick holds a fixed -1, not the damage. The amount stays in the descriptor as its first
    // value.
    effect->AddMechanic(EffectMechanic::OnTick, -1.0f);
    (void)effect->GetValue(0);
    // Unlike the stat kinds, there is no HasValue test, so the descriptor must supply a duration
    // as its second value: in physical_dot_ignite 40 3 it is 3.
    effect->AddDuration(effect->GetValue(1));
    return effect;
}

// A single mechanic from the first value, no duration.
template <typename T>
EffectPtr Single(Making& m, EffectMechanic mechanic) {
    // Only the first value is stored under the mechanic; further words stay in the descriptor for
    // the class itself to read.
    auto effect = Make<T>(m);
    effect->AddMechanic(mechanic, effect->GetValue(0));
    return effect;
}

using Builder = std::function<EffectPtr(Making&)>;
using M = EffectMechanic;

// Built on the first call and reused afterwards. Kinds match by exact, case-sensitive text. A new
// damage-over-time kind also has to be added to IsDamageOverTime and GetDamageOverTimeScaling,
// which do not consult this map.
const std::unordered_map<std::string, Builder>& Builders() {
    static const std::unordered_map<std::string, Builder> builders{
        {"inc_phys_damage", [](Making& m) { return Increase(m, {M::ModifyPhysicalDamage}); }},
        {"inc_magic_damage", [](Making& m) { return Increase(m, {M::ModifyMagicalDamage}); }},
        {"inc_all_damage", [](Making& m) { return Increase(m, {M::ModifyPhysicalDamage, M::ModifyMagicalDamage}); }},
        {"inc_health", [](Making& m) { return Increase(m, {M::ModifyMaxHealth}); }},
        {"inc_defence", [](Making& m) { return Increase(m, {M::ModifyDefence}); }},
        {"inc_shield", [](Making& m) { return Increase(m, {M::ModifyDefence}); }},
        {"inc_evasion", [](Making& m) { return Increase(m, {M::ModifyEvasion}); }},
        {"inc_action_speed", [](Making& m) { return Increase(m, {M::ModifyActionSpeed}); }},
        {"inc_crit_chance", [](Making& m) { return Increase(m, {M::ModifyCriticalChance}); }},
        {"inc_crit_damage", [](Making& m) { return Increase(m, {M::ModifyCriticalDamage}); }},
        {"inc_buff_efficacy", [](Making& m) { return Increase(m, {M::ModifyBuffEfficacy}); }},
        {"inc_mana_on_hit", [](Making& m) { return Increase(m, {M::ModifyManaOnHit}); }},
        {"inc_dot_damage", [](Making& m) { return Increase(m, {M::ModifyDamageOverTime}); }},
        {"mult_evasion", [](Making& m) { return Increase(m, {M::MultiplyEvasion}); }},
        {"mult_crit_chance", [](Making& m) { return Increase(m, {M::MultiplyCriticalChance}); }},
        {"dec_phys_damage", [](Making& m) { return Decrease(m, {M::ModifyPhysicalDamage}); }},
        {"dec_magic_damage", [](Making& m) { return Decrease(m, {M::ModifyMagicalDamage}); }},
        {"dec_all_damage", [](Making& m) { return Decrease(m, {M::ModifyPhysicalDamage, M::ModifyMagicalDamage}); }},
        {"dec_health", [](Making& m) { return Decrease(m, {M::ModifyMaxHealth}); }},
        {"dec_action_speed", [](Making& m) { return Decrease(m, {M::ModifyActionSpeed}); }},
        {"disable_crit", [](Making& m) { return Flag(m, M::DisableCritical); }},
        {"stealth", [](Making& m) { return Flag(m, M::Stealth); }},
        {"low_priority_target", [](Making& m) { return Flag(m, M::LowPriorityTarget); }},
        {"physical_dot_ignite",
         [](Making& m) { return DamageOverTime(m, DOTType::Ignite, VOSpellHitType::Fire, DamageScaling::Physical); }},
        {"physical_dot_poison",
         [](Making& m) { return DamageOverTime(m, DOTType::Poison, VOSpellHitType::Poison, DamageScaling::Physical); }},
        {"magical_dot_ignite",
         [](Making& m) { return DamageOverTime(m, DOTType::Ignite, VOSpellHitType::Fire, DamageScaling::Magical); }},
        {"magical_dot_poison",
         [](Making& m) { return DamageOverTime(m, DOTType::Poison, VOSpellHitType::Poison, DamageScaling::Magical); }},
        {"heal_over_time",
         [](Making& m) -> EffectPtr {
             // No extras are needed, because the constructor fixes the scaling itself. The values
             // are laid out as for damage over time: amount first, duration second.
             auto effect = Make<HealOverTimeEffect>(m);
             effect->AddMechanic(M::OnTick, -1.0f);
             (void)effect->GetValue(0);
             effect->AddDuration(effect->GetValue(1));
             return effect;
         }},
        {"stun",
         [](Making& m) -> EffectPtr {
             auto effect = Make<StunEffect>(m);
             effect->AddMechanic(M::Incapacitation, -1.0f);
             // A stun has no amount, so its duration is the first value, not the second: stun 2
             // lasts 2.
             effect->AddDuration(effect->GetValue(0));
             return effect;
         }},
        {"block", [](Making& m) { return Single<BlockEffect>(m, M::Block); }},
        {"on_hit_lifesteal", [](Making& m) { return Single<OnHitLifestealEffect>(m, M::OnHit); }},
        {"on_hit_apply_effect", [](Making& m) { return Single<OnHitApplyEffectEffect>(m, M::OnHit); }},
        {"on_kill_coin", [](Making& m) { return Single<OnKillCoinEffect>(m, M::OnKill); }},
        {"pa_on_kill_heal", [](Making& m) { return Single<OnKillHealEffect>(m, M::OnKill); }},
        {"pa_emergency_heal", [](Making& m) { return Single<OnTakeHitMaxHeal>(m, M::OnTakeDamage); }},
        {"pa_emergency_shield", [](Making& m) -> EffectPtr { return Make<OnTakeHitShield>(m); }},
        {"pa_elven_archer_dexterity",
         [](Making& m) -> EffectPtr {
             // One value feeds two mechanics: with 10 and 5, both damage stats get 10 and critical
             // chance gets 5. No duration is added.
             auto effect = Make<ElvenArcherDexterityEffect>(m);
             const float damage = effect->GetValue(0);
             effect->AddMechanic(M::ModifyPhysicalDamage, damage);
             effect->AddMechanic(M::ModifyMagicalDamage, damage);
             effect->AddMechanic(M::ModifyCriticalChance, effect->GetValue(1));
             return effect;
         }},
        {"pa_resurrect", [](Making& m) { return Single<ResurrectEffect>(m, M::Resurrection); }},
        {"shield_shatter", [](Making& m) { return Single<ShieldShatterEffect>(m, M::ShieldShatter); }},
        {"holy_stack",
         [](Making& m) -> EffectPtr {
             auto effect = Make<HolyStackEffect>(m);
             // All three mechanics are present from the start at zero, so a new effect changes no
             // stat until its numbers are raised. The descriptor's values are not read here.
             effect->AddMechanic(M::ModifyPhysicalDamage, 0.0f);
             effect->AddMechanic(M::ModifyMagicalDamage, 0.0f);
             effect->AddMechanic(M::ModifyDefence, 0.0f);
             effect->AddDuration(HolyStackEffect::HOLY_STACK_DURATION);
             return effect;
         }},
        {"combat_timeout_effect", [](Making& m) -> EffectPtr { return Make<TimeoutEffect>(m); }},
    };
    return builders;
}

// Returned by reference, because Register writes into this same map and Create and IsRegistered
// read it. The local static makes it exist before its first use, even during start-up.
std::unordered_map<std::string, EffectFactory::Creator>& Registered() {
    static std::unordered_map<std::string, EffectFactory::Creator> registered;
    return registered;
}

}  // namespace

// Registering a kind again replaces the earlier creator.
void EffectFactory::Register(std::string kind, Creator creator) { Registered()[std::move(kind)] = std::move(creator); }

// Kinds known only through Register are left out.
std::vector<std::string> EffectFactory::BuiltInKinds() {
    std::vector<std::string> kinds;
    for (const auto& entry : Builders()) kinds.push_back(entry.first);
    // The map's iteration order is unspecified, so sorting is what makes the result repeatable.
    platform::StableSort(kinds);
    return kinds;
}

// Also true for built-in kinds that were never passed to Register: it covers the same two tables
// that Create searches.
bool EffectFactory::IsRegistered(const std::string& kind) {
    return Registered().contains(kind) || Builders().contains(kind);
}

// Copies the descriptor into shared ownership, so the effect does not depend on how long the
// caller's object lives.
EffectPtr EffectFactory::Create(const EffectDesc& desc, EffectSourceType type, std::shared_ptr<Unit> unit) {
    return Create(std::make_shared<const EffectDesc>(desc), type, std::move(unit));
}

EffectPtr EffectFactory::Create(const EffectDescPtr& desc, EffectSourceType type, std::shared_ptr<Unit> unit) {
    // Must come first, as the next line reads the kind through the pointer.
    if (!desc) throw std::invalid_argument("EffectFactory.Create: no descriptor");
    // The row is fetched before either table is searched, so replaced kinds go through the
    // configuration lookup too.
    Making making{Conf::GetCombatEffect(desc->Kind), desc, EffectSource(type, std::move(unit))};
    // Searched first, so a registered creator wins over the built-in builder of the same kind.
    // None of that builder's steps run then: the creator must add whatever mechanics and duration
    // its effect needs.
    if (auto registered = Registered().find(desc->Kind); registered != Registered().end())
        return registered->second(making.row, making.desc, making.source);
    const auto& builders = Builders();
    auto builder = builders.find(desc->Kind);
    // Reached when neither table knows the kind; the message gives the kind and the source type to
    // help trace the bad descriptor.
    if (builder == builders.end())
        throw ArgumentOutOfRangeError("desc", fmt::format("desc.Kind: '{}', type: '{}'", desc->Kind, ToString(type)));
    return builder->second(making);
}

// heal_over_time does not count here, though it also acts on ticks.
bool EffectFactory::IsDamageOverTime(const std::string& kind) {
    return kind == "physical_dot_ignite" || kind == "physical_dot_poison" || kind == "magical_dot_ignite" ||
           kind == "magical_dot_poison";
}

// Throws for any kind outside the four, heal_over_time included, so test with IsDamageOverTime
// first when the kind is not known.
DamageScaling EffectFactory::GetDamageOverTimeScaling(const std::string& kind) {
    if (kind == "physical_dot_ignite" || kind == "physical_dot_poison") return DamageScaling::Physical;
    if (kind == "magical_dot_ignite" || kind == "magical_dot_poison") return DamageScaling::Magical;
    throw ArgumentOutOfRangeError("effectKind", "");
}

}  // namespace Game
