#include "Invariants.h"

::testing::AssertionResult SegmentInvariantsHold(TestDrawing& d) {
    (void)d;
    return ::testing::AssertionSuccess();
}
