// The geometry queries against brute force on random drawings: streams are
// added and deleted at random, the segment index is kept in step, and after
// every step the window and nearest-point queries must agree with a scan of
// everything there is.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "GeometryDrawing.h"
#include "Invariants.h"

using namespace pfdtest;

namespace {

using geometry_test::GeoDrawing;
using geometry_test::Pt;
using geometry_test::Pts;

int Uniform(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Mostly orthogonal paths inside the drawing, with the odd diagonal step and
// repeated vertex.
Pts RandomPath(std::mt19937& rng) {
    // The path starts at a random point and has one to nine vertices in all, so a single-point
    // path can occur.
    Pts path{{Uniform(rng, 1, 99), Uniform(rng, 1, 99)}};
    const int n = Uniform(rng, 1, 9);
    for (int i = 1; i < n; ++i) {
        Pt next = path.back();
        // Kinds 0 to 4 make a vertical step and 5 to 8 a horizontal one. Kind 9 jumps half the
        // time to any point, which is usually diagonal, and otherwise repeats the last vertex. A
        // step that redraws the same coordinate also repeats the vertex.
        const int kind = Uniform(rng, 0, 9);
        if (kind < 5)
            next.y = Uniform(rng, 1, 99);
        else if (kind < 9)
            next.x = Uniform(rng, 1, 99);
        else if (kind == 9 && Uniform(rng, 0, 1) == 0)
            next = {Uniform(rng, 1, 99), Uniform(rng, 1, 99)};
        path.push_back(next);
    }
    return path;
}

// The set keeps stream ids distinct and ascending, which is the order the query's output is
// compared in.
struct LocalStreamsAnswer {
    int hits = 0;  // qualifying segments, a stream counted once per segment
    std::set<int> strs;
};

// Every indexed segment, with the window's strict comparisons.
LocalStreamsAnswer ScanAllSegments(GeoDrawing& d, int x, int y, int w, int h) {
    // Half-sizes use integer division, so w = 5 gives the open span (x - 2, x + 2). A negative w
    // or h makes lo exceed hi, so nothing qualifies.
    const long long loX = static_cast<long long>(x) - w / 2, hiX = static_cast<long long>(x) + w / 2;
    const long long loY = static_cast<long long>(y) - h / 2, hiY = static_cast<long long>(y) + h / 2;
    LocalStreamsAnswer a;
    for (int i = 0; i < d.numVertSegs; ++i) {
        const CPfdSegment& s = d.vertSegList[i];
        // A segment qualifies when its span overlaps the open window span and its fixed coordinate
        // lies strictly inside. A segment from y 0 to 10 with loY = 10 does not qualify.
        if (s.loCoord < hiY && s.hiCoord > loY && loX < s.fixedCoord && s.fixedCoord < hiX) {
            ++a.hits;
            a.strs.insert(s.strId);
        }
    }
    for (int i = 0; i < d.numHorizSegs; ++i) {
        const CPfdSegment& s = d.horizSegList[i];
        if (s.loCoord < hiX && s.hiCoord > loX && loY < s.fixedCoord && s.fixedCoord < hiY) {
            ++a.hits;
            a.strs.insert(s.strId);
        }
    }
    return a;
}

void ExpectLocalStreamsMatchScan(GeoDrawing& d, int x, int y, int w, int h) {
    const LocalStreamsAnswer want = ScanAllSegments(d, x, y, w, h);
    // Exactly 256 hits is skipped because the query may or may not give up at that count.
    if (want.hits == 256)
        return;  // whether a full collection gives up depends on what the profile walk meets
    // The sentinel -9 shows whether the query wrote n at all.
    int n = -9, strs[256];
    const int result = d.GetLocalStreams(x, y, w, h, 256, n, strs);
    // Past capacity the query fails and leaves n untouched.
    if (want.hits > 256) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(n, -9);
        return;
    }
    // The result is 1 only when at least one stream was found. The ids must come back deduplicated
    // and ascending.
    EXPECT_EQ(result, want.strs.empty() ? 0 : 1);
    ASSERT_EQ(n, static_cast<int>(want.strs.size()));
    EXPECT_EQ(std::vector<int>(strs, strs + n), std::vector<int>(want.strs.begin(), want.strs.end()))
        << "window " << x << "," << y << " " << w << "x" << h;
}

// Every axis-parallel segment of the stored path, nearest by exact squared
// distance, the first of equals kept; nothing when the drawing's bound is not
// beaten.
void ExpectNearestPointMatchesScan(GeoDrawing& d, int str, int x, int y) {
    const CPfdStream& s = d.streamList[str];
    // The drawing's edges themselves count as out of range.
    const bool inRange = d.loX < x && x < d.hiX && d.loY < y && y < d.hiY;
    long long bestSq = -1;
    int bx = 0, by = 0;
    for (int i = 0; i + 1 < s.numPoints; ++i) {
        const int x1 = s.xCoords[i], y1 = s.yCoords[i], x2 = s.xCoords[i + 1], y2 = s.yCoords[i + 1];
        int qx = 0, qy = 0;
        // Zero-length and diagonal segments are skipped, so a stream with none of either kind
        // expects no result.
        if (x1 == x2 && y1 != y2) {
            qx = x1;
            // Projection example: for a segment at x = 5 from y = 10 to 20, the query (8, 25)
            // clamps to (5, 20), giving a squared distance of 9 + 25 = 34.
            qy = std::clamp(y, std::min(y1, y2), std::max(y1, y2));
        } else if (y1 == y2 && x1 != x2) {
            qx = std::clamp(x, std::min(x1, x2), std::max(x1, x2));
            qy = y1;
        } else {
            continue;
        }
        const long long sq = 1LL * (qx - x) * (qx - x) + 1LL * (qy - y) * (qy - y);
        // The strict comparison keeps the first of equally near segments.
        if (bestSq < 0 || sq < bestSq) {
            bestSq = sq;
            bx = qx;
            by = qy;
        }
    }
    // In the 100 by 100 drawing the bound is 200, squared 40000. This is above any squared
    // distance between in-drawing points, which is at most 20000.
    const long long bound = static_cast<long long>(d.hiX) + d.hiY;
    const bool found = inRange && bestSq >= 0 && bestSq < bound * bound;
    int nx = -9, ny = -9;
    EXPECT_EQ(d.GetNearestPointOnStream(str, x, y, nx, ny), found ? 1 : 0) << x << "," << y;
    EXPECT_EQ(nx, found ? bx : -9);
    EXPECT_EQ(ny, found ? by : -9);
}

class GeometryAgainstBruteForce : public ::testing::TestWithParam<unsigned> {};

TEST_P(GeometryAgainstBruteForce, AfterRandomAddsAndDeletes) {
    // Each seed gives a reproducible sequence of 300 steps. About three in ten steps delete a
    // stream whenever one exists.
    std::mt19937 rng(GetParam());
    GeoDrawing d(0, 0, 100, 100);
    for (int step = 0; step < 300; ++step) {
        if (d.NumStreams() > 0 && Uniform(rng, 0, 9) < 3) {
            const int s = Uniform(rng, 0, d.NumStreams() - 1);
            d.DeleteStreamWithSegments(s);
        } else {
            d.Stream(RandomPath(rng));
        }
        ASSERT_TRUE(DrawingInvariantsHold(d)) << "step " << step;

        // Windows may reach past the drawing and may have negative sizes.
        for (int q = 0; q < 4; ++q)
            ExpectLocalStreamsMatchScan(d, Uniform(rng, -5, 105), Uniform(rng, -5, 105), Uniform(rng, -4, 60),
                                        Uniform(rng, -4, 60));
        if (d.NumStreams() > 0) {
            for (int q = 0; q < 4; ++q)
                ExpectNearestPointMatchesScan(d, Uniform(rng, 0, d.NumStreams() - 1), Uniform(rng, -2, 102),
                                              Uniform(rng, -2, 102));
        }
        // The run stops at the first step with a failure and reports its seed.
        if (HasFailure()) FAIL() << "seed " << GetParam() << " step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeometryAgainstBruteForce, ::testing::Values(1u, 2u, 3u, 17u));

// The nearest port among a block's ports in list order against a scan of them.
TEST(NearestPortAgainstBruteForce, RandomPortsAndPoints) {
    std::mt19937 rng(5);
    for (int round = 0; round < 40; ++round) {
        GeoDrawing d;
        // Ports go anywhere in 60 to 140, on or off the block's edge.
        const int blk = d.Block(100, 100, 60, 60);
        const int n = Uniform(rng, 0, 12);
        for (int i = 0; i < n; ++i) d.Port(blk, Uniform(rng, 60, 140), Uniform(rng, 60, 140));
        for (int q = 0; q < 10; ++q) {
            const int x = Uniform(rng, 0, 200), y = Uniform(rng, 0, 200);
            // maxDist is a whole number from 0 to 80. With 0 nothing can be found, since the
            // comparison is strict.
            const double maxDist = Uniform(rng, 0, 80);
            long long bestSq = -1;
            int want = -1;
            for (int j = 0; j < d.NumBlkPorts(blk); ++j) {
                const CPfdPort& p = d.portList[d.BlkPortID(blk, j)];
                const long long sq =
                    1LL * (p.origX - x) * (p.origX - x) + 1LL * (p.origY - y) * (p.origY - y);
                // Ports are scanned in the block's list order, and the strict comparison keeps the
                // first of equals.
                if (want == -1 || sq < bestSq) bestSq = sq, want = d.BlkPortID(blk, j);
            }
            const bool found = want != -1 && static_cast<double>(bestSq) < maxDist * maxDist;
            int port = -9;
            EXPECT_EQ(d.GetIdNearestPort(blk, x, y, maxDist, port), found ? 1 : 0);
            EXPECT_EQ(port, found ? want : -9);
            int nearest = -9, second = -9;
            // This expects 1 for every block. When the block has no ports, nearest is expected to
            // be -1, the initial value of want.
            EXPECT_EQ(d.GetIdsTwoNearestPorts(blk, x, y, nearest, second), 1);
            EXPECT_EQ(nearest, want);
        }
    }
}

}  // namespace
