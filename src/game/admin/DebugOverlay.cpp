/*
 * Draws a strip of performance text across the top of the canvas. Update passes each unscaled
 * frame length to Tick, which folds it into a running frame rate and counts time towards the next
 * rebuild of the text. BuildLabel only reads that state and the device, screen and memory figures,
 * so calling it does not disturb the average.
 */
#include "game/admin/DebugOverlay.h"

#include "game/ui/Theme.h"
#include "game/ui/UIText.h"
#include "platform/core/Time.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace Game {

namespace {

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// The process's resident memory, from the kernel's page counts.
double ResidentBytes() {
    // The first two fields are total and resident size, both in pages: 2560 resident pages of 4096
    // bytes come to 10485760 bytes, shown as 10.0 MB. A failed read gives 0 instead of an error.
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// What the heap holds; where the allocator is not the C library's own (a checking build replaces it, and
// the library then counts nothing), the memory the process holds in its place.
double AllocatedBytes() {
    const auto info = mallinfo2();
    // Blocks the allocator maps separately are counted in hblkhd and not in uordblks, so the total
    // needs both.
    const double heap = static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
    return heap > 0 ? heap : ResidentBytes();
}

}  // namespace

DebugOverlay& DebugOverlay::Build(platform::GameObject& canvas) {
    auto& rect = Theme::Rect("DebugOverlay", canvas);
    // Anchored to both top corners with a zero width delta, the strip follows the canvas width and
    // hangs 150 units down.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({0, 150});
    rect.SetAnchoredPosition({0, 0});
    auto& sub = rect.GetGameObject().AddComponent<platform::Canvas>();
    sub.SetOverrideSorting(true);
    sub.SetSortOrder(9000);
    rect.GetGameObject().AddComponent<platform::Picture>().SetColor(Hex(0x000000, 0.55f));
    auto& label = Theme::Label("Label", rect.GetGameObject(), "", TextRole::Small, platform::Alignment::UpperLeft);
    label.SetFontSize(28);
    label.SetAutoSize(false);
    label.SetRichText(false);
    label.GetRectTransform().SetOffsetMin({Theme::Step, 4});
    label.GetRectTransform().SetOffsetMax({-Theme::Step, -8});
    auto& overlay = rect.GetGameObject().AddComponent<DebugOverlay>();
    overlay.m_Label = platform::Handle<UIText>(&label);
    rect.GetGameObject().SetActive(false);
    return overlay;
}

void DebugOverlay::Awake() {
    // The platform has no named profiler counters, so the two memory parts stay unset.
    _totalUsedMem.reset();
    _gfxUsedMem.reset();
    if (auto* label = m_Label.TryGet()) label->SetText(BuildLabel());
}

void DebugOverlay::Update() { Tick(platform::Time::UnscaledDeltaTime()); }

void DebugOverlay::Tick(float unscaledDeltaTime) {
    const float frameTime = std::max(unscaledDeltaTime, MinFrameTime);
    // Moves the average a tenth of the way to the current rate. From 0, at a steady 60 frames per
    // second, it reads 6, then 11.4, so the figure needs some dozens of frames to settle.
    _fpsSmoothed += (1.0f / frameTime - _fpsSmoothed) * _fpsSmoothing;
    _timer += unscaledDeltaTime;
    if (_timer >= _updateInterval) {
        // The excess over the interval is dropped, not carried: with frames of 0.2 s the rebuild
        // comes on every third one.
        _timer = 0;
        if (auto* label = m_Label.TryGet()) label->SetText(BuildLabel());
    }
}

std::string DebugOverlay::BuildLabel() const {
    const auto* device = platform::GraphicsDevice::Current();
    std::string fps = fmt::format("FPS  {:.1f}  target={}", _fpsSmoothed, platform::Time::TargetFrameRate());
    if (device != nullptr) {
        const auto& frame = device->LastFrame();
        fps += fmt::format("  CPU {:.1f} ms", frame.cpuFrameMs);
        // A negative GPU time leaves this part out, while 0 is still printed.
        if (frame.gpuFrameMs >= 0) fps += fmt::format("  GPU {:.1f} ms", frame.gpuFrameMs);
    }
    const std::string api = device != nullptr ? device->ApiName() : std::string("none");
    const std::string gpu =
        fmt::format("GPU  {}  Res={}x{}", api, platform::Screen::Width(), platform::Screen::Height());
    // Nothing in this program has a garbage-collected heap, so that part reads 0.
    std::string mem = fmt::format("Mem  Used={:.1f} MB  GC={:.1f} MB", Megabytes(AllocatedBytes()), 0.0);
    if (_totalUsedMem) mem += fmt::format("  ProfUsed={:.1f} MB", Megabytes(*_totalUsedMem));
    if (_gfxUsedMem) mem += fmt::format("  Gfx={:.1f} MB", Megabytes(*_gfxUsedMem));
    return fps + "\n" + gpu + "\n" + mem + "\n";
}

void DebugOverlay::OnDisable() {
    _totalUsedMem.reset();
    _gfxUsedMem.reset();
}

}  // namespace Game
