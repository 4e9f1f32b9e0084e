#pragma once
// A bench for the game's dialogs on the real frame loop: the player's stores over an in-memory save, the
// framework with its simulated adverts (an advert pays a few frames after it is asked for), the dialog
// service on a 1080x1920 screen in English, and taps by where a control lies.

#include "game/state/StateFixture.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace screens_test {

class DialogBench : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The built assets: the screens need their fonts and pictures.
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        auto settings =
            Hollowgate::HollowgateSettings::Parse(R"({"langs": ["EN", "RU"], "enableRewardedAd": true})", {}, {});
        settings.advertisementSimulation = true;
        Hollowgate::HollowgateSettings::Override(settings);
        StartFramework();
        RunFrames(3);
        BeforeStores();
        StartGame();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        platform::Input::Reset();
        platform::ScreenFit::SetSize(1080, 1920);
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        Game::BaseDialog::List().clear();
        ui = &Game::CanvasManager::Create();
        ui->GetGameObject().AddComponent<Game::TextIconFallbackInstaller>();
    }
    void TearDown() override {
        Game::BaseDialog::List().clear();
        StateTest::TearDown();
    }
    // What a bench sets up before its stores are made and loaded.
    virtual void BeforeStores() {}

    // The centre of a control in canvas units, which is where a tap lands.
    glm::vec2 CentreOf(const platform::RectTransform& rect) { return rect.RectIn(ui->canvas->GetTransform()).Center(); }
    glm::vec2 CentreOf(const platform::UIBehaviour& control) { return CentreOf(control.GetRectTransform()); }
    void Pointer(platform::PointerEventType type, glm::vec2 canvasPoint, int frames = 1) {
        platform::PointerInputEvent event;
        event.type = type;
        event.position = canvasPoint + glm::vec2(540, 960);
        platform::Input::InjectPointer(event);
        RunFrames(frames);
    }
    void TapOn(const platform::UIBehaviour& control) {
        const auto at = CentreOf(control);
        Pointer(platform::PointerEventType::Down, at);
        Pointer(platform::PointerEventType::Up, at);
    }
    // Lets adverts pay and shown dialogs finish popping in.
    void Settle() { RunFrames(30); }

    Game::CanvasManager* ui = nullptr;
};

}  // namespace screens_test
