#pragma once

#include <benchmark/benchmark.h>

namespace corvak::bench {

// Runs the registered benchmarks. The caller's main first makes the
// application object (and whatever else) its benchmarks need.
inline int runRegisteredBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace corvak::bench
