// The invariant checker every property test calls after each operation.
#ifndef PFD_INVARIANTS_H
#define PFD_INVARIANTS_H

#include <gtest/gtest.h>

#include "TestDrawing.h"

namespace pfdtest {

// Every invariant of the drawing: tables contiguous with own index = slot,
// every cross-reference consistent, every profile sorted and complete.
::testing::AssertionResult DrawingInvariantsHold(TestDrawing& d);

// A table's capacity is its count rounded up to a step of 16.  A shrink that
// runs out of memory keeps the larger array, so the allocation failure tests
// accept any step of 16 that holds the count while they are allowed.
bool CapacityFollowsCount(int num, int max);
void AllowSpareCapacity(bool allowed);

// The checks of each subsystem, called in this order by the one above.
::testing::AssertionResult GroupInvariantsHold(TestDrawing& d);
::testing::AssertionResult BlockInvariantsHold(TestDrawing& d);
::testing::AssertionResult PortAndStreamInvariantsHold(TestDrawing& d);
::testing::AssertionResult SegmentInvariantsHold(TestDrawing& d);

}  // namespace pfdtest

#endif
