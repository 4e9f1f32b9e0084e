/*
 * Chooses which set of materials a unit wears and plays its dissolve. The constructor prepares the
 * dissolve and stealth sets from shared template materials, if the effect registry offers them.
 * State changes only set a flag and ask for an update, and the flags are turned into a single
 * variant by a fixed precedence. The dissolve coroutine also animates the materials of its own set
 * and finishes when that animation does.
 */
#include "game/combat/units/UnitMaterialHandler.h"

#include "game/combat/passives/UnitPassives.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitAnimator.h"
#include "game/combat/vfx/UnitVFXPrefabs.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <stdexcept>

namespace Game {

const int UnitMaterialHandler::DissolveAmount = platform::Material::PropertyToID("_DissolveAmount");

namespace {

// An empty passive slot casts to null and so counts as giving no stealth.
bool GivesStealth(const std::shared_ptr<AbstractUnitPassive>& passive) {
    const auto* apply = dynamic_cast<const ApplyEffectPassive*>(passive.get());
    return apply != nullptr && apply->EffectKind() == "stealth";
}

}  // namespace

bool UnitMaterialHandler::IsRequiresStealthVariant(const Unit& unit) {
    return GivesStealth(unit.Passive1()) || GivesStealth(unit.Passive2());
}

// A material outside the pipeline is handed back as it is, shared and not copied. Otherwise the
// result is a copy of the template that takes only the main texture from the source. A source with
// neither texture property leaves the template's own texture in place.
std::shared_ptr<platform::Material>
UnitMaterialHandler::CreateTemplateMaterial(const std::shared_ptr<platform::Material>& source,
                                            const std::shared_ptr<platform::Material>& templateMaterial) {
    if (!IsPipelineMaterial(source)) return source;
    auto copy = std::make_shared<platform::Material>(*templateMaterial);
    if (source->HasProperty(MainTex)) copy->SetTexture(MainTex, source->GetTexture(MainTex));
    else if (source->HasProperty(BaseMap))
        copy->SetTexture(MainTex, source->GetTexture(BaseMap));
    return copy;
}

UnitMaterialHandler::UnitMaterialHandler(Unit& unit)
    : DragableMaterialHandler(unit.GetGameObject(), unit.Team() == UnitTeam::TeamPlayer), _unit(unit) {
    // Without the registry neither special set is registered, and GetActiveVariant falls through
    // to the others.
    if (!UnitVFXPrefabs::HasInstance()) return;
    const auto& registry = UnitVFXPrefabs::Instance();
    if (const auto dissolve = registry.DissolveMaterial()) {
        RegisterVariant(
            DragableMaterialVariant::Dissolve,
            CreateVariant([dissolve](const auto& source) { return CreateTemplateMaterial(source, dissolve); }, true));
    }
    // Judged from the two passives at construction; for other units the stealth flag alone changes
    // no material.
    if (IsRequiresStealthVariant(unit)) {
        if (const auto stealth = registry.StealthMaterial()) {
            RegisterVariant(
                DragableMaterialVariant::Stealth,
                CreateVariant([stealth](const auto& source) { return CreateTemplateMaterial(source, stealth); }, true));
        }
    }
}

void UnitMaterialHandler::SetStealth(bool value) {
    if (_isStealth == value) return;
    _isStealth = value;
    UpdateMaterial();
}

// Dissolve beats stealth and stealth beats transparency, but a flag counts only if its set exists:
// a stealthed, transparent unit without a stealth set shows the transparent one.
DragableMaterialVariant UnitMaterialHandler::GetActiveVariant() const {
    if (_isDissolve && HasVariant(DragableMaterialVariant::Dissolve)) return DragableMaterialVariant::Dissolve;
    if (_isStealth && HasVariant(DragableMaterialVariant::Stealth)) return DragableMaterialVariant::Stealth;
    if (_isTransparent && HasVariant(DragableMaterialVariant::Transparent)) return DragableMaterialVariant::Transparent;
    return DragableMaterialVariant::Base;
}

void UnitMaterialHandler::Dispose() {
    DragableMaterialHandler::Dispose();
    // With the handle emptied, a later PlayDissolveEffect returns before doing anything.
    _unit = {};
}

// The tag is taken by value so that it lives in the coroutine's own frame. A call made once
// dissolving has begun returns at once and does not wait for the first one.
platform::Task<void> UnitMaterialHandler::PlayDissolveEffect(std::string animationTag) {
    if (_isDissolve) co_return;
    Unit* unit = _unit.TryGet();
    if (unit == nullptr) co_return;
    auto* animator = unit->GetGameObject().GetComponent<UnitAnimator>();
    const auto [found, duration] = animator ? animator->TryGetDuration(animationTag) : std::pair{false, 0.0f};
    // Thrown before the flag is set, so a bad tag leaves the look unchanged and the call can be
    // made again.
    if (!found) throw std::runtime_error("Can't get " + animationTag + " state animation duration");
    _isDissolve = true;
    // The dissolve set is put on before its tweens are built, so the animated materials are the
    // ones on show.
    UpdateMaterial();

    auto sequence = platform::Tweens::CreateSequence();
    if (HasVariant(DragableMaterialVariant::Dissolve)) {
        for (const auto& [renderer, materials] : GetVariantMaterials(DragableMaterialVariant::Dissolve).Materials) {
            for (const auto& material : materials) {
                // Materials that were passed through uncopied may lack this property.
                if (!material || !material->HasFloat(DissolveAmount)) continue;
                // The tween must not keep a material alive; once it is gone, the getter reports
                // the end value 1 and the setter does nothing.
                const std::weak_ptr<platform::Material> weak = material;
                auto tween = platform::Tweens::To(
                    [weak] {
                        const auto held = weak.lock();
                        return held ? held->GetFloat(DissolveAmount) : 1.0f;
                    },
                    [weak](const float& value) {
                        if (const auto held = weak.lock()) held->SetFloat(DissolveAmount, value);
                    },
                    1.0f, duration);
                // A cubic start keeps the figure nearly whole at first: halfway through the time
                // only 0.125 of the change is done.
                tween->SetEase(platform::Ease::InCubic);
                // All tweens start at 0 and run side by side, so three materials take one
                // duration, not three.
                sequence->Insert(0.0f, tween);
            }
        }
    }
    // Copied before the wait, as the unit may be gone by the time an error is logged.
    const std::string unitName = unit->DisplayText();
    sequence->SetLink(*unit);
    if (UnitVFXPrefabs::HasInstance()) {
        // The death visual is started and left to run; only the dissolve is waited for.
        if (auto* death = UnitVFXPrefabs::Instance().GetDeathVFXInstance(&unit->GetGameObject()))
            death->PlaySequence(VFX::VFXSequenceProperties::Create(*unit, 1.0f)).Forget();
    }
    try {
        // A cancelled sequence ends the coroutine quietly, while other errors are logged and not
        // passed on to the caller.
        co_await sequence->WaitForCompletion();
    } catch (const platform::OperationCanceled&) {
    } catch (const std::exception& e) {
        platform::Log::Error("{}: {}", unitName, e.what());
    }
}

}  // namespace Game
