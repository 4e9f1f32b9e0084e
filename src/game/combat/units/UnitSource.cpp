#include "game/combat/units/UnitSource.h"

#include "game/config/Conf.h"
#include "hollowgate/core/Hollowgate.h"

#include <fmt/format.h>

namespace Game {

UnitSave UnitSource::GetSave() const {
    UnitSave save;
    save.Position = Position;
    if (!Data) return save;
    save.Kind = Data->Kind();
    save.Stars = Data->Stars();
    for (const auto& item : Data->Buffs()) {
        BuffSave buff;
        buff.BuffType = item->GetBuffType();
        buff.BuffRarity = item->GetBuffRarity();
        if (item->BaseEffect()) buff.BaseEffectDesc = item->BaseEffect()->Desc()->GetCopy();
        for (const auto& effect : item->Effects()) buff.EffectDescs.push_back(effect->Desc()->GetCopy());
        save.EquippedBuffs.push_back(std::move(buff));
    }
    if (save.Stars > Conf::HeroMaxStars) {
        Hollowgate::Hollowgate::ReportError("[UnitSource.GetSave]",
                                            fmt::format("save.Stars ({}) >= Conf.HeroMaxStars", save.Stars));
        save.Stars = Conf::HeroMaxStars;
    }
    return save;
}

}  // namespace Game
