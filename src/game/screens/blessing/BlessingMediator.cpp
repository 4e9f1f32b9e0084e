/*
 * Turns the configuration rows and the player's blessing state into a dialog snapshot, and turns
 * button presses into activations. Showing the dialog assigns a first snapshot. Free and crystal
 * presses share one handler that checks the selection, takes the price if there is one and
 * activates, while the advert press activates from the reward callback. All of these meet in the
 * static ActivateMainBonus, which changes BlessingEnv and then reports to statistics. The snapshot
 * is rebuilt afterwards from the new state, so the activation has to come before Assign.
 */
#include "game/app/AdsHelper.h"
#include "game/app/StatisticsManager.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/Conf.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/config/VOCost.h"
#include "game/screens/blessing/BlessingDialog.h"
#include "game/screens/castle/Castle.h"
#include "game/state/BlessingEnv.h"
#include "game/state/UserEnv.h"
#include "game/state/UserResourcesController.h"
#include "game/ui/LangHelper.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "hollowgate/core/Hollowgate.h"
#include "hollowgate/lang/Lang.h"
#include "platform/core/Log.h"
#include "platform/core/StableSort.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {

namespace {

// Shared by the advert request and the statistics event, so changing it alters both.
constexpr const char* Placement = "BlessingDlg";

// Used for the error text only. Doubled braces print as single ones, so a kind at level 3 of 10
// reads {ad_damage 3 10}, and a bonus that was never filled reads { 0 0}.
std::string Describe(const MainBonusData& data) {
    return fmt::format("{{{} {} {}}}", data.Kind, data.Level, data.MaxLevel);
}

}  // namespace

// The figures alone, for the main cards. An effect whose first value is 10 with a drops bonus of 5
// gives "+10%, +5%"; drops alone give "+5%"; a row with neither gives an empty string.
std::string BlessingMediator::GetBlessingShortDesc(const VOBlessingBonus& bonus) {
    std::string text;
    if (bonus.EffectDesc) {
        const auto& values = bonus.EffectDesc->Values;
        text = "+" + (values && !values->empty() ? values->front() : std::string()) + "%";
        if (bonus.DropsBonus > 0) text += ", " + fmt::format("+{0}%", bonus.DropsBonus);
    } else if (bonus.DropsBonus > 0) {
        text = fmt::format("+{0}%", bonus.DropsBonus);
    }
    return text;
}

// The full wording, used for the extra rows. The drops sentence is the whole result when the row
// has no effect; otherwise it follows the effect's text after a comma. A drops bonus of zero or
// less adds nothing.
std::string BlessingMediator::GetBlessingDesc(const VOBlessingBonus& bonus) {
    const auto& lang = Hollowgate::Lang::Instance();
    const std::string drops =
        bonus.DropsBonus > 0 ? lang.getReplaceString("drops_bonus_desc", "__VALUE__", std::to_string(bonus.DropsBonus))
                             : std::string();
    if (!bonus.EffectDesc) return drops;
    std::string text = LangHelper::GetEffectDesc(*bonus.EffectDesc);
    if (!drops.empty()) text += ", " + drops;
    return text;
}

BlessingDialogData BlessingMediator::GetDialogData() {
    auto& env = BlessingEnv::Instance();
    std::vector<std::shared_ptr<VOBlessingBonus>> mains;
    std::vector<std::shared_ptr<VOBlessingBonus>> extras;
    // The conditional yields one of the two vectors itself, not a copy, so each row lands in
    // exactly one list.
    for (const auto& row : Conf::BlessingBonuses) (row->IsMainBonus() ? mains : extras).push_back(row);
    const int cur = env.ActivationsCounter();
    const int max = env.GetMaxActivations();
    const bool hasActive = env.HasActiveMainBonus();
    // The kind is dereferenced only when a bonus is active; otherwise it stays empty and hasActive
    // guards its use below.
    const std::string active = hasActive ? *env.ActiveMainBonusKind() : std::string();

    BlessingDialogData data;
    data.CurActivations = cur;
    data.MaxActivations = max;
    data.ActivationPrice = References::BLESSING_ACTIVATION_PRICE;
    for (const auto& row : extras) {
        ExtraBonusData extra;
        extra.Kind = row->Kind;
        extra.Desc = GetBlessingDesc(*row);
        extra.RequiredActivations = row->Requirement;
        // Reaching the threshold exactly is enough: a requirement of 10 is closed at 9 activations
        // and open at 10.
        extra.IsOpened = cur >= row->Requirement;
        extra.IsActive = extra.IsOpened && hasActive;
        data.ExtraBonuses.push_back(std::move(extra));
    }
    // A stable sort, so rows that share a threshold don't change places between redraws.
    platform::StableSort(data.ExtraBonuses,
                         [](const auto& a, const auto& b) { return a.RequiredActivations < b.RequiredActivations; });

    // The configuration has a row for each level, so a kind occurs many times. Collecting the
    // distinct kinds first makes each card get built once.
    std::vector<std::string> kinds;
    for (const auto& row : mains)
        if (std::find(kinds.begin(), kinds.end(), row->Kind) == kinds.end()) kinds.push_back(row->Kind);
    // These record which cards were filled, so a kind absent from the configuration is noticed
    // after the loop.
    bool damage = false;
    bool defence = false;
    bool drops = false;
    for (const auto& kind : kinds) {
        MainBonusData bonus;
        bonus.Kind = kind;
        bonus.Level = env.GetMainBonus(kind).Level;
        for (const auto& row : mains)
            if (row->Kind == kind) bonus.MaxLevel = std::max(bonus.MaxLevel, row->Level);
        const bool isActive = hasActive && kind == active;
        bonus.BlessingActivationStatus = isActive    ? BlessingActivationStatus::Active
                                         : hasActive ? BlessingActivationStatus::Inactive
                                                     : BlessingActivationStatus::None;
        bonus.IsSelected = isActive;
        // An inactive card tells what its next activation gives, the active one what it gives now.
        const int described = !isActive && bonus.Level < bonus.MaxLevel ? bonus.Level + 1 : bonus.Level;
        const VOBlessingBonus* found = nullptr;
        for (const auto& row : mains)
            if (row->Kind == kind && row->Level == described) {
                // The search goes on after a match so that a duplicated level is reported instead
                // of the first row silently winning.
                if (found != nullptr)
                    throw std::logic_error(
                        fmt::format("BlessingMediator: {} has two rows of level {}", kind, described));
                found = row.get();
            }
        if (found == nullptr)
            throw std::logic_error(fmt::format("BlessingMediator: {} has no row of level {}", kind, described));
        bonus.Desc = GetBlessingShortDesc(*found);
        // These literals tie configuration kinds to the three cards. A new main kind needs a card
        // and a branch here, or every attempt to build the snapshot throws.
        if (kind == "ad_damage") {
            data.MainBonusDamage = std::move(bonus);
            damage = true;
        } else if (kind == "ad_defence") {
            data.MainBonusDefence = std::move(bonus);
            defence = true;
        } else if (kind == "ad_resources") {
            data.MainBonusDrops = std::move(bonus);
            drops = true;
        } else {
            throw ArgumentOutOfRangeError("kind", kind);
        }
    }
    if (!damage || !defence || !drops)
        throw std::logic_error(fmt::format("BlessingMediator: Main bonus null: {0} {1} {2}",
                                           Describe(data.MainBonusDamage), Describe(data.MainBonusDefence),
                                           Describe(data.MainBonusDrops)));
    return data;
}

// Null buttons are skipped. The actions capture a bare this, so OnRemove must detach them before
// the mediator is destroyed.
void BlessingMediator::OnInit(BlessingDialog& dialog) {
    auto wire = [this](UIButton* button, std::function<void()> action) {
        if (button != nullptr) _listeners.emplace_back(button, button->Clicked().Add(std::move(action)));
    };
    wire(dialog.AdBonusActivationButton(), [this] { OnAdBonusActivationButtonClicked(); });
    wire(dialog.CurrencyBonusActivationButton(), [this] { OnCurrencyBonusActivationButtonClicked(); });
    wire(dialog.FreeBonusActivationButton(), [this] { OnFreeBonusActivationButtonClicked(); });
    // Other players never get these listeners, and each cheat handler checks the right again for
    // itself.
    if (Hollowgate::Hollowgate::IsAdmin()) {
        wire(dialog.m_CheatDeactivateMainBonusButton.TryGet(), [this] { CheatDeactivateMainBonus(); });
        wire(dialog.m_CheatActivateNTimesMainBonusButton.TryGet(), [this] { CheatActivateNTimesMainBonus(); });
        wire(dialog.m_CheatActivateToPreMaxMainBonusButton.TryGet(), [this] { CheatActivateToPreMaxMainBonus(); });
    }
}

void BlessingMediator::OnRemove() {
    // A button that is already gone needs no detaching. Clearing the list afterwards makes a
    // second call harmless.
    for (auto& [button, id] : _listeners)
        if (auto* live = button.TryGet()) live->Clicked().Remove(id);
    _listeners.clear();
}

void BlessingMediator::OnShow() { Assign(); }

void BlessingMediator::Assign() {
    // With the dialog gone nothing is built at all, so a late call costs nothing.
    if (auto* dialog = Dialog.TryGet()) dialog->Assign(GetDialogData());
}

void BlessingMediator::OnFreeBonusActivationButtonClicked() {
    // Asked again on the press, since the right to a free activation may have changed after the
    // button was drawn.
    if (!BlessingDialog::CanFreeActivation()) {
        Hollowgate::Hollowgate::ReportError("BlessingMed", "cant free act..");
        return;
    }
    HandleBonusActivationButtonClicked(nullptr, StatisticsManager::Reason_BtPrice_Free);
}

void BlessingMediator::OnCurrencyBonusActivationButtonClicked() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    // Charges the price held in the dialog's own snapshot, not one read afresh from the
    // configuration.
    HandleBonusActivationButtonClicked(dialog->Data.ActivationPrice, StatisticsManager::Reason_BtPrice_Resource);
}

void BlessingMediator::OnAdBonusActivationButtonClicked() {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    auto* selected = dialog->GetSelectedMainBonus();
    if (selected == nullptr) {
        platform::Log::Debug("stop, null selectedMainBonus");
        dialog->PlayShakeMainBonuses();
        return;
    }
    // The reward belongs to the player even when it arrives after the dialog has closed; only a live
    // view is redrawn.
    const std::string kind = selected->Data.Kind;
    // A weak reference, so a waiting advert doesn't keep the mediator alive. If it has gone, the
    // activation still happens and only the redraw is skipped.
    std::weak_ptr<BlessingMediator> self = weak_from_this();
    AdsHelper::ShowRewardedVideo(
        [kind, self] {
            ActivateMainBonus(kind, StatisticsManager::Reason_BtPrice_AdsRewardedVideo);
            if (auto mediator = self.lock()) mediator->Assign();
        },
        Placement);
}

void BlessingMediator::HandleBonusActivationButtonClicked(std::shared_ptr<const VOCost> activationPrice,
                                                          const std::string& reason) {
    auto* dialog = Dialog.TryGet();
    if (dialog == nullptr) return;
    auto* selected = dialog->GetSelectedMainBonus();
    // Checked before any payment, so a press without a chosen card costs nothing.
    if (selected == nullptr) {
        platform::Log::Debug("stop, null selectedMainBonus");
        dialog->PlayShakeMainBonuses();
        return;
    }
    if (activationPrice) {
        auto& user = UserEnv::Instance();
        // The order is check, charge, activate: when resources fall short the method returns with
        // neither the balance nor the bonus changed.
        if (!user.Resources().IsEnough(*activationPrice)) {
            // The castle switches to the shop of the missing resource, which closes this dialog.
            Castle::Instance().ChangeCastleMode(CastleSceneVariant::Shop, activationPrice->Kind);
            return;
        }
        user.ChangeCost(*activationPrice, true);
    }
    ActivateMainBonus(*selected, reason);
    Assign();
}

void BlessingMediator::ActivateMainBonus(BlessingMainBonus& card, const std::string& buttonType) {
    ActivateMainBonus(card.Data.Kind, buttonType);
}

// The counter is read after the activation, so the event carries the count as it stands
// afterwards. buttonType goes out as the reason: free, resource, advert, or "ch" for cheats.
void BlessingMediator::ActivateMainBonus(const std::string& kind, const std::string& buttonType) {
    auto& env = BlessingEnv::Instance();
    env.ActivateMainBonus(kind);
    StatisticsManager::SendFactToStat(
        Placement, "ActivateMainBonus", std::nullopt, false,
        {{"kind", kind}, {"reason", buttonType}, {"counter", std::to_string(env.ActivationsCounter())}});
}

void BlessingMediator::DeactivateMainBonus() { BlessingEnv::Instance().DeactivateMainBonus(); }

void BlessingMediator::CheatDeactivateMainBonus() {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::logic_error("BlessingMediator: administrators only");
    DeactivateMainBonus();
    Assign();
}

void BlessingMediator::CheatActivateNTimesMainBonus() {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::logic_error("BlessingMediator: administrators only");
    auto* dialog = Dialog.TryGet();
    auto* selected = dialog != nullptr ? dialog->GetSelectedMainBonus() : nullptr;
    if (selected == nullptr) return;
    // Taken before the loop, which then works on the state by kind alone and leaves the dialog
    // untouched until the single redraw at the end.
    const std::string kind = selected->Data.Kind;
    for (int i = 0; i < 5; ++i) {
        // Ends the running bonus first, so every round activates from the inactive state. Each of
        // the five rounds also sends its own statistics event.
        DeactivateMainBonus();
        ActivateMainBonus(kind, "ch");
    }
    Assign();
}

void BlessingMediator::CheatActivateToPreMaxMainBonus() {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::logic_error("BlessingMediator: administrators only");
    auto* dialog = Dialog.TryGet();
    auto* selected = dialog != nullptr ? dialog->GetSelectedMainBonus() : nullptr;
    if (selected == nullptr) return;
    const std::string kind = selected->Data.Kind;
    const int max = selected->Data.MaxLevel;
    auto& env = BlessingEnv::Instance();
    // Stops one level short of the top so that the last step can be tried by hand. With a maximum
    // of 10, a bonus at level 7 takes two rounds, to 8 and then 9; one already at 9 or 10 takes
    // none. The level is read from the state each time, and the loop ends only because activation
    // raises it.
    while (env.GetMainBonus(kind).Level < max - 1) {
        DeactivateMainBonus();
        ActivateMainBonus(kind, "ch");
    }
    Assign();
}

}  // namespace Game
