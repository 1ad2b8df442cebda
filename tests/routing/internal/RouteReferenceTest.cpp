// The routed-line search against a plain reading of its rules: lines kept in
// vectors and found by a linear scan, reached nodes in a std::set, open paths
// in a std::multimap keyed by cost (equal keys stay in insertion order), every
// path copied whole.  The library's search (windows bisected, a heap, a pool,
// interval rows, the last move extending the path in place) must give the
// same answer and the same points for every request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "../RoutingFixture.h"
#include "OrbUtil.h"
#include "routing/PfdRouteGrid.h"

namespace {

int RoundUp(int v, int step) { return COrbUtil::GetMultipleAtOrAbove(v, step); }
int RoundDown(int v, int step) { return COrbUtil::GetMultipleAtOrBelow(v, step); }

// The lines of one axis.
struct PlainAxis {
    int o, f, P;
    int loLine, hiLine;
    bool twoWindows;
    std::vector<int> lines1, lines2;
    int extra1, extra2;

    PlainAxis(int lo, int hi, int spacing, int start, int end) : twoWindows(false), extra1(0), extra2(0) {
        f = spacing / 4;
        P = 2 * f;
        o = P;
        loLine = RoundUp(lo + P, P);
        hiLine = RoundDown(hi - P, P);
        std::set<int> keySet{start - o, start, start + o, end - o, end, end + o};
        const std::vector<int> keys(keySet.begin(), keySet.end());
        const int a = std::min(start, end), b = std::max(start, end);
        if (std::abs(start - end) <= 8 * o) {
            extra1 = Window(keys, a, b, lines1);
        } else {
            twoWindows = true;
            extra1 = Window(keys, a, a, lines1);
            extra2 = Window(keys, b, b, lines2);
        }
    }

    // Generates the window's lines; returns its extra lines.
    int Window(const std::vector<int>& keys, int a, int b, std::vector<int>& lines) const {
        const int wlo = std::max(loLine, RoundUp(a - 4 * o, P));
        const int whi = std::min(hiLine, RoundDown(b + 4 * o, P));
        size_t i = 0;
        bool prevJump = false;
        for (int v = wlo; v <= whi;) {
            lines.push_back(v);
            bool jump = false;
            if (i < keys.size() && keys[i] <= v) {
                ++i;
            } else if (i < keys.size() && keys[i] - o <= v) {
                v = keys[i++];
                jump = true;
            }
            if (!jump) v = RoundUp(prevJump ? v + f + 1 : v + 1, f);
            prevJump = jump;
        }
        return static_cast<int>(lines.size()) - ((whi - wlo) / P + 1);
    }

    enum Region { kNone, kBelow, kWindow1, kBetween, kWindow2, kAbove };
    Region RegionOf(int v, bool upward) const {
        auto in = [&](int lo, int hi) { return upward ? lo <= v && v < hi : lo < v && v <= hi; };
        if (lines1.empty()) return kNone;
        if (in(loLine, lines1.front())) return kBelow;
        if (in(lines1.front(), lines1.back())) return kWindow1;
        if (!twoWindows) return in(lines1.back(), hiLine) ? kBetween : kNone;
        if (lines2.empty()) return kNone;
        if (in(lines1.back(), lines2.front())) return kBetween;
        if (in(lines2.front(), lines2.back())) return kWindow2;
        return in(lines2.back(), hiLine) ? kAbove : kNone;
    }
    static int Find(const std::vector<int>& lines, int v) {
        for (size_t k = 0; k < lines.size(); ++k)
            if (lines[k] == v) return static_cast<int>(k);
        return -1;
    }
    bool Next(int v, int dir, int& next) const {
        const Region r = RegionOf(v, dir > 0);
        if (r != kWindow1 && r != kWindow2) {
            next = v + dir * P;
            return true;
        }
        const std::vector<int>& lines = r == kWindow1 ? lines1 : lines2;
        const int k = Find(lines, v);
        if (k < 0) return false;
        next = lines[k + dir];
        return true;
    }
    bool Index(int v, int& index) const {
        const int coarse = (v - loLine) / P;
        switch (v == loLine ? kBelow : RegionOf(v, false)) {
            case kBelow:
                index = coarse;
                return true;
            case kBetween:
                index = coarse + extra1;
                return true;
            case kAbove:
                index = coarse + extra1 + extra2;
                return true;
            case kWindow1: {
                const int k = Find(lines1, v);
                index = (lines1.front() - loLine) / P + k;
                return k >= 0;
            }
            case kWindow2: {
                const int k = Find(lines2, v);
                index = (lines2.front() - loLine) / P + extra1 + k;
                return k >= 0;
            }
            case kNone:
                break;
        }
        return false;
    }
};

struct PlainPath {
    std::vector<std::pair<int, int>> points;
    int length = 0, str = 0, blk = 0, bend = 0, total = 0;
};

class PlainSearch {
public:
    PlainSearch(CPfdDrawing& drawing, CPfdGroup& group, int sx, int sy, int ex, int ey)
        : d(drawing), g(group), endX(ex), endY(ey), start(sx, sy) {}

    // 1 and the route's points, or 0.
    int Run(std::vector<std::pair<int, int>>& route) {
        const int o = 2 * (g.shellThickness / 4);
        const auto inside = [o](int v, int lo, int hi) { return lo + 2 * o < v && v < hi - 2 * o; };
        if (o < 1 || start == std::make_pair(endX, endY) || !(g.loX < g.hiX - 4 * o && g.loY < g.hiY - 4 * o))
            return 0;
        if (!inside(start.first, g.loX, g.hiX) || !inside(endX, g.loX, g.hiX) ||
            !inside(start.second, g.loY, g.hiY) || !inside(endY, g.loY, g.hiY))
            return 0;
        const PlainAxis ax(g.loX, g.hiX, g.shellThickness, start.first, endX);
        const PlainAxis ay(g.loY, g.hiY, g.shellThickness, start.second, endY);
        std::set<std::pair<int, int>> reached;
        const auto claim = [&](int x, int y) {
            int ix = 0, iy = 0;
            return ax.Index(x, ix) && ay.Index(y, iy) && reached.insert({ix, iy}).second;
        };
        if (!claim(start.first, start.second)) return 0;
        std::multimap<int, PlainPath> open;
        open.insert({0, PlainPath{{start}}});
        while (!open.empty()) {
            const PlainPath cur = open.begin()->second;
            open.erase(open.begin());
            const int x = cur.points.back().first, y = cur.points.back().second;
            if (x == endX && y == endY) {
                route = cur.points;
                return 1;
            }
            const struct {
                const PlainAxis& axis;
                bool alongX;
                int dir;
            } moves[] = {{ax, true, 1}, {ay, false, 1}, {ax, true, -1}, {ay, false, -1}};
            for (const auto& m : moves) {
                int next = 0;
                if (!m.axis.Next(m.alongX ? x : y, m.dir, next)) continue;
                const int nx = m.alongX ? next : x, ny = m.alongX ? y : next;
                if (!claim(nx, ny)) continue;
                PlainPath p = cur;
                Append(p, nx, ny);
                open.insert({p.total, p});
            }
        }
        return 0;
    }

private:
    void Append(PlainPath& p, int x, int y) {
        const size_t n = p.points.size();
        if (n < 2) {
            p.points.push_back({x, y});
            return;
        }
        const auto last = p.points[n - 1], before = p.points[n - 2];
        const bool onLine =
            (x == last.first && x == before.first) || (y == last.second && y == before.second);
        Weigh(p, last.first, last.second, x, y, !onLine);
        if (onLine)
            p.points.back() = {x, y};
        else
            p.points.push_back({x, y});
    }
    void Weigh(PlainPath& p, int x1, int y1, int x2, int y2, bool isBend) {
        int sp = 0, sc = 0, so = 0, bp = 0, bc = 0;
        if (x1 == x2) {
            d.NumStrProximityUnitsVertSeg(x1, y1, y2, g.strProximityDist, sp);
            d.NumStrCrossingCountVertSeg(x1, y1, y2, sc);
            d.NumStrCoincidUnitsVertSeg(x1, y1, y2, so);
            g.NumBlkProximityUnitsVertSeg(x1, y1, y2, g.blkProximityDist, bp);
            g.NumBlkCrossingUnitsVertSeg(x1, y1, y2, bc);
        } else {
            d.NumStrProximityUnitsHorizSeg(y1, x1, x2, g.strProximityDist, sp);
            d.NumStrCrossingCountHorizSeg(y1, x1, x2, sc);
            d.NumStrCoincidUnitsHorizSeg(y1, x1, x2, so);
            g.NumBlkProximityUnitsHorizSeg(y1, x1, x2, g.blkProximityDist, bp);
            g.NumBlkCrossingUnitsHorizSeg(y1, x1, x2, bc);
        }
        p.length += std::abs(x1 - x2) + std::abs(y1 - y2);
        p.str += 5 * sp + 10 * sc + 150 * so;
        p.blk += 20 * bp + 1000 * bc;
        p.bend += isBend ? 300 : 0;
        p.total = p.str + p.blk + p.bend + 2 * (p.length + std::abs(endX - x2) + std::abs(endY - y2));
    }

    CPfdDrawing& d;
    CPfdGroup& g;
    int endX, endY;
    std::pair<int, int> start;
};

// Small groups anywhere around the origin, with blocks of mixed shells and
// indexed streams, and end points anywhere in them (most not on the grid).
TEST(RouteReference, SearchGivesThePlainSearchsRoutes) {
    std::mt19937 rng(78);
    int found = 0;
    for (int round = 0; round < 80; ++round) {
        const int shell = std::uniform_int_distribution<int>(4, 60)(rng);
        const int size = std::uniform_int_distribution<int>(2 * shell, 12 * shell)(rng);
        const int lo = std::uniform_int_distribution<int>(-3000, 50)(rng);
        TestDrawing d(lo, lo, lo + size, lo + size, shell);
        AddRandomBlocks(d, rng, 10, lo + 1, lo + size - 1, 2, 20,
                        std::uniform_int_distribution<int>(1, 8)(rng));
        AddRandomIndexedStreams(d, rng, 8, lo + 1, lo + size - 1);
        CPfdGroup& g = d.GetGroupList()[0];
        std::uniform_int_distribution<int> c(lo + 1, lo + size - 1);
        for (int request = 0; request < 15; ++request) {
            const int sx = c(rng), sy = c(rng), ex = c(rng), ey = c(rng);
            std::vector<int> xs(256), ys(256);
            int n = 0;
            const int got = g.GetRoutedLine(sx, sy, ex, ey, 256, n, xs.data(), ys.data());
            std::vector<std::pair<int, int>> want;
            ASSERT_EQ(got, PlainSearch(d, g, sx, sy, ex, ey).Run(want))
                << sx << "," << sy << " to " << ex << "," << ey << " in " << lo << ".." << lo + size;
            if (!got) continue;
            ++found;
            std::vector<std::pair<int, int>> route;
            for (int i = 0; i < n; ++i) route.push_back({xs[i], ys[i]});
            ASSERT_EQ(route, want) << sx << "," << sy << " to " << ex << "," << ey;
        }
    }
    EXPECT_GT(found, 100);
}

// Every coordinate around random axes: the same lines, numbers and neighbours.
TEST(RouteReference, AxisGivesThePlainAxissLines) {
    std::mt19937 rng(9);
    for (int round = 0; round < 600; ++round) {
        const int spacing = std::uniform_int_distribution<int>(4, 70)(rng);
        const int lo = std::uniform_int_distribution<int>(-2000, 500)(rng);
        const int hi = lo + std::uniform_int_distribution<int>(spacing, 30 * spacing)(rng);
        std::uniform_int_distribution<int> c(lo - 5, hi + 5);
        const int start = c(rng), end = c(rng);
        CPfdRouteGrid g;
        g.SetEnds(start, start, end, end);
        g.SetBounds(lo, hi, lo, hi);
        g.SetSpacing(spacing);
        g.Setup();
        if (!g.BuildAxes()) continue;
        const CPfdGridAxis& a = g.xAxis;
        const PlainAxis plain(lo, hi, spacing, start, end);
        ASSERT_EQ(std::vector<int>(a.lines1, a.lines1 + a.numLines1), plain.lines1);
        ASSERT_EQ(std::vector<int>(a.lines2, a.lines2 + a.numLines2), plain.lines2);
        for (int v = lo - 3 * plain.P; v <= hi + 3 * plain.P; ++v) {
            int got[3] = {-9, -9, -9}, want[3] = {-9, -9, -9};
            const int gotOk[3] = {a.GetIndex(v, got[0]), a.NextHigher(v, got[1]), a.NextLower(v, got[2])};
            const int wantOk[3] = {plain.Index(v, want[0]), plain.Next(v, 1, want[1]),
                                   plain.Next(v, -1, want[2])};
            for (int k = 0; k < 3; ++k) {
                if (!wantOk[k]) want[k] = -9;
                ASSERT_EQ(gotOk[k], wantOk[k]) << v << " lookup " << k;
                ASSERT_EQ(got[k], want[k]) << v << " lookup " << k;
            }
        }
    }
}

}  // namespace
