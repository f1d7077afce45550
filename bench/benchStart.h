#pragma once

// The end of every benchmark's main: Google Benchmark with its own
// arguments, or, with the script's switch, the results printed for the
// side-by-side comparison instead.

#include <benchmark/benchmark.h>

#include <cstring>

inline int benchmarksLaufen(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// With `schalter` among the arguments: ausgeben() instead of the benchmarks.
template <class Ausgabe>
int benchmarksOderAusgabe(int argc, char** argv, const char* schalter, Ausgabe ausgeben)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], schalter) == 0)
            return ausgeben();
    return benchmarksLaufen(argc, argv);
}
