// What every clear route must satisfy, checked from the drawing's records
// alone, and the small random drawings the clear router's tests route in.
#ifndef PFD_CLEAR_ROUTE_CHECKS_H
#define PFD_CLEAR_ROUTE_CHECKS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "TestDrawing.h"

namespace pfdtest::clearcheck {

struct Box {
    long long loX, loY, hiX, hiY;
};

// One end of a request: a point; for a port also its outward direction
// (0 +x, 1 -x, 2 +y, 3 -y) and its block, else -1 and -1.
struct End {
    long long x, y;
    int dir;
    int block;
};

struct Route {
    std::vector<long long> x, y;
};

inline int OutwardDir(int side) {
    return side == -10 ? 1 : side == -11 ? 2 : side == -12 ? 0 : side == -13 ? 3 : -1;
}

inline End PortEnd(TestDrawing& d, int port) {
    const CPfdPort& p = d.portList[port];
    return End{p.surfX, p.surfY, OutwardDir(p.portSide), p.parentBlkId};
}

// The blocks' inner boxes, then the keep-out boxes.
inline std::vector<Box> Boxes(TestDrawing& d, const std::vector<Box>& keepOuts) {
    std::vector<Box> boxes;
    for (int b = 0; b < d.numBlocks; ++b) {
        const CPfdBlock& k = d.blockList[b];
        boxes.push_back(Box{std::min(k.inLoX, k.inHiX), std::min(k.inLoY, k.inHiY),
                            std::max(k.inLoX, k.inHiX), std::max(k.inLoY, k.inHiY)});
    }
    boxes.insert(boxes.end(), keepOuts.begin(), keepOuts.end());
    return boxes;
}

// The direction from a to b of an axis-parallel segment, -1 otherwise.
inline int DirOf(long long ax, long long ay, long long bx, long long by) {
    if (ay == by && bx > ax) return 0;
    if (ay == by && bx < ax) return 1;
    if (ax == bx && by > ay) return 2;
    if (ax == bx && by < ay) return 3;
    return -1;
}

// The rules of a route between two ends, among boxes, inside a frame.
inline ::testing::AssertionResult RouteObeysRules(const Route& r, const End& a, const End& b,
                                                  const std::vector<Box>& boxes, const Box& frame) {
    const size_t n = r.x.size();
    if (n < 2 || r.y.size() != n) return ::testing::AssertionFailure() << "fewer than two points";
    if (r.x[0] != a.x || r.y[0] != a.y || r.x[n - 1] != b.x || r.y[n - 1] != b.y)
        return ::testing::AssertionFailure() << "does not start and end where asked";
    int prev = -1;
    for (size_t k = 0; k + 1 < n; ++k) {
        const long long x0 = r.x[k], y0 = r.y[k], x1 = r.x[k + 1], y1 = r.y[k + 1];
        const int d = DirOf(x0, y0, x1, y1);
        if (d < 0) return ::testing::AssertionFailure() << "segment " << k << " not orthogonal or empty";
        if (prev >= 0 && d / 2 == prev / 2)
            return ::testing::AssertionFailure() << "segments collinear at " << k;
        prev = d;
        if (k == 0 && a.dir >= 0 && d != a.dir)
            return ::testing::AssertionFailure() << "does not leave its face";
        if (k + 2 == n && b.dir >= 0 && d != (b.dir ^ 1))
            return ::testing::AssertionFailure() << "does not enter its face";
        const long long lx = std::min(x0, x1), hx = std::max(x0, x1), ly = std::min(y0, y1),
                        hy = std::max(y0, y1);
        if (lx < frame.loX || hx > frame.hiX || ly < frame.loY || hy > frame.hiY)
            return ::testing::AssertionFailure() << "segment " << k << " leaves the group";
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& q = boxes[i];
            // A segment meets an open interior when it lies strictly inside the
            // box across its axis and overlaps it along its axis.
            const bool meetsOpen =
                ly == hy ? q.loY < ly && ly < q.hiY && std::max(lx, q.loX) < std::min(hx, q.hiX)
                         : q.loX < lx && lx < q.hiX && std::max(ly, q.loY) < std::min(hy, q.hiY);
            if (meetsOpen) return ::testing::AssertionFailure() << "segment " << k << " enters box " << i;
            // The ends' own blocks, closed, may be touched only at the end on them.
            for (const End* e : {&a, &b}) {
                if (e->block != static_cast<int>(i)) continue;
                const long long ix0 = std::max(lx, q.loX), ix1 = std::min(hx, q.hiX);
                const long long iy0 = std::max(ly, q.loY), iy1 = std::min(hy, q.hiY);
                if (ix0 > ix1 || iy0 > iy1) continue;
                const bool single = ix0 == ix1 && iy0 == iy1;
                const bool atEnd =
                    single && ((k == 0 && ix0 == a.x && iy0 == a.y && a.block == e->block) ||
                               (k + 2 == n && ix0 == b.x && iy0 == b.y && b.block == e->block));
                if (!atEnd)
                    return ::testing::AssertionFailure() << "segment " << k << " touches its own block " << i;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The route, its ends and the boxes, for a failure message.
inline std::string Describe(const Route& r, const End& a, const End& b, const std::vector<Box>& boxes) {
    std::ostringstream o;
    o << "route";
    for (size_t k = 0; k < r.x.size(); ++k) o << " (" << r.x[k] << "," << r.y[k] << ")";
    for (const End* e : {&a, &b})
        o << "\nend (" << e->x << "," << e->y << ") dir " << e->dir << " block " << e->block;
    for (size_t i = 0; i < boxes.size(); ++i)
        o << "\nbox " << i << ": " << boxes[i].loX << "," << boxes[i].loY << " - " << boxes[i].hiX << ","
          << boxes[i].hiY;
    return o.str();
}

// A small random drawing: blocks with disjoint inner boxes (touching
// allowed), two ports on each block's faces, and random stored segments.
struct RandomDrawing {
    int size, shell;
    std::vector<int> ports;
};

inline RandomDrawing Populate(TestDrawing& d, std::mt19937& rng, int size, int numBlocks, int numSegs) {
    RandomDrawing out{size, d.masterShellThickness, {}};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int tries = 0; tries < 200 && d.numBlocks < numBlocks; ++tries) {
        const int w = 2 * pick(2, size / 8), h = 2 * pick(2, size / 8);
        const int cx = pick(w / 2 + 1, size - w / 2 - 1), cy = pick(h / 2 + 1, size - h / 2 - 1);
        bool clear = true;
        for (int b = 0; b < d.numBlocks; ++b) {
            const CPfdBlock& k = d.blockList[b];
            if (cx - w / 2 < k.inHiX && cx + w / 2 > k.inLoX && cy - h / 2 < k.inHiY && cy + h / 2 > k.inLoY)
                clear = false;
        }
        if (!clear) continue;
        d.AddNewBlock(0, cx, cy, w, h);
        const CPfdBlock& k = d.blockList[d.numBlocks - 1];
        for (int p = 0; p < 2; ++p) {
            const int side = -10 - pick(0, 3);
            const int along = side == -10 || side == -12 ? pick(k.inLoY, k.inHiY) : pick(k.inLoX, k.inHiX);
            const int x = side == -10 ? k.inLoX : side == -12 ? k.inHiX : along;
            const int y = side == -13 ? k.inLoY : side == -11 ? k.inHiY : along;
            d.AddNewPort(d.numBlocks - 1, 0, side, x, y);
            out.ports.push_back(d.numPorts - 1);
        }
    }
    for (int s = 0; s < numSegs; ++s) {
        const int a = pick(1, size - 1), b = pick(1, size - 1), c = pick(1, size - 1);
        if (a == b) continue;
        if (pick(0, 1))
            d.AddNewStreamSegment(s, c, a, c, b);
        else
            d.AddNewStreamSegment(s, a, c, b, c);
    }
    return out;
}

}  // namespace pfdtest::clearcheck

#endif
