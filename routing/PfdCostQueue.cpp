#include "routing/PfdCostQueue.h"

namespace pfd {

namespace {

const int kMaxBuckets = 1 << 16;

}  // namespace

CostQueue::CostQueue()
    : records(nullptr), heads(nullptr), tails(nullptr), mask(0), cur(0), inRing(0), heapOnly(false) {}

CostQueue::~CostQueue() {
    delete[] heads;
    delete[] tails;
}

bool CostQueue::Setup(RouteRecords* recs, long long span) {
    records = recs;
    int buckets = 64;
    while (buckets < span && buckets < kMaxBuckets) buckets *= 2;
    heads = NewArray<int>(buckets);
    tails = NewArray<int>(buckets);
    if (heads == nullptr || tails == nullptr) return false;
    for (int b = 0; b < buckets; ++b) heads[b] = -1;
    mask = buckets - 1;
    return true;
}

void CostQueue::Append(int cost, int rec) {
    const int b = static_cast<int>(cost & mask);
    (*records)[rec].next = -1;
    if (heads[b] < 0)
        heads[b] = rec;
    else
        (*records)[tails[b]].next = rec;
    tails[b] = rec;
    ++inRing;
}

bool CostQueue::Insert(int cost, int rec) {
    if (heapOnly) return HeapPush(MakeKey(cost, rec));
    if (inRing == 0 && heap.Size() == 0) cur = cost;
    if (cost < cur) {
        if (!ToHeapOnly()) return false;
        return HeapPush(MakeKey(cost, rec));
    }
    if (cost - cur <= mask) {
        Append(cost, rec);
        return true;
    }
    return HeapPush(MakeKey(cost, rec));
}

void CostQueue::Pull() {
    while (heap.Size() > 0 && CostOf(heap[0]) - cur <= mask) {
        const Key k = HeapPop();
        Append(CostOf(k), RecOf(k));
    }
}

int CostQueue::Pop() {
    if (heapOnly) return heap.Size() > 0 ? RecOf(HeapPop()) : -1;
    if (inRing == 0) {
        if (heap.Size() == 0) return -1;
        cur = CostOf(heap[0]);
        Pull();
    }
    while (heads[cur & mask] < 0) {
        ++cur;
        Pull();
    }
    const int b = static_cast<int>(cur & mask);
    const int rec = heads[b];
    heads[b] = (*records)[rec].next;
    --inRing;
    return rec;
}

bool CostQueue::ToHeapOnly() {
    // Every waiting path joins the heap with its cost, rebuilt from its
    // bucket's place in the window.
    if (!heap.Reserve(static_cast<int>(heap.Size() + inRing))) return false;
    for (long long c = cur; inRing > 0; ++c) {
        const int b = static_cast<int>(c & mask);
        for (int rec = heads[b]; rec >= 0; rec = (*records)[rec].next) {
            HeapPush(MakeKey(static_cast<int>(c), rec));
            --inRing;
        }
        heads[b] = -1;
    }
    heapOnly = true;
    return true;
}

bool CostQueue::HeapPush(Key k) {
    if (!heap.PushBack(k)) return false;
    int i = heap.Size() - 1;
    while (i > 0) {
        const int parent = (i - 1) / 2;
        if (heap[parent] <= k) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = k;
    return true;
}

CostQueue::Key CostQueue::HeapPop() {
    const Key top = heap[0];
    const Key last = heap.Back();
    heap.PopBack();
    const int n = heap.Size();
    int i = 0;
    for (;;) {
        int child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && heap[child + 1] < heap[child]) ++child;
        if (last <= heap[child]) break;
        heap[i] = heap[child];
        i = child;
    }
    if (n > 0) heap[i] = last;
    return top;
}

long long CostQueue::Bytes() const { return 8LL * (mask + 1) + 8LL * heap.Size(); }

}  // namespace pfd
