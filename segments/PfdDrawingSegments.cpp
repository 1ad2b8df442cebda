// The drawing's segment index members: the tables of vertical and horizontal
// path segments and their coordinate profiles.  Each Vert/Horiz twin is one
// call into SegmentTable, which holds the one implementation.
#include "segments/PfdSegmentTable.h"

// ---- Segment tables -------------------------------------------------------------

int CPfdDrawing::AddNewStreamSegments(int str, int numPts, int* xs, int* ys) {
    // A count of 0 or 1 enters nothing and still returns 1.
    if (str < 0 || str >= numStreams || numPts < 0) return 0;
    if (numPts > 0 && (xs == nullptr || ys == nullptr)) return 0;
    // Each pair of consecutive points is one segment, so 3 points give (p0,p1) and (p1,p2). The
    // first failure stops the loop, and the segments entered before it stay in the tables.
    for (int i = 0; i + 1 < numPts; ++i)
        if (!AddNewStreamSegment(str, xs[i], ys[i], xs[i + 1], ys[i + 1])) return 0;
    return 1;
}

int CPfdDrawing::AddNewStreamSegment(int str, int x1, int y1, int x2, int y2) {
    // The stream index is checked by AddNewStreamSegments, not here: a host
    // may enter a stream's path before the stream takes its slot.
    if (x1 == x2) return y1 == y2 ? 1 : SegmentTable::Vert(*this).Enter(str, x1, y1, y2);
    // Horizontal: y is the fixed coordinate and the x range is the span; Enter orders the two ends
    // itself.
    if (y1 == y2) return SegmentTable::Horiz(*this).Enter(str, y1, x1, x2);
    return 1;  // diagonal: not indexed
}

int CPfdDrawing::DeleteStreamSegments(int s, int m) {
    // The result of DeleteVertSegments and DeleteHorizSegments is ignored, so a stream with a run
    // in only one table, or in none, still goes on to the clean-up.
    if (s < 0 || m < s) return 0;
    DeleteVertSegments(s);
    DeleteHorizSegments(s);
    // The clean-up moves the run of m into s's place and relabels it s. When m equals s, CleanUp
    // rejects it and nothing moves; its result is dropped either way.
    CleanUpSegmentDelete(s, m);
    return 1;
}

int CPfdDrawing::CleanUpSegmentDelete(int s, int m) {
    int vert = CleanUpVertSegmentDelete(s, m);
    int horiz = CleanUpHorizSegmentDelete(s, m);
    // Both calls run before their results are combined, so the horizontal table is cleaned up even
    // when the vertical one is not; the result is 1 when either table was.
    return vert || horiz ? 1 : 0;
}

// ---- Twins of the two tables ---------------------------------------------------

int CPfdDrawing::ValidVertSegIndex(int seg) { return SegmentTable::Vert(*this).ValidSeg(seg); }
int CPfdDrawing::ValidHorizSegIndex(int seg) { return SegmentTable::Horiz(*this).ValidSeg(seg); }
// Takes the high end before the low end and rejects hi <= lo. It enters only the table: unlike
// AddNewStreamSegment, the entry does not reach the profile until AddToVertProfile is called.
int CPfdDrawing::AddNewVertSegment(int str, int fixedCoord, int hiCoord, int loCoord) {
    return SegmentTable::Vert(*this).Append(str, fixedCoord, hiCoord, loCoord);
}
int CPfdDrawing::AddNewHorizSegment(int str, int fixedCoord, int hiCoord, int loCoord) {
    return SegmentTable::Horiz(*this).Append(str, fixedCoord, hiCoord, loCoord);
}
// seg is a table entry index; GetVertSegData takes a profile position instead.
int CPfdDrawing::GetVertSegmentData(int seg, int& fixedCoord, int& hiCoord, int& loCoord) {
    return SegmentTable::Vert(*this).SegmentData(seg, fixedCoord, hiCoord, loCoord);
}
int CPfdDrawing::GetHorizSegmentData(int seg, int& fixedCoord, int& hiCoord, int& loCoord) {
    return SegmentTable::Horiz(*this).SegmentData(seg, fixedCoord, hiCoord, loCoord);
}
// The first entry of str's run; 0 when str has no run in the table.
int CPfdDrawing::VertSegLowerBoundIndex(int str, int& seg) {
    return SegmentTable::Vert(*this).LowerBound(str, seg);
}
int CPfdDrawing::HorizSegLowerBoundIndex(int str, int& seg) {
    return SegmentTable::Horiz(*this).LowerBound(str, seg);
}
int CPfdDrawing::VertSegHigherBoundIndex(int str, int& seg) {
    return SegmentTable::Vert(*this).HigherBound(str, seg);
}
int CPfdDrawing::HorizSegHigherBoundIndex(int str, int& seg) {
    return SegmentTable::Horiz(*this).HigherBound(str, seg);
}
// The first entry whose stream lies above str, which is where a run for str would be inserted; 0
// when no entry lies above str.
int CPfdDrawing::VertSegTargetIndex(int str, int& seg) { return SegmentTable::Vert(*this).Target(str, seg); }
int CPfdDrawing::HorizSegTargetIndex(int str, int& seg) {
    return SegmentTable::Horiz(*this).Target(str, seg);
}
// -1 on an empty table.
int CPfdDrawing::GetVertSegHighStreamID() { return SegmentTable::Vert(*this).HighStreamId(); }
int CPfdDrawing::GetHorizSegHighStreamID() { return SegmentTable::Horiz(*this).HighStreamId(); }
int CPfdDrawing::DeleteVertSegments(int str) { return SegmentTable::Vert(*this).DeleteRun(str); }
int CPfdDrawing::DeleteHorizSegments(int str) { return SegmentTable::Horiz(*this).DeleteRun(str); }
// Later entries shift down by the range's length, and the profile values are renumbered to match.
int CPfdDrawing::DeleteVertSegmentRange(int first, int last) {
    return SegmentTable::Vert(*this).DeleteRange(first, last);
}
int CPfdDrawing::DeleteHorizSegmentRange(int first, int last) {
    return SegmentTable::Horiz(*this).DeleteRange(first, last);
}
int CPfdDrawing::CleanUpVertSegmentDelete(int s, int m) { return SegmentTable::Vert(*this).CleanUp(s, m); }
int CPfdDrawing::CleanUpHorizSegmentDelete(int s, int m) { return SegmentTable::Horiz(*this).CleanUp(s, m); }
// A run moved before target starts at target; a run moved past target ends at it. Moving entries
// 5..6 to 2 on a table 0..9 calls SwapRanges(2, 4, 5, 2, 3) and leaves 5,6,2,3,4 at positions
// 2..6. A target inside the run fails.
int CPfdDrawing::MoveVertSegmentRange(int target, int first, int last) {
    return SegmentTable::Vert(*this).MoveRange(target, first, last);
}
int CPfdDrawing::MoveHorizSegmentRange(int target, int first, int last) {
    return SegmentTable::Horiz(*this).MoveRange(target, first, last);
}
// The runs must be adjacent and the high run must end within the table: loStart + loLen == hiStart
// and loStart + hiLen == loDest. Otherwise the call returns 0 and nothing changes.
int CPfdDrawing::SwapVertSegContigRanges(int loStart, int loDest, int hiStart, int hiLen, int loLen) {
    return SegmentTable::Vert(*this).SwapRanges(loStart, loDest, hiStart, hiLen, loLen);
}
int CPfdDrawing::SwapHorizSegContigRanges(int loStart, int loDest, int hiStart, int hiLen, int loLen) {
    return SegmentTable::Horiz(*this).SwapRanges(loStart, loDest, hiStart, hiLen, loLen);
}
// Relabels only when the entry just before holds str - 1 and the entry just after holds str + 1,
// or the run touches a table end, so the table stays sorted by stream.
int CPfdDrawing::InsertNewStreamIdInVsegs(int str, int first, int last) {
    return SegmentTable::Vert(*this).RelabelBetweenNeighbours(str, first, last);
}
int CPfdDrawing::InsertNewStreamIdInHsegs(int str, int first, int last) {
    return SegmentTable::Horiz(*this).RelabelBetweenNeighbours(str, first, last);
}
int CPfdDrawing::ReallocMoreVertSegsAsNeeded() { return SegmentTable::Vert(*this).Grow(); }
int CPfdDrawing::ReallocMoreHorizSegsAsNeeded() { return SegmentTable::Horiz(*this).Grow(); }
void CPfdDrawing::ReallocLessVertSegsAsNeeded() { SegmentTable::Vert(*this).Shrink(); }
void CPfdDrawing::ReallocLessHorizSegsAsNeeded() { SegmentTable::Horiz(*this).Shrink(); }

// ---- Segment profiles -----------------------------------------------------------

int CPfdDrawing::ValidVertProfileElem(int pos) { return SegmentTable::Vert(*this).ValidPos(pos); }
int CPfdDrawing::ValidHorizProfileElem(int pos) { return SegmentTable::Horiz(*this).ValidPos(pos); }
// pos -1 stands for the top position for Up and position 0 for Down. With coordinate 5 at pos,
// IsGt(5) is 0 and IsGe(5) is 1. Down negates both values, so IsLt(3) compares -3 > -5 and answers
// 1.
int CPfdDrawing::IsGtVertSeg(int v, int pos) {
    return SegmentTable::Vert(*this).Beyond(v, pos, SegmentTable::Up, SegmentTable::Strictly);
}
int CPfdDrawing::IsGtHorizSeg(int v, int pos) {
    return SegmentTable::Horiz(*this).Beyond(v, pos, SegmentTable::Up, SegmentTable::Strictly);
}
int CPfdDrawing::IsGeVertSeg(int v, int pos) {
    return SegmentTable::Vert(*this).Beyond(v, pos, SegmentTable::Up, SegmentTable::OrEqual);
}
int CPfdDrawing::IsGeHorizSeg(int v, int pos) {
    return SegmentTable::Horiz(*this).Beyond(v, pos, SegmentTable::Up, SegmentTable::OrEqual);
}
int CPfdDrawing::IsLtVertSeg(int v, int pos) {
    return SegmentTable::Vert(*this).Beyond(v, pos, SegmentTable::Down, SegmentTable::Strictly);
}
int CPfdDrawing::IsLtHorizSeg(int v, int pos) {
    return SegmentTable::Horiz(*this).Beyond(v, pos, SegmentTable::Down, SegmentTable::Strictly);
}
int CPfdDrawing::IsLeVertSeg(int v, int pos) {
    return SegmentTable::Vert(*this).Beyond(v, pos, SegmentTable::Down, SegmentTable::OrEqual);
}
int CPfdDrawing::IsLeHorizSeg(int v, int pos) {
    return SegmentTable::Horiz(*this).Beyond(v, pos, SegmentTable::Down, SegmentTable::OrEqual);
}
// With coordinates 2,5,5,8: v 5 gives position 3, v 1 gives 0, and v 8 finds nothing.
int CPfdDrawing::GetIndNextHiVertProfileElem(int v, int& pos) {
    return SegmentTable::Vert(*this).NextBeyond(v, SegmentTable::Up, pos);
}
int CPfdDrawing::GetIndNextHiHorizProfileElem(int v, int& pos) {
    return SegmentTable::Horiz(*this).NextBeyond(v, SegmentTable::Up, pos);
}
// The last position whose coordinate lies below v; with coordinates 2,5,5,8, v 5 gives position 0.
int CPfdDrawing::GetIndNextLoVertProfileElem(int v, int& pos) {
    return SegmentTable::Vert(*this).NextBeyond(v, SegmentTable::Down, pos);
}
int CPfdDrawing::GetIndNextLoHorizProfileElem(int v, int& pos) {
    return SegmentTable::Horiz(*this).NextBeyond(v, SegmentTable::Down, pos);
}
// The entry goes after every entry of equal coordinate, which keeps ties in insertion order.
int CPfdDrawing::AddToVertProfile(int seg) { return SegmentTable::Vert(*this).Insert(seg); }
int CPfdDrawing::AddToHorizProfile(int seg) { return SegmentTable::Horiz(*this).Insert(seg); }
// Removes the position from the profile only; the table entry stays.
int CPfdDrawing::RemoveFromVertProfile(int pos) { return SegmentTable::Vert(*this).RemovePosition(pos); }
int CPfdDrawing::RemoveFromHorizProfile(int pos) { return SegmentTable::Horiz(*this).RemovePosition(pos); }
// Searches only the positions whose coordinate could equal the entry's, from the low end; returns
// 0 when the entry is not there.
int CPfdDrawing::DeleteVertProfileElemBySeg(int seg) { return SegmentTable::Vert(*this).DeleteBySeg(seg); }
int CPfdDrawing::DeleteHorizProfileElemBySeg(int seg) { return SegmentTable::Horiz(*this).DeleteBySeg(seg); }
// Writes newSeg into oldSeg's position without reordering, so the profile stays ordered only when
// newSeg's coordinate fits that position.
int CPfdDrawing::RenumberIndInVertProfile(int oldSeg, int newSeg) {
    return SegmentTable::Vert(*this).Renumber(oldSeg, newSeg);
}
int CPfdDrawing::RenumberIndInHorizProfile(int oldSeg, int newSeg) {
    return SegmentTable::Horiz(*this).Renumber(oldSeg, newSeg);
}
// Scans down from the last position whose coordinate is not above the entry's, so among ties it
// finds the latest.
int CPfdDrawing::GetVprofIndFromVsegInd(int seg, int& pos) {
    return SegmentTable::Vert(*this).PositionOf(seg, pos);
}
int CPfdDrawing::GetHprofIndFromHsegInd(int seg, int& pos) {
    return SegmentTable::Horiz(*this).PositionOf(seg, pos);
}
int CPfdDrawing::GetVertSegData(int pos, int& fixedCoord, int& hiCoord, int& loCoord) {
    return SegmentTable::Vert(*this).DataAt(pos, fixedCoord, hiCoord, loCoord);
}
int CPfdDrawing::GetHorizSegData(int pos, int& fixedCoord, int& hiCoord, int& loCoord) {
    return SegmentTable::Horiz(*this).DataAt(pos, fixedCoord, hiCoord, loCoord);
}
int CPfdDrawing::ReallocMoreVertProfileAsNeeded() { return SegmentTable::Vert(*this).GrowProfile(); }
int CPfdDrawing::ReallocMoreHorizProfileAsNeeded() { return SegmentTable::Horiz(*this).GrowProfile(); }
// Capacity is released in whole multiples of pfd::kTableStep, leaving less than one step spare.
void CPfdDrawing::ReallocLessVertProfileAsNeeded() { SegmentTable::Vert(*this).ShrinkProfile(); }
void CPfdDrawing::ReallocLessHorizProfileAsNeeded() { SegmentTable::Horiz(*this).ShrinkProfile(); }
