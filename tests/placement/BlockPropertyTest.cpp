#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Invariants.h"
#include "TestDrawing.h"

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
