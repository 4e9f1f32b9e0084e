#pragma once
// A combat board between fights over the shipped balance tables: every store of the game, a run on the
// first map, the board, the unit registry and the board manager in placement mode, and the player's
// squad. Helpers put heroes and items on the board the way the run store does, and drag them.

#include "../../state/StateFixture.h"

#include "game/combat/board/AbstractDragableObject.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/Hexagonal.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/board/SellSphereContainer.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/state/BarracksEnv.h"
#include "game/ui/CanvasManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace board_test {

class BoardFixture : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        LoadShippedTables();
        allStores = true;
        templates = Game::CombatTemplates::Shipped();
        StartGame();
        FinishTutorials();
        combat->InitMap(0);

        platform::ScreenFit::SetSize(540, 960);
        // The board's camera, looking down on the board at an angle.
        auto& cameraObject = platform::GameObject::Create("Main Camera");
        auto& camera = cameraObject.AddComponent<platform::Camera>();
        camera.isMain = true;
        camera.orthographic = true;
        camera.orthographicSize = 11.0f;
        const glm::quat pitch(glm::radians(glm::vec3(45.0f, 0.0f, 0.0f)));
        cameraObject.GetTransform().SetLocalRotation(pitch);
        cameraObject.GetTransform().SetLocalPosition(glm::vec3(4.5f, 0.0f, 9.5f) - pitch * glm::vec3(0, 0, 1) * 30.0f);
        Game::CanvasManager::Create();
        RunFrames(1);
        auto& root = platform::GameObject::Create("Combat");
        scene = &root.AddComponent<Game::Combat>();
        manager = &root.AddComponent<Game::CombatManager>();
        arena = &platform::GameObject::Create("Arena").AddComponent<Game::ArenaManager>();
        arena->Init();
        arena->InitArena(Game::RegionBiome::ForestAdventures);
        registry = &platform::GameObject::Create("Units").AddComponent<Game::UnitManager>();
        registry->Init();
        scene->StartGameplayLoop();
        scene->SetPlacementMode(true);
        arena->SetPlacementMode(true);
        arena->ChangeHighlightsActive(true);
        // The HUD's sale anchors, well away from the board.
        sellAnchor = &platform::GameObject::Create("SellAnchor").GetTransform();
        sellAnchor->SetPosition({-5000.0f, -5000.0f, 0.0f});
        sellAllAnchor = &platform::GameObject::Create("SellAllAnchor").GetTransform();
        sellAllAnchor->SetPosition({5000.0f, -5000.0f, 0.0f});
        arena->SellSphereContainer().sellUiAnchor = platform::Handle<platform::Transform>(sellAnchor);
        arena->SellSphereContainer().sellAllUiAnchor = platform::Handle<platform::Transform>(sellAllAnchor);
    }

    static void LoadShippedTables() {
        Game::ABTestReference::CSV_LIST.clear();
        // The built assets: the tables, the figures and the pictures of the dialog service.
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        auto task = Game::Conf::Init("a", std::nullopt);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // A hero of the roster on the board, made and placed as a pull would.
    Game::Unit& Hero(const std::string& kind, Game::CellPosition cell, int stars = 1) {
        auto source = combat->GetUnitSource(kind, stars);
        source->Position = cell;
        combat->AddSourceObject(source);
        return manager->AddUnit(*source, false, false);
    }
    Game::Buff& Item(Game::BuffType type, Game::BuffRarity rarity, Game::CellPosition cell) {
        auto source = combat->GetBuffSource(type, rarity);
        source->Position = cell;
        combat->AddSourceObject(source);
        return manager->AddBuff(*source);
    }
    std::shared_ptr<Game::AbstractObjectSource> SourceAt(Game::CellPosition cell) const {
        for (const auto& source : combat->SourceObjects())
            if (source->Position == cell) return source;
        return nullptr;
    }
    template <typename T>
    T* ObjectAt(Game::CellPosition cell) const {
        return dynamic_cast<T*>(registry->GetObject(cell));
    }
    void SetCoins(int coins) { combat->ChangeCoins(coins - combat->Coins()); }

    // A drag that ends over the cell, raised through the object's own events; true when the drop was taken.
    template <typename T>
    bool Drop(T& object, Game::CellPosition cell) {
        object.OnBeginDragEvent.Raise(object);
        object.GetTransform().SetLocalPosition(LocalPointOver(object.Position(), cell));
        object.OnDragEvent.Raise(object);
        Game::DragResult result;
        object.OnEndDragEvent.Raise(object, result);
        if (!result.Result && registry->GetObject(object.Position()) == &object) object.SetPosition(object.Position());
        return result.Result;
    }
    // The point over a cell, in the space of the root of the cell the object came from: in placement
    // mode the placement and enemy rows lie deeper than the bench by the board's spacing.
    static glm::vec3 LocalPointOver(Game::CellPosition from, Game::CellPosition cell) {
        const float spacing = Game::CanvasManager::Instance().UISettings().CombatAreaSpacing;
        auto depth = [&](Game::CellPosition c) { return c.y < 2 ? 0.0f : spacing; };
        return Game::Hexagonal::ConvertToLocalPosition(cell) + glm::vec3(0.0f, 0.0f, depth(cell) - depth(from));
    }

    Game::Combat* scene = nullptr;
    Game::CombatManager* manager = nullptr;
    Game::ArenaManager* arena = nullptr;
    Game::UnitManager* registry = nullptr;
    platform::Transform* sellAnchor = nullptr;
    platform::Transform* sellAllAnchor = nullptr;
};

}  // namespace board_test
