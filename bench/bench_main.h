#pragma once
// main() of every benchmark program. A run that ends in an error (SkipWithError:
// an error box, a refused command, a failed device step, a missing file) makes
// the program exit with 1, and so does a filter that matches no benchmark; the
// results are shown as --benchmark_format asks.
//
// With QUILLON_BENCH_SMOKE set (to anything but 0), each benchmark runs once at
// its smallest size: the test run's check that every road still runs. Its times
// mean nothing.
//
// The program's temporary files go to a private folder that is removed at exit
// (bench/temp_folder.h); a temporary folder that cannot be used ends the program
// with 1 before any benchmark runs.
#include "temp_folder.h"  // beside this file: startup_ratio has no project include path

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bench_support {

inline bool smoke() {
    const char* v = std::getenv("QUILLON_BENCH_SMOKE");
    return v && *v && std::strcmp(v, "0") != 0;
}

// n iterations, or one in a smoke run (for benchmarks with a fixed count).
inline benchmark::IterationCount iterations(benchmark::IterationCount n) { return smoke() ? 1 : n; }

// The display reporter, watched for runs that ended in an error.
class ErrorWatch : public benchmark::BenchmarkReporter {
public:
    explicit ErrorWatch(benchmark::BenchmarkReporter* shown) : shown_(shown) {}
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.error_occurred) failed_ = true;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }
    bool failed() const { return failed_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    bool failed_ = false;
};

// Runs the benchmarks that the command line selects; 0 when every one ran.
inline int run_benchmarks(int argc, char** argv) {
    use_private_temp();
    std::vector<char*> args(argv, argv + argc);
    // A minimum time of zero: one iteration of each benchmark without a fixed count.
    std::string once = "--benchmark_min_time=0";
    if (smoke()) args.insert(args.begin() + (argc > 0 ? 1 : 0), once.data());
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    ErrorWatch watch(benchmark::CreateDefaultDisplayReporter());
    const size_t matched = benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    return watch.failed() || matched == 0 ? 1 : 0;
}

} // namespace bench_support
