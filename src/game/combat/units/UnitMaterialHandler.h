#pragma once
// The material handler of a combat unit: besides the see-through look of the player's units while
// dragging, a stealth look for units that can stealth, and the dissolve that burns a dying unit away
// in time with its death animation. Once the dissolve has started it shows whatever else is asked.

#include "game/combat/units/DragableMaterialHandler.h"
#include "platform/core/Task.h"

#include <string>

namespace Game {

class Unit;

class UnitMaterialHandler : public DragableMaterialHandler {
public:
    static const int DissolveAmount;

    explicit UnitMaterialHandler(Unit& unit);

    void SetStealth(bool value);
    bool IsStealth() const { return _isStealth; }
    bool IsDissolving() const { return _isDissolve; }
    // Burns the unit away over the duration of its animation state of that tag; a second call, or a
    // call after the dissolve began, completes at once.
    platform::Task<void> PlayDissolveEffect(std::string animationTag);

    DragableMaterialVariant GetActiveVariant() const override;
    void Dispose() override;

    // Whether either passive of the unit gives it stealth, so that it needs the stealth look.
    static bool IsRequiresStealthVariant(const Unit& unit);
    // A copy of the template with the source's main texture; non-pipeline sources keep their own look.
    static std::shared_ptr<platform::Material>
    CreateTemplateMaterial(const std::shared_ptr<platform::Material>& source,
                           const std::shared_ptr<platform::Material>& templateMaterial);

private:
    platform::Handle<Unit> _unit;
    bool _isStealth = false;
    bool _isDissolve = false;
};

}  // namespace Game
