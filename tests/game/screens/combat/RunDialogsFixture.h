/*
 * Adds a combat manager to the dialog bench and builds the mastery and item rows it draws offers
 * from. The bench is set up first, then the mastery table is emptied, and only then is the manager
 * created and given one frame. Tests add rows before asking for an offer. Mastery and Item append
 * to the shared tables and return the same row, so it can be passed on or compared by pointer.
 */
#pragma once
// A bench for the run's dialogs: the dialog bench with the combat manager beside it.

#include "../DialogBench.h"

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/run/CombatManager.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/ui/UIButton.h"
#include "hollowgate/advertisement/Advertisement.h"

namespace combat_screens_test {

class RunDialogsTest : public screens_test::DialogBench {
protected:
    void SetUp() override {
        DialogBench::SetUp();
        // Each test offers only the masteries it adds, whatever table an earlier test loaded.
        Game::Conf::CombatMasteries.clear();
        manager = &platform::GameObject::Create("CombatManager").AddComponent<Game::CombatManager>();
        RunFrames(1);
    }

    static std::shared_ptr<Game::VOCombatMastery> Mastery(const std::string& kind, Game::TRarity rarity,
                                                          Game::MasteryType type, int value = 0) {
        auto row = std::make_shared<Game::VOCombatMastery>();
        row->Kind = kind;
        row->Rarity = rarity;
        row->Type = type;
        row->IntValue = value;
        // Only this type gets an effect; for the others the effect stays null and the integer
        // carries the value.
        if (type == Game::MasteryType::Effect)
            row->Effect = std::make_shared<Game::EffectDesc>("inc_phys_damage", std::vector<std::string>{"10"});
        Game::Conf::CombatMasteries.push_back(row);
        return row;
    }
    static std::shared_ptr<Game::VOCombatItem> Item(Game::BuffType type, const std::string& typeStr, int price) {
        auto row = std::make_shared<Game::VOCombatItem>();
        row->Type = type;
        row->TypeStr = typeStr;
        row->Rarity = Game::BuffRarity::Common;
        row->RarityStr = "common";
        // Each item gets the same drop weight, so its price does not affect its chance.
        row->ShopDropWeight = 10;
        row->ShopPriceCoins = price;
        row->Effect = std::make_shared<Game::EffectDesc>("inc_phys_damage", std::vector<std::string>{"10"});
        Game::Conf::CombatItems.push_back(row);
        return row;
    }

    Game::CombatManager* manager = nullptr;
};

}  // namespace combat_screens_test
