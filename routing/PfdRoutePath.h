// One candidate route of the routed-line search: an orthogonal polyline from
// the route's start point to the grid node reached so far, with the cost
// accumulated along it.  Consecutive points never differ in both coordinates,
// and no two consecutive segments lie on one line: a point that continues the
// last segment replaces the last point.  The path's memory comes from its
// search's pool.  Internal.
#ifndef PFD_ROUTE_PATH_H
#define PFD_ROUTE_PATH_H

#include "internal/PfdAxis.h"

class CPfdRouteSearch;

class CPfdRoutePath {
public:
    // A fresh path: every number 0, no points, no search.
    CPfdRoutePath();

    // Appends (x, y), merging it into the last segment when it continues that
    // segment's line, and evaluates the new stretch (the first segment of a
    // path is never evaluated).  1 appended or merged; 0 refused, the path
    // unchanged: the step is not orthogonal, or memory ran out.
    int AppendPoint(int x, int y);
    // Adds (x, y) at the end without evaluating anything; 0 when memory ran
    // out (the path unchanged), else 1.
    int AddPoint(int x, int y);
    // Overwrites the last point; nothing when the path is empty.
    void ReplaceLastPoint(int x, int y);
    // 1 and the last point; 0 (x, y untouched) when the path has no points.
    int GetLastPoint(int& x, int& y) const;
    // 1, n = numPoints and the points in xs, ys; 0 with nothing written when
    // the path has more than maxPts points or an array is null.
    int GetPoints(int maxPts, int& n, int* xs, int* ys) const;
    // A copy of the points, costs and search, from the same pool; null when
    // memory ran out.
    CPfdRoutePath* Clone() const;
    int GetTotalCost() const { return totalCost; }
    // Grows the arrays by 4 points when they are full; 0 when memory ran out
    // (the arrays unchanged), else 1.
    int ReallocMorePointsAsNeeded();

    // Evaluate the stretch from (x1, y1) to (x2, y2) against the drawing's
    // streams and the group's blocks and update the costs; equal points and
    // slanted stretches change nothing.  isBend != 0 charges one bend.
    void AddSegmentCost(int x1, int y1, int x2, int y2, int isBend);
    void AddVertSegmentCost(int x, int y1, int y2, int isBend);
    void AddHorizSegmentCost(int y, int x1, int x2, int isBend);

    int numPoints;
    int maxPoints;
    int* xCoords;  // the first half of one pool array ...
    int* yCoords;  // ... and its second half
    int length;
    int strCost;
    int blkCost;
    int bendCost;
    int totalCost;
    CPfdRouteSearch* search;

private:
    // The shared body of the two stretch evaluations: a stretch along one
    // axis at `fixed` on the other, from a1 to a2.
    void AddAxisSegmentCost(pfd::Axis along, int fixed, int a1, int a2, int isBend);
};

#endif
