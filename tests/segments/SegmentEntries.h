// Readers of the segment tables as plain vectors, so that expectations about
// whole tables stay one line each.
#ifndef PFD_SEGMENT_ENTRIES_H
#define PFD_SEGMENT_ENTRIES_H

#include <tuple>
#include <vector>

#include "TestDrawing.h"

namespace pfdtest {

// An entry as (stream, fixed, hi, lo).
using Entry = std::tuple<int, int, int, int>;

inline std::vector<Entry> Entries(const CPfdSegment* segs, int n) {
    std::vector<Entry> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(segs[i].strId, segs[i].fixedCoord, segs[i].hiCoord, segs[i].loCoord);
    return out;
}

inline std::vector<Entry> VertEntries(TestDrawing& d) { return Entries(d.vertSegList, d.numVertSegs); }
inline std::vector<Entry> HorizEntries(TestDrawing& d) { return Entries(d.horizSegList, d.numHorizSegs); }

// The vertical entries in profile order.
inline std::vector<Entry> VertByProfile(TestDrawing& d) {
    std::vector<Entry> out;
    for (int p = 0; p < d.numVertProfile; ++p) out.push_back(Entries(d.vertSegList + d.vertProfile[p], 1)[0]);
    return out;
}

}  // namespace pfdtest

#endif
