// The candidate paths of an indexed routed-line search, one small record a
// path: the grid node it ends at, the path it extends, the axis of its last
// segment and its running costs.  A path's points are not stored; they are
// rebuilt once, from the parent links of the path that reaches the end.
// Records are numbered in the order they are made and live in chunks that
// never move.  Internal.
#ifndef PFD_ROUTE_RECORDS_H
#define PFD_ROUTE_RECORDS_H

#include "routing/PfdRouteArray.h"

namespace pfd {

struct RouteRecord {
    enum Axis { kNone = 0, kAlongX = 1, kAlongY = 2 };

    unsigned parentAxis;  // (parent record + 1) * 4 + axis of the last segment
    int ix, iy;           // line numbers of the node the path ends at
    int length, strCost, blkCost, bendCost;
    int next;  // the record after this one in its queue bucket, or -1

    int Parent() const { return static_cast<int>(parentAxis >> 2) - 1; }
    int LastAxis() const { return static_cast<int>(parentAxis & 3); }
    void SetParentAxis(int parent, int axis) {
        parentAxis = (static_cast<unsigned>(parent + 1) << 2) | static_cast<unsigned>(axis);
    }
};

class RouteRecords {
public:
    // Record numbers stay below this, so that a parent link fits its field.
    static const int kMaxRecords = (1 << 29);

    RouteRecords() : num(0) {}
    ~RouteRecords() {
        for (int c = 0; c < chunks.Size(); ++c) delete[] chunks[c];
    }
    RouteRecords(const RouteRecords&) = delete;
    RouteRecords& operator=(const RouteRecords&) = delete;

    // Appends a record; its number, or -1 when memory ran out.
    int Add(const RouteRecord& r) {
        if ((num & kChunkMask) == 0) {
            if (num >= kMaxRecords) return -1;
            RouteRecord* chunk = NewArrayForOverwrite<RouteRecord>(kChunkSize);
            if (chunk == nullptr) return -1;
            if (!chunks.PushBack(chunk)) {
                delete[] chunk;
                return -1;
            }
        }
        chunks[num >> kChunkBits][num & kChunkMask] = r;
        return num++;
    }
    RouteRecord& operator[](int i) { return chunks[i >> kChunkBits][i & kChunkMask]; }
    const RouteRecord& operator[](int i) const { return chunks[i >> kChunkBits][i & kChunkMask]; }
    int Size() const { return num; }
    long long Bytes() const {
        return static_cast<long long>(chunks.Size()) * kChunkSize *
               static_cast<long long>(sizeof(RouteRecord));
    }

private:
    static const int kChunkBits = 14;
    static const int kChunkSize = 1 << kChunkBits;
    static const int kChunkMask = kChunkSize - 1;

    RouteArray<RouteRecord*> chunks;
    int num;
};

}  // namespace pfd

#endif
