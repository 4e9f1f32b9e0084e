// The castle shop as a player meets it after the first maps: the free gifts, the gold packs, the loot boxes
// for crystals, for a key and for an advert, and the chest offers, each paid and given as its table says and
// as its dialog shows, and kept after a restart; and what too little currency, a double tap and an advert
// closed early must leave alone.

#include "journeys/JourneyFixture.h"

#include "game/app/TutorialManager.h"
#include "game/config/Conf.h"
#include "game/config/ShopRecords.h"
#include "game/config/VOCost.h"
#include "game/screens/shop/Offer.h"
#include "game/screens/shop/ReturnsDialog.h"
#include "game/screens/shop/ShopDialog.h"
#include "game/state/CastleEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIText.h"
#include "hollowgate/lang/Lang.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace journey {
namespace {

using Counts = std::map<std::string, int>;

int Count(const std::string& kind) { return Game::UserEnv::Instance().GetCostCount(kind); }

// The maps before the castle, played in other journeys, are taken as done: the player stands in the castle
// with the shop open to him, these crystals to spend and these keys of the epic chest.
std::function<void(Player&)> AfterMaps(int maps, int crystals, int epicKeys) {
    return [=](Player& player) {
        player.WaitForScene(Game::SceneVariance::Combat);
        auto& castle = Game::CastleEnv::Instance();
        for (int map = 0; map < maps; ++map) castle.TryCompleteMap(map);
        castle.SetCombat(false, false);
        Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed,
                                                   Game::CastleTutorialStep::Completed,
                                                   Game::Castle2TutorialStep::Completed);
        Game::UserEnv::Instance().Resources().Set("crystal", crystals);
        Game::UserEnv::Instance().Resources().Set("key_lb_chest_2", epicKeys);
        Game::SaveManager::Instance().Save(true);
        player.Quit();
    };
}

// Every kind the shop can take or give: its prices, its concrete rewards, every hero's cards and every item.
Counts Snapshot() {
    std::set<std::string> kinds = {"crystal", "gold_coin"};
    const auto add = [&kinds](const Game::CostPtr& cost) {
        if (cost && cost->Kind.find("random") == std::string::npos) kinds.insert(cost->Kind);
    };
    for (const auto& item : Game::Conf::ShopItems) {
        add(item->Price);
        for (const auto& reward : item->Rewards.value_or(Game::CostList{})) add(reward);
    }
    for (const auto& box : Game::Conf::ShopLootBoxes) {
        for (const auto& reward : box->NormalReward) add(reward);
        add(box->InitReward);
        add(box->CoolReward);
        add(box->OpenPrice1);
        add(box->OpenPrice2);
    }
    for (const auto& hero : Game::Conf::HeroKindList) kinds.insert(hero);
    for (const auto* table :
         {&Game::Conf::AccessoryList, &Game::Conf::ArmorsList, &Game::Conf::BootsList, &Game::Conf::GlovesList,
          &Game::Conf::HelmetsList, &Game::Conf::SpecialItemsList, &Game::Conf::WeaponsList})
        for (const auto& item : *table) kinds.insert(item->Kind);
    // Energy fills up again by itself, and nothing here gives any.
    kinds.erase("energy");
    Counts counts;
    for (const auto& kind : kinds) counts[kind] = Count(kind);
    return counts;
}

std::string Write(const Counts& counts) {
    std::ostringstream out;
    for (const auto& [kind, count] : counts) out << kind << '=' << count << ' ';
    return out.str();
}

std::vector<std::string> Entries(const Game::CostList& list) {
    std::vector<std::string> entries;
    for (const auto& reward : list) entries.push_back(reward->Kind + " x" + std::to_string(reward->Count()));
    return entries;
}

template <typename T>
T* Open() {
    for (const auto& handle : Game::BaseDialog::List())
        if (auto* dialog = dynamic_cast<T*>(handle.TryGet()); dialog != nullptr && !dialog->IsClosed) return dialog;
    return nullptr;
}

// What the dialog in front lists as received: the plain list, or an opened chest's loot.
Game::CostList Listed() {
    if (auto* chest = Open<Game::ShopOpenChestDialog>()) return chest->Data();
    if (auto* received = Game::CanvasManager::FindYouReceivedDialog()) return received->data;
    return {};
}

bool AnyReceived() { return Open<Game::ShopOpenChestDialog>() != nullptr || Open<Game::ReturnsDialog>() != nullptr; }

std::string FrontDialog() {
    const auto& list = Game::BaseDialog::List();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto* dialog = it->TryGet(); dialog != nullptr && !dialog->IsClosed) return dialog->GetGameObject().Name();
    return {};
}

// Whether a fly note with this text is on screen (it takes no touches, so it is looked for, not touched).
bool NoteShows(const std::string& text) {
    const std::function<bool(const platform::GameObject&)> find = [&](const platform::GameObject& object) {
        if (!object.ActiveInHierarchy()) return false;
        if (object.Name() == "FlyText")
            if (const auto* label = object.GetComponent<Game::UIText>(); label != nullptr && label->GetText() == text)
                return true;
        for (const auto& child : object.Children())
            if (find(*child)) return true;
        return false;
    };
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots())
            if (find(*root)) return true;
    return false;
}

// A finger's slow stroke up the shop's page, from its middle most of the way to the title, held still before
// it lets go so that the page stops where the finger does.
void Stroke(Player& player) {
    auto& driver = player.Driver();
    // A dialog closing over the page goes first.
    player.Wait("ScrollView", 5);
    std::string why;
    const auto from = driver.Locate("ScrollView", &why);
    const auto to = driver.Locate("Title", &why, playtest::Driver::Use::Drop);
    if (!from || !to) throw playtest::PlaytestError("the shop's page is not there to scroll: " + why);
    const auto finger = [&driver](platform::PointerEventType type, glm::vec2 at, int frames) {
        platform::PointerInputEvent event;
        event.type = type;
        event.pointerId = 0;
        event.position = at;
        platform::Input::InjectPointer(event);
        driver.RunFrames(frames);
    };
    const glm::vec2 end = *from + (*to - *from) * 0.8f;
    finger(platform::PointerEventType::Down, *from, 1);
    constexpr int steps = 20;
    for (int i = 1; i <= steps; ++i)
        finger(platform::PointerEventType::Move, *from + (end - *from) * (static_cast<float>(i) / steps), 1);
    for (int i = 0; i < 20; ++i) finger(platform::PointerEventType::Move, end, 1);
    finger(platform::PointerEventType::Up, end, 30);
}

// Two quick taps on one spot, the way an impatient finger buys: the second lands on whatever the first opened.
void TapTwice(Player& player, const std::string& target) {
    std::string why;
    const auto at = player.Driver().Locate(target, &why);
    if (!at) throw playtest::PlaytestError(why);
    for (int tap = 0; tap < 2; ++tap)
        for (const auto type : {platform::PointerEventType::Down, platform::PointerEventType::Up}) {
            platform::PointerInputEvent event;
            event.type = type;
            event.pointerId = 0;
            event.position = *at;
            platform::Input::InjectPointer(event);
            player.Driver().RunFrames(1);
        }
}

// Scrolls the shop's page down, a stroke shorter than the page at a time, until the target can be touched.
void ScrollTo(Player& player, const std::string& target) {
    for (int stroke = 0; stroke < 16 && !player.Shown(target); ++stroke) Stroke(player);
    if (!player.Shown(target)) throw playtest::PlaytestError("the shop's page never brought '" + target + "' in view");
}

// The counts a purchase leaves: what was there, less the price, plus every entry of the dialog.
Counts Expected(Counts before, const std::string& priceKind, int price, const Game::CostList& listed) {
    before[priceKind] -= price;
    for (const auto& reward : listed) {
        EXPECT_TRUE(before.contains(reward->Kind)) << reward->Kind << " is nothing the shop gives";
        before[reward->Kind] += reward->Count();
    }
    return before;
}

std::string Price(const std::string& button) {
    auto* card = Open<Game::ShopDialog>();
    if (card == nullptr) return {};
    for (auto* box : card->LootBoxes())
        if ("OpenForPrice_" + box->m_Kind == button) return box->m_OpenForPriceText->GetText();
    return {};
}

TEST_F(JourneyTest, AFreeGiftAndTheStarterBundleArePaidAndGivenOnceAndKeptAfterARestart) {
    ASSERT_TRUE(Play(AfterMaps(2, 500, 0)));
    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        player.TapWhenShown("ShopButton");
        player.Wait("AdsBonus1_Claim");
        auto& shop = Game::ShopEnv::Instance();
        const auto gift = shop.AdsBonusesRewards().at(0);
        const bool packed = gift->Kind.rfind("hero_card_random", 0) == 0;
        const int before = Count(gift->Kind);

        // The advert plays to its end: the gift is given once, as the dialog says.
        player.Tap("AdsBonus1_Claim");
        player.WaitUntil([] { return Game::CanvasManager::FindYouReceivedDialog() != nullptr; }, "the gift's dialog");
        const auto& shown = Game::CanvasManager::FindYouReceivedDialog()->data;
        ASSERT_FALSE(shown.empty());
        if (!packed) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->Kind, gift->Kind);
            EXPECT_EQ(shown[0]->Count(), gift->Count());
            EXPECT_EQ(Count(gift->Kind), before + gift->Count());
        }
        EXPECT_TRUE(shop.IsAdsBonusAdViewed(0));
        player.TapWhenShown("OkButton");
        EXPECT_FALSE(player.Shown("AdsBonus1_Claim"));

        // The starter bundle, tapped twice: the second tap lands on the dialog of what it gave, which it
        // closes, and the bundle is paid and given once.
        ScrollTo(player, "Offer_sh_chest_starter_Buy");
        const Counts held = Snapshot();
        TapTwice(player, "Offer_sh_chest_starter_Buy");
        player.Advance(1);
        EXPECT_EQ(Snapshot(), Expected(held, "crystal", 99,
                                       {std::make_shared<Game::VOCost>("crystal", 100),
                                        std::make_shared<Game::VOCost>("gold_coin", 1000),
                                        std::make_shared<Game::VOCost>("key_lb_chest_2", 1)}));
        EXPECT_EQ(shop.PurchasedChests(), std::vector<std::string>{"sh_chest_starter"});
        Note("crystal", std::to_string(Count("crystal")));
        Note("gold", std::to_string(Count("gold_coin")));
        if (AnyReceived()) player.TapWhenShown("OkButton");
        player.Wait("ScrollView", 5);
        // The only offer is sold: its panel goes.
        EXPECT_FALSE(Open<Game::ShopDialog>()->m_ChestOffersPanel->ActiveInHierarchy());
        player.Quit();
    }));
    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        EXPECT_EQ(std::to_string(Count("crystal")), Noted("crystal"));
        EXPECT_EQ(std::to_string(Count("gold_coin")), Noted("gold"));
        player.TapWhenShown("ShopButton");
        player.Wait("AdsBonus2_Claim");
        auto& shop = Game::ShopEnv::Instance();
        EXPECT_TRUE(shop.IsAdsBonusAdViewed(0));
        EXPECT_FALSE(player.Shown("AdsBonus1_Claim"));
        EXPECT_EQ(shop.PurchasedChests(), std::vector<std::string>{"sh_chest_starter"});
        EXPECT_FALSE(Open<Game::ShopDialog>()->m_ChestOffersPanel->ActiveInHierarchy());
    }));
}

// One of everything the page sells, top to bottom, each bought by its button: what it costs (from the
// tables), and what it may give.
struct Purchase {
    std::string button;
    std::string priceKind;
    int price;
    std::string priceShown;         // on the card's button, where the card shows one
    std::set<std::string> mayGive;  // "kind xcount" entries the tables allow; empty: any concrete reward
    bool advert = false;
};

TEST_F(JourneyTest, EveryPackBoxAndOfferPaysAndGivesWhatItsTableAndDialogSayAndKeepsItAfterARestart) {
    ASSERT_TRUE(Play(AfterMaps(3, 2000, 2)));
    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        player.TapWhenShown("ShopButton");
        player.Wait("AdsBonus1_Claim");
        // A box that opens for an advert rests at first: ten minutes for the common chest.
        player.Advance(11 * 60);

        // The metal bundle from its info dialog: the dialog lists the bundle and sells it from its own card.
        // With the starter bundle beside it, the carousel opens on the second card, this one.
        ScrollTo(player, "Offer_sh_chest_metals_Info");
        player.Tap("Offer_sh_chest_metals_Info");
        player.Wait("Offer_Buy");
        auto* info = Open<Game::ShopInfoOffersDialog>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetItemCount(), 3);
        Counts before = Snapshot();
        player.Tap("Offer_Buy");
        player.WaitUntil([] { return Game::CanvasManager::FindYouReceivedDialog() != nullptr; }, "the bundle's dialog");
        EXPECT_EQ(Entries(Listed()), (std::vector<std::string>{"steel x60", "silver x30", "mithril x10"}));
        EXPECT_EQ(Snapshot(), Expected(before, "crystal", 120, Listed()));
        player.TapWhenShown("OkButton");
        player.Wait("CloseButton");
        EXPECT_EQ(FrontDialog(), "ShopInfoOffersDialog");
        EXPECT_FALSE(player.Shown("Offer_Buy"));
        player.Tap("CloseButton");
        player.Advance(1);
        EXPECT_FALSE(player.Shown("Offer_sh_chest_metals_Info"));
        EXPECT_EQ(Game::ShopEnv::Instance().PurchasedChests(), std::vector<std::string>{"sh_chest_metals"});

        const std::vector<Purchase> purchases = {
            {"GoldPack1_Buy", "crystal", 50, "", {"gold_coin x500"}},
            {"GoldPack2_Buy", "crystal", 100, "", {"gold_coin x1200"}},
            {"GoldPack3_Buy", "crystal", 220, "", {"gold_coin x3000"}},
            // Its first opening gives its first reward only.
            {"OpenForPrice_lb_heroes", "crystal", 60, "60", {"hr_mage_forest x5"}},
            {"OpenForAds_lb_chest_0", "crystal", 0, "", {}, true},
            {"OpenForPrice_lb_chest_1", "crystal", 40, "40", {}},
            // Paid in keys: the button shows the keys at hand.
            {"OpenForPrice_lb_chest_2", "key_lb_chest_2", 1, "2", {}},
            {"OpenForPrice_lb_gold", "crystal", 30, "30", {"gold_coin x200", "gold_coin x500", "gold_coin x1200"}},
        };
        for (const auto& buy : purchases) {
            SCOPED_TRACE(buy.button);
            ScrollTo(player, buy.button);
            if (!buy.priceShown.empty()) EXPECT_EQ(Price(buy.button), buy.priceShown);
            before = Snapshot();
            player.Tap(buy.button);
            if (buy.advert) {
                player.Wait("AdvertCloseButton");
                player.Advance(2.5);
            }
            player.WaitUntil(AnyReceived, "the dialog of what " + buy.button + " gave");
            const Game::CostList listed = Listed();
            ASSERT_FALSE(listed.empty());
            if (!buy.mayGive.empty()) {
                ASSERT_EQ(listed.size(), 1u);
                EXPECT_TRUE(buy.mayGive.contains(Entries(listed)[0])) << Entries(listed)[0];
            }
            EXPECT_EQ(Snapshot(), Expected(before, buy.priceKind, buy.price, listed));
            player.TapWhenShown("OkButton");
            player.Advance(0.5);
        }
        auto& shop = Game::ShopEnv::Instance();
        for (const char* kind : {"lb_heroes", "lb_chest_0", "lb_chest_1", "lb_chest_2", "lb_gold"})
            EXPECT_EQ(shop.FindLootBox(kind)->OpenCounter, 1) << kind;
        // The advert's box rests for its four hours.
        const auto rest = shop.FindLootBox("lb_chest_0")->OpenForAdsTimeoutEndTime;
        ASSERT_TRUE(rest.has_value());
        EXPECT_NEAR(*rest - Game::UserEnv::Instance().GetCurrentTimeSeconds(), 4 * 3600, 60);
        EXPECT_EQ(Price("OpenForPrice_lb_chest_2"), "1");
        Note("counts", Write(Snapshot()));
        player.Quit();
    }));
    ASSERT_TRUE(Play([this](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        EXPECT_EQ(Write(Snapshot()), Noted("counts"));
        auto& shop = Game::ShopEnv::Instance();
        for (const char* kind : {"lb_heroes", "lb_chest_0", "lb_chest_1", "lb_chest_2", "lb_gold"})
            EXPECT_EQ(shop.FindLootBox(kind)->OpenCounter, 1) << kind;
        EXPECT_EQ(shop.PurchasedChests(), std::vector<std::string>{"sh_chest_metals"});
        player.TapWhenShown("ShopButton");
        player.Wait("AdsBonus1_Claim");
        ScrollTo(player, "OpenForAds_lb_chest_0");
        // The resting box shows its countdown and takes no tap.
        auto* page = Open<Game::ShopDialog>();
        ASSERT_NE(page, nullptr);
        auto* rested = page->FindLootBoxCard("lb_chest_0");
        EXPECT_TRUE(rested->m_OpenForAdsTimerText->GetGameObject().ActiveInHierarchy());
        const Counts before = Snapshot();
        player.Tap("OpenForAds_lb_chest_0");
        player.Advance(3);
        EXPECT_FALSE(AnyReceived());
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(shop.FindLootBox("lb_chest_0")->OpenCounter, 1);
    }));
}

// Too little currency, and adverts closed before their end: every button is tapped, and nothing changes.
TEST_F(JourneyTest, TooLittleCurrencyAndAnAdvertClosedEarlyChangeNothing) {
    ASSERT_TRUE(Play(AfterMaps(2, 10, 0)));
    ASSERT_TRUE(Play([](Player& player) {
        player.WaitForScene(Game::SceneVariance::Castle);
        player.TapWhenShown("ShopButton");
        player.Wait("AdsBonus1_Claim");
        // The boxes that open for an advert rest at first, the gold pile for half an hour.
        player.Advance(31 * 60);
        auto& shop = Game::ShopEnv::Instance();
        const Counts before = Snapshot();
        struct Tap {
            std::string button;
            bool advert;
        };
        // Top to bottom as the page runs. The heroes' box asks its second price when the first is out of
        // reach; the gold pile has only the one.
        const std::vector<Tap> taps = {
            {"AdsBonus1_Claim", true},       {"Offer_sh_chest_starter_Buy", false},
            {"GoldPack1_Buy", false},        {"OpenForPrice_lb_heroes", false},
            {"OpenForAds_lb_chest_0", true}, {"OpenForPrice_lb_chest_1", false},
            {"OpenForPrice_lb_gold", false}, {"OpenForAds_lb_gold", true},
        };
        for (const auto& tap : taps) {
            SCOPED_TRACE(tap.button);
            ScrollTo(player, tap.button);
            player.Tap(tap.button);
            if (tap.advert) {
                player.Wait("AdvertCloseButton");
                player.Advance(0.5);
                player.Tap("AdvertCloseButton");
            } else {
                // The shop says what is missing.
                player.Advance(0.3);
                EXPECT_TRUE(NoteShows(Hollowgate::Lang::Instance().GetString("lb_not_enough_crystal")));
            }
            player.Advance(3);
            EXPECT_EQ(FrontDialog(), "ShopDialog");
            EXPECT_EQ(Snapshot(), before);
            EXPECT_TRUE(player.Shown(tap.button));
        }
        EXPECT_EQ(Price("OpenForPrice_lb_heroes"), "150");
        EXPECT_FALSE(shop.IsAdsBonusAdViewed(0));
        EXPECT_TRUE(shop.PurchasedChests().empty());
        for (const char* kind : {"lb_heroes", "lb_chest_0", "lb_chest_1", "lb_gold"}) {
            EXPECT_EQ(shop.FindLootBox(kind)->OpenCounter, 0) << kind;
            EXPECT_FALSE(shop.FindLootBox(kind)->OpenForAdsTimeoutEndTime.has_value()) << kind;
        }
    }));
}

}  // namespace
}  // namespace journey
