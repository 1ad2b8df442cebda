/*
 * Tests the drawing's own frame and its table of groups. Constructing or initialising with a size
 * creates the master group, unless host groups already exist, in which case the master is appended
 * after them. The tests also check how the corner and high-corner forms store their bounds, that
 * range tests exclude the edges, that the group table grows in steps of 16, and that copies and
 * assignment give the drawing its own group table with back-pointers to itself.
 */
#include <gtest/gtest.h>

#include "Invariants.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

TEST(Drawing, DefaultDrawingHasNoGroupUntilInitialised) {
    TestDrawing d;
    EXPECT_EQ(d.NumGroups(), 0);
    EXPECT_EQ(d.masterGroupId, -1);
    EXPECT_EQ(d.reservedIndex, -1);
    int lx = 7, hx = 7, ly = 7, hy = 7;
    // With no master group the call writes nothing, so the output keeps its value of 7.
    d.GetMasterGroupRanges(lx, hx, ly, hy);
    EXPECT_EQ(lx, 7);  // no master group: nothing written

    // The arguments are high x, high y and the master shell; the master group becomes index 0.
    d.InitializeDrawing(100, 50, 4);
    ASSERT_EQ(d.NumGroups(), 1);
    EXPECT_EQ(d.masterGroupId, 0);
    EXPECT_EQ(d.GetMasterShellThickness(), 4);
    d.GetMasterGroupRanges(lx, hx, ly, hy);
    EXPECT_EQ((std::vector<int>{lx, hx, ly, hy}), (std::vector<int>{0, 100, 0, 50}));
    EXPECT_EQ(d.GetGroupList()[0].shellThickness, 4);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Drawing, SecondInitialiseChangesOnlyTheDrawing) {
    TestDrawing d;
    d.InitializeDrawing(100, 50, 4);
    // reservedValue is set by hand so the test can see that re-initialising clears it.
    d.reservedValue = 9;
    // The five-argument form takes two corners, (10, 80) and (30, 20), and normalises them to
    // 10..30 by 20..80. No second master is appended, and the existing master keeps its old bounds
    // and shell.
    d.InitializeDrawing(10, 80, 30, 20, 6);
    EXPECT_EQ(d.NumGroups(), 1);
    EXPECT_EQ((std::vector<int>{d.loX, d.hiX, d.loY, d.hiY}), (std::vector<int>{10, 30, 20, 80}));
    EXPECT_EQ(d.masterShellThickness, 6);
    EXPECT_EQ(d.reservedValue, 0);
    const CPfdGroup& m = d.GetGroupList()[0];
    EXPECT_EQ((std::vector<int>{m.loX, m.hiX, m.loY, m.hiY, m.shellThickness}),
              (std::vector<int>{0, 100, 0, 50, 4}));
}

TEST(Drawing, InitialiseAfterHostGroupsMakesTheAppendedGroupMaster) {
    TestDrawing d;
    d.AddNewGroup(0, 10, 0, 10);
    d.AddNewGroup(0, 20, 0, 20);
    d.InitializeDrawing(100, 50, 4);
    ASSERT_EQ(d.NumGroups(), 3);
    // Two host groups hold slots 0 and 1, so the master is the third group.
    EXPECT_EQ(d.masterGroupId, 2);
    int lx, hx, ly, hy;
    d.GetMasterGroupRanges(lx, hx, ly, hy);
    EXPECT_EQ(hx, 100);
    EXPECT_EQ(hy, 50);
}

TEST(Drawing, FiveArgumentConstructorNormalisesCorners) {
    // The corners (10, 80) and (0, 20) give 0..10 by 20..80, both for the drawing and for its
    // master group.
    TestDrawing d(10, 80, 0, 20, 3);
    EXPECT_EQ((std::vector<int>{d.loX, d.hiX, d.loY, d.hiY}), (std::vector<int>{0, 10, 20, 80}));
    ASSERT_EQ(d.NumGroups(), 1);
    const CPfdGroup& m = d.GetGroupList()[0];
    EXPECT_EQ((std::vector<int>{m.loX, m.hiX, m.loY, m.hiY}), (std::vector<int>{0, 10, 20, 80}));
    EXPECT_EQ(d.masterGroupId, 0);
    EXPECT_EQ(d.reservedIndex, -1);
    EXPECT_EQ(d.reservedValue, 0);
}

// The high-corner forms store (0, hiX, 0, hiY) as given; only the master
// group, added through AddNewGroup, gets the box normalised.
TEST(Drawing, HighCornerFormsKeepTheCornerAsGiven) {
    TestDrawing made(-40, 30, 2);
    TestDrawing initialised;
    initialised.InitializeDrawing(-40, 30, 2);
    for (TestDrawing* d : {&made, &initialised}) {
        EXPECT_EQ((std::vector<int>{d->loX, d->hiX, d->loY, d->hiY}), (std::vector<int>{0, -40, 0, 30}));
        // The range test needs loX < x < hiX; with loX 0 above hiX -40, no x passes.
        EXPECT_EQ(d->IsXinRange(-20), 0);
        int lx, hx, ly, hy;
        d->GetMasterGroupRanges(lx, hx, ly, hy);
        EXPECT_EQ((std::vector<int>{lx, hx, ly, hy}), (std::vector<int>{-40, 0, 0, 30}));
    }
}

// Capacity moves in steps of 16: 16 groups fit, the 17th grows it to 32.
TEST(Drawing, GroupTableGrowsInStepsOf16) {
    TestDrawing d(1000, 1000, 5);
    // The master and 15 more make exactly 16 groups, which still fit one step.
    for (int i = 1; i < 16; ++i) d.AddNewGroup(0, i, 0, i);
    EXPECT_EQ(d.maxGroups, 16);
    d.AddNewGroup(0, 5, 0, 5);
    EXPECT_EQ(d.NumGroups(), 17);
    EXPECT_EQ(d.maxGroups, 32);
    EXPECT_TRUE(DrawingInvariantsHold(d));
    // Back to 16 groups gives the step back; the groups keep their owner.
    d.DeleteGroup(3);
    EXPECT_EQ(d.maxGroups, 16);
    // After the table is reallocated and shrunk, each group must still point at this drawing.
    EXPECT_EQ(d.groupList[15].drawing, &d);
    EXPECT_EQ(d.groupList[3].hiX, 5);  // the last group took the freed slot
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Drawing, AddNewGroupNormalisesAndTakesCurrentShell) {
    TestDrawing d(100, 100, 4);
    // The shell is changed after construction; the next group must take the new value 6, not the 4
    // given to the constructor.
    d.masterShellThickness = 6;
    d.AddNewGroup(50, 10, 30, 0);
    const CPfdGroup& g = d.GetGroupList()[1];
    EXPECT_EQ((std::vector<int>{g.loX, g.hiX, g.loY, g.hiY}), (std::vector<int>{10, 50, 0, 30}));
    EXPECT_EQ(g.shellThickness, 6);
    // Worked numbers: the width 12 is twice the shell of 6, and the distance 3 is half of it.
    EXPECT_EQ(g.xMaxWidth, 12);
    EXPECT_EQ(g.strProximityDist, 3);
    EXPECT_EQ(g.groupId, 1);
    EXPECT_EQ(g.drawing, &d);
}

TEST(Drawing, ReplaceGroupStoresBoundsAsGivenAndIgnoresBadIndex) {
    TestDrawing d(100, 100, 4);
    // Unlike AddNewGroup, the corners are stored unswapped, so loX 50 lies above hiX 10 and no x
    // in 0..60 is in range.
    d.ReplaceGroup(0, 50, 10, 30, 0);
    CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ((std::vector<int>{g.loX, g.hiX, g.loY, g.hiY}), (std::vector<int>{50, 10, 30, 0}));
    for (int x = 0; x <= 60; ++x) EXPECT_EQ(g.IsXinRange(x), 0);
    d.ReplaceGroup(1, 1, 2, 3, 4);
    d.ReplaceGroup(-1, 1, 2, 3, 4);
    EXPECT_EQ(g.loX, 50);
    int lx = -5;
    // Index 3 and index -1 match no group, so nothing is written and lx stays -5.
    d.GetGroupRanges(3, lx, lx, lx, lx);
    d.GetGroupRanges(-1, lx, lx, lx, lx);
    EXPECT_EQ(lx, -5);
}

TEST(Drawing, RangeTestsAreStrict) {
    TestDrawing d(100, 50, 4);
    // Both edges are excluded: 0 and 100 fail, 1 passes.
    EXPECT_EQ(d.IsXinRange(0), 0);
    EXPECT_EQ(d.IsXinRange(100), 0);
    EXPECT_EQ(d.IsXinRange(1), 1);
    EXPECT_EQ(d.IsYinRange(50), 0);
    EXPECT_EQ(d.IsPointInRange(99, 49), 1);
    // The line ends on the edge x = 100, so it is not in range.
    EXPECT_EQ(d.IsLineInRange(1, 1, 100, 1), 0);
    // A zero-length line counts as neither vertical nor horizontal.
    EXPECT_EQ(d.IsLineVertical(5, 1, 5, 1), 0);
    EXPECT_EQ(d.IsLineHorizontal(5, 1, 5, 1), 0);
    EXPECT_EQ(d.IsLineOrthogonal(5, 1, 5, 9), 1);
    EXPECT_EQ(d.IsLineOrthogonal(5, 1, 6, 9), 0);
}

// A copy owns its tables: both can be changed and destroyed independently.
TEST(Drawing, CopiesAreIndependent) {
    // The drawings are on the heap so that a and b can be destroyed before c is checked; c must
    // still hold its own copy.
    auto* a = new TestDrawing(200, 100, 5);
    a->AddNewGroup(0, 50, 0, 50);
    auto* b = new TestDrawing(*a);
    EXPECT_NE(b->groupList, a->groupList);
    EXPECT_EQ(b->NumGroups(), 2);
    EXPECT_EQ(b->groupList[1].drawing, b);
    b->ReplaceGroup(1, 1, 2, 3, 4);
    EXPECT_EQ(a->groupList[1].hiX, 50);
    TestDrawing c;
    c = *b;
    delete a;
    delete b;
    EXPECT_EQ(c.NumGroups(), 2);
    EXPECT_EQ(c.groupList[0].drawing, &c);
    EXPECT_TRUE(DrawingInvariantsHold(c));
    // Self-assignment must keep the contents intact.
    c = c;
    EXPECT_EQ(c.NumGroups(), 2);
}

}  // namespace
