#pragma once
// A run of the combat scene as the game plays it, with no display: the shipped balance tables, every store
// a run reads over an in-memory save, and the combat scene loaded from its builder. Helpers play it
// through the scene's and the board manager's own operations, and restart it as a new process would.

#include "../../state/StateFixture.h"

#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/run/CombatScene.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace run_test {

class RunTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        LoadShippedTables();
        StartFramework();
        RunFrames(3);
        StartStores();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        platform::ScreenFit::SetSize(1080, 1920);
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        Game::BaseDialog::List().clear();
    }
    void TearDown() override {
        UnloadScene();
        Game::BaseDialog::List().clear();
        StateTest::TearDown();
    }

    static void LoadShippedTables() {
        Game::ABTestReference::CSV_LIST.clear();
        // The built assets: the screens need their fonts and pictures.
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        auto task = Game::Conf::Init("a", std::nullopt);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // Every store a run reads, loaded from the save (or new where it has none), past the tutorials.
    void StartStores() {
        stores = &platform::GameObject::Create("stores");
        platform::GameObject::DontDestroyOnLoad(*stores);
        user = &stores->AddComponent<Game::UserEnv>();
        barracks = &stores->AddComponent<Game::BarracksEnv>();
        combat = &stores->AddComponent<Game::CombatEnv>();
        combat->combatTemplates = Game::CombatTemplates::Shipped();
        castle = &stores->AddComponent<Game::CastleEnv>();
        blessing = &stores->AddComponent<Game::BlessingEnv>();
        dungeon = &stores->AddComponent<Game::DungeonEnv>();
        tutorial = &stores->AddComponent<Game::TutorialManager>();
        saves = &stores->AddComponent<Game::SaveManager>();
        for (Game::IStorage* store :
             std::initializer_list<Game::IStorage*>{user, barracks, combat, castle, blessing, dungeon, tutorial})
            saves->AddStorage(*store);
        saves->InitializationSuccess(*fs);
        FinishTutorials();
    }

    // A new run on the map (0-based), marked as in progress, as the castle starts one.
    void StartRun(int map) {
        combat->InitMap(map);
        castle->SetCombat(true, false);
    }

    // The combat scene loaded, initialised and showing the run's current level.
    void LoadScene() {
        if (!platform::SceneManager::IsRegistered(Game::CombatScene::Name)) Game::CombatScene::Register();
        auto load = platform::SceneManager::LoadSceneAsync(Game::CombatScene::Name);
        RunUntil([&] { return load.IsCompleted(); });
        load.Result();
        scene = &Game::Combat::Instance();
        manager = &Game::CombatManager::Instance();
        auto init = scene->Init(nullptr);
        RunUntil([&] { return init.IsCompleted(); });
        init.Result();
        auto play = scene->Play(nullptr);
        RunUntil([&] { return play.IsCompleted(); });
        play.Result();
    }

    void UnloadScene() {
        if (scene == nullptr) return;
        // The scene goes with its dialogs, as on quitting the game: none of them is closed by the player.
        Game::BaseDialog::List().clear();
        auto unload = platform::SceneManager::UnloadSceneAsync(Game::CombatScene::Name);
        RunUntil([&] { return unload.IsCompleted(); });
        scene = nullptr;
        manager = nullptr;
    }

    // As if the game were quit and started again: the scene and the stores go, and come back from the save.
    void RestartGame() {
        UnloadScene();
        DestroyStores();
        StartStores();
        LoadScene();
    }

    template <typename Condition>
    void RunUntil(Condition condition, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !condition(); ++i) RunFrames(1, 0.05);
        ASSERT_TRUE(condition()) << "still waiting after " << maxFrames << " frames";
    }

    // Pulls heroes while coins and bench cells allow.
    void PullAll() {
        while (manager->Coins() >= 3 && Game::ArenaManager::Instance().HasFreeSpawnPosition()) scene->OnPullHero();
    }

    // Presses play and waits until the round has ended and its result shows (or the next board is up).
    void PlayRound() {
        ASSERT_TRUE(scene->IsPlacementMode());
        scene->PlayAsync().Forget();
        RunUntil(
            [&] { return !manager->IsPlaying() && (!Game::BaseDialog::List().empty() || scene->IsPlacementMode()); });
    }

    // The player closes the dialog on top; the frames after let what it started run.
    void CloseTopDialog() {
        ASSERT_FALSE(Game::BaseDialog::List().empty());
        Game::BaseDialog::List().back()->Close();
        RunFrames(5, 0.05);
    }

    template <typename T>
    T* TopDialog() const {
        return Game::BaseDialog::List().empty() ? nullptr : dynamic_cast<T*>(Game::BaseDialog::List().back().TryGet());
    }

    // The board as a player sees it: every object's kind, stars and cell, in registry order.
    static std::string DescribeBoard() {
        std::ostringstream out;
        for (const auto& [index, handle] : Game::UnitManager::Instance().Objects()) {
            auto* object = handle.TryGet();
            if (object == nullptr) continue;
            if (auto* unit = dynamic_cast<Game::Unit*>(object))
                out << unit->Data()->Kind() << "*" << unit->Data()->Stars();
            else if (auto* buff = dynamic_cast<Game::Buff*>(object))
                out << "item" << static_cast<int>(buff->Data()->GetBuffType()) << "/"
                    << static_cast<int>(buff->Data()->GetBuffRarity());
            out << "@" << object->Position().x << "," << object->Position().y << " ";
        }
        return out.str();
    }

    // A finger on the screen: down and up at a point in screen pixels, a frame each.
    void Pointer(platform::PointerEventType type, glm::vec2 at) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = 0;
        event.position = at;
        platform::Input::InjectPointer(event);
        RunFrames(1, 0.05);
    }
    void Tap(glm::vec2 at) {
        Pointer(platform::PointerEventType::Down, at);
        Pointer(platform::PointerEventType::Up, at);
    }
    // A tap in the middle of a control of the HUD or of a dialog.
    void Tap(const platform::Component& widget) {
        const auto corners = static_cast<const platform::RectTransform&>(widget.GetTransform()).WorldCorners();
        Tap(platform::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f));
    }
    // Scrolls the page a control sits on, from its top, until the control's middle is in view.
    void Reveal(const platform::Component& widget) {
        auto* scroll = widget.GetGameObject().GetComponentInParent<platform::ScrollRect>();
        if (scroll == nullptr) return;
        const auto& rect = static_cast<const platform::RectTransform&>(widget.GetTransform());
        const auto& view = static_cast<const platform::RectTransform&>(scroll->GetTransform());
        for (int step = 0; step <= 20; ++step) {
            scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(step) / 20.0f);
            RunFrames(1, 0.05);
            const auto corners = rect.WorldCorners();
            const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
            const auto bounds = view.WorldCorners();
            if (middle.y >= bounds[0].y && middle.y <= bounds[2].y) return;
        }
    }
    // A tap on a figure of the board, a little above its feet, through the board's camera.
    void Tap(const Game::Unit& unit) {
        const glm::vec3 screen =
            platform::Camera::Main()->WorldToScreenPoint(unit.GetTransform().Position() + glm::vec3(0, 0.5f, 0));
        Tap(glm::vec2(screen.x, screen.y));
    }

    Game::Combat* scene = nullptr;
    Game::CombatManager* manager = nullptr;
};

}  // namespace run_test
