// Block operations carry the block's ports along: moving shifts them,
// deleting deletes them first, and moving the block to another slot re-parents
// them.
#include <vector>

#include "NetworkFixture.h"

using namespace pfdtest;

namespace {

using Ints = std::vector<int>;

TEST_F(NetworkTest, MovingABlockShiftsItsPortsButNotTheirStreams) {
    int a = Port(0, CPfdPort::SideLoX, 0, 5);
    int b = Port(1, CPfdPort::SideLoX, 100, 105);
    int s = Stream(a, b, 0, 5, 100, 5);
    d.MoveBlock(0, 7, -3);
    const CPfdPort& p = d.portList[a];
    EXPECT_EQ((Ints{p.origX, p.origY, p.surfX, p.surfY}), (Ints{7, 2, 7, 2}));
    EXPECT_EQ(BoundsOf(d, a), (Ints{5, 7, 0, 4}));
    EXPECT_EQ(d.portList[b].origX, 100);
    EXPECT_EQ(PathOf(d, s), (std::vector<Ints>{{0, 5}, {100, 5}}));
}

// Replacing a block's dimensions leaves its ports where they were, and its
// group's widths rise to the new size.
TEST_F(NetworkTest, ReplacingABlockLeavesItsPortsInPlace) {
    int a = Port(0, CPfdPort::SideLoX, 0, 5);
    Ints before = BoundsOf(d, a);
    d.ReplaceBlock(0, 500, 500, 80, 20, 2);
    const CPfdPort& p = d.portList[a];
    EXPECT_EQ((Ints{p.origX, p.origY, p.surfX, p.surfY, p.parentBlkId}), (Ints{0, 5, 0, 5, 0}));
    EXPECT_EQ(BoundsOf(d, a), before);
    EXPECT_EQ(d.blockList[0].inLoX, 460);
    EXPECT_EQ(d.groupList[0].xMaxWidth, 80);
    EXPECT_EQ(d.groupList[0].xMaxOuterWidth, 84);
}

TEST_F(NetworkTest, DeletingABlockDeletesItsPortsAndTheStreamsLeftWithoutEnds) {
    int a0 = Port(0, CPfdPort::SideLoX, 0, 5);
    int a1 = Port(0, CPfdPort::SideHiX, 10, 5);
    int a2 = Port(0, CPfdPort::SideLoY, 5, 0);
    int a3 = Port(0, CPfdPort::SideHiY, 5, 20);
    int b0 = Port(1, CPfdPort::SideLoX, 100, 105, 20);
    int b1 = Port(1, CPfdPort::SideLoX, 100, 110, 21);
    int c0 = Port(2, CPfdPort::SideLoX, 300, 305, 30);
    Stream(a0, a1);                      // both ends on block 0
    Stream(a2, -1);                      // one end, on block 0
    Stream(b0, c0, 100, 105, 300, 305);  // elsewhere
    Stream(a3, b1, 5, 20, 100, 110);     // from block 0 to block 1
    d.DeleteBlock(0);
    EXPECT_EQ(d.numBlocks, 2);
    EXPECT_EQ(d.numPorts, 3);
    ASSERT_EQ(d.numStreams, 2);
    EXPECT_TRUE(DrawingInvariantsHold(d));
    // The survivors: b0 to c0 whole, and the stream to b1 with a free source.
    int pb0 = d.GetInternalPortIdFromAuxPortId(12_aux, 20_aux);
    int pb1 = d.GetInternalPortIdFromAuxPortId(12_aux, 21_aux);
    int pc0 = d.GetInternalPortIdFromAuxPortId(13_aux, 30_aux);
    int s0 = d.GetChildStreamId(pb0);
    int s1 = d.GetChildStreamId(pb1);
    EXPECT_EQ(EndsOf(d, s0), (Ints{pb0, pc0}));
    EXPECT_EQ(EndsOf(d, s1), (Ints{-1, pb1}));
    EXPECT_EQ(PathOf(d, s1), (std::vector<Ints>{{5, 20}, {100, 110}}));
}

TEST_F(NetworkTest, DeletingABlockFreesTheFarEndOfItsLongStreams) {
    int a = Port(0, CPfdPort::SideLoX, 0, 5, 1);
    int b = Port(1, CPfdPort::SideLoX, 100, 105, 2);
    int s = Stream(b, a);
    d.DeleteBlock(0);
    ASSERT_EQ(d.numStreams, 1);
    ASSERT_EQ(d.numPorts, 1);
    // Port b moved into slot 0, block 2 into block 0's slot.
    EXPECT_EQ(EndsOf(d, s), (Ints{0, -1}));
    EXPECT_EQ(d.portList[0].auxPortId, 2_aux);
    EXPECT_EQ(d.portList[0].parentBlkId, 1);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(NetworkTest, ABlockMovedToAnotherSlotTakesItsPortsAlong) {
    Port(2, CPfdPort::SideLoX, 300, 301);
    Port(2, CPfdPort::SideLoX, 300, 302);
    Port(1, CPfdPort::SideLoX, 100, 105);
    d.DeleteBlock(0);  // block 2 moves into slot 0
    EXPECT_EQ(d.blockList[0].auxBlkId, 13_aux);
    EXPECT_EQ(d.portList[0].parentBlkId, 0);
    EXPECT_EQ(d.portList[1].parentBlkId, 0);
    EXPECT_EQ(d.portList[2].parentBlkId, 1);
    EXPECT_EQ(d.GetInternalPortIdFromAuxPortId(13_aux, 0_aux), 0);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

}  // namespace
