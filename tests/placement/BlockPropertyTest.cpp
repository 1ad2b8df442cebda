#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Invariants.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

// The block a brute-force scan finds at (x, y) in group g: the only block whose
// outer box holds the point, when that box holds it strictly; -2 when the
// point is ambiguous or on an edge (no single answer), -1 when none holds it.
int BruteForceOccupier(TestDrawing& d, int g, int x, int y) {
    int found = -1, holders = 0;
    for (int i = 0; i < d.numBlocks; ++i) {
        const CPfdBlock& b = d.blockList[i];
        if (b.parentGroupId != g) continue;
        if (b.outLoX <= x && x <= b.outHiX && b.outLoY <= y && y <= b.outHiY) {
            ++holders;
            found = i;
        }
    }
    if (holders == 0) return -1;
    const CPfdBlock& b = d.blockList[found];
    bool strict = b.outLoX < x && x < b.outHiX && b.outLoY < y && y < b.outHiY;
    return holders == 1 && strict ? found : -2;
}

// The blocks of group g whose inner box holds (x, y) with a low x at or below
// the point and a high x strictly above it (the inner query finds blocks by
// the first inner high x above the point), in the group's high-x order.
std::vector<int> BruteForceInner(TestDrawing& d, int g, int x, int y) {
    std::vector<int> ids;
    const CPfdGroup& grp = d.groupList[g];
    for (int p = 0; p < grp.numBlocks; ++p) {
        const CPfdBlock& b = d.blockList[grp.highXProfile[p]];
        if (b.inLoX <= x && x < b.inHiX && b.inLoY <= y && y <= b.inHiY) ids.push_back(b.blkId);
    }
    return ids;
}

// Every bisection of the group against a linear scan of the bounds it reads.
::testing::AssertionResult SearchesAgreeWithLinearScans(CPfdGroup& g, int value) {
    for (int isX = 0; isX < 2; ++isX)
        for (int isLow = 0; isLow < 2; ++isLow)
            for (int isInner = 0; isInner < 2; ++isInner) {
                int highest = -1, lowest = -1;
                for (int p = 0; p < g.numBlocks; ++p) {
                    int b = g.GetBlockBoundaryValue(p, isX, isLow, isInner);
                    if (b > value && highest < 0) highest = p;
                    if (b < value) lowest = p;
                }
                if (g.IndNextHighestBlkId(value, isX, isLow, isInner) != highest ||
                    g.IndNextLowestBlkId(value, isX, isLow, isInner) != lowest)
                    return ::testing::AssertionFailure()
                           << "search " << isX << isLow << isInner << " at " << value;
            }
    return ::testing::AssertionSuccess();
}

// Random adds, moves (out of the profiles, moved, back in), replacements and
// deletions of blocks and groups; after each step every table and profile is
// consistent, and the occupancy query agrees with a brute-force scan.
TEST(BlockProperty, RandomOperationsKeepTablesAndProfilesConsistent) {
    const int shell = 3;  // every block uses the groups' shell, so scans may stop early
    for (unsigned seed : {1u, 2u, 3u}) {
        TestDrawing d(400, 400, shell);
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        d.AddNewGroup(0, 200, 0, 200);
        d.AddNewGroup(200, 400, 0, 400);
        int checkedPoints = 0;
        for (int step = 0; step < 400; ++step) {
            int op = pick(0, 9);
            int blk = d.numBlocks > 0 ? pick(0, d.numBlocks - 1) : -1;
            if (op <= 3 || blk < 0) {
                d.AddNewBlock(pick(0, d.numGroups - 1), pick(0, 400), pick(0, 400), pick(1, 40), pick(1, 40));
            } else if (op <= 5) {
                CPfdGroup& g = d.groupList[d.blockList[blk].parentGroupId];
                g.RemoveFromProfiles(blk);
                d.MoveBlock(blk, pick(-50, 50), pick(-50, 50));
                g.AddToProfiles(blk);
            } else if (op == 6) {
                CPfdGroup& g = d.groupList[d.blockList[blk].parentGroupId];
                g.RemoveFromProfiles(blk);
                d.ReplaceBlock(blk, pick(0, 400), pick(0, 400), pick(1, 40), pick(1, 40), shell);
                g.AddToProfiles(blk);
            } else if (op <= 8) {
                d.DeleteBlock(blk);
            } else if (d.numGroups > 1 && pick(0, 3) == 0) {
                d.DeleteGroup(pick(1, d.numGroups - 1));
            } else if (d.numGroups < 5) {
                d.AddNewGroup(pick(0, 200), pick(200, 400), pick(0, 200), pick(200, 400));
            }
            ASSERT_TRUE(DrawingInvariantsHold(d)) << "seed " << seed << " step " << step;
            for (int probe = 0; probe < 10; ++probe) {
                int g = pick(0, d.numGroups - 1), x = pick(-10, 410), y = pick(-10, 410);
                if (probe % 2 == 1 && d.numBlocks > 0) {  // a point in or near some block
                    const CPfdBlock& b = d.blockList[pick(0, d.numBlocks - 1)];
                    g = b.parentGroupId;
                    x = pick(b.outLoX - 2, b.outHiX + 2);
                    y = pick(b.outLoY - 2, b.outHiY + 2);
                }
                int expected = BruteForceOccupier(d, g, x, y);
                if (expected == -2) continue;
                std::vector<int> inner(64, -1);
                int numIds = -1;
                d.groupList[g].GetIdsOfOccupyingBlocksInner(x, y, 64, inner.data(), numIds);
                inner.resize(numIds);
                ASSERT_EQ(inner, BruteForceInner(d, g, x, y)) << "seed " << seed << " step " << step;
                ASSERT_TRUE(SearchesAgreeWithLinearScans(d.groupList[g], x))
                    << "seed " << seed << " step " << step;
                int blkFound = -3;
                d.GetIdOfOccupyingBlkOuter(g, x, y, blkFound);
                if (expected >= 0) {
                    ++checkedPoints;
                    ASSERT_EQ(blkFound, expected)
                        << "seed " << seed << " step " << step << " at " << x << "," << y;
                } else {
                    ASSERT_EQ(blkFound, -1) << "seed " << seed << " step " << step << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(checkedPoints, 100);  // the comparison did meet occupied points
    }
}

}  // namespace
