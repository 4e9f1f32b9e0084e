/*
 * Keeps an item's type, rarity, base effect and bonus effects in step as it is created, loaded and
 * merged. Descriptors come from the configuration tables or a save and are turned into live
 * effects through one helper. A merge raises the rarity first, because the new base effect and any
 * drawn bonus are looked up by the new rarity. Books stand apart: they carry no effects and cannot
 * be merged. Drawing a bonus needs a running CombatManager, since its generator picks the row.
 */
#include "game/combat/units/BuffData.h"

#include "game/combat/effects/EffectFactory.h"
#include "game/combat/run/CombatManager.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "game/state/DailyQuestsEnv.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// Every effect of an item is made here, so all of them carry the Buff source type.
EffectPtr Make(const std::shared_ptr<EffectDesc>& desc) { return EffectFactory::Create(desc, EffectSourceType::Buff); }

// A book never comes as Epic.
BuffRarity BookRarity(BuffType type, BuffRarity rarity) {
    return type == BuffType::Book && rarity == BuffRarity::Epic ? BuffRarity::Common : rarity;
}

// Keeps the order of the effects and any repeated kinds; a repeat does no harm when the list is
// used for exclusion.
std::vector<std::string> KindsOf(const std::vector<EffectPtr>& effects) {
    std::vector<std::string> kinds;
    for (const auto& effect : effects) kinds.push_back(effect->DescKind());
    return kinds;
}

}  // namespace

std::shared_ptr<EffectDesc> BuffData::GetDefaultEffectDesc(BuffType type, BuffRarity rarity) {
    const auto row = Conf::GetCombatItem(type, rarity);
    if (!row || !row->Effect)
        throw std::logic_error("BuffData: no item row with an effect for " + VOCombatItem::GetTypeStr(type) + " " +
                               VOCombatItem::GetRarityStr(rarity));
    // A copy, so the item's effect does not share the descriptor held by the configuration table.
    return row->Effect->GetCopy();
}

BuffData::BuffData(BuffType type, BuffRarity rarity) : _buffType(type), _buffRarity(BookRarity(type, rarity)) {
    // A book's base effect stays null, so code that handles any item must test BaseEffect before
    // using it.
    if (type != BuffType::Book) _baseEffect = Make(GetDefaultEffectDesc(type, _buffRarity));
}

BuffData::BuffData(const BuffSave& save)
    : _buffType(save.BuffType), _buffRarity(BookRarity(save.BuffType, save.BuffRarity)) {
    // Returns before the effect checks, so a saved book needs no base effect, and any descriptors
    // stored with it are ignored.
    if (_buffType == BuffType::Book) return;
    if (!save.BaseEffectDesc) throw std::invalid_argument("BuffData: a saved item has no base effect");
    _baseEffect = Make(save.BaseEffectDesc);
    for (const auto& desc : save.EffectDescs) _effects.push_back(Make(desc));
}

// Legend is refused because no rarity lies above it. Two Rare swords can merge; a Rare sword and
// an Epic sword cannot, nor can a sword and a staff.
bool BuffData::CanMerge(const IBuffData& other) const {
    if (_buffType == BuffType::Book || _buffRarity == BuffRarity::Legend) return false;
    return other.GetBuffType() == _buffType && other.GetBuffRarity() == _buffRarity;
}

// Meant for books: their rarity is never Epic, so they do not reach the default branch, but an
// Epic item of another type throws here.
int BuffData::GetBookBuffLimit() const {
    switch (_buffRarity) {
        case BuffRarity::Common: return 2;
        case BuffRarity::Rare: return 4;
        case BuffRarity::Legend: return Conf::HeroMaxStars - 1;
        default: throw ArgumentOutOfRangeError("rarity", "");
    }
}

// Turns this item into the merged one and only reads the other. It rejects books and Legend items
// itself but does not compare the two, so call CanMerge first.
void BuffData::Upgrade(const IBuffData& other) {
    if (_buffType == BuffType::Book) throw std::logic_error("Cant upgrade book buff");
    if (_buffRarity == BuffRarity::Legend) throw std::logic_error("Cant upgrade max tier of buff");
    // Relies on the rarities being consecutive numbers: Rare is 1, so it becomes 2, Epic. The
    // Legend check above keeps the result within the enum.
    _buffRarity = static_cast<BuffRarity>(static_cast<int>(_buffRarity) + 1);
    if (_buffRarity == BuffRarity::Legend && DailyQuestsEnv::HasInstance())
        DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatMergeBuffLegend, 1);
    // The base effect is replaced and not added to, so the item has one base effect at each
    // rarity.
    _baseEffect = Make(GetDefaultEffectDesc(_buffType, _buffRarity));
    if (_buffRarity == BuffRarity::Epic && _effects.empty())
        _effects.push_back(Make(GetRandomEffectDesc(_buffType, _buffRarity, {})));
    if (_buffRarity == BuffRarity::Legend) {
        // The absorbed item's bonus comes over as a fresh effect of its descriptor, with no state of its own.
        if (!other.Effects().empty()) _effects.push_back(Make(other.Effects().front()->Desc()->GetCopy()));
        // Two Epic items with one bonus each give one kept and one absorbed, so the size is 2 and
        // a third is drawn whose kind matches neither. An item already holding three gets no draw.
        if (_effects.size() <= 2)
            _effects.push_back(Make(GetRandomEffectDesc(_buffType, _buffRarity, KindsOf(_effects))));
    }
    std::string kinds;
    for (const auto& kind : KindsOf(_effects)) kinds += (kinds.empty() ? "" : ", ") + kind;
    platform::Log::Debug("After upgrade buff {}{} has base effect {} and random effects:{}",
                         VOCombatItem::GetTypeStr(_buffType), VOCombatItem::GetRarityStr(_buffRarity),
                         _baseEffect->DescKind(), kinds);
}

void BuffData::AddEffects(const std::vector<std::shared_ptr<EffectDesc>>& descs) {
    for (const auto& desc : descs) _effects.push_back(Make(desc));
}

std::shared_ptr<EffectDesc> BuffData::GetRandomEffectDesc(BuffType type, BuffRarity rarity,
                                                          const std::vector<std::string>& excludedKinds) {
    std::vector<std::shared_ptr<EffectDesc>> candidates;
    // Candidates keep the table's order, so reordering rows changes which bonus a given draw
    // picks. A kind with two matching rows enters twice and is twice as likely as a kind with one.
    for (const auto& row : Conf::CombatItemBonuses) {
        if (row->Type != type || row->Rarity != rarity || !row->CandidateBonusEffect) continue;
        const auto& kind = row->CandidateBonusEffect->Kind;
        if (std::find(excludedKinds.begin(), excludedKinds.end(), kind) != excludedKinds.end()) continue;
        candidates.push_back(row->CandidateBonusEffect);
    }
    // An incomplete table leaves nothing to draw; that is a configuration fault, named as such.
    if (candidates.empty())
        throw std::logic_error("BuffData: no bonus effect left to draw for " + VOCombatItem::GetTypeStr(type) + " " +
                               VOCombatItem::GetRarityStr(rarity));
    if (!CombatManager::HasInstance()) throw std::logic_error("BuffData: bonus effects are drawn only during a run");
    // Drawing advances the run's shared generator, so an extra or missing call here shifts the
    // later draws taken from it.
    const auto index = CombatManager::Instance().Random.Next(static_cast<std::int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)]->GetCopy();
}

}  // namespace Game
