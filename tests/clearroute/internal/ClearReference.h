// The plain reference for the clear router: Dijkstra over every integer point
// of the group, one unit step at a time, with the route cost applied step by
// step.  Slow and obviously complete; the router's sparse grid must find the
// same optimum.
#ifndef PFD_CLEAR_REFERENCE_H
#define PFD_CLEAR_REFERENCE_H

#include <climits>
#include <queue>
#include <vector>

#include "ClearRouteChecks.h"
#include "clearroute/PfdClearSearch.h"

namespace pfdtest::clearref {

using clearcheck::Box;
using clearcheck::End;

struct Seg {
    long long fixed, lo, hi;
    bool vertical;
};

struct Scene {
    Box frame;
    long long shell, spacing;
    std::vector<Box> boxes;
    std::vector<Seg> segs;
};

// Variants: steps in a shell zone or on a stored segment are refused
// outright, to learn whether a route without them exists at all.
struct Options {
    bool refuseZones = false;
    bool refuseOverlaps = false;
};

inline Scene SceneOf(TestDrawing& d, const std::vector<Box>& keepOuts, long long spacing) {
    Scene s;
    const CPfdGroup& g = d.groupList[0];
    s.frame = Box{g.loX, g.loY, g.hiX, g.hiY};
    s.shell = g.shellThickness;
    s.spacing = spacing;
    s.boxes = clearcheck::Boxes(d, keepOuts);
    for (int k = 0; k < d.numVertSegs; ++k)
        s.segs.push_back(
            Seg{d.vertSegList[k].fixedCoord, d.vertSegList[k].loCoord, d.vertSegList[k].hiCoord, true});
    for (int k = 0; k < d.numHorizSegs; ++k)
        s.segs.push_back(
            Seg{d.horizSegList[k].fixedCoord, d.horizSegList[k].loCoord, d.horizSegList[k].hiCoord, false});
    return s;
}

// The cost of the unit step from (x, y) in direction dir, -1 when refused.
inline long long StepCost(const Scene& s, const End ends[2], long long x, long long y, int dir,
                          bool fromStart, const Options& o) {
    const long long nx = x + (dir == 0) - (dir == 1), ny = y + (dir == 2) - (dir == 3);
    const long long mx2 = x + nx, my2 = y + ny;  // doubled midpoint
    const long long lx = std::min(x, nx), hx = std::max(x, nx), ly = std::min(y, ny), hy = std::max(y, ny);
    if (lx < s.frame.loX || hx > s.frame.hiX || ly < s.frame.loY || hy > s.frame.hiY) return -1;
    int zones = 0;
    for (size_t i = 0; i < s.boxes.size(); ++i) {
        const Box& b = s.boxes[i];
        if (2 * b.loX < mx2 && mx2 < 2 * b.hiX && 2 * b.loY < my2 && my2 < 2 * b.hiY) return -1;
        for (const End* e = ends; e != ends + 2; ++e) {
            if (e->block != static_cast<int>(i)) continue;
            const long long ix0 = std::max(lx, b.loX), ix1 = std::min(hx, b.hiX);
            const long long iy0 = std::max(ly, b.loY), iy1 = std::min(hy, b.hiY);
            if (ix0 > ix1 || iy0 > iy1) continue;
            // Only leaving the source and entering the sink touch them.
            const bool single = ix0 == ix1 && iy0 == iy1;
            const bool leaving =
                fromStart && ends[0].block == e->block && ix0 == ends[0].x && iy0 == ends[0].y;
            const bool entering = ends[1].block == e->block && ix0 == ends[1].x && iy0 == ends[1].y &&
                                  nx == ends[1].x && ny == ends[1].y && dir == (ends[1].dir ^ 1);
            const bool ownPoint = single && (leaving || entering);
            if (!ownPoint) return -1;
        }
        const long long sh = s.shell;
        if (2 * (b.loX - sh) < mx2 && mx2 < 2 * (b.hiX + sh) && 2 * (b.loY - sh) < my2 &&
            my2 < 2 * (b.hiY + sh)) {
            // The stretch on a port's outward line, beyond the port, next to
            // its own block is exempt.
            bool exempt = false;
            for (const End* e = ends; e != ends + 2; ++e) {
                if (e->block != static_cast<int>(i) || e->dir < 0 || e->dir / 2 != dir / 2) continue;
                const bool onLine = dir < 2 ? y == e->y : x == e->x;
                const long long ahead = e->dir == 0   ? lx - e->x
                                        : e->dir == 1 ? e->x - hx
                                        : e->dir == 2 ? ly - e->y
                                                      : e->y - hy;
                if (onLine && ahead >= 0) exempt = true;
            }
            if (!exempt) ++zones;
        }
    }
    long long near = 0, over = 0;
    for (const Seg& g : s.segs) {
        if (g.vertical != (dir >= 2)) continue;
        const long long along2 = dir >= 2 ? my2 : mx2, across = dir >= 2 ? x : y;
        if (!(2 * g.lo < along2 && along2 < 2 * g.hi)) continue;
        const long long dist = g.fixed > across ? g.fixed - across : across - g.fixed;
        if (dist == 0)
            ++over;
        else if (dist < s.spacing)
            ++near;
    }
    if (o.refuseZones && zones > 0) return -1;
    if (o.refuseOverlaps && over > 0) return -1;
    return ClearCost::kLength + (zones > 0 ? ClearCost::kClearance : 0) + near * ClearCost::kNear +
           over * ClearCost::kOverlap;
}

// Stored segments a route crosses passing straight through (x, y) in dir.
inline long long Crossings(const Scene& s, long long x, long long y, int dir) {
    long long n = 0;
    for (const Seg& g : s.segs) {
        if (dir < 2 && g.vertical && g.fixed == x && g.lo < y && y < g.hi) ++n;
        if (dir >= 2 && !g.vertical && g.fixed == y && g.lo < x && x < g.hi) ++n;
    }
    return n;
}

// The cheapest route's cost, or -1 when there is none.
inline long long Cheapest(const Scene& s, const End& a, const End& b, const Options& o = Options()) {
    const End ends[2] = {a, b};
    const long long w = s.frame.hiX - s.frame.loX + 1, h = s.frame.hiY - s.frame.loY + 1;
    auto id = [&](long long x, long long y, int dir) {
        return ((y - s.frame.loY) * w + (x - s.frame.loX)) * 5 + dir;
    };
    std::vector<long long> dist(static_cast<size_t>(w * h * 5), LLONG_MAX);
    typedef std::pair<long long, long long> Item;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    dist[id(a.x, a.y, 4)] = 0;
    open.push(Item(0, id(a.x, a.y, 4)));
    while (!open.empty()) {
        const Item top = open.top();
        open.pop();
        if (top.first != dist[top.second]) continue;
        const int dir = static_cast<int>(top.second % 5);
        const long long cell = top.second / 5;
        const long long x = cell % w + s.frame.loX, y = cell / w + s.frame.loY;
        if (x == b.x && y == b.y && dir != 4 && (b.dir < 0 || dir == (b.dir ^ 1))) return top.first;
        for (int d = 0; d < 4; ++d) {
            if (dir == 4 ? (a.dir >= 0 && d != a.dir) : d == (dir ^ 1)) continue;
            const long long step = StepCost(s, ends, x, y, d, dir == 4, o);
            if (step < 0) continue;
            long long c = top.first + step;
            if (dir != 4 && dir != d) c += ClearCost::kBend;
            if (dir == d) c += Crossings(s, x, y, d) * ClearCost::kCrossing;
            const long long nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
            const long long next = id(nx, ny, d);
            if (c < dist[next]) {
                dist[next] = c;
                open.push(Item(c, next));
            }
        }
    }
    return -1;
}

// The cost of a given route, step by step (-1 when a step is refused), and
// how much of it runs in shell zones and on stored segments.
struct Tally {
    long long cost = 0, zoneSteps = 0, overlapSteps = 0;
};
inline Tally CostOf(const Scene& s, const End& a, const End& b, const clearcheck::Route& r) {
    const End ends[2] = {a, b};
    Tally t;
    int prev = 4;
    for (size_t k = 0; k + 1 < r.x.size(); ++k) {
        const int d = clearcheck::DirOf(r.x[k], r.y[k], r.x[k + 1], r.y[k + 1]);
        long long x = r.x[k], y = r.y[k];
        while (x != r.x[k + 1] || y != r.y[k + 1]) {
            const long long step = StepCost(s, ends, x, y, d, prev == 4, Options());
            if (step < 0) return Tally{-1, 0, 0};
            t.cost += step;
            Options refuse;
            refuse.refuseZones = true;
            if (StepCost(s, ends, x, y, d, prev == 4, refuse) < 0) ++t.zoneSteps;
            Options refuseOver;
            refuseOver.refuseOverlaps = true;
            if (StepCost(s, ends, x, y, d, prev == 4, refuseOver) < 0) ++t.overlapSteps;
            if (prev != 4 && prev != d) t.cost += ClearCost::kBend;
            if (prev == d) t.cost += Crossings(s, x, y, d) * ClearCost::kCrossing;
            prev = d;
            x += (d == 0) - (d == 1);
            y += (d == 2) - (d == 3);
        }
    }
    return t;
}

}  // namespace pfdtest::clearref

#endif
