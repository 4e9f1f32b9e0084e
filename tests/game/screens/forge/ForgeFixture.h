#pragma once
// The forge opened from the castle's bottom menu, on the shipped tables and every store of the game.
// Items are added straight to the barracks; fingers press the forge's own buttons.

#include "../castle/CastleFixture.h"

#include "game/config/EquipmentRecords.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/screens/forge/DismantlePanel.h"
#include "game/screens/forge/ForgeDialog.h"
#include "game/screens/forge/ForgePanel.h"
#include "game/screens/forge/FusionPanel.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIButton.h"

#include <algorithm>

namespace forge_test {

class ForgeTest : public castle_test::CastleTest {
protected:
    // Every store, so that fusions reach the quest board.
    void StartAllStores() {
        allStores = true;
        CreateStores();
        castle_test::CastleTest::barracks = StateTest::barracks;
        saves->InitializationSuccess(*fs);
        castle->SetCombat(false, false);
        FinishTutorials();
    }

    void OpenForge() {
        OpenCastle();
        Tap(*hud->MainMenu().forgeButton->normal);
        RunFrames(30);
        mediator = Game::CanvasManager::FindMediator<Game::ForgeMediator>();
        ASSERT_NE(mediator, nullptr);
        dialog = &*mediator->Dialog;
    }

    std::shared_ptr<Game::Equipment> Add(const std::string& kind, int level = 1, int fusion = 0) {
        return bar().AddEquipment(Game::Equipment::GetType(kind), kind, level, fusion);
    }
    void Wear(const std::string& hero, const std::shared_ptr<Game::Equipment>& item) {
        bar().Heroes.at(hero)->EquipItem(item, false);
    }
    Game::BarracksEnv& bar() { return *castle_test::CastleTest::barracks; }

    Game::FusionPanel& fusion() { return *dialog->FusePanel; }
    Game::ForgePanel& forging() { return *dialog->ForgePanel; }
    Game::DismantlePanel& dismantle() { return *dialog->DismantlePanel; }

    // The live grid cell showing the item, if it is in view.
    static Game::EquipmentSlot* CellOf(Game::UIGrid& grid, const std::shared_ptr<Game::Equipment>& item) {
        for (const auto& handle : grid.ReadCellList())
            if (auto* cell = dynamic_cast<Game::EquipmentSlot*>(handle.TryGet());
                cell != nullptr && cell->DataSourceIndex >= 0 && cell->Data && cell->Data->Equipment == item)
                return cell;
        return nullptr;
    }
    void TapItem(Game::UIGrid& grid, const std::shared_ptr<Game::Equipment>& item) {
        auto* cell = CellOf(grid, item);
        ASSERT_NE(cell, nullptr) << item->Kind;
        Tap(*cell->Button());
    }
    static bool Interactable(const Game::UIButton* button) { return button != nullptr && button->IsInteractable(); }
    static bool Shown(const platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }

    std::shared_ptr<Game::ForgeMediator> mediator;
    Game::ForgeDialog* dialog = nullptr;
};

}  // namespace forge_test
