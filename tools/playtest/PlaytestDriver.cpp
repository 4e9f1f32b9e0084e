/*
 * Plays the game inside the calling process, with a hidden window, by injecting pointer, key and
 * text events and running frames by hand. Named actions first turn a target into a screen point
 * through Locate, which accepts only points a touch would really reach; then they inject events
 * and run frames so that the game can answer them. The virtual clock set up in the constructor is
 * shared by all of this: RunFrames and Advance move it just before each frame. What cannot be done
 * is thrown as a PlaytestError, and Execute adds the script line to it.
 */
#include "PlaytestDriver.h"

#include "BoardTargets.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"

#include "game/app/GameApplication.h"
#include "hollowgate/core/Deployment.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Environment.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenFit.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/services/Base64.h"
#include "platform/services/SecureRandom.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include <unistd.h>

namespace playtest {
namespace {

using platform::GameObject;

constexpr double FrameTime = 1.0 / 60.0;
// 1200 frames, 20 s at the normal frame time. Advance covers a longer wait with longer frames;
// Wait does not use this limit.
constexpr int AdvanceFrames = 60 * 20;  // the most frames a wait of any length runs

// The table is built on the first call, so a resolver can be registered before any driver exists.
// It belongs to the process, not to one driver.
std::map<std::string, Driver::Resolver>& Resolvers() {
    static std::map<std::string, Driver::Resolver> resolvers;
    return resolvers;
}

// Every active object with this name, in scene and hierarchy order.
void FindNamed(GameObject& object, const std::string& name, std::vector<GameObject*>& found) {
    // An inactive object ends its whole branch, so nothing below it is looked at.
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    if (object.Name() == name) found.push_back(&object);
    for (const auto& child : object.Children()) FindNamed(*child, name, found);
}

// Null for an object under no canvas; the result goes to WorldToScreenPoint as it is.
const platform::Camera* CameraOf(const GameObject& object) {
    auto* canvas = object.GetComponentInParent<platform::Canvas>();
    return canvas != nullptr ? canvas->WorldCamera() : nullptr;
}

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre, also for a rotated
// widget.
glm::vec2 CentreOf(const platform::RectTransform& rect, const platform::Camera* camera) {
    const auto corners = rect.WorldCorners();
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return platform::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

// Faded out to nothing by a canvas group on the way up: there, but not to be seen.
bool IsFadedOut(const GameObject& object) {
    // The walk starts at the object itself, so its own group counts too. A single group at zero is
    // enough; a faint one, say 0.01, still counts as visible.
    for (const GameObject* at = &object; at != nullptr; at = at->Parent())
        if (const auto* group = at->GetComponent<platform::CanvasGroup>(); group != nullptr && group->Alpha() <= 0.0f)
            return true;
    return false;
}

// A touch on a button often hits its label or icon, so a hit on a descendant counts as a hit on
// the target. No hit at all is a miss.
bool IsSelfOrBelow(const GameObject* hit, const GameObject& target) {
    return hit != nullptr && (hit == &target || hit->IsChildOf(target));
}

// Uses pointer 0 every time, so taps, holds and drags are all made by the same finger.
void Pointer(platform::PointerEventType type, glm::vec2 at) {
    platform::PointerInputEvent event;
    event.type = type;
    event.pointerId = 0;
    event.position = at;
    platform::Input::InjectPointer(event);
}

// The visible widgets: objects with a rectangle on a canvas, indented by depth.
void PrintTree(const GameObject& object, int depth, std::ostream& out) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || IsFadedOut(object)) return;
    const auto* rect = object.GetComponent<platform::RectTransform>();
    // Objects that are not widgets print nothing and add no indent, but their children are still
    // visited.
    const bool widget = rect != nullptr && object.GetComponentInParent<platform::Canvas>() != nullptr;
    if (widget) {
        const glm::vec2 centre = CentreOf(*rect, CameraOf(object));
        const auto size = rect->GetRect();
        // The empty string is padded to depth * 2, so depth 3 gives six spaces. The centre is in
        // screen pixels, while the size is the rectangle's own and has not gone through the
        // camera.
        std::string line = fmt::format("{:{}}{}  at {:.0f},{:.0f} size {:.0f}x{:.0f}", "", depth * 2, object.Name(),
                                       centre.x, centre.y, size.width, size.height);
        if (const auto* text = object.GetComponent<platform::Text>(); text != nullptr && !text->GetText().empty())
            line += fmt::format("  \"{}\"", text->GetText());
        out << line << '\n';
    }
    for (const auto& child : object.Children()) PrintTree(*child, widget ? depth + 1 : depth, out);
}

}  // namespace

// The order matters: the SDL variables, the virtual clock, the asset root and the backend's
// deployment must all be in place before GameApplication::Start.
Driver::Driver(DriverOptions options) {
    RegisterBoardTargets();
    // Off screen, silent and on a clock that moves only when the driver says so.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Unlike the video driver, which is overwritten, an audio driver already chosen in the
    // environment is kept.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);
    _clock = platform::Environment::UseVirtual(options.seed);
    if (!options.language.empty()) _clock->systemLanguage = options.language;
    // Zero or less leaves the virtual clock at its own starting time.
    if (options.wallClockStart > 0.0) _clock->SetWallClock(options.wallClockStart);
    _dataDir = options.dataDir;
    if (_dataDir.empty()) {
        // The process id keeps playtests that run at the same time apart. An id can come round
        // again, so a folder left under this name is emptied first.
        _dataDir = std::filesystem::temp_directory_path() / fmt::format("ember-vale-playtest-{}", ::getpid());
        std::filesystem::remove_all(_dataDir);
        // Only a folder made here is deleted by the destructor. One the caller named stays, so a
        // later launch can go on from its saves.
        _ownsDataDir = true;
    }
    if (!options.assetRoot.empty()) platform::AssetCatalogue::SetRoot(options.assetRoot);
    if (options.adminBackend) StartBackend();
    Game::LaunchOptions launch;
    launch.dataDir = _dataDir;
    launch.width = options.width;
    launch.height = options.height;
    launch.hiddenWindow = true;
    Game::GameApplication::Start(launch);
    // The rectangle starts at the left and bottom insets. For a 540x960 screen with 40 at the top
    // and 20 at the bottom it is x 0, y 20, width 540, height 900. With no insets the safe area is
    // left alone.
    if (const auto [left, top, right, bottom] = options.insets; left != 0 || top != 0 || right != 0 || bottom != 0)
        platform::ScreenFit::SetDeviceSafeArea(platform::ScreenRect{
            static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(options.width - left - right),
            static_cast<float>(options.height - top - bottom)});
    // Frames are drawn only for a picture: the game plays the same without them, many times faster.
    platform::RenderPipeline::Attach(nullptr);
    // The game has run two frames before the first command looks for anything on screen.
    RunFrames(2);
}

// The service refers to the store and the server to the service. Members are destroyed in reverse
// order, so keep this one: the server goes first and the store last.
struct Driver::Backend {
    std::unique_ptr<backend::BackendStore> store;
    std::unique_ptr<backend::BackendService> service;
    std::unique_ptr<backend::BackendServer> server;
};

// Starts a backend on this machine and writes its key and endpoint into the deployment saved in
// the data folder. It has to finish before the game starts on that folder.
void Driver::StartBackend() {
    // The constructor may just have removed the folder, and the database file needs one to be
    // created in.
    std::filesystem::create_directories(_dataDir);
    _backend = std::make_unique<Backend>();
    _backend->store = std::make_unique<backend::BackendStore>((_dataDir / "backend.sqlite").string());
    // 63 bytes are a multiple of three, so they encode to 84 characters without padding. The
    // service and the deployment must get the same key.
    const std::string key = platform::Base64::Encode(platform::SecureRandom::Generate(63));
    _backend->service = std::make_unique<backend::BackendService>(*_backend->store, backend::BackendOptions{key, true});
    _backend->server = std::make_unique<backend::BackendServer>(*_backend->service);
    // Port 0 lets the system pick a free port; the endpoint is built from the port Start returns.
    const int port = _backend->server->Start(0);
    // Loaded rather than built anew, so the other settings of an existing deployment are kept. The
    // key and the endpoints are replaced at each start, since both are new.
    auto deployment = Hollowgate::Deployment::LoadOrCreate(_dataDir);
    deployment.signKey = key;
    deployment.endpoints = {"http://127.0.0.1:" + std::to_string(port)};
    deployment.developmentEndpoint = deployment.endpoints.front();
    deployment.Save(_dataDir);
}

// Presses both mouse buttons in a corner of the screen, the left one a frame before the right,
// keeps them down together, then lets both go before the next frame runs.
void Driver::Gesture() {
    platform::PointerInputEvent event;
    event.type = platform::PointerEventType::Down;
    event.pointerId = platform::Input::MouseId;
    event.position = {2, 2};
    for (auto button : {platform::PointerButton::Left, platform::PointerButton::Right}) {
        event.button = button;
        platform::Input::InjectPointer(event);
        RunFrames(1);
    }
    RunFrames(5);
    // The same event is used again, so the release keeps the pointer and the position of the
    // press.
    event.type = platform::PointerEventType::Up;
    for (auto button : {platform::PointerButton::Left, platform::PointerButton::Right}) {
        event.button = button;
        platform::Input::InjectPointer(event);
    }
    RunFrames(2);
}

// The game stops while its backend still answers. The backend is gone before the folder that holds
// its database is removed.
Driver::~Driver() {
    Game::GameApplication::Stop();
    if (_backend) _backend->server->Stop();
    _backend.reset();
    if (_ownsDataDir) {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
}

// The prefix is given without its colon, as Locate looks it up. Registering a prefix again
// replaces its resolver.
void Driver::RegisterResolver(const std::string& prefix, Resolver resolver) {
    Resolvers()[prefix] = std::move(resolver);
}

// The clock moves first, so the frame already sees the new time. After a quit request no more
// frames run, so callers may get fewer than they asked for.
void Driver::RunFrames(int count) {
    for (int i = 0; i < count && !platform::FrameLoop::QuitRequested(); ++i) {
        _clock->Advance(FrameTime);
        platform::FrameLoop::RunFrame(FrameTime);
    }
}

// Finds the point to touch for a name, or nothing, with the reason in `why` if given. `use`
// matters only to resolvers; widgets are judged alike for a tap and a drop.
std::optional<glm::vec2> Driver::Locate(const std::string& target, std::string* why, Use use) const {
    auto fail = [&](std::string reason) -> std::optional<glm::vec2> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    // A name with a colon is a widget's own name (such as a drop-down's rows) unless a resolver takes it.
    if (const auto colon = target.find(':'); colon != std::string::npos) {
        // Only the first colon splits: for "a:b:c" the resolver "a" gets "b:c". With no such
        // resolver the whole text is searched as a widget name.
        if (auto it = Resolvers().find(target.substr(0, colon)); it != Resolvers().end()) {
            // The resolver's point is returned as it is; the checks below for fading, screen edges
            // and covering apply to widgets only.
            auto point = it->second(target.substr(colon + 1), use);
            if (!point) return fail("'" + target + "' is not on screen");
            return point;
        }
    }
    std::vector<GameObject*> found;
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots()) FindNamed(*root, target, found);
    if (found.empty()) return fail("no visible '" + target + "'");
    auto* events = platform::EventSystem::Current();
    std::string covered;
    // Several objects may share the name, and the first one that can be touched wins. If none can,
    // the message gives the reason noted last.
    for (auto* object : found) {
        const auto* rect = object->GetComponent<platform::RectTransform>();
        if (rect == nullptr) continue;
        if (IsFadedOut(*object)) {
            covered = "'" + target + "' is faded out";
            continue;
        }
        const glm::vec2 point = CentreOf(*rect, CameraOf(*object));
        // The far edges are outside: on a screen 540 wide, x = 539.5 is accepted and x = 540 is
        // not.
        if (point.x < 0 || point.y < 0 || point.x >= platform::Screen::Width() ||
            point.y >= platform::Screen::Height()) {
            covered = "'" + target + "' is off screen";
            continue;
        }
        // Asks the event system what a touch at the centre would hit, so a popup lying over the
        // widget makes it unreachable.
        GameObject* hit = events != nullptr ? events->ObjectAt(point) : nullptr;
        if (IsSelfOrBelow(hit, *object)) return point;
        covered = hit != nullptr ? "'" + target + "' is covered by '" + hit->Name() + "'"
                                 : "'" + target + "' takes no touches there";
    }
    // `covered` is still empty only when no object of this name had a rectangle.
    return fail(covered.empty() ? "'" + target + "' has no rectangle to touch" : covered);
}

// Lists what a touch can reach now, parents before their children. Only the centre is tested, so a
// widget covered there is left out even if its edge is free.
std::vector<Touchable> Driver::Touchables() const {
    std::vector<Touchable> found;
    const auto* events = platform::EventSystem::Current();
    if (events == nullptr) return found;
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        if (object.IsDestroyed() || !object.ActiveInHierarchy() || IsFadedOut(object)) return;
        const auto* rect = object.GetComponent<platform::RectTransform>();
        const bool answers = platform::EventSystem::HasHandler<platform::IPointerClickHandler>(object) ||
                             platform::EventSystem::HasHandler<platform::IPointerDownHandler>(object) ||
                             platform::EventSystem::HasHandler<platform::IBeginDragHandler>(object);
        if (rect != nullptr && answers) {
            const glm::vec2 point = CentreOf(*rect, CameraOf(object));
            if (point.x >= 0 && point.y >= 0 && point.x < platform::Screen::Width() &&
                point.y < platform::Screen::Height() && IsSelfOrBelow(events->ObjectAt(point), object))
                found.push_back({object.Name(), point});
        }
        // Visited even when the parent was not listed: a plain panel, or one with its centre
        // covered, can hold buttons that answer.
        for (const auto& child : object.Children()) visit(*child);
    };
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots()) visit(*root);
    return found;
}

glm::vec2 Driver::Reachable(const std::string& target) {
    std::string why;
    auto point = Locate(target, &why);
    if (!point) throw PlaytestError(why);
    return *point;
}

// Looks before running a frame, so a target already there costs no game time. The time is rounded
// up to whole frames, at least one: 0.01 s is 0.6 of a frame and becomes 1.
void Driver::Wait(const std::string& target, double seconds) {
    std::string why;
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / FrameTime)));
    for (int frame = 0; frame < frames; ++frame) {
        if (Locate(target, &why)) return;
        RunFrames(1);
    }
    // One more look, for what the last frame brought up.
    if (Locate(target, &why)) return;
    throw PlaytestError(fmt::format("waited {:g} s for '{}': {}", seconds, target, why));
}

// Only asks; the loops in RunFrames and Advance see the request before their next frame.
void Driver::Quit() { platform::FrameLoop::RequestQuit(); }

void Driver::Tap(const std::string& target) { TapAt(Reachable(target)); }

void Driver::Hold(const std::string& target) { HoldAt(Reachable(target)); }

// Both ends are found before the finger goes down, so a missing target leaves no touch half done.
// Use::Drop tells a resolver that the point is for letting go, not for picking up.
void Driver::Drag(const std::string& from, const std::string& to) {
    const glm::vec2 start = Reachable(from);
    std::string why;
    const auto end = Locate(to, &why, Use::Drop);
    if (!end) throw PlaytestError(why);
    DragAt(start, *end);
}

// Drags like DragAt but leaves the finger down on the target, so that later commands can look at
// the game in the middle of a drag.
void Driver::DragHold(const std::string& from, const std::string& to) {
    if (_held) throw PlaytestError("a finger is already down: 'release' it first");
    const glm::vec2 start = Reachable(from);
    std::string why;
    const auto end = Locate(to, &why, Use::Drop);
    if (!end) throw PlaytestError(why);
    Pointer(platform::PointerEventType::Down, start);
    RunFrames(1);
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        Pointer(platform::PointerEventType::Move, start + (*end - start) * (static_cast<float>(i) / steps));
        RunFrames(1);
    }
    // Remembered because Release must lift the finger where it stopped; it also marks the finger
    // as down.
    _held = *end;
}

void Driver::Release() {
    if (!_held) throw PlaytestError("no finger is down: 'release' follows 'drag-hold'");
    Pointer(platform::PointerEventType::Up, *_held);
    _held.reset();
    RunFrames(2);
}

namespace {

// The screen rectangle of a widget: its lowest and highest corner.
std::pair<glm::vec2, glm::vec2> ScreenBounds(const platform::RectTransform& rect, const platform::Camera* camera) {
    // Rotation or the camera can make any corner the lowest, so the bounds are taken over all of
    // them.
    const auto corners = rect.WorldCorners();
    glm::vec2 low = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    glm::vec2 high = low;
    for (const auto& corner : corners) {
        const glm::vec2 point = platform::RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

// The first active object of this name that lies in a scroll view, and that view.
std::pair<GameObject*, platform::ScrollRect*> ScrolledObject(const std::string& name) {
    // Fading and covering are not checked as in Locate: an object scrolled out of view is just
    // what ScrollTo needs to find.
    std::vector<GameObject*> found;
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots()) FindNamed(*root, name, found);
    for (auto* object : found)
        if (object->GetComponent<platform::RectTransform>() != nullptr)
            if (auto* scroll = object->GetComponentInParent<platform::ScrollRect>();
                scroll != nullptr && scroll->IsActiveAndEnabled())
                return {object, scroll};
    return {nullptr, nullptr};
}

}  // namespace

void Driver::ScrollTo(const std::string& target) {
    std::string why;
    // Each drag moves the content by most of the viewport, so even a long list takes only a few.
    constexpr int attempts = 40;
    // The object and its view are looked up again for each drag, since the frames run by the last
    // one may have replaced them.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (Locate(target, &why)) return;
        auto [object, scroll] = ScrolledObject(target);
        if (object == nullptr) throw PlaytestError(why + ", and it lies in no scroll view");
        const auto* camera = CameraOf(scroll->GetGameObject());
        const auto [low, high] = ScreenBounds(scroll->Viewport(), camera);
        const glm::vec2 middle = (low + high) * 0.5f;
        // One drag moves at most 35% of the viewport in each direction: in a view 600 high, a
        // target 1000 pixels from the middle is moved by 210.
        const glm::vec2 reach = (high - low) * 0.35f;
        glm::vec2 shift = middle - CentreOf(*object->GetComponent<platform::RectTransform>(), camera);
        shift = glm::clamp(shift, -reach, reach);
        // A direction the view does not scroll is dropped, so a target off to one side of a
        // vertical list does not count as distance left to go.
        if (!scroll->Horizontal()) shift.x = 0;
        if (!scroll->Vertical()) shift.y = 0;
        // Less than a pixel is left, so another drag would not help; `why` tells what keeps the
        // target from being touched.
        if (glm::length(shift) < 1.0f)
            throw PlaytestError(fmt::format("'{}' is in the middle of its scroll view, yet {}", target, why));
        // The finger goes down where the scroll view itself takes the drag, not a field that would.
        auto* events = platform::EventSystem::Current();
        std::optional<glm::vec2> start;
        // Tries near the two sides first, then further in. Starting half the shift before the
        // middle keeps the vertical travel centred: a shift of 210 runs from 105 on one side to
        // 105 on the other.
        for (float across : {0.03f, 0.97f, 0.5f, 0.2f, 0.8f}) {
            const glm::vec2 point{low.x + (high.x - low.x) * across, middle.y - shift.y * 0.5f};
            GameObject* hit = events != nullptr ? events->ObjectAt(point) : nullptr;
            if (hit != nullptr &&
                platform::EventSystem::GetEventHandler<platform::IDragHandler>(hit) == &scroll->GetGameObject()) {
                start = point;
                break;
            }
        }
        if (!start) throw PlaytestError(fmt::format("no place to drag the scroll view that holds '{}'", target));
        // Read before the press, to tell afterwards whether the drag moved anything.
        const glm::vec2 before = scroll->Content() != nullptr ? scroll->Content()->AnchoredPosition() : glm::vec2(0);
        // The game runs while the finger moves: the view may go with its screen.
        const platform::Handle<platform::ScrollRect> view(scroll);
        // Moved slowly and held still before letting go, so that the content does not glide on past it.
        Pointer(platform::PointerEventType::Down, *start);
        RunFrames(1);
        constexpr int steps = 20;
        for (int i = 1; i <= steps; ++i) {
            Pointer(platform::PointerEventType::Move, *start + shift * (static_cast<float>(i) / steps));
            RunFrames(1);
        }
        RunFrames(30);
        Pointer(platform::PointerEventType::Up, *start + shift);
        // Waits up to 120 frames, two seconds, for any glide to end. The handle is asked first in
        // each round, as a frame may have destroyed the view.
        for (int frame = 0; frame < 120 && view.TryGet() != nullptr && glm::length(view->Velocity()) > 0.0f; ++frame)
            RunFrames(1);
        RunFrames(2);
        if (view.TryGet() == nullptr)
            throw PlaytestError(fmt::format("the scroll view that holds '{}' went away", target));
        // The plain pointer may be used again here only because the handle has just shown that the
        // view still exists.
        const glm::vec2 after = scroll->Content() != nullptr ? scroll->Content()->AnchoredPosition() : glm::vec2(0);
        // Less than half a pixel of movement means the content is at its end. Failing now saves
        // the remaining attempts, unless the target has become reachable.
        if (glm::length(after - before) < 0.5f && !Locate(target, &why))
            throw PlaytestError(fmt::format("the scroll view that holds '{}' moves no further: {}", target, why));
    }
    // The loop looks only before a drag, so the result of the last one is checked here.
    if (!Locate(target, &why))
        throw PlaytestError(fmt::format("scrolled {} times towards '{}': {}", attempts, target, why));
}

// A frame runs between press and release, so the game sees the finger down before it goes up.
void Driver::TapAt(glm::vec2 at) {
    Pointer(platform::PointerEventType::Down, at);
    RunFrames(1);
    Pointer(platform::PointerEventType::Up, at);
    RunFrames(2);
}

void Driver::HoldAt(glm::vec2 at, int frames) {
    Pointer(platform::PointerEventType::Down, at);
    RunFrames(frames);
    Pointer(platform::PointerEventType::Up, at);
    RunFrames(2);
}

// Press, moves and release are each followed by a frame, so the game sees a path and not a jump:
// 120 pixels are covered in 12 moves of 10.
void Driver::DragAt(glm::vec2 from, glm::vec2 to) {
    Pointer(platform::PointerEventType::Down, from);
    RunFrames(1);
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        Pointer(platform::PointerEventType::Move, from + (to - from) * (static_cast<float>(i) / steps));
        RunFrames(1);
    }
    Pointer(platform::PointerEventType::Up, to);
    RunFrames(2);
}

// The text names no target; which field takes it depends on what earlier steps left selected.
void Driver::Type(const std::string& text) {
    platform::Input::InjectText(text);
    RunFrames(1);
}

void Driver::Clear() {
    // More presses than any field of the game holds characters.
    for (int i = 0; i < 256; ++i) platform::Input::InjectKey(platform::EditKey::Backspace);
    // All the presses are injected before this one frame, so clearing a field takes hardly any
    // game time.
    RunFrames(1);
}

// Zero, a negative time or NaN returns without running a frame.
void Driver::Advance(double seconds) {
    // Frames run all the while, as they do for a player who waits with the game open. A long wait runs
    // fewer, longer frames, as a phone that stutters would: the clocks move by the whole wait, and the
    // game's own time moves by at most its longest frame each time.
    if (!(seconds > 0)) return;
    // The tiny subtraction keeps a rounding error from adding a frame when the wait is a whole
    // number of frames.
    const double wanted = std::ceil(seconds / FrameTime - 1e-9);
    // Limited while still a double, so a huge wait cannot overflow the int. One hour would be
    // 216000 frames; it becomes 1200 frames of 3 s each.
    const int frames = static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(AdvanceFrames)));
    // Dividing the wait evenly makes the steps add up to it: 0.025 s is 1.5 frames, so it runs as
    // 2 frames of 0.0125 s.
    const double step = seconds / frames;
    for (int i = 0; i < frames && !platform::FrameLoop::QuitRequested(); ++i) {
        _clock->Advance(step);
        platform::FrameLoop::RunFrame(step);
    }
}

void Driver::Shot(const std::filesystem::path& file) {
    platform::RenderPipeline::Attach(Game::GameApplication::GetWindow());
    const auto picture = platform::RenderPipeline::Screenshot();
    // Detached before the check below, so a failed picture does not leave the game drawing each
    // frame.
    platform::RenderPipeline::Attach(nullptr);
    if (picture.Empty()) throw PlaytestError("nothing was drawn to save as " + file.string());
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    picture.SavePng(file.string());
}

void Driver::Tree(std::ostream& out) {
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->Roots()) PrintTree(*root, 0, out);
}

// Runs one parsed command. The arguments are read by index without a check, so the parser must
// have supplied them: two for the drags, one for the other commands that name something.
void Driver::Execute(const Command& command, std::ostream& out) {
    try {
        switch (command.kind) {
            case CommandKind::Wait: Wait(command.arguments[0]); break;
            case CommandKind::Tap: Tap(command.arguments[0]); break;
            case CommandKind::Hold: Hold(command.arguments[0]); break;
            case CommandKind::Drag: Drag(command.arguments[0], command.arguments[1]); break;
            case CommandKind::DragHold: DragHold(command.arguments[0], command.arguments[1]); break;
            case CommandKind::Release: Release(); break;
            case CommandKind::Scroll: ScrollTo(command.arguments[0]); break;
            case CommandKind::Type: Type(command.arguments[0]); break;
            case CommandKind::Clear: Clear(); break;
            case CommandKind::Advance: Advance(command.seconds); break;
            case CommandKind::Shot: Shot(command.arguments[0]); break;
            case CommandKind::Tree: Tree(out); break;
            case CommandKind::Gesture: Gesture(); break;
            // Nothing to do by now: the backend is started in the constructor, before the game,
            // from the driver's options.
            case CommandKind::Backend: break;
        }
    } catch (const PlaytestError& e) {
        // Only a PlaytestError gets the line number; any other exception passes through unchanged.
        throw PlaytestError(fmt::format("line {}: {}", command.line, e.what()));
    }
}

}  // namespace playtest
