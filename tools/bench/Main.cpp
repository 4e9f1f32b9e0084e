// ember-vale-bench: times the real game against the figures it must reach, then prints each beside its
// target. Google Benchmark's own options (--benchmark_filter and the rest) pick and shape the runs.

#include "BenchGame.h"
#include "BenchRows.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RegisterRows();
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ember-vale-bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    std::puts("");
    for (const auto& row : bench::Rows()) {
        std::puts(fmt::format("{:<52} {:<58} target {:<32} {}", row.what, row.measured, row.target,
                              row.met ? "met" : "MISSED")
                      .c_str());
    }
    return 0;
}
