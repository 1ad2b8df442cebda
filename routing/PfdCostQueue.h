// The open paths of an indexed routed-line search, taken out cheapest first
// and, among equal costs, first in, first out, as the plain search's queue.
//
// A path's cost never falls below the cost of the path it extends, so the
// queue is a ring of buckets, one per cost, over a window starting at the
// cost taken out last; each bucket is a list through the waiting paths' next
// links, so it keeps the order of insertion.  Costs beyond the window wait in
// a heap ordered by (cost, path number) and move into their buckets as
// the window reaches them, which is before any later path of that cost can
// arrive, so the order stays exact.  Should a cost ever fall below the window
// (only sums held at int's limit can do that), the queue turns into one heap
// for the rest of the search.  Internal.
#ifndef PFD_COST_QUEUE_H
#define PFD_COST_QUEUE_H

#include "routing/PfdRouteArray.h"
#include "routing/PfdRouteRecords.h"

namespace pfd {

class CostQueue {
public:
    CostQueue();
    ~CostQueue();
    CostQueue(const CostQueue&) = delete;
    CostQueue& operator=(const CostQueue&) = delete;

    // Binds the waiting paths and sizes the window to hold at least `span`
    // costs (a power of two up to a limit); false when memory ran out.
    bool Setup(RouteOpenPaths* paths, long long span);
    // Queues the path in slot `slot` with cost >= 0; false when memory ran
    // out.  Paths must join in the order of their numbers.
    bool Insert(int cost, int slot);
    // The slot of the cheapest path, first in first out among equal costs;
    // -1 when the queue is empty.
    int Pop();
    long long Bytes() const;

private:
    typedef unsigned long long Key;  // cost in the high half, path number in the low
    struct Waiting {
        Key key;
        int slot;
    };
    Waiting MakeWaiting(int cost, int slot) const {
        return Waiting{(static_cast<Key>(cost) << 32) | static_cast<unsigned>((*paths)[slot].rec), slot};
    }
    static int CostOf(const Waiting& w) { return static_cast<int>(w.key >> 32); }

    void Append(int cost, int slot);
    // Moves the waiting paths whose cost the window now reaches into their
    // buckets.
    void Pull();
    bool ToHeapOnly();
    bool HeapPush(const Waiting& w);
    Waiting HeapPop();

    RouteOpenPaths* paths;
    int* heads;  // first slot of each bucket, or -1
    int* tails;
    int mask;       // number of buckets - 1
    long long cur;  // the window's lowest cost
    long long inRing;
    RouteArray<Waiting> heap;  // binary heap, least key on top
    bool heapOnly;
};

}  // namespace pfd

#endif
