#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "GeometryDrawing.h"

using namespace pfdtest;

namespace {

using geometry_test::GeoDrawing;
using geometry_test::Pts;

// ---- Extents ------------------------------------------------------------------

TEST(DrawingExtents, EmptyDrawingGivesItsBoxInsideOut) {
    GeoDrawing d(10, 20, 110, 220);
    int lx = 0, ly = 0, hx = 0, hy = 0;
    d.GetDrawingExtents(lx, ly, hx, hy);
    EXPECT_EQ((std::vector<int>{lx, ly, hx, hy}), (std::vector<int>{110, 220, 10, 20}));
}

TEST(DrawingExtents, CoverBlockOuterBoxesAndStreamPoints) {
    GeoDrawing d;
    d.Block(50, 60, 10, 8);  // inner 45..55 x 56..64, outer 43..57 x 54..66
    d.Stream(Pts{{70, 30}, {70, 90}, {80, 90}});
    int lx = 0, ly = 0, hx = 0, hy = 0;
    d.GetDrawingExtents(lx, ly, hx, hy);
    EXPECT_EQ((std::vector<int>{lx, ly, hx, hy}), (std::vector<int>{43, 30, 80, 90}));
}

// Only paths of at most 256 vertices are read.
TEST(DrawingExtents, StreamOf257PointsIsSkipped) {
    for (int n : {256, 257}) {
        GeoDrawing d;
        Pts path;
        for (int i = 0; i + 1 < n; ++i) path.push_back({10 + i % 2, 10});
        path.push_back({500, 10});
        d.Stream(path, -1, -1, false);
        int lx = 0, ly = 0, hx = 0, hy = 0;
        d.GetDrawingExtents(lx, ly, hx, hy);
        EXPECT_EQ(hx, n == 256 ? 500 : 0) << n;
        EXPECT_EQ(lx, n == 256 ? 10 : 200) << n;
    }
}

// ---- Nearest ports --------------------------------------------------------------

struct PortFixture : ::testing::Test {
    GeoDrawing d;
    int blk = d.Block(100, 100, 40, 40);
    int portAt3 = d.Port(blk, 83, 100);   // distance 3 from (80, 100)
    int portAt5 = d.Port(blk, 80, 105);   // distance 5
    int portAlso3 = d.Port(blk, 80, 97);  // distance 3, listed after portAt3
};

TEST_F(PortFixture, NearestPortMustBeStrictlyNearerThanMaxDist) {
    int port = -9;
    EXPECT_EQ(d.GetIdNearestPort(blk, 80, 100, 3.0, port), 0);
    EXPECT_EQ(port, -9);
    EXPECT_EQ(d.GetIdNearestPort(blk, 80, 100, 3.0001, port), 1);
    EXPECT_EQ(port, portAt3);  // equally near: the first in the list wins
}

TEST_F(PortFixture, NearestPortOfInvalidOrPortlessBlockIsNone) {
    int port = -9;
    const int bare = d.Block(20, 20, 10, 10);
    for (int b : {-1, d.NumBlocks(), bare}) {
        EXPECT_EQ(d.GetIdNearestPort(b, 80, 100, 1e9, port), 0);
        EXPECT_EQ(port, -9);
    }
}

TEST_F(PortFixture, NearestPortByAuxIdsReportsZeroAuxIdAsFailure) {
    d.blockList[blk].auxBlkId = 7;
    d.portList[portAt3].auxPortId = 0;
    PfdAuxId aux = 99;
    EXPECT_EQ(d.GetIdNearestPort(PfdAuxId(7), 80, 100, 10.0, aux), 0);
    EXPECT_EQ(aux, 0u);
    d.portList[portAt3].auxPortId = 31;
    EXPECT_EQ(d.GetIdNearestPort(PfdAuxId(7), 80, 100, 10.0, aux), 1);
    EXPECT_EQ(aux, 31u);
    aux = 99;
    EXPECT_EQ(d.GetIdNearestPort(PfdAuxId(8), 80, 100, 10.0, aux), 0);
    EXPECT_EQ(aux, 99u);
}

// The second output is the port that was nearest just before the final one
// during the scan, in list order.
TEST(TwoNearestPorts, SecondIsThePreviousBestOfTheScan) {
    struct Case {
        std::vector<int> distances;  // of the ports, in list order
        int nearest, second;         // positions in the list, -1 for none
    } cases[] = {
        {{5, 3, 1}, 2, 1},
        {{1, 3, 5}, 0, -1},
        {{3, 5, 1}, 2, 0},
        {{2, 2}, 0, -1},
    };
    for (const Case& c : cases) {
        GeoDrawing d;
        const int blk = d.Block(100, 100, 40, 40);
        std::vector<int> ports;
        for (int dist : c.distances) ports.push_back(d.Port(blk, 80, 100 + dist));
        int nearest = -9, second = -9;
        EXPECT_EQ(d.GetIdsTwoNearestPorts(blk, 80, 100, nearest, second), 1);
        EXPECT_EQ(nearest, ports[c.nearest]);
        EXPECT_EQ(second, c.second == -1 ? -1 : ports[c.second]);
    }
}

TEST(TwoNearestPorts, CountsOnlyPortsNearerThanTheDrawingBound) {
    GeoDrawing d;  // bound: hiX + hiY = 400
    const int blk = d.Block(100, 100, 40, 40);
    int nearest = -9, second = -9;
    EXPECT_EQ(d.GetIdsTwoNearestPorts(blk, 80, 100, nearest, second), 1);  // no ports
    EXPECT_EQ(nearest, -1);
    EXPECT_EQ(second, -1);
    d.Port(blk, 80, 100);
    EXPECT_EQ(d.GetIdsTwoNearestPorts(blk, 80, 500, nearest, second), 1);  // exactly 400 away
    EXPECT_EQ(nearest, -1);
    nearest = second = -9;
    EXPECT_EQ(d.GetIdsTwoNearestPorts(-1, 80, 100, nearest, second), 0);
    EXPECT_EQ(nearest, -9);
    EXPECT_EQ(second, -9);
}

TEST_F(PortFixture, DistanceBetweenPortsUsesOriginalPoints) {
    double dist = -1;
    EXPECT_EQ(d.GetDistBetweenTwoPorts(portAt3, portAt5, dist), 1);
    EXPECT_DOUBLE_EQ(dist, 5.830951894845301);  // (83,100) to (80,105)
    for (int bad : {-1, d.NumPorts()}) {
        dist = -1;
        EXPECT_EQ(d.GetDistBetweenTwoPorts(portAt3, bad, dist), 0);
        EXPECT_EQ(d.GetDistBetweenTwoPorts(bad, portAt3, dist), 0);
        EXPECT_EQ(dist, -1);
    }
    d.blockList[blk].auxBlkId = 4;
    d.portList[portAt5].auxPortId = 50;
    d.portList[portAlso3].auxPortId = 30;
    EXPECT_EQ(d.GetDistBetweenTwoPorts(PfdAuxId(4), PfdAuxId(50), PfdAuxId(4), PfdAuxId(30), dist), 1);
    EXPECT_DOUBLE_EQ(dist, 8.0);
    EXPECT_EQ(d.GetDistBetweenTwoPorts(PfdAuxId(4), PfdAuxId(50), PfdAuxId(5), PfdAuxId(30), dist), 0);
}

TEST(DistanceBetweenPorts, ExtremeCoordinatesDoNotOverflow) {
    GeoDrawing d;
    const int blk = d.Block(100, 100, 40, 40);
    const int a = d.Port(blk, INT_MIN + 2, INT_MIN + 2);
    const int b = d.Port(blk, INT_MAX - 2, INT_MAX - 2);
    double dist = 0;
    EXPECT_EQ(d.GetDistBetweenTwoPorts(a, b, dist), 1);
    const double side = 4294967291.0;
    EXPECT_DOUBLE_EQ(dist, std::sqrt(2.0 * side * side));
}

// ---- Local ports ------------------------------------------------------------------

struct LocalPortFixture : ::testing::Test {
    GeoDrawing d;
    int left = d.Block(30, 100, 20, 20);
    int outA = d.Port(left, 40, 100);
    int outB = d.Port(left, 40, 104);
    int blk = d.Block(100, 100, 40, 40);
    int near = d.Port(blk, 80, 101);  // nearest to both A and B
    int far = d.Port(blk, 80, 120);
};

TEST_F(LocalPortFixture, SharedNearestFallsBackOnBsSecond) {
    // B's scan: near (at 3) comes first, so no second is recorded for B.
    int la = -9, lb = -9;
    EXPECT_EQ(d.GetNearestLocalPorts(outA, outB, blk, la, lb), 1);
    EXPECT_EQ(la, near);
    EXPECT_EQ(lb, -1);

    // With far listed first, B's scan records far before near.
    GeoDrawing e;
    const int l = e.Block(30, 100, 20, 20);
    const int a = e.Port(l, 40, 100), b = e.Port(l, 40, 104);
    const int blk2 = e.Block(100, 100, 40, 40);
    const int farFirst = e.Port(blk2, 80, 120);
    const int nearNext = e.Port(blk2, 80, 101);
    EXPECT_EQ(e.GetNearestLocalPorts(a, b, blk2, la, lb), 1);
    EXPECT_EQ(la, nearNext);
    EXPECT_EQ(lb, farFirst);
}

TEST_F(LocalPortFixture, OnlyOneValidOutsidePort) {
    int la = -9, lb = -9;
    EXPECT_EQ(d.GetNearestLocalPorts(outA, -1, blk, la, lb), 1);
    EXPECT_EQ(la, near);
    EXPECT_EQ(lb, -1);
    EXPECT_EQ(d.GetNearestLocalPorts(-1, outB, blk, la, lb), 1);
    EXPECT_EQ(la, -1);
    EXPECT_EQ(lb, near);
}

TEST_F(LocalPortFixture, BlockWithoutPortsGivesNoneForBoth) {
    const int bare = d.Block(100, 30, 20, 20);
    int la = -9, lb = -9;
    EXPECT_EQ(d.GetNearestLocalPorts(outA, outB, bare, la, lb), 1);
    EXPECT_EQ(la, -1);
    EXPECT_EQ(lb, -1);
}

TEST_F(LocalPortFixture, RefusedCasesWriteNothing) {
    GeoDrawing withStream = d;
    withStream.Stream(Pts{{80, 120}, {80, 150}}, far, -1);
    struct Case {
        GeoDrawing* drawing;
        int a, b, blk;
    } cases[] = {
        {&d, -1, d.NumPorts(), blk},  // neither outside port valid
        {&d, outA, outB, -1},         // invalid block
        {&d, outA, outB, d.NumBlocks()},
        {&withStream, outA, outB, blk},  // the block carries a stream
        {&d, near, outB, blk},           // A is one of the block's own ports
        {&d, outA, far, blk},            // B is one of the block's own ports
    };
    for (const Case& c : cases) {
        int la = -9, lb = -9;
        EXPECT_EQ(c.drawing->GetNearestLocalPorts(c.a, c.b, c.blk, la, lb), 0);
        EXPECT_EQ(la, -9);
        EXPECT_EQ(lb, -9);
    }
}

// ---- Local streams --------------------------------------------------------------

// The window around (10, 10) with w = h = 4 is x 8..12, y 8..12, borders out.
TEST(LocalStreams, CountOnlySegmentsStrictlyCrossingTheWindow) {
    struct Case {
        Pts path;
        bool counted;
    } cases[] = {
        {{{11, 0}, {11, 20}}, true},   {{{12, 0}, {12, 20}}, false},  // on the window's right border
        {{{8, 0}, {8, 20}}, false},                                   // on its left border
        {{{11, 12}, {11, 20}}, false},                                // only touches the top
        {{{11, 11}, {11, 20}}, true},  {{{11, 0}, {11, 8}}, false},   // only touches the bottom
        {{{0, 9}, {20, 9}}, true},     {{{0, 12}, {20, 12}}, false},
        {{{12, 9}, {20, 9}}, false},                                 // starts on the right border
        {{{11, 9}, {20, 9}}, true},    {{{9, 9}, {11, 11}}, false},  // diagonal: never indexed
    };
    for (const Case& c : cases) {
        GeoDrawing d;
        const int s = d.Stream(c.path);
        int n = -9, strs[256];
        EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 256, n, strs), c.counted ? 1 : 0) << c.path[0].x;
        EXPECT_EQ(n, c.counted ? 1 : 0);
        if (c.counted) {
            EXPECT_EQ(strs[0], s);
        }
    }
}

TEST(LocalStreams, OddAndNegativeWindowSizesTruncateTowardZero) {
    GeoDrawing d;
    d.Stream(Pts{{12, 0}, {12, 20}});
    int n = 0, strs[256];
    EXPECT_EQ(d.GetLocalStreams(10, 10, 5, 5, 256, n, strs), 0);  // half of 5 is 2: x = 12 is the border
    EXPECT_EQ(d.GetLocalStreams(10, 10, 6, 6, 256, n, strs), 1);
    EXPECT_EQ(d.GetLocalStreams(10, 10, -6, 6, 256, n, strs), 0);  // inverted window holds nothing
}

TEST(LocalStreams, IdsAscendingAndOnce) {
    GeoDrawing d;
    d.Stream(Pts{{50, 50}, {60, 50}});                                             // 0: elsewhere
    d.Stream(Pts{{0, 9}, {20, 9}});                                                // 1
    d.Stream(Pts{{9, 0}, {9, 20}, {11, 20}, {11, 0}, {0, 0}, {0, 11}, {20, 11}});  // 2: three times
    d.Stream(Pts{{10, 0}, {10, 20}});                                              // 3
    int n = 0, strs[256];
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 256, n, strs), 1);
    EXPECT_EQ(std::vector<int>(strs, strs + n), (std::vector<int>{1, 2, 3}));
}

// A caller that states a small capacity gets only that many ids and the full
// count.
TEST(LocalStreams, WritesNoMoreThanMaxStreams) {
    GeoDrawing d;
    for (int x : {9, 10, 11}) d.Stream(Pts{{x, 0}, {x, 20}});
    for (int cap : {0, -1, 2}) {
        std::vector<int> strs(4, -7);
        int n = -9;
        EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, cap, n, strs.data()), 1);
        EXPECT_EQ(n, 3);
        EXPECT_EQ(strs, cap == 2 ? (std::vector<int>{0, 1, -7, -7}) : (std::vector<int>{-7, -7, -7, -7}));
    }
    int n = -9;
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 0, n, static_cast<int*>(nullptr)), 1);  // counting only
    EXPECT_EQ(n, 3);
    n = -9;
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 1, n, static_cast<int*>(nullptr)), 0);
    EXPECT_EQ(n, -9);
}

TEST(LocalStreams, NothingFoundSetsCountToZero) {
    GeoDrawing d;
    int n = -9, strs[256];
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 256, n, strs), 0);
    EXPECT_EQ(n, 0);
    PfdAuxId aux[4];
    n = -9;
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 4, n, aux), 0);
    EXPECT_EQ(n, 0);
}

// The search holds 256 segment hits (a stream counts once per segment) and gives
// up at the next profile position it meets with the collection full.
TEST(LocalStreams, GiveUpAfter256SegmentHits) {
    struct Case {
        int hits;
        bool extraHorizontal;  // a segment scanned but not crossing the window
        int result;
    } cases[] = {{256, false, 1}, {257, false, 0}, {256, true, 0}};
    for (const Case& c : cases) {
        GeoDrawing d;
        Pts zigzag;
        for (int i = 0; i <= c.hits; ++i) zigzag.push_back({9, i % 2 == 0 ? 0 : 20});
        d.Stream(zigzag);
        if (c.extraHorizontal) d.Stream(Pts{{100, 10}, {110, 10}});
        int n = -9, strs[256] = {-7};
        EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 256, n, strs), c.result) << c.hits;
        EXPECT_EQ(n, c.result == 1 ? 1 : -9);
        EXPECT_EQ(strs[0], c.result == 1 ? 0 : -7);
    }
}

TEST(LocalStreams, AuxFormHandsBackAuxIdsAndTheFullCount) {
    GeoDrawing d;
    for (int x : {9, 10, 11}) d.Stream(Pts{{x, 0}, {x, 20}});
    d.streamList[0].auxStrId = 100;
    d.streamList[2].auxStrId = 300;
    PfdAuxId aux[4] = {7, 7, 7, 7};
    int n = -9;
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 2, n, aux), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ((std::vector<PfdAuxId>(aux, aux + 4)), (std::vector<PfdAuxId>{100, 0, 7, 7}));
}

// The query reads the segment index as it stands: a stream deleted without
// its segments is still reported, and its aux id reads 0.
TEST(LocalStreams, ReadTheSegmentIndexAsItStands) {
    GeoDrawing d;
    for (int x : {9, 11}) d.Stream(Pts{{x, 0}, {x, 20}});
    d.streamList[1].auxStrId = 200;
    d.DeleteStream(1);
    int n = -9, strs[256];
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 256, n, strs), 1);
    EXPECT_EQ(std::vector<int>(strs, strs + n), (std::vector<int>{0, 1}));
    PfdAuxId aux[2] = {7, 7};
    EXPECT_EQ(d.GetLocalStreams(10, 10, 4, 4, 2, n, aux), 1);
    EXPECT_EQ(aux[1], 0u);
}

// Windows reaching past the int range still find the segments inside them.
TEST(LocalStreams, WindowsBeyondTheIntRange) {
    GeoDrawing d;
    d.Stream(Pts{{INT_MAX - 1, 0}, {INT_MAX - 1, 20}});
    d.Stream(Pts{{INT_MIN + 1, 0}, {INT_MIN + 1, 20}});
    int n = 0, strs[256];
    EXPECT_EQ(d.GetLocalStreams(INT_MAX - 5, 10, INT_MAX, 4, 256, n, strs), 1);
    EXPECT_EQ(std::vector<int>(strs, strs + n), std::vector<int>{0});
    EXPECT_EQ(d.GetLocalStreams(INT_MIN + 5, 10, INT_MAX, 4, 256, n, strs), 1);
    EXPECT_EQ(std::vector<int>(strs, strs + n), std::vector<int>{1});
    EXPECT_EQ(d.GetLocalStreams(INT_MAX, 10, INT_MIN, 4, 256, n, strs), 0);  // inverted
}

// ---- Streams in a block's bounds ----------------------------------------------------

TEST(StreamInBlockBounds, SegmentBoxesCountWhenTheyTouchTheInnerBox) {
    struct Case {
        Pts path;
        int inBounds;
    } cases[] = {
        {{{40, 0}, {40, 200}}, 1},                  // through the block
        {{{60, 0}, {60, 200}}, 1},                  // along the high-x face
        {{{61, 0}, {61, 200}}, 0},                  // one unit beyond (inside the shell)
        {{{0, 70}, {40, 70}}, 1},                   // ends on the high-y face
        {{{0, 0}, {200, 200}}, 1},                  // diagonal: its bounding box covers the block
        {{{0, 71}, {0, 71}}, 0},                    // zero length, outside
        {{{50, 50}}, 0},                            // a single vertex
        {{}, 0},                                    // no vertices
        {{{0, 0}, {10, 0}, {50, 0}, {50, 30}}, 1},  // the last segment touches the bottom
    };
    for (const Case& c : cases) {
        GeoDrawing d;
        const int blk = d.Block(50, 50, 20, 40);  // inner box x 40..60, y 30..70
        const int s = d.Stream(c.path, -1, -1, false);
        EXPECT_EQ(d.IsStreamInBlockBounds(s, blk), c.inBounds) << c.path.size();
        EXPECT_EQ(d.IsStreamInBlockBounds(s, -1), 0);
        EXPECT_EQ(d.IsStreamInBlockBounds(-1, blk), 0);
    }
}

struct BlockStreamsFixture : ::testing::Test {
    GeoDrawing d;
    int blk = d.Block(50, 50, 20, 40);  // inner box x 40..60, y 30..70
    int port = d.Port(blk, 40, 50);
    int through0 = d.Stream(Pts{{45, 0}, {45, 200}}, -1, -1, false);
    int away = d.Stream(Pts{{100, 0}, {100, 200}}, -1, -1, false);
    int attached = d.Stream(Pts{{40, 50}, {0, 50}}, port, -1, false);
    int through3 = d.Stream(Pts{{0, 60}, {200, 60}}, -1, -1, false);
};

TEST_F(BlockStreamsFixture, AttachedStreamsAreThoseOfTheBlocksPorts) {
    EXPECT_EQ(d.IsStreamAttachedToBlock(attached, blk), 1);
    EXPECT_EQ(d.IsStreamAttachedToBlock(through0, blk), 0);
    EXPECT_EQ(d.IsStreamAttachedToBlock(-1, blk), 0);
    EXPECT_EQ(d.IsStreamAttachedToBlock(attached, -1), 0);
}

TEST(StreamAttachedToBlock, OnlyTheFirst256PortsAreExamined) {
    for (int before : {255, 256}) {
        GeoDrawing d;
        const int blk = d.Block(50, 50, 20, 40);
        for (int i = 0; i < before; ++i) d.Port(blk, 40, 50);
        const int last = d.Port(blk, 40, 50);
        const int s = d.Stream(Pts{{40, 50}, {0, 50}}, last, -1, false);
        EXPECT_EQ(d.IsStreamAttachedToBlock(s, blk), before == 255 ? 1 : 0) << before;
    }
}

TEST_F(BlockStreamsFixture, AllStreamsInBoundsInTableOrder) {
    struct Case {
        int maxStreams, excludeAttached, result;
        std::vector<int> found;
    } cases[] = {
        {16, 0, 1, {0, 2, 3}}, {16, 1, 1, {0, 3}},
        {2, 0, 1, {0, 2}},     {2, 1, 1, {0, 3}},  // the attached stream is skipped, not counted
        {1, 1, 1, {0}},        {0, 0, 0, {}},      // nothing stored
        {-3, 0, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> strs(4, -7);
        int n = -9;
        EXPECT_EQ(d.GetAllStreamsInBlockBounds(blk, c.maxStreams, n, strs.data(), c.excludeAttached),
                  c.result);
        ASSERT_EQ(n, static_cast<int>(c.found.size()));
        EXPECT_EQ(std::vector<int>(strs.begin(), strs.begin() + n), c.found);
        EXPECT_EQ(strs[n], -7);
    }
    int n = -9;
    EXPECT_EQ(d.GetAllStreamsInBlockBounds(-1, 4, n, static_cast<int*>(nullptr), 0), 0);
    EXPECT_EQ(n, -9);  // a null array: nothing done
    int strs[4];
    EXPECT_EQ(d.GetAllStreamsInBlockBounds(d.NumBlocks(), 4, n, strs, 0), 0);
    EXPECT_EQ(n, 0);
}

TEST_F(BlockStreamsFixture, AllStreamsInBoundsByAuxIds) {
    d.blockList[blk].auxBlkId = 5;
    d.streamList[through0].auxStrId = 10;
    d.streamList[through3].auxStrId = 13;
    PfdAuxId aux[4] = {7, 7, 7, 7};
    int n = -9;
    EXPECT_EQ(d.GetAllStreamsInBlockBounds(PfdAuxId(5), 4, n, aux, 1), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ((std::vector<PfdAuxId>(aux, aux + 4)), (std::vector<PfdAuxId>{10, 13, 7, 7}));
    n = -9;
    EXPECT_EQ(d.GetAllStreamsInBlockBounds(PfdAuxId(5), 0, n, aux, 1), 0);
    EXPECT_EQ(d.GetAllStreamsInBlockBounds(PfdAuxId(6), 4, n, aux, 1), 0);
    EXPECT_EQ(n, -9);
    d.streamList[through0].auxStrId = 0;
    EXPECT_EQ(d.GetAllStreamsInBlockBounds(PfdAuxId(5), 1, n, aux, 0), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(aux[0], 0u);
}

// ---- Nearest points --------------------------------------------------------------

TEST(NearestPoint, OnSegmentIsTheFootOrTheNearerEnd) {
    struct Case {
        int px, py, x1, y1, x2, y2;
        int result, nx, ny;
    } cases[] = {
        {5, 7, 10, 0, 10, 20, 1, 10, 7},    // foot of the perpendicular
        {5, 30, 10, 0, 10, 20, 1, 10, 20},  // beyond the high end
        {5, -4, 10, 20, 10, 0, 1, 10, 0},   // beyond the low end, ends reversed
        {7, 5, 0, 10, 20, 10, 1, 7, 10},    // horizontal
        {-3, 5, 20, 10, 0, 10, 1, 0, 10},  {5, 5, 0, 0, 10, 10, 0, -9, -9},  // diagonal
        {5, 5, 3, 3, 3, 3, 0, -9, -9},                                       // zero length
    };
    GeoDrawing d;
    for (const Case& c : cases) {
        int nx = -9, ny = -9;
        EXPECT_EQ(d.GetNearestPointOnSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, nx, ny), c.result);
        EXPECT_EQ(nx, c.nx);
        EXPECT_EQ(ny, c.ny);
    }
}

TEST(NearestPoint, OnStreamEarlierSegmentWinsTies) {
    GeoDrawing d;
    const int s = d.Stream(Pts{{10, 10}, {10, 30}, {30, 30}, {30, 10}}, -1, -1, false);
    int nx = -9, ny = -9;
    EXPECT_EQ(d.GetNearestPointOnStream(s, 20, 20, nx, ny), 1);  // 10 from all three
    EXPECT_EQ(nx, 10);
    EXPECT_EQ(ny, 20);
    EXPECT_EQ(d.GetNearestPointOnStream(s, 25, 29, nx, ny), 1);
    EXPECT_EQ(nx, 25);
    EXPECT_EQ(ny, 30);
}

TEST(NearestPoint, OnStreamFailsOutsideTheDrawingAndForBadStreams) {
    GeoDrawing d;
    const int s = d.Stream(Pts{{10, 10}, {10, 30}}, -1, -1, false);
    const int diagonal = d.Stream(Pts{{10, 10}, {30, 30}}, -1, -1, false);
    Pts longPath;
    for (int i = 0; i < 257; ++i) longPath.push_back({10 + i % 2, 10});
    const int tooLong = d.Stream(longPath, -1, -1, false);
    struct Case {
        int str, x, y;
    } cases[] = {{s, 0, 20},         {s, 20, 200},     {s, -5, 20}, {-1, 20, 20}, {d.NumStreams(), 20, 20},
                 {diagonal, 20, 20}, {tooLong, 20, 20}};
    for (const Case& c : cases) {
        int nx = -9, ny = -9;
        EXPECT_EQ(d.GetNearestPointOnStream(c.str, c.x, c.y, nx, ny), 0);
        EXPECT_EQ(nx, -9);
        EXPECT_EQ(ny, -9);
    }
}

// The point must be nearer than the sum of the drawing's high extents.
TEST(NearestPoint, OnStreamBeyondTheBoundIsNotFound) {
    GeoDrawing d(0, 0, 20, 20);  // bound 40
    const int s = d.Stream(Pts{{100, 10}, {100, 30}}, -1, -1, false);
    int nx = -9, ny = -9;
    EXPECT_EQ(d.GetNearestPointOnStream(s, 10, 10, nx, ny), 0);  // 90 away
    const int t = d.Stream(Pts{{50, 10}, {50, 30}}, -1, -1, false);
    EXPECT_EQ(d.GetNearestPointOnStream(t, 10, 10, nx, ny), 0);  // exactly 40 away
    const int u = d.Stream(Pts{{49, 10}, {49, 30}}, -1, -1, false);
    EXPECT_EQ(d.GetNearestPointOnStream(u, 10, 10, nx, ny), 1);
    EXPECT_EQ(nx, 49);
}

// ---- Lengths along a stream ----------------------------------------------------

TEST(StreamLength, TotalCountsOnlyAxisParallelSegments) {
    struct Case {
        Pts path;
        int len;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}}, 20},
        {{{0, 0}, {10, 10}, {10, 20}}, 10},  // the diagonal adds nothing
        {{{5, 5}, {5, 5}}, 0},
        {{{5, 5}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        GeoDrawing d;
        const int s = d.Stream(c.path, -1, -1, false);
        int len = -9;
        EXPECT_EQ(d.GetTotalStreamLength(s, len), 1);
        EXPECT_EQ(len, c.len);
    }
    GeoDrawing d;
    int len = -9;
    EXPECT_EQ(d.GetTotalStreamLength(0, len), 0);
    EXPECT_EQ(len, -9);
}

TEST(StreamLength, SaturatesInsteadOfOverflowing) {
    GeoDrawing d;
    const int s = d.Stream(Pts{{0, INT_MIN}, {0, INT_MAX}, {0, INT_MIN}}, -1, -1, false);
    int len = 0;
    EXPECT_EQ(d.GetTotalStreamLength(s, len), 1);
    EXPECT_EQ(len, INT_MAX);
}

// The walk stops at the first vertex sharing an x or a y with the point.  The
// drawing reaches below 0 so that the paths lie strictly inside it.
TEST(StreamLength, UntilPointStopsAtFirstVertexSharingACoordinate) {
    struct Case {
        Pts path;
        int x, y, result, len;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, 10, 1, 10},  // stops at the source, whose x is 0
        {{{0, 0}, {10, 0}, {10, 10}}, 10, 4, 1, 14},
        {{{0, 0}, {10, 0}, {10, 10}}, 5, 0, 1, 5},
        {{{0, 0}, {10, 0}, {10, 10}}, 20, 10, 0, -9},  // only the last vertex matches
        {{{0, 0}, {10, 0}, {10, 10}}, 20, 20, 0, -9},
        {{{0, 0}, {10, 0}}, -50, 0, 0, -9},  // the point is on the drawing border
    };
    for (const Case& c : cases) {
        GeoDrawing d(-50, -50, 200, 200);
        const int s = d.Stream(c.path, -1, -1, false);
        int len = -9;
        EXPECT_EQ(d.GetStreamLengthUntilPoint(s, c.x, c.y, len), c.result) << c.x << "," << c.y;
        EXPECT_EQ(len, c.len);
    }
}

// Along the path (0, 0), (10, 0), (10, 10) of length 20.
TEST(NearStreamEnd, HalfwayIsNearNeitherEnd) {
    struct Case {
        int x, y, maxLen, source, sink;
    } cases[] = {
        {10, 4, -1, 0, 1},                                       // on the path, 14 along
        {15, 4, 7, 0, 1},                                        // nearest (10, 4): 6 from the sink
        {15, 4, 6, 0, 0},  {2, 2, -1, 1, 0},                     // nearest (2, 0): 2 along
        {2, 2, 2, 0, 0},   {2, 2, 3, 1, 0},  {14, 0, -1, 0, 0},  // nearest (10, 0): exactly halfway
    };
    for (const Case& c : cases) {
        GeoDrawing d(-50, -50, 200, 200);
        const int s = d.Stream(Pts{{0, 0}, {10, 0}, {10, 10}}, -1, -1, false);
        EXPECT_EQ(d.IsPointNearStreamSource(s, c.x, c.y, c.maxLen), c.source) << c.x << "," << c.maxLen;
        EXPECT_EQ(d.IsPointNearStreamSink(s, c.x, c.y, c.maxLen), c.sink) << c.x << "," << c.maxLen;
    }
}

TEST(NearStreamEnd, NearestPointOnTheBorderIsNearNeither) {
    GeoDrawing d;
    const int s = d.Stream(Pts{{0, 10}, {0, 100}, {50, 100}}, -1, -1, false);
    EXPECT_EQ(d.IsPointNearStreamSource(s, 5, 20, -1), 0);
    EXPECT_EQ(d.IsPointNearStreamSink(s, 5, 20, -1), 0);
    EXPECT_EQ(d.IsPointNearStreamSink(s, 40, 95, -1), 1);
}

// On a drawing spanning int's range a path can be longer than an int holds;
// the ends are still told apart by the exact lengths.
TEST(NearStreamEnd, PathsLongerThanAnIntStillTellTheEndsApart) {
    GeoDrawing d(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    const int far = 2000000000;
    // Three runs of 4e9 across the drawing: total 12e9 + 20.
    const int s =
        d.Stream(Pts{{-far, 0}, {far, 0}, {far, 10}, {-far, 10}, {-far, 20}, {far, 20}}, -1, -1, false);
    struct Case {
        int x, y, source, sink;
    } cases[] = {
        {1900000000, 1, 1, 0},   // nearest (1.9e9, 0): 3.9e9 along
        {1900000000, 19, 0, 1},  // nearest (1.9e9, 20): 1e8 before the sink
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.IsPointNearStreamSource(s, c.x, c.y, -1), c.source) << c.y;
        EXPECT_EQ(d.IsPointNearStreamSink(s, c.x, c.y, -1), c.sink) << c.y;
    }
}

TEST(NearStreamEnd, AuxFormsFindTheStreamByItsAuxId) {
    GeoDrawing d;
    d.Stream(Pts{{50, 50}, {60, 50}}, -1, -1, false);
    const int s = d.Stream(Pts{{1, 1}, {11, 1}, {11, 11}}, -1, -1, false);
    d.streamList[s].auxStrId = 42;
    EXPECT_EQ(d.IsPointNearStreamSink(PfdAuxId(42), 15, 4, -1), 1);
    EXPECT_EQ(d.IsPointNearStreamSource(PfdAuxId(42), 3, 3, -1), 1);
    EXPECT_EQ(d.IsPointNearStreamSource(PfdAuxId(43), 3, 3, -1), 0);
    EXPECT_EQ(d.IsPointNearStreamSink(-1, 15, 4, -1), 0);
}

}  // namespace
