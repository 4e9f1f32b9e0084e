#pragma once
// The castle scene with the barracks open: the screen reached by the bottom menu's barracks button, and
// quick ways to give the player items and resources.

#include "../castle/CastleFixture.h"

#include "game/config/References.h"
#include "game/screens/barracks/BarracksMediator.h"
#include "game/screens/barracks/HeroUpgrade.h"
#include "game/screens/barracks/StoragePanel.h"
#include "game/screens/barracks/UpgradePanel.h"
#include "game/screens/castle/MainBottomMenu.h"
#include "game/state/Equipment.h"
#include "game/state/Hero.h"
#include "game/ui/EquipmentSlot.h"
#include "game/ui/PressWidgets.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/StatBlock.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"

namespace barracks_test {

class BarracksTest : public castle_test::CastleTest {
protected:
    // Starts the castle and switches to the barracks by its button in the bottom menu.
    void OpenBarracks() {
        OpenCastle();
        Tap(*hud->MainMenu().lobbyButton->normal);
        RunFrames(2);
        mediator = Game::CanvasManager::FindMediator<Game::BarracksMediator>();
        ASSERT_TRUE(mediator);
        view = mediator->Dialog.TryGet();
        ASSERT_NE(view, nullptr);
    }

    std::shared_ptr<Game::Equipment> Give(const std::string& kind, int level = 1) {
        return barracks->AddEquipment(Game::Equipment::GetType(kind), kind, level, 0);
    }
    void Rich(int amount = 1000000) {
        user->Resources().Change("gold_coin", amount);
        user->Resources().Change("steel", amount);
    }
    Game::StoragePanel& Storage() { return *view->StoragePanel(); }
    Game::UpgradePanel& Upgrade() { return *view->UpgradePanel(); }
    Game::HeroEquipmentSlot& Slot(Game::EquipmentType type) {
        for (const auto& entry : view->HeroPanel()->Slots())
            if (entry.Type == type) return *entry.Slot;
        throw std::logic_error("no slot of the type");
    }
    void TapSlot(Game::EquipmentType type) { Tap(*Slot(type).EquipmentSlot()->Button()); }
    // The storage's grid cell that holds the item.
    void TapItem(const std::shared_ptr<Game::Equipment>& item) {
        auto* cell = Storage().FindCell(item);
        ASSERT_NE(cell, nullptr);
        Tap(*cell->Button());
    }
    // Presses the widget for a second and a half, long enough for a long press.
    void Hold(const platform::Component& widget) {
        const glm::vec2 at = ScreenOf(static_cast<const platform::RectTransform&>(widget.GetTransform()));
        Press(at);
        RunFrames(90, 1.0f / 60.0f);
        Release(at);
    }
    void TapBlocker() { Tap(*hud->MainMenu().blocker); }
    static bool Shown(const platform::Component* widget) {
        return widget != nullptr && widget->GetGameObject().ActiveInHierarchy();
    }
    static std::string TextOf(Game::UIText* label) { return label != nullptr ? label->GetText() : std::string(); }

    std::shared_ptr<Game::BarracksMediator> mediator;
    Game::BarracksDialog* view = nullptr;
};

}  // namespace barracks_test
