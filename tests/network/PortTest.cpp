/*
 * Tests the drawing's port members through the NetworkTest fixture `d`: snapping a point onto a
 * block face, the bounds a port gets beside its face, lookups by aux id, tag placement beside a
 * block, deletion and compaction of the port table, and the handling of indices out of range. Each
 * test sets up blocks and ports with the fixture helpers, then packs several results into one int
 * vector so that a single EXPECT shows every field at once. Tests that delete ports check that the
 * last port moves into the freed slot and is renumbered, that the block lists and streams naming
 * it follow, and that DrawingInvariantsHold still passes afterwards.
 */
#include <climits>
#include <vector>

#include "NetworkFixture.h"

using namespace pfdtest;

namespace {

using Ints = std::vector<int>;

// ---- Placing a port on the block surface -------------------------------------

struct SurfaceCase {
    int innerHiX;  // block 0's inner box is x 0..innerHiX, y 0..20
    int x, y;
    // Expected outputs of PutPortLocOnBlockSurface: the snapped point and the face code.
    int surfX, surfY, side;
};

// Every row runs against block 0 with only inHiX changed. Rows outside on both axes clamp both
// coordinates, so (-3, -4) becomes (0, 0) on the low-x face. In the hiX 5 row, x 2 is 2 from the
// low face and 3 from the high face, yet the high face is expected.
const SurfaceCase kSurfaceCases[] = {
    {10, 2, 9, 0, 9, CPfdPort::SideLoX},      // inside, nearer the x faces
    {10, 5, 5, 5, 0, CPfdPort::SideLoY},      // inside, a tie moves y
    {10, -3, -4, 0, 0, CPfdPort::SideLoX},    // outside on both axes: a corner, x faces win
    {10, 0, 30, 0, 20, CPfdPort::SideLoX},    // moved in y onto x = L: still the low-x face
    {5, 2, 10, 5, 10, CPfdPort::SideHiX},     // the midpoint test, not the distance, picks the face
    {10, 5, 25, 5, 20, CPfdPort::SideHiY},    // above
    {10, 5, -5, 5, 0, CPfdPort::SideLoY},     // below
    {10, 15, 10, 10, 10, CPfdPort::SideHiX},  // right
    {10, -7, 3, 0, 3, CPfdPort::SideLoX},     // left
    {10, 5, 18, 5, 20, CPfdPort::SideHiY},    // inside, nearer the top
    {10, 8, 19, 8, 20, CPfdPort::SideHiY},    // inside, nearer the top than the right
    {10, 9, 10, 10, 10, CPfdPort::SideHiX},   // inside, nearer the right
    {10, 10, 20, 10, 20, CPfdPort::SideHiX},  // on the high corner
    {10, 30, 40, 10, 20, CPfdPort::SideHiX},  // beyond the high corner
};

TEST_F(NetworkTest, PortPointsGoToTheFaceTheirStepsChoose) {
    for (const SurfaceCase& c : kSurfaceCases) {
        // The trace names the failing row, because all rows share one test.
        SCOPED_TRACE(::testing::Message() << "point (" << c.x << ", " << c.y << ") hiX " << c.innerHiX);
        // The value carries over between rows, so every row sets it again before the call.
        d.blockList[0].inHiX = c.innerHiX;
        // The -99 sentinels make an output that was never written show up as a mismatch.
        int sx = -99, sy = -99, side = -99;
        ASSERT_EQ(d.PutPortLocOnBlockSurface(0, c.x, c.y, sx, sy, side), 1);
        EXPECT_EQ((Ints{sx, sy, side}), (Ints{c.surfX, c.surfY, c.side}));
    }
}

// The box spans the whole int range, so any width or midpoint taken in plain int arithmetic would
// overflow. The expected results show that nothing wraps.
TEST_F(NetworkTest, SurfacePlacementSurvivesExtremeCoordinates) {
    d.blockList[0].inLoX = INT_MIN;
    d.blockList[0].inHiX = INT_MAX;
    d.blockList[0].inLoY = INT_MIN;
    d.blockList[0].inHiY = INT_MAX;
    int sx = 0, sy = 0, side = 0;
    // The point is 1 from the high-x face and far from every other face, so it snaps to x INT_MAX
    // and keeps y 0.
    ASSERT_EQ(d.PutPortLocOnBlockSurface(0, INT_MAX - 1, 0, sx, sy, side), 1);
    EXPECT_EQ((Ints{sx, sy, side}), (Ints{INT_MAX, 0, CPfdPort::SideHiX}));
    // The low corner itself stays on the low-x face, as the corner rows of the table do.
    ASSERT_EQ(d.PutPortLocOnBlockSurface(0, INT_MIN, INT_MIN, sx, sy, side), 1);
    EXPECT_EQ((Ints{sx, sy, side}), (Ints{INT_MIN, INT_MIN, CPfdPort::SideLoX}));
}

// The 4-argument AddNewPort takes a block, a port type (9) and a point (2, 9). The face comes from
// the surface snap: low-x, surface point (0, 9).
TEST_F(NetworkTest, AddedPortKeepsTheGivenPointAndTheSurfacePoint) {
    ASSERT_EQ(d.AddNewPort(0, 9, 2, 9), 1);
    const CPfdPort& p = d.portList[0];
    EXPECT_EQ(
        (Ints{p.portId, static_cast<int>(p.auxPortId), p.portType, p.portSide, p.parentBlkId, p.childStrId}),
        (Ints{0, 0, 9, CPfdPort::SideLoX, 0, -1}));
    EXPECT_EQ((Ints{p.origX, p.origY, p.surfX, p.surfY}), (Ints{2, 9, 0, 9}));
    // The bounds are built around the surface point, not the given point. The low-x shape from
    // PortBoundsLieOutsideTheFace (x-2..x, y-2..y+2) placed at (0, 9) gives -2..0 and 7..11.
    EXPECT_EQ(BoundsOf(d, 0), (Ints{-2, 0, 7, 11}));
    EXPECT_EQ(PortListOf(d, 0), (Ints{0}));

    int x = 0, y = 0, type = 0, side = 0;
    // GetOrigPortInfo reports the point as given; GetSurfPortInfo below reports the snapped point.
    // Both give the same type and side.
    ASSERT_EQ(d.GetOrigPortInfo(0, x, y, type, side), 1);
    EXPECT_EQ((Ints{x, y, type, side}), (Ints{2, 9, 9, CPfdPort::SideLoX}));
    ASSERT_EQ(d.GetSurfPortInfo(0, x, y, type, side), 1);
    EXPECT_EQ((Ints{x, y, type, side}), (Ints{0, 9, 9, CPfdPort::SideLoX}));
    int lx = 0, hx = 0, ly = 0, hy = 0;
    ASSERT_EQ(d.GetPortRanges(0, lx, hx, ly, hy), 1);
    EXPECT_EQ((Ints{lx, hx, ly, hy}), (Ints{-2, 0, 7, 11}));
}

TEST_F(NetworkTest, PortWithGivenSideIsStoredExactlyEvenInsideTheBlock) {
    // The 5-argument AddNewPort takes the side explicitly and skips the snap, so (4, 6) is stored
    // as both points even though it lies inside block 0.
    ASSERT_EQ(d.AddNewPort(0, 3, CPfdPort::SideHiY, 4, 6), 1);
    const CPfdPort& p = d.portList[0];
    EXPECT_EQ((Ints{p.origX, p.origY, p.surfX, p.surfY, p.portSide}), (Ints{4, 6, 4, 6, CPfdPort::SideHiY}));
    EXPECT_EQ(p.auxPortId, 0_aux);
    // High-y shape (x±2, y..y+2) at (4, 6) gives 2..6 and 6..8.
    EXPECT_EQ(BoundsOf(d, 0), (Ints{2, 6, 6, 8}));
}

// Every face gives a span 4 wide along the face and 2 deep outward from it. At (10, 20), low-x
// gives x 8..10 and y 18..22, and high-y gives x 8..12 and y 20..22.
TEST_F(NetworkTest, PortBoundsLieOutsideTheFace) {
    struct {
        int side;
        Ints bounds;
    } cases[] = {
        {CPfdPort::SideLoX, {8, 10, 18, 22}},
        {CPfdPort::SideHiY, {8, 12, 20, 22}},
        {CPfdPort::SideHiX, {10, 12, 18, 22}},
        {CPfdPort::SideLoY, {8, 12, 18, 20}},
    };
    for (const auto& c : cases) {
        int lx = 0, hx = 0, ly = 0, hy = 0;
        d.GenPortBounds(c.side, 10, 20, lx, hx, ly, hy);
        EXPECT_EQ((Ints{lx, hx, ly, hy}), c.bounds) << "side " << c.side;
    }
    // For SideNone, GenPortBounds writes nothing, so the prefilled 1..4 must survive.
    int lx = 1, hx = 2, ly = 3, hy = 4;
    d.GenPortBounds(CPfdPort::SideNone, 10, 20, lx, hx, ly, hy);
    EXPECT_EQ((Ints{lx, hx, ly, hy}), (Ints{1, 2, 3, 4}));
}

// A port whose side code is SideNone or unknown (99) still gets bounds, collapsed to its point,
// unlike GenPortBounds, which leaves them unwritten. MovePort with the unknown side -3 collapses
// them again at the new point.
TEST_F(NetworkTest, SideCodeWithoutFaceCollapsesTheBoundsToThePoint) {
    Port(0, CPfdPort::SideNone, 4, 6);
    Port(0, 99, 7, 8);
    EXPECT_EQ(BoundsOf(d, 0), (Ints{4, 4, 6, 6}));
    EXPECT_EQ(BoundsOf(d, 1), (Ints{7, 7, 8, 8}));
    d.MovePort(0, -3, 30, 40);
    EXPECT_EQ(BoundsOf(d, 0), (Ints{30, 30, 40, 40}));
}

// The 4-argument MovePort sets both points to (50, 60) and shapes the bounds by the side argument
// (high-x: 50..52, 58..62), but the stored side stays low-x.
TEST_F(NetworkTest, MovingAPortToAPointShapesBoundsButKeepsItsSide) {
    int port = Port(0, CPfdPort::SideLoX, 0, 5);
    d.MovePort(port, CPfdPort::SideHiX, 50, 60);
    EXPECT_EQ(d.IsLoXPort(port), 1);
    EXPECT_EQ(d.IsHiXPort(port), 0);
    EXPECT_EQ(BoundsOf(d, port), (Ints{50, 52, 58, 62}));
    const CPfdPort& p = d.portList[port];
    EXPECT_EQ((Ints{p.origX, p.origY, p.surfX, p.surfY}), (Ints{50, 60, 50, 60}));
}

// The 3-argument MovePort shifts by a delta. Origin (2, 9) becomes (102, -41), surface (0, 9)
// becomes (100, -41), and bounds -2..0 and 7..11 become 98..100 and -43..-39.
TEST_F(NetworkTest, ShiftingAPortMovesEveryPointAndBound) {
    ASSERT_EQ(d.AddNewPort(0, 9, 2, 9), 1);
    d.MovePort(0, 100, -50);
    const CPfdPort& p = d.portList[0];
    EXPECT_EQ((Ints{p.origX, p.origY, p.surfX, p.surfY}), (Ints{102, -41, 100, -41}));
    EXPECT_EQ(BoundsOf(d, 0), (Ints{98, 100, -43, -39}));
    // 102 + INT_MAX and -41 + INT_MIN are clamped to the int limits.
    d.MovePort(0, INT_MAX, INT_MIN);  // saturates instead of overflowing
    EXPECT_EQ(p.origX, INT_MAX);
    EXPECT_EQ(p.origY, INT_MIN);
}

TEST_F(NetworkTest, SideTestsNameTheFace) {
    // The helper's fifth argument sets the aux id: hiy gets 4, and the others keep the default.
    int lox = Port(0, CPfdPort::SideLoX, 0, 5), hix = Port(0, CPfdPort::SideHiX, 10, 5);
    int loy = Port(0, CPfdPort::SideLoY, 5, 0), hiy = Port(0, CPfdPort::SideHiY, 5, 20, 4);
    EXPECT_EQ((Ints{d.IsLoXPort(lox), d.IsHiXPort(lox), d.IsLoYPort(lox), d.IsHiYPort(lox)}),
              (Ints{1, 0, 0, 0}));
    EXPECT_EQ((Ints{d.IsLoXPort(hix), d.IsHiXPort(hix), d.IsLoYPort(hix), d.IsHiYPort(hix)}),
              (Ints{0, 1, 0, 0}));
    EXPECT_EQ((Ints{d.IsLoXPort(loy), d.IsHiXPort(loy), d.IsLoYPort(loy), d.IsHiYPort(loy)}),
              (Ints{0, 0, 1, 0}));
    EXPECT_EQ((Ints{d.IsLoXPort(hiy), d.IsHiXPort(hiy), d.IsLoYPort(hiy), d.IsHiYPort(hiy)}),
              (Ints{0, 0, 0, 1}));
    // In the aux form, block 0 is named by aux 11 and the port by its aux 4. Block 1 (aux 12) has
    // no port with aux 4, so the query answers 0.
    EXPECT_EQ(d.IsHiYPort(11_aux, 4_aux), 1);
    EXPECT_EQ(d.IsLoXPort(11_aux, 4_aux), 0);
    EXPECT_EQ(d.IsHiYPort(12_aux, 4_aux), 0);
}

// ---- Aux ids ------------------------------------------------------------------

TEST_F(NetworkTest, AuxPortIdsAreLookedUpAmongTheBlocksPortsInListOrder) {
    // Ports a and e share aux 5 on block 1, and b and c share aux 0 on different blocks, so a
    // lookup must search only the named block's list and take the first match.
    int a = Port(1, CPfdPort::SideLoX, 100, 105, 5);
    int b = Port(0, CPfdPort::SideLoX, 0, 5, 0);
    int c = Port(1, CPfdPort::SideLoX, 100, 110, 0);
    int e = Port(1, CPfdPort::SideLoX, 100, 115, 5);
    EXPECT_EQ(d.GetInternalPortIdFromAuxPortId(12_aux, 5_aux), a);
    EXPECT_EQ(d.GetInternalPortIdFromAuxPortId(12_aux, 0_aux), c);  // b has aux 0 too, but on another block
    EXPECT_EQ(d.GetInternalPortIdFromAuxPortId(11_aux, 0_aux), b);
    // Block 0 has no port with aux 5. Block aux 99 names no block at all.
    EXPECT_EQ(d.GetInternalPortIdFromAuxPortId(11_aux, 5_aux), -1);
    EXPECT_EQ(d.GetInternalPortIdFromAuxPortId(99_aux, 5_aux), -1);
    // Deleting a reorders block 1's list to {e, c}: the first 5 is now e.
    d.DeletePort(a);
    // BlkPortID(1, 0) gives the first entry of block 1's port list. The lookup follows that list
    // order, not the slot order.
    EXPECT_EQ(d.GetInternalPortIdFromAuxPortId(12_aux, 5_aux), d.BlkPortID(1, 0));
    EXPECT_EQ(d.portList[d.BlkPortID(1, 0)].origY, 115);
    (void)e;
}

TEST_F(NetworkTest, AuxFormsAnswerWithAuxIds) {
    // The aux form of AddNewPort resolves block aux 12 to block 1. The point (90, 110) lies left
    // of that block's inner box, so it snaps to x 100 on the low-x face.
    ASSERT_EQ(d.AddNewPort(12_aux, 77_aux, 4, 90, 110), 1);
    int port = d.numPorts - 1;
    EXPECT_EQ(d.portList[port].auxPortId, 77_aux);
    EXPECT_EQ(d.portList[port].parentBlkId, 1);
    EXPECT_EQ(d.portList[port].surfX, 100);

    PfdAuxId blkAux = 1, portAux = 1;
    // On success AuxPortID writes both aux ids. For an index out of range it returns 0 and zeros
    // both outputs.
    EXPECT_EQ(d.AuxPortID(port, blkAux, portAux), 1);
    EXPECT_EQ(blkAux, 12_aux);
    EXPECT_EQ(portAux, 77_aux);
    blkAux = portAux = 1;
    EXPECT_EQ(d.AuxPortID(port + 1, blkAux, portAux), 0);
    EXPECT_EQ(blkAux, 0_aux);
    EXPECT_EQ(portAux, 0_aux);
    blkAux = portAux = 1;
    EXPECT_EQ(d.AuxPortID(-1, blkAux, portAux), 0);
    EXPECT_EQ(blkAux + portAux, 0_aux);

    // BlkPortID called with a block aux id returns the aux id of the n-th port in that block's
    // list, and 0 when the index or the block is unknown.
    EXPECT_EQ(d.BlkPortID(12_aux, 0), 77_aux);
    EXPECT_EQ(d.BlkPortID(12_aux, 1), 0_aux);
    EXPECT_EQ(d.BlkPortID(99_aux, 0), 0_aux);

    int x = 0, y = 0, type = 0, side = 0;
    EXPECT_EQ(d.GetOrigPortInfo(12_aux, 77_aux, x, y, type, side), 1);
    EXPECT_EQ((Ints{x, y, type, side}), (Ints{90, 110, 4, CPfdPort::SideLoX}));
    EXPECT_EQ(d.GetSurfPortInfo(12_aux, 77_aux, x, y, type, side), 1);
    EXPECT_EQ((Ints{x, y}), (Ints{100, 110}));
    // When the aux form of GetSurfPortInfo fails, it leaves its outputs untouched, unlike
    // AuxPortID, which zeros them.
    x = y = type = side = -5;
    EXPECT_EQ(d.GetSurfPortInfo(12_aux, 78_aux, x, y, type, side), 0);
    EXPECT_EQ((Ints{x, y, type, side}), (Ints{-5, -5, -5, -5}));

    EXPECT_EQ(d.AddNewPort(99_aux, 1_aux, 4, 0, 0), 0);  // unknown block: nothing added
    EXPECT_EQ(d.numPorts, 1);
}

// ---- Tag position -------------------------------------------------------------

TEST_F(NetworkTest, TagGoesBesideTheFaceWithFewerPortsPreferringLowY) {
    // The new block is 3, since the fixture already holds blocks 0..2.
    d.AddNewBlock(0, 50, 20, 100, 40, 2);  // block 3: inner box x 0..100, y 0..40
    int blk = 3;
    int x = -1, y = -1;
    // With no ports on the block, the tag goes on the low-y side (y -10).
    ASSERT_EQ(d.GenerateBlkTagPos(blk, 10, 6, x, y), 1);
    EXPECT_EQ((Ints{x, y}), (Ints{38, -10}));  // no ports

    Port(blk, CPfdPort::SideLoY, 10, 0);
    Port(blk, CPfdPort::SideHiY, 10, 40);
    // Ports on x faces play no part. One low-y and one high-y port is a tie, and a tie keeps the
    // low-y placement.
    Port(blk, CPfdPort::SideLoX, 0, 10);
    d.GenerateBlkTagPos(blk, 10, 6, x, y);
    EXPECT_EQ((Ints{x, y}), (Ints{38, -10}));  // one and one

    // With two ports on the low face and one on the high face, the tag moves to the high-y side (y
    // 50).
    Port(blk, CPfdPort::SideLoY, 20, 0);
    d.GenerateBlkTagPos(blk, 10, 6, x, y);
    EXPECT_EQ((Ints{x, y}), (Ints{38, 50}));  // two low, one high

    d.GenerateBlkTagPos(12_aux, 10, 6, x, y);  // aux id of block 1: x 100..140
    EXPECT_EQ((Ints{x, y}), (Ints{108, 90}));

    x = y = 7;
    // Block 17 is out of range. The call returns 0 and zeros both outputs, as it does for an
    // unknown aux block.
    EXPECT_EQ(d.GenerateBlkTagPos(17, 10, 6, x, y), 0);
    EXPECT_EQ((Ints{x, y}), (Ints{0, 0}));
    x = y = 7;
    EXPECT_EQ(d.GenerateBlkTagPos(99_aux, 10, 6, x, y), 0);
    EXPECT_EQ((Ints{x, y}), (Ints{0, 0}));
}

TEST_F(NetworkTest, TagPositionOfHugeTextDoesNotOverflow) {
    int x = 0, y = 0;
    // With text sizes at the int limits, the results clamp at INT_MIN, INT_MAX or -INT_MAX instead
    // of wrapping.
    ASSERT_EQ(d.GenerateBlkTagPos(0, INT_MIN, INT_MIN, x, y), 1);
    EXPECT_EQ(x, INT_MIN);
    EXPECT_EQ(y, INT_MAX);
    ASSERT_EQ(d.GenerateBlkTagPos(0, INT_MAX, INT_MIN, x, y), 1);
    EXPECT_EQ(x, INT_MAX);
    EXPECT_EQ(y, -INT_MAX);
    // Wide intermediate values that end inside int's range come out exact.
    ASSERT_EQ(d.GenerateBlkTagPos(0, INT_MAX, -3, x, y), 1);
    EXPECT_EQ(x, 1288490193);  // (10 + 2576980377) / 2
}

// ---- Deleting -----------------------------------------------------------------

TEST_F(NetworkTest, DeletingPortZeroOfThreeMovesTheLastIntoItsSlot) {
    // p0 and p2 sit on block 0, and the stream runs from p1 to p2. Deleting p0 must move p2 into
    // slot 0 and carry the rename into block 0's list, the stream's sink and p2's own childStrId.
    int p0 = Port(0, CPfdPort::SideLoX, 0, 5, 100);
    int p1 = Port(1, CPfdPort::SideLoX, 100, 105, 101);
    int p2 = Port(0, CPfdPort::SideHiX, 10, 5, 102);
    int s = Stream(p1, p2);
    ASSERT_EQ(s, 0);
    d.DeletePort(p0);
    EXPECT_EQ(d.numPorts, 2);
    EXPECT_EQ(d.portList[0].auxPortId, 102_aux);
    EXPECT_EQ(d.portList[0].portId, 0);
    EXPECT_EQ(PortListOf(d, 0), (Ints{0}));
    // The ends are {source, sink}: p1 keeps index 1, and the old p2 is now 0.
    EXPECT_EQ(EndsOf(d, s), (Ints{1, 0}));
    EXPECT_EQ(d.portList[0].childStrId, s);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(NetworkTest, DeletingAPortMovesTheListsLastEntryIntoItsPlace) {
    // The origY of each port equals its creation index, so it identifies the port after renaming.
    for (int i = 0; i < 4; ++i) Port(0, CPfdPort::SideLoX, 0, i);
    d.DeletePort(1);  // list {0,1,2,3} -> {0,3,2}, then port 3 is renamed 1
    EXPECT_EQ(PortListOf(d, 0), (Ints{0, 1, 2}));
    EXPECT_EQ(d.portList[1].origY, 3);
    d.DeletePort(0);  // {0,1,2} -> {2,1}, then port 2 is renamed 0
    EXPECT_EQ(PortListOf(d, 0), (Ints{0, 1}));
    EXPECT_EQ(d.portList[0].origY, 2);
    d.DeletePort(0);
    d.DeletePort(0);
    // Once the block has no ports, its list is freed to nullptr, not left empty but allocated.
    EXPECT_EQ(d.blockList[0].numBlkPorts, 0);
    EXPECT_EQ(d.blockList[0].blkPortIds, nullptr);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(NetworkTest, DeletingTheOnlyAttachedEndDeletesTheStream) {
    int a = Port(0, CPfdPort::SideLoX, 0, 5);
    int b = Port(1, CPfdPort::SideLoX, 100, 105);
    // Stream(-1, -1) makes a stream with no ends. Both streams are created here only to check what
    // deleting port a does to them.
    int shortStr = Stream(a, -1);
    int longStr = Stream(-1, -1);
    ASSERT_EQ(longStr, 1);
    d.DeletePort(a);
    EXPECT_EQ(d.numStreams, 1);  // the short stream went, the other took slot 0
    EXPECT_EQ(EndsOf(d, 0), (Ints{-1, -1}));
    (void)shortStr;
    (void)b;
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

// Deleting one end of a stream with both ends frees only that end. The stream stays and becomes
// short, and it goes only when its last end is deleted.
TEST_F(NetworkTest, DeletingOneEndOfALongStreamLeavesTheOtherEnd) {
    int a = Port(0, CPfdPort::SideLoX, 0, 5);
    int b = Port(1, CPfdPort::SideLoX, 100, 105);
    int s = Stream(a, b);
    // b is renamed 0, so the stream's sink end reads 0 afterwards.
    d.DeletePort(a);  // b moves into slot 0
    ASSERT_EQ(d.numStreams, 1);
    EXPECT_EQ(EndsOf(d, s), (Ints{-1, 0}));
    EXPECT_EQ(d.IsShortStream(s), 1);
    d.DeletePort(0);
    EXPECT_EQ(d.numStreams, 0);
    EXPECT_EQ(d.numPorts, 0);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

// Disconnecting clears both the stream's end and the port's childStrId. Unlike DeletePort, it
// keeps the stream even when no ends are left.
TEST_F(NetworkTest, DisconnectingAPortFreesItsEndOnly) {
    int a = Port(0, CPfdPort::SideLoX, 0, 5);
    int b = Port(1, CPfdPort::SideLoX, 100, 105);
    int s = Stream(a, b);
    d.DisconnectPortFromStream(b);
    EXPECT_EQ(EndsOf(d, s), (Ints{a, -1}));
    EXPECT_EQ(d.portList[b].childStrId, -1);
    EXPECT_EQ(d.portList[a].childStrId, s);
    d.DisconnectPortFromStream(a);
    EXPECT_EQ(d.IsDisconnectedStream(s), 1);
    EXPECT_EQ(d.numStreams, 1);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(NetworkTest, PortTableGrowsAndShrinksInStepsOfSixteen) {
    // The i % 3 spreads the 17 ports over blocks 0..2. A 17th entry grows the table from 16 to 32
    // slots.
    for (int i = 0; i < 17; ++i) Port(i % 3, CPfdPort::SideLoX, 0, i);
    EXPECT_EQ(d.maxPorts, 32);
    // Dropping back to 16 ports shrinks the capacity to 16.
    d.DeletePort(16);
    EXPECT_EQ(d.maxPorts, 16);
    while (d.numPorts > 0) d.DeletePort(d.numPorts / 2);
    EXPECT_EQ(d.maxPorts, 0);
    EXPECT_EQ(d.portList, nullptr);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(NetworkTest, CompactionOnlyFillsAnEmptySlot) {
    Port(0, CPfdPort::SideLoX, 0, 1);
    Port(0, CPfdPort::SideLoX, 0, 2);
    // Both slots are live, so the call must change neither.
    d.MovePortToEmptySlot(0, 1);  // slot 0 is in use: nothing happens
    EXPECT_EQ(d.portList[0].origY, 1);
    EXPECT_EQ(d.portList[1].origY, 2);
    // A purged slot keeps the markers checked below: portId -1, type -202 and SideNone.
    d.PurgePort(0);
    EXPECT_EQ(d.portList[0].portId, -1);
    EXPECT_EQ(d.portList[0].portType, -202);
    EXPECT_EQ(d.portList[0].portSide, CPfdPort::SideNone);
}

// ---- Bad input ----------------------------------------------------------------

TEST_F(NetworkTest, PortMembersIgnoreIndicesOutOfRange) {
    // Indices -1, 3, INT_MIN and INT_MAX are past both the one port and the three blocks. Every
    // member must reject them without touching the drawing.
    Port(0, CPfdPort::SideLoX, 0, 5);
    // A copy taken before the loop lets the test check afterwards that port 0's bounds did not
    // change.
    TestDrawing before(d);
    for (int bad : {-1, 3, INT_MIN, INT_MAX}) {  // neither a port nor a block
        SCOPED_TRACE(bad);
        int x = 3, y = 3, type = 3, side = 3, str = 3;
        EXPECT_EQ(d.GetOrigPortInfo(bad, x, y, type, side), 0);
        EXPECT_EQ(d.GetSurfPortInfo(bad, x, y, type, side), 0);
        EXPECT_EQ(d.GetPortRanges(bad, x, y, type, side), 0);
        // Failed getters leave the caller's outputs untouched.
        EXPECT_EQ((Ints{x, y, type, side}), (Ints{3, 3, 3, 3}));
        EXPECT_EQ(d.IsLoXPort(bad) + d.IsHiXPort(bad) + d.IsLoYPort(bad) + d.IsHiYPort(bad), 0);
        EXPECT_EQ(d.GetChildStreamId(bad), -1);
        EXPECT_EQ(d.StreamAttachedToPort(bad, str), 0);
        // StreamAttachedToPort still writes -1 to its output when it fails, unlike the getters
        // above.
        EXPECT_EQ(str, -1);
        d.MovePort(bad, 5, 5);
        d.MovePort(bad, CPfdPort::SideLoX, 5, 5);
        d.DisconnectPortFromStream(bad);
        d.DeletePort(bad);
        d.WipeOutPortExistence(bad);
        d.RemovePortFromParent(bad);
        d.PurgePort(bad);
        d.MovePortToEmptySlot(bad, 0);
        d.MovePortToEmptySlot(0, bad);
        EXPECT_EQ(d.AddNewPort(bad, 1, 0, 0), 0);
        EXPECT_EQ(d.AddNewPort(bad, 1, CPfdPort::SideLoX, 0, 0), 0);
        EXPECT_EQ(d.PutPortLocOnBlockSurface(bad, 0, 0, x, y, side), 0);
    }
    EXPECT_EQ(d.numPorts, 1);
    EXPECT_EQ(BoundsOf(d, 0), BoundsOf(before, 0));
    EXPECT_EQ(PortListOf(d, 0), (Ints{0}));
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

}  // namespace
