/*
 * Ties scene names to the functions that build them and starts the game by loading the first one.
 * That first scene creates the long-lived framework, service and state objects if they do not
 * exist yet, then a Preloader that carries on the start-up. Register has to run before Start,
 * because loading finds the builder by name.
 */
#include "game/app/GameScenes.h"

#include "game/admin/AdminPanel.h"
#include "game/app/Loader.h"
#include "game/app/LocalNotifications.h"
#include "game/app/MainManager.h"
#include "game/app/Preloader.h"
#include "game/app/SoundManager.h"
#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/run/CombatScene.h"
#include "game/screens/castle/CastleScene.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/scene/Scene.h"

namespace Game {

namespace {

// Adds one service to the shared object and marks it to outlive scene changes. T needs a public
// m_DontDestroy, which the compiler checks only where the template is used.
template <typename T>
T& Service(platform::GameObject& object) {
    auto& service = object.AddComponent<T>();
    service.m_DontDestroy = true;
    return service;
}

// Can run more than once: the long-lived objects are each guarded by an instance check, so loading
// the scene again adds only a new Preloader.
void BuildPreload(platform::Scene& /*scene*/) {
    // The framework first: the stores and the storage talk to it from their first frame.
    if (Hollowgate::Hollowgate::Instance() == nullptr)
        platform::GameObject::Create("Hollowgate").AddComponent<Hollowgate::Hollowgate>();
    // SaveManager stands for the whole group: if it exists, none of the services below are
    // created. A service added here therefore appears only when the group is first built. All of
    // them sit on a single object, in the order listed.
    if (!SaveManager::HasInstance()) {
        auto& services = platform::GameObject::Create("Services");
        Service<SaveManager>(services);
        Service<MainManager>(services);
        Service<SoundManager>(services);
        Service<StatisticsManager>(services);
        Service<UserEnv>(services);
        Service<ShopEnv>(services);
        Service<BarracksEnv>(services);
        Service<DungeonEnv>(services);
        Service<BlessingEnv>(services);
        Service<CombatEnv>(services);
        Service<CastleEnv>(services);
        Service<TutorialManager>(services);
        Service<DailyQuestsEnv>(services);
        Service<DailyRewardEnv>(services);
        Service<LocalNotifications>(services);
    }
    // The administrator's tools wait, dormant, for the backend's grant.
    if (!AdminPanel::HasInstance()) AdminPanel::CreateServices();
    // Created last, so the services already exist when the start-up chain begins.
    platform::GameObject::Create("Preloader").AddComponent<Preloader>();
}

}  // namespace

// Each name registered here must be the one later passed to LoadSceneAsync. The combat folder
// registers its own scene.
void GameScenes::Register() {
    platform::SceneManager::Register(Preloader::SceneName, BuildPreload);
    platform::SceneManager::Register(Loader::SceneName, Loader::BuildScene);
    platform::SceneManager::Register(CastleScene::Name, CastleScene::Build);
    CombatScene::Register();
}

// The load is not awaited, so this returns without waiting for the scene, and the caller does not
// get the result.
void GameScenes::Start() { platform::SceneManager::LoadSceneAsync(Preloader::SceneName).Forget(); }

}  // namespace Game
