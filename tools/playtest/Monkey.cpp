/*
 * Plays the game with random touches, waits, pauses, clock changes and restarts, and collects
 * logged errors, negative counts, screens that cannot be left and crashes. RunMonkey splits the
 * play into sessions and those into launches; RunLaunch runs each launch in a new process, so a
 * crash ends that launch and not the monkey. Launches of a session share a data folder and a
 * journal, and each reports through a result file whose wall clock the next one continues. Inside
 * the process MonkeyLaunch draws a move, notes it, makes it and then checks the game.
 */
#include "Monkey.h"

#include "NewProcess.h"
#include "PlaytestDriver.h"

#include "game/app/Loader.h"
#include "game/app/MainManager.h"
#include "game/app/StatisticsManager.h"
#include "game/app/TutorialManager.h"
#include "game/combat/board/ArenaManager.h"
#include "game/combat/units/UnitManager.h"
#include "game/config/Conf.h"
#include "game/screens/castle/CastleManager.h"
#include "game/state/BarracksEnv.h"
#include "game/state/BlessingEnv.h"
#include "game/state/CastleEnv.h"
#include "game/state/CombatEnv.h"
#include "game/state/DailyQuestsEnv.h"
#include "game/state/DailyRewardEnv.h"
#include "game/state/DungeonEnv.h"
#include "game/state/Hero.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopEnv.h"
#include "game/state/UserEnv.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/FrameLoop.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include <unistd.h>

namespace playtest {
namespace {

namespace fs = std::filesystem;

// Widgets that a player reaches for to get away from where they are.
const std::regex& EscapeName() {
    // Used with regex_match, so the whole name has to fit: "ShopCloseButton" does, since Close may
    // stand anywhere, while Ok, No and Continue count only at the start of a name.
    static const std::regex name("(.*Close.*|.*Back.*|.*Exit.*|Ok.*|Continue.*|Leave.*|Cancel.*|Settings.*|No.*)");
    return name;
}

// One launch of the game: which steps it plays, on which data folder, and where it reports.
struct LaunchPlan {
    std::uint64_t seed = 1;
    // Session and launch both enter the random seeds, so a relaunch does not repeat the moves of
    // the launch before it.
    int session = 0;
    int launch = 0;
    std::int64_t firstStep = 0;  // steps done before this launch
    std::int64_t lastStep = 0;   // the launch plays up to and including this step
    // Such a launch makes the save and plays no steps; the next launch does the playing.
    bool buildLateSave = false;
    // Unix seconds at which the virtual clock starts, taken over from the launch before; 0 for a
    // session's first launch.
    double wallClock = 0.0;
    fs::path dataDir;
    // Appended to by every launch of the session. It outlives a crash, which is how the parent
    // learns the step reached.
    fs::path journal;
    fs::path result;
};

// Passes from the launched process to its parent as the text that WriteResult and ReadResult agree
// on. The parent adds one more ending, "crashed", when the process failed or left no readable
// result.
struct LaunchResult {
    std::int64_t stepsDone = 0;  // the last step played, over the whole play
    double wallClock = 0.0;
    std::string ended;  // "done", "closed", "killed"
    std::vector<MonkeyFinding> findings;
};

// The result file holds one record a line, so a line break inside a finding would cut its text
// short when it is read back.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// Writes a tag, a tab and the values on each line. Only the text goes through OneLine, so a
// finding's kind must itself be free of tabs and line breaks. ReadResult has to change along with
// this format.
void WriteResult(const fs::path& file, const LaunchResult& result) {
    std::ofstream out(file, std::ios::trunc);
    out << fmt::format("clock\t{:.3f}\nsteps\t{}\nend\t{}\n", result.wallClock, result.stepsDone, result.ended);
    for (const auto& finding : result.findings)
        out << fmt::format("finding\t{}\t{}\t{}\n", finding.step, finding.kind, OneLine(finding.text));
}

std::optional<LaunchResult> ReadResult(const fs::path& file) {
    std::ifstream in(file);
    // No file means that the launch ended before it could report; RunLaunch takes that as a crash.
    if (!in) return std::nullopt;
    LaunchResult result;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        std::getline(fields, tag, '\t');
        if (tag == "clock") fields >> result.wallClock;
        if (tag == "steps") fields >> result.stepsDone;
        if (tag == "end") std::getline(fields, result.ended);
        if (tag == "finding") {
            MonkeyFinding finding;
            std::string step;
            std::getline(fields, step, '\t');
            finding.step = std::stoll(step);
            std::getline(fields, finding.kind, '\t');
            // The text is the last field and is read to the end of the line.
            std::getline(fields, finding.text);
            result.findings.push_back(std::move(finding));
        }
    }
    return result;
}

// The journal's lines for the steps up to and including this one, at most `count` of them.
std::vector<std::string> StepsBefore(const fs::path& journal, std::int64_t step, std::size_t count) {
    std::deque<std::string> kept;
    std::ifstream in(journal);
    std::string line;
    while (std::getline(in, line)) {
        // Reads the step number at the start of the line and stops at the tab after it.
        const auto number = std::strtoll(line.c_str(), nullptr, 10);
        // Step numbers never fall within a journal, as each launch goes on from where the last one
        // ended, so the first greater number ends the search.
        if (number > step) break;
        kept.push_back(line);
        // Drops the oldest line once there are too many. The limit counts lines, not steps, and
        // one step can write several.
        if (kept.size() > count) kept.pop_front();
    }
    return {kept.begin(), kept.end()};
}

// Works only while the environment's source is the virtual one; with any other source the
// reference cast throws std::bad_cast.
platform::VirtualEnvironment& Clock() {
    return dynamic_cast<platform::VirtualEnvironment&>(platform::Environment::Source());
}

// Names are matched exactly and by case, apart from the "Counter" ending. A negative number under
// any other key is not reported.
bool IsCountKey(const std::string& key) {
    static const std::set<std::string> counts = {"Count",  "Coins",     "Energy",       "Tries", "TriesLeft",
                                                 "Keys",   "TaskCount", "Level",        "level", "Stars",
                                                 "fusion", "Price",     "DisplaysCount"};
    return counts.contains(key) || key.ends_with("Counter");
}

// Walks the document depth first. The path is for the message and the key decides whether a number
// counts. Elements of an array keep the array's key, so {"Keys":[3,-1]} in the store "user" yields
// "user.Keys[1] = -1".
void FindNegative(const nlohmann::json& value, const std::string& path, const std::string& key,
                  std::vector<std::string>& found) {
    if (value.is_object()) {
        for (const auto& [name, inner] : value.items()) FindNegative(inner, path + "." + name, name, found);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            FindNegative(value[i], fmt::format("{}[{}]", path, i), key, found);
    } else if (value.is_number() && IsCountKey(key) && value.get<double>() < 0) {
        found.push_back(fmt::format("{} = {}", path, value.dump()));
    }
}

// The game as the monkey plays one launch of it.
class MonkeyLaunch {
public:
    // Keeps references to the plan, the driver and the options, so all three must outlive it.
    // Seed, session and launch are mixed into one random seed: the same three replay the same
    // draws, and the unsigned arithmetic may wrap without harm.
    MonkeyLaunch(const LaunchPlan& plan, Driver& driver, const MonkeyOptions& options)
        : _plan(plan),
          _driver(driver),
          _options(options),
          _random(plan.seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(plan.session) * 1'000'003ULL +
                  static_cast<std::uint64_t>(plan.launch)),
          _errors([this](const platform::LogLine& line) {
              if (line.level == platform::LogLevel::Error) _loggedErrors.emplace_back(line.text);
          }) {
        // Append mode keeps the lines of the session's earlier launches. If the file cannot be
        // opened the play goes on and Note does nothing.
        _journal = std::fopen(plan.journal.string().c_str(), "a");
    }
    ~MonkeyLaunch() {
        if (_journal != nullptr) std::fclose(_journal);
    }
    // The log subscription holds this object's address and the destructor closes the journal, so a
    // copy would close the same file twice.
    MonkeyLaunch(const MonkeyLaunch&) = delete;
    MonkeyLaunch& operator=(const MonkeyLaunch&) = delete;

    LaunchResult Play();
    LaunchResult BuildLateSave();

private:
    struct Spot {
        std::string label;
        glm::vec2 point{0.0f};
    };
    // Restart is the one move that Do does not carry out: Play ends the launch when it is drawn.
    enum class Move { Tap, DoubleTap, Drag, Hold, Wait, Pause, ClockJump, Escape, Restart };

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }
    // Spread evenly over the orders of magnitude between the two.
    double LogUniform(double low, double high) { return std::exp(Uniform(std::log(low), std::log(high))); }
    // Needs a size of at least 1, because 0 - 1 wraps to the largest index; callers rule out empty
    // lists first.
    std::size_t Index(std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(_random); }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }

    Move DrawMove();
    void Do(Move move);
    void Note(const std::string& what);

    std::optional<Spot> Widget(bool escapeOnly = false);
    std::optional<Spot> WorldSpot(Driver::Use use);
    Spot RandomPoint();
    Spot PickTouch();
    Spot PickDrop();

    void Check();
    void Report(const std::string& kind, const std::string& text);
    std::string Signature() const;
    bool TryToLeave(const std::string& signature);

    const LaunchPlan& _plan;
    Driver& _driver;
    const MonkeyOptions& _options;
    std::mt19937_64 _random;
    platform::ScopedLogSubscription _errors;
    // Filled by the log callback while a move plays and emptied by Check, so each error is
    // reported under the step during which it was logged.
    std::vector<std::string> _loggedErrors;
    std::FILE* _journal = nullptr;
    // Counts over the whole play and not from this launch's start.
    std::int64_t _step = 0;
    // The screen as the last check left it; _sameFor counts the checks in a row that found it
    // unchanged.
    std::string _signature;
    int _sameFor = 0;
    // Keeps repeats out within this launch; RunMonkey does the same across launches.
    std::set<std::string> _reported;
    LaunchResult _result;
};

// Moves are noted before they are made, and each line is flushed at once, so after a crash the
// journal's last line still tells what was being done.
void MonkeyLaunch::Note(const std::string& what) {
    if (_journal == nullptr) return;
    std::fprintf(_journal, "%lld\t%s\n", static_cast<long long>(_step), what.c_str());
    std::fflush(_journal);
}

// Picks evenly among what can be touched now, or among the ways out alone. Returns nothing when no
// widget fits.
std::optional<MonkeyLaunch::Spot> MonkeyLaunch::Widget(bool escapeOnly) {
    auto touchables = _driver.Touchables();
    if (escapeOnly)
        std::erase_if(touchables, [](const Touchable& t) { return !std::regex_match(t.name, EscapeName()); });
    if (touchables.empty()) return std::nullopt;
    const auto& chosen = touchables[Index(touchables.size())];
    return Spot{chosen.name, chosen.point};
}

std::optional<MonkeyLaunch::Spot> MonkeyLaunch::WorldSpot(Driver::Use use) {
    std::vector<std::string> names;
    if (Game::ArenaManager::HasInstance()) {
        const auto size = Game::ArenaManager::Instance().ArenaSize();
        // Seven touches in ten consider only cells with something on them, as a touch on an empty
        // cell seldom starts anything. Drops take every cell, since an empty one is a fair place
        // to drop.
        const bool standing = use == Driver::Use::Touch && Game::UnitManager::HasInstance() && Chance(0.7);
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                if (!standing || Game::UnitManager::Instance().GetObject({x, y}) != nullptr)
                    names.push_back(fmt::format("cell:{},{}", x, y));
        if (use == Driver::Use::Drop) names.insert(names.end(), {"zone:sell", "zone:sellall"});
    }
    if (Game::CastleManager::HasInstance()) {
        const auto& castle = Game::CastleManager::Instance();
        // In the castle a touch goes for a hero and a drop for a squad slot, the two ends of a
        // drag that fills the squad.
        if (use == Driver::Use::Touch)
            for (const auto* unit : castle.SortedUnits()) names.push_back("hero:" + Game::CastleManager::KindOf(*unit));
        else
            for (std::size_t i = 0; i < castle.SelectedCells().size(); ++i) names.push_back(fmt::format("squad:{}", i));
    }
    // A name on the list need not have a point that can be reached now, so up to six are drawn,
    // perhaps the same one twice. An empty result therefore does not prove that nothing was there.
    for (int attempt = 0; attempt < 6 && !names.empty(); ++attempt) {
        const auto& name = names[Index(names.size())];
        if (auto point = _driver.Locate(name, nullptr, use)) return Spot{name, *point};
    }
    return std::nullopt;
}

MonkeyLaunch::Spot MonkeyLaunch::RandomPoint() {
    const glm::vec2 point(static_cast<float>(Uniform(0, platform::Screen::Width())),
                          static_cast<float>(Uniform(0, platform::Screen::Height())));
    return {"point", point};
}

// One roll serves both tests, so a kind that is missing passes its share on. With both present the
// split is 60% widgets, 25% board or castle and 15% random points; with no widget on screen, the
// board or castle gets 85%.
MonkeyLaunch::Spot MonkeyLaunch::PickTouch() {
    const double roll = Uniform(0.0, 1.0);
    if (roll < 0.6)
        if (auto widget = Widget()) return *widget;
    if (roll < 0.85)
        if (auto world = WorldSpot(Driver::Use::Touch)) return *world;
    return RandomPoint();
}

// Falls through like PickTouch but tries the board or castle first: 50%, then 25% widgets and 25%
// random points. With no place to drop on, widgets get 75%.
MonkeyLaunch::Spot MonkeyLaunch::PickDrop() {
    const double roll = Uniform(0.0, 1.0);
    if (roll < 0.5)
        if (auto world = WorldSpot(Driver::Use::Drop)) return *world;
    if (roll < 0.75)
        if (auto widget = Widget()) return *widget;
    return RandomPoint();
}

MonkeyLaunch::Move MonkeyLaunch::DrawMove() {
    // Drawn apart from the weights, so its odds follow the option: 200 means one step in 200. The
    // max keeps 0 from dividing by zero; 0 and 1 both make every step a restart.
    if (Chance(1.0 / std::max(1, _options.restartEvery))) return Move::Restart;
    static const std::vector<std::pair<Move, int>> weights = {
        {Move::Tap, 44},  {Move::DoubleTap, 6}, {Move::Drag, 16},     {Move::Hold, 5},
        {Move::Wait, 14}, {Move::Pause, 3},     {Move::ClockJump, 3}, {Move::Escape, 5},
    };
    int total = 0;
    for (const auto& [move, weight] : weights) total += weight;
    // The weights add up to 96, so the roll runs from 0 to 95 and each weight is taken off in
    // turn. A roll of 47 passes Tap's 44, leaves 3, and 3 is below 6, so it gives DoubleTap.
    int roll = std::uniform_int_distribution<int>(0, total - 1)(_random);
    for (const auto& [move, weight] : weights) {
        if (roll < weight) return move;
        roll -= weight;
    }
    return Move::Tap;
}

std::string Describe(const std::string& label, glm::vec2 point) {
    return fmt::format("{} at {:.0f},{:.0f}", label, point.x, point.y);
}

void MonkeyLaunch::Do(Move move) {
    switch (move) {
        case Move::Tap: {
            const auto spot = PickTouch();
            Note("tap " + Describe(spot.label, spot.point));
            _driver.TapAt(spot.point);
            break;
        }
        case Move::DoubleTap: {
            const auto spot = PickTouch();
            Note("double-tap " + Describe(spot.label, spot.point));
            _driver.TapAt(spot.point);
            // The second tap lands on the same point even if the first one changed what lies
            // there.
            _driver.TapAt(spot.point);
            break;
        }
        case Move::Drag: {
            const auto from = PickTouch();
            // Both ends are chosen before the finger goes down, so the drop point does not follow
            // anything that the drag itself moves.
            const auto to = PickDrop();
            Note("drag " + Describe(from.label, from.point) + " to " + Describe(to.label, to.point));
            _driver.DragAt(from.point, to.point);
            break;
        }
        case Move::Hold: {
            const auto spot = PickTouch();
            // The cast cuts the fraction off, which gives 40 to 199 frames.
            const int frames = static_cast<int>(Uniform(40, 200));
            Note(fmt::format("hold {} for {} frames", Describe(spot.label, spot.point), frames));
            _driver.HoldAt(spot.point, frames);
            break;
        }
        case Move::Wait: {
            // Frames of any length, as on a phone that keeps up or one that stutters.
            const double seconds = Chance(0.2) ? Uniform(20, 120) : Uniform(0.2, 8);
            const double frame = std::vector<double>{1 / 60.0, 1 / 30.0, 1 / 15.0, 1 / 10.0}[Index(4)];
            Note(fmt::format("wait {:.1f} s in frames of {:.0f} ms", seconds, frame * 1000));
            // Stops early when the game asks to quit, because Play has to see that before another
            // step starts.
            for (double waited = 0; waited < seconds && !platform::FrameLoop::QuitRequested(); waited += frame) {
                // The clock moves by exactly the length of the frame that follows, which keeps
                // wall time and game time in step at every frame rate.
                Clock().Advance(frame);
                platform::FrameLoop::RunFrame(frame);
            }
            break;
        }
        case Move::Pause: {
            // Sent to the background: no frame runs until the player comes back.
            const double away = LogUniform(2, 12 * 3600.0);
            Note(fmt::format("pause for {:.0f} s", away));
            platform::FrameLoop::NotifyPause(true);
            // The time passes between the two notices with no frame run, from 2 seconds to 12
            // hours. Short and long absences are equally likely by order of magnitude.
            Clock().Advance(away);
            platform::FrameLoop::NotifyPause(false);
            _driver.RunFrames(3);
            break;
        }
        case Move::ClockJump: {
            // The device's clock changes under the running game: time zones, a clock set by hand.
            if (Chance(0.25)) {
                const double back = LogUniform(60, 86400.0);
                Note(fmt::format("clock back {:.0f} s", back));
                // A quarter of the jumps go back, by a minute to a day; the others go ahead by up
                // to three days. Neither runs frames for the time skipped, only the three that
                // follow.
                Clock().SetWallClock(Clock().WallClockUnixSeconds() - back);
            } else {
                const double ahead = LogUniform(60, 3 * 86400.0);
                Note(fmt::format("clock ahead {:.0f} s", ahead));
                Clock().Advance(ahead);
            }
            _driver.RunFrames(3);
            break;
        }
        case Move::Escape: {
            const auto spot = Widget(true);
            if (!spot) {
                Note("look for a way out: none");
                // A frame runs even without a touch, so the step still moves the game on.
                _driver.RunFrames(1);
                break;
            }
            Note("tap " + Describe(spot->label, spot->point));
            _driver.TapAt(spot->point);
            break;
        }
        case Move::Restart: break;
    }
}

// Names the scene and the widgets that can be touched. The set sorts them and drops repeats, so
// neither their order nor their position matters: a widget that merely moves leaves the signature
// the same.
std::string MonkeyLaunch::Signature() const {
    std::string scene = "none";
    if (Game::Loader::HasInstance()) {
        scene = "loading";
    } else if (Game::MainManager::HasInstance()) {
        scene = Game::MainManager::SceneName(Game::MainManager::Instance().CurrentScene());
    }
    std::set<std::string> names;
    for (const auto& touchable : _driver.Touchables()) names.insert(touchable.name);
    std::string signature = scene + ":";
    for (const auto& name : names) signature += " " + name;
    return signature;
}

// Whether waiting, the ways out, or any touch at all gets the player off a screen that has not changed
// for a long time.
bool MonkeyLaunch::TryToLeave(const std::string& signature) {
    Note("the screen has not changed for a while: wait a minute");
    // A screen that leaves by itself, such as a running fight, gets its chance before anything is
    // touched.
    _driver.Advance(60);
    if (Signature() != signature) return true;
    std::set<std::string> tried;
    // Round 0 tries the widgets named like ways out, round 1 the others.
    for (int round = 0; round < 2; ++round) {
        for (;;) {
            std::optional<Touchable> next;
            // The list is read afresh after each tap, since a tap may have moved or hidden widgets
            // without changing enough to count as leaving. Names already tried are skipped, so
            // each is tapped once.
            for (const auto& touchable : _driver.Touchables()) {
                const bool escape = std::regex_match(touchable.name, EscapeName());
                if ((round == 0) != escape || tried.contains(touchable.name)) continue;
                next = touchable;
                break;
            }
            // The limit holds for both rounds together and is tested before the insert, so at most
            // 61 names are tapped.
            if (!next || tried.size() > 60) break;
            tried.insert(next->name);
            Note("try the way out " + Describe(next->name, next->point));
            _driver.TapAt(next->point);
            _driver.RunFrames(30);
            if (Signature() != signature) return true;
        }
    }
    for (int i = 0; i < 8; ++i) {
        // Even turns prefer something on the board or in the castle, odd turns take any point, for
        // screens that react to touches outside their widgets.
        const auto spot = i % 2 == 0 ? WorldSpot(Driver::Use::Touch).value_or(RandomPoint()) : RandomPoint();
        Note("try the way out " + Describe(spot.label, spot.point));
        _driver.TapAt(spot.point);
        _driver.RunFrames(30);
        if (Signature() != signature) return true;
    }
    return false;
}

void MonkeyLaunch::Report(const std::string& kind, const std::string& text) {
    // The insert fails for a finding this launch already has, so an error logged on every frame is
    // reported once.
    if (!_reported.insert(kind + text).second) return;
    Note(fmt::format("FOUND {}: {}", kind, text));
    // The last field, the steps that led here, stays empty: RunMonkey fills it from the journal.
    _result.findings.push_back({_step, kind, text, {}});
}

// Runs after every move and once before the first. Errors come first, then the stores, and the
// screen last because TryToLeave plays on. Errors logged during that are picked up by the next
// check.
void MonkeyLaunch::Check() {
    for (const auto& error : _loggedErrors) Report("error", error);
    _loggedErrors.clear();

    const std::vector<std::pair<const char*, Game::IStorage*>> stores = {
        {"user", Game::UserEnv::HasInstance() ? &Game::UserEnv::Instance() : nullptr},
        {"shop", Game::ShopEnv::HasInstance() ? &Game::ShopEnv::Instance() : nullptr},
        {"barracks", Game::BarracksEnv::HasInstance() ? &Game::BarracksEnv::Instance() : nullptr},
        {"dungeon", Game::DungeonEnv::HasInstance() ? &Game::DungeonEnv::Instance() : nullptr},
        {"blessing", Game::BlessingEnv::HasInstance() ? &Game::BlessingEnv::Instance() : nullptr},
        {"combat", Game::CombatEnv::HasInstance() ? &Game::CombatEnv::Instance() : nullptr},
        {"castle", Game::CastleEnv::HasInstance() ? &Game::CastleEnv::Instance() : nullptr},
        {"daily quests", Game::DailyQuestsEnv::HasInstance() ? &Game::DailyQuestsEnv::Instance() : nullptr},
        {"daily reward", Game::DailyRewardEnv::HasInstance() ? &Game::DailyRewardEnv::Instance() : nullptr},
        {"statistics", Game::StatisticsManager::HasInstance() ? &Game::StatisticsManager::Instance() : nullptr},
    };
    for (const auto& [name, store] : stores) {
        // A store is looked at only when it exists and the save has been loaded.
        if (store == nullptr || !Game::SaveManager::HasInstance() || !Game::SaveManager::Instance().IsLoaded())
            continue;
        const auto bytes = store->SaveBytes();
        for (const auto& negative : NegativeCounts(std::string(bytes.begin(), bytes.end()), name))
            Report("negative", negative);
    }

    const auto signature = Signature();
    if (signature != _signature) {
        _signature = signature;
        _sameFor = 0;
        return;
    }
    // The first sight of a screen sets the count to 0, so with a patience of 40 the fortieth
    // repeat in a row sets off the search for a way out.
    if (++_sameFor < _options.patience) return;
    // Starting again from 0 means that a stuck screen is searched again only after the full
    // patience has passed once more.
    _sameFor = 0;
    if (!TryToLeave(signature)) Report("stuck", "no touch and no wait leaves the screen \"" + signature + "\"");
    // Taken anew, because the search may have ended on a different screen.
    _signature = Signature();
}

// Ends in one of three ways: "done" at the last step, "closed" when the game is shut properly,
// "killed" when it vanishes unsaved. RunLaunch acts on the difference.
LaunchResult MonkeyLaunch::Play() {
    _step = _plan.firstStep;
    Check();  // what the start itself did
    _result.ended = "done";
    while (_step < _plan.lastStep && !platform::FrameLoop::QuitRequested()) {
        // Counted before the move is drawn, so a restart uses up a step and a session cannot go on
        // restarting for ever.
        ++_step;
        const Move move = DrawMove();
        if (move == Move::Restart) {
            // One restart in three is a kill, which tests what the save holds when the game gets
            // no chance to write on its way out.
            const bool kill = Chance(1.0 / 3.0);
            Note(kill ? "the game is killed" : "close the game");
            _result.ended = kill ? "killed" : "closed";
            break;
        }
        Do(move);
        Check();
    }
    // The game closed itself (a button that quits): the player opens it again.
    if (_step < _plan.lastStep && _result.ended == "done") _result.ended = "closed";
    _result.stepsDone = _step;
    _result.wallClock = Clock().WallClockUnixSeconds();
    return _result;
}

// A player far into the game, made with the same operations the administrator's tools run: the
// tutorials done, most maps completed, heroes raised, plenty of resources and a couple of every item.
LaunchResult MonkeyLaunch::BuildLateSave() {
    _step = _plan.firstStep;
    _result.stepsDone = _plan.firstStep;
    // Makes RunLaunch quit the game properly and RunMonkey follow with a launch that plays from
    // this save.
    _result.ended = "closed";
    // Allows up to 7200 frames for the first fight to come up. The state below may be changed only
    // once the loader is gone and the save is loaded.
    for (int frame = 0; frame < 60 * 120; ++frame) {
        if (!Game::Loader::HasInstance() && Game::MainManager::HasInstance() &&
            Game::MainManager::Instance().CurrentScene() == Game::SceneVariance::Combat)
            break;
        _driver.RunFrames(1);
    }
    if (Game::Loader::HasInstance() || !Game::SaveManager::HasInstance() || !Game::SaveManager::Instance().IsLoaded()) {
        // Any finding from this launch makes RunMonkey drop the rest of the session, as there is
        // no late save to play from.
        Report("setup", "the new game never reached its first fight");
        _result.wallClock = Clock().WallClockUnixSeconds();
        return _result;
    }
    Game::TutorialManager::Instance().SetSteps(Game::CombatTutorialStep::Completed, Game::CastleTutorialStep::Completed,
                                               Game::Castle2TutorialStep::Completed);
    auto& castle = Game::CastleEnv::Instance();
    // Leaves up to three more maps open at random. A FinalLevelId of 12 would give 8 to 11 maps,
    // completed in order from map 0; the max keeps at least one.
    const int maps = std::max(1, Game::Conf::FinalLevelId - 1 - static_cast<int>(Index(4)));
    for (int map = 0; map < maps; ++map) castle.TryCompleteMap(map);
    castle.SetCombat(false, true);
    auto& user = Game::UserEnv::Instance();
    for (const auto& [kind, count] : std::vector<std::pair<std::string, int>>{
             {"gold_coin", 40000}, {"crystal", 900}, {"steel", 800}, {"energy", 40}})
        user.ChangeCost(kind, count);
    auto& barracks = Game::BarracksEnv::Instance();
    for (const auto& kind : Game::Conf::HeroKindList) {
        if (!barracks.Heroes.contains(kind)) continue;
        user.ChangeCost(kind, 400);
        // One to five upgrades are tried for each hero; the 400 just added are what the card check
        // below draws on.
        const int levels = 1 + static_cast<int>(Index(5));
        for (int level = 0; level < levels; ++level) {
            const auto& hero = barracks.Heroes.at(kind);
            // A locked hero is asked for level 1, an unlocked one for the level after its own. The
            // hero is looked up on each pass, since the upgrade before may have changed it.
            const auto next = Game::Conf::GetHero(kind, barracks.IsUnlockedHero(kind) ? hero->Level + 1 : 1);
            // Stops at the last level, at one not yet in the game, or when the cards run short, so
            // UpgradeHero is called only for a level that can be reached.
            if (!next || next->SoonInGame || user.GetCostCount(kind) < next->Cards) break;
            barracks.UpgradeHero(kind);
        }
    }
    // Goes through every item list but adds two only of kinds the player has none of, so what the
    // new game gave is not piled up.
    for (const auto* list :
         {&Game::Conf::AccessoryList, &Game::Conf::ArmorsList, &Game::Conf::BootsList, &Game::Conf::GlovesList,
          &Game::Conf::HelmetsList, &Game::Conf::SpecialItemsList, &Game::Conf::WeaponsList})
        for (const auto& record : *list)
            if (barracks.GetItemCount(record->Kind) == 0) user.ChangeCost(record->Kind, 2);
    // Saved before the check, so the next launch finds the save even if the check reports
    // something.
    Game::SaveManager::Instance().Save(true);
    Note(fmt::format("a late-game save: {} maps completed, {} items", maps, barracks.EquipmentsByIndex.size()));
    Check();
    _result.wallClock = Clock().WallClockUnixSeconds();
    return _result;
}

// Runs one launch in a process of its own and reads what it reported.
LaunchResult RunLaunch(const LaunchPlan& plan, const MonkeyOptions& options) {
    std::error_code ignored;
    // The file is shared by all launches. One left from the launch before would pass for this
    // one's report if the process crashed before writing.
    fs::remove(plan.result, ignored);
    const auto outcome = RunInNewProcess([&] {
        platform::Log::SetEcho(false);
        DriverOptions driving;
        driving.dataDir = plan.dataDir;
        // The game's own randomness also differs by launch: seed 1, session 1 and launch 2 give 1
        // + 15838 + 1 = 15840.
        driving.seed = plan.seed + static_cast<std::uint64_t>(plan.launch) * 7919ULL + plan.session;
        driving.width = options.width;
        driving.height = options.height;
        driving.language = options.language;
        driving.wallClockStart = plan.wallClock;
        LaunchResult result;
        {
            // The inner block destroys the launch and then the driver before the result is
            // written, so a crash during shutdown leaves no result and is counted as one.
            Driver driver(driving);
            MonkeyLaunch launch(plan, driver, options);
            result = plan.buildLateSave ? launch.BuildLateSave() : launch.Play();
            if (result.ended == "killed") {
                // Gone at once, as a process the system kills: nothing is saved on the way out.
                WriteResult(plan.result, result);
                // _exit skips destructors and the flushing of C streams, so what is still buffered
                // has to go out first.
                std::fflush(nullptr);
                ::_exit(0);
            }
            // Only a closed game is told to quit; a launch that is simply done goes straight to
            // the driver's destructor.
            if (result.ended == "closed") driver.Quit();
        }
        WriteResult(plan.result, result);
        return 0;
    });
    auto result = ReadResult(plan.result);
    // A process that failed after writing its result is still a crash, which is why both are
    // tested.
    if (!outcome.Succeeded() || !result) {
        LaunchResult crashed;
        // The journal's last line carries the step under way when the process died. If it has no
        // line, or an older one, the launch's first step stands in.
        const auto journal = StepsBefore(plan.journal, plan.lastStep, 1);
        crashed.stepsDone = journal.empty()
                                ? plan.firstStep
                                : std::max<std::int64_t>(plan.firstStep, std::strtoll(journal[0].c_str(), nullptr, 10));
        crashed.ended = "crashed";
        crashed.wallClock = plan.wallClock;
        // A crash before any step is filed under step 1, the lowest number that a step can have.
        crashed.findings.push_back({std::max<std::int64_t>(crashed.stepsDone, 1), "crash", outcome.Describe(), {}});
        // What the launch managed to report happened before the crash, so it goes in front.
        if (result) crashed.findings.insert(crashed.findings.begin(), result->findings.begin(), result->findings.end());
        return crashed;
    }
    return *result;
}

}  // namespace

// Parsing is told not to throw, so text that is not JSON becomes a finding of its own instead of
// ending the launch. The root has an empty key, which is no count, so a bare number is not tested.
std::vector<std::string> NegativeCounts(const std::string& document, const std::string& store) {
    std::vector<std::string> found;
    const auto json = nlohmann::json::parse(document, nullptr, false);
    if (json.is_discarded()) return {store + ": the document does not read as JSON"};
    FindNegative(json, store, "", found);
    return found;
}

// Plays the sessions one after another and prints each finding as it arrives. The same seed and
// options lead to the same draws, which is why the seed stands in every report.
MonkeySummary RunMonkey(const MonkeyOptions& options, std::ostream& out) {
    MonkeySummary summary;
    fs::path work = options.workDir;
    const bool ownsWork = work.empty();
    if (ownsWork) work = fs::temp_directory_path() / fmt::format("ember-vale-monkey-{}", ::getpid());
    // The folder is emptied first, one given by the caller included, so it must hold nothing worth
    // keeping.
    fs::remove_all(work);
    fs::create_directories(work);

    struct Session {
        bool late;
        std::int64_t steps;
    };
    std::vector<Session> sessions;
    if (options.from == "new" || options.from == "late") {
        sessions.push_back({options.from == "late", options.steps});
    } else {
        sessions.push_back({false, options.steps / 2});
        // The late session takes the remainder, so no step is lost to an odd number: 1001 steps
        // become 500 and 501.
        sessions.push_back({true, options.steps - options.steps / 2});
    }

    std::int64_t numbered = 0;        // the steps of the sessions before, so that every step has one number
    std::map<std::string, int> seen;  // findings already reported, by kind and text
    for (std::size_t s = 0; s < sessions.size(); ++s) {
        const auto& session = sessions[s];
        LaunchPlan plan;
        plan.seed = options.seed;
        plan.session = static_cast<int>(s);
        plan.dataDir = work / fmt::format("data-{}", s);
        plan.journal = work / fmt::format("journal-{}.txt", s);
        plan.result = work / "launch.txt";
        fs::create_directories(plan.dataDir);
        const std::int64_t end = numbered + session.steps;
        std::int64_t done = numbered;
        out << fmt::format("monkey: seed {}, steps {} to {} from a {} save\n", options.seed, numbered + 1, end,
                           session.late ? "late-game" : "new")
            << std::flush;
        plan.buildLateSave = session.late;
        // The late save is built even when the session has no steps to play, since that launch
        // does not move the step count.
        while (plan.buildLateSave || done < end) {
            plan.firstStep = done;
            plan.lastStep = end;
            const auto result = RunLaunch(plan, options);
            ++summary.launches;
            for (auto finding : result.findings) {
                const auto key = finding.kind + "\t" + finding.text;
                // A finding is told once over all sessions, with the steps of its first
                // appearance.
                if (seen[key]++ > 0) continue;
                finding.lastSteps = StepsBefore(plan.journal, finding.step, 12);
                summary.findings.push_back(finding);
                out << fmt::format("monkey: step {} (seed {}): {}: {}\n", finding.step, options.seed, finding.kind,
                                   finding.text);
                for (const auto& line : finding.lastSteps) out << "    " << line << '\n';
                out << std::flush;
            }
            const bool setup = plan.buildLateSave;
            // Only the session's first launch builds the save; the ones after it play from it.
            plan.buildLateSave = false;
            summary.steps += result.stepsDone - done;
            done = result.stepsDone;
            // A crash, or a late-game save that could not be made, leaves the rest of the session untried.
            if (result.ended == "crashed" || (setup && !result.findings.empty())) break;
            if (result.ended == "done") break;
            // The close that follows building the save is part of the setup and not counted as a
            // restart.
            if (!setup) ++summary.restarts;
            // The player is away for five seconds between launches, counted from where the virtual
            // clock stood. Without this the clock would fall back at each relaunch.
            plan.wallClock = result.wallClock + 5.0;
            ++plan.launch;
            if (plan.launch % 20 == 0)
                out << fmt::format("monkey: {} steps, {} launches\n", summary.steps, summary.launches) << std::flush;
        }
        // Moves to the planned end even if the session broke off. After a crash at step 120 of a
        // 500-step session the next one still starts at 501, while summary.steps holds the steps
        // really played.
        numbered = end;
    }
    // Only the temporary folder is removed; one the caller named stays, with its journals and
    // saves.
    if (ownsWork) {
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }
    out << fmt::format("monkey: seed {}: {} steps in {} launches ({} restarts), {} finding{}\n", options.seed,
                       summary.steps, summary.launches, summary.restarts, summary.findings.size(),
                       summary.findings.size() == 1 ? "" : "s");
    return summary;
}

}  // namespace playtest
