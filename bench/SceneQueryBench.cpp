// The geometry queries a host runs on every mouse move, on the 1600-block
// scene with its 1600 connections stored as quick routes and entered into the
// segment index: the block under the pointer, the nearest port of a block,
// the nearest point of a stream, and the streams in a small window.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "PfdScene.h"

namespace {

constexpr int kNumProbes = 4096;

struct Probe {
    int x, y, blk, str;
};

struct Fixture {
    scene::Scene sc = scene::Load("scene_1_1600_1600");
    scene::Drawing d{sc};
    std::vector<Probe> probes;

    Fixture() {
        int xs[12], ys[12];
        for (const scene::Conn& c : sc.conns) {
            int n = 0;
            d.GetQuickRoute(c.src, c.sink, n, xs, ys);
            d.StoreRoute(c, n, xs, ys);
        }
        // Pointer positions anywhere strictly inside the drawing, each with
        // a block and a stream to ask about.
        std::mt19937 rng(13);
        std::uniform_int_distribution<int> px(1, sc.width - 1), py(1, sc.height - 1);
        std::uniform_int_distribution<int> blk(0, d.NumBlocks() - 1), str(0, d.NumStreams() - 1);
        for (int i = 0; i < kNumProbes; ++i) probes.push_back({px(rng), py(rng), blk(rng), str(rng)});
    }
};

Fixture& Scene() {
    static Fixture f;
    return f;
}

template <class Query>
void RunQuery(benchmark::State& state, Query query) {
    Fixture& f = Scene();
    size_t i = 0;
    long long hits = 0;
    for (auto _ : state) {
        hits += query(f.d, f.probes[i]);
        if (++i == f.probes.size()) i = 0;
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_OccupyingBlock(benchmark::State& state) {
    RunQuery(state, [](scene::Drawing& d, const Probe& p) {
        int blk = -1;
        return d.GetIdOfOccupyingBlkOuter(0, p.x, p.y, blk);
    });
}
BENCHMARK(BM_OccupyingBlock);

// The pointer near the probe's block: an offset of up to 60 from its centre.
void BM_NearestPort(benchmark::State& state) {
    RunQuery(state, [](scene::Drawing& d, const Probe& p) {
        int cx = 0, cy = 0, w = 0, h = 0, port = -1;
        d.GetBlockInfo(p.blk, cx, cy, w, h);
        return d.GetIdNearestPort(p.blk, cx + p.x % 121 - 60, cy + p.y % 121 - 60, 100.0, port);
    });
}
BENCHMARK(BM_NearestPort);

void BM_NearestPointOnStream(benchmark::State& state) {
    RunQuery(state, [](scene::Drawing& d, const Probe& p) {
        int nx = 0, ny = 0;
        return d.GetNearestPointOnStream(p.str, p.x, p.y, nx, ny);
    });
}
BENCHMARK(BM_NearestPointOnStream);

// A 20 by 20 window centred on the pointer, the usual pick box.
void BM_LocalStreams(benchmark::State& state) {
    RunQuery(state, [](scene::Drawing& d, const Probe& p) {
        int strs[256], n = 0;
        return d.GetLocalStreams(p.x, p.y, 20, 20, 256, n, strs) && n > 0;
    });
}
BENCHMARK(BM_LocalStreams);

}  // namespace
