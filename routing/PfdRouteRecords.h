// The candidate paths of an indexed routed-line search.
//
// A path is the path it extends plus one grid step, so all that must outlive
// its time in the queue is a link: the path it extends and the step's
// direction (RouteRecords, four bytes a path).  The route found is rebuilt
// from these links, walking back from the end node.  What a path needs while
// it waits in the queue, its node and running costs, sits in a slot of
// RouteOpenPaths, which is given back when the path is taken out and
// extended; so that memory follows the queue, not the whole search.
// Internal.
#ifndef PFD_ROUTE_RECORDS_H
#define PFD_ROUTE_RECORDS_H

#include "routing/PfdRouteArray.h"

namespace pfd {

// The link of every path, numbered in the order the paths were made (which
// is the order they joined the queue).
class RouteRecords {
public:
    // Directions of a step: right, up, left, down (x and y up, x and y down).
    enum Dir { kRight = 0, kUp = 1, kLeft = 2, kDown = 3 };
    // Path numbers stay below this, so that a link fits its 32 bits.
    static const int kMaxRecords = 1 << 28;

    RouteRecords() : num(0) {}
    ~RouteRecords() {
        for (int c = 0; c < chunks.Size(); ++c) delete[] chunks[c];
    }
    RouteRecords(const RouteRecords&) = delete;
    RouteRecords& operator=(const RouteRecords&) = delete;

    // The path of one point, the start; its number, or -1 when memory ran out.
    int AddStart() { return Add(0); }
    // The path `parent` extended by a step in direction dir; its number, or
    // -1 when memory ran out.
    int AddStep(int parent, int dir) {
        return Add((static_cast<unsigned>(parent + 1) << 3) | 4u | static_cast<unsigned>(dir));
    }
    // The path this one extends, -1 for the start.
    int Parent(int r) const { return static_cast<int>(At(r) >> 3) - 1; }
    bool HasStep(int r) const { return (At(r) & 4u) != 0; }
    int StepDir(int r) const { return static_cast<int>(At(r) & 3u); }
    int Size() const { return num; }
    long long Bytes() const { return static_cast<long long>(chunks.Size()) * kChunkSize * 4; }

private:
    // Links live in chunks that never move: a search of millions of paths
    // neither copies them nor holds two copies while growing.
    static const int kChunkBits = 14;
    static const int kChunkSize = 1 << kChunkBits;
    static const int kChunkMask = kChunkSize - 1;

    unsigned At(int r) const { return chunks[r >> kChunkBits][r & kChunkMask]; }
    int Add(unsigned link) {
        if ((num & kChunkMask) == 0) {
            if (num >= kMaxRecords) return -1;
            unsigned* chunk = NewArrayForOverwrite<unsigned>(kChunkSize);
            if (chunk == nullptr) return -1;
            if (!chunks.PushBack(chunk)) {
                delete[] chunk;
                return -1;
            }
        }
        chunks[num >> kChunkBits][num & kChunkMask] = link;
        return num++;
    }

    RouteArray<unsigned*> chunks;
    int num;
};

// A path waiting in the queue.
struct RouteOpenPath {
    int rec;     // its number in RouteRecords
    int ix, iy;  // line numbers of the node it ends at
    int length, strCost, blkCost, bendCost;
    int next;  // the slot after this one in its queue bucket, or -1
};

// The slots of the waiting paths, reused once their paths are taken out.
class RouteOpenPaths {
public:
    RouteOpenPaths() : firstFree(-1) {}

    // A slot holding p; -1 when memory ran out.
    int Add(const RouteOpenPath& p) {
        int s = firstFree;
        if (s >= 0) {
            firstFree = slots[s].next;
            slots[s] = p;
            return s;
        }
        if (!slots.PushBack(p)) return -1;
        return slots.Size() - 1;
    }
    // Gives slot s back; it must not be read afterwards.
    void Free(int s) {
        slots[s].next = firstFree;
        firstFree = s;
    }
    RouteOpenPath& operator[](int s) { return slots[s]; }
    const RouteOpenPath& operator[](int s) const { return slots[s]; }
    long long Bytes() const {
        return static_cast<long long>(slots.Capacity()) * static_cast<long long>(sizeof(RouteOpenPath));
    }

private:
    RouteArray<RouteOpenPath> slots;
    int firstFree;
};

}  // namespace pfd

#endif
