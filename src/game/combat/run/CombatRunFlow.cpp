// The combat scene's run: bringing the scene up, playing a round from the play button and acting on its
// result, the map's rewards, and the way back to the castle.

#include "game/app/MainManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/ArgumentOutOfRangeError.h"
#include "game/config/CombatDifficulty.h"
#include "game/config/Conf.h"
#include "game/config/LevelRecords.h"
#include "game/config/QuestRecords.h"
#include "game/config/References.h"
#include "game/config/VORequirement.h"
#include "game/screens/combat/CombatUI.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/SaveManager.h"
#include "game/state/UserEnv.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITimeTicker.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

namespace Game {

namespace {

// Also true when there is no tutorial manager, so a scene without one plays as if the tutorial
// were over.
bool CombatTutorialDone() {
    return !TutorialManager::HasInstance() ||
           TutorialManager::Instance().CombatCurrentStep() == CombatTutorialStep::Completed;
}

void ForceSave() {
    if (SaveManager::HasInstance()) SaveManager::Instance().Save(true);
}

// Plain costs of one kind are added up; ranges and chances keep their own rolls.
CostList GroupPlainRewards(const CostList& rewards) {
    CostList plain;
    CostList rolled;
    for (const auto& reward : rewards) {
        // Empty entries are dropped here, so neither list below holds a null.
        if (!reward) continue;
        const VOCost& cost = *reward;
        // The exact type is compared, since a cast would also accept classes derived from VOCost,
        // and those have to stay out of the summing. Two plain costs of 100 and 50 of one kind
        // become 150, while a derived one is passed on as it is.
        if (typeid(cost) == typeid(VOCost)) plain.push_back(reward);
        else
            rolled.push_back(reward);
    }
    CostList grouped = UserEnv::GroupRewards(plain);
    // The rolled costs follow the grouped ones and keep their order among themselves.
    grouped.insert(grouped.end(), rolled.begin(), rolled.end());
    return grouped;
}

}  // namespace

// Does nothing when the manager or its canvas is gone, so it can be called while the scene is
// being torn down.
void Combat::SetCanvasActive(bool active) const {
    if (!CanvasManager::HasInstance()) return;
    if (auto* canvas = CanvasManager::Instance().canvas.TryGet()) canvas->GetGameObject().SetActive(active);
}

// Prepares the scene's managers once they exist; no level is built yet, that is left to Play.
platform::Task<void> Combat::Init(std::shared_ptr<ISceneArgs> /*args*/) {
    // Holds for the whole stay in the scene, until ExitCombatWithArgs sets the scale back to 1.
    SetTimeScale(References::COMBAT_SPEED);
    // The calls below use these managers without a check of their own, so nothing may start before
    // the last of them is there.
    co_await platform::WaitUntil([] {
        return CombatManager::HasInstance() && CanvasManager::HasInstance() && UITimeTicker::HasInstance() &&
               UnitManager::HasInstance() && ArenaManager::HasInstance();
    });
    // Paired with StopGameplayLoop in ExitCombatWithArgs.
    StartGameplayLoop();
    UnitManager::Instance().Init();
    ArenaManager::Instance().Init();
    CanvasManager::Instance().Init();
    CombatManager::Instance().Init();
    // The settings button stays usable under the tutorial's blocker.
    if (auto* panel = CanvasManager::Instance().TutorialPanel(); panel != nullptr && CombatUI() != nullptr)
        if (auto* settings = CombatUI()->settingsButton.TryGet()) panel->Init(&settings->GetRectTransform());
    if (SoundManager::HasInstance()) SoundManager::Instance().ChangeBackground(BackgroundMusic::Combat);
    CanvasManager::Instance().CheckWithConf();
}

// Shows the first level after Init: aligns the scene with the canvas, opens placement and loads
// the run. The started stage is reported to the statistics after the board stands and the enemies'
// items have landed.
platform::Task<void> Combat::Play(std::shared_ptr<ISceneArgs> /*args*/) {
    auto& env = CombatEnv::Instance();
    if (env.InDungeon() && DungeonEnv::HasInstance()) {
        const auto& dungeon = DungeonEnv::Instance();
        // The balance id should reach the requirement plus the delta: with 20 and 5, an id of 24
        // is reported. It is a report and no more; the run goes on either way.
        if (dungeon.BalanceId() < References::DUNGEON_REQ->IntValue + References::DUNGEON_DIFFICULTY_DELTA)
            Hollowgate::Hollowgate::ReportError(
                "Combat.Play", fmt::format("Dungeon difficulty too low at balanceId: {}", dungeon.BalanceId()));
    }
    if (combatRoot) {
        // The offset found while aligning the root is kept in _sceneOffset and also added to this
        // object's own position.
        _sceneOffset = CanvasManager::Instance().AlignRootWithCanvasSceneRoot(*combatRoot);
        auto& transform = GetGameObject().GetTransform();
        transform.SetPosition(transform.Position() + _sceneOffset);
    }
    SetPlacementMode(false);
    SetCanvasActive(false);
    SetPlacementMode(true);
    co_await CombatManager::Instance().InitCombatScene();
    SetCanvasActive(true);
    if (StatisticsManager::HasInstance())
        StatisticsManager::Instance().TrySendStatisticsStage(StatisticsStage::Started);
}

// Switches board, units and highlights together between placing and fighting. The highlights go
// off first and come back last, when arena and units already know the new mode. The managers are
// checked one by one, so a missing one is passed over.
void Combat::SetPlacementMode(bool value) {
    const bool arena = ArenaManager::HasInstance();
    if (arena) ArenaManager::Instance().ChangeHighlightsActive(false);
    _isPlacementMode = value;
    if (arena) ArenaManager::Instance().SetPlacementMode(value);
    SetCanvasActive(true);
    if (UnitManager::HasInstance()) UnitManager::Instance().SetPlacementMode(value);
    if (arena) {
        ArenaManager::Instance().ChangeHighlightsActive(value);
        // Which highlights are inactive matters just while units can be placed, so the sync is
        // skipped when a fight begins.
        if (value) ArenaManager::Instance().SyncInactiveHighlights();
    }
}

// A button handler cannot wait for a whole round, so the task runs on by itself.
void Combat::OnPlay() { PlayAsync().Forget(); }

// One round from the press of the button to its result: fill the board, take the snapshot, fight,
// then either restart a failed tutorial or hand the result to ActOnResult.
platform::Task<void> Combat::PlayAsync() {
    auto& manager = CombatManager::Instance();
    manager.CombatLog.Clear();
    // Has to come before the snapshot, so that units placed automatically are part of it.
    // ActOnResult reads that snapshot for the quests when the map is won.
    manager.FillPlacementUnits();
    UnitManager::Instance().CreatePlayerUnitsSnapshot();
    if (auto* hud = CombatUI()) hud->SyncHealthBarEquipBuffs(true);
    SetCanvasActive(false);
    SetPlacementMode(false);
    SetCanvasActive(true);

    CombatRoundOutcome outcome;
    {
        // The screen stays awake for the whole fight, however it ends.
        struct AwakeScreen {
            // Tied to the scope, so the destructor restores the system setting on a normal end and
            // also when the awaited round throws.
            AwakeScreen() { platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep); }
            ~AwakeScreen() { platform::Screen::SetSleepTimeout(platform::SleepTimeout::SystemSetting); }
            // A copy would reset the sleep setting a second time when it is destroyed, hence no
            // copying.
            AwakeScreen(const AwakeScreen&) = delete;
            AwakeScreen& operator=(const AwakeScreen&) = delete;
        } awake;
        outcome = co_await manager.PlayAsync(GameplayToken());
    }
    auto [result, start, end] = outcome;
    // A round ended by leaving the scene has nothing left to show or save.
    if (result == CombatRoundResult::Cancelled) co_return;

    // While the tutorial is open, whatever else is left here counts as a failure, a map victory
    // included, and does not reach ActOnResult.
    if (!CombatTutorialDone() && result != CombatRoundResult::LevelVictory) {
        // A lost tutorial fight would leave a board nobody can play on: start the run over instead.
        Hollowgate::Hollowgate::ReportError("Combat.PlayAsync", "Tutorial combat must end with level victory");
        CanvasManager::CloseAllDialogs();
        if (auto* hud = CombatUI()) hud->SyncHealthBarEquipBuffs(false);
        // The new run is in place before the dialog opens. The dialog's button then just has to
        // build the board.
        RestartFirstMap();
        // The dialog may call back after this object is gone, so the callback holds a handle and
        // checks it instead of keeping a bare this.
        platform::Handle<Combat> self(this);
        CanvasManager::Instance().ShowFullDefeatCombatDialog(
            [self] {
                if (self) self->PlayRestarted().Forget();
            },
            CostList{});
        ForceSave();
        co_return;
    }
    CanvasManager::CloseAllDialogs();
    if (auto* hud = CombatUI()) hud->SyncHealthBarEquipBuffs(false);
    co_await ActOnResult(static_cast<int>(result), start, end.JustResurrected);
}

// Takes the result as a number and casts it back; a value outside the enum's cases throws. Cases
// that end in break reach the save at the bottom, those with co_return leave without it. The start
// info describes the round just played and is used for quests and rewards in place of the run's
// current state.
platform::Task<void> Combat::ActOnResult(int value, CombatStartInfo start, bool justResurrected) {
    auto& env = CombatEnv::Instance();
    auto& canvas = CanvasManager::Instance();
    platform::Handle<Combat> self(this);
    const auto playNext = [self] {
        if (self) self->PlayNext().Forget();
    };
    const auto exit = [self] {
        if (self) self->ExitCombat();
    };
    const auto playRestarted = [self] {
        if (self) self->PlayRestarted().Forget();
    };
    switch (static_cast<CombatRoundResult>(value)) {
        case CombatRoundResult::LevelVictory:
            if (DailyQuestsEnv::HasInstance())
                DailyQuestsEnv::Instance().TryProgressTask(DailyQuestTask::CombatCompleteLevel, 1, std::nullopt);
            if (env.InDungeon() && DungeonEnv::HasInstance()) DungeonEnv::Instance().CompleteLevels(start.Stage);
            // PlayNext builds the level the run store now points at; the level is not advanced
            // here. It is not awaited, so the save below does not wait for the enemies' items to
            // land.
            PlayNext().Forget();
            break;
        case CombatRoundResult::LevelDefeat:
            // After a resurrection the next attempt starts straight away, without the defeat
            // dialog.
            if (justResurrected) {
                PlayNext().Forget();
                co_return;
            }
            canvas.ShowAttemptDefeatCombatDialog(playNext);
            break;
        case CombatRoundResult::MapVictory:
            if (DailyQuestsEnv::HasInstance()) {
                auto& quests = DailyQuestsEnv::Instance();
                quests.TryProgressTask(DailyQuestTask::CombatCompleteLevel, 1, std::nullopt);
                quests.TryProgressTask(DailyQuestTask::CombatCompleteMap, 1, std::nullopt);
                // The snapshot dates from before the fight, so units that fell in it still count.
                // One step of progress is given per entry, and without a snapshot the quest is
                // passed over.
                if (const auto& snapshot = UnitManager::Instance().PlayerUnitSnapshot())
                    for (const auto& kind : *snapshot) quests.TryProgressTask(DailyQuestTask::CombatUse, 1, kind);
            }
            if (env.InDungeon()) {
                if (DungeonEnv::HasInstance()) DungeonEnv::Instance().CompleteLevels(start.Stage);
                CastleEnv::Instance().SetCombat(false, true);
                auto args = std::make_shared<CastleSceneArgs>();
                args->ShowEnterDungeon = true;
                args->ShowRateApp = true;
                // A dungeon pays nothing out here, as CalcAndSaveRewards refuses dungeons. The
                // castle scene opens instead, with the arguments telling it what to show.
                ExitCombatWithArgs(args);
            } else {
                // The rewards are given before the dialog opens, and the dialog receives the list
                // that was granted. Leaving the scene waits for its exit callback.
                auto rewards = CalcAndSaveRewards(true, start);
                canvas.ShowLevelVictoryCombatDialog(exit, rewards);
                CastleEnv::Instance().SetCombat(false, false);
            }
            break;
        case CombatRoundResult::MapDefeat:
            // This looks at the castle's tutorial, since a fight lost in the combat tutorial was
            // already dealt with in PlayAsync. Such a player starts over on the first map, with an
            // empty reward list and without OnMapDefeat being told.
            if (TutorialManager::HasInstance() &&
                TutorialManager::Instance().CastleTutorialStep() != CastleTutorialStep::Completed) {
                RestartFirstMap();
                canvas.ShowFullDefeatCombatDialog(playRestarted, CostList{});
                break;
            }
            if (UserEnv::HasInstance()) UserEnv::Instance().OnMapDefeat();
            if (env.InDungeon()) {
                CastleEnv::Instance().SetCombat(false, true);
                auto args = std::make_shared<CastleSceneArgs>();
                args->ShowEnterDungeon = true;
                ExitCombatWithArgs(args);
            } else {
                auto rewards = CalcAndSaveRewards(false, start);
                canvas.ShowFullDefeatCombatDialog(exit, rewards);
                CastleEnv::Instance().SetCombat(false, false);
            }
            break;
        // PlayAsync already stops on a cancelled round; the case keeps it from falling into the
        // throw below.
        case CombatRoundResult::Cancelled: co_return;
        default: throw ArgumentOutOfRangeError("result", "");
    }
    ForceSave();
}

// Replaces the run's state and refreshes the HUD but leaves the old board standing behind the
// defeat dialog. PlayRestarted clears it when the player goes on.
void Combat::RestartFirstMap() {
    // A real new run on the first map, with its own seed, so that its save can be resumed.
    auto& env = CombatEnv::Instance();
    env.InitMap(0);
    if (CastleEnv::HasInstance()) CastleEnv::Instance().SetCombat(true, false);
    // Stored before the tutorial starts over: nothing is saved again until its fights are done, and the
    // lost run must not be what the next start of the game finds.
    ForceSave();
    if (TutorialManager::HasInstance()) TutorialManager::Instance().Clear();
    if (auto* hud = CombatUI()) {
        // Read after InitMap, so the HUD shows the new run's tries and coins and not those of the
        // lost one.
        hud->SetHealth(env.Tries());
        hud->SetCoins(env.Coins());
    }
}

platform::Task<void> Combat::PlayRestarted() {
    // The generator starts again from the new run's seed and the arena is built afresh, as when the scene
    // loads, so that a save of this run draws the same board, pulls and rolls after the game is restarted.
    Dispose();
    SetCanvasActive(false);
    SetPlacementMode(true);
    co_await CombatManager::Instance().InitCombatScene();
    SetCanvasActive(true);
}

// Goes on within the same run. Unlike PlayRestarted it neither reseeds the generator nor sets up
// the arena's biome again.
platform::Task<void> Combat::PlayNext() {
    // InitMap adds to the board without emptying it, so the finished level has to be cleared
    // first.
    Dispose();
    SetCanvasActive(false);
    SetPlacementMode(true);
    co_await CombatManager::Instance().InitMapAsync();
    SetCanvasActive(true);
}

// Clears units, arena, HUD and the manager's level state, but not CombatEnv, so the run can be
// built again from its store. Missing managers are skipped.
void Combat::Dispose() {
    if (UnitManager::HasInstance()) UnitManager::Instance().Dispose();
    if (ArenaManager::HasInstance()) ArenaManager::Instance().Dispose();
    if (auto* hud = CombatUI()) hud->Clear();
    if (CombatManager::HasInstance()) CombatManager::Instance().Dispose();
}

// Leaves combat for good: loop and time scale are restored, the board is cleared and then the run
// store itself.
void Combat::ExitCombatWithArgs(std::shared_ptr<CastleSceneArgs> args) {
    StopGameplayLoop();
    SetTimeScale(1.0f);
    Dispose();
    CombatEnv::Instance().Clear();
    if (BlessingEnv::HasInstance()) BlessingEnv::Instance().DeactivateMainBonus();
    CastleEnv::Instance().SetCombat(false, true);
    // Not awaited, so the caller carries on at once; the dungeon cases of ActOnResult still reach
    // their save after this call.
    MainManager::Instance().ChangeScene(SceneVariance::Castle, std::move(args)).Forget();
}

// Adds up the prize for a finished or lost map and gives it to the user. A win on stage 10 pays
// step 10, the map prize and, if TryCompleteMap agrees, the one-time reward. A loss on stage 4
// pays step 3, the last stage completed.
CostList Combat::CalcAndSaveRewards(bool victory, const CombatStartInfo& start) {
    if (start.InDungeon) throw std::logic_error("CalcAndSaveRewards in dungeon");
    auto row = Conf::GetRewards(CombatDifficulty::Normal, start.Level);
    CostList list = row->GetStepPrize(victory ? start.Stage : start.Stage - 1);
    if (victory) {
        const CostList map = row->GetAllMapPrize();
        list.insert(list.end(), map.begin(), map.end());
        // TryCompleteMap stands first in the condition so that it runs on a win even when the row
        // has no one-time reward. Swapped, such a map would not be recorded as complete. The start
        // info counts maps from 1, the castle from 0.
        if (CastleEnv::Instance().TryCompleteMap(start.Level - 1) && row->OneTimeReward)
            list.insert(list.end(), row->OneTimeReward->begin(), row->OneTimeReward->end());
    }
    const std::int32_t bonus = BlessingEnv::HasInstance() ? BlessingEnv::Instance().DropsBonus() : 0;
    // Rolls with the run's own generator, so the result depends on the seed and the draws made
    // before it.
    return UserEnv::Instance().GiveRewardsWithDropBonus(CombatManager::Instance().Random, GroupPlainRewards(list),
                                                        bonus);
}

void Combat::OnPullHero() { CombatManager::Instance().AddPlayerUnit(); }
void Combat::OnBuyPlacementLimit() { CombatManager::Instance().BuyPlacementLimit(); }
void Combat::OnSortSpawn() { CombatManager::Instance().SortSpawn(); }
// The template argument picks what is merged: units here, items in the next handler.
void Combat::OnMergeSpawnHeroes() { CombatManager::Instance().MergeSpawn<UnitSource>(); }
void Combat::OnMergeSpawnItems() { CombatManager::Instance().MergeSpawn<BuffSource>(); }

void Combat::DebugAddBuff() {
    CombatManager::Instance().AddBuff();
    ArenaManager::Instance().SyncInactiveHighlights();
}

void Combat::DebugAddBook() {
    CombatManager::Instance().AddBook();
    ArenaManager::Instance().SyncInactiveHighlights();
}

// Jumps to another level for testing. It is refused during a round, because the board would be
// cleared under a running fight.
void Combat::DebugChangeLevel(int delta) {
    if (!Hollowgate::Hollowgate::IsAdmin() || CombatManager::Instance().IsPlaying()) return;
    SetPlacementMode(false);
    // The run store changes before InitMap, which reads the level to build from it.
    CombatEnv::Instance().DebugChangeLevel(delta);
    Dispose();
    SetPlacementMode(true);
    // The plain InitMap is called, so the board appears at once, without item flights or tutorial
    // steps.
    CombatManager::Instance().InitMap();
}

}  // namespace Game
