#include "game/state/BarracksEnv.h"

#include "game/config/Conf.h"
#include "game/config/HeroRecords.h"
#include "game/state/Hero.h"

#include <algorithm>

namespace Game {

void BarracksEnv::ResetContent() {
    Heroes.clear();
    _unlockedHeroes = {"hr_knight", "hr_nerida", "hr_knight_holy"};
    for (const auto& kind : Conf::HeroKindList) {
        auto hero = std::make_shared<Hero>();
        hero->Kind = kind;
        hero->Level = 1;
        hero->HeroData = Conf::GetHero(kind, 1);
        Heroes.Set(kind, std::move(hero));
    }
}

bool BarracksEnv::IsUnlockedHero(const std::string& kind) const {
    return std::find(_unlockedHeroes.begin(), _unlockedHeroes.end(), kind) != _unlockedHeroes.end();
}

std::int32_t BarracksEnv::GetUsedHeroCardsCount(const std::string& kind) const {
    const auto& hero = Heroes.at(kind);
    std::int32_t cards = 0;
    for (std::int32_t level = 1; level <= hero->Level; ++level)
        if (auto row = Conf::GetHero(kind, level)) cards += row->Cards;
    return cards;
}

void BarracksEnv::UnlockTutorialHeroes(bool hero1, bool hero2) {
    if (hero1) _unlockedHeroes.push_back("hr_mage_forest");
    if (hero2) _unlockedHeroes.push_back("hr_paladin");
}

}  // namespace Game
