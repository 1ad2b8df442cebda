#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "routing/PfdRouteSearch.h"
#include "tests/routing/RoutingFixture.h"

using namespace pfdtest;

namespace {

// Runs a search as GetRoutedLine does and keeps it for inspection.
struct Search {
    CPfdRouteSearch s;
    int result;
    std::vector<int> xs, ys;
    int n;
    Search(CPfdGroup& g, int sx, int sy, int ex, int ey, int room = 256)
        : s(&g), result(0), xs(room), ys(room), n(0) {
        s.SetEnds(sx, sy, ex, ey);
        s.SetBounds(g.loX, g.hiX, g.loY, g.hiY);
        s.SetSpacing(g.shellThickness);
        result = s.Run(room, n, xs.data(), ys.data());
    }
};

TEST(RouteSearch, FoundPathKeepsItsCost) {
    TestDrawing d(200, 200, 20);
    Search search(d.GetGroupList()[0], 50, 50, 70, 70);
    ASSERT_EQ(search.result, 1);
    ASSERT_NE(search.s.curPath, nullptr);
    // One bend and a length of 30, the first grid step not included.
    EXPECT_EQ(search.s.curPath->totalCost, 360);
    EXPECT_GT(search.s.numExpanded, 0);
}

TEST(RouteSearch, RunNeedsEndsBoundsAndSpacing) {
    TestDrawing d(200, 200, 20);
    CPfdRouteSearch s(&d.GetGroupList()[0]);
    s.SetEnds(50, 50, 70, 70);
    s.SetSpacing(20);
    int n = -1, xs[8], ys[8];
    EXPECT_EQ(s.Run(8, n, xs, ys), 0);
    EXPECT_EQ(n, -1);
}

// A search from (50, 50) to (150, 150) in the empty group 0..200 with shell
// 20, started: the one-point path waits in the queue, its node claimed.
class StartedSearch : public ::testing::Test {
protected:
    StartedSearch() : d(200, 200, 20), s(&d.GetGroupList()[0]) {
        s.SetEnds(50, 50, 150, 150);
        s.SetBounds(0, 200, 0, 200);
        s.SetSpacing(20);
    }
    void SetUp() override { ASSERT_EQ(s.Init(), 1); }
    TestDrawing d;
    CPfdRouteSearch s;
};

TEST_F(StartedSearch, FirstMovesAreRightUpLeftDown) {
    int xs[4], ys[4];
    ASSERT_EQ(s.GenerateMoves(50, 50, xs, ys), 4);
    EXPECT_EQ((std::vector<int>(xs, xs + 4)), (std::vector<int>{60, 50, 40, 50}));
    EXPECT_EQ((std::vector<int>(ys, ys + 4)), (std::vector<int>{50, 60, 50, 40}));
    // Every node is claimed by the first move that reaches it.
    EXPECT_EQ(s.GenerateMoves(50, 50, xs, ys), 0);
}

// The path taken out is extended in place by the last move, the others by
// clones; the first step of a path is not weighed, so all four leave the
// queue at cost 0 in the order of the moves.
TEST_F(StartedSearch, LastMoveReusesThePathTakenOut) {
    ASSERT_EQ(s.PopCheapestPath(), 1);
    CPfdRoutePath* taken = s.curPath;
    int xs[4], ys[4];
    ASSERT_EQ(s.GenerateMoves(50, 50, xs, ys), 4);
    ASSERT_EQ(s.ExtendPath(4, xs, ys), 1);
    EXPECT_EQ(s.curPath, nullptr);
    std::vector<CPfdRoutePath*> out;
    std::vector<std::vector<int>> ends;
    while (s.PopCheapestPath()) {
        int x = 0, y = 0;
        s.curPath->GetLastPoint(x, y);
        out.push_back(s.curPath);
        ends.push_back({x, y, s.curPath->numPoints, s.curPath->totalCost});
    }
    EXPECT_EQ(ends, (std::vector<std::vector<int>>{
                        {60, 50, 2, 0}, {50, 60, 2, 0}, {40, 50, 2, 0}, {50, 40, 2, 0}}));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[3], taken);
    EXPECT_EQ(std::count(out.begin(), out.end(), taken), 1);
}

// Random inserts and removals against a reference ordered by cost and then by
// insertion.
TEST(RouteQueue, AgreesWithAStableReference) {
    std::mt19937 rng(21);
    CPfdRouteSearch search;
    std::set<std::pair<std::pair<int, int>, CPfdRoutePath*>> reference;
    int order = 0;
    for (int step = 0; step < 3000; ++step) {
        if (std::uniform_int_distribution<int>(0, 2)(rng) > 0) {
            CPfdRoutePath* p = search.NewPath();
            p->totalCost = std::uniform_int_distribution<int>(-5, 20)(rng);
            ASSERT_EQ(search.queue.InsertPath(p), 1);
            reference.insert({{p->totalCost, order++}, p});
        } else {
            CPfdRoutePath* got = search.queue.PopCheapestPath();
            if (reference.empty()) {
                ASSERT_EQ(got, nullptr);
                continue;
            }
            ASSERT_EQ(got, reference.begin()->second);
            reference.erase(reference.begin());
            search.DiscardPath(got);
        }
        ASSERT_EQ(search.queue.NumPaths(), static_cast<int>(reference.size()));
    }
}

// A byte image of what a route may not change: the block table and the
// segment index.
std::vector<unsigned char> Snapshot(TestDrawing& d) {
    std::vector<unsigned char> bytes;
    auto add = [&](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        if (n > 0) bytes.insert(bytes.end(), b, b + n);
    };
    for (int i = 0; i < d.numBlocks; ++i) add(&d.blockList[i].centerX, 12 * sizeof(int));
    add(d.vertSegList, d.numVertSegs * sizeof(CPfdSegment));
    add(d.horizSegList, d.numHorizSegs * sizeof(CPfdSegment));
    add(d.vertProfile, d.numVertProfile * sizeof(int));
    add(d.horizProfile, d.numHorizProfile * sizeof(int));
    const CPfdGroup& g = d.GetGroupList()[0];
    add(g.lowXProfile, g.numBlocks * sizeof(int));
    add(g.highYProfile, g.numBlocks * sizeof(int));
    return bytes;
}

// Random groups with blocks and indexed streams: every route found starts and
// ends at the requested points, is orthogonal with no two consecutive segments
// on one line, its points lie on the grid's lines, and the drawing is left as
// it was.
TEST(RouteSearch, RoutesAreOrthogonalPolylinesOnTheGrid) {
    std::mt19937 rng(2026);
    int found = 0;
    for (int round = 0; round < 12; ++round) {
        const int shell = std::uniform_int_distribution<int>(8, 24)(rng);
        const int size = std::uniform_int_distribution<int>(150, 400)(rng);
        TestDrawing d(size, size, shell);
        std::uniform_int_distribution<int> c(1, size - 1);
        AddRandomBlocks(d, rng, 12, 1, size - 1, 2, 20, shell);
        AddRandomIndexedStreams(d, rng, 10, 1, size - 1);
        const std::vector<unsigned char> before = Snapshot(d);
        CPfdGroup& g = d.GetGroupList()[0];
        for (int request = 0; request < 20; ++request) {
            const int sx = c(rng), sy = c(rng), ex = c(rng), ey = c(rng);
            Search search(g, sx, sy, ex, ey);
            if (!search.result) continue;
            ++found;
            const int n = search.n;
            ASSERT_GE(n, 2);
            ASSERT_EQ((std::vector<int>{search.xs[0], search.ys[0], search.xs[n - 1], search.ys[n - 1]}),
                      (std::vector<int>{sx, sy, ex, ey}));
            const CPfdRouteGrid& grid = search.s.grid;
            for (int i = 0; i < n; ++i) {
                int index = 0;
                ASSERT_EQ(grid.GetXIndex(search.xs[i], index), 1) << "x " << search.xs[i];
                ASSERT_EQ(grid.GetYIndex(search.ys[i], index), 1) << "y " << search.ys[i];
                if (i == 0) continue;
                const bool vert = search.xs[i] == search.xs[i - 1];
                const bool horiz = search.ys[i] == search.ys[i - 1];
                ASSERT_TRUE(vert != horiz) << "segment " << i;
                if (i == 1) continue;
                const bool prevVert = search.xs[i - 1] == search.xs[i - 2];
                ASSERT_NE(vert, prevVert) << "segments " << i - 1 << " and " << i << " on one line";
            }
        }
        ASSERT_EQ(Snapshot(d), before);
    }
    EXPECT_GT(found, 80);
}

}  // namespace
