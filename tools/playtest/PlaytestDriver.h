#pragma once
// Plays the real game the way a player would: it starts the game off screen on a virtual clock and acts
// only through pointer and text events injected where a finger would land. A target that is hidden or
// covered by something else is an error, never a direct call. The journey tests use this same driver.

#include "PlaytestScript.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class VirtualEnvironment;
}  // namespace platform

namespace playtest {

class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path dataDir;  // empty: a fresh temporary folder
    std::uint64_t seed = 1;
    int width = 540;
    int height = 960;
    std::string language;             // empty: the game's own choice
    std::filesystem::path assetRoot;  // empty: the game's own Assets folder
    // Plays against a backend stand-in in this process that grants administrator rights.
    bool adminBackend = false;
    // The device's wall clock at the start, in Unix seconds; 0 keeps the virtual clock's own start. A
    // later launch of the same game passes on where the last one stopped, so that time never runs back.
    double wallClockStart = 0.0;
    // What notches and rounded corners take from the screen's edges, in pixels: left, top, right, bottom.
    std::array<int, 4> insets{0, 0, 0, 0};
};

// A widget that takes a touch where a finger would land on it: its name and the middle of its rectangle.
struct Touchable {
    std::string name;
    glm::vec2 point{0.0f};
};

class Driver {
public:
    // What the finger means to do at a target: touch what is there, or let go of a dragged thing over it.
    enum class Use { Touch, Drop };
    // Where a named target lies on screen; screens that draw in the world (the board) add their own.
    using Resolver = std::function<std::optional<glm::vec2>(const std::string& argument, Use use)>;

    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Targets "prefix:argument" (such as "cell:3,4") are found by the resolver registered for the prefix.
    static void RegisterResolver(const std::string& prefix, Resolver resolver);

    void Execute(const Command& command, std::ostream& out);
    void RunFrames(int count);

    // Runs the game until the target can be touched; fails after that much game time.
    void Wait(const std::string& target, double seconds = 30.0);
    void Tap(const std::string& target);
    void Hold(const std::string& target);
    void Drag(const std::string& from, const std::string& to);
    // A drag that ends with the finger still down on `to`, and the lift that ends it.
    void DragHold(const std::string& from, const std::string& to);
    void Release();
    // Drags the scroll view that holds the target, as a finger would, until the target can be touched;
    // fails when the view can bring it no closer.
    void ScrollTo(const std::string& target);
    // The same at screen points, whatever lies there.
    void TapAt(glm::vec2 at);
    void HoldAt(glm::vec2 at, int frames = 90);
    void DragAt(glm::vec2 from, glm::vec2 to);
    void Type(const std::string& text);
    // Erases the selected field's text.
    void Clear();
    void Advance(double seconds);
    // Closes the game as its window's close button does; no frame runs after it.
    void Quit();
    void Shot(const std::filesystem::path& file);
    void Tree(std::ostream& out);
    // Both mouse buttons held for a moment, then released together.
    void Gesture();

    // The screen point of a target that a finger could touch, or why there is none.
    std::optional<glm::vec2> Locate(const std::string& target, std::string* why, Use use = Use::Touch) const;
    // Every widget on screen that answers a touch and is neither hidden nor covered, in scene order.
    std::vector<Touchable> Touchables() const;

    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    glm::vec2 Reachable(const std::string& target);

    struct Backend;
    void StartBackend();

    std::shared_ptr<platform::VirtualEnvironment> _clock;
    std::unique_ptr<Backend> _backend;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::optional<glm::vec2> _held;  // where drag-hold left the finger down
};

}  // namespace playtest
