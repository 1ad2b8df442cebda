#include "Invariants.h"

::testing::AssertionResult DrawingInvariantsHold(TestDrawing& d) {
    ::testing::AssertionResult checks[] = {GroupInvariantsHold(d), BlockInvariantsHold(d),
                                           PortAndStreamInvariantsHold(d), SegmentInvariantsHold(d)};
    for (auto& r : checks)
        if (!r) return r;
    return ::testing::AssertionSuccess();
}
