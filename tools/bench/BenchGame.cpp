/*
 * Prepares and drives the game for timing: it builds a well-advanced player's data folder once,
 * sets up fights of a chosen size, and steps or draws single frames. Work that needs a process of
 * its own goes through InChild, which brings named numbers back through a text file. Those files
 * and the veteran folder live in one work folder per process. StartFight leaves a round playing,
 * after which RunFrame or DrawnFrame can advance it until FightDecided reports the end.
 */
#include "BenchGame.h"

#include "NewProcess.h"

#include "game/app/GameApplication.h"
#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/run/CombatManager.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UnitSource.h"
#include "game/config/Conf.h"
#include "game/state/BarracksEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/SaveManager.h"
#include "platform/core/Environment.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Window.h"
#include "platform/scene/FrameLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Atomic, because a sync can come from a different thread than the one that sets the switch.
std::atomic<bool> g_skipDiskSync{false};

}  // namespace

// The game's files are synced through this call; a save is timed without the wait for the disk.
extern "C" int fsync(int fd) {
    // Zero is fsync's success value, so the caller carries on as if the data had reached the disk.
    if (g_skipDiskSync.load()) return 0;
    // The kernel is called directly because calling fsync by name would land in this function
    // again.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// The steady clock keeps adjustments of the system time out of the measurements.
double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct WorkFolder {
    std::filesystem::path path;
    WorkFolder() {
        // The process id keeps benches running at the same time apart. Ids get reused, so a folder
        // left behind under the same name is cleared first.
        path = std::filesystem::temp_directory_path() / fmt::format("ember-vale-bench-{}", ::getpid());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~WorkFolder() {
        // Only the process that made the folder removes it, not the children that inherit this object.
        if (owner != ::getpid()) return;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    pid_t owner = ::getpid();
};

// Items of every kind the tables list, cycled until there are this many in the store.
void FillStore(int count) {
    auto& barracks = Game::BarracksEnv::Instance();
    const std::vector<std::pair<Game::EquipmentType, const Game::Conf::Table<Game::VOEquipment>*>> lists{
        {Game::EquipmentType::Weapon, &Game::Conf::WeaponsList},
        {Game::EquipmentType::Gloves, &Game::Conf::GlovesList},
        {Game::EquipmentType::Accessory, &Game::Conf::AccessoryList},
        {Game::EquipmentType::Helmet, &Game::Conf::HelmetsList},
        {Game::EquipmentType::Armor, &Game::Conf::ArmorsList},
        {Game::EquipmentType::Boots, &Game::Conf::BootsList}};
    std::vector<std::pair<Game::EquipmentType, std::shared_ptr<Game::VOEquipment>>> rows;
    for (const auto& [type, list] : lists)
        for (const auto& row : *list) rows.emplace_back(type, row);
    // This also protects the modulo below from dividing by zero.
    if (rows.empty()) throw std::runtime_error("the tables list no equipment");
    for (int i = 0; i < count; ++i) {
        // With 3 rows, i from 0 to 4 picks rows 0, 1, 2, 0, 1.
        const auto& [type, row] = rows[static_cast<std::size_t>(i) % rows.size()];
        barracks.AddEquipment(type, row->Kind, row->Level, 0);
    }
}

// Gathers the distinct kinds that have unit templates, in table order; for enemies only rows of
// the Normal type count. It throws instead of returning an empty list, because StartFight takes a
// remainder by the list's size.
std::vector<std::string> KindsWithTemplates(bool heroes) {
    auto& env = Game::CombatEnv::Instance();
    std::vector<std::string> kinds;
    auto consider = [&](const std::string& kind) {
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return;
        if (env.CombatTemplates().GetUnitTemplates(kind) != nullptr) kinds.push_back(kind);
    };
    if (heroes)
        for (const auto& row : Game::Conf::HeroList) consider(row->Kind);
    else
        for (const auto& row : Game::Conf::CombatEnemies)
            if (row->Type == Game::VOEnemyType::Normal) consider(row->Kind);
    if (kinds.empty()) throw std::runtime_error(heroes ? "no hero can stand on the board" : "no enemy can");
    return kinds;
}

}  // namespace

// The folder is made on the first call. InChild calls this before it starts the child, so the
// parent is the owner and the child's exit leaves the folder in place.
const std::filesystem::path& WorkDir() {
    static WorkFolder folder;
    return folder.path;
}

// Runs the body in a new process and returns the figures it filled in. The child writes one name
// and value per line, and the parent reads the file only after the child has succeeded. The serial
// number gives each call its own file.
Figures InChild(const std::function<void(Figures&)>& body) {
    static int serial = 0;
    const auto file = WorkDir() / fmt::format("figures-{}.txt", ++serial);
    const auto outcome = playtest::RunInNewProcess([&] {
        Figures figures;
        body(figures);
        std::ofstream out(file);
        // Seventeen significant digits are enough for a double to read back exactly.
        for (const auto& [name, value] : figures) out << name << ' ' << fmt::format("{:.17g}", value) << '\n';
        return out ? 0 : 1;
    });
    if (!outcome.Succeeded()) throw std::runtime_error("the measuring process failed: " + outcome.Describe());
    Figures figures;
    std::ifstream in(file);
    // Reading splits at whitespace, so a figure's name must not contain any.
    std::string name;
    double value = 0.0;
    while (in >> name >> value) figures[name] = value;
    return figures;
}

playtest::DriverOptions VeteranOptions(const std::filesystem::path& dataDir) {
    playtest::DriverOptions options;
    options.dataDir = dataDir;
    options.language = "en";
    return options;
}

// Builds the folder on the first call and returns the same path afterwards. The game is played in
// a child process, so the state it sets up stays out of this one. If that fails, the exception
// leaves the static uninitialized and the next call tries again.
const std::filesystem::path& VeteranDataDir() {
    static const std::filesystem::path dir = [] {
        auto path = WorkDir() / "veteran";
        InChild([&](Figures&) {
            playtest::Driver driver(VeteranOptions(path));
            // A new player starts in the first guided fight; from there the rest is taken as played.
            WaitForScene(driver, Game::SceneVariance::Combat);
            Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed,
                                                       Game::CastleTutorialStep::Completed,
                                                       Game::Castle2TutorialStep::Completed);
            auto& castle = Game::CastleEnv::Instance();
            for (int map = 0; map < 11; ++map) castle.TryCompleteMap(map);
            FillStore(500);
            castle.SetCombat(false, true);
            // Saving comes after the changes above and before Quit, so that the folder holds the
            // finished progress.
            Game::SaveManager::Instance().Save(true);
            driver.Quit();
        });
        return path;
    }();
    return dir;
}

// The condition is tested before each frame and once more after the last, so 600 frames allow 601
// tests, and 0 frames test without running the game.
void RunUntil(playtest::Driver& driver, const std::function<bool()>& condition, const std::string& what, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) return;
        driver.RunFrames(1);
    }
    if (!condition()) throw std::runtime_error("waited in vain for " + what);
}

void WaitForScene(playtest::Driver& driver, Game::SceneVariance scene) {
    RunUntil(
        driver,
        [scene] {
            // The HasInstance tests come first so that Instance() is not reached before the
            // manager exists. The scene counts only once the loader is gone and no change is under
            // way.
            return !Game::Loader::HasInstance() && Game::MainManager::HasInstance() &&
                   !Game::MainManager::Instance().IsChanging() && Game::MainManager::Instance().CurrentScene() == scene;
        },
        "a scene");
}

// Enters combat on the given map, replaces the units found there with the requested numbers, and
// taps the play button. It returns once the round is playing and throws if that takes too long or
// the units do not fit.
void StartFight(playtest::Driver& driver, int heroes, int enemies, int mapIndex) {
    auto& env = Game::CombatEnv::Instance();
    env.InitMap(mapIndex);
    Game::CastleEnv::Instance().SetCombat(true, false);
    // The result of the change is dropped here; WaitForScene below notices when it has finished.
    Game::MainManager::Instance().ChangeScene(Game::SceneVariance::Combat, nullptr).Forget();
    WaitForScene(driver, Game::SceneVariance::Combat);
    driver.Wait("PlayButton");

    auto& manager = Game::CombatManager::Instance();
    for (Game::Unit* unit : Game::UnitManager::Instance().GetUnits()) {
        // A player's unit also has a source object in CombatEnv, found by its cell, so that entry
        // goes before the unit does.
        if (unit->Team() == Game::UnitTeam::TeamPlayer) env.RemoveSourceObject(unit->OccupiedPosition());
        manager.RemoveUnit(*unit);
    }
    driver.RunFrames(2);
    // The coins pay for raising the placement limit to the number of heroes; buying also stops
    // when the cost is no longer positive.
    env.ChangeCoins(1'000'000);
    while (env.PlacementLimit() < heroes && env.GetBuyPlacementLimitCost() > 0) manager.BuyPlacementLimit();

    const auto heroKinds = KindsWithTemplates(true);
    const auto enemyKinds = KindsWithTemplates(false);
    const auto size = Game::ArenaManager::DefaultArenaSize;
    // Fills rows from left to right and cycles through the kinds. On a board 8 cells wide, the
    // tenth hero lands at x 1 in row 3, since row 2 holds the first eight.
    auto place = [&](const std::vector<std::string>& kinds, int count, int firstRow, int lastRow, bool player) {
        int placed = 0;
        for (int y = firstRow; y <= lastRow && placed < count; ++y)
            for (int x = 0; x < size.x && placed < count; ++x) {
                auto source = env.GetUnitSource(kinds[static_cast<std::size_t>(placed) % kinds.size()], 2);
                source->Position = Game::CellPosition{x, y};
                if (player) env.AddSourceObject(source);
                manager.AddUnit(*source, false, false);
                ++placed;
            }
        // Throwing here keeps a smaller fight from being measured under the requested size.
        if (placed < count) throw std::runtime_error("the board has no room for the units asked for");
    };
    // Heroes take rows 2 to 4 and enemies row 5 onwards, so the two groups cannot share a cell.
    place(heroKinds, heroes, 2, 4, true);
    place(enemyKinds, enemies, 5, size.y - 1, false);
    manager.SyncPlacementLimit();
    manager.SyncCanvasButtons();
    driver.RunFrames(2);
    driver.Tap("PlayButton");
    RunUntil(driver, [] { return Game::CombatManager::Instance().IsPlaying(); }, "the round to start", 600);
}

// Moves the virtual clock and the frame loop by the same step, clock first, so game time does not
// depend on how long the frame takes to compute. On another kind of environment the cast gives
// null and this throws.
void RunFrame(double seconds) {
    auto* clock = dynamic_cast<platform::VirtualEnvironment*>(&platform::Environment::Source());
    if (clock == nullptr) throw std::runtime_error("the game is not on a virtual clock");
    clock->Advance(seconds);
    platform::FrameLoop::RunFrame(seconds);
}

// Missing managers count as decided, so a loop waiting on this also ends when the combat scene is
// gone. Otherwise the fight is over when play stops or either team has nobody alive.
bool FightDecided() {
    if (!Game::CombatManager::HasInstance() || !Game::UnitManager::HasInstance()) return true;
    if (!Game::CombatManager::Instance().IsPlaying()) return true;
    const auto& units = Game::UnitManager::Instance();
    return !units.HasAliveTeam(Game::UnitTeam::TeamPlayer) || !units.HasAliveTeam(Game::UnitTeam::TeamEnemy);
}

int UnitsAlive() {
    if (!Game::UnitManager::HasInstance()) return 0;
    int alive = 0;
    for (const Game::Unit* unit : Game::UnitManager::Instance().GetUnits())
        if (!unit->IsDead()) ++alive;
    return alive;
}

FrameCost DrawnFrame(playtest::Driver& driver) {
    auto* window = Game::GameApplication::GetWindow();
    auto* device = window != nullptr ? window->Device() : nullptr;
    if (device == nullptr) throw std::runtime_error("no GL window to draw in");
    FrameCost cost;
    const auto start = Clock::now();
    driver.RunFrames(1);
    const double update = MsSince(start);
    const auto drawing = Clock::now();
    device->BeginFrame();
    platform::RenderPipeline::RenderCameras();
    device->EndFrame();
    window->Present();
    const double draw = MsSince(drawing);
    const auto stats = platform::RenderPipeline::LastFrame();
    // The pipeline's build time is measured within the drawing but charged to the game. With an
    // update of 4 ms, drawing of 6 ms and a build of 2 ms, the game gets 6 and the driver 4. Time
    // spent blocked in Present counts for the driver.
    cost.gameMs = update + stats.buildMs;
    cost.driverMs = draw - stats.buildMs;
    cost.drawCalls = stats.drawCalls;
    cost.triangles = stats.triangles;
    return cost;
}

// VmHWM is the kernel's high-water mark in kB, so 204800 gives 200 MiB. It does not drop when
// memory is freed, so the figure includes earlier work in the same process.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmHWM:")) continue;
        std::istringstream fields(line.substr(6));
        double kib = 0.0;
        fields >> kib;
        return kib / 1024.0;
    }
    throw std::runtime_error("/proc/self/status has no peak resident size");
}

// Interpolates between the two nearest sorted samples; share must lie between 0 and 1. For 10, 20,
// 30, 40 and a share of 0.5, at is 1.5 and the result 25. The samples are taken by value, so
// sorting leaves the caller's order alone.
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("no samples");
    std::sort(samples.begin(), samples.end());
    const double at = share * static_cast<double>(samples.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    // At a share of 1, low is already the last index, and the cap keeps high inside the vector.
    const auto high = std::min(low + 1, samples.size() - 1);
    return samples[low] + (samples[high] - samples[low]) * (at - static_cast<double>(low));
}

// The switch holds for the whole process until it is set back, so turn it off again before timing
// anything that should include the disk.
void SkipDiskSync(bool skip) { g_skipDiskSync.store(skip); }

}  // namespace bench
