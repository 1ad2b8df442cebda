/*
 * Copies a drawing's stream segments of one axis and a group's blocks into flat arrays in profile
 * order, then fills in grid lines on demand from them. RouteLines::Enter places a line in a window
 * that Cover grows, and Measure runs the per-line bisections once. FindNeighbour asks the grid
 * axis for the adjacent line, enters it and caches the answer in the line's links byte, and
 * MeasureStep records the step to the next line up. Every block walk appends to one shared hits
 * array, and each line keeps only begin and end positions into it, so those positions survive any
 * move of the window.
 */
#include "routing/PfdRouteLines.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdMath.h"
#include "placement/PfdProfileAccess.h"
#include "routing/PfdRouteGrid.h"
#include "segments/PfdSegmentTable.h"

namespace pfd {

// ---- RouteSegments ---------------------------------------------------------

bool RouteSegments::Load(CPfdDrawing* d, Axis fixedOn) {
    // A null drawing leaves all three arrays empty and counts as success, as does an empty
    // profile.
    if (d == nullptr) return true;
    const CPfdDrawing::SegmentTable t =
        fixedOn == Axis::X ? CPfdDrawing::SegmentTable::Vert(*d) : CPfdDrawing::SegmentTable::Horiz(*d);
    if (t.numProf < 1) return true;
    if (!fixed.Reserve(t.numProf) || !lo.Reserve(t.numProf) || !hi.Reserve(t.numProf)) return false;
    for (int p = 0; p < t.numProf; ++p) {
        // prof[p] names the segment at profile position p, so position p in all three arrays
        // describes the same segment.
        const CPfdSegment& s = t.segs[t.prof[p]];
        fixed.PushBack(s.fixedCoord);
        lo.PushBack(s.loCoord);
        hi.PushBack(s.hiCoord);
    }
    return true;
}

// partition_point needs the fixed coordinates non-decreasing along the profile. Example: fixed {2,
// 5, 5, 9} with v = 5 gives 3; v = 1 gives 0 and v = 9 gives 4.
int RouteSegments::FirstPosAbove(long long v) const {
    const int* first = fixed.Data();
    return static_cast<int>(std::partition_point(first, first + Num(), [v](int c) { return c <= v; }) -
                            first);
}

// ---- RouteBlocks -----------------------------------------------------------

bool RouteBlocks::Load(CPfdGroup& g, Axis along) {
    const int* profile = Profile(g, along, End::High);
    // A missing profile or an empty group gives no entries, so every Walk finds nothing.
    if (profile == nullptr || g.numBlocks < 1) return true;
    if (!entries.Reserve(g.numBlocks)) return false;
    CPfdBlock* list = g.drawing != nullptr ? g.drawing->GetBlockList() : nullptr;
    const int num = g.drawing != nullptr ? g.drawing->NumBlocks() : 0;
    for (int pos = 0; pos < g.numBlocks; ++pos) {
        const int blk = profile[pos];
        Entry e{0, 0, 0, 0, 0};
        // A profile entry naming no block of the drawing keeps the all-zero entry with valid 0,
        // which ends any walk that reaches it.
        if (list != nullptr && IsIndexIn(blk, num)) {
            const CPfdBlock& b = list[blk];
            const Axis across = Across(along);
            e = Entry{BlockBound(b, along, End::Low, Box::Inner), BlockBound(b, along, End::High, Box::Inner),
                      BlockBound(b, across, End::Low, Box::Inner),
                      BlockBound(b, across, End::High, Box::Inner), 1};
        }
        entries.PushBack(e);
    }
    return true;
}

bool RouteBlocks::Walk(int pos, int lo, int hi, RouteArray<RouteBlockHit>& hits) const {
    // A negative start position appends nothing and succeeds.
    if (pos < 0) return true;
    int cur = lo;
    for (const int n = entries.Size(); pos < n; ++pos) {
        const Entry& e = entries[pos];
        if (!e.valid) break;
        const int top = e.hiAlong;
        // Only a block whose along span holds the running point adds units, from the point up to
        // the lower of the block's top and hi. Example: lo 10, hi 30, blocks [5, 20] then [18,
        // 40]: the first adds 10 and moves the point to 20, the second adds 10 and ends the walk
        // since 40 >= 30.
        if (e.loAlong <= cur && cur <= top) {
            const long long units = static_cast<long long>(Min(top, hi)) - cur;
            if (units > 0 && !hits.PushBack(RouteBlockHit{e.loFixed, e.hiFixed, units})) return false;
        }
        if (top >= hi) break;
        // The point moves to this block's top even when the block did not hold it.
        cur = top;
    }
    return true;
}

// ---- RouteLines ------------------------------------------------------------

RouteLines::RouteLines()
    : axis(nullptr),
      group(nullptr),
      segs(nullptr),
      blocks(nullptr),
      isX(true),
      strDist(0),
      blkDist(0),
      links(nullptr),
      lines(nullptr),
      base(0),
      cap(0) {}

RouteLines::~RouteLines() {
    delete[] lines;
    delete[] links;
}

void RouteLines::Setup(const CPfdGridAxis* a, CPfdGroup* g, const RouteSegments* s, const RouteBlocks* b,
                       Axis lineAxis, int sDist, int bDist) {
    axis = a;
    group = g;
    segs = s;
    blocks = b;
    isX = lineAxis == Axis::X;
    strDist = sDist;
    blkDist = bDist;
}

bool RouteLines::Cover(int index) {
    if (cap > 0 && index >= base && index - base < cap) return true;
    // The new window: twice the old one (at least 64 lines), grown towards
    // the index and kept within line numbers 0 .. INT_MAX.
    long long lo = cap > 0 ? base : index;
    long long hi = cap > 0 ? static_cast<long long>(base) + cap : static_cast<long long>(index) + 1;
    long long size = cap > 0 ? 2LL * cap : 64;
    while (index < lo || index >= hi) {
        if (index < lo)
            lo = hi - size;
        else
            hi = lo + size;
        size *= 2;
    }
    if (cap == 0) {
        lo = index - size / 4;
        hi = lo + size;
    }
    if (lo < 0) lo = 0;
    if (hi > static_cast<long long>(INT_MAX) + 1) hi = static_cast<long long>(INT_MAX) + 1;
    // Only the whole range 0 .. INT_MAX is too wide to count in an int, and it fails like running
    // out of memory.
    if (hi - lo > INT_MAX) return false;
    RouteLine* fresh = NewArray<RouteLine>(static_cast<int>(hi - lo));
    unsigned char* freshLinks = NewArray<unsigned char>(static_cast<int>(hi - lo));
    // Both arrays are allocated before the old ones are released, so a failure keeps the current
    // window and its lines intact.
    if (fresh == nullptr || freshLinks == nullptr) {
        delete[] fresh;
        delete[] freshLinks;
        return false;
    }
    if (cap > 0) {
        // Known lines keep their numbers by landing at offset base - lo in the new arrays.
        std::memcpy(fresh + (base - lo), lines, sizeof(RouteLine) * static_cast<size_t>(cap));
        std::memcpy(freshLinks + (base - lo), links, static_cast<size_t>(cap));
    }
    delete[] lines;
    delete[] links;
    lines = fresh;
    links = freshLinks;
    base = static_cast<int>(lo);
    cap = static_cast<int>(hi - lo);
    return true;
}

RouteLines::Status RouteLines::Enter(int index, int coord) {
    if (index < 0) return kNoLine;
    if (!Cover(index)) return kOutOfMemory;
    // The reference is taken after Cover, which may have moved the lines.
    RouteLine& line = lines[index - base];
    // A known line is never measured again; the same coordinate is accepted and another one
    // reported.
    if (line.ready) return line.coord == coord ? kOk : kInconsistent;
    line.coord = coord;
    if (!Measure(line)) return kOutOfMemory;
    // ready is set only after Measure succeeds, so a failed line is measured afresh by the next
    // Enter.
    line.ready = 1;
    return kOk;
}

bool RouteLines::Measure(RouteLine& line) {
    const int c = line.coord;
    // Stream proximity of a step on this line: a segment in (c - d, c + d].
    const long long d = strDist < 0 ? -static_cast<long long>(strDist) : strDist;
    const int nearPos = segs->FirstPosAbove(c - d);
    // Example: c = 100 and d = 8 count a segment at 108 but not one at 92.
    line.near = nearPos < segs->Num() && segs->fixed[nearPos] <= c + d ? 1 : 0;
    // Stream coincidence: the run of segments lying on the line.
    line.runBegin = segs->FirstPosAbove(c - 1LL);
    line.runEnd = line.runBegin;
    while (line.runEnd < segs->Num() && segs->fixed[line.runEnd] == c) ++line.runEnd;
    // Block proximity: the probe runs along this axis from c - dist to
    // c + dist, starting where the group's bisection says.
    const int probeA = ClampToInt(static_cast<long long>(c) - blkDist);
    const int probeB = ClampToInt(static_cast<long long>(c) + blkDist);
    // Min and Max order the probe so that a negative blkDist still walks from low to high.
    const int probePos = group->IndNextHighestBlkId(Min(probeA, probeB), isX ? 1 : 0, 0, 1);
    line.probeBegin = hits.Size();
    if (!blocks->Walk(probePos, Min(probeA, probeB), Max(probeA, probeB), hits)) return false;
    line.probeEnd = hits.Size();
    return true;
}

// Lines index and index + 1 must both be entered and inside the window.
RouteLines::Status RouteLines::MeasureStep(int index) {
    const int lo = lines[index - base].coord;
    const int hi = lines[index + 1 - base].coord;
    // Stream crossings: the segments of this axis in (lo, hi], counted by a
    // walk from the first one above lo.
    long long crossings = 0;
    // Example: lo 10, hi 20 and segments at 10, 15 and 20 count 2; the one at lo belongs to the
    // step below.
    for (int p = segs->FirstPosAbove(lo); p < segs->Num() && segs->fixed[p] <= hi; ++p) ++crossings;
    const int blkPos = group->IndNextHighestBlkId(lo, isX ? 1 : 0, 0, 1);
    const int begin = hits.Size();
    // On failure stepReady stays 0, so the next PrepareStep measures again.
    if (!blocks->Walk(blkPos, lo, hi, hits)) return kOutOfMemory;
    RouteLine& line = lines[index - base];
    line.stepCross = ClampToInt(crossings);
    line.stepBegin = begin;
    line.stepEnd = hits.Size();
    line.stepReady = 1;
    return kOk;
}

RouteLines::Status RouteLines::FindNeighbour(int index, int dir) {
    const int shift = dir > 0 ? 0 : 2;
    const int coord = lines[index - base].coord;
    int next = 0;
    int nextIndex = 0;
    const bool found = (dir > 0 ? axis->NextHigher(coord, next) : axis->NextLower(coord, next)) &&
                       axis->GetIndex(next, nextIndex);
    // A missing neighbour is cached as kUnlinked, so Neighbour answers later calls without the
    // grid lookups.
    if (!found) {
        links[index - base] |= static_cast<unsigned char>(kUnlinked << shift);
        return kNoLine;
    }
    // The comparison is made in 64 bits so index + dir cannot overflow; a mismatch is reported and
    // not cached.
    if (static_cast<long long>(nextIndex) != static_cast<long long>(index) + dir) return kInconsistent;
    const Status s = Enter(nextIndex, next);  // may move the lines
    if (s != kOk) return s;
    // links is indexed again after Enter, since Cover may have moved both arrays and changed base.
    links[index - base] |= static_cast<unsigned char>(kLinked << shift);
    return kOk;
}

// Counts the line array at its full capacity, whether or not its lines are entered.
long long RouteLines::Bytes() const {
    return static_cast<long long>(cap) * static_cast<long long>(sizeof(RouteLine));
}

}  // namespace pfd
