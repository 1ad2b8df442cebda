#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "QuickRouteChecks.h"
#include "quickroute/PfdQuickRoute.h"

using namespace pfdtest;

namespace {

using quickroutecheck::Box;

struct Pt {
    int x;
    int y;
    bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

std::ostream& operator<<(std::ostream& os, const Pt& p) { return os << "(" << p.x << ", " << p.y << ")"; }

const Box kLeft = {0, 0, 100, 100};
const Box kRight = {300, 0, 400, 100};

// Runs one engine over the inputs; numPts starts at -7 so that "nothing
// written" shows.
struct RouteResult {
    int numPts = -7;
    int x[12];
    int y[12];
    std::vector<Pt> pts;
};

// An engine with all inputs given, ready to have its candidate search probed.
CPfdQuickRoute ReadyEngine(Pt first, Pt second, const Box& a, const Box& b, int clearance) {
    CPfdQuickRoute engine;
    engine.SetPortLocations(first.x, first.y, second.x, second.y);
    engine.SetFirstBlkBounds(a.loX, a.loY, a.hiX, a.hiY);
    engine.SetSecondBlkBounds(b.loX, b.loY, b.hiX, b.hiY);
    engine.SetClearance(clearance);
    return engine;
}

RouteResult Route(Pt first, Pt second, const Box& a, const Box& b, int clearance) {
    CPfdQuickRoute engine = ReadyEngine(first, second, a, b, clearance);
    RouteResult r;
    engine.GetRoute(r.numPts, r.x, r.y);
    for (int i = 0; i < r.numPts; ++i) r.pts.push_back({r.x[i], r.y[i]});
    return r;
}

// BestPrefixPair over the two ports' escape paths, each turning to the next
// (0) or the previous (1) side: {result, kA, kB, bends, length}.
std::vector<long long> BestPair(CPfdQuickRoute& engine, int turnFirst, int turnSecond) {
    int n[2], px[2][3], py[2][3];
    const int turns[2] = {turnFirst, turnSecond};
    for (int w = 0; w < 2; ++w) {
        if (turns[w] == 0)
            engine.GenEscapePathNext(w, n[w], px[w], py[w]);
        else
            engine.GenEscapePathPrev(w, n[w], px[w], py[w]);
    }
    int kA = -1, kB = -1, bends = -1;
    long long length = -1;
    const int found = engine.BestPrefixPair(n[0], px[0], py[0], n[1], px[1], py[1], kA, kB, bends, length);
    return {found, kA, kB, bends, length};
}

// ---- Geometry helpers ------------------------------------------------------------

TEST(QuickRouteEngine, NearestSideBreaksTiesInSideOrder) {
    struct Case {
        Pt p;
        int side;
    } cases[] = {
        {{0, 50}, 0},    {{50, 0}, 1},  {{100, 50}, 2}, {{50, 100}, 3}, {{0, 0}, 0},   {{100, 0}, 1},
        {{100, 100}, 2}, {{0, 100}, 0}, {{50, 50}, 0},  {{60, 50}, 2},  {{50, 40}, 1}, {{50, 60}, 3},
    };
    for (const Case& c : cases) {
        int side = -1;
        CPfdQuickRoute::NearestBlkSide(c.p.x, c.p.y, 0, 0, 100, 100, side);
        EXPECT_EQ(side, c.side) << c.p;
    }
}

TEST(QuickRouteEngine, ExitPointProjectsOntoTheSide) {
    const Pt expected[] = {{10, 25}, {15, 20}, {30, 25}, {15, 40}, {15, 25}, {15, 25}};
    const int sides[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) {
        Pt e{0, 0};
        CPfdQuickRoute::ExitPointOnSide(sides[i], 15, 25, 10, 20, 30, 40, e.x, e.y);
        EXPECT_EQ(e, expected[i]) << "side " << sides[i];
    }
}

TEST(QuickRouteEngine, PointToBlockDistanceIsPerAxis) {
    struct Case {
        Pt p;
        long long dx, dy;
    } cases[] = {
        {{50, 50}, 0, 0},   {{100, 0}, 0, 0},
        {{-5, 50}, 5, 0},   {{130, -20}, 30, 20},
        {{40, 170}, 0, 70}, {{INT_MIN, INT_MAX}, -static_cast<long long>(INT_MIN), INT_MAX - 100LL},
    };
    for (const Case& c : cases) {
        long long dx = -1, dy = -1;
        CPfdQuickRoute::PointToBlkDistance(c.p.x, c.p.y, 0, 0, 100, 100, dx, dy);
        EXPECT_EQ(dx, c.dx) << c.p;
        EXPECT_EQ(dy, c.dy) << c.p;
    }
}

TEST(QuickRouteEngine, StepDirectionFavoursYOnTiesAndZeroStepIsHighY) {
    struct Case {
        Pt q;
        int dir;
    } cases[] = {{{-5, 1}, 0}, {{5, -1}, 2}, {{1, -5}, 1}, {{1, 5}, 3},
                 {{0, 0}, 3},  {{4, -4}, 1}, {{-4, 4}, 3}, {{INT_MAX, 0}, 2}};
    for (const Case& c : cases) EXPECT_EQ(CPfdQuickRoute::SegDirection(0, 0, c.q.x, c.q.y), c.dir) << c.q;
    EXPECT_EQ(CPfdQuickRoute::SegDirection(INT_MAX, 0, INT_MIN, 0), 0);

    const int x[] = {0, 0, 9};
    const int y[] = {0, 7, 7};
    EXPECT_EQ(CPfdQuickRoute::LastSegDirection(1, 1, x, y), 1);
    EXPECT_EQ(CPfdQuickRoute::LastSegDirection(1, 2, x, y), 3);
    EXPECT_EQ(CPfdQuickRoute::LastSegDirection(1, 3, x, y), 2);
}

// ---- Escape paths and prefix selection ---------------------------------------------

TEST(QuickRouteEngine, EscapePathsTurnEachWayAroundTheGrownBlock) {
    // Block (0, 0)-(100, 100), clearance 10: L = -10, R = 110, B = -10, T = 110.
    const int L = -10, R = 110, B = -10, T = 110;
    struct Case {
        Pt port;
        Pt next[3];
        Pt prev[3];
    } cases[] = {
        {{0, 40}, {{L, 40}, {L, B}, {R, B}}, {{L, 40}, {L, T}, {R, T}}},
        {{40, 0}, {{40, B}, {R, B}, {R, T}}, {{40, B}, {L, B}, {L, T}}},
        {{100, 40}, {{R, 40}, {R, T}, {L, T}}, {{R, 40}, {R, B}, {L, B}}},
        {{40, 100}, {{40, T}, {L, T}, {L, B}}, {{40, T}, {R, T}, {R, B}}},
    };
    for (const Case& c : cases) {
        CPfdQuickRoute engine = ReadyEngine(c.port, {350, 50}, {0, 0, 100, 100}, kRight, 10);
        int count = -1, x[3], y[3];
        engine.GenEscapePathNext(0, count, x, y);
        ASSERT_EQ(count, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ((Pt{x[i], y[i]}), c.next[i]) << c.port << " next " << i;
        engine.GenEscapePathPrev(0, count, x, y);
        ASSERT_EQ(count, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ((Pt{x[i], y[i]}), c.prev[i]) << c.port << " prev " << i;
    }
    CPfdQuickRoute unset;
    int count = -1, x[3], y[3];
    unset.GenEscapePathNext(1, count, x, y);
    EXPECT_EQ(count, 0);
}

TEST(QuickRouteEngine, EndsInsideBothBandsOfABlockAreNeverCompatible) {
    CPfdQuickRoute engine = ReadyEngine({100, 50}, {300, 50}, kLeft, kRight, 18);
    int xr = -1, yr = -1;
    engine.PointRegion(50, 50, 0, xr, yr);
    EXPECT_EQ(xr, 4);
    EXPECT_EQ(yr, 4);
    engine.PointRegion(-1, 101, 0, xr, yr);
    EXPECT_EQ(xr, 0);
    EXPECT_EQ(yr, 3);
    engine.PointRegion(401, -1, 1, xr, yr);
    EXPECT_EQ(xr, 2);
    EXPECT_EQ(yr, 1);

    EXPECT_EQ(engine.PrefixEndsCompatible(50, 50, 50, 50), 0);     // region (4, 4) of the left block
    EXPECT_EQ(engine.PrefixEndsCompatible(118, 50, 282, 50), 1);   // between the blocks
    EXPECT_EQ(engine.PrefixEndsCompatible(50, 118, 350, 118), 1);  // above both
    EXPECT_EQ(engine.PrefixEndsCompatible(-18, 50, 282, 50), 0);   // beyond different sides of the left
    EXPECT_EQ(engine.PrefixEndsCompatible(50, -18, 50, 118), 0);   // below and above the left
    EXPECT_EQ(engine.PrefixEndsCompatible(118, 118, 418, 118), 1);
}

TEST(QuickRouteEngine, JoinLengthAndBends) {
    const int xA[] = {118, 118, -18};
    const int yA[] = {50, 118, 118};
    const int xB[] = {282, 282};
    const int yB[] = {50, -18};
    EXPECT_EQ(CPfdQuickRoute::PrefixJoinLength(1, xA, yA, 1, xB, yB), 164);
    EXPECT_EQ(CPfdQuickRoute::PrefixJoinLength(3, xA, yA, 2, xB, yB), 68 + 136 + (300 + 136) + 68);
    EXPECT_EQ(CPfdQuickRoute::PrefixJoinLength(0, xA, yA, 1, xB, yB), 0);
    EXPECT_EQ(CPfdQuickRoute::PrefixJoinBends(1, 2, 1, 0), 2);  // opposite
    EXPECT_EQ(CPfdQuickRoute::PrefixJoinBends(2, 3, 1, 0), 2);  // perpendicular
    EXPECT_EQ(CPfdQuickRoute::PrefixJoinBends(3, 0, 3, 0), 6);  // same
    EXPECT_EQ(CPfdQuickRoute::PrefixJoinBends(0, 3, 1, 0), 0);
}

// The worked examples on the two blocks: the first combination's pair (1, 1)
// is chosen, and the middle joins its two ends.
TEST(QuickRouteEngine, WorkedExamplesChooseTheOnePointPrefixes) {
    struct Case {
        Pt first, second;
        int firstSide, secondSide;
        std::vector<long long> bestPair;  // of the first combination
        Pt endA, endB;
        std::vector<Pt> middle;
    } cases[] = {
        // Facing ports: opposite end directions, two corners at the halfway x.
        {{100, 50}, {300, 50}, 2, 0, {1, 1, 1, 2, 164}, {118, 50}, {282, 50}, {{200, 50}, {200, 50}}},
        // Both on high-y sides: the same end direction, one corner at the
        // first end, as neither end reaches further up.
        {{50, 100}, {350, 100}, 3, 3, {1, 1, 1, 2, 300}, {50, 118}, {350, 118}, {{50, 118}}},
    };
    for (const Case& c : cases) {
        CPfdQuickRoute engine = ReadyEngine(c.first, c.second, kLeft, kRight, 18);
        EXPECT_EQ(engine.firstSide, c.firstSide) << c.first;
        EXPECT_EQ(engine.secondSide, c.secondSide) << c.first;
        EXPECT_EQ(BestPair(engine, 0, 0), c.bestPair) << c.first;

        int kA = -1, kB = -1, xA[3], yA[3], xB[3], yB[3];
        engine.ChooseEscapePrefixes(kA, xA, yA, kB, xB, yB);
        ASSERT_EQ(kA, 1) << c.first;
        ASSERT_EQ(kB, 1) << c.first;
        EXPECT_EQ((Pt{xA[0], yA[0]}), c.endA);
        EXPECT_EQ((Pt{xB[0], yB[0]}), c.endB);

        int count = -1, xM[2], yM[2];
        engine.ConnectPrefixes(engine.firstSide, kA, xA, yA, engine.secondSide, kB, xB, yB, count, xM, yM);
        std::vector<Pt> middle;
        for (int i = 0; i < count; ++i) middle.push_back({xM[i], yM[i]});
        EXPECT_EQ(middle, c.middle) << c.first;
    }
}

// A port on the middle of the high-y side of a block straight above the other
// block's low-y port: round the left (both Next paths) and round the right
// (both Prev paths) are mirror images of equal bends and length, and the
// earlier combination keeps its place.
TEST(QuickRouteEngine, EqualCombinationNeverReplacesTheEarlierOne) {
    const Box top = {0, 200, 100, 300};
    const Box bottom = {0, 0, 100, 100};
    CPfdQuickRoute engine = ReadyEngine({50, 300}, {50, 0}, top, bottom, 10);
    int kA = -1, kB = -1, xA[3], yA[3], xB[3], yB[3];
    engine.ChooseEscapePrefixes(kA, xA, yA, kB, xB, yB);
    ASSERT_GE(kA, 2);
    // Next from the high-y side turns toward the low-x side (code 0).
    EXPECT_EQ(xA[1], -10);

    // The mirrored combination is as good, and still loses.
    const std::vector<long long> next = BestPair(engine, 0, 0);
    const std::vector<long long> prev = BestPair(engine, 1, 1);
    EXPECT_EQ(next[3], prev[3]);
    EXPECT_EQ(next[4], prev[4]);
}

// The Next paths of these two ports give three compatible prefix pairs of 4
// bends and length 360: (2, 2), (2, 3) and (3, 2).  The first stays, and the
// route jogs halfway between its ends (150 and 270) rather than along the
// later pairs' ends.
TEST(QuickRouteEngine, EqualPrefixPairNeverReplacesTheEarlierOne) {
    const Box first = {270, 70, 300, 140};
    const Box second = {200, 280, 260, 340};
    CPfdQuickRoute engine = ReadyEngine({290, 100}, {200, 340}, first, second, 10);
    EXPECT_EQ(BestPair(engine, 0, 0), (std::vector<long long>{1, 2, 2, 4, 360}));

    EXPECT_EQ(Route({290, 100}, {200, 340}, first, second, 10).pts,
              (std::vector<Pt>{{290, 100}, {310, 100}, {310, 210}, {190, 210}, {190, 340}, {200, 340}}));
}

// A later combination of escape paths replaces the chosen one only with no
// more bends and a strictly shorter length.  Here only the first (both Next
// paths) and the last (both Prev paths) find a pair, and the first stays:
// once against fewer bends at the same length, once against a shorter length
// with more bends.
TEST(QuickRouteEngine, LaterCombinationNeedsNoMoreBendsAndAShorterLength) {
    struct Case {
        const char* what;
        Box a, b;
        Pt first, second;
        std::vector<long long> kept, later;  // BestPair of (Next, Next) and of (Prev, Prev)
        std::vector<Pt> route;
    } cases[] = {
        {"fewer bends, same length",
         {70, 30, 110, 130},
         {0, 0, 60, 60},
         {70, 30},
         {0, 40},
         {1, 3, 3, 6, 280},
         {1, 2, 2, 4, 280},
         {{70, 30}, {60, 30}, {60, 20}, {120, 20}, {120, -10}, {-10, -10}, {-10, 40}, {0, 40}}},
        {"shorter, more bends",
         {0, 30, 50, 110},
         {-80, 110, -10, 130},
         {0, 110},
         {-80, 130},
         {1, 2, 2, 4, 280},
         {1, 3, 3, 6, 260},
         {{0, 110}, {-10, 110}, {-10, 20}, {-90, 20}, {-90, 130}, {-80, 130}}},
    };
    for (const Case& c : cases) {
        CPfdQuickRoute engine = ReadyEngine(c.first, c.second, c.a, c.b, 10);
        EXPECT_EQ(BestPair(engine, 0, 0), c.kept) << c.what;
        EXPECT_EQ(BestPair(engine, 0, 1)[0], 0) << c.what;
        EXPECT_EQ(BestPair(engine, 1, 0)[0], 0) << c.what;
        EXPECT_EQ(BestPair(engine, 1, 1), c.later) << c.what;
        EXPECT_EQ(Route(c.first, c.second, c.a, c.b, 10).pts, c.route) << c.what;
    }
}

// ---- Middle joins ----------------------------------------------------------------

TEST(QuickRouteEngine, OneCornerJoinPrefersStraightCorners) {
    int xM[1] = {-1}, yM[1] = {-1};
    // a travelling right (2), b reached travelling down (1) from above: the
    // corner (bx, ay) continues both straight.
    ASSERT_EQ(CPfdQuickRoute::ConnectOneCorner(0, 0, 2, 50, 80, 1, xM, yM), 1);
    EXPECT_EQ((Pt{xM[0], yM[0]}), (Pt{50, 0}));
    // a travelling up (3), b reached travelling left (0): the corner (ax, by).
    ASSERT_EQ(CPfdQuickRoute::ConnectOneCorner(0, 0, 3, 50, 80, 0, xM, yM), 1);
    EXPECT_EQ((Pt{xM[0], yM[0]}), (Pt{0, 80}));
    // a travelling left (0) away from b: only a turning corner works.
    ASSERT_EQ(CPfdQuickRoute::ConnectOneCorner(0, 0, 0, 50, 80, 1, xM, yM), 1);
    EXPECT_EQ((Pt{xM[0], yM[0]}), (Pt{0, 80}));
}

TEST(QuickRouteEngine, TwoCornerJoinJogsHalfwayRoundedTowardZero) {
    int xM[2], yM[2];
    ASSERT_EQ(CPfdQuickRoute::ConnectTwoCorners(118, 50, 2, 282, 70, 0, xM, yM), 1);
    EXPECT_EQ((Pt{xM[0], yM[0]}), (Pt{200, 50}));
    EXPECT_EQ((Pt{xM[1], yM[1]}), (Pt{200, 70}));
    ASSERT_EQ(CPfdQuickRoute::ConnectTwoCorners(-3, 0, 2, 0, 9, 0, xM, yM), 1);
    EXPECT_EQ(xM[0], -1);  // (-3 + 0) / 2 truncates toward zero
    // Vertical travel jogs across at my.
    ASSERT_EQ(CPfdQuickRoute::ConnectTwoCorners(0, 0, 3, 40, 100, 1, xM, yM), 1);
    EXPECT_EQ((Pt{xM[0], yM[0]}), (Pt{0, 50}));
    EXPECT_EQ((Pt{xM[1], yM[1]}), (Pt{40, 50}));
    // Far ends overflow no midpoint.
    ASSERT_EQ(CPfdQuickRoute::ConnectTwoCorners(INT_MIN, 0, 2, INT_MAX, 5, 0, xM, yM), 1);
    EXPECT_EQ(xM[0], 0);
}

TEST(QuickRouteEngine, AroundJoinTakesTheEndReachingFurther) {
    struct Case {
        Pt a;
        int dir;
        Pt b;
        Pt corner;
    } cases[] = {
        {{10, 0}, 0, {20, 50}, {10, 50}}, {{30, 0}, 0, {20, 50}, {20, 0}},  {{30, 0}, 2, {20, 50}, {30, 50}},
        {{10, 0}, 2, {20, 50}, {20, 0}},  {{0, 10}, 1, {50, 20}, {50, 10}}, {{0, 30}, 1, {50, 20}, {0, 20}},
        {{0, 30}, 3, {50, 20}, {50, 30}}, {{0, 10}, 3, {50, 20}, {0, 20}},  {{7, 20}, 3, {50, 20}, {7, 20}},
    };
    for (const Case& c : cases) {
        int xM[1], yM[1];
        ASSERT_EQ(CPfdQuickRoute::ConnectAround(c.a.x, c.a.y, c.dir, c.b.x, c.b.y, c.dir, xM, yM), 1);
        EXPECT_EQ((Pt{xM[0], yM[0]}), c.corner) << c.a << " dir " << c.dir << " " << c.b;
    }
}

// ---- Whole routes ----------------------------------------------------------------------

TEST(QuickRouteEngine, WorkedRoutes) {
    struct Case {
        Pt first;
        Pt second;
        std::vector<Pt> route;
    } cases[] = {
        // Facing ports at one y: the straight segment.
        {{100, 50}, {300, 50}, {{100, 50}, {300, 50}}},
        // Facing ports 20 apart in y: the jog halfway between the prefix ends.
        {{100, 50}, {300, 70}, {{100, 50}, {200, 50}, {200, 70}, {300, 70}}},
        // Both on high-y sides: over the top.
        {{50, 100}, {350, 100}, {{50, 100}, {50, 118}, {350, 118}, {350, 100}}},
        // The (high x, low y) corner leaves through the low-y side.
        {{100, 0}, {350, 0}, {{100, 0}, {100, -18}, {350, -18}, {350, 0}}},
    };
    for (const Case& c : cases) {
        RouteResult r = Route(c.first, c.second, kLeft, kRight, 18);
        EXPECT_EQ(r.numPts, static_cast<int>(c.route.size())) << c.first << " " << c.second;
        EXPECT_EQ(r.pts, c.route) << c.first << " " << c.second;
    }
}

TEST(QuickRouteEngine, PortOnItsSideStartsWithTheLeavingSegment) {
    RouteResult r = Route({100, 30}, {350, 100}, kLeft, kRight, 18);
    ASSERT_GE(r.numPts, 3);
    EXPECT_EQ(r.pts[0], (Pt{100, 30}));
    EXPECT_EQ(r.pts[1].y, 30);
    EXPECT_GT(r.pts[1].x, 100);
    EXPECT_EQ(quickroutecheck::RouteFault(r.numPts, r.x, r.y, 100, 30, 350, 100, kLeft, kRight, 18), "");
}

TEST(QuickRouteEngine, InteriorPortLeavesThroughTheNearestSide) {
    RouteResult r = Route({90, 40}, {310, 60}, kLeft, kRight, 18);
    ASSERT_EQ(r.numPts, 4);
    EXPECT_EQ(r.pts, (std::vector<Pt>{{90, 40}, {200, 40}, {200, 60}, {310, 60}}));
}

TEST(QuickRouteEngine, RefusalsWriteZeroPoints) {
    // Two ports on one block: each exit lies on the other port's block.
    EXPECT_EQ(Route({0, 50}, {100, 50}, kLeft, kLeft, 18).numPts, 0);
    // Exit point nearer than the clearance to the other block.
    EXPECT_EQ(Route({100, 50}, {110, 50}, kLeft, {110, 0, 200, 100}, 18).numPts, 0);
    // Gap exactly the clearance is enough.
    EXPECT_GT(Route({100, 50}, {118, 50}, kLeft, {118, 0, 200, 100}, 18).numPts, 0);
    // Clearance 0: every escape point lies on its own block's bounds, inside
    // both of its bands, so no pair of prefix ends is compatible.
    CPfdQuickRoute engine = ReadyEngine({100, 50}, {300, 50}, kLeft, kRight, 0);
    int kA = -1, kB = -1, xA[3], yA[3], xB[3], yB[3];
    engine.ChooseEscapePrefixes(kA, xA, yA, kB, xB, yB);
    EXPECT_EQ(kA, 0);
    EXPECT_EQ(kB, 0);
    EXPECT_EQ(Route({100, 50}, {300, 50}, kLeft, kRight, 0).numPts, 0);
}

TEST(QuickRouteEngine, InconsistentInputWritesNothing) {
    struct Case {
        const char* what;
        Pt first;
        Box a;
        int clearance;
    } cases[] = {
        {"port outside its block", {101, 50}, kLeft, 18},
        {"inverted x bounds", {50, 50}, {100, 0, 0, 100}, 18},
        {"inverted y bounds", {50, 50}, {0, 100, 100, 0}, 18},
        {"negative clearance", {100, 50}, kLeft, -1},
        {"grown block beyond int", {INT_MAX, 50}, {0, 0, INT_MAX, 100}, 1},
        {"grown block below int", {INT_MIN, 50}, {INT_MIN, 0, 0, 100}, 1},
    };
    for (const Case& c : cases) {
        RouteResult r = Route(c.first, {300, 50}, c.a, kRight, c.clearance);
        EXPECT_EQ(r.numPts, -7) << c.what;
    }
}

TEST(QuickRouteEngine, ComputesNothingUntilAllInputsArriveInAnyOrder) {
    CPfdQuickRoute engine;
    int n = -7, x[12], y[12];
    engine.SetClearance(18);
    engine.SetSecondBlkBounds(300, 0, 400, 100);
    engine.GetRoute(n, x, y);
    EXPECT_EQ(n, -7);
    engine.SetPortLocations(100, 50, 300, 50);
    EXPECT_EQ(engine.routeReady, 0);
    EXPECT_EQ(engine.firstSide, 4);
    engine.SetFirstBlkBounds(0, 0, 100, 100);
    EXPECT_EQ(engine.routeReady, 1);
    engine.GetRoute(n, nullptr, y);
    EXPECT_EQ(n, -7);
    engine.GetRoute(n, x, y);
    EXPECT_EQ(n, 2);
    // Asked twice without a new input: nothing the second time.
    n = -7;
    engine.GetRoute(n, x, y);
    EXPECT_EQ(n, -7);
}

// A later input that makes the set inconsistent must not leave the engine
// ready on the exits of the earlier set.
TEST(QuickRouteEngine, InvalidInputAfterAValidSetIsNotRouted) {
    CPfdQuickRoute engine = ReadyEngine({100, 50}, {300, 50}, kLeft, kRight, 18);
    ASSERT_EQ(engine.routeReady, 1);
    engine.SetPortLocations(150, 50, 300, 50);
    EXPECT_EQ(engine.routeReady, 0);
    int n = -7, x[12], y[12];
    engine.GetRoute(n, x, y);
    EXPECT_EQ(n, -7);

    // And a refused set followed by a good one routes.
    CPfdQuickRoute again = ReadyEngine({100, 50}, {110, 50}, kLeft, {110, 0, 200, 100}, 18);
    ASSERT_EQ(again.tooClose, 1);
    again.SetSecondBlkBounds(300, 0, 400, 100);
    again.SetPortLocations(100, 50, 300, 50);
    again.GetRoute(n, x, y);
    EXPECT_EQ(n, 2);
}

// ---- Property over random inputs -----------------------------------------------------

Box RandomBox(std::mt19937& rng, int extent) {
    std::uniform_int_distribution<int> pos(-extent, extent);
    std::uniform_int_distribution<int> size(0, extent / 4);
    Box b;
    b.loX = pos(rng);
    b.loY = pos(rng);
    b.hiX = b.loX + size(rng);
    b.hiY = b.loY + size(rng);
    return b;
}

// A point in the box, often on a side or a corner.
Pt RandomPortPoint(std::mt19937& rng, const Box& b) {
    std::uniform_int_distribution<int> px(b.loX, b.hiX);
    std::uniform_int_distribution<int> py(b.loY, b.hiY);
    std::uniform_int_distribution<int> kind(0, 5);
    Pt p{px(rng), py(rng)};
    switch (kind(rng)) {
        case 0:
            p.x = b.loX;
            break;
        case 1:
            p.x = b.hiX;
            break;
        case 2:
            p.y = b.loY;
            break;
        case 3:
            p.y = b.hiY;
            break;
        default:
            break;
    }
    return p;
}

// Every prefix point and step of the chosen escape paths keeps the clearance
// from both blocks (when they are two clearances apart).
std::string PrefixClearanceFault(CPfdQuickRoute& engine, const Box& a, const Box& b, int c) {
    int k[2], xs[2][3], ys[2][3];
    engine.ChooseEscapePrefixes(k[0], xs[0], ys[0], k[1], xs[1], ys[1]);
    for (int w = 0; w < 2; ++w) {
        for (int i = 0; i < k[w]; ++i) {
            const int from = i > 0 ? i - 1 : i;
            for (const Box* box : {&a, &b}) {
                if (quickroutecheck::SegmentToBoxDistance(xs[w][from], ys[w][from], xs[w][i], ys[w][i],
                                                          *box) < c)
                    return "escape prefix " + std::to_string(w) + " point " + std::to_string(i) + " too near";
            }
        }
    }
    return "";
}

TEST(QuickRouteEngine, RandomRoutesAreProperAndEscapesKeepTheClearance) {
    const int seeds[] = {1, 7, 42, 2024};
    for (int seed : seeds) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> clearanceDist(0, 30);
        int routed = 0;
        for (int step = 0; step < 400; ++step) {
            const Box a = RandomBox(rng, 400);
            const Box b = RandomBox(rng, 400);
            const Pt p = RandomPortPoint(rng, a);
            const Pt q = RandomPortPoint(rng, b);
            const int c = clearanceDist(rng);
            const bool apart = quickroutecheck::BoxToBoxDistance(a, b) >= 2LL * c;
            CPfdQuickRoute engine = ReadyEngine(p, q, a, b, c);
            ASSERT_EQ(engine.routeReady, 1);
            std::ostringstream what;
            what << "seed " << seed << " step " << step << " ports " << p << " " << q << " boxes (" << a.loX
                 << ", " << a.loY << ")-(" << a.hiX << ", " << a.hiY << ") (" << b.loX << ", " << b.loY
                 << ")-(" << b.hiX << ", " << b.hiY << ") clearance " << c;
            if (apart) {
                EXPECT_EQ(PrefixClearanceFault(engine, a, b, c), "") << what.str();
            }
            int n = -7, x[12], y[12];
            engine.GetRoute(n, x, y);
            ASSERT_GE(n, 0);
            if (n == 0) continue;
            ++routed;
            const int minDistance = apart && c > 0 ? 1 : 0;
            EXPECT_EQ(quickroutecheck::RouteFault(n, x, y, p.x, p.y, q.x, q.y, a, b, minDistance), "")
                << what.str();
        }
        EXPECT_GT(routed, 100) << "seed " << seed;
    }
}

}  // namespace
