#pragma once
// A bench for the run's dialogs: the player's stores, the framework with its simulated adverts (an advert
// pays a few frames after it is asked for), the combat manager, the combat scene's dialog service on a
// 1080x1920 screen, and taps by where a control lies.

#include "game/combat/effects/EffectDesc.h"
#include "game/combat/run/CombatManager.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/state/StateFixture.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/advertisement/Advertisement.h"
#include "hollowgate/core/HollowgateSettings.h"
#include "hollowgate/lang/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace combat_screens_test {

class RunDialogsTest : public state_tests::StateTest {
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
        StartGame();
        Hollowgate::Lang::SetLocale(Hollowgate::Lang::Locale::EN);
        platform::Input::Reset();
        platform::ScreenFit::SetSize(1080, 1920);
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        Game::BaseDialog::List().clear();
        ui = &Game::CanvasManager::Create();
        ui->GetGameObject().AddComponent<Game::TextIconFallbackInstaller>();
        manager = &platform::GameObject::Create("CombatManager").AddComponent<Game::CombatManager>();
        RunFrames(1);
    }
    void TearDown() override {
        Game::BaseDialog::List().clear();
        StateTest::TearDown();
    }

    static std::shared_ptr<Game::VOCombatMastery> Mastery(const std::string& kind, Game::TRarity rarity,
                                                          Game::MasteryType type, int value = 0) {
        auto row = std::make_shared<Game::VOCombatMastery>();
        row->Kind = kind;
        row->Rarity = rarity;
        row->Type = type;
        row->IntValue = value;
        if (type == Game::MasteryType::Effect)
            row->Effect = std::make_shared<Game::EffectDesc>("inc_phys_damage", std::vector<std::string>{"10"});
        Game::Conf::CombatMasteries.push_back(row);
        return row;
    }
    static std::shared_ptr<Game::VOCombatItem> Item(Game::BuffType type, const std::string& typeStr, int price) {
        auto row = std::make_shared<Game::VOCombatItem>();
        row->Type = type;
        row->TypeStr = typeStr;
        row->Rarity = Game::BuffRarity::Common;
        row->RarityStr = "common";
        row->ShopDropWeight = 10;
        row->ShopPriceCoins = price;
        row->Effect = std::make_shared<Game::EffectDesc>("inc_phys_damage", std::vector<std::string>{"10"});
        Game::Conf::CombatItems.push_back(row);
        return row;
    }

    // The centre of a control in canvas units, which is where a tap lands.
    glm::vec2 CentreOf(const platform::UIBehaviour& control) {
        return control.GetRectTransform().RectIn(ui->canvas->GetTransform()).Center();
    }
    void Pointer(platform::PointerEventType type, glm::vec2 canvasPoint) {
        platform::PointerInputEvent event;
        event.type = type;
        event.position = canvasPoint + glm::vec2(540, 960);
        platform::Input::InjectPointer(event);
        RunFrames(1);
    }
    void TapOn(const platform::UIBehaviour& control) {
        const auto at = CentreOf(control);
        Pointer(platform::PointerEventType::Down, at);
        Pointer(platform::PointerEventType::Up, at);
    }
    // Lets a shown dialog finish popping in.
    void Settle() { RunFrames(30); }

    Game::CanvasManager* ui = nullptr;
    Game::CombatManager* manager = nullptr;
};

}  // namespace combat_screens_test
