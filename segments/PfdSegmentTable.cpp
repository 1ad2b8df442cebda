#include "segments/PfdSegmentTable.h"

#include <algorithm>

#include "internal/PfdMath.h"
#include "internal/PfdTable.h"

namespace {

// Rewrites every profile value through `map`, which returns the value's new
// entry index or -1 to drop it, and closes the gaps.  One pass that reads no
// coordinate, so it stays right while the table is being rearranged.
template <class Map>
void RemapProfile(int* prof, int& numProf, Map map) {
    int kept = 0;
    for (int p = 0; p < numProf; ++p) {
        int v = map(prof[p]);
        if (v >= 0) prof[kept++] = v;
    }
    numProf = kept;
}

}  // namespace

CPfdDrawing::SegmentTable CPfdDrawing::SegmentTable::Vert(CPfdDrawing& d) {
    return {d.numVertSegs, d.maxVertSegs, d.vertSegList, d.numVertProfile, d.maxVertProfile, d.vertProfile};
}

CPfdDrawing::SegmentTable CPfdDrawing::SegmentTable::Horiz(CPfdDrawing& d) {
    return {d.numHorizSegs,    d.maxHorizSegs,    d.horizSegList,
            d.numHorizProfile, d.maxHorizProfile, d.horizProfile};
}

// ---- The table ----------------------------------------------------------------

int CPfdDrawing::SegmentTable::ValidSeg(int seg) const { return seg >= 0 && seg < numSegs ? 1 : 0; }

int CPfdDrawing::SegmentTable::Append(int str, int fixedCoord, int hiCoord, int loCoord) {
    if (str < 0 || hiCoord <= loCoord || !Grow()) return 0;
    segs[numSegs] = CPfdSegment{fixedCoord, hiCoord, loCoord, str};
    ++numSegs;
    return 1;
}

int CPfdDrawing::SegmentTable::Enter(int str, int fixedCoord, int a, int b) {
    if (!Append(str, fixedCoord, pfd::Max(a, b), pfd::Min(a, b))) return 0;
    if (Insert(numSegs - 1)) return 1;
    --numSegs;  // the profile could not take it: an entry must not stand outside it
    return 0;
}

int CPfdDrawing::SegmentTable::SegmentData(int seg, int& fixedCoord, int& hiCoord, int& loCoord) const {
    if (!ValidSeg(seg)) return 0;
    fixedCoord = segs[seg].fixedCoord;
    hiCoord = segs[seg].hiCoord;
    loCoord = segs[seg].loCoord;
    return 1;
}

int CPfdDrawing::SegmentTable::FirstAboveStrId(long long bound) const {
    const CPfdSegment* first = segs;
    const CPfdSegment* above = std::partition_point(
        first, first + numSegs, [bound](const CPfdSegment& e) { return e.strId <= bound; });
    return static_cast<int>(above - first);
}

int CPfdDrawing::SegmentTable::LowerBound(int str, int& seg) const {
    if (numSegs == 0) return 0;
    int i = segs[0].strId == str ? 0 : FirstAboveStrId(static_cast<long long>(str) - 1);
    if (i >= numSegs || segs[i].strId != str) return 0;
    seg = i;
    return 1;
}

int CPfdDrawing::SegmentTable::HigherBound(int str, int& seg) const {
    if (numSegs == 0) return 0;
    int i = segs[numSegs - 1].strId == str ? numSegs - 1 : FirstAboveStrId(str) - 1;
    if (i < 0 || segs[i].strId != str) return 0;
    seg = i;
    return 1;
}

int CPfdDrawing::SegmentTable::Target(int str, int& seg) const {
    int i = FirstAboveStrId(str);
    if (i >= numSegs) return 0;
    seg = i;
    return 1;
}

int CPfdDrawing::SegmentTable::HighStreamId() const { return numSegs > 0 ? segs[numSegs - 1].strId : -1; }

int CPfdDrawing::SegmentTable::DeleteRun(int str) {
    int first = 0, last = 0;
    if (!LowerBound(str, first) || !HigherBound(str, last)) return 0;
    return DeleteRange(first, last);
}

int CPfdDrawing::SegmentTable::DeleteRange(int first, int last) {
    if (first > last || !ValidSeg(first) || !ValidSeg(last)) return 0;
    const int k = last - first + 1;
    // Drop the deleted entries from the profile and renumber the later ones
    // in the same pass, before the table moves.  Looking each later entry up
    // through its coordinate would read coordinates of entries that are
    // already renumbered or moved; the pass reads none.
    RemapProfile(prof, numProf, [first, last, k](int v) { return v < first ? v : v > last ? v - k : -1; });
    std::copy(segs + last + 1, segs + numSegs, segs + first);
    numSegs -= k;
    Shrink();
    ShrinkProfile();
    return 1;
}

int CPfdDrawing::SegmentTable::CleanUp(int s, int m) {
    if (s < 0 || m <= s || HighStreamId() != m) return 0;
    int target = 0, lo = 0, hi = 0;
    // The run of m goes before the first entry of a stream above s.  That is
    // the first entry of s + 1 when s + 1 has a run, and still the right place
    // when it has none, so the table stays sorted either way.
    if (!Target(s, target) || !LowerBound(m, lo) || !HigherBound(m, hi)) return 0;
    if (target != lo && !MoveRange(target, lo, hi)) return 0;
    // Relabelled without the neighbour rule: s - 1 or s + 1 may have no run
    // in this table, yet the run stands between the streams below and above
    // s, so the table stays sorted.
    SetStrId(s, target, target + (hi - lo));
    return 1;
}

int CPfdDrawing::SegmentTable::MoveRange(int target, int first, int last) {
    if (!ValidSeg(target) || !ValidSeg(first) || !ValidSeg(last) || first > last) return 0;
    const int len = last - first + 1;
    if (target < first) return SwapRanges(target, target + len, first, len, first - target);
    if (target > last) return SwapRanges(first, first + (target - last), last + 1, target - last, len);
    return 0;
}

int CPfdDrawing::SegmentTable::SwapRanges(int loStart, int loDest, int hiStart, int hiLen, int loLen) {
    const long long hiEnd = static_cast<long long>(hiStart) + hiLen;
    if (loStart < 0 || loLen < 1 || hiLen < 1 || static_cast<long long>(loStart) + loLen != hiStart ||
        static_cast<long long>(loStart) + hiLen != loDest || hiEnd > numSegs)
        return 0;
    // The runs change places by a rotation in place, so the swap needs no
    // buffer and cannot fail for want of memory.  The profile follows in one
    // pass, before the table moves, as in DeleteRange.
    RemapProfile(prof, numProf, [=](int v) {
        if (v >= loStart && v < hiStart) return v + hiLen;
        if (v >= hiStart && v < hiEnd) return v - loLen;
        return v;
    });
    std::rotate(segs + loStart, segs + hiStart, segs + hiEnd);
    return 1;
}

int CPfdDrawing::SegmentTable::RelabelBetweenNeighbours(int str, int first, int last) {
    // No entry carries a negative stream index, which is what lets -1 stand
    // for a table end below.
    if (str < 0 || first > last || !ValidSeg(first) || !ValidSeg(last)) return 0;
    const int prev = first > 0 ? segs[first - 1].strId : -1;
    const int next = last < numSegs - 1 ? segs[last + 1].strId : -1;
    if (prev != -1 && prev != static_cast<long long>(str) - 1) return 0;
    if (next != -1 && next != static_cast<long long>(str) + 1) return 0;
    SetStrId(str, first, last);
    return 1;
}

void CPfdDrawing::SegmentTable::SetStrId(int str, int first, int last) {
    for (int i = first; i <= last; ++i) segs[i].strId = str;
}

int CPfdDrawing::SegmentTable::Grow() { return pfd::GrowTableAsNeeded(segs, numSegs, maxSegs) ? 1 : 0; }

void CPfdDrawing::SegmentTable::Shrink() { pfd::ShrinkTableAsNeeded(segs, numSegs, maxSegs); }

// ---- The profile --------------------------------------------------------------

int CPfdDrawing::SegmentTable::ValidPos(int pos) const { return pos >= 0 && pos < numProf ? 1 : 0; }

int CPfdDrawing::SegmentTable::Beyond(int v, int pos, Dir dir, Ties ties) const {
    if (pos == -1 && numProf > 0) pos = dir == Up ? numProf - 1 : 0;
    if (!ValidPos(pos)) return 0;
    const long long dv = static_cast<long long>(dir) * v;
    const long long dc = static_cast<long long>(dir) * Coord(pos);
    return dv > dc || (ties == OrEqual && dv == dc) ? 1 : 0;
}

int CPfdDrawing::SegmentTable::FirstPositionAbove(long long v) const {
    const int* above =
        std::partition_point(prof, prof + numProf, [this, v](int seg) { return segs[seg].fixedCoord <= v; });
    return static_cast<int>(above - prof);
}

int CPfdDrawing::SegmentTable::NextBeyond(int v, Dir dir, int& pos) const {
    // The two ends decide first: a value at or beyond the far end finds
    // nothing, one short of the near end finds the near end.  On a sorted
    // profile the search below gives the same; the lookups by entry rely on
    // the ends alone when an entry's coordinate was changed by hand.
    const Dir back = dir == Up ? Down : Up;
    if (numProf == 0 || Beyond(v, -1, dir, OrEqual)) return 0;
    if (Beyond(v, -1, back, Strictly)) {
        pos = dir == Up ? 0 : numProf - 1;
        return 1;
    }
    // Up: the first position above v.  Down: the last position below v, the
    // one before the first position above v - 1 (that is, not below v).
    const int p = dir == Up ? FirstPositionAbove(v) : FirstPositionAbove(v - 1LL) - 1;
    if (p < 0 || p >= numProf) return 0;
    pos = p;
    return 1;
}

int CPfdDrawing::SegmentTable::Insert(int seg) {
    if (!ValidSeg(seg) || !GrowProfile()) return 0;
    int pos = numProf;
    NextBeyond(segs[seg].fixedCoord, Up, pos);
    std::copy_backward(prof + pos, prof + numProf, prof + numProf + 1);
    prof[pos] = seg;
    ++numProf;
    return 1;
}

int CPfdDrawing::SegmentTable::RemovePosition(int pos) {
    if (!ValidPos(pos)) return 0;
    std::copy(prof + pos + 1, prof + numProf, prof + pos);
    --numProf;
    ShrinkProfile();
    return 1;
}

int CPfdDrawing::SegmentTable::FindInWindow(int seg) const {
    const int c = segs[seg].fixedCoord;
    int lo = 0, hi = numProf - 1;
    NextBeyond(c, Down, lo);
    NextBeyond(c, Up, hi);
    for (int p = lo; p <= hi; ++p)
        if (prof[p] == seg) return p;
    return -1;
}

int CPfdDrawing::SegmentTable::DeleteBySeg(int seg) {
    if (!ValidSeg(seg)) return 0;
    return RemovePosition(FindInWindow(seg));
}

int CPfdDrawing::SegmentTable::Renumber(int oldSeg, int newSeg) {
    if (!ValidSeg(oldSeg) || !ValidSeg(newSeg)) return 0;
    const int p = FindInWindow(oldSeg);
    if (p < 0) return 0;
    prof[p] = newSeg;
    return 1;
}

int CPfdDrawing::SegmentTable::PositionOf(int seg, int& pos) const {
    if (!ValidSeg(seg)) return 0;
    int start = numProf;
    NextBeyond(segs[seg].fixedCoord, Up, start);
    for (int p = start - 1; p >= 0; --p) {
        if (prof[p] == seg) {
            pos = p;
            return 1;
        }
    }
    return 0;
}

int CPfdDrawing::SegmentTable::DataAt(int pos, int& fixedCoord, int& hiCoord, int& loCoord) const {
    if (!ValidPos(pos)) return 0;
    return SegmentData(prof[pos], fixedCoord, hiCoord, loCoord);
}

int CPfdDrawing::SegmentTable::GrowProfile() {
    return pfd::GrowTableAsNeeded(prof, numProf, maxProf) ? 1 : 0;
}

void CPfdDrawing::SegmentTable::ShrinkProfile() {
    const int spare = maxProf - numProf;
    if (spare < pfd::kTableStep) return;
    const int cap = maxProf - spare / pfd::kTableStep * pfd::kTableStep;
    if (pfd::ResizeTable(prof, numProf, cap)) maxProf = cap;
}
