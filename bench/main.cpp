// Prints each figure as a ratio of two medians, whose repetitions took turns in one process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "calls.h"

namespace {

class Medians : public benchmark::ConsoleReporter {
public:
    Medians() : ConsoleReporter(OO_None) {}

    /** The wall time of a call, divided by the number of threads that call at once. */
    double of(const std::string& name, int threads = 1) const { return mTimes.at({name, threads}); }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) std::exit(EXIT_FAILURE);
            if (run.aggregate_name != "median") continue;
            mTimes[{run.run_name.function_name, run.threads}] = run.GetAdjustedRealTime();
            std::printf("    %-16s %d thread(s) %10.0f ns\n", run.run_name.function_name.c_str(),
                        static_cast<int>(run.threads), run.GetAdjustedRealTime());
        }
    }

private:
    std::map<std::pair<std::string, int64_t>, double> mTimes;
};

bool inOwnProcess(const std::function<void()>& body) {
    const RuntimeFolder folder;
    return Process(body).wait() == 0;
}

bool measure(void (*setUp)(const Measure&), void (*report)(const Medians&)) {
    return inOwnProcess([&] {
        setUp([&] {
            Medians medians;
            benchmark::RunSpecifiedBenchmarks(&medians);
            report(medians);
        });
    });
}

void reportPinned(const Medians& time) {
    std::printf("GetBrightness over a bare round trip: %.2f (at most 1.25)\n",
                time.of("GetBrightness") / time.of("bare round trip"));
    std::printf("512 KiB WriteSPIFlash over the bare bytes: %.2f (at most 1.5)\n",
                time.of("WriteSPIFlash") / time.of("bare 512 KiB"));
}

void reportScaling(const Medians& time) {
    const double ours = time.of("GetBrightness") / time.of("GetBrightness", 4);
    const double bare = time.of("bare round trip") / time.of("bare round trip", 4);
    std::printf("Gain with 4 threads, %.2f, over the bare socket's, %.2f: %.2f (at least 0.8)\n", ours, bare,
                ours / bare);
}

void reportOwnShare(const Medians& time) {
    std::printf("The library's own share of a bare round trip: %.1f%% (at most 2%%)\n",
                100 * time.of("GetBrightness") / time.of("bare round trip"));
}

void reportAllocations() { std::printf("Heap allocations in 1000 calls: %ld (none)\n", allocationsOfCalls(1000)); }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool measured = measure(withPinnedPeers, reportPinned) && measure(withFreePeers, reportScaling) &&
                          measure(withLocalStub, reportOwnShare) && inOwnProcess(reportAllocations);
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}
