/*
 * Tests CPfdGroup and CPfdBlock on their own, without a drawing's bookkeeping. A group's
 * constructors and initialisers set bounds, shell, widths and proximity distances; the width
 * fields only grow; range tests exclude the edges; and copies duplicate the profile arrays. A
 * block's copy duplicates its port list, and its boxes follow from centre, size and shell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PfdLayout.h"

namespace {

// Packs the four width fields in declaration order for single comparisons.
std::vector<int> Widths(const CPfdGroup& g) {
    return {g.xMaxWidth, g.yMaxWidth, g.xMaxOuterWidth, g.yMaxOuterWidth};
}

TEST(Group, ConstructorsAndInitialisersSetTheirInitialValues) {
    CPfdGroup a;
    // Defaults: shell 5, every width 10, and the string proximity distance 5.
    EXPECT_EQ(a.shellThickness, 5);
    EXPECT_EQ(Widths(a), (std::vector<int>{10, 10, 10, 10}));
    EXPECT_EQ(a.strProximityDist, 5);
    EXPECT_EQ(a.drawing, nullptr);

    CPfdGroup b(100, 60, 7);
    EXPECT_EQ((std::vector<int>{b.loX, b.hiX, b.loY, b.hiY}), (std::vector<int>{0, 100, 0, 60}));
    // The widths are twice the shell of 7, and the block proximity distance is 7 / 2 truncated, 3.
    EXPECT_EQ(Widths(b), (std::vector<int>{14, 14, 14, 14}));
    EXPECT_EQ(b.blkProximityDist, 3);

    CPfdGroup c(50, 10, 30, 0, -3);
    // The corners (50, 10) and (30, 0) normalise to 30..50 by 0..10.
    EXPECT_EQ((std::vector<int>{c.loX, c.hiX, c.loY, c.hiY}), (std::vector<int>{30, 50, 0, 10}));
    EXPECT_EQ(c.strProximityDist, -1);  // halving truncates toward zero

    b.InitializeGroup(40, 20, 8);
    // The three-argument initialiser resets the widths to 10 whatever the shell, while the
    // five-argument one below uses twice the shell, 16.
    EXPECT_EQ(Widths(b), (std::vector<int>{10, 10, 10, 10}));
    EXPECT_EQ(b.strProximityDist, 4);
    b.InitializeGroup(40, 20, 0, 0, 8);
    EXPECT_EQ(Widths(b), (std::vector<int>{16, 16, 16, 16}));

    // The high-corner forms keep a corner below 0 as given; the range tests of
    // such a group accept no x.
    CPfdGroup d(-40, 30, 2);
    EXPECT_EQ((std::vector<int>{d.loX, d.hiX, d.loY, d.hiY}), (std::vector<int>{0, -40, 0, 30}));
    EXPECT_EQ(d.IsXinRange(-20), 0);
    b.InitializeGroup(30, -40, 2);
    EXPECT_EQ((std::vector<int>{b.loX, b.hiX, b.loY, b.hiY}), (std::vector<int>{0, 30, 0, -40}));
}

// Re-initialising a group that holds blocks frees its profile arrays (the
// leak checker catches a group that only drops them).
TEST(Group, InitialiseReleasesTheProfilesOfAGroupInUse) {
    CPfdDrawing d(100, 100, 2);
    // Seventeen blocks make the group's capacity 32, so it holds allocated profile arrays when it
    // is re-initialised.
    for (int i = 0; i < 17; ++i) d.AddNewBlock(0, 5 + 5 * i, 50, 2, 2);
    CPfdGroup& g = d.GetGroupList()[0];
    ASSERT_EQ(g.maxBlocks, 32);
    g.InitializeGroup(200, 100, 3);
    EXPECT_EQ((std::vector<int>{g.numBlocks, g.maxBlocks, g.hiX, g.shellThickness}),
              (std::vector<int>{0, 0, 200, 3}));
    EXPECT_EQ(g.lowXProfile, nullptr);
    EXPECT_EQ(g.highYProfile, nullptr);
    // Re-initialising clears the counts and arrays but keeps the link to the owning drawing.
    EXPECT_EQ(g.drawing, &d);
    g.InitializeGroup(0, 0, 50, 50, 3);
    EXPECT_EQ(g.numBlocks, 0);
}

TEST(Group, MaximumWidthsOnlyGrow) {
    CPfdGroup g(100, 100, 4);
    g.xMaxWidth = g.yMaxWidth = 8;
    // Each width keeps its larger value: x rises to 40 and stays there, y to 60. The outer widths
    // add twice the shell of 4, giving 48 and 68.
    g.SetMaximumWidths(40, 20);
    g.SetMaximumWidths(30, 60);
    EXPECT_EQ(Widths(g), (std::vector<int>{40, 60, 48, 68}));
}

TEST(Group, RangeAndLineTests) {
    // The corners (10, 20) and (30, 40) give x 10..30 and y 20..40; each bound is excluded.
    CPfdGroup g(10, 20, 30, 40, 4);
    EXPECT_EQ(g.IsXinRange(10), 0);
    EXPECT_EQ(g.IsXinRange(30), 0);
    EXPECT_EQ(g.IsXinRange(11), 1);
    EXPECT_EQ(g.IsYinRange(39), 1);
    EXPECT_EQ(g.IsPointInRange(11, 40), 0);
    EXPECT_EQ(g.IsLineInRange(11, 21, 29, 39), 1);
    // An end at x 30 sits on the edge, so the line is out.
    EXPECT_EQ(g.IsLineInRange(11, 21, 30, 39), 0);
    EXPECT_EQ(g.IsLineVertical(5, 1, 5, 1), 0);
    EXPECT_EQ(g.IsLineVertical(5, 1, 5, 2), 1);
    EXPECT_EQ(g.IsLineHorizontal(5, 1, 6, 1), 1);
    EXPECT_EQ(g.IsLineOrthogonal(5, 1, 6, 2), 0);
}

// A copied group owns its profile arrays; destroying both frees each once.
TEST(Group, CopiesOwnTheirProfiles) {
    // The original is on the heap so it can be destroyed while the copy and the assigned group
    // still read their own arrays.
    auto* g = new CPfdGroup(100, 100, 4);
    g->maxBlocks = 16;
    g->numBlocks = 1;
    g->lowXProfile = new int[16]{3};
    g->highXProfile = new int[16]{3};
    g->lowYProfile = new int[16]{3};
    g->highYProfile = new int[16]{3};
    CPfdGroup copy(*g);
    EXPECT_NE(copy.lowXProfile, g->lowXProfile);
    EXPECT_EQ(copy.lowXProfile[0], 3);
    CPfdGroup assigned;
    assigned = copy;
    delete g;
    EXPECT_EQ(assigned.highYProfile[0], 3);
    EXPECT_EQ(assigned.numBlocks, 1);
}

TEST(Block, CopiesOwnTheirPortLists) {
    CPfdBlock b;
    // A default block is marked empty: id -1, type -102.
    EXPECT_EQ(b.blkId, -1);
    EXPECT_EQ(b.blkType, -102);
    b.numBlkPorts = 2;
    b.blkPortIds = new int[2]{4, 5};
    {
        // The copy dies at the end of this scope; the original's list must still read correctly
        // afterwards.
        CPfdBlock copy = b;
        EXPECT_NE(copy.blkPortIds, b.blkPortIds);
        EXPECT_EQ(copy.BlkPortID(1), 5);
    }
    EXPECT_EQ(b.BlkPortID(0), 4);
    // Indices outside 0..numBlkPorts-1 return -1.
    EXPECT_EQ(b.BlkPortID(2), -1);
    EXPECT_EQ(b.BlkPortID(-1), -1);
}

TEST(Block, BoundsFollowCentreSizeAndShell) {
    CPfdBlock b;
    // Worked numbers: half of 7 truncates to 3 and half of 4 is 2, giving the inner box 7..13 by
    // 18..22; the shell of 3 widens it to 4..16 by 15..25.
    b.InitializeBlockBounds(10, 20, 7, 4, 3);
    EXPECT_EQ((std::vector<int>{b.inLoX, b.inHiX, b.inLoY, b.inHiY}), (std::vector<int>{7, 13, 18, 22}));
    EXPECT_EQ((std::vector<int>{b.outLoX, b.outHiX, b.outLoY, b.outHiY}), (std::vector<int>{4, 16, 15, 25}));
}

}  // namespace
