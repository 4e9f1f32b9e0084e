#pragma once
// The player's stores with the framework and the game started in English on a phone-sized screen, its
// rewarded adverts played by the desktop mediation service as the game's advert card.

#include "../state/StateFixture.h"

#include "game/ui/AdvertCard.h"
#include "game/ui/CanvasManager.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/device/DesktopAdMediation.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace ui_game_test {

class AdvertTest : public state_tests::StateTest {
protected:
    void StartWithAdverts() {
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        Hollowgate::HollowgateSettings::Override(
            Hollowgate::HollowgateSettings::Parse(R"({"langs": ["EN", "RU"], "enableRewardedAd": true})", {}, {}));
        Game::AdvertCard::Install(dynamic_cast<platform::DesktopAdMediation&>(platform::DeviceServices::AdMediation()));
        StartFramework();
        StartGame();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        platform::ScreenFit::SetSize(1080, 1920);
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        Game::CanvasManager::Create();
        RunFrames(5);
        ASSERT_TRUE(Hollowgate::Advertisement::IsRewardedVideoAvailable());
    }
    static Game::AdvertCard* Card() { return platform::SceneManager::FindObjectOfType<Game::AdvertCard>(); }
};

}  // namespace ui_game_test
