// Making one generator block (two channel blocks and the interleave), against the plain extended
// sine and against sox's own sine generator, measured in one run; the ratios at the end.
//
//   build/bench/audio/bench_tone
// The arm64 build under the emulator (its times are only indicative; the ratio is the figure):
//   qemu-aarch64-static build-arm64/bench/audio/bench_tone --benchmark_filter=GeneratorBlock
#include <benchmark/benchmark.h>

#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "audio/tone.h"

namespace {

int16_t gLeft[kBlockFrames], gRight[kBlockFrames], gStereo[kStereoBlockWords];

template <auto Fill>
void GeneratorBlock(benchmark::State& state) {
    const double start = static_cast<double>(state.range(0));
    double tl = start, tr = start;
    for (auto _ : state) {
        Fill(gLeft, wfSine, 1000, 8000, kStereoBlockWords, tl);
        Fill(gRight, wfSine, 1000, 8000, kStereoBlockWords, tr);
        InterleaveChannels(gStereo, gLeft, gRight, kStereoBlockWords);
        benchmark::DoNotOptimize(gStereo);
        // stay near the starting time, as a generator does within a few minutes
        if (tl > start + 60.0)
            tl = tr = start;
    }
    state.SetItemsProcessed(state.iterations() * 2 * kBlockFrames);
    state.counters["ns_per_sample"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 2 * kBlockFrames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GeneratorBlock(benchmark::State& state) {
    GeneratorBlock<FillToneBlock>(state);
}
void BM_GeneratorBlockPlainExtended(benchmark::State& state) {
    GeneratorBlock<FillToneBlockReference>(state);
}

// sox writing 16-bit stereo sine at 44100 Hz to /dev/null; the time per sample of one channel,
// after subtracting a run that makes almost nothing (start-up).
double SoxRunSeconds(int seconds) {  // 0 would mean "for ever"
    const std::string cmd = "sox -q -n -r 44100 -b 16 -c 2 -t raw /dev/null synth " +
                            std::to_string(seconds) + " sine 1000";
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    const auto t1 = std::chrono::steady_clock::now();
    if (rc != 0)
        return -1.0;
    return std::chrono::duration<double>(t1 - t0).count();
}

void BM_SoxSynthSine(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double empty = SoxRunSeconds(1);
        const double full = SoxRunSeconds(seconds);
        if (empty < 0 || full < 0) {
            state.SkipWithError("sox is not installed");
            return;
        }
        state.SetIterationTime(full - empty);
    }
    const double samples = 2.0 * kSampleRate * (seconds - 1);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * samples));
    state.counters["ns_per_sample"] = benchmark::Counter(
        state.iterations() * samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_GeneratorBlock)->Arg(0)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratorBlockPlainExtended)->Arg(0)->Arg(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoxSynthSine)->Arg(120)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

namespace {

// Google Benchmark 1.8 replaced the run's error_occurred by skipped (1.7 on Debian 12, 1.9 on 13).
template <class R>
bool RunFailed(const R& run) {
    if constexpr (requires { run.skipped; })
        return static_cast<int>(run.skipped) != 0;
    else
        return run.error_occurred;
}

// The console report, with each run's time per iteration kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_None) {}
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!RunFailed(run) && run.run_type == Run::RT_Iteration)
                ms[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const RatioReporter& r, const std::string& what, const std::string& of,
                const std::string& to) {
    const auto a = r.ms.find(of), b = r.ms.find(to);
    if (a != r.ms.end() && b != r.ms.end() && b->second > 0)
        std::printf("%-44s %.3f\n", what.c_str(), a->second / b->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nlong double: %d-bit significand\n", LDBL_MANT_DIG);
    for (const char* time : {"0", "3600"}) {
        const std::string fast = std::string("BM_GeneratorBlock/") + time;
        PrintRatio(reporter, std::string("fast path / plain extended, Time ") + time, fast,
                   std::string("BM_GeneratorBlockPlainExtended/") + time);
    }
    // sox's time is for 2 * 44100 * 119 samples; scaled to one block's 2 * 2048
    const auto sox = reporter.ms.find("BM_SoxSynthSine/120/iterations:3/manual_time");
    const auto fast = reporter.ms.find("BM_GeneratorBlock/0");
    if (sox != reporter.ms.end() && fast != reporter.ms.end())
        std::printf("%-44s %.3f\n", "fast path / sox, per sample",
                    fast->second / (sox->second * kBlockFrames / (kSampleRate * 119.0)));
    return 0;
}
