// Making one generator block (two channel blocks and the interleave), against the plain extended
// sine and against sox's own sine generator, measured in one run.
//
//   build/bench/audio/bench_tone
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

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

BENCHMARK_MAIN();
