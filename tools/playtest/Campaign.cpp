/*
 * Plays the game from the castle or a run already open, by taps and drags through a driver, until
 * the wanted number of maps is won. A loop looks at which scene is ready and hands it either to
 * the run player, which arranges the board and fights round after round, or to the castle visit,
 * which claims, upgrades, picks the squad and enters the next run. Both come back to the loop,
 * which reads progress from the game's own count of maps won. Game state is read straight from the
 * game's singletons, while changes are made through the driver. A wait that times out throws;
 * where no step expects that, the campaign ends as stuck with its record so far kept.
 */
#include "Campaign.h"

#include "CampaignSteps.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/board/HexagonalCell.h"
#include "game/combat/run/Combat.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Buff.h"
#include "game/combat/units/BuffData.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitData.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/Conf.h"
#include "game/config/LevelRecords.h"
#include "game/config/References.h"
#include "game/config/RequirementChecker.h"
#include "game/config/VOCost.h"
#include "game/screens/combat/RoundDialogs.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/UserEnergyController.h"
#include "game/state/UserEnv.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/CanvasManager.h"
#include "platform/core/Environment.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <sstream>

namespace playtest {

namespace {

using Game::CellPosition;

// Seconds in a day, so that a difference of two clock readings becomes a fraction of days: 43200 s
// is 0.50.
constexpr double Day = 24.0 * 3600.0;

double Now() { return platform::Environment::WallClockUnixSeconds(); }

// A living loader means a change of scene is still under way, so the scene is not ready even if
// the main manager already names it. The instance checks come first, since this is also asked
// while scenes are being swapped.
bool SceneReady(Game::SceneVariance scene) {
    return !Game::Loader::HasInstance() && Game::MainManager::HasInstance() &&
           Game::MainManager::Instance().CurrentScene() == scene;
}

// Doubles as the zero-based index of the next map to win: with 2 maps won, index 2 is map number
// 3. Before the castle's state exists it counts as none won.
int MapsWon() { return Game::CastleEnv::HasInstance() ? Game::CastleEnv::Instance().MaxMapCompletedNumber() : 0; }

Game::ArenaManager& Arena() { return Game::ArenaManager::Instance(); }

// The target name the driver looks up, such as "cell:3,4" for column 3, row 4.
std::string Cell(CellPosition cell) { return fmt::format("cell:{},{}", cell.x, cell.y); }

// Judged by the hero's class, looked up in the game's own list, so a change to that list changes
// placement and squad picks alike.
bool HoldsTheLine(const std::string& kind) {
    const auto& front = Game::References::COMBAT_FIRST_PULL_PRIO_CLASSES;
    return std::find(front.begin(), front.end(), Game::Conf::GetHeroClass(kind)) != front.end();
}

bool FrontLiner(const Game::Unit& unit) { return HoldsTheLine(unit.Data()->Kind()); }

// The bench is the set of spawn cells, so one comparison picks either side: true gives units on
// spawn cells, false those on the rest of the board. Inactive units are left out. A merge can
// change which units exist, so callers build the list anew after a drag instead of keeping its
// pointers.
std::vector<Game::Unit*> PlayerUnits(bool onBench) {
    std::vector<Game::Unit*> units;
    for (auto* unit : Game::UnitManager::Instance().GetPlayerUnits())
        if (unit->GetGameObject().ActiveInHierarchy() && Game::ArenaManager::IsSpawnPos(unit->Position()) == onBench)
            units.push_back(unit);
    return units;
}

// An item counts as unused while it lies on a spawn cell. EquipItems relies on this list getting
// shorter to tell that an item was taken.
std::vector<Game::Buff*> BenchItems() {
    std::vector<Game::Buff*> items;
    for (auto* item : Game::UnitManager::Instance().GetBuffs())
        if (item->GetGameObject().ActiveInHierarchy() && Game::ArenaManager::IsSpawnPos(item->Position()))
            items.push_back(item);
    return items;
}

// The player's free placement cells, the front row first for those who hold the line and the back rows
// first for the others; middle columns before the edges.
std::vector<CellPosition> FreePlacementCells(bool front) {
    // From the middle column outwards, left before right at equal distance.
    static constexpr std::array<int, 7> columns{3, 2, 4, 1, 5, 0, 6};
    // Row 4 is the front. The first cell offered is 3,4 to a hero who holds the line and 3,2 to
    // another.
    const std::array<int, 3> rows = front ? std::array<int, 3>{4, 3, 2} : std::array<int, 3>{2, 3, 4};
    std::vector<CellPosition> cells;
    for (int row : rows)
        for (int column : columns) {
            const CellPosition cell{column, row};
            const auto* hex = Arena().GetCellAt(cell);
            // A cell must exist, be unoccupied by its own account and have nothing on it by the
            // unit manager's account; passing one test alone is not enough.
            if (hex != nullptr && !hex->Occupied() && Game::UnitManager::Instance().GetObject(cell) == nullptr)
                cells.push_back(cell);
        }
    return cells;
}

// One campaign from start to end. The options and the log are held by reference and must outlive
// it, while the driver and the record are its own, so PlayCampaign can still read both after Play
// has thrown.
struct Campaign {
    const CampaignOptions& options;
    std::ostream& log;
    Driver driver;
    CampaignRecord record;
    double start = 0;
    // The run being played: its map and the level last seen on its board.
    int runMap = -1;
    // Both are -1 before the run's first board has been seen, which makes CountAttempt take that
    // board as a new run.
    int lastLevel = -1;

    Campaign(const CampaignOptions& campaignOptions, std::ostream& out)
        : options(campaignOptions), log(out), driver(campaignOptions.driver) {
        start = Now();
        // A row for each wanted map is made up front, so maps never reached still show in the
        // table. Numbers start at 1 and indexes at 0: map number 3 is record.maps[2].
        for (int map = 1; map <= options.maps; ++map) {
            MapRecord row;
            row.number = map;
            record.maps.push_back(row);
        }
    }

    // Takes the zero-based index the game uses. An index outside the wanted maps gives null, which
    // callers test, so a run on such a map is played but not recorded. The pointers stay good
    // because no row is added after the constructor.
    MapRecord* Map(int index) {
        return index >= 0 && index < static_cast<int>(record.maps.size())
                   ? &record.maps[static_cast<std::size_t>(index)]
                   : nullptr;
    }

    // Lines carry the days since the campaign began, for example "[day 1.50]" after 36 hours on
    // the game's clock.
    void Note(const std::string& line) {
        if (options.verbose) log << fmt::format("[day {:.2f}] {}\n", (Now() - start) / Day, line);
    }

    void Play() {
        // Each pass plays one run or makes one castle visit, then looks again. Leaving through
        // this condition keeps stoppedBy empty, which is how a finished campaign is told from one
        // given up.
        while (MapsWon() < options.maps) {
            // Neither scene is ready while a loader is at work, so this rides out the change
            // between them. After 120 s it throws, and the campaign ends as stuck.
            WaitUntil(
                driver,
                [] { return SceneReady(Game::SceneVariance::Combat) || SceneReady(Game::SceneVariance::Castle); },
                "the castle or a run", 120.0);
            // Read before the run or visit, so that the wins made during it can be told apart
            // afterwards.
            const int wonBefore = MapsWon();
            if (SceneReady(Game::SceneVariance::Combat)) PlayRun();
            else
                CastleVisit();
            // Credits every map won in this pass: a count going from 2 to 3 marks index 2, map
            // number 3. The days are counted from the campaign's start, not from the map's first
            // run.
            for (int won = wonBefore; won < MapsWon(); ++won)
                if (auto* map = Map(won)) {
                    map->won = true;
                    map->days = (Now() - start) / Day;
                    Note(fmt::format("map {} won after {} runs", won + 1, map->attempts));
                }
            // The limit is looked at only outside combat, so the last allowed run is played out
            // first. With a limit of 5, the campaign stops after the fifth run has failed. Once
            // all wanted maps are won Map gives null and the loop condition ends the campaign
            // instead.
            if (auto* next = Map(MapsWon());
                next != nullptr && next->attempts >= options.maxAttempts && !SceneReady(Game::SceneVariance::Combat)) {
                next->days = (Now() - start) / Day;
                // This is a planned stop: the stuck flag stays unset and the table prints
                // "stopped" rather than "stuck".
                record.stoppedBy = fmt::format("map {} still stands after {} runs", next->number, next->attempts);
                return;
            }
        }
    }

    // --- A run ----------------------------------------------------------------------------------------

    void PlayRun() {
        auto& tutorial = Game::TutorialManager::Instance();
        // Forgetting the previous run here makes the first board of this one count as an attempt,
        // even on the same map and level.
        runMap = -1;
        lastLevel = -1;
        if (tutorial.CombatCurrentStep() == Game::CombatTutorialStep::PullFirstHero) {
            // Counted before the guided fights, because they are part of the map's first run
            // although their lengths are left out.
            CountAttempt();
            // Its two guided fights are not counted among the map's fights.
            PlayCombatTutorial(driver);
            // The guided fights may have moved the level on; noting where they ended lets the next
            // CountAttempt see the same run carrying on.
            lastLevel = Game::CombatEnv::Instance().CurrentLevel();
        }
        while (true) {
            AnswerDialogs();
            // Tested after the dialogs, since answering one can end the run and leave the combat
            // scene.
            if (!InCombatScene()) break;
            // AnswerDialogs gives up after a fixed number of steps, so the board may still not be
            // ready. One frame passes before everything is looked at again.
            if (!ReadyForRound()) {
                driver.RunFrames(1);
                continue;
            }
            CountAttempt();
            Arrange();
            // The tick counter, the map and the dungeon flag are read before the fight, because
            // the round may end the run and they would then no longer describe it.
            const auto ticks = Game::Combat::Instance().GameTickCounter();
            const int map = Game::CombatEnv::Instance().CurrentMap();
            const bool dungeon = Game::CombatEnv::Instance().InDungeon();
            const bool over = Fight();
            if (dungeon && over)
                Note(fmt::format("dungeon: level {} fought", Game::CombatEnv::Instance().CurrentLevel() + 1));
            // With the scene gone there is no combat left to read a length from. Dungeon fights
            // are kept out of the maps' figures.
            if (!InCombatScene() || dungeon) continue;
            // Length in the combat's own ticks, not in clock time. The cast comes before the
            // division to keep the fraction: at 30 ticks a second, 45 ticks would be 1.5 s.
            const double seconds =
                static_cast<double>(Game::Combat::Instance().GameTickCounter() - ticks) / Game::Combat::TicksPerSecond;
            if (!over) {
                // A round that outlasts its time-out and every boost the time-out gives the enemies: the run
                // is left from the settings, as a player would once the fight goes on and on.
                if (auto* record = Map(map)) {
                    record->fights.push_back(seconds);
                    ++record->timeouts;
                }
                Note(fmt::format("map {}: a fight still going after {:.0f} s; leaving the run", map + 1, seconds));
                LeaveRun();
                return;
            }
            // Inside this branch the name means the map's row and hides the campaign's record. No
            // row means the map lies beyond those wanted.
            if (auto* record = Map(map)) {
                Note(fmt::format("map {}: a fight of {:.1f} s", map + 1, seconds));
                record->fights.push_back(seconds);
                // A round that did end, but only at or after its time-out, counts as a time-out as
                // well as a fight.
                if (seconds >= Game::References::COMBAT_TIMEOUT) ++record->timeouts;
            }
        }
    }

    // Fight! and the round played out; false when it is still going long after its time-out.
    bool Fight() {
        // The button is waited for, since the board may still be settling after the last drag.
        TapWhenShown(driver, "PlayButton");
        try {
            // The scene closing counts as an end too, for a run can finish with its round. With a
            // time-out of 60 s this waits up to 150 s.
            WaitUntil(
                driver, [] { return !InCombatScene() || !Game::CombatManager::Instance().IsPlaying(); },
                "the round to end", 2.5 * Game::References::COMBAT_TIMEOUT);
        } catch (const PlaytestError&) {
            // Only the wait's own error becomes an answer here; other exceptions go on up and end
            // the campaign.
            return false;
        }
        return true;
    }

    // Out of the run from the settings; where the settings offer no way out (the first map, before the castle
    // is open), the round is waited out after all.
    void LeaveRun() {
        if (Shown(driver, "SettingsButton")) driver.Tap("SettingsButton");
        driver.Advance(1.0);
        // The exit button decides whether the run can be left. Without it the settings are closed
        // again, so that they do not cover the board while the round goes on.
        if (!Shown(driver, "ExitCombatButton")) {
            if (Shown(driver, "CloseButton")) driver.Tap("CloseButton");
            // A much longer wait than in Fight, and not caught here: if the round outlasts this
            // too, the campaign ends as stuck.
            WaitUntil(
                driver, [] { return !InCombatScene() || !Game::CombatManager::Instance().IsPlaying(); },
                "the round to end", 20.0 * Game::References::COMBAT_TIMEOUT);
            return;
        }
        driver.Tap("ExitCombatButton");
        driver.Advance(0.5);
        // The question whether to leave is answered only if it comes up.
        if (Shown(driver, "YesButton")) driver.Tap("YesButton");
        WaitUntil(
            driver, [] { return !InCombatScene() || !Game::CombatManager::Instance().IsPlaying(); }, "the run to end",
            30.0);
    }

    // A run starts when its first level's board shows after another level's, or in a new combat scene.
    void CountAttempt() {
        // Called before every round, so it must not count the same run twice. Levels 0, 1, 2 and
        // then 0 on one map count two runs: the first because runMap differs, the second because
        // level 0 follows level 2. Level 0 seen twice in a row adds nothing.
        auto& env = Game::CombatEnv::Instance();
        // Dungeon levels leave the remembered map and level alone.
        if (env.InDungeon()) return;
        const int map = env.CurrentMap();
        const int level = env.CurrentLevel();
        if (runMap != map || (level == 0 && lastLevel != 0)) {
            if (auto* record = Map(map)) {
                ++record->attempts;
                Note(fmt::format("map {}: run {} with {} crystals", map + 1, record->attempts,
                                 Game::UserEnv::Instance().GetCostCount(Game::VOCost::Crystal)));
            }
        }
        // Stored even when nothing was counted, since the next call compares against the level
        // seen last.
        runMap = map;
        lastLevel = level;
    }

    // The dialogs between rounds: the shop buys what it can, a resurrection is taken when it can be paid,
    // everything else is answered as ContinueAfterRound does.
    void AnswerDialogs() {
        // One dialog or one frame is dealt with per step and then the top dialog is read afresh,
        // because an answer may open another dialog. The limit hands control back to PlayRun,
        // which checks the scene again.
        for (int guard = 0; guard < 200 && InCombatScene() && !ReadyForRound(); ++guard) {
            const std::string top = TopDialog();
            if (top.find("Resurrection") != std::string::npos) {
                AnswerResurrection();
                continue;
            }
            if (top.find("ShopItems") != std::string::npos) {
                BuyInShop();
                continue;
            }
            // No dialog and no board ready means the game is between the two, so a frame is run to
            // let it move on.
            if (top.empty()) {
                driver.RunFrames(1);
                continue;
            }
            // Reached only for dialogs that are neither a resurrection nor the shop, as those two
            // need a choice about spending.
            ContinueAfterRound(driver, 120.0);
        }
    }

    void AnswerResurrection() {
        // The newest dialog is last in the list. If it is not the expected kind the cast gives
        // null, the price is then empty too, and the offer is declined.
        const auto* dialog = dynamic_cast<const Game::ResurrectionDialog*>(Game::BaseDialog::List().back().TryGet());
        const auto& price = dialog != nullptr ? dialog->Data.ResurrectionPrice : nullptr;
        const bool affordable = price && Game::UserEnv::Instance().GetCostCount(price->Kind) >= price->Count();
        // Both the means and the button are needed. With a price of 50 and 40 in hand, the dialog
        // is closed.
        if (affordable && Shown(driver, "ResurrectForCrystalsButton")) {
            Note(fmt::format("resurrected for {} {}", price->Count(), price->Kind));
            driver.Tap("ResurrectForCrystalsButton");
        } else {
            TapWhenShown(driver, "CloseButton");
        }
        driver.Advance(1.0);
    }

    // One item bought when coins allow, then on to the next level.
    void BuyInShop() {
        driver.Advance(0.5);
        const int coins = Game::CombatEnv::Instance().Coins();
        // The measure is the cost of pulling a hero, not the item's price: at a pull cost of 3,
        // the button is tried from 6 coins up.
        if (coins >= 2 * Game::References::COMBAT_PULL_HERO_COST && Shown(driver, "BuyButton")) {
            driver.Tap("BuyButton");
            driver.Advance(0.5);
            // The coins show whether the purchase went through; a tap that cost nothing is not
            // noted.
            if (Game::CombatEnv::Instance().Coins() < coins)
                Note(fmt::format("bought an item for {}", coins - Game::CombatEnv::Instance().Coins()));
        }
        TapWhenShown(driver, "CloseButton");
        driver.Advance(1.0);
    }

    // Gives a tap or drag on the board time to take effect before the units, items or coins are
    // read again.
    void Settle() { driver.Advance(0.4); }

    // Sets the board up for the next round: room bought, heroes pulled, merged and placed, items put on.
    void Arrange() {
        auto& env = Game::CombatEnv::Instance();
        auto& manager = Game::CombatManager::Instance();
        // Coins are spent first, one purchase per pass, because each changes the coins, the bench
        // and the room that the next one depends on. The limit ends the loop if taps stop having
        // any effect.
        for (int guard = 0; guard < 40; ++guard) {
            const int heroes = static_cast<int>(PlayerUnits(true).size() + PlayerUnits(false).size());
            const int roomCost = env.GetBuyPlacementLimitCost();
            // Room is bought only when there is a price, the coins cover it, the board is full and
            // some hero would use the place. With 5 heroes, 4 of them placed in 4 places, it is
            // bought before another hero is pulled.
            if (roomCost > 0 && env.Coins() >= roomCost && heroes > manager.GetUnitsInPlacementCount() &&
                !manager.CanAddUnitToPlacement() && Shown(driver, "BuyLimitButton")) {
                driver.Tap("BuyLimitButton");
                Settle();
                continue;
            }
            // A pulled hero needs a free bench cell, so a full bench ends the buying however many
            // coins are left.
            if (env.Coins() >= Game::References::COMBAT_PULL_HERO_COST && Arena().HasFreeSpawnPosition() &&
                Shown(driver, "PullHeroButton")) {
                driver.Tap("PullHeroButton");
                Settle();
                continue;
            }
            break;
        }
        // Merging comes before placing: it frees bench cells, and the choice by stars then sees
        // the merged heroes.
        if (!options.noUpgrades) {
            if (Shown(driver, "MergeHeroesButton")) {
                driver.Tap("MergeHeroesButton");
                Settle();
            }
            MergeOntoBoard();
        }
        PlaceHeroes();
        if (!options.noUpgrades && Shown(driver, "MergeItemsButton")) {
            driver.Tap("MergeItemsButton");
            Settle();
        }
        // Items go last, since they are dropped on units that must already stand on the board.
        EquipItems();
    }

    bool TryDrag(CellPosition from, CellPosition to) {
        // Both ends are located before anything is touched, so false means that no drag was made.
        // The far end is located as a drop, which is the cell's ground rather than the figure on
        // it. True says only that the drag was made; callers that need to know whether the game
        // took it look at the board themselves.
        if (!driver.Locate(Cell(from), nullptr) || !driver.Locate(Cell(to), nullptr, Driver::Use::Drop)) return false;
        driver.Drag(Cell(from), Cell(to));
        Settle();
        return true;
    }

    // A bench hero dropped on the same hero of as many stars on the board: the two make one.
    void MergeOntoBoard() {
        // One merge per pass, then the lists are built anew. That also lets merges follow on: a
        // one-star hero raised to two stars on the board can take a two-star one from the bench in
        // the next pass.
        for (int guard = 0; guard < 10; ++guard) {
            bool merged = false;
            for (auto* bench : PlayerUnits(true)) {
                for (auto* placed : PlayerUnits(false))
                    if (placed->Data()->Kind() == bench->Data()->Kind() &&
                        placed->Data()->Stars() == bench->Data()->Stars() && placed->Data()->CanUpgradeStars()) {
                        // Only the first matching unit on the board is tried. If the drag cannot
                        // be made, the next bench hero gets its turn.
                        merged = TryDrag(bench->Position(), placed->Position());
                        break;
                    }
                if (merged) break;
            }
            if (!merged) return;
        }
    }

    void PlaceHeroes() {
        auto& manager = Game::CombatManager::Instance();
        // Fills the free places strongest first, so that weaker heroes are the ones left over when
        // room runs out. Of equals, the first in the list goes.
        for (int guard = 0; guard < 12 && manager.CanAddUnitToPlacement(); ++guard) {
            auto bench = PlayerUnits(true);
            if (bench.empty()) return;
            auto* best = *std::max_element(bench.begin(), bench.end(), [](const Game::Unit* a, const Game::Unit* b) {
                return a->Data()->Stars() < b->Data()->Stars();
            });
            bool placed = false;
            // The cells come in order of preference, and the first one the driver can reach is
            // used.
            for (const auto cell : FreePlacementCells(FrontLiner(*best)))
                if ((placed = TryDrag(best->Position(), cell))) break;
            if (!placed) return;
        }
        // A full board with a stronger hero on the bench: the weakest one on the board makes way.
        for (int guard = 0; guard < 4; ++guard) {
            auto bench = PlayerUnits(true);
            auto board = PlayerUnits(false);
            if (bench.empty() || board.empty()) return;
            auto stars = [](const Game::Unit* a, const Game::Unit* b) {
                return a->Data()->Stars() < b->Data()->Stars();
            };
            auto* best = *std::max_element(bench.begin(), bench.end(), stars);
            auto* weakest = *std::min_element(board.begin(), board.end(), stars);
            // Strictly more stars are needed, so equals are not swapped back and forth. A
            // three-star hero replaces a one-star one; with two stars on both sides the board
            // stays as it is.
            if (best->Data()->Stars() <= weakest->Data()->Stars()) return;
            // Dropping onto the weakest unit's cell is what makes the exchange, so no free cell is
            // needed.
            if (!TryDrag(best->Position(), weakest->Position())) return;
        }
    }

    void EquipItems() {
        auto& manager = Game::CombatManager::Instance();
        for (int guard = 0; guard < 12; ++guard) {
            bool equipped = false;
            for (auto* item : BenchItems()) {
                // With upgrades off, books stay on the bench while other items are still put on.
                if (options.noUpgrades && item->Data()->GetBuffType() == Game::BuffType::Book) continue;
                const auto invalid = manager.GetInvalidUnitsFor(*item);
                auto board = PlayerUnits(false);
                // The strongest unit that may take the item gets it; those the manager refuses are
                // passed over below.
                std::sort(board.begin(), board.end(), [](const Game::Unit* a, const Game::Unit* b) {
                    return a->Data()->Stars() > b->Data()->Stars();
                });
                for (auto* unit : board)
                    if (std::find(invalid.begin(), invalid.end(), unit) == invalid.end()) {
                        const auto before = BenchItems().size();
                        TryDrag(item->Position(), unit->Position());
                        // The shorter bench, not the drag, proves the item was taken. If it was
                        // not, the next item is tried, and a pass in which no item is taken ends
                        // the loop.
                        equipped = BenchItems().size() < before;
                        break;
                    }
                if (equipped) break;
            }
            if (!equipped) return;
        }
    }

    // --- The castle ----------------------------------------------------------------------------------

    void CastleVisit() {
        // Back from the dungeon, the castle shows how far the day's dungeon went.
        WaitUntil(
            driver,
            [this] { return Shown(driver, "PlayButton") || TutorialHintUp() || !Game::BaseDialog::List().empty(); },
            "the castle's HUD", 60.0);
        driver.Advance(1.0);
        // A hint may lead into another scene, so after any followed hint control goes back to
        // Play, which looks at the scene again.
        if (FollowTutorials()) return;
        // Open dialogs go first, as they could cover the buttons the next steps look for.
        CloseDialogs();
        ClaimRewards();
        TakeShopGifts();
        if (!options.noUpgrades) {
            FuseAndForge();
            UpgradeHeroes();
        }
        // After the upgrades, because the squad is chosen by hero level.
        PickSquad();
        // A dungeon run takes this visit's place. Play then plays it, and a later visit goes on to
        // the next map.
        if (EnterDungeon()) return;
        EnterNextMap();
    }

    // The shop's free gifts at the top of its page, each for an advert watched to its end.
    void TakeShopGifts() {
        if (!Shown(driver, "ShopButton")) return;
        driver.Tap("ShopButton");
        driver.Advance(1.0);
        for (int gift = 1; gift <= 8; ++gift) {
            const std::string claim = fmt::format("AdsBonus{}_Claim", gift);
            // A gift that is not on offer is skipped without ending the search, since a later one
            // may still be there.
            if (!Shown(driver, claim)) continue;
            driver.Tap(claim);
            try {
                // The advert runs first, hence the long wait for the dialog that hands the gift
                // over. If none comes, the remaining gifts are left for this visit, but the way
                // back to the squad is still taken.
                WaitUntil(
                    driver, [] { return Game::CanvasManager::FindYouReceivedDialog() != nullptr; }, "the gift", 90.0);
            } catch (const PlaytestError&) {
                Note("a shop gift gave nothing");
                break;
            }
            Note(fmt::format("took the shop's gift {}", gift));
            TapWhenShown(driver, "OkButton");
            driver.Advance(0.5);
        }
        BackToSquad();
    }

    // From a page of the bottom menu back to the squad and its Play button.
    void BackToSquad() {
        for (int guard = 0; guard < 4 && Shown(driver, "CloseButton"); ++guard) {
            driver.Tap("CloseButton");
            driver.Advance(0.5);
        }
        CloseDialogs();
        // The battle tab is tapped only when the Play button is not already showing.
        if (!Shown(driver, "PlayButton") && Shown(driver, "BattleButton")) {
            driver.Tap("BattleButton");
            driver.Advance(1.0);
        }
    }

    // The forge: every set of three like items fused, then an item forged from the best shards there are.
    void FuseAndForge() {
        if (!Shown(driver, "ForgeButton")) return;
        driver.Tap("ForgeButton");
        driver.Advance(1.0);
        if (Shown(driver, "FusionButton")) {
            driver.Tap("FusionButton");
            driver.Advance(0.5);
            if (Shown(driver, "FuseAllButton")) {
                // The number of items before and after tells how many sets were fused: each set
                // takes three and gives one, so 20 items becoming 14 means 3 sets.
                const auto before = Game::BarracksEnv::Instance().EquipmentsByIndex.size();
                driver.Tap("FuseAllButton");
                driver.Advance(1.0);
                if (Shown(driver, "OkButton")) driver.Tap("OkButton");
                driver.Advance(0.5);
                const auto after = Game::BarracksEnv::Instance().EquipmentsByIndex.size();
                // Three like items make one.
                if (after < before) Note(fmt::format("fused {} sets of items", (before - after) / 2));
            }
            if (Shown(driver, "FusionExitButton")) driver.Tap("FusionExitButton");
            driver.Advance(0.5);
        }
        if (Shown(driver, "ForgingButton")) {
            driver.Tap("ForgingButton");
            driver.Advance(0.5);
            for (int forged = 0; forged < 4; ++forged) {
                bool chosen = false;
                // Listed from the best shard down; the first one shown is used, and the choice is
                // made afresh for each item.
                for (const char* shard :
                     {"AncientShardButton", "LegendShardButton", "EpicShardButton", "RareShardButton"})
                    if (Shown(driver, shard)) {
                        driver.Tap(shard);
                        driver.Advance(0.3);
                        chosen = true;
                        break;
                    }
                if (!chosen || !Shown(driver, "ForgeItemButton")) break;
                const auto before = Game::BarracksEnv::Instance().EquipmentsByIndex.size();
                driver.Tap("ForgeItemButton");
                driver.Advance(1.0);
                if (Shown(driver, "OkButton")) driver.Tap("OkButton");
                driver.Advance(0.5);
                // No item gained means the forging did not go through, so another try is not made.
                if (Game::BarracksEnv::Instance().EquipmentsByIndex.size() <= before) break;
                Note("forged an item");
            }
            if (Shown(driver, "ForgeExitButton")) driver.Tap("ForgeExitButton");
            driver.Advance(0.5);
        }
        BackToSquad();
    }

    // Level 0 when the barracks have no data for the hero. That is still above the -1 PickSquad
    // gives an empty place.
    int HeroLevel(const std::string& kind) const {
        const auto data = Game::BarracksEnv::Instance().CreateLevelHeroData(kind);
        return data ? data->Level : 0;
    }

    // Brings the roster page with this hero's figure into view; whether a finger can take it now.
    bool ShowFigure(const std::string& kind) {
        const std::string figure = "hero:" + kind;
        // First back to the earliest page, then forward through all of them, looking before each
        // turn. From page 3, a figure on page 5 is found by going back to 1 and on to 5.
        for (int page = 0; page < 8 && Shown(driver, "PrevPageButton"); ++page) {
            if (Shown(driver, figure)) return true;
            driver.Tap("PrevPageButton");
            driver.Advance(0.4);
        }
        for (int page = 0; page < 8; ++page) {
            if (Shown(driver, figure)) return true;
            if (!Shown(driver, "NextPageButton")) return false;
            driver.Tap("NextPageButton");
            driver.Advance(0.4);
        }
        // The last turn of the loop above has not been looked at yet.
        return Shown(driver, figure);
    }

    // The squad made of the highest-levelled heroes unlocked: an empty place is filled first, else the
    // weakest in the squad makes way for a stronger one from the roster who holds the same line, so that
    // the squad keeps its front.
    void PickSquad() {
        auto& castle = Game::CastleEnv::Instance();
        auto& barracks = Game::BarracksEnv::Instance();
        // At most one change per squad place. Everything is worked out again after each, since the
        // new member alters both the roster's best and the squad's weakest.
        for (int change = 0; change < Game::CastleEnv::SQUAD_SIZE; ++change) {
            if (!Shown(driver, "PlayButton")) return;
            const auto& squad = castle.SelectedUnits();
            // The best unlocked hero not yet in the squad; of equal levels, the first met stays.
            std::string best;
            for (const auto& [kind, hero] : barracks.Heroes)
                if (barracks.IsUnlockedHero(kind) && castle.GetSelectedIndex(kind) < 0 &&
                    (best.empty() || HeroLevel(kind) > HeroLevel(best)))
                    best = kind;
            if (best.empty()) return;
            int slot = -1;
            int weakest = 0;
            for (int index = 0; index < static_cast<int>(squad.size()); ++index) {
                // The fourth and fifth places count only once they are open, and a place the
                // driver cannot drop on is passed over as well.
                if ((index == 3 && !castle.HasSlot4()) || (index == 4 && !castle.HasSlot5()) ||
                    !driver.Locate(fmt::format("squad:{}", index), nullptr, Driver::Use::Drop))
                    continue;
                const auto& member = squad[static_cast<std::size_t>(index)];
                if (member && HoldsTheLine(*member) != HoldsTheLine(best)) continue;
                // An empty place counts as -1 and so wins over any member. Levels 5, empty, 3 give
                // the second place; levels 5, 4, 3 give the third, provided those members share
                // the newcomer's line.
                const int level = member ? HeroLevel(*member) : -1;
                if (slot < 0 || level < weakest) {
                    slot = index;
                    weakest = level;
                }
            }
            // The newcomer must be strictly stronger, so heroes of equal level do not take turns.
            // The figure is brought into view last, once the change is worth making.
            if (slot < 0 || HeroLevel(best) <= weakest || !ShowFigure(best)) return;
            driver.Drag("hero:" + best, fmt::format("squad:{}", slot));
            driver.Advance(0.5);
            // The castle is asked whether the hero really landed there. If not, picking stops
            // instead of repeating the same drag.
            if (castle.GetSelectedIndex(best) != slot) return;
            Note(fmt::format("put {} in the squad", best));
        }
    }

    // The day's dungeon while it has tries: its rewards taken, then one run entered. Whether it was.
    bool EnterDungeon() {
        if (!Game::RequirementChecker::CheckRequirement(Game::References::DUNGEON_REQ.get()) ||
            !Game::DungeonEnv::HasInstance() || !Shown(driver, "DungeonButton"))
            return false;
        auto& dungeon = Game::DungeonEnv::Instance();
        driver.Tap("DungeonButton");
        driver.Advance(1.0);
        // Rewards are taken before the tries are looked at, and up to four times, as long as the
        // button keeps showing.
        for (int take = 0; take < 4 && Shown(driver, "TakeRewardsButton"); ++take) {
            driver.Tap("TakeRewardsButton");
            driver.Advance(1.0);
            Note("took the dungeon's rewards");
            if (Shown(driver, "OkButton")) driver.Tap("OkButton");
            driver.Advance(0.5);
        }
        // Needs a try left, a level not yet completed and the button itself.
        if (dungeon.TriesLeft() > 0 && dungeon.CompletedLevels() < dungeon.LevelsCount() &&
            Shown(driver, "EnterDungeonButton")) {
            Note(fmt::format("into the dungeon, {} tries left", dungeon.TriesLeft()));
            driver.Tap("EnterDungeonButton");
            WaitForScene(driver, Game::SceneVariance::Combat, 60.0);
            return true;
        }
        // Nothing to enter, so the dungeon's page is closed again; false lets CastleVisit go on to
        // the next map.
        for (int guard = 0; guard < 4 && Shown(driver, "CloseButton"); ++guard) {
            driver.Tap("CloseButton");
            driver.Advance(0.5);
        }
        CloseDialogs();
        return false;
    }

    // Follows the castle tutorials' hints while one is up; whether one was.
    bool FollowTutorials() {
        auto& tutorial = Game::TutorialManager::Instance();
        bool followed = false;
        for (int guard = 0; guard < 40 && SceneReady(Game::SceneVariance::Castle); ++guard) {
            HintMove move;
            // The step is read anew in each pass because the last move may have advanced it. The
            // first castle tutorial takes precedence over the second.
            if (tutorial.CastleTutorialStep() != Game::CastleTutorialStep::Completed)
                move = CastleHintMove(tutorial.CastleTutorialStep());
            else if (tutorial.Castle2TutorialStep() != Game::Castle2TutorialStep::Completed)
                move = Castle2HintMove(tutorial.Castle2TutorialStep());
            else
                return followed;
            // The second tutorial waits for its map: no hint comes for it before.
            try {
                // The hint and its target must both be showing before the move is made. Three
                // seconds without them is an ordinary end here, not a failure.
                WaitUntil(driver, [&] { return TutorialHintUp() && Shown(driver, move.target); }, "a hint", 3.0);
            } catch (const PlaytestError&) {
                return followed;
            }
            Note("tutorial hint: " + move.target);
            DoHintMove(driver, move);
            driver.Advance(1.0);
            followed = true;
        }
        return followed;
    }

    // Whatever the castle opened on its own (a map's rewards, a rating request, a blessing) is closed.
    void CloseDialogs() {
        for (int guard = 0; guard < 10 && !Game::BaseDialog::List().empty(); ++guard) {
            bool answered = false;
            // The order matters: accepting answers stand before closing ones, so a dialog offering
            // both has its reward taken. One answer is given per pass, since the next dialog may
            // need a different one.
            for (const char* answer :
                 {"OkButton", "TakeButton", "TakeRewardsButton", "ContinueButton", "LaterButton", "CloseButton"})
                if (Shown(driver, answer)) {
                    driver.Tap(answer);
                    driver.Advance(0.5);
                    answered = true;
                    break;
                }
            // None of the known buttons is up, perhaps only for now, so time passes before the
            // next look.
            if (!answered) driver.Advance(0.5);
        }
    }

    // The hub: the day's login reward, then every quest and chest that is done.
    void ClaimRewards() {
        if (!Shown(driver, "HubButton")) return;
        driver.Tap("HubButton");
        driver.Advance(1.0);
        for (const char* tab : {"DailyRewardsTab", "DailyQuestsTab", "WeeklyQuestsTab"}) {
            if (!Shown(driver, tab)) continue;
            driver.Tap(tab);
            driver.Advance(0.5);
            for (int take = 0; take < 8 && Shown(driver, "TakeButton"); ++take) {
                driver.Tap("TakeButton");
                driver.Advance(1.0);
                // Without a reward dialog after the tap, more taps on this tab are not tried.
                if (!Shown(driver, "OkButton")) break;
                Note(fmt::format("took a reward in {}", tab));
                driver.Tap("OkButton");
                driver.Advance(0.5);
            }
        }
        if (Shown(driver, "CloseButton")) driver.Tap("CloseButton");
        driver.Advance(0.5);
        CloseDialogs();
    }

    // Through the barracks, hero by hero: every unlock and raise the cards and gold pay for.
    void UpgradeHeroes() {
        if (!Shown(driver, "LobbyButton")) return;
        driver.Tap("LobbyButton");
        driver.Wait("HeroCard");
        driver.Advance(0.5);
        const int heroes = static_cast<int>(Game::BarracksEnv::Instance().Heroes.size());
        // The number of heroes bounds the walk, so it ends even if the next button never goes
        // away.
        for (int hero = 0; hero < heroes; ++hero) {
            for (int raise = 0; raise < 10; ++raise) {
                driver.Tap("HeroCard");
                driver.Advance(0.5);
                // No upgrade button means this hero cannot be raised further for now, and the walk
                // turns to its gear.
                if (!Shown(driver, "HeroUpgradeButton")) {
                    if (Shown(driver, "HeroCard")) driver.Tap("HeroCard");
                    driver.Advance(0.3);
                    break;
                }
                driver.Tap("HeroUpgradeButton");
                driver.Advance(1.0);
                Note("raised a hero");
                CloseDialogs();
            }
            EquipGear();
            if (!Shown(driver, "NextHeroButton")) break;
            driver.Tap("NextHeroButton");
            driver.Advance(0.5);
        }
        // Out of whatever the barracks left open, back to the squad.
        for (int guard = 0; guard < 8 && !Shown(driver, "BattleButton"); ++guard) {
            bool closed = false;
            for (const char* close :
                 {"NoButton", "UpgradeCloseButton", "StorageCloseButton", "OkButton", "CloseButton"})
                if (Shown(driver, close)) {
                    driver.Tap(close);
                    closed = true;
                    break;
                }
            if (!closed) Note("the barracks are covered by " + TopDialog());
            driver.Advance(0.5);
        }
        // If something still covers the button after those tries, this wait fails and the campaign
        // ends as stuck.
        TapWhenShown(driver, "BattleButton");
        driver.Advance(1.0);
    }

    // Each of the shown hero's slots: the item the storage offers first put on, then raised while gold
    // and metal last (a few levels a visit, so that the gold goes round the squad).
    void EquipGear() {
        for (const char* slot : {"WeaponSlot", "ArmorSlot", "HelmetSlot", "GlovesSlot", "BootsSlot", "AccessorySlot"}) {
            if (!Shown(driver, slot)) continue;
            driver.Tap(slot);
            driver.Advance(0.5);
            // The storage's close button tells that the slot really opened; otherwise the next
            // slot is tried.
            if (!Shown(driver, "StorageCloseButton")) continue;
            if (Shown(driver, "EquipButton")) {
                driver.Tap("EquipButton");
                driver.Advance(0.5);
                // An item another hero wears stays with that hero.
                if (Shown(driver, "NoButton")) {
                    driver.Tap("NoButton");
                    driver.Advance(0.5);
                } else {
                    Note(fmt::format("put on an item in {}", slot));
                }
            }
            if (Shown(driver, "StorageUpgradeButton")) {
                driver.Tap("StorageUpgradeButton");
                driver.Advance(0.5);
                for (int level = 0; level < 3 && Shown(driver, "UpgradeButton"); ++level) {
                    const int gold = Game::UserEnv::Instance().GetCostCount(Game::VOCost::GoldCoin);
                    driver.Tap("UpgradeButton");
                    driver.Advance(0.5);
                    // Gold that did not fall means the raise was not paid for, so the item is left
                    // at its level.
                    if (Game::UserEnv::Instance().GetCostCount(Game::VOCost::GoldCoin) >= gold) break;
                    Note(fmt::format("raised the item in {}", slot));
                }
                if (Shown(driver, "UpgradeCloseButton")) driver.Tap("UpgradeCloseButton");
                driver.Advance(0.5);
            }
            for (int guard = 0; guard < 3 && Shown(driver, "StorageCloseButton"); ++guard) {
                driver.Tap("StorageCloseButton");
                driver.Advance(0.5);
            }
        }
    }

    // The map number counts from 1, as the levels in the config do. A map without a row there
    // costs nothing.
    int EnergyPrice(int mapNumber) const {
        for (const auto& row : Game::Conf::RegionLevels)
            if (row->Level == mapNumber) return row->Energy;
        return 0;
    }

    // Out to the map, into the next map's entry, and, when its energy is short, waiting with the entry
    // open (its meter counts the energy back) until the price is there.
    void EnterNextMap() {
        // With 2 maps won this is 3, so the point looked for is "LevelPoint3".
        const int number = MapsWon() + 1;
        const int price = EnergyPrice(number);
        TapWhenShown(driver, "PlayButton");
        const std::string point = fmt::format("LevelPoint{}", number);
        for (int page = 0; page < 4; ++page) {
            try {
                driver.Wait(point, 3.0);
                break;
            } catch (const PlaytestError&) {
                // The point may lie on a later page. When there is no further page the wait's
                // error is passed on, and the campaign ends as stuck.
                if (!Shown(driver, "NextPageButton")) throw;
                driver.Tap("NextPageButton");
                driver.Advance(0.5);
            }
        }
        driver.Tap(point);
        driver.Wait("EnterButton");
        auto& energy = Game::UserEnv::Instance().Energy();
        if (!energy.IsEnough(price)) Note(fmt::format("waiting for energy: {} of {}", energy.CurEnergyCount(), price));
        // A player who comes back once the meter should hold the price.
        for (int wait = 0; wait < 10 && !energy.IsEnough(price); ++wait) {
            // The first missing unit comes at the next restore and each further one takes a full
            // interval. Missing 3, with 120 s to the next and an interval of 300 s, gives 120 + 2
            // * 300 = 720 s.
            const double untilNext = static_cast<double>(energy.NextEnergyRestore()) -
                                     static_cast<double>(Game::UserEnv::Instance().GetCurrentTimeSecondsLong());
            const int missing = price - energy.CurEnergyCount();
            // At least a minute passes each time, so the wait makes headway even when the next
            // restore is due or overdue.
            driver.Advance(std::max(
                60.0,
                untilNext + static_cast<double>((missing - 1) * Game::UserEnergyController::REGEN_ENERGY_SECONDS)));
        }
        if (!energy.IsEnough(price)) throw PlaytestError("energy never came back for map " + std::to_string(number));
        driver.Tap("EnterButton");
        WaitForScene(driver, Game::SceneVariance::Combat, 60.0);
    }
};

}  // namespace

// Takes a copy, so sorting leaves the caller's fights in the order they were fought. For 5, 1, 3
// it gives 3, for 4, 1, 3, 2 the mean 2.5, and for no values 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// A failure does not reach the caller as an exception: the record made so far comes back with
// stuck set and the message as its reason. What was on screen at that moment goes to the log,
// whether or not verbose is set.
CampaignRecord PlayCampaign(const CampaignOptions& options, std::ostream& log) {
    Campaign campaign(options, log);
    try {
        campaign.Play();
    } catch (const std::exception& e) {
        campaign.record.stuck = true;
        campaign.record.stoppedBy = e.what();
        std::ostringstream tree;
        campaign.driver.Tree(tree);
        log << "On screen:\n" << tree.str();
    }
    return campaign.record;
}

// A map with no recorded fights prints a median of 0.0, so that figure should be read beside the
// fights column. The closing line appears only when the campaign ended early.
void PrintCampaign(const CampaignRecord& record, std::ostream& out) {
    out << "map  won  attempts  days    fights  median_s  timeouts\n";
    for (const auto& map : record.maps)
        out << fmt::format("{:>3}  {:>3}  {:>8}  {:>6.2f}  {:>6}  {:>8.1f}  {:>8}\n", map.number,
                           map.won ? "yes" : "no", map.attempts, map.days, map.fights.size(), Median(map.fights),
                           map.timeouts);
    if (!record.stoppedBy.empty()) out << (record.stuck ? "stuck: " : "stopped: ") << record.stoppedBy << '\n';
}

}  // namespace playtest
