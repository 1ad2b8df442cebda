/*
 * Checks the segment measures of the routing drawing and its groups: stream crossing counts,
 * stream proximity and coincidence units, and block crossing and proximity units, each along
 * vertical and horizontal segments. Each test adds streams or blocks through the fixture helpers,
 * calls a measure and reads the value it leaves in its out-parameter. The dispatcher tests check
 * that refused segments return 0 and leave that out-parameter unchanged. Two randomized tests
 * compare the measures with references built here from the drawing's segment and block tables,
 * trying the ends in both orders. The last test reaches a protected square root through a derived
 * class.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "RoutingFixture.h"

using namespace pfdtest;

namespace {

// A drawing 0..1000 in both axes with shell 4 (stream proximity 2, block
// proximity 2 in the master group).
class RouteMeasures : public ::testing::Test {
protected:
    // Each test gets its own 1000 by 1000 drawing, so streams and blocks added in one test never
    // reach another.
    RouteMeasures() : d(1000, 1000, 4) {}
    // The master group is entry 0 of the group list, and AddBlockInner with group 0 puts blocks in
    // it.
    CPfdGroup& master() { return d.GetGroupList()[0]; }
    TestDrawing d;
};

// Every dispatcher, called on the same segment: the result and the value left
// in the out-parameter (which starts at -7).
struct DispatchResult {
    int result;
    int units;
};
// The seven dispatchers run in a fixed order: the three stream ones, the two drawing block ones
// for group 0, then the two on the master group itself. The proximity calls use distance 5.
std::vector<DispatchResult> DispatchAll(TestDrawing& d, int x1, int y1, int x2, int y2) {
    std::vector<DispatchResult> all;
    auto call = [&](auto measure) {
        // The start value -7 is negative, unlike any measure checked here, so it shows whether a
        // dispatcher wrote the out-parameter at all.
        int units = -7;
        int result = measure(units);
        all.push_back({result, units});
    };
    call([&](int& u) { return d.NumStrProximityUnitsSeg(x1, y1, x2, y2, 5, u); });
    call([&](int& u) { return d.NumStrCrossingCountSeg(x1, y1, x2, y2, u); });
    call([&](int& u) { return d.NumStrCoincidenceUnitsSeg(x1, y1, x2, y2, u); });
    call([&](int& u) { return d.NumBlkProximityUnitsSeg(0, x1, y1, x2, y2, 5, u); });
    call([&](int& u) { return d.NumBlkCrossingUnitsSeg(0, x1, y1, x2, y2, u); });
    CPfdGroup& g = d.GetGroupList()[0];
    call([&](int& u) { return g.NumBlkProximityUnitsSeg(x1, y1, x2, y2, 5, u); });
    call([&](int& u) { return g.NumBlkCrossingUnitsSeg(x1, y1, x2, y2, u); });
    return all;
}

TEST_F(RouteMeasures, DispatchersRefuseWhatTheyCannotMeasure) {
    AddIndexedStream(d, {{100, 0 + 10}, {100, 500}, {600, 500}});
    AddBlockInner(d, 0, 80, 120, 80, 120, 4);
    const struct {
        int x1, y1, x2, y2;
    } refused[] = {{100, 100, 100, 100},
                   {10, 10, 50, 60},
                   {0, 100, 200, 100},
                   {100, 100, 100, 1000},
                   {-5, 100, 50, 100}};
    // The refused cases are, in order, a single point, a diagonal, and three axis-parallel
    // segments with an end on or past the drawing's border at 0 or 1000. Every dispatcher must
    // return 0 for each of them without touching the out-parameter.
    for (const auto& c : refused) {
        for (const DispatchResult& r : DispatchAll(d, c.x1, c.y1, c.x2, c.y2)) {
            EXPECT_EQ(r.result, 0) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
            EXPECT_EQ(r.units, -7);
        }
    }
    // Ends at 1 and 999 are accepted, so only the border values and anything beyond them are
    // refused, along both axes.
    for (const DispatchResult& r : DispatchAll(d, 100, 1, 100, 999)) EXPECT_EQ(r.result, 1);
    for (const DispatchResult& r : DispatchAll(d, 1, 100, 999, 100)) EXPECT_EQ(r.result, 1);
}

TEST_F(RouteMeasures, GroupDispatchersTestTheGroupsOwnRange) {
    d.AddNewGroup(100, 200, 100, 200);
    CPfdGroup& g = d.GetGroupList()[1];
    int units = -7;
    // An end on the group's own border at 100 or 200 is refused, although the drawing's range of
    // 0..1000 would accept it.
    EXPECT_EQ(g.NumBlkCrossingUnitsSeg(100, 150, 150, 150, units), 0);
    EXPECT_EQ(g.NumBlkProximityUnitsSeg(150, 101, 150, 200, 3, units), 0);
    EXPECT_EQ(units, -7);
    // Strictly inside the group the call succeeds and writes 0, because no blocks were added to
    // group 1.
    EXPECT_EQ(g.NumBlkCrossingUnitsSeg(101, 150, 199, 150, units), 1);
    EXPECT_EQ(units, 0);
}

TEST_F(RouteMeasures, DrawingBlockMembersIgnoreAGroupOutOfRange) {
    // -1 lies below the group list, and 1 and 99 lie past its only group. The per-axis members
    // return nothing, so only the out-parameter, still -7 after all six calls, shows that they did
    // nothing.
    for (int group : {-1, 1, 99}) {
        int units = -7;
        d.NumBlkCrossingUnitsVertSeg(group, 10, 10, 50, units);
        d.NumBlkCrossingUnitsHorizSeg(group, 10, 10, 50, units);
        d.NumBlkProximityUnitsVertSeg(group, 10, 10, 50, 5, units);
        d.NumBlkProximityUnitsHorizSeg(group, 10, 10, 50, 5, units);
        EXPECT_EQ(d.NumBlkCrossingUnitsSeg(group, 10, 10, 10, 50, units), 0);
        EXPECT_EQ(d.NumBlkProximityUnitsSeg(group, 10, 10, 10, 50, 5, units), 0);
        EXPECT_EQ(units, -7);
    }
}

TEST_F(RouteMeasures, CrossingCountTakesSegmentsAboveTheLowEndUpToTheHighEnd) {
    AddIndexedStream(d, {{5, 0}, {20, 0}});       // y = 0: not counted
    AddIndexedStream(d, {{5, 100}, {20, 100}});   // y = 100: counted
    AddIndexedStream(d, {{500, 50}, {600, 50}});  // far away along x: counted
    AddIndexedStream(d, {{5, 101}, {20, 101}});   // above: not counted
    int count = -1;
    // Across x = 10 from 0 to 100, only fixed coordinates in (0, 100] count: 100 and 50. The
    // stream at x 500..600 never reaches x = 10, so the count tests only the crossing coordinate,
    // not the stream's extent.
    d.NumStrCrossingCountVertSeg(10, 0, 100, count);
    EXPECT_EQ(count, 2);
    d.NumStrCrossingCountVertSeg(10, 100, 0, count);
    EXPECT_EQ(count, 2);
    // Equal ends give the empty range (0, 0], so the count is 0.
    d.NumStrCrossingCountVertSeg(10, 0, 0, count);
    EXPECT_EQ(count, 0);
}

TEST_F(RouteMeasures, StreamProximityIsAllOrNothingWithinTheDistance) {
    AddIndexedStream(d, {{195, 0}, {195, 10}});  // x = f - 5
    int units = -1;
    // The window is (fixed - dist, fixed + dist]. At 200 it is (195, 205], which leaves out the
    // stream at 195, so the result is 0.
    d.NumStrProximityUnitsVertSeg(200, 500, 560, 5, units);
    EXPECT_EQ(units, 0);
    // (185, 195] takes in 195, and the whole length 560 - 500 = 60 is added, although that stream
    // lies at y 0..10, far from the segment.
    d.NumStrProximityUnitsVertSeg(190, 500, 560, 5, units);  // x = f + 5
    EXPECT_EQ(units, 60);
    d.NumStrProximityUnitsVertSeg(195, 560, 500, 5, units);  // on the same line
    EXPECT_EQ(units, 60);
    // Distance 0 gives the empty window (195, 195], so even a stream on the line is not near.
    d.NumStrProximityUnitsVertSeg(195, 500, 560, 0, units);
    EXPECT_EQ(units, 0);
    AddIndexedStream(d, {{0, 300}, {10, 300}});
    // At y 297 with distance 3, the window (294, 300] holds the stream at 300 and adds 900 - 800 =
    // 100. At 303 the window (300, 306] misses it.
    d.NumStrProximityUnitsHorizSeg(297, 900, 800, 3, units);
    EXPECT_EQ(units, 100);
    d.NumStrProximityUnitsHorizSeg(303, 900, 800, 3, units);
    EXPECT_EQ(units, 0);
}

TEST_F(RouteMeasures, CoincidenceAddsTheSharedLength) {
    AddIndexedStream(d, {{100, 40}, {100, 60}});
    int units = -1;
    // Only parallel streams on exactly the same line count, each adding the length it shares with
    // the segment. Here 40..60 against 0..50 shares 40..50, so 10.
    d.NumStrCoincidUnitsVertSeg(100, 0, 50, units);
    EXPECT_EQ(units, 10);
    d.NumStrCoincidUnitsVertSeg(100, 50, 0, units);
    EXPECT_EQ(units, 10);
    d.NumStrCoincidUnitsVertSeg(101, 0, 50, units);
    EXPECT_EQ(units, 0);
    AddIndexedStream(d, {{100, 80}, {100, 50}});  // touches at 50 only
    // The stream written from 80 down to 50 is taken as 50..80. It shares only the point 50 with
    // 0..50, so it adds 0.
    d.NumStrCoincidUnitsVertSeg(100, 0, 50, units);
    EXPECT_EQ(units, 10);
    // Over 0..100 both streams lie wholly on the segment: 20 from 40..60 and 30 from 50..80.
    d.NumStrCoincidUnitsVertSeg(100, 0, 100, units);
    EXPECT_EQ(units, 20 + 30);
}

TEST_F(RouteMeasures, BlockCrossingRunsFromTheLowEndToTheBlocksTop) {
    AddBlockInner(d, 0, 100, 200, 100, 200, 4);
    int units = -1;
    // The low end 150 is inside the block, so the walk adds from there to the block's far edge
    // 200, capped by the high end 300: 50.
    d.NumBlkCrossingUnitsVertSeg(0, 150, 150, 300, units);
    EXPECT_EQ(units, 50);
    master().NumBlkCrossingUnitsVertSeg(150, 300, 150, units);
    EXPECT_EQ(units, 50);
    // The block's bounds are inclusive, so x = 100 on its edge counts, while x = 99 just outside
    // gives 0.
    master().NumBlkCrossingUnitsVertSeg(100, 150, 300, units);  // along the edge
    EXPECT_EQ(units, 50);
    // y = 200 meets the block from x 100 to 150, but the low end 0 lies outside it, so nothing is
    // added. A segment that enters a block part way along is not counted.
    master().NumBlkCrossingUnitsHorizSeg(200, 0, 150, units);  // starts outside
    EXPECT_EQ(units, 0);
    // Wholly inside, the stretch is capped by the high end: min(200, 160) - 150 = 10.
    master().NumBlkCrossingUnitsHorizSeg(120, 150, 160, units);  // wholly inside
    EXPECT_EQ(units, 10);
    master().NumBlkCrossingUnitsVertSeg(99, 150, 300, units);
    EXPECT_EQ(units, 0);
}

TEST_F(RouteMeasures, BlockCrossingSamplesOnlyAtTheRunningPoint) {
    // Two blocks stacked along y: the walk adds each block's stretch from the
    // running point, which moves to each block's top in turn.
    AddBlockInner(d, 0, 100, 200, 100, 200, 4);
    AddBlockInner(d, 0, 100, 200, 250, 300, 4);
    int units = -1;
    master().NumBlkCrossingUnitsVertSeg(150, 150, 280, units);
    EXPECT_EQ(units, 50);  // 200 is not inside the upper block: the gap stops it
    // A third block 200..260 bridges the gap. Ordered by top (200, 260, 300), the running point
    // moves 150, 200, 260 and adds 50, then 60, then min(300, 280) - 260 = 20. The overlap
    // 250..260 is counted once.
    AddBlockInner(d, 0, 100, 200, 200, 260, 4);
    master().NumBlkCrossingUnitsVertSeg(150, 150, 280, units);
    EXPECT_EQ(units, 50 + 60 + 20);
}

TEST_F(RouteMeasures, BlockProximityProbesAcrossTheMidpoint) {
    AddBlockInner(d, 0, 100, 200, 100, 200, 4);
    int units = -1;
    // With distance 0 the probe has no length and finds nothing, on either side of the block.
    master().NumBlkProximityUnitsVertSeg(95, 120, 180, 0, units);
    EXPECT_EQ(units, 0);
    master().NumBlkProximityUnitsVertSeg(205, 120, 180, 0, units);
    EXPECT_EQ(units, 0);
    // At distance 10 the probe from x 195 to 215 starts inside the block. So the whole segment
    // length 180 - 120 = 60 is added, not the probe's share.
    master().NumBlkProximityUnitsVertSeg(205, 120, 180, 10, units);
    EXPECT_EQ(units, 60);
    master().NumBlkProximityUnitsVertSeg(205, 10, 50, 10, units);  // midpoint 30 misses the block
    EXPECT_EQ(units, 0);
    // The probe is measured by the crossing walk, which samples its low end
    // first: a probe starting left of the block, ending inside it, adds
    // nothing.
    master().NumBlkProximityUnitsVertSeg(95, 120, 180, 10, units);
    EXPECT_EQ(units, 0);
    // The drawing's horizontal member for group 0 gives the same 60 with the high end first. The
    // midpoint is x 150 and the probe runs across y 195..215.
    d.NumBlkProximityUnitsHorizSeg(0, 205, 180, 120, 10, units);
    EXPECT_EQ(units, 60);
}

// Brute force over the segment tables for the stream measures, and the same
// answers with the ends swapped, on random streams and candidates.
TEST_F(RouteMeasures, StreamMeasuresAgreeWithBruteForce) {
    // Fixed seeds keep each random test repeatable.
    std::mt19937 rng(6);
    std::uniform_int_distribution<int> c(1, 199);
    // The candidates are drawn from the same 1..199 range given to the stream helper, so they
    // often meet the streams.
    AddRandomIndexedStreams(d, rng, 40, 1, 199);
    // The reference reads the segment tables directly. Crossings count segments across the
    // candidate with a fixed coordinate in (lo, hi]. Proximity adds hi - lo once if any parallel
    // segment lies in the window. Coincidence sums each same-line segment's overlap, clamped at 0.
    auto brute = [&](bool vert, int fixed, int a1, int a2, int dist, int& cross, int& prox, int& coin) {
        const int lo = std::min(a1, a2), hi = std::max(a1, a2);
        const CPfdSegment* across = vert ? d.horizSegList : d.vertSegList;
        const int numAcross = vert ? d.numHorizSegs : d.numVertSegs;
        const CPfdSegment* parallel = vert ? d.vertSegList : d.horizSegList;
        const int numParallel = vert ? d.numVertSegs : d.numHorizSegs;
        cross = prox = coin = 0;
        for (int i = 0; i < numAcross; ++i) cross += lo < across[i].fixedCoord && across[i].fixedCoord <= hi;
        bool near = false;
        for (int i = 0; i < numParallel; ++i) {
            const CPfdSegment& p = parallel[i];
            // Taking the min and max of fixed ± dist makes a negative distance give the same
            // window as its absolute value.
            near = near || (std::min(fixed - dist, fixed + dist) < p.fixedCoord &&
                            p.fixedCoord <= std::max(fixed - dist, fixed + dist));
            if (p.fixedCoord == fixed) coin += std::max(0, std::min(p.hiCoord, hi) - std::max(p.loCoord, lo));
        }
        prox = near ? hi - lo : 0;
    };
    for (int step = 0; step < 400; ++step) {
        const bool vert = step % 2 == 0;
        const int fixed = c(rng), a1 = c(rng), a2 = c(rng);
        // Distances run from -3 to 6, so zero and negative distances are covered too.
        const int dist = std::uniform_int_distribution<int>(-3, 6)(rng);
        int cross, prox, coin;
        brute(vert, fixed, a1, a2, dist, cross, prox, coin);
        // Both end orders are checked against one reference, so no measure may depend on which end
        // comes first.
        for (int swap = 0; swap < 2; ++swap) {
            const int e1 = swap ? a2 : a1, e2 = swap ? a1 : a2;
            int got[3];
            if (vert) {
                d.NumStrCrossingCountVertSeg(fixed, e1, e2, got[0]);
                d.NumStrProximityUnitsVertSeg(fixed, e1, e2, dist, got[1]);
                d.NumStrCoincidUnitsVertSeg(fixed, e1, e2, got[2]);
            } else {
                d.NumStrCrossingCountHorizSeg(fixed, e1, e2, got[0]);
                d.NumStrProximityUnitsHorizSeg(fixed, e1, e2, dist, got[1]);
                d.NumStrCoincidUnitsHorizSeg(fixed, e1, e2, got[2]);
            }
            ASSERT_EQ((std::vector<int>(got, got + 3)), (std::vector<int>{cross, prox, coin}))
                << (vert ? "vert " : "horiz ") << fixed << " " << e1 << ".." << e2 << " dist " << dist;
        }
    }
}

// The block crossing walk with its start found by a linear scan over the
// blocks ordered by far edge (ties in the order they were added, as the
// profiles keep them when every block has the same shell).
int WalkedCrossing(TestDrawing& d, bool alongX, int fixed, int a1, int a2) {
    std::vector<int> order;
    for (int b = 0; b < d.numBlocks; ++b) order.push_back(b);
    auto top = [&](int b) { return alongX ? d.blockList[b].inHiX : d.blockList[b].inHiY; };
    // A stable sort keeps blocks with equal far edges in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return top(a) < top(b); });
    const int lo = std::min(a1, a2), hi = std::max(a1, a2);
    int sum = 0, cur = lo;
    for (int b : order) {
        // A block whose far edge is at or below the low end cannot hold any stretch past it. It is
        // skipped without moving the running point.
        if (top(b) <= lo) continue;
        const CPfdBlock& k = d.blockList[b];
        // Only the one point at the running coordinate is tested against the block, inclusive on
        // all four sides.
        const int x = alongX ? cur : fixed, y = alongX ? fixed : cur;
        if (k.inLoX <= x && x <= k.inHiX && k.inLoY <= y && y <= k.inHiY) sum += std::min(top(b), hi) - cur;
        // The walk stops at the first block reaching the high end. Otherwise the running point
        // jumps to this block's far edge even when the point missed the block, which is how a gap
        // ends the sum.
        if (top(b) >= hi) break;
        cur = top(b);
    }
    return sum;
}

// On random blocks: the crossing walk agrees with the linear one, and swapped
// ends give the same block measures.
TEST_F(RouteMeasures, BlockMeasuresAgreeWithALinearWalk) {
    std::mt19937 rng(12);
    std::uniform_int_distribution<int> c(10, 990);
    AddRandomBlocks(d, rng, 30, 10, 990, 1, 40, 4);
    int crossings = 0;
    for (int step = 0; step < 400; ++step) {
        // The distance cycles through 0..6 with the step.
        const int fixed = c(rng), a1 = c(rng), a2 = c(rng), dist = step % 7;
        int u[8];
        master().NumBlkCrossingUnitsVertSeg(fixed, a1, a2, u[0]);
        master().NumBlkCrossingUnitsVertSeg(fixed, a2, a1, u[1]);
        master().NumBlkCrossingUnitsHorizSeg(fixed, a1, a2, u[2]);
        master().NumBlkCrossingUnitsHorizSeg(fixed, a2, a1, u[3]);
        master().NumBlkProximityUnitsVertSeg(fixed, a1, a2, dist, u[4]);
        master().NumBlkProximityUnitsVertSeg(fixed, a2, a1, dist, u[5]);
        master().NumBlkProximityUnitsHorizSeg(fixed, a1, a2, dist, u[6]);
        master().NumBlkProximityUnitsHorizSeg(fixed, a2, a1, dist, u[7]);
        // Only the crossing measures are checked against the walk. The proximity measures are
        // checked only for symmetry and sign.
        ASSERT_EQ(u[0], WalkedCrossing(d, false, fixed, a1, a2)) << step;
        ASSERT_EQ(u[2], WalkedCrossing(d, true, fixed, a1, a2)) << step;
        crossings += (u[0] > 0) + (u[2] > 0);
        for (int k = 0; k < 8; k += 2) ASSERT_EQ(u[k], u[k + 1]) << step << " measure " << k / 2;
        for (int k = 0; k < 8; ++k) ASSERT_GE(u[k], 0);
    }
    // More than 20 of the 800 crossing values must be non-zero, so the run cannot pass on trivial
    // 0-against-0 comparisons alone.
    EXPECT_GT(crossings, 20);
}

// Coordinates near int's limits neither overflow nor wrap.
TEST_F(RouteMeasures, ExtremeCoordinatesStayInRange) {
    AddIndexedStream(d, {{10, 10}, {10, 20}, {30, 20}});
    AddBlockInner(d, 0, 100, 200, 100, 200, 4);
    const int big = 2147483647, small = -2147483647 - 1;
    int units = -1;
    // The span big - small does not fit in int, and the expected value is the largest int rather
    // than a wrapped one.
    d.NumStrProximityUnitsVertSeg(10, small, big, big, units);
    EXPECT_EQ(units, big);
    // Across y = 0, only the vertical segment at x = 10 has its fixed coordinate in (small, big].
    d.NumStrCrossingCountHorizSeg(0, small, big, units);
    EXPECT_EQ(units, 1);
    d.NumStrCoincidUnitsVertSeg(10, small, big, units);
    EXPECT_EQ(units, 10);
    // The low end small lies outside the block, so the walk adds nothing even over the full range.
    master().NumBlkCrossingUnitsVertSeg(150, small, big, units);
    EXPECT_EQ(units, 0);
    // The probe at the midpoint finds the block. The length big - (300 - big) also exceeds int,
    // and the expected result is the largest int.
    master().NumBlkProximityUnitsHorizSeg(205, 300 - big, big, 10, units);  // midpoint x 150
    EXPECT_EQ(units, big);
}

// The using-declaration makes the protected SquareRoot callable from the tests.
class RootDrawing : public CPfdDrawing {
public:
    using CPfdDrawing::SquareRoot;
};

TEST(RouteMeasuresSquareRoot, IsExpOfHalfTheLogarithm) {
    // log 0 is minus infinity, so the root of 0 is exactly 0. The log of a negative number is NaN,
    // and so is its root.
    EXPECT_DOUBLE_EQ(RootDrawing::SquareRoot(0), 0.0);
    EXPECT_NEAR(RootDrawing::SquareRoot(16), 4.0, 1e-12);
    EXPECT_NEAR(RootDrawing::SquareRoot(2.25), 1.5, 1e-12);
    EXPECT_TRUE(std::isnan(RootDrawing::SquareRoot(-4)));
    CPfdDrawing d(10, 10, 2);
    // Both space tests answer 1 on this empty drawing, even at -5, 99, outside its 10 by 10
    // extent.
    EXPECT_EQ(d.IsStreamSpace(-5, 99), 1);
    EXPECT_EQ(d.IsBlockSpace(3, 3), 1);
}

}  // namespace
