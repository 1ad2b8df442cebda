#include "routing/PfdIndexedRouteSearch.h"

#include "PfdGroup.h"
#include "model/internal/PfdMath.h"
#include "routing/PfdRouteWeights.h"

namespace {

// What Expand and Extend report besides success.
const int kOutOfMemory = 0;
const int kInconsistentLines = -2;

}  // namespace

CPfdIndexedRouteSearch::CPfdIndexedRouteSearch(CPfdGroup* g)
    : numExpanded(0), group(g), grid(nullptr), startX(0), startY(0), endX(0), endY(0), endIx(0), endIy(0) {}

long long CPfdIndexedRouteSearch::Bytes() const {
    const long long segs = 12LL * (segsX.Num() + segsY.Num());
    const long long blocks = static_cast<long long>(sizeof(pfd::RouteBlocks::Entry)) *
                             (blocksX.entries.Size() + blocksY.entries.Size());
    return segs + blocks + linesX.Bytes() + linesY.Bytes() + records.Bytes() + queue.Bytes() +
           visited.Bytes();
}

int CPfdIndexedRouteSearch::Run(int sx, int sy, int ex, int ey, int maxPoints, int& numPoints, int* xs,
                                int* ys, long long maxNodes) {
    const int init = Init(sx, sy, ex, ey);
    if (init != 1) return init == kInconsistentLines ? kUnsupported : kNoRoute;
    for (;;) {
        const int rec = queue.Pop();
        if (rec < 0) return kNoRoute;
        if (records[rec].ix == endIx && records[rec].iy == endIy)
            return WriteRoute(rec, maxPoints, numPoints, xs, ys);
        if (maxNodes > 0 && numExpanded >= maxNodes) return kBoundReached;
        ++numExpanded;
        const int expanded = Expand(rec);
        if (expanded != 1) return expanded == kInconsistentLines ? kUnsupported : kNoRoute;
    }
}

int CPfdIndexedRouteSearch::Init(int sx, int sy, int ex, int ey) {
    if (group == nullptr) return kOutOfMemory;
    CPfdGroup& g = *group;
    startX = sx;
    startY = sy;
    endX = ex;
    endY = ey;
    grid.SetEnds(sx, sy, ex, ey);
    grid.SetBounds(g.loX, g.hiX, g.loY, g.hiY);
    grid.SetSpacing(g.shellThickness);
    grid.Setup();
    if (!grid.isReady || !grid.BuildAxes()) return 0;
    int ix = 0, iy = 0;
    if (!grid.GetXIndex(sx, ix) || !grid.GetYIndex(sy, iy)) return 0;
    // Moves reach only nodes with line numbers: without them the end is
    // never reached.
    if (!grid.GetXIndex(ex, endIx) || !grid.GetYIndex(ey, endIy)) return 0;

    if (!segsX.Load(g.drawing, true) || !segsY.Load(g.drawing, false)) return 0;
    if (!blocksX.Load(g, true) || !blocksY.Load(g, false)) return 0;
    linesX.Setup(&grid.xAxis, &g, &segsX, &blocksX, true, g.strProximityDist, g.blkProximityDist);
    linesY.Setup(&grid.yAxis, &g, &segsY, &blocksY, false, g.strProximityDist, g.blkProximityDist);
    if (linesX.Enter(ix, sx) != pfd::RouteLines::kOk || linesY.Enter(iy, sy) != pfd::RouteLines::kOk)
        return 0;

    // The window of costs one step can add: length and distance to go, a
    // bend, and every penalty per unit of a coarse step.
    const long long step = grid.coarseStep;
    if (!queue.Setup(&records, 4 * (step * 1200 + 400))) return 0;
    pfd::RouteRecord start{};
    start.SetParentAxis(-1, pfd::RouteRecord::kNone);
    start.ix = ix;
    start.iy = iy;
    const int rec = records.Add(start);
    if (rec < 0 || !queue.Insert(0, rec)) return 0;
    return visited.Mark(ix, iy) == 1 ? 1 : 0;
}

int CPfdIndexedRouteSearch::Expand(int rec) {
    // Right, up, left, down: along x or y, towards higher or lower lines.
    static const struct {
        bool alongX;
        int dir;
    } kMoves[4] = {{true, +1}, {false, +1}, {true, -1}, {false, -1}};
    const int ix = records[rec].ix;
    const int iy = records[rec].iy;
    for (const auto& move : kMoves) {
        pfd::RouteLines& lines = move.alongX ? linesX : linesY;
        const int from = move.alongX ? ix : iy;
        switch (lines.Neighbour(from, move.dir)) {
            case pfd::RouteLines::kOk:
                break;
            case pfd::RouteLines::kNoLine:
                continue;
            case pfd::RouteLines::kOutOfMemory:
                return kOutOfMemory;
            case pfd::RouteLines::kInconsistent:
                return kInconsistentLines;
        }
        const int nx = move.alongX ? ix + move.dir : ix;
        const int ny = move.alongX ? iy : iy + move.dir;
        const int fresh = visited.Mark(nx, ny);
        if (fresh < 0) return kOutOfMemory;
        if (fresh == 0) continue;
        if (Extend(rec, move.alongX, nx, ny) < 0) return kOutOfMemory;
    }
    return 1;
}

int CPfdIndexedRouteSearch::Extend(int rec, bool alongX, int nx, int ny) {
    const pfd::RouteRecord& from = records[rec];
    pfd::RouteRecord to = from;
    const int axis = alongX ? pfd::RouteRecord::kAlongX : pfd::RouteRecord::kAlongY;
    to.SetParentAxis(rec, axis);
    to.ix = nx;
    to.iy = ny;
    int cost = 0;
    // The first segment of a path leaves the start point and is never
    // evaluated: the path keeps the start's costs, all 0.
    if (from.LastAxis() != pfd::RouteRecord::kNone) {
        pfd::RouteLines& along = alongX ? linesX : linesY;
        const pfd::RouteLines& across = alongX ? linesY : linesX;
        const pfd::RouteSegments& parallel = alongX ? segsY : segsX;  // segments along the step's line
        const int a1Index = alongX ? from.ix : from.iy;
        const int a2Index = alongX ? nx : ny;
        const int loIndex = pfd::Min(a1Index, a2Index);
        if (along.PrepareStep(loIndex) != pfd::RouteLines::kOk) return -1;
        const pfd::RouteLine& lo = along.At(loIndex);
        const pfd::RouteLine& hi = along.At(loIndex + 1);
        const pfd::RouteLine& line = across.At(alongX ? ny : nx);
        const int fixed = line.coord;
        const long long len = static_cast<long long>(hi.coord) - lo.coord;

        const int sp = pfd::ClampToInt(line.near ? len : 0);
        const int sc = lo.stepCross;
        long long shared = 0;
        for (int p = line.runBegin; p < line.runEnd; ++p) {
            const long long s = static_cast<long long>(pfd::Min(parallel.hi[p], hi.coord)) -
                                pfd::Max(parallel.lo[p], lo.coord);
            if (s > 0) shared += s;
        }
        const int so = pfd::ClampToInt(shared);
        const bool nearBlock = across.BlockUnits(line, true, pfd::Midpoint(lo.coord, hi.coord)) >= 1;
        const int bp = pfd::ClampToInt(nearBlock ? len : 0);
        const int bc = pfd::ClampToInt(along.BlockUnits(lo, false, fixed));

        to.length = pfd::ClampToInt(to.length + len);
        to.strCost = pfd::ClampToInt(to.strCost + pfd::kStrProximityWeight * sp +
                                     pfd::kStrCrossingWeight * sc + pfd::kStrCoincidenceWeight * so);
        to.blkCost =
            pfd::ClampToInt(to.blkCost + pfd::kBlkProximityWeight * bp + pfd::kBlkCrossingWeight * bc);
        to.bendCost = pfd::ClampToInt(to.bendCost + (axis != from.LastAxis() ? pfd::kBendCost : 0));
        const int reachedAlong = (a2Index > a1Index ? hi : lo).coord;
        const long long remaining = alongX ? pfd::AbsDiff(endY, fixed) + pfd::AbsDiff(endX, reachedAlong)
                                           : pfd::AbsDiff(endX, fixed) + pfd::AbsDiff(endY, reachedAlong);
        cost = pfd::ClampToInt(static_cast<long long>(to.strCost) + to.blkCost + to.bendCost +
                               pfd::kLengthWeight * (to.length + remaining));
    }
    const int made = records.Add(to);
    if (made < 0 || !queue.Insert(cost, made)) return -1;
    return made;
}

int CPfdIndexedRouteSearch::WriteRoute(int rec, int maxPoints, int& numPoints, int* xs, int* ys) const {
    // A record is a point of the route when it ends a run of steps along one
    // axis: the last record, and every one whose successor turns.
    int n = 1;
    int nextAxis = -1;
    for (int k = rec; records[k].Parent() >= 0; k = records[k].Parent()) {
        if (records[k].LastAxis() != nextAxis) ++n;
        nextAxis = records[k].LastAxis();
    }
    if (n > maxPoints || xs == nullptr || ys == nullptr) return kNoRoute;
    int i = n - 1;
    nextAxis = -1;
    for (int k = rec; records[k].Parent() >= 0; k = records[k].Parent()) {
        if (records[k].LastAxis() != nextAxis) {
            xs[i] = linesX.At(records[k].ix).coord;
            ys[i] = linesY.At(records[k].iy).coord;
            --i;
        }
        nextAxis = records[k].LastAxis();
    }
    xs[0] = startX;
    ys[0] = startY;
    numPoints = n;
    return kFound;
}
