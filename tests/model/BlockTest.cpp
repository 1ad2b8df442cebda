/*
 * Tests how a drawing keeps its blocks and groups. Adding a block derives its inner and outer
 * boxes from centre, size and shell. Indices, groups and aux ids that match nothing are ignored.
 * Deleting a block or group moves the last one into the freed slot and renames it, and the tables
 * grow and shrink in steps of sixteen. Most tests end with DrawingInvariantsHold, so each change
 * must also leave the ids, parents and profile arrays consistent with one another.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Invariants.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

// Copies the first n entries of a profile array so a whole ordering compares in one assertion; n
// must not exceed the array's length.
std::vector<int> Profile(const int* p, int n) { return std::vector<int>(p, p + n); }

// Packs the outer box in the order GetBlockOutsideInfo writes it (low x, high y, high x, low y),
// which differs from the x-then-y order of the block's own fields.
std::vector<int> OuterBox(TestDrawing& d, int blk) {
    int lx = 0, hy = 0, hx = 0, ly = 0;
    d.GetBlockOutsideInfo(blk, lx, hy, hx, ly);
    return {lx, hy, hx, ly};
}

// Worked numbers: centre (10, 20), width 7, height 4, shell 3. Half of 7 truncates to 3, so the
// inner x range is 7..13 and the inner y range is 18..22. Adding the shell of 3 on each side gives
// the outer box 4..16 by 15..25. A new block is expected to carry type -100.
TEST(Blocks, NewBlockGetsInnerAndOuterBoxFromCentreSizeAndShell) {
    TestDrawing d(100, 100, 2);
    d.AddNewBlock(0, 10, 20, 7, 4, 3);
    ASSERT_EQ(d.NumBlocks(), 1);
    const CPfdBlock& b = d.GetBlockList()[0];
    EXPECT_EQ(
        (std::vector<int>{b.blkId, b.blkType, b.parentGroupId, b.blkSpare, static_cast<int>(b.auxBlkId)}),
        (std::vector<int>{0, -100, 0, 0, 0}));
    // Inside and outside info come in the order low x, high y, high x, low y.
    int lx = 0, hy = 0, hx = 0, ly = 0;
    d.GetBlockInsideInfo(0, lx, hy, hx, ly);
    EXPECT_EQ((std::vector<int>{lx, hy, hx, ly}), (std::vector<int>{7, 22, 13, 18}));
    EXPECT_EQ(OuterBox(d, 0), (std::vector<int>{4, 25, 16, 15}));
    int x = 0, y = 0, w = 0, h = 0;
    d.GetBlockInfo(0, x, y, w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{10, 20, 7, 4}));
    // The five-argument form takes the master shell, and the group's widths rise.
    d.AddNewBlock(0, 50, 50, 30, 12);
    // Block 1 has half sizes 15 and 6 plus the master shell of 2, giving 33..67 by 42..58. The
    // group's outer height 16 is 12 plus twice the group's shell of 2; it is not the first block's
    // outer height, 4 plus twice 3.
    EXPECT_EQ(OuterBox(d, 1), (std::vector<int>{33, 58, 67, 42}));
    EXPECT_EQ(d.GetGroupList()[0].xMaxWidth, 30);
    EXPECT_EQ(d.GetGroupList()[0].yMaxOuterWidth, 16);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Blocks, UnknownIndicesAndGroupsAreIgnored) {
    TestDrawing d(100, 100, 2);
    // Only the master group, index 0, exists here, so neither call adds a block.
    d.AddNewBlock(1, 10, 10, 4, 4);   // no group 1
    d.AddNewBlock(-1, 10, 10, 4, 4);  // nor -1
    EXPECT_EQ(d.NumBlocks(), 0);
    d.AddNewBlock(0, 10, 10, 4, 4);
    // The outputs start at 7 so the check after the loop can tell whether any getter wrote to
    // them.
    int x = 7, y = 7, w = 7, h = 7;
    // Only block 0 exists, so -1 and 1 fall on both sides of the valid range; every getter and
    // mutator must leave the drawing and the outputs alone.
    for (int blk : {-1, 1}) {
        d.GetBlockInfo(blk, x, y, w, h);
        d.GetBlockInsideInfo(blk, x, y, w, h);
        d.GetBlockOutsideInfo(blk, x, y, w, h);
        EXPECT_EQ(d.AuxBlkID(blk), 0u);
        EXPECT_EQ(d.NumBlkPorts(blk), 0);
        EXPECT_EQ(d.BlkPortID(blk, 0), -1);
        EXPECT_EQ(d.NewDimensInfringeUponBlock(blk, 10, 10, 4, 4, 0), 0);
        d.MoveBlock(blk, 5, 5);
        d.ReplaceBlock(blk, 1, 1, 1, 1, 1);
        d.DeleteBlock(blk);
        d.ChangeBlkChildPortId(blk, 0, 1);
    }
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{7, 7, 7, 7}));
    // The PfdAuxId cast selects the overloads keyed by aux id rather than by index.
    d.GetBlockInfo(PfdAuxId(99), x, y, w, h);  // no block carries aux id 99
    d.DeleteBlock(PfdAuxId(99));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(d.NumBlocks(), 1);
    EXPECT_EQ(d.GetBlockList()[0].centerX, 10);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Blocks, AuxLookupFindsTheLowerIndexAndZeroMeansWithout) {
    TestDrawing d(200, 200, 0);
    // An empty drawing has no block to find, not even for aux id 0.
    EXPECT_EQ(d.GetInternalBlkIdFromAuxBlkId(0), -1);
    d.AddBlockToMaster(7, 10, 10, 4, 4);
    d.AddNewBlock(0, 30, 30, 4, 4);
    d.AddBlockToMaster(7, 50, 50, 4, 4);
    // Aux id 0 is looked up like any other key: it finds block 1, the only block added without an
    // aux id.
    EXPECT_EQ(d.GetInternalBlkIdFromAuxBlkId(0), 1);  // the block added without aux id
    EXPECT_EQ(d.GetInternalBlkIdFromAuxBlkId(7), 0);
    EXPECT_EQ(d.AuxBlkID(2), 7u);
    // Deleting by aux id removes block 0, the lower match; the last block then fills slot 0.
    d.DeleteBlock(PfdAuxId(7));
    // Block 2 moved into slot 0 and is now the one found.
    EXPECT_EQ(d.GetInternalBlkIdFromAuxBlkId(7), 0);
    EXPECT_EQ(d.GetBlockList()[0].centerX, 50);
    int x = 0, y = 0, w = 0, h = 0;
    d.GetBlockInfo(PfdAuxId(7), x, y, w, h);
    EXPECT_EQ(x, 50);
}

TEST(Blocks, InfringementNeedsOverlapNotTouching) {
    TestDrawing d(200, 200, 0);
    // Inner box 40..60 and shell 2 give the outer box 38..62. A case with x 73, width 20 and shell
    // 1 has outer x 62..84, so its low edge equals the block's high edge and must count as no
    // overlap: the comparison is strict.
    d.AddNewBlock(0, 50, 50, 20, 20, 2);  // outer box 38..62 both ways
    struct Case {
        int x, y, width, height, shell, expected;
    } cases[] = {
        {73, 50, 20, 2, 1, 0},                           // outer low x 62: touches the right edge
        {72, 50, 20, 2, 1, 1},                           // overlaps by one unit
        {27, 50, 20, 2, 1, 0},                           // outer high x 38: touches the left edge
        {28, 50, 20, 2, 1, 1},  {50, 27, 2, 20, 1, 0},   // from below, touching
        {50, 73, 2, 20, 1, 0},                           // from above, touching
        {50, 72, 2, 20, 1, 1},  {72, 72, 20, 20, 1, 1},  // corner overlap
        {73, 72, 20, 20, 1, 0}, {50, 50, 2, 2, 0, 1},    // inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.NewDimensInfringeUponBlock(0, c.x, c.y, c.width, c.height, c.shell), c.expected)
            << c.x << "," << c.y;
}

// Seventeen blocks exceed one step of 16, so the capacity becomes 32 in the drawing and in the
// group alike.
TEST(Blocks, TableGrowsAndShrinksInStepsOfSixteen) {
    TestDrawing d(1000, 1000, 1);
    for (int i = 0; i < 17; ++i) d.AddNewBlock(0, 10 + 20 * i, 10, 4, 4);
    EXPECT_EQ(d.maxBlocks, 32);
    EXPECT_EQ(d.GetGroupList()[0].maxBlocks, 32);
    // Back to 16 blocks, one step is given back.
    d.DeleteBlock(0);
    EXPECT_EQ(d.maxBlocks, 16);
    EXPECT_EQ(d.GetGroupList()[0].maxBlocks, 16);
    while (d.NumBlocks() > 0) d.DeleteBlock(d.NumBlocks() - 1);
    EXPECT_EQ(d.maxBlocks, 0);
    EXPECT_EQ(d.blockList, nullptr);
    EXPECT_EQ(d.GetGroupList()[0].lowXProfile, nullptr);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Blocks, DeleteMovesLastBlockIntoSlot) {
    TestDrawing d(1000, 1000, 1);
    for (int i = 0; i < 5; ++i) d.AddNewBlock(0, 10 + 20 * i, 10, 4, 4);
    // The aux id is set by hand to show that the moved block keeps it.
    d.GetBlockList()[4].auxBlkId = 44;
    // Block 4 (centre 90) moves into slot 2 and takes blkId 2. Ordered by x, the blocks are now 0
    // at 10, 1 at 30, 3 at 70 and 2 at 90, so both profiles read {0, 1, 3, 2}: entries are renamed
    // in place and keep their sorted order.
    d.DeleteBlock(2);
    ASSERT_EQ(d.NumBlocks(), 4);
    const CPfdBlock& moved = d.GetBlockList()[2];
    EXPECT_EQ(moved.blkId, 2);
    EXPECT_EQ(moved.auxBlkId, 44u);
    EXPECT_EQ(moved.centerX, 90);
    const CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(Profile(g.lowXProfile, g.numBlocks), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(Profile(g.highYProfile, g.numBlocks), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Blocks, MoveToEmptySlotActsOnlyOnAnEmptySlot) {
    TestDrawing d(1000, 1000, 1);
    for (int i = 0; i < 3; ++i) d.AddNewBlock(0, 10 + 20 * i, 10, 4, 4);
    // The argument order is destination slot, then source slot. The destination is occupied, so
    // nothing moves.
    d.MoveBlockToEmptySlot(0, 2);  // slot 0 is in use
    EXPECT_EQ(d.GetBlockList()[0].centerX, 10);
    EXPECT_EQ(d.GetBlockList()[2].centerX, 50);
    // Wiping resets the slot to a default block (id -1, type -102) and drops it from its group,
    // leaving profile {1, 2}.
    d.WipeOutBlockExistence(0);
    EXPECT_EQ(d.GetBlockList()[0].blkId, -1);
    EXPECT_EQ(d.GetBlockList()[0].blkType, -102);
    EXPECT_EQ(d.GetGroupList()[0].numBlocks, 2);
    // Block 2 moves into the empty slot 0 and is renamed 0, so the profile entry naming it, at
    // position 1, becomes 0.
    d.MoveBlockToEmptySlot(0, 2);
    EXPECT_EQ(d.GetBlockList()[0].blkId, 0);
    EXPECT_EQ(d.GetBlockList()[0].centerX, 50);
    EXPECT_EQ(d.GetBlockList()[2].blkId, -1);
    EXPECT_EQ(d.GetGroupList()[0].lowXProfile[1], 0);
}

TEST(Blocks, ChangeChildPortIdReplacesTheFirstMatch) {
    TestDrawing d(100, 100, 1);
    d.AddNewBlock(0, 50, 50, 4, 4);
    // The block has no port list yet, so the call has nothing to replace.
    d.ChangeBlkChildPortId(0, 3, 4);  // no list: nothing
    CPfdBlock& b = d.GetBlockList()[0];
    // The list is set up by hand because this test creates no ports; it holds the old id twice so
    // that only the first match changes.
    b.numBlkPorts = 3;
    b.blkPortIds = new int[3]{3, 5, 3};
    d.ChangeBlkChildPortId(0, 3, 9);
    EXPECT_EQ((std::vector<int>{b.BlkPortID(0), b.BlkPortID(1), b.BlkPortID(2)}),
              (std::vector<int>{9, 5, 3}));
    EXPECT_EQ(d.NumBlkPorts(0), 3);
    EXPECT_EQ(d.BlkPortID(0, 1), 5);
}

TEST(Blocks, MoveAndReplaceChangeBoundsButNotProfileOrder) {
    TestDrawing d(1000, 1000, 2);
    d.AddNewBlock(0, 100, 100, 10, 10);
    d.AddNewBlock(0, 200, 100, 10, 10);
    // MoveBlock shifts by an offset: centre (100, 100) becomes (400, 50). Half size 5 plus shell 2
    // gives the outer box 393..407 by 43..57. Block 0 now lies right of block 1, yet the profile
    // keeps its old order.
    d.MoveBlock(0, 300, -50);
    EXPECT_EQ(OuterBox(d, 0), (std::vector<int>{393, 57, 407, 43}));
    EXPECT_EQ(d.GetBlockList()[0].centerY, 50);
    EXPECT_EQ(d.GetGroupList()[0].lowXProfile[0], 0);  // not reordered
    // Block 1 gets its own shell of 1, so its outer box is 500 ± 21 by 500 ± 4. The group's widths
    // grow to 40, and its outer x width of 44 adds twice the group's shell of 2, not the block's.
    d.ReplaceBlock(1, 500, 500, 40, 6, 1);
    EXPECT_EQ(d.GetGroupList()[0].xMaxWidth, 40);
    EXPECT_EQ(d.GetGroupList()[0].xMaxOuterWidth, 44);  // the group's own shell
    EXPECT_EQ(OuterBox(d, 1), (std::vector<int>{479, 504, 521, 496}));
}

TEST(Blocks, ExtremeMovesSaturateInsteadOfOverflowing) {
    TestDrawing d(100, 100, 2);
    d.AddNewBlock(0, 50, 50, 10, 10);
    // Moving twice by the largest offsets must clamp the bounds at INT_MAX and INT_MIN rather than
    // wrap, and the overlap test on such bounds must still report overlap.
    d.MoveBlock(0, INT_MAX, INT_MIN);
    d.MoveBlock(0, INT_MAX, INT_MIN);
    EXPECT_EQ(d.GetBlockList()[0].outHiX, INT_MAX);
    EXPECT_EQ(d.GetBlockList()[0].outLoY, INT_MIN);
    EXPECT_EQ(d.NewDimensInfringeUponBlock(0, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MAX), 1);
}

// ---- Group deletion -----------------------------------------------------------

TEST(GroupDeletion, MasterGroupCannotBeDeleted) {
    TestDrawing d(1000, 1000, 1);
    d.AddNewBlock(0, 10, 10, 4, 4);
    // Group 0 is the master and -1 and 1 do not exist, so all three deletions are ignored and the
    // block stays.
    d.DeleteGroup(0);
    d.DeleteGroup(-1);
    d.DeleteGroup(1);
    EXPECT_EQ(d.NumGroups(), 1);
    EXPECT_EQ(d.NumBlocks(), 1);
}

TEST(GroupDeletion, LastGroupTakesTheSlotAndItsBlocksFollow) {
    TestDrawing d(1000, 1000, 1);
    // Groups 1 to 3 cover x 100g..100g+90, and each group, master included, gets three blocks
    // inside it.
    for (int g = 1; g <= 3; ++g) d.AddNewGroup(100 * g, 100 * g + 90, 0, 90);
    for (int g = 0; g <= 3; ++g)
        for (int k = 0; k < 3; ++k) d.AddNewBlock(g, 100 * g + 10 + 20 * k, 50, 4, 4);
    // Group 1's three blocks go with it; group 3 moves into slot 1 and is renamed. Its blocks must
    // follow, so their parent becomes 1 and each still lies at x 300 or above.
    d.DeleteGroup(1);
    EXPECT_EQ(d.NumGroups(), 3);
    EXPECT_EQ(d.NumBlocks(), 9);
    const CPfdGroup& moved = d.GetGroupList()[1];
    EXPECT_EQ(moved.groupId, 1);
    EXPECT_EQ(moved.loX, 300);
    EXPECT_EQ(moved.numBlocks, 3);
    for (int p = 0; p < moved.numBlocks; ++p) {
        const CPfdBlock& b = d.GetBlockList()[moved.lowXProfile[p]];
        EXPECT_EQ(b.parentGroupId, 1);
        EXPECT_GE(b.centerX, 300);
    }
    EXPECT_TRUE(DrawingInvariantsHold(d));
    // Group 2 is now the last slot, so only its three blocks are removed.
    d.DeleteGroup(2);  // the last group: nothing moves
    EXPECT_EQ(d.NumGroups(), 2);
    EXPECT_EQ(d.NumBlocks(), 6);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(GroupDeletion, MasterIndexFollowsWhenTheMasterMoves) {
    TestDrawing d;
    d.AddNewGroup(0, 100, 0, 100);
    // A host group already holds slot 0, so the master is appended rather than put first.
    d.InitializeDrawing(500, 500, 2);  // the master is appended as group 1
    ASSERT_EQ(d.masterGroupId, 1);
    d.AddNewBlock(1, 300, 300, 10, 10);
    // Deleting group 0 moves the master, the last group, into slot 0; masterGroupId and the parent
    // of its block must follow.
    d.DeleteGroup(0);
    EXPECT_EQ(d.NumGroups(), 1);
    EXPECT_EQ(d.masterGroupId, 0);
    EXPECT_EQ(d.GetBlockList()[0].parentGroupId, 0);
    EXPECT_EQ(d.GetGroupList()[0].hiX, 500);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(GroupDeletion, ProtectedPatternMembersIgnoreBadIndices) {
    TestDrawing d(1000, 1000, 1);
    // Two groups exist, the master at 0 and group 1, and there are no blocks, so every index below
    // points at a slot that cannot take the call.
    d.AddNewGroup(0, 10, 0, 10);
    d.PurgeGroup(5);
    d.MoveGroupToEmptySlot(1, 0);  // slot 1 is in use
    d.MoveGroupToEmptySlot(0, 7);
    d.RemoveGroupFromParent(1);
    EXPECT_EQ(d.GetGroupList()[1].groupId, 1);
    EXPECT_EQ(d.GetGroupList()[0].groupId, 0);
    d.PurgeBlock(0);
    d.WipeOutBlockExistence(3);
    d.RemoveBlockFromParent(-2);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

}  // namespace

namespace {

// Even blocks go to the master and odd blocks to group 1, ten each.
TEST(Blocks, CopiedDrawingOwnsItsBlocksAndProfiles) {
    TestDrawing d(1000, 1000, 1);
    d.AddNewGroup(0, 500, 0, 500);
    for (int i = 0; i < 20; ++i) d.AddNewBlock(i % 2, 10 + 20 * i, 10, 4, 4);
    TestDrawing copy(d);
    // The original is changed after copying; the copy must keep all 20 blocks, and its groups must
    // point back at the copy.
    d.DeleteGroup(1);
    d.DeleteBlock(0);
    EXPECT_EQ(copy.NumBlocks(), 20);
    EXPECT_EQ(copy.GetGroupList()[1].numBlocks, 10);
    EXPECT_EQ(copy.GetGroupList()[1].drawing, &copy);
    EXPECT_TRUE(DrawingInvariantsHold(copy));
    EXPECT_TRUE(DrawingInvariantsHold(d));
    int blk = -1;
    // Block 1 (i = 1) sits in group 1 at (30, 10), so that point lies inside an outer box of group
    // 1 and the call reports its index.
    EXPECT_EQ(copy.GetIdOfOccupyingBlkOuter(1, 30, 10, blk), 1);
    EXPECT_EQ(blk, 1);
}

}  // namespace
