/*
 * Orders path slots by integer cost for a search. Costs within one window of bucket-count values
 * starting at cur sit in FIFO bucket lists, chained through each slot's next field. Farther costs
 * wait in a binary min-heap and move into buckets as cur reaches them. A cost below cur switches
 * the queue for good to heap-only mode. Setup must run before Insert and Pop.
 */
#include "routing/PfdCostQueue.h"

namespace pfd {

namespace {

const int kMaxBuckets = 1 << 16;

}  // namespace

CostQueue::CostQueue()
    : paths(nullptr), heads(nullptr), tails(nullptr), mask(0), cur(0), inRing(0), heapOnly(false) {}

CostQueue::~CostQueue() {
    delete[] heads;
    delete[] tails;
}

bool CostQueue::Setup(RouteOpenPaths* open, long long span) {
    paths = open;
    // The bucket count is a power of two so that cost & mask picks the bucket; for example, span
    // 100 gives 128 buckets and mask 127, and any span above 65536 is capped there.
    int buckets = 64;
    while (buckets < span && buckets < kMaxBuckets) buckets *= 2;
    heads = NewArray<int>(buckets);
    tails = NewArray<int>(buckets);
    if (heads == nullptr || tails == nullptr) return false;
    for (int b = 0; b < buckets; ++b) heads[b] = -1;
    mask = buckets - 1;
    return true;
}

void CostQueue::Append(int cost, int slot) {
    const int b = static_cast<int>(cost & mask);
    (*paths)[slot].next = -1;
    if (heads[b] < 0)
        heads[b] = slot;
    else
        (*paths)[tails[b]].next = slot;
    tails[b] = slot;
    ++inRing;
}

bool CostQueue::Insert(int cost, int slot) {
    if (heapOnly) return HeapPush(MakeWaiting(cost, slot));
    // An empty queue restarts its window at this cost.
    if (inRing == 0 && heap.Size() == 0) cur = cost;
    if (cost < cur) {
        if (!ToHeapOnly()) return false;
        return HeapPush(MakeWaiting(cost, slot));
    }
    // Within the window each bucket holds only one cost value, so a bucket list needs no stored
    // costs.
    if (cost - cur <= mask) {
        Append(cost, slot);
        return true;
    }
    return HeapPush(MakeWaiting(cost, slot));
}

void CostQueue::Pull() {
    while (heap.Size() > 0 && CostOf(heap[0]) - cur <= mask) {
        const Waiting w = HeapPop();
        Append(CostOf(w), w.slot);
    }
}

int CostQueue::Pop() {
    if (heapOnly) return heap.Size() > 0 ? HeapPop().slot : -1;
    if (inRing == 0) {
        if (heap.Size() == 0) return -1;
        cur = CostOf(heap[0]);
        Pull();
    }
    // Scans forward bucket by bucket, pulling in heap entries that enter the window as cur grows;
    // the ring is non-empty here, so the loop ends.
    while (heads[cur & mask] < 0) {
        ++cur;
        Pull();
    }
    const int b = static_cast<int>(cur & mask);
    const int slot = heads[b];
    heads[b] = (*paths)[slot].next;
    --inRing;
    return slot;
}

bool CostQueue::ToHeapOnly() {
    // Every waiting path joins the heap with its cost, rebuilt from its
    // bucket's place in the window.
    if (!heap.Reserve(static_cast<int>(heap.Size() + inRing))) return false;
    // Walks at most one window, since bucket c & mask holds only cost c.
    for (long long c = cur; inRing > 0; ++c) {
        const int b = static_cast<int>(c & mask);
        for (int slot = heads[b]; slot >= 0; slot = (*paths)[slot].next) {
            HeapPush(MakeWaiting(static_cast<int>(c), slot));
            --inRing;
        }
        heads[b] = -1;
    }
    heapOnly = true;
    return true;
}

bool CostQueue::HeapPush(const Waiting& w) {
    if (!heap.PushBack(w)) return false;
    int i = heap.Size() - 1;
    while (i > 0) {
        const int parent = (i - 1) / 2;
        if (heap[parent].key <= w.key) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = w;
    return true;
}

// Expects a non-empty heap and sifts the old last entry down from the root.
CostQueue::Waiting CostQueue::HeapPop() {
    const Waiting top = heap[0];
    const Waiting last = heap.Back();
    heap.PopBack();
    const int n = heap.Size();
    int i = 0;
    for (;;) {
        int child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && heap[child + 1].key < heap[child].key) ++child;
        if (last.key <= heap[child].key) break;
        heap[i] = heap[child];
        i = child;
    }
    if (n > 0) heap[i] = last;
    return top;
}

long long CostQueue::Bytes() const {
    return 8LL * (mask + 1) + static_cast<long long>(sizeof(Waiting)) * heap.Capacity();
}

}  // namespace pfd
