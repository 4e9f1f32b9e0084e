#include "game/combat/units/Buff.h"

namespace Game {

BuffSave BuffSource::GetSave() const {
    BuffSave save;
    save.Position = Position;
    if (!Data) return save;
    save.BuffType = Data->GetBuffType();
    save.BuffRarity = Data->GetBuffRarity();
    if (Data->BaseEffect()) save.BaseEffectDesc = Data->BaseEffect()->Desc()->GetCopy();
    for (const auto& effect : Data->Effects()) save.EffectDescs.push_back(effect->Desc()->GetCopy());
    return save;
}

void Buff::Init(const BuffSource& source) {
    _data = source.Data;
    SetObjectIndex(source.ObjectIndex);
    SetPosition(source.Position);
}

}  // namespace Game
