#pragma once
// The main of a benchmark program that frees what its globals hold before it returns.
#include <benchmark/benchmark.h>
#include <functional>

// `aoFim` frees what the benchmark's globals hold.
inline int ExecutaBenchmarks(int argc, char** argv, const std::function<void()>& aoFim = {})
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (aoFim) aoFim();
    return 0;
}
