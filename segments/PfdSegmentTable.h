// One segment table of a drawing together with its profile: the vertical
// table with the vertical profile, or the horizontal table with the horizontal
// profile.  The drawing's Vert and Horiz members are one-line calls into it, so
// every algorithm on the segment index is written once.  Internal.
#ifndef PFD_SEGMENT_TABLE_H
#define PFD_SEGMENT_TABLE_H

#include "PfdDrawing.h"
#include "PfdSegment.h"

// Nested in an exported class, but not part of the binary interface.
#if defined(_WIN32)
#define PFD_HIDDEN
#else
#define PFD_HIDDEN __attribute__((visibility("hidden")))
#endif

// Table: entries of one stream form one run; runs stand in ascending strId.
// Profile: entry indices ordered by fixedCoord, ties in insertion order.
// Every value the profile holds is a valid entry index: each member that
// shrinks the table or writes the profile keeps it so, which is what lets the
// profile reads go unchecked.
struct PFD_HIDDEN CPfdDrawing::SegmentTable {
    int& numSegs;
    int& maxSegs;
    CPfdSegment*& segs;
    int& numProf;
    int& maxProf;
    int*& prof;

    // Direction along the profile: Up looks for coordinates above a value,
    // Down for coordinates below it.  Each search is written for Up and read
    // mirrored for Down.
    enum Dir { Up = 1, Down = -1 };
    // Whether a coordinate equal to the value counts as beyond it.
    enum Ties { Strictly, OrEqual };

    static SegmentTable Vert(CPfdDrawing& d);
    static SegmentTable Horiz(CPfdDrawing& d);

    // ---- The table ----
    int ValidSeg(int seg) const;
    int Append(int str, int fixedCoord, int hiCoord, int loCoord);
    // Appends the segment from a to b on fixedCoord and inserts it into the
    // profile; on failure neither changes.
    int Enter(int str, int fixedCoord, int a, int b);
    int SegmentData(int seg, int& fixedCoord, int& hiCoord, int& loCoord) const;
    int LowerBound(int str, int& seg) const;
    int HigherBound(int str, int& seg) const;
    int Target(int str, int& seg) const;
    int HighStreamId() const;
    int DeleteRun(int str);
    int DeleteRange(int first, int last);
    int CleanUp(int s, int m);
    int MoveRange(int target, int first, int last);
    int SwapRanges(int loStart, int loDest, int hiStart, int hiLen, int loLen);
    int RelabelBetweenNeighbours(int str, int first, int last);
    int Grow();
    void Shrink();

    // ---- The profile ----
    int ValidPos(int pos) const;
    // v beyond the coordinate of pos in direction dir (or equal to it with
    // OrEqual); pos -1 is the far end for Up and position 0 for Down.
    int Beyond(int v, int pos, Dir dir, Ties ties) const;
    // The one search of the profile: the first position whose coordinate
    // lies above v (numProf when none does).  v may lie outside int's range.
    // Every other search of the profile, here and in the route cost
    // measures, is derived from it.
    int FirstPositionAbove(long long v) const;
    // The first position in direction dir whose coordinate lies beyond v.
    int NextBeyond(int v, Dir dir, int& pos) const;
    // The fixed coordinate of the entry at a valid position.
    int Coord(int pos) const { return segs[prof[pos]].fixedCoord; }
    int Insert(int seg);
    int RemovePosition(int pos);
    int DeleteBySeg(int seg);
    int Renumber(int oldSeg, int newSeg);
    int PositionOf(int seg, int& pos) const;
    int DataAt(int pos, int& fixedCoord, int& hiCoord, int& loCoord) const;
    int GrowProfile();
    void ShrinkProfile();

private:
    // The first entry whose strId is greater than bound (numSegs when none).
    int FirstAboveStrId(long long bound) const;
    // The first position in the window of the entry's coordinate that holds
    // it, searched from the window's low end; -1 when none does.
    int FindInWindow(int seg) const;
    void SetStrId(int str, int first, int last);
};

#endif
