/*
 * Carries a board item from its source description to a live object, and from the source to a
 * save; the material handler exists only between Start and OnDestroy.
 */
#include "game/combat/units/Buff.h"

#include "game/combat/units/DragableMaterialHandler.h"
#include "platform/scene/GameObject.h"

namespace Game {

BuffSave BuffSource::GetSave() const {
    BuffSave save;
    save.Position = Position;
    // Without data the save carries just the position, with its other fields at their defaults.
    if (!Data) return save;
    save.BuffType = Data->GetBuffType();
    save.BuffRarity = Data->GetBuffRarity();
    // Copied so that the save does not share the live effect's descriptor.
    if (Data->BaseEffect()) save.BaseEffectDesc = Data->BaseEffect()->Desc()->GetCopy();
    for (const auto& effect : Data->Effects()) save.EffectDescs.push_back(effect->Desc()->GetCopy());
    return save;
}

Buff::Buff() = default;
Buff::~Buff() = default;

void Buff::Init(const BuffSource& source) {
    _data = source.Data;
    SetObjectIndex(source.ObjectIndex);
    SetPosition(source.Position);
}

void Buff::Start() {
    AbstractDragableObject<Buff>::Start();
    // A repeated Start keeps the existing handler.
    if (!_materialHandler && HasGameObject())
        _materialHandler = std::make_unique<DragableMaterialHandler>(GetGameObject(), true);
}

void Buff::OnDestroy() {
    if (_materialHandler) {
        _materialHandler->Dispose();
        _materialHandler.reset();
    }
    AbstractDragableObject<Buff>::OnDestroy();
}

}  // namespace Game
