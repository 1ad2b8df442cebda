// The geometry queries a host runs on every mouse move, in drawings of n
// streams: the streams through a small window (read from the segment index),
// the nearest point on a long stream, and the streams through a block (a scan
// of every stream).
#include <benchmark/benchmark.h>

#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"

namespace {

class Host : public CPfdIndexedDrawing {
public:
    explicit Host(int streams) : CPfdIndexedDrawing(100000, 100000, 2) {
        for (int i = 0; i < streams; ++i) Add(i);
        AddNewBlock(0, 500, 500, 100, 100, 2);
    }

    // A Z-shaped path at a pseudo-random place of a 1000 by 1000 area,
    // entered into the segment index.
    void Add(int seed) {
        const unsigned h = static_cast<unsigned>(seed) * 2654435761u;
        const int x = static_cast<int>(h % 900), y = static_cast<int>(h / 900 % 900);
        int xs[] = {x, x + 50, x + 50, x + 100}, ys[] = {y, y, y + 100, y + 100};
        AddStreamWithSegments(0, -1, -1, 4, xs, ys);
    }

    // A staircase of 256 vertices.
    int AddStaircase() {
        int xs[256], ys[256];
        for (int i = 0; i < 256; ++i) {
            xs[i] = 2000 + (i + 1) / 2 * 10;
            ys[i] = 2000 + i / 2 * 10;
        }
        int added = 0;
        AddNewStream(0, -1, -1, 256, xs, ys, added);
        return NumStreams() - 1;
    }
};

void LocalStreams(benchmark::State& state) {
    Host d(static_cast<int>(state.range(0)));
    int strs[256], n = 0, x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.GetLocalStreams(x, 300, 20, 20, 256, n, strs));
        x = (x + 13) % 1000;
    }
}
BENCHMARK(LocalStreams)->RangeMultiplier(4)->Range(64, 16384);

void NearestPointOnLongStream(benchmark::State& state) {
    Host d(0);
    const int s = d.AddStaircase();
    int nx = 0, ny = 0, x = 2000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.GetNearestPointOnStream(s, x, 2600, nx, ny));
        x = 2000 + (x + 37) % 1300;
    }
}
BENCHMARK(NearestPointOnLongStream);

void StreamsInBlockBounds(benchmark::State& state) {
    Host d(static_cast<int>(state.range(0)));
    int strs[64], n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(d.GetAllStreamsInBlockBounds(0, 64, n, strs, 1));
}
BENCHMARK(StreamsInBlockBounds)->RangeMultiplier(4)->Range(64, 16384);

}  // namespace
