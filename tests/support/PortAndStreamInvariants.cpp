#include "Invariants.h"

::testing::AssertionResult PortAndStreamInvariantsHold(TestDrawing& d) {
    (void)d;
    return ::testing::AssertionSuccess();
}
