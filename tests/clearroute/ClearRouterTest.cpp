// The clear router through the shared library, as a host calls it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "ClearRouteChecks.h"
#include "Invariants.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

using clearcheck::Box;
using clearcheck::End;
using clearcheck::Route;

// Sentinel written into every output slot before a call, so that Untouched can tell whether the
// router wrote anything at all.
const int kUnwritten = -7;
// Size of each Result array and the default maxPoints, so the router is never offered more room
// than the arrays hold.
const int kMax = 64;

// Return code, point count and point arrays of one router call, all preset to the sentinel.
struct Result {
    int r = kUnwritten;
    int n = kUnwritten;
    int x[kMax], y[kMax];
    Result() {
        for (int k = 0; k < kMax; ++k) x[k] = y[k] = kUnwritten;
    }
    // True only when n and every array slot still hold the sentinel; r is not checked because the
    // test assigns it from the return value.
    bool Untouched() const {
        for (int k = 0; k < kMax; ++k)
            if (x[k] != kUnwritten || y[k] != kUnwritten) return false;
        return n == kUnwritten;
    }
    // Copies the first n points, so it is called only after a call returned 1 and set n.
    Route AsRoute() const {
        Route route;
        route.x.assign(x, x + n);
        route.y.assign(y, y + n);
        return route;
    }
};

// Master shell 10 over (0, 0)-(1000, 1000).  Block 0 (aux 1) has the inner
// box (100, 100)-(200, 200), block 1 (aux 2) the box (600, 100)-(700, 200).
// Port 0 (aux 11) is on block 0's high-x face at y 150, port 1 (aux 21) on
// block 1's low-x face at y 150, port 2 (aux 12) on block 0's low-y face.
class ClearRouterTest : public ::testing::Test {
protected:
    // The fixture builds d before router because members are constructed in declaration order, and
    // router keeps a pointer to d. The shell is 10 and the frame is (0, 0)-(1000, 1000).
    ClearRouterTest() : d(0, 0, 1000, 1000, 10), router(&d) {
        // Centre 150 and size 100 give the box 100..200 in both axes; centre 650 gives 600..700 in
        // x.
        d.AddNewBlock(0, 150, 150, 100, 100);
        d.AddNewBlock(0, 650, 150, 100, 100);
        d.blockList[0].auxBlkId = 1;
        d.blockList[1].auxBlkId = 2;
        // Each port point lies on its block's edge, for example (200, 150) on block 0's x = 200
        // face.
        d.AddNewPort(0, 0, -12, 200, 150);
        d.AddNewPort(1, 0, -10, 600, 150);
        d.AddNewPort(0, 0, -13, 150, 100);
        d.portList[0].auxPortId = 11;
        d.portList[1].auxPortId = 21;
        d.portList[2].auxPortId = 12;
    }

    // Each call gets a fresh Result, so leftovers from an earlier call never count as writes;
    // maxNodes defaults to 0.
    Result Ports(int a, int b, int maxPoints = kMax, int maxNodes = 0) {
        Result res;
        res.r = router.RoutePorts(a, b, maxPoints, res.n, res.x, res.y, maxNodes);
        return res;
    }
    Result Points(int x1, int y1, int x2, int y2, int maxPoints = kMax, int maxNodes = 0) {
        Result res;
        res.r = router.RoutePoints(x1, y1, x2, y2, maxPoints, res.n, res.x, res.y, maxNodes);
        return res;
    }
    // n points become n - 1 segments of stream str, one for each consecutive pair.
    void Store(int str, const Result& res) {
        for (int k = 0; k + 1 < res.n; ++k)
            d.AddNewStreamSegment(str, res.x[k], res.y[k], res.x[k + 1], res.y[k + 1]);
    }

    TestDrawing d;
    CPfdClearRouter router;
};

// Ports 0 and 1 share y 150 and face each other, so the route is just the two port points, and its
// cost 400 equals 600 - 200.
TEST_F(ClearRouterTest, FacingPortsGetTheStraightLine) {
    const Result res = Ports(0, 1);
    ASSERT_EQ(res.r, 1);
    ASSERT_EQ(res.n, 2);
    EXPECT_EQ(res.x[0], 200);
    EXPECT_EQ(res.y[0], 150);
    EXPECT_EQ(res.x[1], 600);
    EXPECT_EQ(res.y[1], 150);
    EXPECT_EQ(router.LastRouteCost(), 400);
    EXPECT_GT(router.LastNumExpanded(), 0);
}

TEST_F(ClearRouterTest, AuxNamesRouteLikeIndices) {
    const Result byIndex = Ports(2, 1);
    Result byAux;
    // Aux block 1 with aux port 12 names port index 2, and aux block 2 with aux port 21 names port
    // index 1, so both calls ask for the same route.
    byAux.r = router.RoutePorts(1, 12, 2, 21, kMax, byAux.n, byAux.x, byAux.y, 0);
    ASSERT_EQ(byIndex.r, 1);
    ASSERT_EQ(byAux.r, 1);
    ASSERT_EQ(byAux.n, byIndex.n);
    for (int k = 0; k < byAux.n; ++k) {
        EXPECT_EQ(byAux.x[k], byIndex.x[k]);
        EXPECT_EQ(byAux.y[k], byIndex.y[k]);
    }
    // Boxes(d, {}) gives the blocks with no extra keep-outs, inside the whole frame.
    EXPECT_TRUE(clearcheck::RouteObeysRules(byAux.AsRoute(), clearcheck::PortEnd(d, 2),
                                            clearcheck::PortEnd(d, 1), clearcheck::Boxes(d, {}),
                                            Box{0, 0, 1000, 1000}));
}

// Every kind of bad request: result 0 and nothing written.
TEST_F(ClearRouterTest, BadRequestsWriteNothing) {
    // Port 3 sits at block 1's centre rather than on the high-x face, which gives the "port off
    // its face" case.
    d.AddNewPort(1, 0, -12, 650, 150);  // port 3: side high x, point inside the block
    struct Bad {
        const char* what;
        int srcPort, sinkPort, x1, y1, x2, y2, maxPoints;
        bool nullArrays;
    };
    // A srcPort of -2 selects RoutePoints with the four coordinates; any other value selects
    // RoutePorts.
    const Bad cases[] = {
        {"source port -1", -1, 1, 0, 0, 0, 0, kMax, false},
        {"sink port past the table", 0, 4, 0, 0, 0, 0, kMax, false},
        {"port off its face", 0, 3, 0, 0, 0, 0, kMax, false},
        {"one port twice", 0, 0, 0, 0, 0, 0, kMax, false},
        {"null arrays", 0, 1, 0, 0, 0, 0, kMax, true},
        {"room for one point", 0, 1, 0, 0, 0, 0, 1, false},
        {"negative room", 0, 1, 0, 0, 0, 0, -5, false},
        {"free point inside a block", -2, -2, 150, 150, 500, 500, kMax, false},
        {"free point outside the group", -2, -2, -5, 500, 500, 500, kMax, false},
        {"equal free points", -2, -2, 500, 500, 500, 500, kMax, false},
        {"free points, null arrays", -2, -2, 400, 400, 500, 500, kMax, true},
    };
    // Every refusal must return 0, leave n and the arrays at the sentinel, even when null arrays
    // are passed, and reset LastRouteCost to -1.
    for (const Bad& c : cases) {
        Result res;
        int* xs = c.nullArrays ? nullptr : res.x;
        int* ys = c.nullArrays ? nullptr : res.y;
        res.r = c.srcPort == -2 ? router.RoutePoints(c.x1, c.y1, c.x2, c.y2, c.maxPoints, res.n, xs, ys, 0)
                                : router.RoutePorts(c.srcPort, c.sinkPort, c.maxPoints, res.n, xs, ys, 0);
        EXPECT_EQ(res.r, 0) << c.what;
        EXPECT_TRUE(res.Untouched()) << c.what;
        EXPECT_EQ(router.LastRouteCost(), -1) << c.what;
    }
    Result res;
    // No block has aux id 7; the fixture's aux block ids are 1 and 2.
    EXPECT_EQ(router.RoutePorts(7, 7, 2, 21, kMax, res.n, res.x, res.y, 0), 0);
    EXPECT_TRUE(res.Untouched());
    // Only group 0 exists here, so group 1 is refused; RoutesStayInTheirGroup adds a group before
    // SetGroup(1) succeeds.
    EXPECT_EQ(router.SetGroup(1), 0);
    EXPECT_EQ(router.SetGroup(-1), 0);

    // A router built on a null drawing refuses every call with 0.
    CPfdClearRouter detached(nullptr);
    EXPECT_EQ(detached.RoutePorts(0, 1, kMax, res.n, res.x, res.y, 0), 0);
    EXPECT_EQ(detached.RoutePoints(1, 1, 5, 5, kMax, res.n, res.x, res.y, 0), 0);
    EXPECT_EQ(detached.SetGroup(0), 0);
    EXPECT_TRUE(res.Untouched());
}

// Port 2 on block 0's low-y face cannot reach port 1 in a straight line, so the full route has
// more than two points.
TEST_F(ClearRouterTest, TooFewPointsOrTooMuchWorkWriteNothing) {
    const Result full = Ports(2, 1);
    ASSERT_EQ(full.r, 1);
    ASSERT_GT(full.n, 2);
    const long long work = router.LastNumExpanded();

    // With room for n - 1 points the call is refused without writing; with exactly n it succeeds,
    // so the room needed equals the point count.
    const Result tooShort = Ports(2, 1, full.n - 1);
    EXPECT_EQ(tooShort.r, 0);
    EXPECT_TRUE(tooShort.Untouched());
    const Result exact = Ports(2, 1, full.n);
    EXPECT_EQ(exact.r, 1);

    // A node bound of 1 stops the search with -1, distinct from 0 for a bad request, and still
    // writes nothing.
    const Result bounded = Ports(2, 1, kMax, 1);
    EXPECT_EQ(bounded.r, -1);
    EXPECT_TRUE(bounded.Untouched());
    EXPECT_EQ(router.LastRouteCost(), -1);
    // A bound equal to the unbounded search's expansion count is enough, and a negative bound
    // behaves like no bound.
    EXPECT_EQ(Ports(2, 1, kMax, static_cast<int>(work)).r, 1);
    EXPECT_EQ(Ports(2, 1, kMax, -3).r, 1);
}

// The router notices every change of the drawing and of its keep-out boxes
// without being told.
TEST_F(ClearRouterTest, FollowsChangesOfTheDrawing) {
    ASSERT_EQ(Ports(0, 1).n, 2);
    // This block spans 380..420 by 130..170, across the y 150 line between the ports.
    d.AddNewBlock(0, 400, 150, 40, 40);  // right across the straight line
    const Result around = Ports(0, 1);
    ASSERT_EQ(around.r, 1);
    EXPECT_GT(around.n, 2);
    EXPECT_TRUE(clearcheck::RouteObeysRules(around.AsRoute(), clearcheck::PortEnd(d, 0),
                                            clearcheck::PortEnd(d, 1), clearcheck::Boxes(d, {}),
                                            Box{0, 0, 1000, 1000}));
    // The block counts stay the same and only coordinates change, so the router must detect a
    // moved box, not just new counts.
    d.MoveBlock(2, 0, 300);  // out of the way: same counts, new box
    EXPECT_EQ(Ports(0, 1).n, 2);

    // The corners are given high first; the rule check uses the normalized box (380, 120)-(450,
    // 170).
    EXPECT_EQ(router.AddKeepOutBox(450, 170, 380, 120), 0);
    EXPECT_EQ(router.NumKeepOutBoxes(), 1);
    const Result aroundBox = Ports(0, 1);
    ASSERT_EQ(aroundBox.r, 1);
    EXPECT_TRUE(
        clearcheck::RouteObeysRules(aroundBox.AsRoute(), clearcheck::PortEnd(d, 0), clearcheck::PortEnd(d, 1),
                                    clearcheck::Boxes(d, {Box{380, 120, 450, 170}}), Box{0, 0, 1000, 1000}));
    router.ClearKeepOutBoxes();
    EXPECT_EQ(router.NumKeepOutBoxes(), 0);
    EXPECT_EQ(Ports(0, 1).n, 2);

    // A stored stream on the straight line: the next route runs beside it,
    // at least the spacing away, except where it must reach its ports.
    router.SetSpacing(5);
    // The stored stream lies on y 150 between the port points 200 and 600.
    d.AddNewStreamSegment(0, 250, 150, 550, 150);
    const Result beside = Ports(0, 1);
    ASSERT_EQ(beside.r, 1);
    // Only horizontal pieces are checked: each must sit at least 5 away in y or lie outside x
    // 250..550.
    for (int k = 0; k + 1 < beside.n; ++k)
        if (beside.y[k] == beside.y[k + 1]) {
            EXPECT_TRUE(beside.y[k] >= 155 || beside.y[k] <= 145 ||
                        std::max(beside.x[k], beside.x[k + 1]) <= 250 ||
                        std::min(beside.x[k], beside.x[k + 1]) >= 550)
                << "runs along the stored segment";
        }
}

TEST_F(ClearRouterTest, RoutesStayInTheirGroup) {
    // This becomes group index 1; per the checks below, the point (500, 500) lies outside it and y
    // 300 lies inside.
    d.AddNewGroup(50, 900, 50, 400);
    ASSERT_EQ(router.SetGroup(1), 1);
    const Result inside = Ports(2, 1);
    ASSERT_EQ(inside.r, 1);
    const CPfdGroup& g = d.groupList[1];
    EXPECT_TRUE(clearcheck::RouteObeysRules(inside.AsRoute(), clearcheck::PortEnd(d, 2),
                                            clearcheck::PortEnd(d, 1), clearcheck::Boxes(d, {}),
                                            Box{g.loX, g.loY, g.hiX, g.hiY}));
    EXPECT_EQ(Points(500, 500, 600, 300).r, 0);  // an end outside the group
    EXPECT_EQ(Points(500, 300, 800, 300).r, 1);
}

// A host's session on random drawings: routes between random ports, each
// stored in the segment index before the next.  Every route obeys the rules,
// a second router on a copy of the drawing finds the same routes, and routing
// changes nothing in the drawing.  The large drawings have windows past the
// size searched over the full grid, so their long routes run on the sparse
// graph.
struct SessionCase {
    // Seed, drawing size, shell thickness, counts of blocks and stored segments, and routing
    // steps.
    unsigned seed;
    int size, shell, blocks, segs, steps;
};
// The first four differ only in seed; the last two are the large drawings.
const SessionCase kSessions[] = {
    {1, 400, 6, 14, 6, 20}, {2, 400, 6, 14, 6, 20},     {3, 400, 6, 14, 6, 20},
    {4, 400, 6, 14, 6, 20}, {5, 2400, 10, 160, 40, 30}, {6, 3000, 4, 220, 60, 30},
};

TEST(ClearRouterProperty, RandomDrawingsGiveLawfulRepeatableRoutes) {
    for (const SessionCase& c : kSessions) {
        std::mt19937 rng(c.seed);
        TestDrawing d(0, 0, c.size, c.size, c.shell);
        clearcheck::RandomDrawing rd = clearcheck::Populate(d, rng, c.size, c.blocks, c.segs);
        CPfdClearRouter router(&d);
        const int mid = c.size / 2;
        // For example, size 400 gives the keep-out (190, 190)-(210, 205).
        router.AddKeepOutBox(mid - 10, mid - 10, mid + 10, mid + 5);
        const std::vector<Box> boxes = clearcheck::Boxes(d, {Box{mid - 10, mid - 10, mid + 10, mid + 5}});
        std::uniform_int_distribution<size_t> port(0, rd.ports.size() - 1);
        for (int step = 0; step < c.steps; ++step) {
            const int a = rd.ports[port(rng)], b = rd.ports[port(rng)];
            // Identical picks are skipped, because one port twice is a bad request.
            if (a == b) continue;
            // The copy is taken at each step, so it includes the routes stored in earlier steps.
            TestDrawing copy(d);
            CPfdClearRouter fresh(&copy);
            // The same keep-out given with its corners swapped must give identical routes.
            fresh.AddKeepOutBox(mid + 10, mid + 5, mid - 10, mid - 10);
            int xs[256], ys[256], n = 0, xs2[256], ys2[256], n2 = 0;
            const int r = router.RoutePorts(a, b, 256, n, xs, ys, 0);
            const int r2 = fresh.RoutePorts(a, b, 256, n2, xs2, ys2, 0);
            // The return codes must agree, failures included, before any points are compared.
            ASSERT_EQ(r, r2);
            if (r != 1) continue;
            ASSERT_EQ(n, n2);
            // Bytewise comparison of the n written points.
            EXPECT_EQ(0, std::memcmp(xs, xs2, sizeof(int) * n));
            EXPECT_EQ(0, std::memcmp(ys, ys2, sizeof(int) * n));
            EXPECT_EQ(router.LastRouteCost(), fresh.LastRouteCost());
            Route route;
            route.x.assign(xs, xs + n);
            route.y.assign(ys, ys + n);
            EXPECT_TRUE(clearcheck::RouteObeysRules(route, clearcheck::PortEnd(d, a),
                                                    clearcheck::PortEnd(d, b), boxes,
                                                    Box{0, 0, c.size, c.size}))
                << clearcheck::Describe(route, clearcheck::PortEnd(d, a), clearcheck::PortEnd(d, b), boxes);
            // Routing changed nothing: the copy still equals the drawing.
            ASSERT_EQ(d.numVertSegs, copy.numVertSegs);
            // Counts are compared for both axes, but memory only for the vertical list.
            ASSERT_EQ(d.numHorizSegs, copy.numHorizSegs);
            EXPECT_EQ(0, std::memcmp(d.vertSegList, copy.vertSegList, sizeof(CPfdSegment) * d.numVertSegs));
            EXPECT_TRUE(DrawingInvariantsHold(d));
            // Stores the route as a new stream id c.segs + step, so later routes must treat it as
            // a stored segment.
            for (int k = 0; k + 1 < n; ++k)
                d.AddNewStreamSegment(c.segs + step, xs[k], ys[k], xs[k + 1], ys[k + 1]);
        }
    }
}

}  // namespace
