/*
 * Each concrete action works in two steps. Capture receives the caster and Apply receives only the
 * target, so whatever Apply needs to know about the caster has to sit in the action's own fields
 * between the two calls. Before the first Capture those fields hold their defaults, and one
 * instance has room for one capture at a time. Where an action has configuration, it arrives as a
 * shared pointer to const data, so several actions can read one record but cannot change it
 * through that pointer. GetDescValues is const and returns optional text values.
 */
#pragma once
// The skill actions a spell can be configured with: direct, chained, holy and over-time damage,
// effects on a target or over an area, heals, shields, mana burn, taunt, cleanse and mana on a kill.

#include "game/combat/effects/DamageOverTimeAccumulator.h"
#include "game/combat/skills/AbstractSkillAction.h"
#include "game/combat/skills/SkillActionData.h"
#include "platform/core/OrderedMap.h"

#include <memory>

namespace Game {

// The damage kind is fixed at construction and has no setter. The one-argument GetScaling passes
// it to the static overload, which can also be called without an action when only a caster and a
// kind are at hand.
class ScalingSkillAction : public AbstractSkillAction {
public:
    explicit ScalingSkillAction(DamageScaling scaling) : _scaling(scaling) {}
    DamageScaling Scaling() const { return _scaling; }
    int GetScaling(const Unit& caster) const { return GetScaling(caster, _scaling); }
    // 100 for none, the damage stat of the kind, or for holy 0.8 of each damage stat summed.
    static int GetScaling(const Unit& caster, DamageScaling scaling);

private:
    DamageScaling _scaling;
};

// Carries one fixed choice that callers read through TargetSelf. Both heals pass false and the
// shield passes true, while EffectSkillAction settles the value in its own constructor.
class TargetSkillAction : public AbstractSkillAction {
public:
    explicit TargetSkillAction(bool targetSelf) : _targetSelf(targetSelf) {}
    bool TargetSelf() const { return _targetSelf; }

private:
    bool _targetSelf;
};

// The shared shape of the hits: who cast, for which side, how much and whether it crits.
struct CapturedHit {
    // Shared ownership keeps the caster object in memory between capture and apply, even if its
    // other holders let go of it first. Null until a capture fills it.
    std::shared_ptr<Unit> CaptureUnit;
    // TeamPlayer is also the starting value, so this field alone cannot tell whether a capture has
    // taken place.
    UnitTeam CaptureTeam = UnitTeam::TeamPlayer;
    int CaptureDamage = 0;
    bool CaptureIsCritical = false;
};

class DamageSkillAction : public ScalingSkillAction {
public:
    DamageSkillAction(DamageScaling scaling, std::shared_ptr<const DamageSkillData> data)
        : ScalingSkillAction(scaling), _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;
    // Returns a reference to the live field, not a snapshot: it is valid only as long as the
    // action, and its contents change when the hit is captured again.
    const CapturedHit& Captured() const { return _hit; }

private:
    std::shared_ptr<const DamageSkillData> _data;
    CapturedHit _hit;
};

class ChainDamageSkillAction : public ScalingSkillAction {
public:
    ChainDamageSkillAction(DamageScaling scaling, std::shared_ptr<const ChainDamageSkillData> data)
        : ScalingSkillAction(scaling), _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;
    // Dereferences the pointer without a check, so the action must be constructed with non-null
    // data.
    const ChainDamageSkillData& Data() const { return *_data; }

private:
    std::shared_ptr<const ChainDamageSkillData> _data;
    CapturedHit _hit;
    // Kept beside the hit and not inside CapturedHit, because the other actions that share that
    // struct have no count of hits.
    int _hitCount = 0;
};

class HolyDamageSkillAction : public ScalingSkillAction {
public:
    // Takes no scaling argument: the kind is always Holy, so a configured kind cannot reach this
    // action.
    explicit HolyDamageSkillAction(std::shared_ptr<const HolyDamageSkillData> data)
        : ScalingSkillAction(DamageScaling::Holy), _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;

private:
    std::shared_ptr<const HolyDamageSkillData> _data;
    CapturedHit _hit;
};

class DamageOverTimeSkillAction : public ScalingSkillAction {
public:
    DamageOverTimeSkillAction(DamageScaling scaling, std::shared_ptr<const DamageOverTimeSkillData> data)
        : ScalingSkillAction(scaling), _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;
    int CaptureDamagePerSecond() const { return _damagePerSecond; }
    // Read straight from the configuration, so it is meaningful before any capture, whereas
    // CaptureDamagePerSecond gives 0 until one has set it.
    float DamageDuration() const { return _data->DamageDuration; }

private:
    std::shared_ptr<const DamageOverTimeSkillData> _data;
    std::shared_ptr<Unit> _captureUnit;
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
    int _damagePerSecond = 0;
    // Accumulators are stored by value under an int key and belong to this action, so their
    // progress lasts across Apply calls and is lost when the action is destroyed.
    platform::OrderedMap<int, DamageOverTimeAccumulator> _accumulators;
};

class EffectSkillAction : public TargetSkillAction {
public:
    explicit EffectSkillAction(std::shared_ptr<const EffectSkillData> data);
    // The one action here that overrides SetHitType; the others keep the behaviour of the base
    // class.
    void SetHitType(VOSpellHitType hitType) override;
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;

private:
    std::shared_ptr<const EffectSkillData> _data;
    std::shared_ptr<Unit> _captureUnit;
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
    bool _isDamageOverTime = false;
    // A nested action owned by this one, null unless it has been created. It holds a capture of
    // its own, separate from the fields above. The unique pointer also makes this class
    // non-copyable.
    std::unique_ptr<DamageSkillAction> _damageAction;
};

class EffectOverTimeSkillAction : public AbstractSkillAction {
public:
    explicit EffectOverTimeSkillAction(std::shared_ptr<const EffectOverTimeSkillData> data);
    float Duration() const { return _data->Duration; }
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;

private:
    std::shared_ptr<const EffectOverTimeSkillData> _data;
    std::shared_ptr<Unit> _captureUnit;
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
    bool _isDamageOverTime = false;
    // Owned in the same way as the nested action of EffectSkillAction, but of the over-time kind,
    // so its accumulators live and die with this object.
    std::unique_ptr<DamageOverTimeSkillAction> _damageOverTimeAction;
};

class HealSkillAction : public TargetSkillAction {
public:
    explicit HealSkillAction(std::shared_ptr<const HealSkillData> data)
        : TargetSkillAction(false), _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;

private:
    std::shared_ptr<const HealSkillData> _data;
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
    // The heal is held as plain numbers with no pointer to the caster, so a pending heal does not
    // keep the caster alive.
    int _captureHeal = 0;
    bool _captureIsCritical = false;
};

class HealFromMaxHealthSkillAction : public TargetSkillAction {
public:
    explicit HealFromMaxHealthSkillAction(std::shared_ptr<const HealFromMaxHealthSkillData> data)
        : TargetSkillAction(false), _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;

private:
    std::shared_ptr<const HealFromMaxHealthSkillData> _data;
    // An integer copy: a later change to the maximum health it was taken from does not reach it.
    int _captureMaxHealth = 0;
    bool _captureIsCritical = false;
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
};

class ShieldSkillAction : public TargetSkillAction {
public:
    // Passes true for targetSelf, the opposite of the heals.
    explicit ShieldSkillAction(std::shared_ptr<const ShieldSkillData> data)
        : TargetSkillAction(true), _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;

private:
    std::shared_ptr<const ShieldSkillData> _data;
    int _captureDefence = 0;
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
};

class BurnManaAction : public AbstractSkillAction {
public:
    explicit BurnManaAction(std::shared_ptr<const BurnManaData> data) : _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override;

private:
    std::shared_ptr<const BurnManaData> _data;
    // The only thing remembered about the caster; everything else the burn is configured with
    // stays reachable through the data pointer.
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
};

class TauntSkillAction : public AbstractSkillAction {
public:
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override { return std::nullopt; }

private:
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
    // An index and not a pointer, so it does not keep the unit alive. It is -1 until a capture
    // sets it, and must not be used to index anything before then.
    int _captureUnitIndex = -1;
};

class CleanseAction : public AbstractSkillAction {
public:
    explicit CleanseAction(std::shared_ptr<const CleanseData> data) : _data(std::move(data)) {}
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    // No value at all, as for the taunt. This differs from ManaOnKillAction, whose optional is
    // filled with an empty list; a caller that tests has_value sees the two cases apart.
    std::optional<std::vector<std::string>> GetDescValues() const override { return std::nullopt; }

private:
    std::shared_ptr<const CleanseData> _data;
    UnitTeam _captureTeam = UnitTeam::TeamPlayer;
};

class ManaOnKillAction : public AbstractSkillAction {
public:
    void Capture(Unit& caster, bool isPreview) override;
    bool Apply(SkillType type, Unit& target) override;
    std::optional<std::vector<std::string>> GetDescValues() const override { return std::vector<std::string>{}; }

private:
    // Holds the unit itself and no team, unlike the other actions, which all keep a team.
    std::shared_ptr<Unit> _captureUnit;
};

}  // namespace Game
