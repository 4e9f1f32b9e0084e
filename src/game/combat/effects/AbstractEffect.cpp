/*
 * Implements the life cycle and number store shared by combat effects. Numbers live in a small
 * list keyed by mechanic, and remaining life is simply the Duration entry, counted in ticks.
 * Activate and Deactivate set the active flag and then call the subclass hook; Tick calls
 * TickEffect and then takes one tick off Duration. Refreshing goes through TryReapplyEffect, which
 * demands identical descriptor values before ReapplyEffect may change anything.
 */
#include "game/combat/effects/AbstractEffect.h"

#include "game/combat/run/Combat.h"
#include "game/combat/units/Unit.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

EffectSource::EffectSource(EffectSourceType type, std::shared_ptr<Unit> source)
    : Type(type), Source(std::move(source)) {
    // The index is stored beside the pointer because sources are matched by index; a source
    // without a unit leaves it empty.
    if (Source) SourceIndex = Source->ObjectIndex();
}

// Buff sources match nothing, not even themselves, and neither does a source without a unit index.
// Otherwise both the type and the unit must agree.
bool EffectSource::IsEqual(const EffectSource& other) const {
    if (Type == EffectSourceType::Buff) return false;
    if (!SourceIndex || !other.SourceIndex) return false;
    if (Type != other.Type) return false;
    return *SourceIndex == *other.SourceIndex;
}

AbstractEffect::AbstractEffect(std::shared_ptr<const VOCombatEffect> data, EffectDescPtr desc, EffectSource source)
    : m_EffectIndex(globalIndex++),
      _effectData(std::move(data)),
      _effectSource(std::move(source)),
      _desc(std::move(desc)) {
    // DescKind and the value accessors dereference the descriptor unchecked, so a null one is
    // refused here.
    if (!_desc) throw std::invalid_argument("AbstractEffect: no descriptor");
}

void AbstractEffect::TickEffect(Unit&) {}
void AbstractEffect::OnActivate(Unit&) {}
void AbstractEffect::OnDeactivate(Unit&) {}
void AbstractEffect::OnHit(Unit&, Unit&, UnitDamageData&) {}
bool AbstractEffect::OnTakeDamage(Unit&) { return false; }
void AbstractEffect::OnKill(Unit&) {}

std::string AbstractEffect::GetEffectString() const {
    std::string text = DescKind() + ": ";
    for (std::size_t i = 0; i < _effectMechanics.size(); ++i) {
        if (i > 0) text += ", ";
        text += fmt::format("{} {}", ToString(_effectMechanics[i].first),
                            platform::Numbers::Format(_effectMechanics[i].second));
    }
    return text;
}

// Takes over the newer duration even when it is shorter than what is left: 8 ticks remaining and a
// newer 5 gives 5.
bool AbstractEffect::ReapplyEffect(AbstractEffect& newer) {
    float* mine = FindMechanic(EffectMechanic::Duration);
    const float* theirs = newer.FindMechanic(EffectMechanic::Duration);
    if (mine == nullptr || theirs == nullptr) return false;
    *mine = *theirs;
    return true;
}

void AbstractEffect::Activate(Unit& unit) {
    // The flag changes before the hook runs, so OnActivate already sees the effect as active, and
    // OnDeactivate sees it as inactive.
    _isActive = true;
    OnActivate(unit);
}

void AbstractEffect::Deactivate(Unit& unit) {
    _isActive = false;
    OnDeactivate(unit);
}

bool AbstractEffect::Tick(Unit& unit) {
    // Cleared before TickEffect so that a request raised there survives until the next tick.
    _requiresRecalc = false;
    // An effect without Duration gets no TickEffect call and does not run out here.
    if (!HasMechanic(EffectMechanic::Duration)) return false;
    TickEffect(unit);
    // Looked up after TickEffect, since a mechanic added there could move the list's storage. A
    // duration of 2 becomes 1 on the first tick and runs out on the second.
    float* duration = FindMechanic(EffectMechanic::Duration);
    *duration -= 1.0f;
    return *duration <= 0.0f;
}

bool AbstractEffect::IsEqual(const AbstractEffect& other) const {
    return DescKind() == other.DescKind() && _effectSource.IsEqual(other._effectSource);
}

// Values are compared as text, so "10" and "10.0" count as different.
bool AbstractEffect::HasSameDescValues(const AbstractEffect& other) const {
    if (_desc->ValueCount() != other._desc->ValueCount()) return false;
    for (std::size_t i = 0; i < _desc->ValueCount(); ++i)
        if ((*_desc->Values)[i] != (*other._desc->Values)[i]) return false;
    return true;
}

bool AbstractEffect::TryReapplyEffect(AbstractEffect& newer) {
    if (!HasSameDescValues(newer)) return false;
    return ReapplyEffect(newer);
}

void AbstractEffect::ResetDurationFrom(const AbstractEffect& other) {
    float* mine = FindMechanic(EffectMechanic::Duration);
    const float* theirs = other.FindMechanic(EffectMechanic::Duration);
    if (mine != nullptr && theirs != nullptr) *mine = *theirs;
}

void AbstractEffect::AddMechanic(EffectMechanic mechanic, float value) {
    if (mechanic == EffectMechanic::Duration)
        throw std::logic_error("AddMechanic cant add Duration, use AddDuration instead");
    if (HasMechanic(mechanic)) throw std::logic_error("Mechanic already declared");
    _effectMechanics.emplace_back(mechanic, value);
}

// Ties go to the even count, so 2.5 ticks become 2 and 3.5 become 4; zero or negative seconds
// still give 2.
int AbstractEffect::DurationTicks(float seconds) {
    const float ticks = platform::Numbers::RoundHalfEven(seconds / Combat::GameTickDelay);
    return std::max(2, platform::Numbers::SaturatingCast<int>(ticks));
}

void AbstractEffect::AddDuration(float seconds) {
    if (HasMechanic(EffectMechanic::Duration)) throw std::logic_error("Duration already declared");
    _effectMechanics.emplace_back(EffectMechanic::Duration, static_cast<float>(DurationTicks(seconds)));
}

bool AbstractEffect::HasMechanic(EffectMechanic mechanic) const { return FindMechanic(mechanic) != nullptr; }

float AbstractEffect::GetMechanic(EffectMechanic mechanic) const {
    const float* value = FindMechanic(mechanic);
    if (value == nullptr) throw std::logic_error("Mechanic not declared");
    return *value;
}

// Changes a mechanic that is already declared, Duration included; an undeclared one throws instead
// of being added.
void AbstractEffect::SetMechanic(EffectMechanic mechanic, float value) {
    float* existing = FindMechanic(mechanic);
    if (existing == nullptr) throw std::logic_error("Mechanic not declared");
    *existing = value;
}

// The pointer aims into the vector and may dangle once another mechanic is added, so use it at
// once.
float* AbstractEffect::FindMechanic(EffectMechanic mechanic) {
    for (auto& entry : _effectMechanics)
        if (entry.first == mechanic) return &entry.second;
    return nullptr;
}

const float* AbstractEffect::FindMechanic(EffectMechanic mechanic) const {
    for (const auto& entry : _effectMechanics)
        if (entry.first == mechanic) return &entry.second;
    return nullptr;
}

bool AbstractEffect::HasValue(std::size_t index) const { return index < _desc->ValueCount(); }

const std::string& AbstractEffect::GetValueString(std::size_t index) const {
    // The message counts values from one, while the index counts from zero.
    if (!HasValue(index)) throw std::out_of_range(fmt::format("Effect '{}' has no value {}", DescKind(), index + 1));
    return (*_desc->Values)[index];
}

float AbstractEffect::GetValue(std::size_t index) const {
    const std::string& text = GetValueString(index);
    auto value = platform::Numbers::ParseFloat(text);
    if (!value) throw std::invalid_argument(fmt::format("Effect '{}': value '{}' is not a number", DescKind(), text));
    return *value;
}

}  // namespace Game
