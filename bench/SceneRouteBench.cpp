// Routing the shared benchmark scenes as a host does: every connection in
// order, each route stored as its stream's path and entered into the segment
// index before the next is routed, so that later routes see earlier ones.
//
//   SceneRouteBench [benchmark options]
//   SceneRouteBench --routes FILE [--scene NAME] [--first N] [--quick]
//                   [--router clear|routed|quick]
//
// The second form routes one scene (scene_1_1600_1600 unless named; its first
// N connections when given) with the routed-line search (or the quick route,
// or the clear router, which routes from port to port) and writes the
// routes, one
// `route CONNID X1 Y1 X2 Y2 ...` line each, so that their length, bends and
// crossings can be set beside another router's dump of the same scene.  It
// reports on stderr the routes found and refused, the wall time, and for the
// routed line and the clear router the grid nodes their searches expanded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "PfdGroup.h"
#include "PfdScene.h"
#include "routing/PfdIndexedRouteSearch.h"

namespace {

// Room for any route the searches return on these scenes.
constexpr int kMaxPoints = 4096;

const char* const kScenes[] = {"scene_1_100_100", "scene_1_400_400", "scene_1_1600_1600"};

enum class Router { kRouted, kQuick, kClear };

struct Tally {
    long long found = 0, refused = 0, expanded = 0;
};

// Routes connection c from its source port's point to its sink port's.  With
// a tally that counts expanded nodes, the search GetRoutedLine runs is driven
// directly so that its counter can be read; the route is the same.
int Route(scene::Drawing& d, Router router, const scene::Conn& c, int* xs, int* ys, long long* expanded) {
    int n = 0;
    if (router == Router::kQuick) {
        d.GetQuickRoute(c.src, c.sink, n, xs, ys);
        return n;
    }
    int sx = 0, sy = 0, ex = 0, ey = 0;
    d.PortPoint(c.src, sx, sy);
    d.PortPoint(c.sink, ex, ey);
    if (expanded == nullptr) return d.GetRoutedLine(sx, sy, ex, ey, kMaxPoints, n, xs, ys) ? n : 0;
    CPfdIndexedRouteSearch search(&d.GetGroupList()[0]);
    const int ok = search.Run(sx, sy, ex, ey, kMaxPoints, n, xs, ys, 0);
    *expanded += search.numExpanded;
    // GetRoutedLine hands a grid the indexed search cannot number to the
    // plain search; so does this.
    if (ok == CPfdIndexedRouteSearch::kUnsupported)
        return d.GetRoutedLine(sx, sy, ex, ey, kMaxPoints, n, xs, ys) ? n : 0;
    return ok == CPfdIndexedRouteSearch::kFound ? n : 0;
}

// Routes connection c from port to port with the clear router, which keeps
// its indexes between the connections of one drawing.
int RouteClear(CPfdClearRouter& clear, const scene::Conn& c, int* xs, int* ys, long long* expanded) {
    int n = 0;
    const int ok = clear.RoutePorts(c.src, c.sink, kMaxPoints, n, xs, ys, 0);
    if (expanded) *expanded += clear.LastNumExpanded();
    return ok == 1 ? n : 0;
}

// Routes the first `count` connections of the scene in order, storing each.
// `dump`, when given, receives every route.
Tally RouteAll(scene::Drawing& d, const scene::Scene& sc, Router router, size_t count, bool countNodes,
               std::FILE* dump = nullptr) {
    Tally t;
    std::vector<int> xs(kMaxPoints), ys(kMaxPoints);
    CPfdClearRouter clear(&d);
    for (size_t i = 0; i < count && i < sc.conns.size(); ++i) {
        const scene::Conn& c = sc.conns[i];
        long long* expanded = countNodes ? &t.expanded : nullptr;
        const int n = router == Router::kClear ? RouteClear(clear, c, xs.data(), ys.data(), expanded)
                                               : Route(d, router, c, xs.data(), ys.data(), expanded);
        ++(n > 0 ? t.found : t.refused);
        d.StoreRoute(c, n, xs.data(), ys.data());
        if (dump && n > 0) scene::DumpRoute(dump, c.id, n, xs.data(), ys.data());
    }
    return t;
}

// One scene routed from scratch per iteration; the drawing is built outside
// the timing.  The nodes the searches expand come from one untimed counting
// pass, which routes exactly as the timed ones do.
void BM_RouteScene(benchmark::State& state, const char* name, Router router) {
    const scene::Scene sc = scene::Load(name);
    long long expanded = 0;
    if (router != Router::kQuick) {
        scene::Drawing d(sc);
        expanded = RouteAll(d, sc, router, sc.conns.size(), true).expanded;
    }
    Tally t;
    for (auto _ : state) {
        state.PauseTiming();
        scene::Drawing d(sc);
        state.ResumeTiming();
        t = RouteAll(d, sc, router, sc.conns.size(), false);
    }
    const double conns = static_cast<double>(sc.conns.size());
    state.counters["conns"] = conns;
    state.counters["found"] = static_cast<double>(t.found);
    state.counters["refused"] = static_cast<double>(t.refused);
    state.counters["us_per_conn"] =
        benchmark::Counter(conns * static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (router != Router::kQuick) {
        state.counters["nodes_per_conn"] = static_cast<double>(expanded) / conns;
        state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(expanded) * state.iterations(),
                                                           benchmark::Counter::kIsRate);
    }
}

// The 101st connection of scene_1_1600_101 routed alone, after the first 100
// were routed and stored: what one more connection costs a host.
void BM_RouteIncremental(benchmark::State& state) {
    const scene::Scene sc = scene::Load("scene_1_1600_101");
    scene::Drawing d(sc);
    RouteAll(d, sc, Router::kRouted, sc.conns.size() - 1, false);
    const scene::Conn& last = sc.conns.back();
    long long expanded = 0;
    std::vector<int> xs(kMaxPoints), ys(kMaxPoints);
    const int n = Route(d, Router::kRouted, last, xs.data(), ys.data(), &expanded);
    for (auto _ : state)
        benchmark::DoNotOptimize(Route(d, Router::kRouted, last, xs.data(), ys.data(), nullptr));
    state.counters["found"] = n > 0;
    state.counters["nodes"] = static_cast<double>(expanded);
}
BENCHMARK(BM_RouteIncremental)->Unit(benchmark::kMillisecond);

// The same for the clear router.  Its first call indexes the drawing (not
// timed); each timed call checks the indexes against the drawing and routes.
void BM_ClearRouteIncremental(benchmark::State& state) {
    const scene::Scene sc = scene::Load("scene_1_1600_101");
    scene::Drawing d(sc);
    RouteAll(d, sc, Router::kClear, sc.conns.size() - 1, false);
    CPfdClearRouter clear(&d);
    std::vector<int> xs(kMaxPoints), ys(kMaxPoints);
    long long expanded = 0;
    const int n = RouteClear(clear, sc.conns.back(), xs.data(), ys.data(), &expanded);
    for (auto _ : state)
        benchmark::DoNotOptimize(RouteClear(clear, sc.conns.back(), xs.data(), ys.data(), nullptr));
    state.counters["found"] = n > 0;
    state.counters["nodes"] = static_cast<double>(expanded);
}
BENCHMARK(BM_ClearRouteIncremental)->Unit(benchmark::kMillisecond);

// One quick route per call, cycling through the connections of the largest
// scene (the quick route reads neither streams nor other blocks, so nothing
// needs storing).
void BM_QuickRouteCall(benchmark::State& state) {
    const scene::Scene sc = scene::Load("scene_1_1600_1600");
    scene::Drawing d(sc);
    int xs[12], ys[12];
    size_t i = 0;
    for (auto _ : state) {
        const scene::Conn& c = sc.conns[i];
        int n = 0;
        d.GetQuickRoute(c.src, c.sink, n, xs, ys);
        benchmark::DoNotOptimize(n);
        if (++i == sc.conns.size()) i = 0;
    }
}
BENCHMARK(BM_QuickRouteCall);

void RegisterScenes() {
    for (const char* name : kScenes) {
        benchmark::RegisterBenchmark((std::string("BM_RoutedLineScene/") + name).c_str(), BM_RouteScene, name,
                                     Router::kRouted)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_QuickRouteScene/") + name).c_str(), BM_RouteScene, name,
                                     Router::kQuick)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_ClearRouteScene/") + name).c_str(), BM_RouteScene, name,
                                     Router::kClear)
            ->Unit(benchmark::kMillisecond);
    }
}

// The router a --router argument names; false for an unknown name.
bool RouterNamed(const char* name, Router& router) {
    const struct {
        const char* name;
        Router router;
    } names[] = {{"clear", Router::kClear}, {"routed", Router::kRouted}, {"quick", Router::kQuick}};
    for (const auto& n : names)
        if (!std::strcmp(name, n.name)) {
            router = n.router;
            return true;
        }
    return false;
}

// The --routes mode; returns the exit status.
int DumpRoutes(int argc, char** argv) {
    const char* file = nullptr;
    std::string name = "scene_1_1600_1600";
    Router router = Router::kRouted;
    size_t first = SIZE_MAX;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--routes") && i + 1 < argc) {
            file = argv[++i];
        } else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) {
            name = argv[++i];
        } else if (!std::strcmp(argv[i], "--first") && i + 1 < argc) {
            first = std::strtoul(argv[++i], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--quick")) {
            router = Router::kQuick;
        } else if (!std::strcmp(argv[i], "--router") && i + 1 < argc && RouterNamed(argv[i + 1], router)) {
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: %s --routes FILE [--scene NAME] [--first N] [--quick] [--router "
                         "clear|routed|quick]\n",
                         argv[0]);
            return 2;
        }
    }
    std::FILE* out = std::fopen(file, "w");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file);
        return 2;
    }
    const scene::Scene sc = scene::Load(name);
    scene::Drawing d(sc);
    std::fprintf(out, "# %s routed by %s\n", name.c_str(),
                 router == Router::kQuick   ? "GetQuickRoute"
                 : router == Router::kClear ? "CPfdClearRouter"
                                            : "GetRoutedLine");
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const size_t count = std::min(first, sc.conns.size());
    const Tally t = RouteAll(d, sc, router, count, router != Router::kQuick, out);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::fclose(out);
    std::fprintf(stderr, "%s: %lld routes found, %lld refused, %.3f s (%.3f ms per connection)", name.c_str(),
                 t.found, t.refused, seconds, 1e3 * seconds / static_cast<double>(count));
    if (router != Router::kQuick)
        std::fprintf(stderr, ", %lld nodes expanded (%.2f million per second)", t.expanded,
                     1e-6 * static_cast<double>(t.expanded) / seconds);
    // On a machine that other work shares, the process's CPU time is the
    // steadier figure.
    std::fprintf(stderr, "; CPU %.3f s (%.3f ms per connection)\n", cpuSeconds,
                 1e3 * cpuSeconds / static_cast<double>(count));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--routes")) return DumpRoutes(argc, argv);
    RegisterScenes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
