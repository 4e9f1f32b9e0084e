/*
 * Plays one round from the start of the unit controllers to a CombatRoundOutcome, and updates the
 * run's coins, tries and level on the way. PlayAsync runs the controllers beside a timeout,
 * decides the winner by whether an enemy is left alive, and hands over to Victory or Defeat, which
 * change CombatEnv and show the dialogs. Two tokens can end the fighting: the caller's ct, which
 * also makes the outcome Cancelled, and the manager's own, which is renewed after each round.
 * Because a dialog can stay open while the scene goes, ct is checked again after each wait.
 */
#include "game/combat/run/CombatManager.h"

#include "game/app/SoundManager.h"
#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/ai/UnitController.h"
#include "game/combat/effects/EffectDesc.h"
#include "game/combat/effects/EffectFactory.h"
#include "game/combat/run/Combat.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/Conf.h"
#include "game/config/LevelRecords.h"
#include "game/config/References.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <cmath>
#include <stdexcept>

namespace Game {

namespace {

// Completes when the action handed to a dialog has run; false when the token ended the wait first.
struct DialogClosed {
    // The event and the flag are shared with the action, so a dialog that still holds the action
    // after the waiting coroutine has ended touches live objects.
    std::shared_ptr<platform::Event<>> event = std::make_shared<platform::Event<>>();
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    std::function<void()> Action() const {
        return [event = event, done = done] {
            *done = true;
            event->Raise();
        };
    }
    platform::Task<bool> Wait(platform::CancellationToken ct) const {
        // The dialog may have closed before anyone waits. Its event is not raised again for a late
        // listener, so the flag answers instead.
        if (*done) return platform::Task<bool>::FromResult(true);
        return BaseDialog::WaitForEvent(*event, ct);
    }
};

}  // namespace

// Creates the first token source, so a round has one to link to from the start.
CombatManager::CombatManager() { RenewCombatCancellation(); }

void CombatManager::Init() {
    _combatEnv = platform::Handle<Game::CombatEnv>(&CombatEnv::Instance());
    // The dungeon and the HUD are optional: without their instance the handle stays empty.
    _dungeonEnv = DungeonEnv::HasInstance() ? platform::Handle<Game::DungeonEnv>(&DungeonEnv::Instance()) : nullptr;
    _combatUI = Combat::HasInstance() ? Combat::Instance().CombatUIHandle() : nullptr;
}

CombatUI* CombatManager::HUD() const {
    // Falls back to the scene's combat when Init has found no HUD or has not run yet.
    if (_combatUI) return _combatUI.TryGet();
    return Combat::HasInstance() ? Combat::Instance().CombatUI() : nullptr;
}

bool CombatManager::RandomTestPercent(int percent) {
    // Returns before drawing, so a chance of zero or less does not advance the random sequence.
    // With a draw from 0 to 99, a chance of 30 passes on 0 to 29.
    if (percent <= 0) return false;
    return Random.Next(100) < percent;
}

bool CombatManager::RandomTestPercent(float percent) {
    if (percent <= 0.0f) return false;
    // The real-valued draw keeps fractions of a percent meaningful: 0.5 passes only on draws below
    // 0.5.
    return Random.NextDouble() * 100.0 < static_cast<double>(percent);
}

int CombatManager::Coins() const { return CombatEnv::Instance().Coins(); }

void CombatManager::ChangeCoins(int delta) {
    auto& env = CombatEnv::Instance();
    env.ChangeCoins(delta);
    // The HUD gets the balance as the env holds it after the change. It may be absent, in which
    // case the coins still change.
    if (auto* hud = HUD()) hud->SetCoins(env.Coins());
    SyncCanvasButtons();
}

void CombatManager::RenewCombatCancellation() {
    // The old token is cancelled before it is replaced, so whatever still listens to it ends and
    // cannot run on into the next round.
    if (_combatCancellationToken) {
        _combatCancellationToken->Cancel();
        _combatCancellationToken->Dispose();
    }
    _combatCancellationToken.emplace();
}

void CombatManager::ReleaseInstance() {
    if (_combatCancellationToken && !_combatCancellationToken->IsCancellationRequested())
        _combatCancellationToken->Cancel();
    Singleton<CombatManager>::ReleaseInstance();
}

platform::Task<CombatRoundOutcome> CombatManager::PlayAsync(platform::CancellationToken ct) {
    // One round at a time: the flag is cleared on each way out below, before the dialogs of
    // Victory or Defeat open.
    if (_isPlaying) throw std::logic_error("Combat is already playing");
    _isPlaying = true;
    auto& env = CombatEnv::Instance();
    CombatStartInfo start;
    if (env.InDungeon()) {
        // The env counts maps and levels from 0, the start info from 1: map 0, level 2 is passed
        // on as 1 and 3. A dungeon has no map and passes -1.
        start = CombatStartInfo(-1, env.CurrentLevel() + 1, true);
    } else {
        start = CombatStartInfo(env.CurrentMap() + 1, env.CurrentLevel() + 1, false);
        if (StatisticsManager::HasInstance())
            StatisticsManager::Instance().TrySendStatisticsMapStage(StatisticsMapStage::StartLevel, start.Level,
                                                                    start.Stage);
    }
    CombatEndInfo end;

    if (TutorialManager::HasInstance()) {
        auto& tutorial = TutorialManager::Instance();
        tutorial.TryCompleteCombatStep(CombatTutorialStep::StartCombat);
        if (tutorial.TryCompleteCombatStep(CombatTutorialStep::StartSecondCombat) &&
            tutorial.CombatCurrentStep() != CombatTutorialStep::Completed) {
            // Cleared before the throw, since otherwise the guard at the top would refuse the next
            // attempt to play.
            _isPlaying = false;
            throw std::logic_error("TutorialStep.Completed is expected");
        }
    }
    SyncCanvasButtons();

    std::vector<platform::Task<void>> controllers;
    for (Unit* unit : UnitManager::Instance().GetUnits()) {
        auto found = _unitControllers.find(unit->ObjectIndex());
        // A unit without a controller takes no part in the wait, though it still counts when the
        // winner is decided.
        if (found == _unitControllers.end()) continue;
        controllers.push_back(found->second->RunController());
    }
    // Linked to both tokens, and cancelled by hand below, so the timeout ends with the round
    // whichever way that comes about.
    auto round = platform::CancellationTokenSource::CreateLinked(ct, CombatCancellationToken());
    RunTimeoutHandler(round.Token()).Forget();
    try {
        // The round lasts until the last controller has finished. A cancellation is swallowed so
        // that the clean-up below still runs.
        co_await platform::WhenAll(std::move(controllers));
    } catch (const platform::OperationCanceled&) {
    }
    // Stops the timeout handler, which would otherwise go on to put its effects on units after the
    // fight is decided.
    round.Cancel();
    round.Dispose();
    // The controllers also end when the scene goes: the round is then over without a result, and the board
    // it would read may be gone with the scene.
    if (ct.IsCancellationRequested() || !UnitManager::HasInstance()) {
        // Leaves the manager ready for another round even though this one has no result.
        RenewCombatCancellation();
        _isPlaying = false;
        co_return CombatRoundOutcome{CombatRoundResult::Cancelled, start, end};
    }

    // Both sides falling in the same tick counts as a win.
    const bool victory = !UnitManager::Instance().HasAliveTeam(UnitTeam::TeamEnemy);
    // The test looks at the enemy side alone, so a round that ends with an enemy still alive is a
    // defeat, even if player units live too.
    if (SoundManager::HasInstance())
        SoundManager::Instance().PlayOneShot(victory ? mapVictorySoundEvent : mapDefeatSoundEvent);
    RenewCombatCancellation();
    _isPlaying = false;

    const UnitTeam winners = victory ? UnitTeam::TeamPlayer : UnitTeam::TeamEnemy;
    // The victory animations are started and not awaited; the pause below gives them time to show.
    for (const auto& unit : UnitManager::Instance().GetUnitsShared())
        if (unit && !unit->IsDestroyed() && unit->Team() == winners) unit->PlayVictory().Forget();

    try {
        // The pause is in scaled time: at a time scale of 2 it lasts half a real second.
        // Cancelling it only cuts it short, and ct is checked after the buttons are updated.
        co_await platform::Delay(1.0, platform::TimeKind::Scaled, ct);
    } catch (const platform::OperationCanceled&) {
    }
    SyncCanvasButtons();
    if (ct.IsCancellationRequested()) co_return CombatRoundOutcome{CombatRoundResult::Cancelled, start, end};

    if (victory) co_return co_await Victory(start, end, ct);
    co_return co_await Defeat(start, end, ct);
}

platform::Task<CombatRoundOutcome> CombatManager::Defeat(CombatStartInfo start, CombatEndInfo end,
                                                         platform::CancellationToken ct) {
    auto& env = CombatEnv::Instance();
    // A lost round still pays coins. They are added before the resurrection offer, so they stay
    // whatever the player chooses.
    ChangeCoins(References::COMBAT_LOSE_COIN_REWARD);
    env.ChangeTries(-1);
    if (auto* hud = HUD()) hud->SetHealth(env.Tries());

    // The offer comes when the last try is gone and no resurrection has been used in this run.
    if (env.Tries() < 1 && !env.WasResurrection()) {
        // Leaving the game at this offer ends the run: the castle no longer counts it as in progress.
        if (CastleEnv::HasInstance()) CastleEnv::Instance().SetCombat(false, true);
        DialogClosed closed;
        // Shared because the dialog's callback writes it and may outlive this coroutine.
        auto resurrected = std::make_shared<bool>(false);
        CanvasManager::Instance().ShowResurrectionDialog(
            [this, resurrected] {
                OnResurrection();
                *resurrected = true;
            },
            closed.Action());
        co_await closed.Wait(ct);
        end.JustResurrected = *resurrected;
        if (ct.IsCancellationRequested()) co_return CombatRoundOutcome{CombatRoundResult::Cancelled, start, end};
    }

    // Tries are read again after the offer: a player who accepted has one, so no dungeon defeat is
    // reported.
    if (env.InDungeon() && env.Tries() < 1 && DungeonEnv::HasInstance()) {
        auto& dungeon = DungeonEnv::Instance();
        const auto level = env.CurrentLevel();
        const auto& indexes = dungeon.LevelIndexes();
        // The sign is checked before the cast, as a negative level would turn into a huge index. A
        // level outside the list is reported with variant -1.
        const std::int32_t variant = level >= 0 && static_cast<std::size_t>(level) < indexes.size()
                                         ? indexes[static_cast<std::size_t>(level)]
                                         : -1;
        StatisticsManager::SendFactToStat("Dungeon", "DungeonDefeat", std::nullopt, false,
                                          {{"balanceId", std::to_string(dungeon.BalanceId())},
                                           {"level", std::to_string(level + 1)},
                                           {"variantId", std::to_string(variant)},
                                           {"effectsId", std::to_string(dungeon.EffectsIndex())}});
    }
    // With one try left, the defeat brings it to 0. Accepting the offer raises it to 1 and yields
    // LevelDefeat, while declining leaves 0 and yields MapDefeat.
    co_return CombatRoundOutcome{env.Tries() < 1 ? CombatRoundResult::MapDefeat : CombatRoundResult::LevelDefeat, start,
                                 end};
}

platform::Task<CombatRoundOutcome> CombatManager::Victory(CombatStartInfo start, CombatEndInfo end,
                                                          platform::CancellationToken ct) {
    auto& env = CombatEnv::Instance();
    std::int32_t levels = 0;
    if (env.InDungeon()) {
        levels = DungeonEnv::Instance().LevelsCount();
    } else {
        if (StatisticsManager::HasInstance())
            StatisticsManager::Instance().TrySendStatisticsMapStage(StatisticsMapStage::FinishLevel, start.Level,
                                                                    start.Stage);
        // The config numbers maps from 1 and the env from 0, hence the + 1.
        for (const auto& row : Conf::Levels)
            if (row->Map == env.CurrentMap() + 1) ++levels;
    }

    // CurrentLevel counts from 0: with 10 levels, winning level 8 leads on to the next, and
    // winning level 9 gives 10 < 10, which is false and ends the map.
    if (env.CurrentLevel() + 1 < levels) {
        // This is the stage just won, looked up before settle moves the run to the next level.
        auto stage = env.InDungeon() ? Conf::GetDungeonStage(env.CurrentLevel() + 1)
                                     : Conf::GetLevelStage(env.CurrentMap() + 1, env.CurrentLevel() + 1);
        // The level's coins, its enemies' items and the step to the next level are one change of the run,
        // so that a save taken while the dialogs below are open can never pay the level twice. Before a
        // mastery offer they wait for the choice: quitting with the offer open replays the level and its
        // offer, where settling first would have skipped that mastery.
        std::vector<std::shared_ptr<BuffSource>> items;
        // The swap empties _enemyBuffs, so these items belong to this victory alone and do not mix
        // with those of the next level.
        items.swap(_enemyBuffs);
        // Coins and items are captured by value because settle may run much later, from the
        // mastery choice.
        const auto settle = [this, coins = stage->WinCoinReward, items] {
            auto& run = CombatEnv::Instance();
            ChangeCoins(coins);
            for (const auto& item : items) run.AddDropBuffer(item);
            run.NextLevel();
            if (auto* hud = HUD()) hud->SetBuffBuffer(static_cast<int>(run.DropBuffer().size()));
        };
        const bool withChoice = stage->Stage == VOLevelStageType::Mastery;
        // settle runs in exactly one place: here for an ordinary stage, or handed to the bonus
        // dialog below for a mastery stage. The other case passes nullptr, which keeps the level
        // from being paid twice.
        if (!withChoice) settle();

        DialogClosed closed;
        CanvasManager::Instance().ShowStageVictoryCombatDialog(closed.Action());
        co_await closed.Wait(ct);
        // For an ordinary stage the gains are already settled here, and a Cancelled outcome does
        // not take them back.
        if (ct.IsCancellationRequested()) co_return CombatRoundOutcome{CombatRoundResult::Cancelled, start, end};
        co_await TryShowSelectBonusOnWinAsync(stage, ct, withChoice ? std::function<void()>(settle) : nullptr);
        if (ct.IsCancellationRequested()) co_return CombatRoundOutcome{CombatRoundResult::Cancelled, start, end};
        co_return CombatRoundOutcome{CombatRoundResult::LevelVictory, start, end};
    }

    // The last level does not go through settle: no win coins are added here and the level is not
    // advanced. A dungeon shows the stage dialog, a map only reports its finish.
    if (env.InDungeon()) {
        DialogClosed closed;
        CanvasManager::Instance().ShowStageVictoryCombatDialog(closed.Action());
        co_await closed.Wait(ct);
        if (ct.IsCancellationRequested()) co_return CombatRoundOutcome{CombatRoundResult::Cancelled, start, end};
    } else if (StatisticsManager::HasInstance()) {
        StatisticsManager::Instance().TrySendStatisticsMapStage(StatisticsMapStage::FinishMap, start.Level,
                                                                start.Stage);
    }
    co_return CombatRoundOutcome{CombatRoundResult::MapVictory, start, end};
}

platform::Task<void> CombatManager::RunTimeoutHandler(platform::CancellationToken token) {
    // The list is taken when the handler starts, so units that join later get no timeout effect.
    // The shared pointers keep these objects alive through the wait.
    std::vector<std::shared_ptr<Unit>> units = UnitManager::Instance().GetUnitsShared();
    // Seconds become ticks, rounded up: 60 would be 600 ticks of 0.1 s. The minimum of 1 matters
    // because WaitTicks returns at once for 0.
    const int ticks = std::max(
        1, static_cast<int>(std::ceil(static_cast<float>(References::COMBAT_TIMEOUT) / Combat::GameTickDelay)));
    const auto desc = EffectDesc::Parse("combat_timeout_effect");
    try {
        co_await Combat::WaitTicks(ticks, token);
    } catch (const platform::OperationCanceled&) {
        co_return;
    }
    // Covers a round that is cancelled after the wait has completed but before this code goes on.
    if (token.IsCancellationRequested()) co_return;
    platform::Log::Info("RunTimeoutHandler: combat timeout, applying timeout effects");
    for (const auto& unit : units) {
        // Units may have died or been destroyed during the wait. The effect does not end the round
        // itself; the controllers go on until they finish.
        if (!unit || unit->IsDestroyed() || unit->IsDead()) continue;
        unit->AddCombatEffect(EffectFactory::Create(desc, EffectSourceType::Buff, unit), false, true);
    }
}

void CombatManager::OnResurrection() {
    auto& env = CombatEnv::Instance();
    // A second call must not grant another try, so it is reported and changes nothing.
    if (env.WasResurrection()) {
        Hollowgate::Hollowgate::ReportError("CombatManager", "OnResurrection: already WasResurrection");
        return;
    }
    env.Resurrect();
    env.ChangeTries(1);
    if (auto* hud = HUD()) hud->SetHealth(env.Tries());
    // Marks the run as in progress again, undoing what Defeat set just before the offer.
    if (CastleEnv::HasInstance()) CastleEnv::Instance().SetCombat(true, true);
}

}  // namespace Game
