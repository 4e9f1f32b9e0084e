#pragma once
// What the last frame cost: draw calls and triangles submitted, CPU time between frame starts and,
// where the driver can time it cheaply, GPU time. The debug overlay and benchmarks read it.
#include <cstdint>
#include <string>

namespace platform {

struct FrameStatistics {
    std::uint32_t drawCalls = 0;
    std::uint64_t triangles = 0;
    std::uint32_t batches = 0;  // sprite batches flushed
    double buildMs = 0.0;       // the renderer's own work: gathering and sorting what each camera draws
    double cpuFrameMs = 0.0;    // wall time from one BeginFrame to the next
    double gpuFrameMs = -1.0;   // below 0 when the driver cannot time frames
    std::string apiName;        // "OpenGL ES 3.2 ..." or "none" with rendering off
};

}  // namespace platform
