// The routed-line search against a plain reading of its rules on the same
// route grid: reached nodes in a std::set, open paths in a std::multimap keyed
// by cost (equal keys stay in insertion order), every path copied whole and
// every step weighed by the public cost measures.  The library's search must
// give the same answer and the same points for every request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "routing/PfdRouteGrid.h"
#include "tests/routing/RoutingFixture.h"

using namespace pfdtest;

namespace {

// The lines of one axis, as the route grid gives them (its own tests pin the
// grid by hand-worked axes and by properties of random ones).
struct GridAxis {
    const CPfdGridAxis& axis;
    bool Index(int v, int& index) const { return axis.GetIndex(v, index) != 0; }
    bool Next(int v, int dir, int& next) const {
        return (dir > 0 ? axis.NextHigher(v, next) : axis.NextLower(v, next)) != 0;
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
        CPfdRouteGrid grid;
        grid.SetEnds(start.first, start.second, endX, endY);
        grid.SetBounds(g.loX, g.hiX, g.loY, g.hiY);
        grid.SetSpacing(g.shellThickness);
        grid.Setup();
        if (!grid.isReady || !grid.BuildAxes()) return 0;
        const GridAxis ax{grid.xAxis}, ay{grid.yAxis};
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
                const GridAxis& axis;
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

}  // namespace
