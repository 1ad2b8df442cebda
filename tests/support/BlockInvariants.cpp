/*
 * Checks a test drawing's block table and each group's four profiles, and returns a gtest result
 * that names the first rule broken. It checks the table's capacity and allocation first. It then
 * walks the blocks and tallies each one under its parent group. Next it compares each group's
 * count with that tally and checks every profile entry for range, parent, repeats and order by the
 * matching outer-box key. Key and kProfileNames both index the profiles as low X, high X, low Y,
 * high Y.
 */
#include <vector>

#include "Invariants.h"

namespace pfdtest {

namespace {

// Maps a profile index to the outer-box coordinate that profile is sorted by; any index above 2
// gives outHiY.
int Key(const CPfdBlock& b, int which) {
    switch (which) {
        case 0:
            return b.outLoX;
        case 1:
            return b.outHiX;
        case 2:
            return b.outLoY;
        default:
            return b.outHiY;
    }
}

// Used only in failure messages, indexed the same way as Key's which.
const char* const kProfileNames[4] = {"lowXProfile", "highXProfile", "lowYProfile", "highYProfile"};

}  // namespace

// Block table: contiguous, own index = slot, capacity in steps of 16, every
// block in a valid group.  Each group's four profiles hold exactly its blocks,
// each once, sorted by their keys, in arrays whose capacity follows the count.
::testing::AssertionResult BlockInvariantsHold(TestDrawing& d) {
    if (!CapacityFollowsCount(d.numBlocks, d.maxBlocks))
        return ::testing::AssertionFailure()
               << "block capacity " << d.maxBlocks << " for " << d.numBlocks << " blocks";
    // A zero capacity must come with no array, and a nonzero capacity with one.
    if ((d.maxBlocks == 0) != (d.blockList == nullptr))
        return ::testing::AssertionFailure()
               << "block table allocated " << (d.blockList != nullptr) << " with capacity " << d.maxBlocks;
    // A negative group count gives an empty tally instead of an invalid vector size; the parent
    // check below then rejects every block.
    std::vector<int> perGroup(d.numGroups > 0 ? d.numGroups : 0, 0);
    for (int i = 0; i < d.numBlocks; ++i) {
        const CPfdBlock& b = d.blockList[i];
        if (b.blkId != i) return ::testing::AssertionFailure() << "block " << i << " has blkId " << b.blkId;
        if (b.blkType != -100)
            return ::testing::AssertionFailure() << "block " << i << " has type " << b.blkType;
        // The range check must come before the tally, or a bad parent would index outside
        // perGroup.
        if (b.parentGroupId < 0 || b.parentGroupId >= d.numGroups)
            return ::testing::AssertionFailure() << "block " << i << " has parent " << b.parentGroupId;
        ++perGroup[b.parentGroupId];
    }
    int total = 0;
    for (int g = 0; g < d.numGroups; ++g) {
        const CPfdGroup& grp = d.groupList[g];
        total += grp.numBlocks;
        if (grp.numBlocks != perGroup[g])
            return ::testing::AssertionFailure()
                   << "group " << g << " counts " << grp.numBlocks << " blocks, holds " << perGroup[g];
        if (!CapacityFollowsCount(grp.numBlocks, grp.maxBlocks))
            return ::testing::AssertionFailure()
                   << "group " << g << " profile capacity " << grp.maxBlocks << " for " << grp.numBlocks;
        const int* profiles[4] = {grp.lowXProfile, grp.highXProfile, grp.lowYProfile, grp.highYProfile};
        for (int k = 0; k < 4; ++k) {
            if ((grp.maxBlocks == 0) != (profiles[k] == nullptr))
                return ::testing::AssertionFailure() << "group " << g << " " << kProfileNames[k]
                                                     << " allocation does not match its capacity";
            // A fresh tally for each profile. Short-circuit evaluation means seen[blk]++ runs only
            // after the range and parent checks pass, so it both detects and marks a repeat. With
            // the count already equal to perGroup, no repeats also means the profile lists every
            // block of the group.
            std::vector<int> seen(d.numBlocks, 0);
            for (int p = 0; p < grp.numBlocks; ++p) {
                int blk = profiles[k][p];
                if (blk < 0 || blk >= d.numBlocks || d.blockList[blk].parentGroupId != g || seen[blk]++)
                    return ::testing::AssertionFailure() << "group " << g << " " << kProfileNames[k]
                                                         << " position " << p << " holds " << blk;
                // Equal neighbouring keys pass; only a strict decrease fails.
                if (p > 0 && Key(d.blockList[profiles[k][p - 1]], k) > Key(d.blockList[blk], k))
                    return ::testing::AssertionFailure()
                           << "group " << g << " " << kProfileNames[k] << " unsorted at " << p;
            }
        }
    }
    if (total != d.numBlocks)
        return ::testing::AssertionFailure()
               << "groups count " << total << " blocks, table has " << d.numBlocks;
    return ::testing::AssertionSuccess();
}

}  // namespace pfdtest
