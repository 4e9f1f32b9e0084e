#include "game/state/CombatEnv.h"

#include "game/combat/effects/EffectFactory.h"
#include "game/combat/passives/AbstractUnitPassive.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/config/LevelRecords.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/config/Utils.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/Hero.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {

namespace {

// The day's dungeon effects that aim at a team, during a dungeon run.
std::vector<EffectPtr> DungeonEffectsFor(bool inDungeon, UnitTeam team) {
    std::vector<EffectPtr> effects;
    if (!inDungeon || !DungeonEnv::HasInstance()) return effects;
    const auto& day = DungeonEnv::Instance().Effects();
    if (!day) return effects;
    if (day->UpsideTarget == team && day->UpsideEffect)
        effects.push_back(EffectFactory::Create(day->UpsideEffect, EffectSourceType::Buff));
    if (day->DownsideTarget == team && day->DownsideEffect)
        effects.push_back(EffectFactory::Create(day->DownsideEffect, EffectSourceType::Buff));
    return effects;
}

}  // namespace

std::shared_ptr<UnitSource> CombatEnv::GetUnitSource(const std::string& kind, std::int32_t stars) {
    const auto* entry = _combatPrefabs.GetUnitTemplates(kind);
    if (entry == nullptr) return nullptr;
    auto source = std::make_shared<UnitSource>();
    if (kind.starts_with("hr_")) {
        const auto& heroes = BarracksEnv::Instance().Heroes;
        const auto it = heroes.find(kind);
        const Hero* hero = it != heroes.end() ? it->second.get() : nullptr;
        const auto row = Conf::GetHero(kind, hero != nullptr ? hero->Level : 1);
        if (!row) throw std::runtime_error(fmt::format("GetUnitSource: no hero row for {}", kind));
        const auto* blessing = BlessingEnv::HasInstance() ? &BlessingEnv::Instance().BlessingEffectsList() : nullptr;
        source->Data =
            UnitData::CreateData(*row, stars, hero, blessing, DungeonEffectsFor(_inDungeon, UnitTeam::TeamPlayer));
    } else if (kind.starts_with("en_")) {
        const auto row = Conf::GetEnemy(kind);
        const std::int32_t map =
            _inDungeon && DungeonEnv::HasInstance() ? DungeonEnv::Instance().BalanceId() + 1 : _currentMap + 1;
        const auto balance = Conf::GetBalance(CombatDifficulty::Normal, map);
        if (!row || !balance) throw std::runtime_error(fmt::format("GetUnitSource: no rows for {}", kind));
        source->Data = UnitData::CreateData(*row, *balance, stars, _currentLevel,
                                            DungeonEffectsFor(_inDungeon, UnitTeam::TeamEnemy));
    } else {
        throw std::invalid_argument("GetUnitSource: kind is incorrect");
    }
    source->Template = entry->UnitTemplate;
    source->AttackSkillTemplate = entry->AttackSkillTemplate;
    source->UltimateSkillTemplate = entry->UltimateSkillTemplate;
    source->ActiveSkillTemplate = entry->ActiveSkillTemplate;
    for (const auto& passive : Conf::CombatPassives)
        if (passive->Kind == kind) {
            source->Passive1 = std::shared_ptr<AbstractUnitPassive>(passive->GetPassive1());
            source->Passive2 = std::shared_ptr<AbstractUnitPassive>(passive->GetPassive2());
            break;
        }
    source->ObjectIndex = HandleIndex();
    return source;
}

void CombatEnv::InitMap(std::int32_t mapIndex) {
    Clear();
    _currentMap = mapIndex;
    _inDungeon = false;
    _currentLevel = 0;
    _seed = Utils::CreateSeed();
}

void CombatEnv::InitDungeon() {
    Clear();
    _currentLevel = 0;
    _currentMap = -1;
    _inDungeon = true;
    _seed = Utils::CreateSeed();
}

void CombatEnv::EnsureRun() {
    if (_seed) return;
    InitMap(0);
}

std::int32_t CombatEnv::Seed() const {
    if (!_seed) throw std::runtime_error("Seed is not ready");
    return *_seed;
}

void CombatEnv::ChangeTries(std::int32_t delta) { _tries = platform::Numbers::SaturatingAdd(_tries, delta); }

void CombatEnv::ChangeCoins(std::int32_t delta) {
    const std::int64_t next = static_cast<std::int64_t>(_coins) + delta;
    if (next < 0) throw std::runtime_error("Coins cannot be negative");
    _coins = platform::Numbers::SaturatingAdd(_coins, delta);
}

void CombatEnv::AddMastery(std::shared_ptr<VOCombatMastery> mastery) {
    _selectedMasteryItems.push_back(std::move(mastery));
}

std::int32_t CombatEnv::GetBuyPlacementLimitCost() const {
    const auto& prices = References::COMBAT_UNIT_LIMIT_COSTS;
    const std::int64_t position = static_cast<std::int64_t>(_placementLimit) - References::COMBAT_UNIT_LIMIT;
    if (position < 0 || position >= static_cast<std::int64_t>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(position)];
}

void CombatEnv::BuyPlacementLimit() {
    const std::int32_t cost = GetBuyPlacementLimitCost();
    if (cost <= 0)
        throw std::runtime_error(fmt::format("BuyPlacementLimit: cost = {0} for limit {1}+1", cost, _placementLimit));
    if (_coins < cost) throw std::runtime_error(fmt::format("BuyPlacementLimit: cant pay cost {0}", cost));
    _coins -= cost;
    _placementLimit += 1;
}

std::int32_t CombatEnv::HandleIndex(std::optional<std::int32_t> index) {
    if (!index) {
        _globalIndex = platform::Numbers::SaturatingAdd(_globalIndex, 1);
        return _globalIndex;
    }
    if (*index < _globalIndex) throw std::runtime_error("UnitManager index must be greater than global index");
    _globalIndex = platform::Numbers::SaturatingAdd(*index, 1);
    return *index;
}

void CombatEnv::DebugPlacementLimit() {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    _placementLimit = static_cast<std::int32_t>(References::COMBAT_UNIT_LIMIT_COSTS.size()) + 3;
}

std::int32_t CombatEnv::MapLevelCount(std::int32_t mapIndex) {
    std::int32_t count = 0;
    for (const auto& level : Conf::Levels)
        if (level && level->Map == mapIndex + 1) ++count;
    return count;
}

void CombatEnv::DebugChangeLevel(std::int32_t delta) {
    if (!Hollowgate::Hollowgate::IsAdmin()) return;
    const std::int32_t n = _currentLevel + delta;
    if (_inDungeon) {
        // The dungeon's layouts of the day are the dungeon store's; its level count bounds the step.
        _currentLevel = std::max(n, 0);
        return;
    }
    _currentLevel = n;
    const std::int32_t count = MapLevelCount(_currentMap);
    if (n == -1) {
        const std::int32_t previous = MapLevelCount(_currentMap - 1);
        if (_currentMap > 0 && previous > 0) {
            _currentMap -= 1;
            _currentLevel = previous - 1;
        } else {
            _currentLevel = 0;
        }
    } else if (n == count) {
        if (MapLevelCount(_currentMap + 1) > 0) {
            _currentMap += 1;
            _currentLevel = 0;
        } else {
            _currentLevel = count - 1;
        }
    }
}

void CombatEnv::ResetContent() {
    _currentLevel = 0;
    _inDungeon = false;
    _currentMap = 0;
    _seed.reset();
    _coins = 0;
    _tries = 0;
    _placementLimit = 0;
    _selectedMasteryItems.clear();
    _wasResurrection = false;
}

void CombatEnv::InitContent() {
    _placementLimit = References::COMBAT_UNIT_LIMIT;
    _coins = References::COMBAT_START_COINS;
    _tries = References::COMBAT_TRIES;
}

void CombatEnv::SaveContent(CombatSave& record) {
    record.Seed = _seed;
    record.Coins = _coins;
    record.Tries = _tries;
    record.PlacementLimit = _placementLimit;
    record.CurrentMap = _currentMap;
    record.CurrentLevel = _currentLevel;
    record.masteryBonuses.emplace();
    for (const auto& mastery : _selectedMasteryItems)
        if (mastery) record.masteryBonuses->emplace_back(mastery->Kind, mastery->Rarity);
    record.WasResurrection = _wasResurrection;
    record.InDungeon = _inDungeon;
}

void CombatEnv::LoadContent(CombatSave& record) {
    _seed = record.Seed;
    _coins = record.Coins;
    _tries = record.Tries;
    _placementLimit = record.PlacementLimit;
    _currentLevel = record.CurrentLevel;
    _inDungeon = record.InDungeon;
    _currentMap = record.CurrentMap;
    if (record.masteryBonuses) {
        for (const auto& [kind, rarity] : *record.masteryBonuses) {
            auto mastery = Conf::GetCombatMastery(kind, rarity);
            if (!mastery) {
                // The tables dropped this mastery; the run goes on without it rather than failing to load.
                Hollowgate::Hollowgate::ReportError(
                    "CombatEnv", fmt::format("LoadContent: unknown mastery '{0}' of rarity {1}, skipped", kind,
                                             static_cast<int>(rarity)));
                continue;
            }
            _selectedMasteryItems.push_back(std::move(mastery));
        }
    }
    _wasResurrection = record.WasResurrection;
}

}  // namespace Game
