#include "routing/PfdIndexedRouteSearch.h"

#include "PfdGroup.h"
#include "internal/PfdMath.h"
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
    return segs + blocks + linesX.Bytes() + linesY.Bytes() + records.Bytes() + open.Bytes() + queue.Bytes() +
           visited.Bytes();
}

int CPfdIndexedRouteSearch::Run(int sx, int sy, int ex, int ey, int maxPoints, int& numPoints, int* xs,
                                int* ys, long long maxNodes) {
    const int init = Init(sx, sy, ex, ey);
    if (init != 1) return init == kInconsistentLines ? kUnsupported : kNoRoute;
    for (;;) {
        const int slot = queue.Pop();
        if (slot < 0) return kNoRoute;
        const pfd::RouteOpenPath path = open[slot];
        if (path.ix == endIx && path.iy == endIy) return WriteRoute(path, maxPoints, numPoints, xs, ys);
        if (maxNodes > 0 && numExpanded >= maxNodes) return kBoundReached;
        ++numExpanded;
        open.Free(slot);
        const int expanded = Expand(path);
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

    using pfd::Axis;
    if (!segsX.Load(g.drawing, Axis::X) || !segsY.Load(g.drawing, Axis::Y)) return 0;
    if (!blocksX.Load(g, Axis::X) || !blocksY.Load(g, Axis::Y)) return 0;
    linesX.Setup(&grid.xAxis, &g, &segsX, &blocksX, Axis::X, g.strProximityDist, g.blkProximityDist);
    linesY.Setup(&grid.yAxis, &g, &segsY, &blocksY, Axis::Y, g.strProximityDist, g.blkProximityDist);
    if (linesX.Enter(ix, sx) != pfd::RouteLines::kOk || linesY.Enter(iy, sy) != pfd::RouteLines::kOk)
        return 0;

    // The window of costs the queue holds in buckets: what a step usually
    // adds (length and distance to go, a bend, the stream and proximity
    // penalties of a coarse step); a step through a block adds more, and
    // its path waits in the queue's heap until the window reaches it.
    const long long step = grid.coarseStep;
    if (!queue.Setup(&open, 8 * step + 2048)) return 0;
    pfd::RouteOpenPath start{};
    start.rec = records.AddStart();
    start.ix = ix;
    start.iy = iy;
    if (start.rec < 0) return 0;
    const int slot = open.Add(start);
    if (slot < 0 || !queue.Insert(0, slot)) return 0;
    return visited.Mark(ix, iy) == 1 ? 1 : 0;
}

int CPfdIndexedRouteSearch::Expand(const pfd::RouteOpenPath& from) {
    // The node's own tile, which holds most of its neighbours.
    std::uint64_t* const home = visited.TileOf(from.ix, from.iy);
    if (home == nullptr) return kOutOfMemory;
    // Right, up, left, down: along x or y, towards higher or lower lines.
    int result = TryMove<true, +1>(from, home);
    if (result == 1) result = TryMove<false, +1>(from, home);
    if (result == 1) result = TryMove<true, -1>(from, home);
    if (result == 1) result = TryMove<false, -1>(from, home);
    return result;
}

template <bool kAlongX, int kDir>
int CPfdIndexedRouteSearch::TryMove(const pfd::RouteOpenPath& from, std::uint64_t* home) {
    switch ((kAlongX ? linesX : linesY).Neighbour(kAlongX ? from.ix : from.iy, kDir)) {
        case pfd::RouteLines::kOk:
            break;
        case pfd::RouteLines::kNoLine:
            return 1;
        case pfd::RouteLines::kOutOfMemory:
            return kOutOfMemory;
        case pfd::RouteLines::kInconsistent:
            return kInconsistentLines;
    }
    const int nx = kAlongX ? from.ix + kDir : from.ix;
    const int ny = kAlongX ? from.iy : from.iy + kDir;
    const int fresh = pfd::VisitedTiles::InSameTile(from.ix, from.iy, nx, ny)
                          ? pfd::VisitedTiles::MarkInTile(home, nx, ny)
                          : visited.Mark(nx, ny);
    if (fresh < 0) return kOutOfMemory;
    if (fresh == 0) return 1;
    const int step = kAlongX ? (kDir > 0 ? pfd::RouteRecords::kRight : pfd::RouteRecords::kLeft)
                             : (kDir > 0 ? pfd::RouteRecords::kUp : pfd::RouteRecords::kDown);
    return Extend<kAlongX>(from, step, nx, ny) ? 1 : kOutOfMemory;
}

template <bool kAlongX>
bool CPfdIndexedRouteSearch::MeasureStep(int fromIndex, int toIndex, int fixedIndex, StepUnits& u) {
    pfd::RouteLines& along = kAlongX ? linesX : linesY;
    const pfd::RouteLines& across = kAlongX ? linesY : linesX;
    const pfd::RouteSegments& parallel = kAlongX ? segsY : segsX;  // segments on the step's line
    const int loIndex = pfd::Min(fromIndex, toIndex);
    if (along.PrepareStep(loIndex) != pfd::RouteLines::kOk) return false;
    const pfd::RouteLine& lo = along.At(loIndex);
    const pfd::RouteLine& hi = along.At(loIndex + 1);
    const pfd::RouteLine& line = across.At(fixedIndex);
    u.fixed = line.coord;
    u.reached = (toIndex > fromIndex ? hi : lo).coord;
    u.length = static_cast<long long>(hi.coord) - lo.coord;
    u.strProximity = pfd::ClampToInt(line.near ? u.length : 0);
    u.strCrossings = lo.stepCross;
    long long shared = 0;
    for (int p = line.runBegin; p < line.runEnd; ++p) {
        const long long s =
            static_cast<long long>(pfd::Min(parallel.hi[p], hi.coord)) - pfd::Max(parallel.lo[p], lo.coord);
        if (s > 0) shared += s;
    }
    u.strCoincidence = pfd::ClampToInt(shared);
    using Hits = pfd::RouteLines::Hits;
    const bool nearBlock = across.BlockUnits(line, Hits::Probe, pfd::Midpoint(lo.coord, hi.coord)) >= 1;
    u.blkProximity = pfd::ClampToInt(nearBlock ? u.length : 0);
    u.blkCrossing = pfd::ClampToInt(along.BlockUnits(lo, Hits::Step, u.fixed));
    return true;
}

template <bool kAlongX>
bool CPfdIndexedRouteSearch::Extend(const pfd::RouteOpenPath& from, int step, int nx, int ny) {
    pfd::RouteOpenPath to = from;
    to.ix = nx;
    to.iy = ny;
    int cost = 0;
    // The first segment of a path leaves the start point and is never
    // evaluated: the path keeps the start's costs, all 0.
    if (records.HasStep(from.rec)) {
        StepUnits u;
        if (!MeasureStep<kAlongX>(kAlongX ? from.ix : from.iy, kAlongX ? nx : ny, kAlongX ? ny : nx, u))
            return false;
        to.length = pfd::ClampToInt(to.length + u.length);
        to.strCost = pfd::ClampToInt(to.strCost + pfd::kStrProximityWeight * u.strProximity +
                                     pfd::kStrCrossingWeight * u.strCrossings +
                                     pfd::kStrCoincidenceWeight * u.strCoincidence);
        to.blkCost = pfd::ClampToInt(to.blkCost + pfd::kBlkProximityWeight * u.blkProximity +
                                     pfd::kBlkCrossingWeight * u.blkCrossing);
        const bool wasAlongX = (records.StepDir(from.rec) & 1) == 0;
        to.bendCost = pfd::ClampToInt(to.bendCost + (kAlongX != wasAlongX ? pfd::kBendCost : 0));
        // The distance still to go, from the node reached.
        const long long remaining = kAlongX ? pfd::AbsDiff(endY, u.fixed) + pfd::AbsDiff(endX, u.reached)
                                            : pfd::AbsDiff(endX, u.fixed) + pfd::AbsDiff(endY, u.reached);
        cost = pfd::ClampToInt(static_cast<long long>(to.strCost) + to.blkCost + to.bendCost +
                               pfd::kLengthWeight * (to.length + remaining));
    }
    to.rec = records.AddStep(from.rec, step);
    if (to.rec < 0) return false;
    const int slot = open.Add(to);
    return slot >= 0 && queue.Insert(cost, slot);
}

int CPfdIndexedRouteSearch::WriteRoute(const pfd::RouteOpenPath& end, int maxPoints, int& numPoints, int* xs,
                                       int* ys) const {
    // Walking back from the end: a path ends a run of steps along one axis,
    // and so is a point of the route, when it is the last path or the step
    // after it turns.
    int n = 1;
    int nextAlongX = -1;
    for (int k = end.rec; records.HasStep(k); k = records.Parent(k)) {
        const int alongX = (records.StepDir(k) & 1) == 0 ? 1 : 0;
        if (alongX != nextAlongX) ++n;
        nextAlongX = alongX;
    }
    if (n > maxPoints || xs == nullptr || ys == nullptr) return kNoRoute;
    int i = n - 1;
    int ix = end.ix, iy = end.iy;
    nextAlongX = -1;
    for (int k = end.rec; records.HasStep(k); k = records.Parent(k)) {
        const int dir = records.StepDir(k);
        const int alongX = (dir & 1) == 0 ? 1 : 0;
        if (alongX != nextAlongX) {
            xs[i] = linesX.At(ix).coord;
            ys[i] = linesY.At(iy).coord;
            --i;
        }
        nextAlongX = alongX;
        // Back to the node the step left: right and up came from one line
        // lower, left and down from one line higher.
        const int back = dir < 2 ? -1 : 1;
        if (alongX)
            ix += back;
        else
            iy += back;
    }
    xs[0] = startX;
    ys[0] = startY;
    numPoints = n;
    return kFound;
}
