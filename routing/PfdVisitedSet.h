// The set of grid nodes the routed-line search has reached.  Nodes are named
// by their line numbers (x index, y index); each x index has a row that keeps
// its reached y indices as a few closed intervals instead of one flag per node.
// Internal.
#ifndef PFD_VISITED_SET_H
#define PFD_VISITED_SET_H

#include "routing/PfdRouteArray.h"

// One row: the reached y indices as disjoint closed intervals lo1, hi1, lo2,
// hi2, ... in ascending order.
class CPfdVisitedRow {
public:
    CPfdVisitedRow();

    // Adds v to the row.  1: v was not yet in the row and now is; 0: it
    // already was; -1: memory ran out and the row is unchanged.
    int MarkVisited(int v);

    int NumEnds() const { return ends.Size(); }
    int End(int k) const { return ends[k]; }

private:
    // The one search of the row: the first position of `ends` whose value
    // lies above v (NumEnds() when none does).
    int FirstEndAbove(int v) const;
    // The first interval whose lo lies above v (the interval count when none
    // does), derived from FirstEndAbove.
    int FirstIntervalAbove(int v) const;
    // Joins every interval with the next one when they touch (hi + 1 = lo).
    void MergeAdjacentIntervals();

    pfd::RouteArray<int> ends;
    // Set when a mark filled the one-value gap between two intervals, so the
    // row holds two touching intervals until the next merge.  Only such a mark
    // makes intervals touch, so the merge has work only when this is set.
    int hasAdjacent;
};

class CPfdVisitedSet {
public:
    CPfdVisitedSet();
    ~CPfdVisitedSet();
    CPfdVisitedSet(const CPfdVisitedSet&) = delete;
    CPfdVisitedSet& operator=(const CPfdVisitedSet&) = delete;

    // Adds the node (xIndex, yIndex).  1: it was not yet in the set and now
    // is; 0: it already was; -1: memory ran out and the set is unchanged.
    int MarkVisited(int xIndex, int yIndex);

    // Row r of the array holds the nodes whose x index is baseRow + r.
    int numRows;
    int baseRow;
    CPfdVisitedRow* rows;

private:
    // Widens the rows so that they cover xIndex, in whole chunks of 16 rows
    // at the bottom or the top; false when memory runs out.
    bool CoverRow(int xIndex);
};

#endif
