#pragma once

// For the benchmarks that compare two sides: the runs alternate (several
// repetitions in random order, unless the command line says otherwise), the
// console shows the usual lines, and the median CPU time of every
// benchmark is kept for a summary of ratios at the end.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TMedianBericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianMs[r.run_name.str()] =
                    r.GetAdjustedCPUTime() * zuMillisekunden(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // the median CPU time of the named run (as given to RegisterBenchmark
    // with its argument, e.g. "BM_MuParser/2") in milliseconds; 0 when not run
    double median(const std::string& name) const
    {
        const auto it = medianMs.find(name);
        return it == medianMs.end() ? 0 : it->second;
    }

private:
    static double zuMillisekunden(benchmark::TimeUnit u)
    {
        switch (u) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1;
    }
    std::map<std::string, double> medianMs;
};

// Whether the command line keeps the console output (the summary needs it;
// another format gets the library's own reporter and no summary).
inline bool konsolenAusgabe(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.starts_with("--benchmark_format=") && a != "--benchmark_format=console")
            return false;
    }
    return true;
}

// The command line with the alternating defaults added where it sets
// nothing of its own: 9 repetitions in random order, medians reported.
inline std::vector<char*> mitWechsel(int argc, char** argv)
{
    static std::string wiederholungen = "--benchmark_repetitions=9";
    static std::string wechsel = "--benchmark_enable_random_interleaving=true";
    static std::string nurMedian = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args(argv, argv + argc);
    bool eigene = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with("--benchmark_repetitions"))
            eigene = true;
    if (!eigene) {
        args.push_back(wiederholungen.data());
        args.push_back(wechsel.data());
        args.push_back(nurMedian.data());
    }
    args.push_back(nullptr);
    return args;
}
