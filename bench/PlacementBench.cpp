// Optimal placement in the master group: adding blocks of random sizes at
// random wished points into a drawing that already holds n - 1 of them, and
// moving a random block of n to a random wished point.  The figure to watch is
// how the cost per call grows with n (a bisection and a walk per clearance
// test, one shift per profile insertion).  Hosts add each block's ports right
// after placing it, so the adds are also timed in that pattern: every optimal
// add followed by two AddNewPort calls on the new block.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "PfdLayout.h"

namespace {

constexpr int kExtent = 20000;  // as large as the largest scenes: a fifth covered at 10,000 blocks
constexpr int kShell = 10;
constexpr int kTimedAdds = 100;  // adds per timed batch, ending at the n-th

struct Wish {
    int x, y, width, height;
};

class Wishes {
public:
    explicit Wishes(unsigned seed) : rng(seed), coord(0, kExtent), half(10, 60) {}
    Wish Next() { return {coord(rng), coord(rng), 2 * half(rng), 2 * half(rng)}; }
    int Index(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

private:
    std::mt19937 rng;
    std::uniform_int_distribution<int> coord, half;
};

// One optimal add of the block with aux id `aux`, followed, when withPorts,
// by two ports on its low-x and high-x faces as a host adds them.
int AddBlock(CPfdDrawing& d, PfdAuxId aux, Wish w, bool withPorts) {
    if (!d.AddOptimalBlockToMaster(aux, w.x, w.y, w.width, w.height)) return 0;
    if (withPorts) {
        d.AddNewPort(aux, PfdAuxId(1), 0, w.x - w.width / 2, w.y);
        d.AddNewPort(aux, PfdAuxId(2), 0, w.x + w.width / 2, w.y);
    }
    return 1;
}

// A drawing filled by `count` optimal adds from the fixed wish sequence.
CPfdDrawing Filled(int count, Wishes& wishes, bool withPorts = false) {
    CPfdDrawing d(kExtent, kExtent, kShell);
    for (int i = 0; i < count; ++i) AddBlock(d, static_cast<PfdAuxId>(i + 1), wishes.Next(), withPorts);
    return d;
}

// Time per add for the last kTimedAdds adds up to the n-th block; with ports
// when withPorts (the ports' time is counted in).
void TimeAdds(benchmark::State& state, bool withPorts) {
    const int n = static_cast<int>(state.range(0));
    Wishes wishes(1);
    const CPfdDrawing base = Filled(n - kTimedAdds, wishes, withPorts);
    std::vector<Wish> batch;
    for (int i = 0; i < kTimedAdds; ++i) batch.push_back(wishes.Next());
    long long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CPfdDrawing d = base;
        state.ResumeTiming();
        PfdAuxId aux = static_cast<PfdAuxId>(n - kTimedAdds + 1);
        for (Wish w : batch) added += AddBlock(d, aux++, w, withPorts);
    }
    state.SetItemsProcessed(state.iterations() * kTimedAdds);
    state.counters["us_per_add"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kTimedAdds) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["added"] =
        static_cast<double>(added) / static_cast<double>(state.iterations() * kTimedAdds);
}

void BM_AddOptimalBlock(benchmark::State& state) { TimeAdds(state, false); }
BENCHMARK(BM_AddOptimalBlock)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AddOptimalBlockWithPorts(benchmark::State& state) { TimeAdds(state, true); }
BENCHMARK(BM_AddOptimalBlockWithPorts)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// Time per optimal move of a random block among n.
void BM_MoveOptimalBlock(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Wishes wishes(2);
    CPfdDrawing d = Filled(n, wishes);
    long long moved = 0;
    for (auto _ : state) {
        Wish w = wishes.Next();
        moved += d.MoveOptimalBlockWithinMaster(wishes.Index(d.NumBlocks()), w.x, w.y);
    }
    state.counters["moved"] = static_cast<double>(moved) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MoveOptimalBlock)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
