#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Invariants.h"
#include "QuickRouteChecks.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

using quickroutecheck::Box;
using Points = std::vector<std::vector<int>>;

const int kUnwritten = -7;

struct Route {
    int numPts = kUnwritten;
    int x[12];
    int y[12];

    Points Pts() const {
        Points pts;
        for (int i = 0; i < numPts; ++i) pts.push_back({x[i], y[i]});
        return pts;
    }
};

// Master shell 10, so routes keep 18 from the blocks.  Block 0 (aux 1) has the
// inner box (0, 0)-(100, 100), block 1 (aux 2) the box (300, 0)-(400, 100).
class QuickRouteTest : public ::testing::Test {
protected:
    QuickRouteTest() : d(-1000, -1000, 1000, 1000, 10) {
        d.AddNewBlock(0, 50, 50, 100, 100);
        d.AddNewBlock(0, 350, 50, 100, 100);
        d.blockList[0].auxBlkId = 1;
        d.blockList[1].auxBlkId = 2;
    }

    // A port given at (x, y), moved onto the block's surface; its index.
    int Port(PfdAuxId blk, PfdAuxId aux, int x, int y) {
        EXPECT_EQ(d.AddNewPort(blk, aux, 7, x, y), 1);
        return d.numPorts - 1;
    }

    Route ByIndex(int first, int second) {
        Route r;
        d.GetQuickRoute(first, second, r.numPts, r.x, r.y);
        return r;
    }

    Route ByAux(PfdAuxId firstBlk, PfdAuxId firstPort, PfdAuxId secondBlk, PfdAuxId secondPort) {
        Route r;
        d.GetQuickRoute(firstBlk, firstPort, secondBlk, secondPort, r.numPts, r.x, r.y);
        return r;
    }

    TestDrawing d;
};

TEST_F(QuickRouteTest, WorkedRoutesByAuxIdsAndByIndex) {
    struct Case {
        int x1, y1, x2, y2;
        Points route;
    } cases[] = {
        // Facing ports at one y: the straight segment.
        {100, 50, 300, 50, {{100, 50}, {300, 50}}},
        // 20 apart in y: the jog halfway between the prefix ends 118 and 282.
        {100, 50, 300, 70, {{100, 50}, {200, 50}, {200, 70}, {300, 70}}},
        // Both on high-y sides: over the top at one clearance.
        {50, 100, 350, 100, {{50, 100}, {50, 118}, {350, 118}, {350, 100}}},
    };
    PfdAuxId aux = 10;
    for (const Case& c : cases) {
        const int first = Port(1, aux, c.x1, c.y1);
        const int second = Port(2, aux, c.x2, c.y2);
        EXPECT_EQ(ByAux(1, aux, 2, aux).Pts(), c.route) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(ByIndex(first, second).Pts(), c.route);
        ++aux;
    }
}

TEST_F(QuickRouteTest, ClearanceIsTheMasterShellPlusEight) {
    d.masterShellThickness = 30;
    Port(1, 5, 50, 100);
    Port(2, 6, 350, 100);
    EXPECT_EQ(ByAux(1, 5, 2, 6).Pts(), (Points{{50, 100}, {50, 138}, {350, 138}, {350, 100}}));
}

TEST_F(QuickRouteTest, TwoPortsOfOneBlockAreRefused) {
    const int a = Port(1, 5, 0, 50);
    const int b = Port(1, 6, 100, 50);
    EXPECT_EQ(ByIndex(a, b).numPts, 0);
    EXPECT_EQ(ByIndex(a, a).numPts, 0);
}

// (100, 0) is both on the high-x and the low-y face.  The port record calls
// it a high-x port, but the route leaves through the low-y side, the first
// in the order low x, low y, high x, high y.
TEST_F(QuickRouteTest, CornerPortLeavesThroughTheLowYSide) {
    const int corner = Port(1, 5, 100, 0);
    const int other = Port(2, 6, 350, 0);
    EXPECT_EQ(d.IsHiXPort(corner), 1);
    EXPECT_EQ(ByIndex(corner, other).Pts(), (Points{{100, 0}, {100, -18}, {350, -18}, {350, 0}}));
}

TEST_F(QuickRouteTest, RouteStartsAtTheGivenPointNotTheSurfacePoint) {
    const int inside = Port(1, 5, 90, 40);
    ASSERT_EQ(d.portList[inside].surfX, 100);
    const int other = Port(2, 6, 310, 60);
    EXPECT_EQ(ByIndex(inside, other).Pts(), (Points{{90, 40}, {200, 40}, {200, 60}, {310, 60}}));
}

TEST_F(QuickRouteTest, PortOnItsSideStartsWithTheLeavingSegment) {
    const int onSide = Port(1, 5, 100, 30);
    const int other = Port(2, 6, 350, 100);
    Route r = ByIndex(onSide, other);
    ASSERT_GE(r.numPts, 3);
    EXPECT_EQ(r.Pts()[0], (std::vector<int>{100, 30}));
    EXPECT_EQ(r.y[1], 30);
    EXPECT_GT(r.x[1], 100);
}

TEST_F(QuickRouteTest, GivenPointOutsideItsBlockLeavesTheOutputAlone) {
    const int outside = Port(1, 5, 150, 50);
    const int other = Port(2, 6, 300, 50);
    ASSERT_EQ(d.portList[outside].surfX, 100);
    Route r = ByIndex(outside, other);
    EXPECT_EQ(r.numPts, kUnwritten);
    r = ByIndex(other, outside);
    EXPECT_EQ(r.numPts, kUnwritten);
}

TEST_F(QuickRouteTest, BadArgumentsWriteNothing) {
    const int a = Port(1, 5, 100, 50);
    const int b = Port(2, 6, 300, 50);
    ASSERT_EQ(ByIndex(a, b).numPts, 2);
    EXPECT_EQ(ByIndex(-1, b).numPts, kUnwritten);
    EXPECT_EQ(ByIndex(a, d.numPorts).numPts, kUnwritten);
    EXPECT_EQ(ByIndex(INT_MIN, INT_MAX).numPts, kUnwritten);
    EXPECT_EQ(ByAux(3, 5, 2, 6).numPts, kUnwritten);  // no block 3
    EXPECT_EQ(ByAux(1, 5, 2, 7).numPts, kUnwritten);  // no port 7 on block 2
    EXPECT_EQ(ByAux(2, 5, 2, 6).numPts, kUnwritten);  // port 5 is on block 1

    int n = kUnwritten, xs[12], ys[12];
    d.GetQuickRoute(a, b, n, nullptr, ys);
    d.GetQuickRoute(a, b, n, xs, nullptr);
    d.GetQuickRoute(PfdAuxId{1}, PfdAuxId{5}, PfdAuxId{2}, PfdAuxId{6}, n, nullptr, nullptr);
    EXPECT_EQ(n, kUnwritten);

    // A shell whose clearance leaves int, or takes the grown blocks out of it.
    for (int shell : {INT_MAX, INT_MAX - 8, INT_MAX - 200}) {
        d.masterShellThickness = shell;
        EXPECT_EQ(ByIndex(a, b).numPts, kUnwritten) << shell;
    }
}

TEST_F(QuickRouteTest, EmptyDrawingWritesNothing) {
    TestDrawing empty;
    Route r;
    empty.GetQuickRoute(0, 0, r.numPts, r.x, r.y);
    empty.GetQuickRoute(PfdAuxId{0}, PfdAuxId{0}, PfdAuxId{0}, PfdAuxId{0}, r.numPts, r.x, r.y);
    EXPECT_EQ(r.numPts, kUnwritten);
}

// ---- Property over random drawings ---------------------------------------------------

Box InnerBox(TestDrawing& d, int blk) {
    const CPfdBlock& b = d.blockList[blk];
    return Box{b.inLoX, b.inLoY, b.inHiX, b.inHiY};
}

bool Holds(const Box& b, int x, int y) { return b.loX <= x && x <= b.hiX && b.loY <= y && y <= b.hiY; }

// Routes between ports p and q and checks what came back; counts the routes.
void CheckRouteBetween(TestDrawing& d, int p, int q, int clearance, const std::string& context, int& routed) {
    const CPfdPort first = d.portList[p];
    const CPfdPort second = d.portList[q];
    const Box a = InnerBox(d, first.parentBlkId);
    const Box b = InnerBox(d, second.parentBlkId);
    const std::vector<CPfdPort> portsBefore(d.portList, d.portList + d.numPorts);
    Route r;
    d.GetQuickRoute(p, q, r.numPts, r.x, r.y);
    ASSERT_EQ(std::memcmp(portsBefore.data(), d.portList, portsBefore.size() * sizeof(CPfdPort)), 0);
    const std::string what = context + " ports " + std::to_string(p) + " " + std::to_string(q);
    if (!Holds(a, first.origX, first.origY) || !Holds(b, second.origX, second.origY)) {
        EXPECT_EQ(r.numPts, kUnwritten) << what;
        return;
    }
    ASSERT_GE(r.numPts, 0) << what;
    if (first.parentBlkId == second.parentBlkId) {
        EXPECT_EQ(r.numPts, 0) << what;
    }
    if (r.numPts == 0) return;
    ++routed;
    const bool apart = quickroutecheck::BoxToBoxDistance(a, b) >= 2LL * clearance;
    EXPECT_EQ(quickroutecheck::RouteFault(r.numPts, r.x, r.y, first.origX, first.origY, second.origX,
                                          second.origY, a, b, apart ? 1 : 0),
              "")
        << what;
}

// Random blocks and ports, ports deleted now and then; between the changes,
// routes between random pairs of ports.  Every route that comes back is
// proper, routing never changes the drawing, and a port whose given point
// lies outside its block gets nothing written.
TEST(QuickRouteProperty, RandomDrawingsGiveProperRoutes) {
    for (unsigned seed : {3u, 11u, 29u}) {
        std::mt19937 rng(seed);
        auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        TestDrawing d(-2000, -2000, 2000, 2000, uniform(0, 12));
        const int clearance = d.masterShellThickness + 8;
        int routed = 0;
        for (int step = 0; step < 300; ++step) {
            const int op = uniform(0, 9);
            if (d.numBlocks < 2 || (op == 0 && d.numBlocks < 10)) {
                d.AddNewBlock(0, uniform(-600, 600), uniform(-600, 600), uniform(0, 200), uniform(0, 200));
            } else if (d.numPorts < 2 || op <= 2) {
                const int blk = uniform(0, d.numBlocks - 1);
                const Box b = InnerBox(d, blk);
                // Mostly inside the block, sometimes beyond it.
                const int beyond = uniform(0, 3) == 0 ? 20 : 0;
                d.AddNewPort(blk, 7, uniform(b.loX - beyond, b.hiX + beyond),
                             uniform(b.loY - beyond, b.hiY + beyond));
            } else if (op == 3) {
                d.DeletePort(uniform(0, d.numPorts - 1));
            } else {
                const std::string context = "seed " + std::to_string(seed) + " step " + std::to_string(step);
                for (int pair = 0; pair < 8; ++pair)
                    CheckRouteBetween(d, uniform(0, d.numPorts - 1), uniform(0, d.numPorts - 1), clearance,
                                      context, routed);
            }
            ASSERT_TRUE(DrawingInvariantsHold(d)) << "seed " << seed << " step " << step;
        }
        EXPECT_GT(routed, 200) << "seed " << seed;
    }
}

}  // namespace
