#include "Invariants.h"

namespace pfdtest {

// Group table: capacity follows the count in steps of 16, every group points
// back at its drawing, and the master group exists when one was made.
::testing::AssertionResult GroupInvariantsHold(TestDrawing& d) {
    if (!CapacityFollowsCount(d.numGroups, d.maxGroups))
        return ::testing::AssertionFailure()
               << "group capacity " << d.maxGroups << " for " << d.numGroups << " groups";
    for (int g = 0; g < d.numGroups; ++g) {
        if (d.groupList[g].drawing != &d)
            return ::testing::AssertionFailure() << "group " << g << " does not point at its drawing";
        if (d.groupList[g].groupId != g)
            return ::testing::AssertionFailure()
                   << "group " << g << " has groupId " << d.groupList[g].groupId;
    }
    if (d.masterGroupId < -1 || d.masterGroupId >= d.numGroups)
        return ::testing::AssertionFailure() << "masterGroupId " << d.masterGroupId << " out of range";
    return ::testing::AssertionSuccess();
}

}  // namespace pfdtest
