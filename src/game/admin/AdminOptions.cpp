/*
 * Builds the table of administrator options and holds the helpers its entries run. Describe()
 * calls Build() once, and Build() pairs a title and tab with a method name, parameter types, a
 * result type and a handler for each entry. Handlers look up the game's singletons when they run,
 * not while the table is built, so describing the options needs neither a castle nor a combat.
 * Arguments arrive as a list in the order the parameters are declared, and a handler declared
 * without a result returns an empty DebugValue. The three stored switches go through Stored and
 * Store, which treat the presence of a preference key as "on".
 */
#include "game/admin/AdminOptions.h"

#include "game/admin/DebugElement.h"
#include "game/admin/ItemSlotHelper.h"
#include "game/app/AdsHelper.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/config/CombatRecords.h"
#include "game/config/Conf.h"
#include "game/config/ConfUtils.h"
#include "game/config/EquipmentRecords.h"
#include "game/config/References.h"
#include "game/screens/barracks/BarracksMediator.h"
#include "game/screens/castle/CastleManager.h"
#include "game/screens/info/UnitInfoDialogs.h"
#include "game/state/CastleEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/state/UserResourcesController.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UIHelper.h"
#include "platform/core/Log.h"
#include "platform/core/StableSort.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

using Hollowgate::DebugClass;
using Hollowgate::DebugMethod;
using Hollowgate::DebugProperty;
using Hollowgate::DebugType;
using Hollowgate::DebugValue;
using Args = std::vector<DebugValue>;

namespace {

// The stored number is not read: a key that exists means on, and a key that was never written
// means off.
bool Stored(const char* key) { return platform::Preferences::HasKey(key); }
// Off has to delete the key. Writing 0 would leave the key in place, and Stored would go on
// reporting the switch as on.
void Store(const char* key, bool on) {
    if (on) platform::Preferences::SetInt(key, 1);
    else
        platform::Preferences::DeleteKey(key);
}

// std::get throws std::bad_variant_access when the value holds another type, so these two suit
// only parameters declared as Int32 and String without the optional form. Handlers that accept a
// missing value use std::get_if instead.
std::int32_t Int(const DebugValue& value) { return std::get<std::int32_t>(value); }
const std::string& Text(const DebugValue& value) { return std::get<std::string>(value); }

// The separator goes in front of an entry only when there is text already, so three costs joined
// with ", " read "a, b, c" with nothing trailing. A null entry is written as "null" instead of
// being dereferenced, and an empty list gives an empty string.
std::string Join(const CostList& costs, const char* separator) {
    std::string text;
    for (const auto& cost : costs) {
        if (!text.empty()) text += separator;
        text += cost ? cost->ToString() : std::string("null");
    }
    return text;
}

// The reward actions log this before and after their work, so the effect on the user's storage can
// be read by comparing the two.
std::string Dump() { return UserEnv::Instance().Resources().Debug_GetStorage('\n'); }

// While a combat manager exists its generator is used, otherwise the one from ConfUtils. The
// result is a reference, so draws made through it advance that same generator and not a private
// copy.
platform::Random& RunRandom() {
    if (CombatManager::HasInstance()) return CombatManager::Instance().Random;
    return ConfUtils::Random();
}

// Shared by the three GiveReward entries, which differ only in the class of cost they pass. The
// logged argument is the cost as asked for, while the "given" list is what GiveReward filled in.
DebugValue GiveReward(const CostPtr& cost) {
    platform::Log::Info("arg: '{}:{}'", cost->Kind, cost->GetPreviewCountString(true));
    platform::Log::Info("before:\n{}", Dump());
    CostList given;
    // The result decides whether anything is shown: on false the log gets a dash and no dialog
    // opens. The storage is logged afterwards in both cases.
    if (UserEnv::Instance().GiveReward(RunRandom(), cost, &given)) {
        platform::Log::Info("given:\n{}", Join(given, "\n"));
        CanvasManager::Instance().ShowReturnsDialog(given, "", "");
    } else {
        platform::Log::Info("given: -");
    }
    platform::Log::Info("after:\n{}", Dump());
    return {};
}

// The result dialogs' sample rewards: crystals, an energy range and a gold chance, in turn.
CostList SampleRewards(std::int32_t count) {
    // Each record is rebuilt as a plain VOCost from its Kind and Count, so nothing else it carries
    // reaches the dialogs. The list is only for display; nothing is added to the user's storage
    // here.
    CostList rewards;
    for (const auto& record : ItemSlotHelper::Test_CreateDataCost(count, false, false))
        rewards.push_back(std::make_shared<VOCost>(record->Kind, record->Count));
    return rewards;
}

// Collects every equipment kind once, in the order first met across the seven lists. Repeats must
// be dropped because ChangeAllEquipments applies its delta once per returned entry: with records
// of kinds A, A, B and a delta of 5, A must gain 5 and not 10.
std::vector<std::string> EquipmentKinds() {
    std::vector<std::string> kinds;
    // The lists are reached by pointer, which avoids copying them and requires all seven to have
    // the same type.
    for (const auto* list : {&Conf::AccessoryList, &Conf::ArmorsList, &Conf::BootsList, &Conf::GlovesList,
                             &Conf::HelmetsList, &Conf::SpecialItemsList, &Conf::WeaponsList})
        for (const auto& record : *list)
            if (std::find(kinds.begin(), kinds.end(), record->Kind) == kinds.end()) kinds.push_back(record->Kind);
    return kinds;
}

// Draws masteries many times and logs how often each rarity came up, as a check of the
// distribution by eye. The draws use the combat manager's generator directly, without the fallback
// of RunRandom.
DebugValue TestGetRandomMasteries(std::int32_t iterations) {
    auto& random = CombatManager::Instance().Random;
    std::vector<std::shared_ptr<VOCombatMastery>> drawn;
    // A draw may come back empty and then adds nothing, so the counts can sum to less than
    // iterations times SELECT_MASTERY_COUNT. With zero or a negative number of iterations the loop
    // does not run and the logged list is empty.
    for (std::int32_t i = 0; i < iterations; ++i)
        if (auto masteries = CombatManager::GetRandomMasteries(random, References::SELECT_MASTERY_COUNT, std::nullopt,
                                                               std::nullopt, std::nullopt))
            drawn.insert(drawn.end(), masteries->begin(), masteries->end());
    // Groups are kept in the order their rarity was first drawn, and that order settles ties in
    // the sort below.
    std::vector<std::pair<TRarity, int>> groups;
    for (const auto& mastery : drawn) {
        auto found =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == mastery->Rarity; });
        if (found == groups.end()) groups.emplace_back(mastery->Rarity, 1);
        else
            ++found->second;
    }
    // Largest group first; the stable sort leaves equal counts in the order they were first drawn.
    // Groups (A, 2), (B, 5), (C, 2) come out as B, A, C.
    platform::StableSort(groups, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string items;
    for (const auto& [rarity, count] : groups) {
        if (!items.empty()) items += "\n";
        items += fmt::format("Rarity: {0}, Count: {1}", ToString(rarity), count);
    }
    platform::Log::Info("resStr: {}",
                        fmt::format("TestGetRandomMasteries, iterations: {0}, items:\n{1}", iterations, items));
    return {};
}

// Runs the combat's own reward calculation for a chosen level and stage without a fight being
// played. It changes the user's real storage, as the two dumps show. Unlike GiveReward, it opens
// the dialog even when the list of rewards is empty.
DebugValue CalcAndSaveRewards(bool isVictory, std::int32_t level, std::int32_t stage) {
    platform::Log::Info("before:\n{}", Dump());
    const auto rewards = Combat::Instance().CalcAndSaveRewards(isVictory, CombatStartInfo(level, stage, false));
    platform::Log::Info("rewards: {}", Join(rewards, ", "));
    platform::Log::Info("after:\n{}", Dump());
    CanvasManager::Instance().ShowReturnsDialog(rewards, "", "");
    return {};
}

// Wraps a plain function as a method with no parameters and no result; the argument list is
// ignored. The function is captured by copy, so it lives as long as the table entry.
DebugMethod Action(std::string name, std::function<void()> run) {
    return {std::move(name), {}, std::nullopt, [run](const Args&) {
                run();
                return DebugValue{};
            }};
}

// The accessors are plain function pointers, so static methods and lambdas without captures both
// fit, but a lambda that captures does not. The getter runs at each read, so the value follows the
// live state and is not fixed when the table is built.
DebugProperty Switch(std::string name, bool (*get)(), void (*set)(bool)) {
    return {std::move(name), DebugType::Bool(), [get] { return DebugValue{get()}; },
            [set](const DebugValue& value) { set(Hollowgate::DebugValueBool(value)); }};
}

void AddDialogs(DebugClass& options) {
    const std::string tab = AdminOptions::Dialogs;
    options.Method({"Show AdminChangeCostDialog", tab, ""},
                   Action("ShowAdminChangeCostDialog", [] { CanvasManager::Instance().ShowAdminChangeCostDialog(); }));
    // Shown as the dungeon's win shows it, but without counting a showing of the request.
    options.Method({"ShowRateApp", tab, ""},
                   Action("ShowRateApp", [] { CanvasManager::Instance().ShowRateAppDialog(false); }));
    // The close callback only logs, which lets the tester see that it was called.
    options.Method({"ShowAlert", tab, ""}, {"ShowAlert",
                                            {{"header", DebugType::String()}, {"body", DebugType::String()}},
                                            std::nullopt,
                                            [](const Args& a) {
                                                CanvasManager::Instance().ShowAlert(Text(a[0]), Text(a[1]), [] {
                                                    platform::Log::Info("onCloseClick");
                                                });
                                                return DebugValue{};
                                            }});
    // Each answer writes a different line, so the log tells which of the two callbacks ran.
    options.Method({"ShowYesNoAlert", tab, ""}, {"ShowYesNoAlert",
                                                 {{"header", DebugType::String()}, {"body", DebugType::String()}},
                                                 std::nullopt,
                                                 [](const Args& a) {
                                                     CanvasManager::Instance().ShowYesNoAlert(
                                                         Text(a[0]), Text(a[1]),
                                                         [] { platform::Log::Info("onYesClick"); },
                                                         [] { platform::Log::Info("onNoClick"); }, false);
                                                     return DebugValue{};
                                                 }});
    options.Method(
        {"Barracks: Force Show ReturnsDlg", tab, ""},
        {"BarracksForceShowReturnsDlg", {{"value", DebugType::Bool(true)}}, DebugType::Bool(), [](const Args& a) {
             // Reading and writing share this method. When the argument holds no bool, get_if
             // returns null, the flag stays as it was and only its present value is returned.
             // Several entries in Build() follow the same pattern.
             if (const auto* value = std::get_if<bool>(&a[0])) {
                 BarracksMediator::ForceShowReturnsDlg = *value;
                 UIHelper::FlightText(fmt::format("ForceShowReturnsDlg: {0}", *value ? "True" : "False"));
             }
             return DebugValue{BarracksMediator::ForceShowReturnsDlg};
         }});
    options.Method({"ShowBarracksDialog", tab, ""},
                   {"ShowBarracksDialog", {{"heroKind", DebugType::String()}}, std::nullopt, [](const Args& a) {
                        // The castle is checked before the dialog is asked for, so outside it the
                        // action ends in an exception with a readable message and no dialog is
                        // opened.
                        if (!CastleManager::HasInstance())
                            throw std::runtime_error("the barracks open only in the castle");
                        CanvasManager::Instance().ShowBarracksDialog(Text(a[0]));
                        return DebugValue{};
                    }});
    options.Method({"Show HeroExtraInfo Dialog", tab, ""},
                   {"ShowHeroExtraInfoDialog", {{"unitKind", DebugType::String()}}, std::nullopt, [](const Args& a) {
                        // Open dialogs of this class are closed first, so repeated runs do not
                        // stack one on another. A handle whose dialog is gone gives null, and
                        // dynamic_cast turns both null and dialogs of other classes into null, so
                        // those are passed over.
                        for (const auto& handle : BaseDialog::List())
                            if (auto* open = dynamic_cast<HeroExtraInfoDialog*>(handle.TryGet())) open->Close();
                        CanvasManager::Instance().ShowHeroExtraInfoDialog(Text(a[0]));
                        return DebugValue{};
                    }});
    options.Method({"Show AttemptDefeatCombat Dialog", tab, ""}, Action("ShowAttemptDefeatCombatDialog", [] {
                       CanvasManager::Instance().ShowAttemptDefeatCombatDialog(nullptr);
                   }));
    options.Method(
        {"Show FullDefeatCombat Dialog", tab, ""},
        {"ShowFullDefeatCombatDialog", {{"rewardsCount", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
             // The rewards are samples made to the requested length, to see how the dialog lays
             // them out.
             CanvasManager::Instance().ShowFullDefeatCombatDialog(nullptr, SampleRewards(Int(a[0])));
             return DebugValue{};
         }});
    options.Method(
        {"Show LevelVictory CombatDialog", tab, ""},
        {"ShowLevelVictoryCombatDialog", {{"rewardsCount", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
             CanvasManager::Instance().ShowLevelVictoryCombatDialog(nullptr, SampleRewards(Int(a[0])));
             return DebugValue{};
         }});
    options.Method({"Show StageVictory CombatDialog", tab, ""}, Action("ShowStageVictoryCombatDialog", [] {
                       CanvasManager::Instance().ShowStageVictoryCombatDialog(nullptr);
                   }));
    options.Method({"Show RegionMap Dialog", tab, ""},
                   {"ShowRegionMapDialog", {{"regionNumber", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
                        CanvasManager::Instance().ShowRegionMapDialog(Int(a[0]));
                        return DebugValue{};
                    }});
}

// These entries change the current user through UserEnv. The typed kind and numbers are handed on
// as entered, so any limits are those that UserEnv and the cost classes apply.
void AddUser(DebugClass& options) {
    const std::string tab = AdminOptions::User;
    options.Method({"ChangeEnergy", tab, ""},
                   {"ChangeEnergy", {{"delta", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
                        UserEnv::Instance().Energy().Change(Int(a[0]));
                        return DebugValue{};
                    }});
    options.Method(
        {"ChangeCost", tab, ""},
        {"ChangeCost", {{"kind", DebugType::String()}, {"delta", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
             UserEnv::Instance().ChangeCost(Text(a[0]), Int(a[1]));
             return DebugValue{};
         }});
    options.Method({"ChangeCostFlag", tab, ""},
                   {"ChangeCostFlag",
                    {{"kind", DebugType::String()}, {"count", DebugType::Int32()}, {"isDec", DebugType::Bool()}},
                    std::nullopt,
                    [](const Args& a) {
                        // This entry wraps the kind and count in a VOCost and passes the flag
                        // along, so it exercises a different overload from the ChangeCost entry
                        // above.
                        UserEnv::Instance().ChangeCost(VOCost(Text(a[0]), Int(a[1])), std::get<bool>(a[2]));
                        return DebugValue{};
                    }});
    options.Method({"ChangeAllEquipments", tab, ""},
                   {"ChangeAllEquipments", {{"delta", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
                        // The same delta is applied to each distinct kind, so a negative number
                        // takes away across all equipment just as a positive one adds.
                        for (const auto& kind : EquipmentKinds()) UserEnv::Instance().ChangeCost(kind, Int(a[0]));
                        return DebugValue{};
                    }});
    options.Method({"GiveReward_Fixed", tab, ""},
                   {"GiveReward_Fixed",
                    {{"kind", DebugType::String()}, {"count", DebugType::Int32()}},
                    std::nullopt,
                    [](const Args& a) { return GiveReward(std::make_shared<VOCost>(Text(a[0]), Int(a[1]))); }});
    // The bounds reach VORangeCost in the order typed, and GiveReward logs both the range asked
    // for and what it turned into.
    options.Method(
        {"GiveReward_Range", tab, ""},
        {"GiveReward_Range",
         {{"kind", DebugType::String()}, {"min", DebugType::Int32()}, {"max", DebugType::Int32()}},
         std::nullopt,
         [](const Args& a) { return GiveReward(std::make_shared<VORangeCost>(Text(a[0]), Int(a[1]), Int(a[2]))); }});
    options.Method(
        {"GiveReward_Chance", tab, ""},
        {"GiveReward_Chance",
         {{"kind", DebugType::String()}, {"count", DebugType::Int32()}, {"chance", DebugType::Int32()}},
         std::nullopt,
         [](const Args& a) { return GiveReward(std::make_shared<VOChanceCost>(Text(a[0]), Int(a[1]), Int(a[2]))); }});
    options.Method({"CalcAndSaveRewards", tab, ""},
                   {"CalcAndSaveRewards",
                    {{"isVictory", DebugType::Bool()}, {"level", DebugType::Int32()}, {"stage", DebugType::Int32()}},
                    std::nullopt,
                    [](const Args& a) { return CalcAndSaveRewards(std::get<bool>(a[0]), Int(a[1]), Int(a[2])); }});
}

// Starts from a class with no methods or properties and fills it in. It is meant to run once, from
// Describe(); a new option needs only another Method or Property call here or in the two Add
// functions.
DebugClass Build() {
    DebugClass options{"AdminOptions", {}, {}};
    options.Method(
        {"Default Rewarded Video Placement", AdminOptions::Ads, ""},
        {"DefaultRewardedVideoPlacement", {{"value", DebugType::String()}}, DebugType::String(), [](const Args& a) {
             // Missing or empty text leaves the placement unchanged, so running the entry with no
             // value is a way to read it.
             if (const auto* value = std::get_if<std::string>(&a[0]); value != nullptr && !value->empty()) {
                 AdsHelper::DefaultRewardedVideoPlacement = *value;
                 platform::Log::Info("def place: '{}'", *value);
             }
             return DebugValue{AdsHelper::DefaultRewardedVideoPlacement};
         }});
    options.Method({"MaxMapCompletedIndex", AdminOptions::Castle, ""},
                   {"MaxMapCompletedIndex", {{"value", DebugType::Int32(true)}}, DebugType::Int32(), [](const Args& a) {
                        // The value returned is read back from CastleEnv after the change, so the
                        // panel shows what was really stored and not what was typed.
                        if (const auto* value = std::get_if<std::int32_t>(&a[0]))
                            CastleEnv::Instance().Cheat_SetMapCompleted(*value);
                        return DebugValue{CastleEnv::Instance().MaxMapCompletedIndex()};
                    }});
    AddDialogs(options);
    options.Method({"Test GetRandomMasteries", AdminOptions::TestData, ""},
                   {"TestGetRandomMasteries", {{"iterations", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
                        return TestGetRandomMasteries(Int(a[0]));
                    }});
    options.Method({"Reset Shop All", "Reset", ""}, Action("ResetShopAll", [] {
                       ShopEnv::Instance().Debug_ResetAll();
                       platform::Log::Info("ok res sh all");
                   }));
    options.Method({"TimeScale", "", ""},
                   {"TimeScale", {{"value", DebugType::Float(true)}}, DebugType::Float(), [](const Args& a) {
                        // The scale is set through Combat but read from the platform's clock, so
                        // the result is the scale in force at that moment, whoever set it last.
                        if (const auto* value = std::get_if<float>(&a[0])) Combat::SetTimeScale(*value);
                        return DebugValue{platform::Time::TimeScale()};
                    }});
    options.Method({"Set Show Cheats", "", ""},
                   {"SetShowCheats", {{"show", DebugType::Bool(true)}}, DebugType::Bool(), [](const Args& a) {
                        // The log line reads the flag back after setting it, so it reports the
                        // state that took hold.
                        if (const auto* show = std::get_if<bool>(&a[0])) {
                            DebugElement::SetIsShowCheats(*show);
                            platform::Log::Info("Show Cheats: {0}", DebugElement::IsShowCheats() ? "True" : "False");
                        }
                        return DebugValue{DebugElement::IsShowCheats()};
                    }});
    options.Method({"ForwardTime", "", ""},
                   {"ForwardTime", {{"delta", DebugType::Int32()}}, std::nullopt, [](const Args& a) {
                        UserEnv::Instance().Cheat_ForwardTime(Int(a[0]));
                        return DebugValue{};
                    }});
    AddUser(options);
    options.Method({"Save Game", "Gameplay", ""}, Action("SaveGame", [] { SaveManager::Instance().Save(true); }));
    // The reset is started and not waited for: Forget() drops its result, so the handler may
    // return while the reset is still going on.
    options.Method({"Reset Game", "Gameplay", ""},
                   Action("ResetGame", [] { SaveManager::Instance().ResetGame().Forget(); }));
    options.Method({"Change Defeats", "Gameplay", ""},
                   {"ChangeDefeats", {{"value", DebugType::UInt32()}}, std::nullopt, [](const Args& a) {
                        // The counter is stored as a signed number; a value beyond its range saturates.
                        const auto value = std::get<std::uint32_t>(a[0]);
                        // A value of 5 passes unchanged, while 3000000000 is cut to 2147483647.
                        // The limit must be applied before the cast, which would otherwise turn
                        // 3000000000 into -1294967296.
                        UserEnv::Instance().AdminChangeDefeatCounter(
                            static_cast<std::int32_t>(std::min<std::uint32_t>(value, INT32_MAX)));
                        return DebugValue{};
                    }});

    // This switch and the next two are backed by preferences, so they keep their state between
    // runs of the game.
    options.Property({"Debug Overlay", "Gameplay", ""},
                     Switch("DebugOverlay", AdminOptions::DebugOverlay, AdminOptions::SetDebugOverlay));
    options.Property({"Disable Tutorial", "Gameplay", ""},
                     Switch("DisableTutorial", AdminOptions::DisableTutorial, AdminOptions::SetDisableTutorial));
    options.Property({"Full Combat Log", "Gameplay", ""},
                     Switch("FullCombatLog", AdminOptions::FullCombatLog, AdminOptions::SetFullCombatLog));
    // This one reads and writes a static of AdsHelper directly, and the switch itself stores
    // nothing in the preferences.
    options.Property({"Check Ads For Ready", AdminOptions::Ads, ""},
                     Switch(
                         "CheckAdsForReady", [] { return AdsHelper::CheckAdsForReady; },
                         [](bool on) { AdsHelper::CheckAdsForReady = on; }));
    return options;
}

}  // namespace

bool AdminOptions::DebugOverlay() { return Stored(DebugOverlayKey); }
// The preference is written first and then applied to the overlay on screen. With no canvas
// manager or no overlay alive, only the preference changes, so the setting can be made at any
// time.
void AdminOptions::SetDebugOverlay(bool on) {
    Store(DebugOverlayKey, on);
    if (CanvasManager::HasInstance())
        if (auto* overlay = CanvasManager::Instance().debugOverlay.TryGet()) overlay->SetActive(on);
}
bool AdminOptions::DisableTutorial() { return Stored(DisableTutorialKey); }
// Only the preference is written and no live object is told, so a change is noticed the next time
// DisableTutorial() is asked. The combat log switch below works the same way.
void AdminOptions::SetDisableTutorial(bool on) { Store(DisableTutorialKey, on); }
bool AdminOptions::FullCombatLog() { return Stored(FullCombatLogKey); }
void AdminOptions::SetFullCombatLog(bool on) { Store(FullCombatLogKey, on); }

// The local static is built on the first call, and C++ guarantees that this happens once even if
// several threads arrive together. Later calls return the same object, so callers may keep the
// reference.
const DebugClass& AdminOptions::Describe() {
    static const DebugClass options = Build();
    return options;
}

}  // namespace Game
