// The routed-line search as GetRoutedLine runs it: the same best-first search
// over the same grid as CPfdRouteSearch, expanding the same nodes in the same
// order and finding the same routes, with each step handled in a few array
// reads instead of bisections and copies.
//
// - Nodes are named by their line numbers; each line's coordinate and the
//   measure positions that depend on it alone are looked up once per search
//   (pfd::RouteLines), so a step's costs are the measures' walks started at
//   known positions.
// - A path is a link to the path it extends and the step's direction; its
//   points are rebuilt once, for the route found.  Costs are kept only while
//   a path waits in the queue.
// - The queue takes paths out in (cost, insertion) order in constant time per
//   path (pfd::CostQueue); reached nodes are bits in tiles.
//
// The grid's own lookups decide every move, so the numbering of lines is
// checked against them as lines are entered; a grid whose lookups did not
// chain line to line would be handed back (kUnsupported) for the plain
// search to route.  Internal.
#ifndef PFD_INDEXED_ROUTE_SEARCH_H
#define PFD_INDEXED_ROUTE_SEARCH_H

#include "routing/PfdCostQueue.h"
#include "routing/PfdRouteGrid.h"
#include "routing/PfdRouteLines.h"
#include "routing/PfdRouteRecords.h"
#include "routing/PfdVisitedTiles.h"

class CPfdGroup;

class CPfdIndexedRouteSearch {
public:
    enum Result { kFound = 1, kNoRoute = 0, kBoundReached = -1, kUnsupported = -2 };

    explicit CPfdIndexedRouteSearch(CPfdGroup* group);
    CPfdIndexedRouteSearch(const CPfdIndexedRouteSearch&) = delete;
    CPfdIndexedRouteSearch& operator=(const CPfdIndexedRouteSearch&) = delete;

    // Routes from (startX, startY) to (endX, endY) in the group.  kFound: the
    // route fits into maxPoints points and is in numPoints, xs, ys.  kNoRoute:
    // no route, or it has more than maxPoints points, or memory ran out.
    // kBoundReached: maxNodes > 0 nodes were expanded without reaching the
    // end.  kUnsupported: the grid's lines do not chain (see above).  Only
    // kFound writes numPoints and the arrays.
    int Run(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints, int* xs, int* ys,
            long long maxNodes);

    // Paths taken out of the queue and extended (or found without moves).
    long long numExpanded;
    // Bytes the search held at its end (its largest size: it never shrinks).
    long long Bytes() const;

private:
    // The steps of Run.
    int Init(int startX, int startY, int endX, int endY);
    int Expand(const pfd::RouteOpenPath& from);
    // The move from `from` one line along x (kAlongX) or y, up (kDir +1) or
    // down: queues the extended path when the node there is new.  1 done
    // (moved or not), else why the search must stop.
    template <bool kAlongX, int kDir>
    int TryMove(const pfd::RouteOpenPath& from, std::uint64_t* home);
    // Queues the path `from` extended by one step (a RouteRecords direction)
    // to the node (ix, iy); false when memory ran out.
    template <bool kAlongX>
    bool Extend(const pfd::RouteOpenPath& from, int step, int ix, int iy);
    // What the cost measures give a grid step along x (kAlongX) or y from
    // line fromIndex to the next line toIndex, on line fixedIndex of the other
    // axis: the same units as the drawing's and the group's measures.
    struct StepUnits {
        long long length;
        int strProximity, strCrossings, strCoincidence, blkProximity, blkCrossing;
        int fixed;    // the step's fixed coordinate
        int reached;  // the coordinate it reaches along its axis
    };
    template <bool kAlongX>
    bool MeasureStep(int fromIndex, int toIndex, int fixedIndex, StepUnits& u);
    int WriteRoute(const pfd::RouteOpenPath& end, int maxPoints, int& numPoints, int* xs, int* ys) const;

    CPfdGroup* group;
    CPfdRouteGrid grid;
    pfd::RouteSegments segsX, segsY;    // segments with fixed x (vertical) and fixed y
    pfd::RouteBlocks blocksX, blocksY;  // blocks in HighX and HighY order
    pfd::RouteLines linesX, linesY;
    pfd::RouteRecords records;
    pfd::RouteOpenPaths open;
    pfd::CostQueue queue;
    pfd::VisitedTiles visited;
    int startX, startY, endX, endY;
    int endIx, endIy;
};

#endif
