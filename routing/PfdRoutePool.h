// The memory of one routed-line search's candidate paths.  A search clones a
// path for nearly every grid step, so path records and their point arrays are
// carved out of large chunks instead of being allocated one by one; released
// records and arrays are kept for reuse, and everything is freed at once with
// the pool (that is, with the search).  Internal.
#ifndef PFD_ROUTE_POOL_H
#define PFD_ROUTE_POOL_H

#include "routing/PfdRouteArray.h"

class CPfdRoutePath;

class CPfdRoutePool {
public:
    CPfdRoutePool();
    ~CPfdRoutePool();
    CPfdRoutePool(const CPfdRoutePool&) = delete;
    CPfdRoutePool& operator=(const CPfdRoutePool&) = delete;

    // A fresh path record (every number 0, no points); null when memory ran
    // out.
    CPfdRoutePath* NewPath();
    // Takes back a record and its point arrays.  The record must come from
    // this pool and must not be used afterwards; null is ignored.
    void FreePath(CPfdRoutePath* path);

    // Room for `capacity` x values followed by `capacity` y values; capacity
    // is a positive multiple of 4.  Null when memory ran out.
    int* NewPoints(int capacity);
    // Takes back an array from NewPoints with the capacity it was asked for;
    // null is ignored.
    void FreePoints(int* points, int capacity);

private:
    pfd::RouteArray<CPfdRoutePath*> pathChunks;
    pfd::RouteArray<CPfdRoutePath*> freePaths;
    int pathsLeft;  // unused records at the end of the last path chunk

    pfd::RouteArray<int*> intChunks;
    int* nextInts;  // the unused tail of the last int chunk
    int intsLeft;
    // freeLists[c]: released arrays of capacity 4 (c + 1), chained through
    // their first bytes.
    pfd::RouteArray<int*> freeLists;
};

#endif
