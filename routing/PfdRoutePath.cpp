/*
 * Builds a rectilinear route point by point and keeps its running cost current as points are
 * appended. AppendPoint accepts only axis-parallel moves, folds a move that continues the last
 * stretch into it, and charges each stretch after the first through AddAxisSegmentCost. That
 * method calls the drawing's stream measures and the group's block measures for the stretch's axis
 * through a table of member pointers. Point storage comes from the search's pool, one block
 * holding all x coordinates followed by all y coordinates, so a path without a search can neither
 * grow nor be cloned.
 */
#include "routing/PfdRoutePath.h"

#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdMath.h"
#include "routing/PfdRouteSearch.h"
#include "routing/PfdRouteWeights.h"

namespace {

// The measures of a stretch along one axis: the drawing's stream measures and
// the group's block measures of that axis.
struct AxisMeasures {
    void (CPfdDrawing::*strProximity)(int, int, int, int, int&);
    void (CPfdDrawing::*strCrossing)(int, int, int, int&);
    void (CPfdDrawing::*strCoincidence)(int, int, int, int&);
    void (CPfdGroup::*blkProximity)(int, int, int, int, int&);
    void (CPfdGroup::*blkCrossing)(int, int, int, int&);
};
// Vertical stretches (along y at a fixed x) use the VertSeg measures, horizontal ones the HorizSeg
// measures.
const AxisMeasures kVertMeasures = {
    &CPfdDrawing::NumStrProximityUnitsVertSeg, &CPfdDrawing::NumStrCrossingCountVertSeg,
    &CPfdDrawing::NumStrCoincidUnitsVertSeg, &CPfdGroup::NumBlkProximityUnitsVertSeg,
    &CPfdGroup::NumBlkCrossingUnitsVertSeg};
const AxisMeasures kHorizMeasures = {
    &CPfdDrawing::NumStrProximityUnitsHorizSeg, &CPfdDrawing::NumStrCrossingCountHorizSeg,
    &CPfdDrawing::NumStrCoincidUnitsHorizSeg, &CPfdGroup::NumBlkProximityUnitsHorizSeg,
    &CPfdGroup::NumBlkCrossingUnitsHorizSeg};

}  // namespace

CPfdRoutePath::CPfdRoutePath()
    : numPoints(0),
      maxPoints(0),
      xCoords(nullptr),
      yCoords(nullptr),
      length(0),
      strCost(0),
      blkCost(0),
      bendCost(0),
      totalCost(0),
      search(nullptr) {}

// Capacity grows four points at a time; the new block holds newMax x coordinates then newMax y
// coordinates, and the old block goes back to the pool with its old size.
int CPfdRoutePath::ReallocMorePointsAsNeeded() {
    if (numPoints < maxPoints) return 1;
    if (search == nullptr) return 0;
    const int newMax = maxPoints + 4;
    int* fresh = search->pool.NewPoints(newMax);
    if (fresh == nullptr) return 0;
    for (int i = 0; i < numPoints; ++i) {
        fresh[i] = xCoords[i];
        fresh[newMax + i] = yCoords[i];
    }
    search->pool.FreePoints(xCoords, maxPoints);
    xCoords = fresh;
    yCoords = fresh + newMax;
    maxPoints = newMax;
    return 1;
}

int CPfdRoutePath::AddPoint(int x, int y) {
    if (!ReallocMorePointsAsNeeded()) return 0;
    xCoords[numPoints] = x;
    yCoords[numPoints] = y;
    ++numPoints;
    return 1;
}

void CPfdRoutePath::ReplaceLastPoint(int x, int y) {
    // An empty path is left unchanged.
    if (numPoints < 1) return;
    xCoords[numPoints - 1] = x;
    yCoords[numPoints - 1] = y;
}

int CPfdRoutePath::GetLastPoint(int& x, int& y) const {
    if (numPoints < 1) return 0;
    x = xCoords[numPoints - 1];
    y = yCoords[numPoints - 1];
    return 1;
}

int CPfdRoutePath::AppendPoint(int x, int y) {
    if (numPoints == 0) return AddPoint(x, y);
    const int lx = xCoords[numPoints - 1];
    const int ly = yCoords[numPoints - 1];
    // A move changing both x and y is refused and leaves the path unchanged.
    if (x != lx && y != ly) return 0;
    // The first segment leaves the start point and is never evaluated.
    if (numPoints == 1) return AddPoint(x, y);
    const int px = xCoords[numPoints - 2];
    const int py = yCoords[numPoints - 2];
    // A move along the last stretch's direction moves the last point instead of adding one, and
    // the extension is charged without a bend. Example: points (0,0), (0,5) and new point (0,9)
    // leave (0,0), (0,9), with (0,5)-(0,9) charged.
    if ((x == lx && lx == px) || (y == ly && ly == py)) {
        AddSegmentCost(lx, ly, x, y, 0);
        ReplaceLastPoint(x, y);
        return 1;
    }
    // Room first, so that running out of memory leaves the path unchanged.
    if (!ReallocMorePointsAsNeeded()) return 0;
    // Example: points (0,0), (0,5) and new point (4,5) charge (0,5)-(4,5) with a bend, then add
    // the point.
    AddSegmentCost(lx, ly, x, y, 1);
    return AddPoint(x, y);
}

int CPfdRoutePath::GetPoints(int maxPts, int& n, int* xs, int* ys) const {
    // On failure n and the buffers are left untouched; an empty path needs no buffers and gives n
    // = 0.
    if (numPoints > maxPts || (numPoints > 0 && (xs == nullptr || ys == nullptr))) return 0;
    for (int i = 0; i < numPoints; ++i) {
        xs[i] = xCoords[i];
        ys[i] = yCoords[i];
    }
    n = numPoints;
    return 1;
}

// The copy gets its own point block of the same capacity and shares the search; a copy whose
// points cannot be allocated goes back to the pool and null is returned.
CPfdRoutePath* CPfdRoutePath::Clone() const {
    if (search == nullptr) return nullptr;
    CPfdRoutePath* copy = search->pool.NewPath();
    if (copy == nullptr) return nullptr;
    if (maxPoints > 0) {
        int* points = search->pool.NewPoints(maxPoints);
        if (points == nullptr) {
            search->pool.FreePath(copy);
            return nullptr;
        }
        copy->xCoords = points;
        copy->yCoords = points + maxPoints;
        for (int i = 0; i < numPoints; ++i) {
            copy->xCoords[i] = xCoords[i];
            copy->yCoords[i] = yCoords[i];
        }
    }
    copy->numPoints = numPoints;
    copy->maxPoints = maxPoints;
    copy->length = length;
    copy->strCost = strCost;
    copy->blkCost = blkCost;
    copy->bendCost = bendCost;
    copy->totalCost = totalCost;
    copy->search = search;
    return copy;
}

void CPfdRoutePath::AddSegmentCost(int x1, int y1, int x2, int y2, int isBend) {
    // A stretch that neither test accepts adds no cost.
    if (pfd::IsVerticalLine(x1, y1, x2, y2))
        AddVertSegmentCost(x1, y1, y2, isBend);
    else if (pfd::IsHorizontalLine(x1, y1, x2, y2))
        AddHorizSegmentCost(y1, x1, x2, isBend);
}

void CPfdRoutePath::AddVertSegmentCost(int x, int y1, int y2, int isBend) {
    AddAxisSegmentCost(pfd::Axis::Y, x, y1, y2, isBend);
}

void CPfdRoutePath::AddHorizSegmentCost(int y, int x1, int x2, int isBend) {
    AddAxisSegmentCost(pfd::Axis::X, y, x1, x2, isBend);
}

void CPfdRoutePath::AddAxisSegmentCost(pfd::Axis along, int fixed, int a1, int a2, int isBend) {
    // Without a search or its group nothing is added, not even length.
    if (search == nullptr || search->group == nullptr) return;
    CPfdGroup& g = *search->group;
    const bool isVert = along == pfd::Axis::Y;
    const AxisMeasures& m = isVert ? kVertMeasures : kHorizMeasures;
    int sp = 0, sc = 0, so = 0, bp = 0, bc = 0;
    // The stream measures need the drawing and are skipped without one; the block measures come
    // from the group itself.
    if (CPfdDrawing* d = g.drawing) {
        (d->*m.strProximity)(fixed, a1, a2, g.strProximityDist, sp);
        (d->*m.strCrossing)(fixed, a1, a2, sc);
        (d->*m.strCoincidence)(fixed, a1, a2, so);
    }
    (g.*m.blkProximity)(fixed, a1, a2, g.blkProximityDist, bp);
    (g.*m.blkCrossing)(fixed, a1, a2, bc);
    // Sums are taken in 64 bits and held at int's limits: a long stretch
    // through a block weighs 1000 per unit.
    length = pfd::ClampToInt(length + pfd::AbsDiff(a1, a2));
    strCost = pfd::ClampToInt(strCost + pfd::kStrProximityWeight * sp + pfd::kStrCrossingWeight * sc +
                              pfd::kStrCoincidenceWeight * so);
    blkCost = pfd::ClampToInt(blkCost + pfd::kBlkProximityWeight * bp + pfd::kBlkCrossingWeight * bc);
    bendCost = pfd::ClampToInt(bendCost + (isBend != 0 ? pfd::kBendCost : 0));
    // The distance still to go, from the stretch's end point, replaces the one
    // of the previous evaluation.
    const int toFixed = isVert ? search->endX : search->endY;
    const int toAlong = isVert ? search->endY : search->endX;
    // Example: a vertical stretch at x = 10 from y = 0 to y = 20, with the end at (40, 50), leaves
    // 30 + 30 = 60 to go.
    const long long remaining = pfd::AbsDiff(toFixed, fixed) + pfd::AbsDiff(toAlong, a2);
    // The length weight applies to the distance covered plus the distance still to go, over the
    // running sums.
    totalCost = pfd::ClampToInt(static_cast<long long>(strCost) + blkCost + bendCost +
                                pfd::kLengthWeight * (length + remaining));
}
