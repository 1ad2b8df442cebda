// The best-first search behind GetRoutedLine.  Candidate paths wait in a queue
// ordered by their cost; the cheapest is taken out and extended by one grid
// line in each direction that leads to a node not reached before, until the
// cheapest path ends at the end point.  One search serves one call: it is
// created, run and destroyed inside CPfdGroup::GetRoutedLine, and it only
// reads the drawing and the group.  Internal.
#ifndef PFD_ROUTE_SEARCH_H
#define PFD_ROUTE_SEARCH_H

#include "routing/PfdRouteArray.h"
#include "routing/PfdRouteGrid.h"
#include "routing/PfdRoutePath.h"
#include "routing/PfdRoutePool.h"
#include "routing/PfdVisitedSet.h"

class CPfdGroup;
class CPfdRouteSearch;

// The open candidates: a binary heap ordered by totalCost and then by the
// order of insertion, so that paths of equal cost leave first in, first out.
// Insertion and removal cost O(log n).  The paths' memory belongs to the
// search's pool.
class CPfdRouteQueue {
public:
    explicit CPfdRouteQueue(CPfdRouteSearch* owner = nullptr);

    // 1 when the path joined the queue; 0 when memory ran out (the path is
    // then still the caller's).
    int InsertPath(CPfdRoutePath* path);
    // The cheapest path, taken out of the queue; null when the queue is empty.
    CPfdRoutePath* PopCheapestPath();
    int NumPaths() const { return heap.Size(); }

    CPfdRouteSearch* search;

private:
    struct Entry {
        int cost;
        long long order;
        CPfdRoutePath* path;
    };
    static bool Before(const Entry& a, const Entry& b) {
        return a.cost < b.cost || (a.cost == b.cost && a.order < b.order);
    }

    pfd::RouteArray<Entry> heap;
    long long nextOrder;
};

class CPfdRouteSearch {
public:
    explicit CPfdRouteSearch(CPfdGroup* group = nullptr);
    CPfdRouteSearch(const CPfdRouteSearch&) = delete;
    CPfdRouteSearch& operator=(const CPfdRouteSearch&) = delete;

    void SetEnds(int startX, int startY, int endX, int endY);
    void SetBounds(int loX, int hiX, int loY, int hiY);
    void SetSpacing(int spacing);

    // Searches the route.  1 when one was found and fits into maxPoints
    // points: numPoints and xs, ys receive it, start point first.  0 otherwise,
    // with numPoints and the arrays untouched.
    int Run(int maxPoints, int& numPoints, int* xs, int* ys);

    // The steps of Run.
    // Builds the grid and queues the one-point path at the start node; 0 when
    // the grid refuses the request, the start or end node has no line
    // numbers, or memory ran out.
    int Init();
    // Takes the cheapest path out of the queue into curPath; 0 when the queue
    // was empty.
    int PopCheapestPath();
    // 1 when curPath ends at the end point.
    int IsAtEnd() const;
    // The moves from (x, y), one grid line right, up, left and down, that
    // reach a node not reached before; each accepted move claims its node.
    // Returns their number (0 to 4) with the points in xs, ys; -1 when memory
    // ran out.
    int GenerateMoves(int x, int y, int* xs, int* ys);
    // Queues a clone of curPath extended by each move but the last, and
    // curPath itself extended by the last; 0 when a path could not be
    // extended or queued.
    int ExtendPath(int numMoves, const int* xs, const int* ys);

    // A fresh path of this search; null when memory ran out.
    CPfdRoutePath* NewPath();
    // Gives a path's memory back to the pool.
    void DiscardPath(CPfdRoutePath* path);

    int hasEnds;
    int hasBounds;
    int hasSpacing;
    int startX;
    int startY;
    int endX;
    int endY;
    int loX;
    int hiX;
    int loY;
    int hiY;
    int spacing;
    // Declared first so that it is destroyed last: every path lives in it.
    CPfdRoutePool pool;
    CPfdVisitedSet visited;
    CPfdRouteQueue queue;
    CPfdRouteGrid grid;
    CPfdRoutePath* curPath;
    CPfdGroup* group;
    // Paths taken out of the queue and extended (or found without moves):
    // the nodes the search expanded.
    long long numExpanded;
    // The most nodes Run may expand (0 or less: no bound); Run sets
    // boundReached and answers 0 when it stops there.
    long long maxExpanded;
    int boundReached;
};

#endif
