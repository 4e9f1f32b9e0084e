#pragma once
// The castle shop on the real frame loop: the shipped tables, every store of the player over an in-memory
// save, the framework with its simulated adverts (an advert pays a few frames after it is asked for), the
// dialog service with its once-a-second ticker on a 1080x1920 screen, and taps by where a control lies.

#include "../../state/StateFixture.h"

#include "game/config/Conf.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/state/ShopEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextResources.h"

#include <optional>
#include <string>

namespace shop_test {

class ShopTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        platform::AssetCatalogue::SetRoot(platform::AssetCatalogue::DefaultRoot());
        auto settings =
            Hollowgate::HollowgateSettings::Parse(R"({"langs": ["EN", "RU"], "enableRewardedAd": true})", {}, {});
        settings.advertisementSimulation = true;
        Hollowgate::HollowgateSettings::Override(settings);
        StartFramework();
        RunFrames(3);
        Game::ABTestReference::CSV_LIST.clear();
        auto load = Game::Conf::Init("a", std::nullopt);
        ASSERT_TRUE(load.IsCompleted());
        load.Result();
        allStores = true;
        StartGame();
        FinishTutorials();
        // The shop, the gold packs and the first offer open after the second map.
        castle->TryCompleteMap(0);
        castle->TryCompleteMap(1);
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        platform::Input::Reset();
        platform::ScreenFit::SetSize(1080, 1920);
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        Game::BaseDialog::List().clear();
        ui = &Game::CanvasManager::Create();
        ui->GetGameObject().AddComponent<Game::TextIconFallbackInstaller>();
        ui->GetGameObject().AddComponent<Game::UITimeTicker>();
        RunFrames(1);
    }
    void TearDown() override {
        Game::BaseDialog::List().clear();
        StateTest::TearDown();
    }

    Game::ShopDialog& Open(const std::optional<std::string>& search = std::nullopt) {
        shopDialog = &ui->ShowShopDialog(search);
        Settle();
        return *shopDialog;
    }
    void Close() {
        Game::CanvasManager::CloseAllDialogs();
        Settle();
        shopDialog = nullptr;
    }

    // As if the game were closed and started again: the stores are written, dropped and loaded anew.
    void Relaunch() {
        Close();
        saves->Save(true);
        Restart();
        FinishTutorials();
    }

    glm::vec2 CentreOf(const platform::RectTransform& rect) { return rect.RectIn(ui->canvas->GetTransform()).Center(); }
    void Pointer(platform::PointerEventType type, glm::vec2 canvasPoint, int frames = 1) {
        platform::PointerInputEvent event;
        event.type = type;
        event.position = canvasPoint + glm::vec2(540, 960);
        platform::Input::InjectPointer(event);
        RunFrames(frames);
    }
    void TapOn(const platform::UIBehaviour& control) {
        const auto at = CentreOf(control.GetRectTransform());
        Pointer(platform::PointerEventType::Down, at);
        Pointer(platform::PointerEventType::Up, at);
    }
    // A press: what a tap runs, without having to bring the control into the page's view first.
    static void Press(Game::UIButton& button) { button.Clicked().Raise(); }
    // Lets adverts pay and shown dialogs finish popping in.
    void Settle() { RunFrames(30); }

    double Now() const { return user->GetCurrentTimeSeconds(); }
    int Count(const std::string& kind) const { return user->GetCostCount(kind); }
    void SetCount(const std::string& kind, int count) { user->Resources().Set(kind, count); }

    Game::LootBox& Card(const std::string& kind) { return *shopDialog->FindLootBoxCard(kind); }
    static std::string Text(Game::UIText* label) { return label != nullptr ? label->GetText() : std::string(); }
    template <typename T>
    static bool Shown(const platform::Handle<T>& handle) {
        const auto* target = handle.TryGet();
        return target != nullptr && target->GetGameObject().ActiveInHierarchy();
    }
    static bool Shown(const platform::Handle<platform::GameObject>& handle) {
        const auto* target = handle.TryGet();
        return target != nullptr && target->ActiveInHierarchy();
    }
    static std::string Top() {
        const auto& list = Game::BaseDialog::List();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (auto* dialog = it->TryGet()) return dialog->GetGameObject().Name();
        return {};
    }
    template <typename T>
    static T* Find() {
        for (const auto& handle : Game::BaseDialog::List())
            if (auto* dialog = dynamic_cast<T*>(handle.TryGet())) return dialog;
        return nullptr;
    }
    // What the last received-rewards dialog lists, as "kind xcount" entries.
    static std::vector<std::string> Received() {
        std::vector<std::string> entries;
        auto* dialog = Game::CanvasManager::FindYouReceivedDialog();
        if (dialog == nullptr) return entries;
        for (const auto& reward : dialog->data)
            entries.push_back(reward->Kind + " x" + std::to_string(reward->Count()));
        return entries;
    }

    Game::CanvasManager* ui = nullptr;
    Game::ShopDialog* shopDialog = nullptr;
};

}  // namespace shop_test
