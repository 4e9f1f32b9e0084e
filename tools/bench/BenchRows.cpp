/*
 * Measures six benchmarks of the game and judges them against fixed limits. Each benchmark copies
 * the prepared player's data folder, starts the game in child processes on such a copy and gets
 * named figures back; one figure becomes the benchmark's time, and Record turns the figures into
 * rows of text with a verdict. The rows gather in one list behind RowList, so RegisterRows has to
 * come first, then the benchmark run, then Rows. Ratios and the memory row set one child against a
 * second, for instance one that merely opens a window.
 */
#include "BenchRows.h"

#include "BenchGame.h"

#include "game/app/GameApplication.h"
#include "game/app/MainManager.h"
#include "game/combat/run/Combat.h"
#include "game/state/SaveManager.h"
#include "platform/render/Window.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// The row text in FightFrame spells these two numbers out as "8 against 12", so a change here
// needs the same change there.
constexpr int FightHeroes = 8;
constexpr int FightEnemies = 12;
constexpr int FightMap = 5;
// Seconds per frame, the unit RunFrame takes; UndrawnFight also divides by it to get its frame
// limit.
constexpr double FrameTime = 1.0 / 60.0;

// A function-local static is built on first use and lives until the program ends, so the reference
// stays valid for Record and for the runner that prints the rows.
std::vector<Row>& RowList() {
    static std::vector<Row> rows;
    return rows;
}

// The target is text for display and takes no part in the verdict, which the caller computes as
// met. A changed limit therefore has to be changed twice in the call: in the text and in the
// comparison.
void Record(std::string what, std::string measured, std::string target, bool met) {
    RowList().push_back({std::move(what), std::move(measured), std::move(target), met});
}

// The steady clock cannot jump when the system time is set, so a difference is never negative. The
// fraction is kept: 1,500 microseconds give 1.5.
double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A copy of the prepared player for one launch, so that no launch sees what another saved.
std::filesystem::path FreshVeteran(const std::string& name) {
    const auto copy = WorkDir() / name;
    // Clears what an earlier call with the same name left behind; a folder that doesn't exist is
    // no error here. Without this the recursive copy would meet existing files and fail.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(VeteranDataDir(), copy, std::filesystem::copy_options::recursive);
    return copy;
}

// A program that only opens a GL window and shows one frame: what start-up and memory are measured against.
Figures BareWindow() {
    return InChild([](Figures& out) {
        const auto start = Clock::now();
        // SDL reads this variable when its video part starts, so it has to be set before the
        // window is opened. It is set inside the child, which leaves the runner's own environment
        // alone.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::WindowSettings settings;
        settings.hidden = true;
        auto window = platform::Window::Open(settings);
        window->Device()->BeginFrame();
        window->Device()->EndFrame();
        window->Present();
        out["ms"] = MsSince(start);
        // Read last, so that the peak covers opening the window and presenting the frame.
        out["peak_mib"] = PeakResidentMiB();
    });
}

// Both times are in milliseconds and value is measured divided by reference: 300 ms against 50 ms
// gives 6, and a larger value is worse for the measured side.
struct Ratio {
    double measured = 0.0;
    double reference = 0.0;
    double value = 0.0;
};

// Two launches, each in a process of its own, and the ratio of one figure (in ms) of the first to the
// second's; the first's figure is the benchmark's time. The counters name the two after the row.
Ratio MeasureRatio(benchmark::State& state, const std::string& figure, const std::string& measuredName,
                   const std::function<Figures()>& measured, const std::string& referenceName,
                   const std::function<Figures()>& reference) {
    // Declared outside the loop because the counters and the caller need the figures after it
    // ends; with several iterations the last one would stand.
    Ratio ratio;
    for (auto _ : state) {
        // Reading with at() makes a figure the child did not report throw, where operator[] would
        // quietly give 0 and spoil the ratio.
        ratio.measured = measured().at(figure);
        ratio.reference = reference().at(figure);
        // The library takes seconds and the figures are milliseconds, so 250 ms are handed over as
        // 0.25. It counts this value since RegisterRows asks for manual time.
        state.SetIterationTime(ratio.measured / 1000.0);
    }
    ratio.value = ratio.measured / ratio.reference;
    state.counters[measuredName] = ratio.measured;
    state.counters[referenceName] = ratio.reference;
    state.counters["ratio"] = ratio.value;
    return ratio;
}

// Runs the child once and reports the figure named primary (in ms) as the benchmark's time.
template <typename Body>
Figures Measure(benchmark::State& state, const std::string& primary, Body body) {
    Figures figures;
    for (auto _ : state) {
        figures = InChild(body);
        state.SetIterationTime(figures.at(primary) / 1000.0);
    }
    // Every figure of the child becomes a counter under its own name, so a new entry in out shows
    // up in the benchmark's output with no further code.
    for (const auto& [name, value] : figures) state.counters[name] = value;
    return figures;
}

// Draws a whole fight and takes three rows from the one run: game time, drawing load and memory.
// The loop ends when the round is decided or after 1,200 samples, so the frame count varies and is
// reported too.
void FightFrame(benchmark::State& state) {
    const auto dir = FreshVeteran("fight-drawn");
    const auto f = Measure(state, "game_median_ms", [&](Figures& out) {
        playtest::Driver driver(VeteranOptions(dir));
        WaitForScene(driver, Game::SceneVariance::Castle);
        StartFight(driver, FightHeroes, FightEnemies, FightMap);
        for (int i = 0; i < 30; ++i) DrawnFrame(driver);  // programs and textures are made on first use
        std::vector<double> game;
        std::vector<double> driverShare;
        std::vector<double> calls;
        std::vector<double> triangles;
        while (!FightDecided() && game.size() < 1200) {
            const auto cost = DrawnFrame(driver);
            game.push_back(cost.gameMs);
            driverShare.push_back(cost.driverMs);
            calls.push_back(cost.drawCalls);
            triangles.push_back(static_cast<double>(cost.triangles));
        }
        // Percentile takes its samples by value, so the same vector can be asked for several
        // shares. A share of 1.0 gives the largest sample.
        out["frames"] = static_cast<double>(game.size());
        out["game_median_ms"] = Percentile(game, 0.5);
        out["game_p99_ms"] = Percentile(game, 0.99);
        out["driver_median_ms"] = Percentile(driverShare, 0.5);
        out["draw_calls_median"] = Percentile(calls, 0.5);
        out["draw_calls_max"] = Percentile(calls, 1.0);
        out["triangles_median"] = Percentile(triangles, 0.5);
        out["triangles_max"] = Percentile(triangles, 1.0);
        out["peak_mib"] = PeakResidentMiB();
    });
    Record("game CPU per frame, 8 against 12",
           fmt::format("{:.2f} ms median, {:.2f} ms p99 ({} frames)", f.at("game_median_ms"), f.at("game_p99_ms"),
                       f.at("frames")),
           "1 ms median, 3 ms p99", f.at("game_median_ms") <= 1.0 && f.at("game_p99_ms") <= 3.0);
    // The text leads with the medians, but the verdict uses the maxima: a single frame of 81 draw
    // calls misses the target even if the median is 40.
    Record("that frame's drawing",
           fmt::format("{:.0f} draw calls, {:.0f} triangles (most: {:.0f}, {:.0f})", f.at("draw_calls_median"),
                       f.at("triangles_median"), f.at("draw_calls_max"), f.at("triangles_max")),
           "80 draw calls, 60,000 triangles", f.at("draw_calls_max") <= 80 && f.at("triangles_max") <= 60000);
    // A process's peak never falls again, so the bare window needs its own process to give a fair
    // baseline. It runs after the timed loop and does not enter the benchmark's time. With 170 MiB
    // in the fight and 90 MiB here, the row shows 80 MiB more.
    const double baseline = BareWindow().at("peak_mib");
    state.counters["window_only_peak_mib"] = baseline;
    const double more = f.at("peak_mib") - baseline;
    Record("peak memory in a fight, over a bare GL window",
           fmt::format("{:.0f} MiB more ({:.0f} against {:.0f})", more, f.at("peak_mib"), baseline), "100 MiB more",
           more <= 100.0);
}

// A headless fight needs no 60 frames a second: it runs a frame per combat tick, as the tests do, and for
// comparison also at the 60 frames a player sees.
Figures UndrawnFight(const std::string& name, double frameSeconds) {
    const auto dir = FreshVeteran(name);
    return InChild([&](Figures& out) {
        playtest::Driver driver(VeteranOptions(dir));
        WaitForScene(driver, Game::SceneVariance::Castle);
        StartFight(driver, FightHeroes, FightEnemies, FightMap);
        // A limit of 180 game seconds, turned into frames so that it is the same stretch of fight
        // for either step: at 60 frames a second it is about 10,800. A fight still undecided then
        // is measured as far as it got.
        const int most = static_cast<int>(180.0 / frameSeconds);
        int frames = 0;
        // The clock starts after launch, castle and board set-up, so the frames of the fight alone
        // are timed.
        const auto start = Clock::now();
        while (!FightDecided() && frames < most) {
            RunFrame(frameSeconds);
            ++frames;
        }
        const double wall = MsSince(start);
        out["wall_ms"] = wall;
        out["game_s"] = frames * frameSeconds;
        // Game time over wall time, both in milliseconds: 3,600 frames of 1/60 s are 60 s of
        // fight, and if they take 200 ms the result is 60,000 / 200 = 300.
        out["times_real_time"] = frames * frameSeconds * 1000.0 / wall;
    });
}

void FightUndrawn(benchmark::State& state) {
    Figures ticks;
    Figures smooth;
    for (auto _ : state) {
        ticks = UndrawnFight("fight-undrawn-ticks", Game::Combat::GameTickDelay);
        smooth = UndrawnFight("fight-undrawn-smooth", FrameTime);
        // The run with one frame per tick gives the benchmark's time and the verdict; the 60-frame
        // run is there for comparison.
        state.SetIterationTime(ticks.at("wall_ms") / 1000.0);
    }
    state.counters["times_real_time"] = ticks.at("times_real_time");
    state.counters["times_real_time_60fps"] = smooth.at("times_real_time");
    state.counters["game_s"] = ticks.at("game_s");
    Record("a whole fight, rendering off",
           fmt::format("{:.0f} times real time ({:.1f} s of fight; {:.0f} times at 60 frames a second)",
                       ticks.at("times_real_time"), ticks.at("game_s"), smooth.at("times_real_time")),
           "300 times real time", ticks.at("times_real_time") >= 300.0);
}

// The cost of a combat tick: frames that ran one, less the frames around them that ran none.
Figures TickCost(const std::string& name, int perSide) {
    const auto dir = FreshVeteran(name);
    return InChild([&](Figures& out) {
        playtest::Driver driver(VeteranOptions(dir));
        WaitForScene(driver, Game::SceneVariance::Castle);
        StartFight(driver, perSide, perSide, FightMap);
        out["units_at_start"] = UnitsAlive();
        std::vector<double> ticking;
        std::vector<double> idle;
        for (int frame = 0; frame < 180 && !FightDecided(); ++frame) {
            // Comparing the counter before and after the frame tells whether a tick ran in it, and
            // so which of the two lists gets the time.
            const auto before = Game::Combat::Instance().GameTickCounter();
            const auto start = Clock::now();
            driver.RunFrames(1);
            const double ms = MsSince(start);
            (Game::Combat::Instance().GameTickCounter() != before ? ticking : idle).push_back(ms);
        }
        out["units_at_end"] = UnitsAlive();
        // Subtracting the medians removes what a frame costs without a tick: 3.0 ms with one and
        // 1.2 ms without leave 1.8 ms. Medians keep a few slow frames from shifting the result.
        out["tick_ms"] = Percentile(ticking, 0.5) - Percentile(idle, 0.5);
    });
}

void TickScaling(benchmark::State& state) {
    // perSide counts one team, so 20 means 40 units on the board and 10 means 20. Work that grows
    // with the square of the units would come out at 4, the limit of the row.
    const auto ratio = MeasureRatio(
        state, "tick_ms", "tick40_ms", [] { return TickCost("ticks-40", 20); }, "tick20_ms",
        [] { return TickCost("ticks-20", 10); });
    Record("a tick with 40 units against one with 20",
           fmt::format("{:.2f} times ({:.3f} ms against {:.3f} ms)", ratio.value, ratio.measured, ratio.reference),
           "4 times at most", ratio.value <= 4.0);
}

void StartToCastle(benchmark::State& state) {
    const auto dir = FreshVeteran("start");
    const auto ratio = MeasureRatio(
        state, "ms", "game_ms",
        [&] {
            return InChild([&](Figures& out) {
                // The clock starts before the driver is made, so starting the game counts; copying
                // the data folder happened earlier, outside the child.
                const auto start = Clock::now();
                playtest::Driver driver(VeteranOptions(dir));
                // The order of the tests matters: the manager may not exist in the first frames,
                // and HasInstance guards the call to Instance. The button must be found as well,
                // since the scene alone doesn't make the castle usable.
                auto usable = [&] {
                    return Game::MainManager::HasInstance() &&
                           Game::MainManager::Instance().CurrentScene() == Game::SceneVariance::Castle &&
                           driver.Locate("PlayButton", nullptr).has_value();
                };
                // Every frame is drawn on the way, as a player's screen would be.
                for (int frame = 0; frame < 60 * 60 && !usable(); ++frame) DrawnFrame(driver);
                // The loop also ends after 3,600 frames, so the condition is asked again to tell
                // success from running out; throwing makes the child fail and no time is reported.
                if (!usable()) throw std::runtime_error("the castle never became usable");
                out["ms"] = MsSince(start);
            });
        },
        "window_ms", [] { return BareWindow(); });
    Record("start to a usable castle, against a bare GL window",
           fmt::format("{:.1f} times ({:.0f} ms against {:.0f} ms)", ratio.value, ratio.measured, ratio.reference),
           "10 times at most", ratio.value <= 10.0);
}

void LateSave(benchmark::State& state) {
    const auto dir = FreshVeteran("save");
    const auto f = Measure(state, "median_ms", [&](Figures& out) {
        playtest::Driver driver(VeteranOptions(dir));
        WaitForScene(driver, Game::SceneVariance::Castle);
        auto& saves = Game::SaveManager::Instance();
        // Covers just the timed saves and is switched back right after them. A save added outside
        // this pair would sync to disk again.
        SkipDiskSync(true);
        std::vector<double> times;
        for (int i = 0; i < 40; ++i) {
            const auto start = Clock::now();
            saves.Save(true);
            times.push_back(MsSince(start));
        }
        SkipDiskSync(false);
        out["median_ms"] = Percentile(times, 0.5);
        out["max_ms"] = Percentile(times, 1.0);
        std::uintmax_t bytes = 0;
        // Sums the folder after the 40 saves, counting regular files at any depth and all that the
        // copied player brought along.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            if (entry.is_regular_file()) bytes += entry.file_size();
        out["folder_kib"] = static_cast<double>(bytes) / 1024.0;
    });
    Record("writing a late-game save, disk sync excluded",
           fmt::format("{:.2f} ms median, {:.2f} ms most", f.at("median_ms"), f.at("max_ms")), "2 ms",
           f.at("median_ms") <= 2.0);
}

void OpenDialog(benchmark::State& state) {
    const auto dir = FreshVeteran("dialog");
    const auto f = Measure(state, "median_ms", [&](Figures& out) {
        playtest::Driver driver(VeteranOptions(dir));
        WaitForScene(driver, Game::SceneVariance::Castle);
        driver.Wait("ForgeButton");
        driver.Tap("ForgeButton");
        std::vector<double> times;
        for (int i = 0; i < 10; ++i) {
            driver.Wait("DismantleButton");
            // Timing begins once the button is there, so closing the list from the previous round
            // is not counted. It covers the tap and the frames until the exit button can be found,
            // at most 600 before RunUntil throws.
            const auto start = Clock::now();
            driver.Tap("DismantleButton");
            RunUntil(
                driver, [&] { return driver.Locate("DismantleExitButton", nullptr).has_value(); }, "the dismantle list",
                600);
            times.push_back(MsSince(start));
            driver.Tap("DismantleExitButton");
        }
        out["median_ms"] = Percentile(times, 0.5);
        out["max_ms"] = Percentile(times, 1.0);
    });
    Record("opening the dismantle list with 500 items",
           fmt::format("{:.1f} ms median, {:.1f} ms most", f.at("median_ms"), f.at("max_ms")), "16 ms",
           f.at("median_ms") <= 16.0);
}

}  // namespace

void RegisterRows() {
    // Manual time makes the library use what SetIterationTime was given, not the wall time of
    // launching children. One iteration is fixed because the library would otherwise repeat the
    // loop to gain precision, starting the game anew every time.
    auto once = [](benchmark::internal::Benchmark* b) {
        b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("FightFrameDrawn", FightFrame));
    once(benchmark::RegisterBenchmark("FightRenderingOff", FightUndrawn));
    once(benchmark::RegisterBenchmark("TickScaling", TickScaling));
    once(benchmark::RegisterBenchmark("StartToCastle", StartToCastle));
    once(benchmark::RegisterBenchmark("LateGameSave", LateSave));
    once(benchmark::RegisterBenchmark("OpenDialog", OpenDialog));
}

// The list is empty until benchmarks have run, and one left out by the filter adds no row.
const std::vector<Row>& Rows() { return RowList(); }

}  // namespace bench
