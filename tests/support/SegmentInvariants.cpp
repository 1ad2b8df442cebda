/*
 * Checks the vertical and the horizontal segment tables, each with its profile. Each table's count
 * must lie within its capacity, and every entry must have positive length. Entries must be grouped
 * by stream in non-decreasing stream order. The profile must be a permutation of the entry
 * indexes, ordered by fixedCoord.
 */
#include <vector>

#include "Invariants.h"

namespace pfdtest {

namespace {

// One segment table with its profile, as the fields show them.
struct SegmentTableView {
    const char* name;
    int numSegs;
    int maxSegs;
    const CPfdSegment* segs;
    int numProf;
    int maxProf;
    const int* prof;
};

::testing::AssertionResult TableHolds(const SegmentTableView& t) {
    using ::testing::AssertionFailure;
    // The pointer must be non-null exactly when the capacity is positive.
    if (t.numSegs < 0 || t.numSegs > t.maxSegs || (t.maxSegs > 0) != (t.segs != nullptr))
        return AssertionFailure() << t.name << " table: count " << t.numSegs << ", capacity " << t.maxSegs;
    if (t.numProf < 0 || t.numProf > t.maxProf || (t.maxProf > 0) != (t.prof != nullptr))
        return AssertionFailure() << t.name << " profile: count " << t.numProf << ", capacity " << t.maxProf;
    for (int i = 0; i < t.numSegs; ++i) {
        const CPfdSegment& e = t.segs[i];
        // Strictly above, so a zero-length entry fails.
        if (e.hiCoord <= e.loCoord)
            return AssertionFailure() << t.name << " entry " << i << ": hiCoord " << e.hiCoord
                                      << " not above loCoord " << e.loCoord;
        // Sorted by stream, so each stream's entries are one run.
        if (i > 0 && t.segs[i - 1].strId > e.strId)
            return AssertionFailure() << t.name << " entry " << i << ": stream " << e.strId
                                      << " after stream " << t.segs[i - 1].strId;
    }
    // One profile position per entry; with the duplicate check below this makes the profile a
    // permutation.
    if (t.numProf != t.numSegs)
        return AssertionFailure() << t.name << " profile holds " << t.numProf << " of " << t.numSegs
                                  << " entries";
    std::vector<bool> seen(static_cast<size_t>(t.numSegs), false);
    for (int p = 0; p < t.numProf; ++p) {
        int e = t.prof[p];
        // The range test comes first so that seen is never indexed out of bounds.
        if (e < 0 || e >= t.numSegs || seen[static_cast<size_t>(e)])
            return AssertionFailure() << t.name << " profile position " << p << " holds " << e;
        seen[static_cast<size_t>(e)] = true;
        // Non-decreasing, so entries with equal fixedCoord may stand in any order.
        if (p > 0 && t.segs[t.prof[p - 1]].fixedCoord > t.segs[e].fixedCoord)
            return AssertionFailure() << t.name << " profile out of coordinate order at position " << p;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult SegmentInvariantsHold(TestDrawing& d) {
    // The vertical table is checked before the horizontal one, so a fault in it is the one
    // reported.
    const SegmentTableView tables[] = {{"vertical", d.numVertSegs, d.maxVertSegs, d.vertSegList,
                                        d.numVertProfile, d.maxVertProfile, d.vertProfile},
                                       {"horizontal", d.numHorizSegs, d.maxHorizSegs, d.horizSegList,
                                        d.numHorizProfile, d.maxHorizProfile, d.horizProfile}};
    for (const SegmentTableView& t : tables) {
        ::testing::AssertionResult r = TableHolds(t);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace pfdtest
