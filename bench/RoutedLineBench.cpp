// The routed-line search in a crowded group: a few hundred blocks and a few
// hundred indexed streams, a few dozen routes between random free points.
// Reports the grid nodes the searches expand per second.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "PfdLayout.h"
#include "routing/PfdRouteSearch.h"

namespace {

// A host's drawing: stores streams and enters their paths into the segment
// index.
class IndexedDrawing : public CPfdDrawing {
public:
    using CPfdDrawing::CPfdDrawing;
    void AddIndexedStream(std::vector<int> xs, std::vector<int> ys) {
        int added = 0;
        const int n = static_cast<int>(xs.size());
        AddNewStream(0, -1, -1, n, xs.data(), ys.data(), added);
        AddNewStreamSegments(NumStreams() - 1, n, xs.data(), ys.data());
    }
};

struct Request {
    int sx, sy, ex, ey;
};

// A 4000 x 4000 drawing with shell 20, `numBlocks` blocks placed optimally,
// 300 streams of five orthogonal legs, and 40 requests.
struct Scene {
    IndexedDrawing d;
    std::vector<Request> requests;

    explicit Scene(int numBlocks) : d(4000, 4000, 20) {
        std::mt19937 rng(99);
        std::uniform_int_distribution<int> c(100, 3900);
        std::uniform_int_distribution<int> size(20, 120);
        for (int b = 0; b < numBlocks; ++b) {
            int x = c(rng), y = c(rng), w = size(rng), h = size(rng);
            d.AddOptimalBlockToMaster(static_cast<PfdAuxId>(b + 1), x, y, w, h);
        }
        for (int s = 0; s < 300; ++s) {
            std::vector<int> xs{c(rng)}, ys{c(rng)};
            for (int k = 0; k < 5; ++k) {
                xs.push_back(k % 2 ? xs.back() : c(rng));
                ys.push_back(k % 2 ? c(rng) : ys.back());
            }
            d.AddIndexedStream(xs, ys);
        }
        std::uniform_int_distribution<int> p(200, 3800);
        while (requests.size() < 40) requests.push_back({p(rng), p(rng), p(rng), p(rng)});
    }
};

void BM_RoutedLine(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    CPfdGroup& g = scene.d.GetGroupList()[0];
    std::vector<int> xs(4096), ys(4096);
    long long expanded = 0;
    long long found = 0;
    for (auto _ : state) {
        for (const Request& r : scene.requests) {
            CPfdRouteSearch search(&g);
            search.SetEnds(r.sx, r.sy, r.ex, r.ey);
            search.SetBounds(g.loX, g.hiX, g.loY, g.hiY);
            search.SetSpacing(g.shellThickness);
            int n = 0;
            found += search.Run(4096, n, xs.data(), ys.data());
            expanded += search.numExpanded;
        }
    }
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
    state.counters["nodes_per_route"] =
        static_cast<double>(expanded) / (static_cast<double>(state.iterations()) * scene.requests.size());
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoutedLine)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
