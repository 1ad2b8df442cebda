// The segment index under a host's load: replacing one stream in a drawing of
// n streams (its deletion with the clean-up, then a new stream entered), and
// the profile searches the route costs run for every candidate segment.
#include <benchmark/benchmark.h>

#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"

namespace {

class Host : public CPfdIndexedDrawing {
public:
    explicit Host(int streams) : CPfdIndexedDrawing(100000, 100000, 2) {
        for (int i = 0; i < streams; ++i) Add(i);
    }

    // An L-shaped path whose coordinates repeat every 97 streams.
    void Add(int seed) {
        int x0 = seed * 37 % 97 * 10, y0 = seed * 53 % 97 * 10;
        int xs[] = {x0, x0, x0 + 500}, ys[] = {y0, y0 + 400, y0 + 400};
        AddStreamWithSegments(0, -1, -1, 3, xs, ys);
    }

    void Remove(int s) { DeleteStreamWithSegments(s); }

    int Near(int v) {
        int lo = 0, hi = numVertProfile;
        GetIndNextLoVertProfileElem(v, lo);
        GetIndNextHiVertProfileElem(v, hi);
        return hi - lo;
    }
};

// Argument 1 picks the stream replaced: 0 the last one (nothing moves), 1 the
// middle one (the last stream's run moves into its place).
void ReplaceStream(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int victim = state.range(1) ? n / 2 : n - 1;
    Host d(n);
    int seed = n;
    for (auto _ : state) {
        d.Remove(victim);
        d.Add(seed++);
    }
}
BENCHMARK(ReplaceStream)->ArgsProduct({{64, 256, 1024, 4096, 16384}, {0, 1}});

void ProfileSearches(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Host d(n);
    int v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.Near(v));
        v = (v + 13) % 1000;
    }
    state.SetComplexityN(n);
}
BENCHMARK(ProfileSearches)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

}  // namespace
