// The routed-line search in a crowded group: a few hundred blocks and a few
// hundred indexed streams, a few dozen routes between random free points.
// Reports the grid nodes the searches expand per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"
#include "routing/PfdIndexedRouteSearch.h"
#include "routing/PfdRouteSearch.h"

namespace {

// A host's drawing: stores streams and enters their paths into the segment
// index.
class IndexedDrawing : public CPfdIndexedDrawing {
public:
    using CPfdIndexedDrawing::CPfdIndexedDrawing;
    void AddIndexedStream(std::vector<int> xs, std::vector<int> ys) {
        AddStreamWithSegments(0, -1, -1, static_cast<int>(xs.size()), xs.data(), ys.data());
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

// The largest memory of an indexed search per node it expanded, over the
// searches of a benchmark that expanded at least 10,000 nodes.
double largestBytesPerNode = 0;

// Runs one request with the search GetRoutedLine uses (indexed) or with the
// plain step-by-step search; adds the nodes it expanded.
int RouteOnce(CPfdGroup& g, const Request& r, bool indexed, std::vector<int>& xs, std::vector<int>& ys,
              long long& expanded) {
    int n = 0;
    const int maxPoints = static_cast<int>(xs.size());
    if (indexed) {
        CPfdIndexedRouteSearch search(&g);
        const int found = search.Run(r.sx, r.sy, r.ex, r.ey, maxPoints, n, xs.data(), ys.data(), 0);
        expanded += search.numExpanded;
        if (search.numExpanded >= 10000)
            largestBytesPerNode = std::max(largestBytesPerNode, static_cast<double>(search.Bytes()) /
                                                                    static_cast<double>(search.numExpanded));
        return found == CPfdIndexedRouteSearch::kFound;
    }
    CPfdRouteSearch search(&g);
    search.SetEnds(r.sx, r.sy, r.ex, r.ey);
    search.SetBounds(g.loX, g.hiX, g.loY, g.hiY);
    search.SetSpacing(g.shellThickness);
    const int found = search.Run(maxPoints, n, xs.data(), ys.data());
    expanded += search.numExpanded;
    return found;
}

void SetNodeCounters(benchmark::State& state, long long expanded, long long routes, long long found) {
    state.counters["bytes_per_node"] = largestBytesPerNode;
    largestBytesPerNode = 0;
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
    state.counters["nodes_per_route"] = static_cast<double>(expanded) / static_cast<double>(routes);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(routes);
}

// Arg 0: blocks; arg 1: 1 for the indexed search, 0 for the plain one.
void BM_RoutedLine(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const bool indexed = state.range(1) != 0;
    CPfdGroup& g = scene.d.GetGroupList()[0];
    std::vector<int> xs(4096), ys(4096);
    long long expanded = 0, routes = 0, found = 0;
    for (auto _ : state) {
        for (const Request& r : scene.requests) {
            found += RouteOnce(g, r, indexed, xs, ys, expanded);
            ++routes;
        }
    }
    SetNodeCounters(state, expanded, routes, found);
}
BENCHMARK(BM_RoutedLine)->Args({100, 1})->Args({300, 1})->Args({300, 0})->Unit(benchmark::kMillisecond);

// Corner to corner across an empty 10000 x 10000 group with shell 5: the
// search floods most of the grid's 25 million nodes before it reaches the end.
void BM_RoutedLineEmptyCorner(benchmark::State& state) {
    CPfdDrawing d(10000, 10000, 5);
    CPfdGroup& g = d.GetGroupList()[0];
    std::vector<int> xs(64), ys(64);
    long long expanded = 0, routes = 0, found = 0;
    for (auto _ : state) {
        found += RouteOnce(g, Request{5, 5, 9995, 9995}, true, xs, ys, expanded);
        ++routes;
    }
    SetNodeCounters(state, expanded, routes, found);
}
BENCHMARK(BM_RoutedLineEmptyCorner)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
