#pragma once
// The castle with every store of the game and the framework running with simulated adverts, so that the
// castle's own screens (blessing, daily activities, energy) can be played by finger end to end.

#include "../castle/CastleFixture.h"

#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/UIButton.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/lang/Lang.h"

namespace castle_test {

class HubTest : public CastleTest {
protected:
    void SetUp() override {
        CastleTest::SetUp();
        auto settings =
            Hollowgate::HollowgateSettings::Parse(R"({"langs": ["EN", "RU"], "enableRewardedAd": true})", {}, {});
        settings.advertisementSimulation = true;
        Hollowgate::HollowgateSettings::Override(settings);
        StartFramework();
        RunFrames(3);
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
    }

    // Every store, loaded from the save; the tutorials are done.
    void StartAll(int mapsCompleted = 0) {
        allStores = true;
        CreateStores();
        barracks = state_tests::StateTest::barracks;
        dungeon = state_tests::StateTest::dungeon;
        blessing = state_tests::StateTest::blessing;
        saves->InitializationSuccess(*fs);
        castle->SetCombat(false, false);
        FinishTutorials();
        for (int map = 0; map < mapsCompleted; ++map) castle->TryCompleteMap(map);
    }

    template <typename T>
    static T* Open() {
        return Game::CanvasManager::FindDialog<T>(0);
    }
    // Taps a button and lets its dialog's show animation run.
    void TapAndSettle(const platform::Component& widget, int frames = 30) {
        Tap(widget);
        RunFrames(frames);
    }
    static bool Shown(const platform::Component* part) {
        return part != nullptr && part->GetGameObject().ActiveInHierarchy();
    }
    static bool Shown(const platform::GameObject* part) { return part != nullptr && part->ActiveInHierarchy(); }
    int Crystals() const { return user->Resources().GetCount("crystal"); }
};

}  // namespace castle_test
