#pragma once
// A skill that a unit casts: its attack, ultimate or active skill. A template object carries the editor
// values; every cast makes a fresh instance on an object of its own, plays the caster's attack over the
// cast ticks, resolves its hit by its shape (direct, projectile, chain or area) and reports when the
// animation and when the whole skill are over. Area skills carry their footprint and anchor.

#include "game/combat/board/Hexagonal.h"
#include "game/combat/skills/SkillType.h"
#include "game/combat/vfx/VFXSequence.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Game {

class AbstractSkillAction;
class ChainDamageSkillAction;
class Unit;
class VOCombatPlayerSpell;

enum class UnitSkillAnimation : int { None = 0, Attack1 = 1, Attack2 = 2 };

class AbstractSkill : public platform::Component {
public:
    using ActionList = std::vector<std::shared_ptr<AbstractSkillAction>>;
    // A visual-effect sequence of the template; unset shows nothing.
    using VFXTemplate = std::shared_ptr<const VFX::VFXSequenceTemplate>;

    const std::string& Kind() const { return kind; }
    void Init(SkillType skillType, Unit& caster, std::shared_ptr<const VOCombatPlayerSpell> conf, ActionList actions);
    // Starts the cast; throws when no caster was given.
    void Execute(platform::CancellationToken token);
    platform::Task<void> WaitForAnimationComplete() const;
    platform::Task<void> WaitForSkillComplete() const;
    // A fresh instance of this template on the object, with the template's editor values.
    virtual AbstractSkill& Instantiate(platform::GameObject& object) const = 0;
    // The game ticks a cast of that many seconds at action speed 100 takes at this action speed.
    static int CastTicks(float skillCooldown, float actionSpeed);
    bool IsHitTriggered() const { return _hitTriggered; }
    float PlayRate() const { return _playRate; }

    std::string kind;
    UnitSkillAnimation skillAnimation = UnitSkillAnimation::Attack1;
    float skillCooldown = 1.0f;
    // Sound events of the cast's start and of its hit; empty plays nothing.
    std::string onCastSoundEvent;
    std::string onHitSoundEvent;

    // Makes and plays one copy of a sequence at the skill's play rate, from the root (toward the target).
    platform::Task<void> ExecuteVFX(const VFXTemplate& sequence, PositionObject& root);
    platform::Task<void> ExecuteVFX(const VFXTemplate& sequence, PositionObject& root, PositionObject& target);
    // Makes one copy and plays it; an unset template gives a completed task.
    platform::Task<void> ExecuteVFXInstance(const VFXTemplate& sequence, VFX::VFXSequenceProperties properties);
    // A hidden copy of the sequence under this skill's object, so that it goes with the skill; none when unset.
    VFX::VFXSequence* CreateVFXInstance(const VFXTemplate& sequence);

protected:
    virtual void OnAwake() {}
    virtual void OnAnimationHitEvent() = 0;
    virtual platform::Task<void> ExecuteSkill(platform::CancellationToken token) = 0;

    platform::Task<void> ExecuteAnimation(platform::Handle<Unit> caster,
                                          platform::Handle<platform::Transform> turningTarget,
                                          platform::CancellationToken token);
    void HitTriggered();
    void CaptureActions(Unit& caster);
    void ApplySelfActions(Unit& caster);
    bool ApplyTargetActions(Unit& target);
    void SignalSkillComplete() { _skillCompletionSource->TrySetResult(); }
    // Copies the editor values of this template onto an instance.
    void CopyTemplateTo(AbstractSkill& instance) const;
    // Runs a resolution that outlives the hit; a failure is logged and still completes the skill.
    void RunDetached(platform::Task<void> resolution);

    void Awake() override;
    void OnDestroy() override;

    SkillType _skillType = SkillType::Attack;
    ActionList _actions;
    std::shared_ptr<const VOCombatPlayerSpell> _conf;
    std::shared_ptr<platform::TaskCompletionSource<void>> _animationCompletionSource;
    std::shared_ptr<platform::TaskCompletionSource<void>> _skillCompletionSource;
    platform::Handle<Unit> _unit;
    float _playRate = 1.0f;
    bool _hitTriggered = false;
    // Ended when this instance goes, so that its waits stop with it.
    platform::CancellationTokenSource _lifetime;

private:
    platform::Task<void> WatchResolution(platform::Task<void> resolution);
};

class AbstractTargetSkill : public AbstractSkill {
public:
    void Init(SkillType skillType, Unit& caster, std::shared_ptr<const VOCombatPlayerSpell> conf, ActionList actions,
              Unit& target);

protected:
    bool TargetIsTargetable() const;
    // The cast: the animation with the caster's sequence (aimed at the target, or not), then the
    // completion when asked for or when no hit came.
    platform::Task<void> RunTargetCast(platform::CancellationToken token, bool completeAfterAnimation,
                                       VFXTemplate casterSequence, bool casterAimsAtTarget);
    // The common steps of a hit; false when the target can no longer be hit and nothing happened.
    bool BeginTargetHit();

    platform::Handle<Unit> _target;
};

class TargetSkill : public AbstractTargetSkill {
public:
    AbstractSkill& Instantiate(platform::GameObject& object) const override;
    VFXTemplate unitSkillVFXSequence;
    VFXTemplate targetHitVFXSequence;

protected:
    void OnAnimationHitEvent() override;
    platform::Task<void> ExecuteSkill(platform::CancellationToken token) override;
};

class TargetProjectileSkill : public AbstractTargetSkill {
public:
    AbstractSkill& Instantiate(platform::GameObject& object) const override;

protected:
    void OnAnimationHitEvent() override;
    platform::Task<void> ExecuteSkill(platform::CancellationToken token) override;

private:
    platform::Task<void> HandleProjectile();

public:
    VFXTemplate unitSkillVFXSequence;
    VFXTemplate projectileVFXSequence;
    VFXTemplate targetHitVFXSequence;
};

class TargetChainSkill : public AbstractTargetSkill {
public:
    AbstractSkill& Instantiate(platform::GameObject& object) const override;
    VFXTemplate unitSkillVFXSequence;
    VFXTemplate chainVFXSequence;
    // Seconds between two strikes.
    float chainDelay = 0.25f;
    VFXTemplate targetHitVFXSequence;

protected:
    void OnAnimationHitEvent() override;
    platform::Task<void> ExecuteSkill(platform::CancellationToken token) override;

private:
    platform::Task<void> HandleChain(std::shared_ptr<ChainDamageSkillAction> chain);
    Unit* GetChainTarget(const Unit& previous, const ChainDamageSkillAction& chain) const;
};

class AbstractAreaSkill : public AbstractSkill {
public:
    void Init(SkillType skillType, Unit& caster, std::shared_ptr<const VOCombatPlayerSpell> conf, ActionList actions,
              CellPosition mainTarget, std::vector<CellPosition> targets);
    // Axial offsets from the anchor for an attack in direction 0; the anchor itself is not listed.
    const std::vector<CellPosition>& AttackOffsets() const { return hexGrid.selectedHexes; }
    bool RootIsCaster() const { return rootIsCaster; }
    const std::vector<CellPosition>& Targets() const { return _targets; }

    bool rootIsCaster = false;
    HexGridField hexGrid;

protected:
    CellPosition _mainTarget;
    CellPosition _areaTarget;
    std::vector<CellPosition> _targets;
};

class AreaSkill : public AbstractAreaSkill {
public:
    AbstractSkill& Instantiate(platform::GameObject& object) const override;
    bool IsValidTarget(const Unit& unit) const;

    VFXTemplate unitSkillVFXSequence;
    VFXTemplate areaHighlightVFXSequence;
    // The area hit shows on every cell of the area rather than once, turned, on its anchor.
    bool isSpawnVFXPerHex = false;
    VFXTemplate areaHitVFXSequence;
    VFXTemplate targetHitVFXSequence;

protected:
    void OnAnimationHitEvent() override;
    platform::Task<void> ExecuteSkill(platform::CancellationToken token) override;
    // The area hit that follows the common steps of a hit: once, or over the actions' durations.
    void ResolveAreaHit();
    void HitHandler();
    void ApplyInstantTargetActionsOnly();
    platform::Task<void> RunAllOverTime();
    platform::Task<void> OverTimeHandler(std::shared_ptr<AbstractSkillAction> action, float duration);
    // One copy of the highlight on every area cell off the bench.
    void PlayHighlightVFX();
    // The area hit's copies, started: one per cell, or one on the anchor turned toward the main target.
    std::vector<platform::Handle<VFX::VFXSequence>> PlayAreaHit();
    void CopyAreaTemplateTo(AreaSkill& instance) const;
};

class AreaProjectileSkill : public AreaSkill {
public:
    AbstractSkill& Instantiate(platform::GameObject& object) const override;
    VFXTemplate projectileVFXSequence;

protected:
    void OnAnimationHitEvent() override;

private:
    platform::Task<void> HandleProjectile();
};

}  // namespace Game
