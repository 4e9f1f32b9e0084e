#pragma once
// The root of the castle scene and the hub between runs. It owns the castle's mode (the 3D courtyard
// with the squad, or one full-screen screen under the bottom menu), keeps the bottom menu's badges and
// the HUD's dungeon, blessing and daily marks current from the stores, and is the only way from the
// castle into a run: a map or the day's dungeon.

#include "game/app/MainScene.h"
#include "game/app/Singleton.h"
#include "game/state/CastleSceneVariant.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Transform;
}

namespace Game {

class CastleUI;

class Castle : public Singleton<Castle>, public IMainSceneComponent {
public:
    platform::Handle<platform::Transform> castleRoot;
    platform::Handle<platform::GameObject> castleContent;
    platform::Handle<Game::CastleUI> castleUI;

    Game::CastleUI& CastleUI() const;
    Game::CastleSceneVariant CastleSceneVariant() const { return _castleSceneVariant; }

    platform::Task<void> Init(std::shared_ptr<ISceneArgs> sceneArgs) override;
    platform::Task<void> Play(std::shared_ptr<ISceneArgs> sceneArgs) override;

    void ChangeCastleMode(Game::CastleSceneVariant variant, const std::string& data);
    void HideCastleContent();
    // Leaves for a run of the map (counted from 0); the caller has paid for it.
    void ExitCastleToMap(int map);
    // Leaves for the day's dungeon; the caller has spent the try.
    void ExitCastleToDungeon();

    void UpdateMainMenuAlerts();
    void UpdateHubNotification();
    void UpdateDungeonButton();
    void UpdateBlessingsButton();

protected:
    void ReleaseInstance() override;
    void OnAwake() override;

private:
    void Subscribe();
    void ShowBattle();

    Game::CastleSceneVariant _castleSceneVariant = Game::CastleSceneVariant::Shop;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace Game
