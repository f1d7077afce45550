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

// Runs the registered benchmarks with the alternating defaults. True when
// they ran with `bericht` on the console (the caller may print its summary
// then); another output format gets the library's own reporter.
inline bool vergleichLaufen(int argc, char** argv, TMedianBericht& bericht)
{
    static const std::string wiederholungen = "--benchmark_repetitions=9";
    static const std::string wechsel = "--benchmark_enable_random_interleaving=true";
    static const std::string nurMedian = "--benchmark_report_aggregates_only=true";
    std::vector<std::string> texte(argv, argv + argc);
    bool eigeneWiederholungen = false;
    bool konsole = true;
    for (const std::string& a : texte) {
        eigeneWiederholungen = eigeneWiederholungen || a.starts_with("--benchmark_repetitions");
        if (a.starts_with("--benchmark_format=") && a != "--benchmark_format=console")
            konsole = false;
    }
    if (!eigeneWiederholungen)
        texte.insert(texte.end(), {wiederholungen, wechsel, nurMedian});
    std::vector<char*> args;
    for (std::string& t : texte)
        args.push_back(t.data());
    args.push_back(nullptr);
    int anzahl = static_cast<int>(texte.size());
    benchmark::Initialize(&anzahl, args.data());
    if (benchmark::ReportUnrecognizedArguments(anzahl, args.data()))
        return false;
    if (konsole)
        benchmark::RunSpecifiedBenchmarks(&bericht);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return konsole;
}
