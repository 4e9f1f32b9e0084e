/*
 * Turns a unit's live record into the plain values a run is saved with, passing carried items
 * through their own sources' conversion. A source without a record saves only its cell.
 */
#include "game/combat/units/UnitSource.h"

#include "game/combat/units/Buff.h"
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
    // Equipped items keep the cell (0, 0): only items lying on the board have one.
    for (const auto& item : Data->Buffs()) {
        BuffSource equipped;
        equipped.Data = item;
        save.EquippedBuffs.push_back(equipped.GetSave());
    }
    // Reported before the clamp, so the message carries the real number.
    if (save.Stars > Conf::HeroMaxStars) {
        Hollowgate::Hollowgate::ReportError("[UnitSource.GetSave]",
                                            fmt::format("save.Stars ({}) >= Conf.HeroMaxStars", save.Stars));
        save.Stars = Conf::HeroMaxStars;
    }
    return save;
}

}  // namespace Game
