// The route cost measures: how one orthogonal candidate segment relates to the
// indexed stream segments and to a group's blocks.  Every measure starts from
// a bisection in a sorted profile and walks only the entries its segment
// concerns; none allocates.  Each Vert/Horiz pair is one implementation
// parameterised by the axis the candidate runs along.
#include <climits>
#include <cmath>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdMath.h"
#include "placement/PfdProfileAccess.h"
#include "segments/PfdSegmentTable.h"

using pfd::Axis;
using pfd::Box;
using pfd::End;

namespace {

// The ends of a probe reaching dist either side of v, held inside int's range.
int Below(int v, int dist) { return pfd::ClampToInt(static_cast<long long>(v) - dist); }
int Above(int v, int dist) { return pfd::ClampToInt(static_cast<long long>(v) + dist); }

// The common steps of every dispatcher: nothing for an end outside the range,
// the vertical measure (x, y1, y2) or the horizontal one (y, x1, x2) for an
// orthogonal segment, nothing for a point or a slanted segment.
template <class Vert, class Horiz>
int DispatchSeg(bool inRange, int x1, int y1, int x2, int y2, Vert vert, Horiz horiz) {
    if (!inRange) return 0;
    if (pfd::IsVerticalLine(x1, y1, x2, y2)) {
        vert(x1, y1, y2);
        return 1;
    }
    if (pfd::IsHorizontalLine(x1, y1, x2, y2)) {
        horiz(y1, x1, x2);
        return 1;
    }
    return 0;
}

// Block crossing units of a candidate at `fixed` running along x or along y
// from a1 to a2.  The walk follows the profile of the blocks' far
// bounds along the candidate (HighX or HighY), starting at the first block
// whose inner far bound lies beyond the candidate's low end; it samples
// containment at the running point only, so it is a cost, not an exact length.
long long BlkCrossingUnits(CPfdGroup& g, Axis along, int fixed, int a1, int a2) {
    const int lo = pfd::Min(a1, a2);
    const int hi = pfd::Max(a1, a2);
    const bool alongX = along == Axis::X;
    int pos = g.IndNextHighestBlkId(lo, alongX ? 1 : 0, 0, 1);
    if (pos < 0) return 0;
    const pfd::BlockTable table = pfd::BindBlockList(g);
    const int* profile = pfd::Profile(g, along, End::High);
    long long sum = 0;
    int cur = lo;
    for (; pos < g.numBlocks; ++pos) {
        const int blk = profile[pos];
        const CPfdBlock* b = table.At(blk);
        if (b == nullptr) break;
        const int top = pfd::BlockBound(*b, along, End::High, Box::Inner);
        const int inside =
            alongX ? g.PointInBlkDomainInner(blk, cur, fixed) : g.PointInBlkDomainInner(blk, fixed, cur);
        if (inside) sum += static_cast<long long>(pfd::Min(top, hi)) - cur;
        if (top >= hi) break;
        cur = top;
    }
    return sum;
}

// Block proximity units: the candidate's whole length when a probe across its
// midpoint, from fixed - dist to fixed + dist, crosses some block.
long long BlkProximityUnits(CPfdGroup& g, Axis along, int fixed, int a1, int a2, int dist) {
    const long long probe = BlkCrossingUnits(g, pfd::Across(along), pfd::Midpoint(a1, a2), Below(fixed, dist),
                                             Above(fixed, dist));
    return probe >= 1 ? pfd::AbsDiff(a1, a2) : 0;
}

}  // namespace

// ---- Group: block measures -------------------------------------------------

void CPfdGroup::NumBlkCrossingUnitsVertSeg(int x, int y1, int y2, int& units) {
    units = pfd::ClampToInt(BlkCrossingUnits(*this, Axis::Y, x, y1, y2));
}

void CPfdGroup::NumBlkCrossingUnitsHorizSeg(int y, int x1, int x2, int& units) {
    units = pfd::ClampToInt(BlkCrossingUnits(*this, Axis::X, y, x1, x2));
}

void CPfdGroup::NumBlkProximityUnitsVertSeg(int x, int y1, int y2, int dist, int& units) {
    units = pfd::ClampToInt(BlkProximityUnits(*this, Axis::Y, x, y1, y2, dist));
}

void CPfdGroup::NumBlkProximityUnitsHorizSeg(int y, int x1, int x2, int dist, int& units) {
    units = pfd::ClampToInt(BlkProximityUnits(*this, Axis::X, y, x1, x2, dist));
}

int CPfdGroup::NumBlkCrossingUnitsSeg(int x1, int y1, int x2, int y2, int& units) {
    return DispatchSeg(
        IsLineInRange(x1, y1, x2, y2), x1, y1, x2, y2,
        [&](int x, int a, int b) { NumBlkCrossingUnitsVertSeg(x, a, b, units); },
        [&](int y, int a, int b) { NumBlkCrossingUnitsHorizSeg(y, a, b, units); });
}

int CPfdGroup::NumBlkProximityUnitsSeg(int x1, int y1, int x2, int y2, int dist, int& units) {
    return DispatchSeg(
        IsLineInRange(x1, y1, x2, y2), x1, y1, x2, y2,
        [&](int x, int a, int b) { NumBlkProximityUnitsVertSeg(x, a, b, dist, units); },
        [&](int y, int a, int b) { NumBlkProximityUnitsHorizSeg(y, a, b, dist, units); });
}

// ---- Drawing: block measures, forwarded to the group -----------------------

namespace {

CPfdGroup* GroupAt(CPfdDrawing& d, int group) {
    return group >= 0 && group < d.NumGroups() ? &d.GetGroupList()[group] : nullptr;
}

}  // namespace

void CPfdDrawing::NumBlkProximityUnitsVertSeg(int group, int x, int y1, int y2, int dist, int& units) {
    if (CPfdGroup* g = GroupAt(*this, group)) g->NumBlkProximityUnitsVertSeg(x, y1, y2, dist, units);
}

void CPfdDrawing::NumBlkProximityUnitsHorizSeg(int group, int y, int x1, int x2, int dist, int& units) {
    if (CPfdGroup* g = GroupAt(*this, group)) g->NumBlkProximityUnitsHorizSeg(y, x1, x2, dist, units);
}

void CPfdDrawing::NumBlkCrossingUnitsVertSeg(int group, int x, int y1, int y2, int& units) {
    if (CPfdGroup* g = GroupAt(*this, group)) g->NumBlkCrossingUnitsVertSeg(x, y1, y2, units);
}

void CPfdDrawing::NumBlkCrossingUnitsHorizSeg(int group, int y, int x1, int x2, int& units) {
    if (CPfdGroup* g = GroupAt(*this, group)) g->NumBlkCrossingUnitsHorizSeg(y, x1, x2, units);
}

int CPfdDrawing::NumBlkProximityUnitsSeg(int group, int x1, int y1, int x2, int y2, int dist, int& units) {
    return DispatchSeg(
        IsLineInRange(x1, y1, x2, y2) && GroupAt(*this, group) != nullptr, x1, y1, x2, y2,
        [&](int x, int a, int b) { NumBlkProximityUnitsVertSeg(group, x, a, b, dist, units); },
        [&](int y, int a, int b) { NumBlkProximityUnitsHorizSeg(group, y, a, b, dist, units); });
}

int CPfdDrawing::NumBlkCrossingUnitsSeg(int group, int x1, int y1, int x2, int y2, int& units) {
    return DispatchSeg(
        IsLineInRange(x1, y1, x2, y2) && GroupAt(*this, group) != nullptr, x1, y1, x2, y2,
        [&](int x, int a, int b) { NumBlkCrossingUnitsVertSeg(group, x, a, b, units); },
        [&](int y, int a, int b) { NumBlkCrossingUnitsHorizSeg(group, y, a, b, units); });
}

// ---- Drawing: stream measures ----------------------------------------------

namespace {

// The number of segments of table t whose fixed coordinate lies in (lo, hi],
// lo and hi taken in either order: a bisection for the first one, then a walk
// over the few that follow up to hi.
template <class Table>
long long NumSegsFixedWithin(const Table& t, long long a, long long b) {
    const long long lo = a < b ? a : b;
    const long long hi = a < b ? b : a;
    long long count = 0;
    for (int pos = t.FirstPositionAbove(lo); pos < t.numProf && t.Coord(pos) <= hi; ++pos) ++count;
    return count;
}

// Stream proximity units of a candidate at `fixed` from a1 to a2, with
// `parallel` the table of segments parallel to it: the candidate's whole
// length when a probe across it at its midpoint, reaching dist either side,
// crosses one of them, that is when one lies in (fixed - dist, fixed + dist].
// Where along the candidate the probe runs does not matter to the count.
template <class Table>
long long StrProximityUnits(const Table& parallel, int fixed, int a1, int a2, int dist) {
    const long long lo = static_cast<long long>(fixed) - (dist < 0 ? -static_cast<long long>(dist) : dist);
    const long long hi = 2LL * fixed - lo;
    const int pos = parallel.FirstPositionAbove(lo);
    const bool near = pos < parallel.numProf && parallel.Coord(pos) <= hi;
    return near ? pfd::AbsDiff(a1, a2) : 0;
}

// Stream coincidence units: the length the candidate at `fixed` from a1 to a2
// shares with the segments of `parallel` lying on its own line, which stand
// together in the profile from the first position not below `fixed`.
template <class Table>
long long StrCoincidenceUnits(const Table& parallel, int fixed, int a1, int a2) {
    const int lo = pfd::Min(a1, a2);
    const int hi = pfd::Max(a1, a2);
    long long units = 0;
    for (int p = parallel.FirstPositionAbove(fixed - 1LL); p < parallel.numProf && parallel.Coord(p) == fixed;
         ++p) {
        const CPfdSegment& seg = parallel.segs[parallel.prof[p]];
        const long long shared =
            static_cast<long long>(pfd::Min(seg.hiCoord, hi)) - pfd::Max(seg.loCoord, lo);
        if (shared > 0) units += shared;
    }
    return units;
}

}  // namespace

void CPfdDrawing::NumStrCrossingCountVertSeg(int, int y1, int y2, int& count) {
    count = pfd::ClampToInt(NumSegsFixedWithin(SegmentTable::Horiz(*this), y1, y2));
}

void CPfdDrawing::NumStrCrossingCountHorizSeg(int, int x1, int x2, int& count) {
    count = pfd::ClampToInt(NumSegsFixedWithin(SegmentTable::Vert(*this), x1, x2));
}

void CPfdDrawing::NumStrProximityUnitsVertSeg(int x, int y1, int y2, int dist, int& units) {
    units = pfd::ClampToInt(StrProximityUnits(SegmentTable::Vert(*this), x, y1, y2, dist));
}

void CPfdDrawing::NumStrProximityUnitsHorizSeg(int y, int x1, int x2, int dist, int& units) {
    units = pfd::ClampToInt(StrProximityUnits(SegmentTable::Horiz(*this), y, x1, x2, dist));
}

void CPfdDrawing::NumStrCoincidUnitsVertSeg(int x, int y1, int y2, int& units) {
    units = pfd::ClampToInt(StrCoincidenceUnits(SegmentTable::Vert(*this), x, y1, y2));
}

void CPfdDrawing::NumStrCoincidUnitsHorizSeg(int y, int x1, int x2, int& units) {
    units = pfd::ClampToInt(StrCoincidenceUnits(SegmentTable::Horiz(*this), y, x1, x2));
}

int CPfdDrawing::NumStrProximityUnitsSeg(int x1, int y1, int x2, int y2, int dist, int& units) {
    return DispatchSeg(
        IsLineInRange(x1, y1, x2, y2), x1, y1, x2, y2,
        [&](int x, int a, int b) { NumStrProximityUnitsVertSeg(x, a, b, dist, units); },
        [&](int y, int a, int b) { NumStrProximityUnitsHorizSeg(y, a, b, dist, units); });
}

int CPfdDrawing::NumStrCrossingCountSeg(int x1, int y1, int x2, int y2, int& count) {
    return DispatchSeg(
        IsLineInRange(x1, y1, x2, y2), x1, y1, x2, y2,
        [&](int x, int a, int b) { NumStrCrossingCountVertSeg(x, a, b, count); },
        [&](int y, int a, int b) { NumStrCrossingCountHorizSeg(y, a, b, count); });
}

int CPfdDrawing::NumStrCoincidenceUnitsSeg(int x1, int y1, int x2, int y2, int& units) {
    return DispatchSeg(
        IsLineInRange(x1, y1, x2, y2), x1, y1, x2, y2,
        [&](int x, int a, int b) { NumStrCoincidUnitsVertSeg(x, a, b, units); },
        [&](int y, int a, int b) { NumStrCoincidUnitsHorizSeg(y, a, b, units); });
}

// ---- Drawing: odds and ends --------------------------------------------------

int CPfdDrawing::IsStreamSpace(int, int) { return 1; }
int CPfdDrawing::IsBlockSpace(int, int) { return 1; }

double CPfdDrawing::SquareRoot(int v) { return SquareRoot(static_cast<double>(v)); }
double CPfdDrawing::SquareRoot(double v) { return std::exp(0.5 * std::log(v)); }
