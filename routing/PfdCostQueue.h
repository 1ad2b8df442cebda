// The open paths of an indexed routed-line search, taken out cheapest first
// and, among equal costs, first in, first out, as the plain search's queue.
//
// A path's cost never falls below the cost of the path it extends, so the
// queue is a ring of buckets, one per cost, over a window starting at the
// cost taken out last; each bucket is a list through the records' next
// links, so it keeps the order of insertion.  Costs beyond the window wait in
// a heap ordered by (cost, record number) and move into their buckets as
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

    // Binds the records and sizes the window to hold at least `span` costs
    // (a power of two up to a limit); false when memory ran out.
    bool Setup(RouteRecords* records, long long span);
    // Queues record rec with cost >= 0; false when memory ran out.
    bool Insert(int cost, int rec);
    // The cheapest record, first in first out among equal costs; -1 when the
    // queue is empty.
    int Pop();
    long long Bytes() const;

private:
    typedef unsigned long long Key;  // cost in the high half, record number in the low
    static Key MakeKey(int cost, int rec) {
        return (static_cast<Key>(cost) << 32) | static_cast<unsigned>(rec);
    }
    static int CostOf(Key k) { return static_cast<int>(k >> 32); }
    static int RecOf(Key k) { return static_cast<int>(k & 0xffffffffu); }

    void Append(int cost, int rec);
    // Moves the waiting paths whose cost the window now reaches into their
    // buckets.
    void Pull();
    bool ToHeapOnly();
    bool HeapPush(Key k);
    Key HeapPop();

    RouteRecords* records;
    int* heads;  // first record of each bucket, or -1
    int* tails;
    int mask;       // number of buckets - 1
    long long cur;  // the window's lowest cost
    long long inRing;
    RouteArray<Key> heap;  // binary heap, least key on top
    bool heapOnly;
};

}  // namespace pfd

#endif
