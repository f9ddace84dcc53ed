#pragma once

// What the benchmarks built on Google Benchmark share: each figure repeated, its repetitions interleaved at
// random with its reference's, and its median, min and max printed as one line that script/bench reads:
//   RESULT <name> <median> <min> <max> us

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

inline constexpr int BenchRepetitions = 21;

// Registers `body` under `name` with the repetitions and statistics every figure has.
template <typename Body> void RegisterFigure(const char* name, Body body)
{
    benchmark::RegisterBenchmark(name, body)
        ->Repetitions(BenchRepetitions)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::ranges::min_element(v); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::ranges::max_element(v); });
}

class TResultReporter : public benchmark::ConsoleReporter
{
public:
    // Without colours: the output goes to a log.
    TResultReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate)
                figures_[run.run_name.function_name][run.aggregate_name] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (auto& [name, aggregates] : figures_)
            std::printf("RESULT %s %.3f %.3f %.3f us\n", name.c_str(), aggregates["median"],
                        aggregates["min"], aggregates["max"]);
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::map<std::string, double>> figures_;
};

// Runs what is registered, with the repetitions of all figures interleaved unless the command line says
// otherwise.
inline int RunFigures(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    TResultReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
