#pragma once
// Runs the registered benchmarks and prints how much slower one is than its baseline
// measured in the same run, so the figure does not depend on the machine. Register each
// with ZAP_BENCHMARK (or ZAP_BENCHMARK_CAPTURE): it is repeated and its fastest repetition counts, which
// keeps other work on a busy machine out of the figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#define ZAP_REPEATED(benchmark)                                                                              \
    benchmark->Repetitions(9)->ReportAggregatesOnly(true)->ComputeStatistics("min",                          \
        [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); })
#define ZAP_BENCHMARK(function) ZAP_REPEATED(BENCHMARK(function))
/// function(state, args...) registered as "function/name".
#define ZAP_BENCHMARK_CAPTURE(function, name, ...)                                                           \
    ZAP_REPEATED(BENCHMARK_CAPTURE(function, name, __VA_ARGS__))

class BenchRatio : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_seconds[run.run_name.function_name]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// Prints measured / baseline; with a target above 0, also whether it is met.
    /// Returns false when the target is missed or a benchmark did not run.
    bool Print(const std::string& measured, const std::string& baseline, double target = 0) const
    {
        return PrintPerItem(measured, 1, baseline, 1, target);
    }

    /// Prints (measured / measuredItems) / (baseline / baselineItems): the cost of one item
    /// against the baseline's, which stays near 1 when the cost grows linearly with the items.
    bool PrintPerItem(const std::string& measured, double measuredItems, const std::string& baseline,
        double baselineItems, double target = 0) const
    {
        auto m = m_seconds.find(measured);
        auto b = m_seconds.find(baseline);
        if (m == m_seconds.end() || b == m_seconds.end() || b->second <= 0 || measuredItems <= 0) {
            std::printf("ratio %s / %s: not measured\n", measured.c_str(), baseline.c_str());
            return false;
        }
        double ratio = (m->second / measuredItems) / (b->second / baselineItems);
        const char* kind = measuredItems == baselineItems ? "ratio" : "ratio per item";
        std::printf("%s %s / %s = %.2f", kind, measured.c_str(), baseline.c_str(), ratio);
        if (target > 0)
            std::printf(" (target <= %.1f: %s)", target, ratio <= target ? "met" : "MISSED");
        std::printf("\n");
        return target <= 0 || ratio <= target;
    }

    /// Prints the measured time in milliseconds and whether it stays under limitSeconds;
    /// false when it does not or did not run.
    bool PrintUnder(const std::string& measured, double limitSeconds) const
    {
        auto m = m_seconds.find(measured);
        if (m == m_seconds.end()) {
            std::printf("time %s: not measured\n", measured.c_str());
            return false;
        }
        bool met = m->second < limitSeconds;
        std::printf("time %s = %.2f ms (target < %.0f ms: %s)\n", measured.c_str(), m->second * 1000,
            limitSeconds * 1000, met ? "met" : "MISSED");
        return met;
    }

private:
    std::map<std::string, double> m_seconds;
};

/// Runs every registered benchmark with the command line's options through reporter.
inline void RunBenchmarks(int argc, char** argv, BenchRatio& reporter)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
