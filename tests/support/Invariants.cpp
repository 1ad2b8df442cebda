/*
 * Holds the shared capacity rule and the whole-drawing check. CapacityFollowsCount follows a
 * file-local flag set by AllowSpareCapacity. DrawingInvariantsHold runs all four checks and
 * returns the first failure.
 */
#include "Invariants.h"

namespace pfdtest {

namespace {

bool spareCapacityAllowed = false;

}  // namespace

bool CapacityFollowsCount(int num, int max) {
    if (num < 0) return false;
    if (spareCapacityAllowed) return num <= max && max % 16 == 0;
    // Rounds up to a multiple of 16; for example, 17 needs 32 and 0 needs 0.
    return max == (num + 15) / 16 * 16;
}

void AllowSpareCapacity(bool allowed) { spareCapacityAllowed = allowed; }

::testing::AssertionResult DrawingInvariantsHold(TestDrawing& d) {
    ::testing::AssertionResult checks[] = {GroupInvariantsHold(d), BlockInvariantsHold(d),
                                           PortAndStreamInvariantsHold(d), SegmentInvariantsHold(d)};
    for (auto& r : checks)
        if (!r) return r;
    return ::testing::AssertionSuccess();
}

}  // namespace pfdtest
