#pragma once
// The live combat unit on the board: its record bound to a stat block, its effects in three layers, its
// threat table, and the rules of a hit between an attacker and a victim, of healing, shield and mana,
// of death and resurrection, incapacitation, holy stacks, shield shatter, cleanse and stealth.
// Presentation (materials, animation, visual effects) lives in separate classes.

#include "game/combat/board/AbstractDragableObject.h"
#include "game/combat/effects/UnitBalance.h"
#include "game/combat/effects/UnitDamageData.h"
#include "game/combat/effects/UnitEffects.h"
#include "game/combat/skills/SkillType.h"
#include "game/combat/units/ThreatTable.h"
#include "game/combat/units/UnitAnimationHit.h"
#include "game/combat/units/UnitData.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

enum class FlyTextType;

class AbstractUnitPassive;
class AbstractSkill;
class HexagonalCell;

// The movement ticks a step has used so far; the AI's progress watch reads it.
struct MoveProgress {
    int Ticks = 0;
};
class AreaSkill;
class UnitSource;
class UnitAnimator;
class UnitMaterialHandler;
namespace VFX {
class VFXSequence;
}

class Unit : public AbstractDragableObject<Unit> {
public:
    Unit();
    ~Unit() override;

    void Init(const UnitSource& source, bool invertRotation, bool playSpawnVFX, bool playSpawnAnimation);
    void SyncUnit(bool initShieldFromDefence);

    // The record; none once the unit is destroyed.
    UnitData* Data() const { return _data.get(); }
    const std::shared_ptr<UnitData>& DataPtr() const { return _data; }
    const IUnitBalance& Balance() const { return _balance; }
    UnitTeam Team() const { return _team; }
    bool IsDead() const { return _balance.Health() <= 0; }
    bool IsTargetable() const { return !_isUntargetable && _balance.Health() > 0; }
    bool IsIncapacitated() const { return _isIncapacitated; }
    bool IsUntargetable() const { return _isUntargetable; }
    ThreatTable& GetThreatTable() { return _threatTable; }
    const ThreatTable& GetThreatTable() const { return _threatTable; }
    // The destination cell while moving, else the unit's own cell.
    CellPosition OccupiedPosition() const { return _isMoving ? _movePosition : Position(); }
    void SetMoving(bool moving, CellPosition destination) {
        _isMoving = moving;
        _movePosition = destination;
    }
    // The world point over the figure's head where its health bar hangs.
    glm::vec3 HealthBarPosition() const {
        constexpr float barHeight = 2.1f;
        return GetTransform().Position() + glm::vec3(0.0f, barHeight * GetTransform().LossyScale().y, 0.0f);
    }
    double GlobalCooldown() const { return _globalCooldown; }
    void SetGlobalCooldown(double tick) { _globalCooldown = tick; }
    int CurrentTargetIndex() const { return _currentTargetIndex; }
    void ForceCurrentTarget(int unitIndex) { _currentTargetIndex = unitIndex; }
    const std::shared_ptr<AbstractUnitPassive>& Passive1() const { return _passive1; }
    const std::shared_ptr<AbstractUnitPassive>& Passive2() const { return _passive2; }
    const std::shared_ptr<AbstractSkill>& AttackSkillTemplate() const { return _attackSkill; }
    const std::shared_ptr<AbstractSkill>& UltimateSkillTemplate() const { return _ultimateSkill; }
    const std::shared_ptr<AbstractSkill>& ActiveSkillTemplate() const { return _activeSkill; }
    const std::shared_ptr<AbstractSkill>& GetSkillTemplate(SkillType type) const;
    // The active template when it is an area skill, which is what death and kill bursts cast.
    AreaSkill* AreaActiveTemplate() const;
    platform::CancellationToken CancellationToken() const;
    platform::CancellationToken IncapacitationToken() const;
    bool HasPoisonEffect() const { return _hasPoisonEffect; }
    // Whether the unit currently shows its stealth look; it follows the stealth mechanic.
    bool IsStealthLookShown() const { return _stealthLookShown; }

    // Hits, healing, shield and mana.
    void ApplyDamage(Unit* target, UnitDamageData& data);
    void TakeDamage(Unit& attacker, UnitDamageData& data);
    void AddShield(int value);
    void ChangeMana(int value);
    void OnAttackHit(int value) { _balance.ApplyManaForAttack(value); }
    void OnUltimateHit() { _balance.SpendManaForUltimate(); }
    void Heal(int value, bool isCriticalHit, bool countInQuests, bool showFlyText);
    void HealPercent(int value, bool isCritical, bool countInQuests, bool showFlyText);
    int GetHealPercentTotalValue(int value) const;
    std::pair<bool, int> ApplyHolyStack(Unit& source, int count, int damage);
    void ApplyShieldShatterDamage(int damage, bool shieldBroken);
    void ApplyCleanse(bool isNegative, bool updateStats);
    void ApplyStealth();
    void RemoveStealth();
    void Incapacitate();
    void RecoverIncapacitate() { _isIncapacitated = false; }

    // Effects.
    const EffectLists& Effects() const { return _effects; }
    const EffectList& EffectsOf(EffectOrder order) const { return _effects.at(order); }
    void AddCombatEffect(const EffectPtr& effect, bool initShield, bool ignoreTargetable);
    void RemoveEffect(int effectIndex);
    void UpdateStats(bool forceHealth, bool initShieldFromDefence);
    void UpdatePoisonTick() { _hasPoisonEffect = true; }
    void OnGameTick(float tickLength);
    void GameTickEffectsHandler(float tickLength);
    void GameTickDotDamageHandler(float tickLength);
    void ShowDotDamage();
    // A rising number or word over the unit's head, with a little random offset, when the screen has room
    // for fly texts.
    void ShowFlyText(const std::string& text, FlyTextType type, float punchSize) const;
    int AccumulatedDotDamage(DOTType type) const { return _accumulatedDotDamage.at(type); }
    void SyncVFX();

    // Walks one cell: claims it at once, samples positions on movement ticks and shows the way between
    // them every frame. Completes when the step's ticks are used up, the unit dies or its life ends.
    platform::Task<void> MoveByTicks(platform::Handle<HexagonalCell> targetCell, bool isEnd,
                                     std::shared_ptr<MoveProgress> progress);
    static int StepTicks(int movementSpeed);
    // One frame's turn toward a point on the ground.
    void UpdateRotation(const glm::vec3& targetPosition);
    // Keeps turning toward a moving target, once a frame, until cancelled.
    platform::Task<void> RotateTask(platform::Handle<platform::Transform> rotationTarget,
                                    platform::CancellationToken token);
    bool IsMoving() const { return _isMoving; }

    // Death and resurrection as game-time steps, timed by the unit's animator when it has one.
    platform::Task<void> PlayDeath();
    platform::Task<void> PlayResurrect();

    // Presentation: the animator and material handler of the unit's figure (none without a figure),
    // the attack animations a cast plays, and the victory, upgrade and hit reactions.
    UnitAnimator* Animator() const;
    UnitMaterialHandler* MaterialHandler() const { return _materialHandler.get(); }
    // While dragged the figure is drawn on the "Top3D" layer, over the board.
    bool IsTop3DLayer() const { return _isTop3DLayer; }
    void SetTop3DLayer(bool value);
    // The hit of the cast lands through hit, once, from this play only, and not once its token is cancelled.
    platform::Task<void> PlayAttack1(platform::Handle<platform::Transform> rotationTarget,
                                     platform::CancellationToken rotationCt, float gcdTicks,
                                     AnimationHitCallback hit = {});
    platform::Task<void> PlayAttack2(platform::Handle<platform::Transform> rotationTarget,
                                     platform::CancellationToken rotationCt, float gcdTicks,
                                     AnimationHitCallback hit = {});
    platform::Task<void> PlayAnimationWithRotation(platform::Handle<platform::Transform> rotationTarget,
                                                   platform::CancellationToken rotationCt, int trigger,
                                                   std::string stateTag, float gcdTicks, AnimationHitCallback hit);
    platform::Task<void> PlayAnimHandler(int trigger, std::string stateTag, float gcdTicks, AnimationHitCallback hit);
    void PlayHit() {}
    platform::Task<void> PlayVictory();
    void PlayUpgrade();
    // The effect loops running on the unit, by effect kind.
    const std::vector<std::pair<std::string, platform::Handle<VFX::VFXSequence>>>& EffectLoops() const {
        return _effectLoops;
    }
    void UpdateVFX(const std::vector<std::string>& kinds);
    void StopEffectTicks() { _tickSubscription.Reset(); }

    platform::Event<Unit&> OnDeath;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Die(UnitDamageData& data);
    void Resurrect(const EffectMechanicValue& resurrection);
    void BlockHit(UnitDamageData& data);
    void RunOnTakeDamageEffects(Unit& victim);
    void RunAttackerFollowUps(Unit& target, UnitDamageData& data);
    platform::Task<void> WaitAnimationTicks(int ticks, platform::CancellationToken token);
    void RenewIncapacitationSource();
    bool HasUnitVFX(const std::string& kind) const;
    void SetStealthLookShown(bool shown);
    void InitPresentation();
    void DisposePresentation();

    float _rotationSpeed = 180.0f;
    // How fast the walk speed eases toward its target (per second), and from how far before the end of a
    // path the walk slows down (world units).
    float _animMoveTransitionSpeed = 3.0f;
    float _animMoveTransitionEndDist = 1.1f;
    CellPosition _movePosition;
    bool _isMoving = false;
    std::shared_ptr<UnitData> _data;
    UnitTeam _team = UnitTeam::TeamPlayer;
    UnitBalance _balance;
    platform::OrderedMap<DOTType, int> _accumulatedDotDamage;
    double _globalCooldown = 0.0;
    ThreatTable _threatTable;
    bool _isIncapacitated = false;
    bool _isUntargetable = false;
    bool _deathRaised = false;
    bool _stealthLookShown = false;
    bool _isTop3DLayer = false;
    bool _playSpawnVFX = false;
    bool _playSpawnAnimation = false;
    EffectLists _effects;
    std::shared_ptr<AbstractUnitPassive> _passive1;
    std::shared_ptr<AbstractUnitPassive> _passive2;
    std::shared_ptr<AbstractSkill> _attackSkill;
    std::shared_ptr<AbstractSkill> _ultimateSkill;
    std::shared_ptr<AbstractSkill> _activeSkill;
    int _currentTargetIndex = -1;
    bool _hasPoisonEffect = false;
    std::optional<platform::CancellationTokenSource> _cancellationTokenSource;
    std::optional<platform::CancellationTokenSource> _incapacitationTokenSource;
    platform::Subscription _tickSubscription;
    std::unique_ptr<UnitMaterialHandler> _materialHandler;
    std::vector<std::pair<std::string, platform::Handle<VFX::VFXSequence>>> _effectLoops;
};

}  // namespace Game
