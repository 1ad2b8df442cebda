// The indexed search against the plain step-by-step search on random groups:
// the same result, the same points, the same number of expanded nodes; and the
// bound of the bounded GetRoutedLine.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PfdBlock.h"
#include "routing/PfdIndexedRouteSearch.h"
#include "routing/PfdRouteSearch.h"
#include "tests/routing/RoutingFixture.h"

using namespace pfdtest;

namespace {

struct Outcome {
    int result = 0;
    int n = -1;
    std::vector<int> xs, ys;
    long long expanded = 0;
};

Outcome Plain(CPfdGroup& g, int sx, int sy, int ex, int ey, int room) {
    Outcome o;
    o.xs.assign(room, -7);
    o.ys.assign(room, -7);
    CPfdRouteSearch s(&g);
    s.SetEnds(sx, sy, ex, ey);
    s.SetBounds(g.loX, g.hiX, g.loY, g.hiY);
    s.SetSpacing(g.shellThickness);
    o.result = s.Run(room, o.n, o.xs.data(), o.ys.data());
    o.expanded = s.numExpanded;
    return o;
}

Outcome Indexed(CPfdGroup& g, int sx, int sy, int ex, int ey, int room) {
    Outcome o;
    o.xs.assign(room, -7);
    o.ys.assign(room, -7);
    CPfdIndexedRouteSearch s(&g);
    o.result = s.Run(sx, sy, ex, ey, room, o.n, o.xs.data(), o.ys.data(), 0);
    o.expanded = s.numExpanded;
    return o;
}

// A coordinate of the group, often on a multiple of the fine step (where grid
// lines lie, so that routes meet stored segments and costs tie) and often
// close to the margin that the grid refuses.
int Coordinate(std::mt19937& rng, int lo, int hi, int fine) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    const int margin = 4 * fine;  // twice the key distance
    if (kind == 0) return lo + margin + std::uniform_int_distribution<int>(-2, 2)(rng);
    if (kind == 1) return hi - margin + std::uniform_int_distribution<int>(-2, 2)(rng);
    int v = std::uniform_int_distribution<int>(lo + 1, hi - 1)(rng);
    if (kind < 6) v -= v % fine;
    return v;
}

// A drawing with blocks of mixed shells (some bounds then written directly,
// as a host may, leaving the profiles out of order), streams on grid lines
// and off them, entered into the segment index.
struct RandomScene {
    TestDrawing d;
    int lo, hi, fine;
    RandomScene(std::mt19937& rng, int shell, int size, int lo_)
        : d(lo_, lo_, lo_ + size, lo_ + size, shell), lo(lo_), hi(lo_ + size), fine(shell / 4) {
        const int numBlocks = std::uniform_int_distribution<int>(0, 14)(rng);
        AddRandomBlocks(d, rng, numBlocks, lo + 1, hi - 1, 1, 3 * shell,
                        std::uniform_int_distribution<int>(1, 12)(rng));
        CPfdBlock* blocks = d.GetBlockList();
        for (int b = 0; b < d.NumBlocks(); ++b) {
            if (std::uniform_int_distribution<int>(0, 5)(rng) != 0) continue;
            blocks[b].inHiY += std::uniform_int_distribution<int>(-shell, shell)(rng);
            blocks[b].inLoX += std::uniform_int_distribution<int>(-shell, shell)(rng);
        }
        const int numStreams = std::uniform_int_distribution<int>(0, 12)(rng);
        for (int s = 0; s < numStreams; ++s) {
            Path path{{Coordinate(rng, lo, hi, fine), Coordinate(rng, lo, hi, fine)}};
            const int legs = std::uniform_int_distribution<int>(1, 5)(rng);
            for (int k = 0; k < legs; ++k) {
                const int v = Coordinate(rng, lo, hi, fine);
                if (k % 2 ? v == path.back().second : v == path.back().first) continue;
                path.push_back(k % 2 ? std::make_pair(path.back().first, v)
                                     : std::make_pair(v, path.back().second));
            }
            if (path.size() > 1) AddIndexedStream(d, path);
        }
    }
};

TEST(IndexedRouteSearch, ExpandsTheSameNodesAndFindsThePlainSearchsRoutes) {
    std::mt19937 rng(2024);
    int found = 0, refused = 0, tooShort = 0;
    for (int round = 0; round < 240; ++round) {
        const int shell = std::uniform_int_distribution<int>(4, 48)(rng);
        const int size = std::uniform_int_distribution<int>(3 * shell, 40 * shell)(rng);
        const int lo = std::uniform_int_distribution<int>(-4000, 300)(rng);
        RandomScene scene(rng, shell, size, lo);
        CPfdGroup& g = scene.d.GetGroupList()[0];
        for (int request = 0; request < 25; ++request) {
            const int sx = Coordinate(rng, lo, scene.hi, scene.fine),
                      sy = Coordinate(rng, lo, scene.hi, scene.fine);
            const int ex = Coordinate(rng, lo, scene.hi, scene.fine),
                      ey = Coordinate(rng, lo, scene.hi, scene.fine);
            const int room = std::uniform_int_distribution<int>(0, 3)(rng) == 0
                                 ? std::uniform_int_distribution<int>(1, 5)(rng)
                                 : 512;
            const Outcome want = Plain(g, sx, sy, ex, ey, room);
            const Outcome got = Indexed(g, sx, sy, ex, ey, room);
            const auto where = [&] {
                return ::testing::Message() << "round " << round << ": " << sx << "," << sy << " to " << ex
                                            << "," << ey << " room " << room;
            };
            ASSERT_EQ(got.result, want.result) << where();
            ASSERT_EQ(got.expanded, want.expanded) << where();
            ASSERT_EQ(got.n, want.n) << where();
            ASSERT_EQ(got.xs, want.xs) << where();
            ASSERT_EQ(got.ys, want.ys) << where();
            if (want.result)
                ++found;
            else if (want.expanded > 0 && room < 512)
                ++tooShort;
            else
                ++refused;
        }
    }
    // The mix the cases are meant to cover.
    EXPECT_GT(found, 1500);
    EXPECT_GT(refused, 500);
    EXPECT_GT(tooShort, 100);
}

TEST(IndexedRouteSearch, RoutesInAGroupWithoutDrawing) {
    CPfdGroup lone(0, 0, 400, 300, 20);
    for (const auto& r :
         std::vector<std::vector<int>>{{50, 50, 300, 200}, {300, 250, 40, 60}, {50, 50, 50, 50}}) {
        const Outcome want = Plain(lone, r[0], r[1], r[2], r[3], 64);
        const Outcome got = Indexed(lone, r[0], r[1], r[2], r[3], 64);
        EXPECT_EQ(got.result, want.result);
        EXPECT_EQ(got.expanded, want.expanded);
        EXPECT_EQ(got.xs, want.xs);
        EXPECT_EQ(got.ys, want.ys);
    }
}

// The bounded overloads: a bound at the number of nodes the search expands
// finds the route of the unbounded call; one node less gives up with -1 and
// writes nothing; 0 or a negative bound is no bound.
TEST(IndexedRouteSearch, BoundStopsTheSearchAndSaysSo) {
    std::mt19937 rng(7);
    int checked = 0;
    for (int round = 0; round < 80; ++round) {
        RandomScene scene(rng, 20, 1200, 0);
        CPfdGroup& g = scene.d.GetGroupList()[0];
        const int sx = Coordinate(rng, 0, 1200, 5), sy = Coordinate(rng, 0, 1200, 5);
        const int ex = Coordinate(rng, 0, 1200, 5), ey = Coordinate(rng, 0, 1200, 5);
        const Outcome want = Plain(g, sx, sy, ex, ey, 256);
        if (want.expanded < 2) continue;
        ++checked;
        const int exact = static_cast<int>(want.expanded);
        for (const int bound : {exact, exact + 1, 0, -5, exact - 1, 1}) {
            std::vector<int> xs(256, -7), ys(256, -7);
            int n = -1;
            const int result =
                bound == exact + 1
                    ? scene.d.GetRoutedLine(sx, sy, ex, ey, 256, n, xs.data(), ys.data(), bound)
                    : g.GetRoutedLine(sx, sy, ex, ey, 256, n, xs.data(), ys.data(), bound);
            if (bound >= exact || bound <= 0) {
                EXPECT_EQ(result, want.result) << "bound " << bound;
                EXPECT_EQ(xs, want.xs) << "bound " << bound;
                EXPECT_EQ(n, want.n) << "bound " << bound;
            } else {
                EXPECT_EQ(result, -1) << "bound " << bound;
                EXPECT_EQ(n, -1);
                EXPECT_EQ(xs, std::vector<int>(256, -7));
            }
        }
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
