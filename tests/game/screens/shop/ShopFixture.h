#pragma once
// The castle shop on the dialog bench: the shipped tables, every store of the player, the dialog service's
// once-a-second ticker, and the player past the tutorials and the first two maps.

#include "../DialogBench.h"

#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/screens/shop/ShopMediator.h"
#include "game/state/ShopEnv.h"
#include "game/ui/AddressableImage.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIButton.h"
#include "game/ui/UITimeTicker.h"
#include "platform/ui/TextResources.h"

#include <optional>
#include <string>

namespace shop_test {

class ShopTest : public screens_test::DialogBench {
protected:
    void BeforeStores() override {
        Game::ABTestReference::CSV_LIST.clear();
        auto load = Game::Conf::Init("a", std::nullopt);
        ASSERT_TRUE(load.IsCompleted());
        load.Result();
        allStores = true;
    }
    void SetUp() override {
        DialogBench::SetUp();
        // The game's draws (gifts, loot, unpacked cards) start alike in every test, whatever ran before.
        Game::ConfUtils::Random().Reseed(1);
        FinishTutorials();
        // The shop, the gold packs and the first offer open after the second map.
        castle->TryCompleteMap(0);
        castle->TryCompleteMap(1);
        ui->GetGameObject().AddComponent<Game::UITimeTicker>();
        RunFrames(1);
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

    // A press: what a tap runs, without having to bring the control into the page's view first.
    static void Press(Game::UIButton& button) { button.Clicked().Raise(); }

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

    Game::ShopDialog* shopDialog = nullptr;
};

}  // namespace shop_test
