#pragma once
// The castle scene on the real frame loop: the shipped tables, the player's stores over an in-memory
// save, a 1080x1920 screen, and the scene loaded through the scene switch. Fingers press where things
// are drawn: widgets by their rectangles, figures and cells by where the courtyard's camera shows them.

#include "../../state/StateFixture.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/units/Unit.h"
#include "game/config/Conf.h"
#include "game/screens/castle/Castle.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/castle/CastleScene.h"
#include "game/screens/castle/CastleUI.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/TextResources.h"

#include <memory>
#include <string>

namespace castle_test {

// The combat scene as far as the castle's exits need one: a main component that records its start.
class CombatStandIn : public platform::Component, public Game::IMainSceneComponent {
public:
    static inline int inits = 0;
    platform::Task<void> Init(std::shared_ptr<Game::ISceneArgs>) override {
        ++inits;
        co_return;
    }
    platform::Task<void> Play(std::shared_ptr<Game::ISceneArgs>) override { co_return; }
};

class CastleTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The built assets: tables, texts, models, pictures and fonts.
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        auto& fonts = platform::TextResources::Fonts();
        fonts.LoadFolder(platform::AssetCatalogue::Root() / "Fonts");
        if (auto body = fonts.Find("Manrope-Bold")) platform::TextResources::SetDefaultFont(body);
        Game::ABTestReference::CSV_LIST.clear();
        auto task = Game::Conf::Init("a", std::nullopt);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
        platform::Input::Reset();
        platform::ScreenFit::SetSize(1080, 1920);
        auto& input = platform::GameObject::Create("EventSystem");
        platform::GameObject::DontDestroyOnLoad(input);
        events = &input.AddComponent<platform::EventSystem>();
        auto& main = platform::GameObject::Create("MainManager");
        platform::GameObject::DontDestroyOnLoad(main);
        mainManager = &main.AddComponent<Game::MainManager>();
        platform::SceneManager::Register(Game::Loader::SceneName, Game::Loader::BuildScene);
        platform::SceneManager::Register(Game::CastleScene::Name, Game::CastleScene::Build);
        platform::SceneManager::Register(
            "Combat", [](platform::Scene&) { platform::GameObject::Create("Combat").AddComponent<CombatStandIn>(); });
        Game::BaseDialog::List().clear();
    }
    void TearDown() override {
        Game::BaseDialog::List().clear();
        Game::BaseDragableObject::IsDragging = false;
        StateTest::TearDown();
    }

    // The stores of the castle, loaded from the save; the tutorials are done unless a test says otherwise.
    void StartStores(bool tutorialsDone = true) {
        CreateStores();
        barracks = &stores->AddComponent<Game::BarracksEnv>();
        dungeon = &stores->AddComponent<Game::DungeonEnv>();
        blessing = &stores->AddComponent<Game::BlessingEnv>();
        saves->AddStorage(*barracks);
        saves->AddStorage(*dungeon);
        saves->AddStorage(*blessing);
        saves->InitializationSuccess(*fs);
        // A new player starts in the first fight; these games stand in the castle.
        castle->SetCombat(false, false);
        if (tutorialsDone) FinishTutorials();
    }

    void OpenCastle() {
        mainManager->ChangeScene(Game::SceneVariance::Castle, nullptr).Forget();
        // Behind the loading screen the castle prepares; it plays once the screen is gone.
        for (int frame = 0;
             frame < 600 && !(Game::Castle::HasInstance() &&
                              Game::Castle::Instance().CastleSceneVariant() == Game::CastleSceneVariant::Battle);
             ++frame)
            RunFrames(1);
        RunFrames(2);
        ASSERT_TRUE(Game::Castle::HasInstance());
        manager = &Game::CastleManager::Instance();
        hud = &Game::Castle::Instance().CastleUI();
    }

    // Gives the hero its unlock cards and unlocks it.
    void Unlock(const std::string& kind) {
        const auto row = Game::Conf::GetHero(kind, 1);
        user->Resources().Change(kind, row->Cards);
        barracks->UpgradeHero(kind);
    }

    // Screen pixels (y up) of a world point, through the courtyard's camera.
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        const glm::vec3 screen = platform::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static glm::vec2 ScreenOf(const platform::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return platform::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    // Where a finger takes a figure: a little above its feet.
    static glm::vec2 GrabPoint(const Game::Unit& unit) {
        return ScreenOf(unit.GetTransform().Position() + glm::vec3(0, 0.5f, 0));
    }
    glm::vec3 SquadCell(int index) const {
        return manager->SelectedCells().at(static_cast<std::size_t>(index)).Cell->GetTransform().Position();
    }

    void Pointer(platform::PointerEventType type, glm::vec2 at) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = 0;
        event.position = at;
        platform::Input::InjectPointer(event);
        RunFrames(1);
    }
    void Tap(glm::vec2 at) {
        Pointer(platform::PointerEventType::Down, at);
        Pointer(platform::PointerEventType::Up, at);
    }
    void Tap(const platform::Component& widget) {
        Tap(ScreenOf(static_cast<const platform::RectTransform&>(widget.GetTransform())));
    }
    void Press(glm::vec2 at) { Pointer(platform::PointerEventType::Down, at); }
    // Moves a pressed finger to the point in even steps, one a frame.
    void MoveTo(glm::vec2 from, glm::vec2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i)
            Pointer(platform::PointerEventType::Move,
                    from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    void Release(glm::vec2 at) { Pointer(platform::PointerEventType::Up, at); }
    // Drags the figure so that its feet end on the ground point.
    void DragFigure(const Game::Unit& unit, const glm::vec3& ground) {
        const glm::vec2 from = GrabPoint(unit);
        Press(from);
        // The figure keeps its sideways distance from the finger as the drag starts: start straight down.
        const glm::vec2 start = from - glm::vec2(0, 40);
        MoveTo(from, start, 2);
        const glm::vec2 to = ScreenOf(ground);
        MoveTo(start, to);
        Release(to);
    }

    platform::GameObject* TopAt(glm::vec2 screen) { return events->ObjectAt(screen); }

    platform::EventSystem* events = nullptr;
    Game::MainManager* mainManager = nullptr;
    Game::BarracksEnv* barracks = nullptr;
    Game::DungeonEnv* dungeon = nullptr;
    Game::BlessingEnv* blessing = nullptr;
    Game::CastleManager* manager = nullptr;
    Game::CastleUI* hud = nullptr;
};

}  // namespace castle_test
