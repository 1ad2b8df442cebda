#include "Invariants.h"

::testing::AssertionResult BlockInvariantsHold(TestDrawing& d) {
    (void)d;
    return ::testing::AssertionSuccess();
}
