/*
 * Tests the occupancy queries of CPfdGroup: bisections over the four sorted block profiles,
 * point-in-block tests, the outer and inner occupancy queries with their directional scans, the
 * centre range check and the drawing-level query. Each test builds a TestDrawing whose group 0
 * receives blocks with known outer boxes, then checks results, where -1 means nothing was found.
 * Profile searches return positions in a profile, not block ids. The last test checks which
 * members write the shared static CPfdGroup::currentBlockList, and ScopedValue restores that
 * static afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <vector>

#include "Invariants.h"
#include "ScopedValue.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

// Adds a block by its outer box, shell 0, in group 0 (widths must be even).
void AddBox(TestDrawing& d, int lx, int hx, int ly, int hy) {
    // The centre is the midpoint and the size the span, so an odd width would be shifted by
    // integer division; e.g. AddBox(d, 0, 20, 0, 40) gives centre (10, 20) and size 20 by 40.
    d.AddNewBlock(0, (lx + hx) / 2, (ly + hy) / 2, hx - lx, hy - ly, 0);
}

// Every combination of axis, low or high bound, and inner or outer box must report -1 on a group
// with no blocks.
TEST(Occupancy, EmptyGroupFindsNothing) {
    TestDrawing d(100, 100, 2);
    CPfdGroup& g = d.GetGroupList()[0];
    for (int isX = 0; isX < 2; ++isX)
        for (int isLow = 0; isLow < 2; ++isLow)
            for (int isInner = 0; isInner < 2; ++isInner) {
                EXPECT_EQ(g.IndNextHighestBlkId(5, isX, isLow, isInner), -1);
                EXPECT_EQ(g.IndNextLowestBlkId(5, isX, isLow, isInner), -1);
            }
    EXPECT_EQ(g.IndNextHighestLowXBlkID(5, 0, 0), -1);
    EXPECT_EQ(g.GetIdOfOccupyingBlkOuter(50, 50), -1);
    EXPECT_EQ(g.GetIdOccupyingBlkViaHiHiX(50, 50, 0), -1);
    // Reading a boundary from an empty profile yields 0 rather than failing.
    EXPECT_EQ(g.GetBlockBoundaryValue(0, 1, 1, 1), 0);
    int blk = 9;
    // The drawing query returns 0 for no hit and overwrites the caller's 9 with -1.
    EXPECT_EQ(d.GetIdOfOccupyingBlkOuter(0, 50, 50, blk), 0);
    EXPECT_EQ(blk, -1);
}

// "Highest" searches return the first position whose bound is strictly greater than the value, and
// "Lowest" searches return the last position whose bound is strictly less; equal bounds never
// match.
TEST(Occupancy, SearchesAreStrictOnEqualBounds) {
    TestDrawing d(1000, 1000, 0);
    // Outer low x bounds 0, 5, 5, 9; high y bounds 40, 30, 20, 10.
    AddBox(d, 0, 20, 0, 40);
    AddBox(d, 5, 25, 0, 30);
    AddBox(d, 5, 15, 0, 20);
    AddBox(d, 9, 13, 0, 10);
    CPfdGroup& g = d.GetGroupList()[0];
    // The two blocks with low x 5 keep their order of entry, so here positions and block ids
    // coincide.
    ASSERT_EQ((std::vector<int>(g.lowXProfile, g.lowXProfile + 4)), (std::vector<int>{0, 1, 2, 3}));
    struct Case {
        int (CPfdGroup::*search)(int);
        int value, expected;
    } cases[] = {
        {&CPfdGroup::IndNextHighestLowXBlkIdOuter, 5, 3},
        {&CPfdGroup::IndNextLowestLowXBlkIdOuter, 5, 0},
        {&CPfdGroup::IndNextHighestLowXBlkIdOuter, 9, -1},
        {&CPfdGroup::IndNextLowestLowXBlkIdOuter, 0, -1},
        {&CPfdGroup::IndNextHighestLowXBlkIdOuter, -1, 0},
        {&CPfdGroup::IndNextLowestLowXBlkIdOuter, 10, 3},
        {&CPfdGroup::IndNextLowestHighYBlkIdOuter, 30, 1},
        {&CPfdGroup::IndNextLowestHighYBlkIdOuter, 31, 2},
        {&CPfdGroup::IndNextHighestHighYBlkIdOuter, 30, 3},
        {&CPfdGroup::IndNextHighestHighYBlkIdInner, 10, 1},
    };
    // The high-y profile is blocks 3, 2, 1, 0 with bounds 10, 20, 30, 40, so LowestHighY(30)
    // returns position 1 (bound 20) and HighestHighY(30) returns position 3; the lowX value 5
    // skips both 5s and returns position 3 (bound 9).
    for (const Case& c : cases) EXPECT_EQ((g.*c.search)(c.value), c.expected) << c.value;
    // Inner and outer coincide with shell 0; the high-x inner bound of position 2.
    EXPECT_EQ(g.GetBlockBoundaryValue(2, 1, 0, 1), 20);
    EXPECT_EQ(g.GetBlockBoundaryValue(4, 1, 0, 1), 0);  // beyond the profile
}

// Range searches restricted to [lo, hi] are compared against a brute-force scan of each subrange
// for all eight axis and bound combinations.
TEST(Occupancy, RangeSearchesAgreeWithLinearScans) {
    TestDrawing d(1000, 1000, 0);
    // A fixed seed keeps the random layout reproducible.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(0, 30);
    for (int i = 0; i < 12; ++i) {
        // Corners and sizes are even and the sizes are at least 2, so AddBox places each box
        // exactly; coordinates stay within 0..122.
        int lx = 2 * pos(rng), ly = 2 * pos(rng);
        AddBox(d, lx, lx + 2 + 2 * pos(rng), ly, ly + 2 + 2 * pos(rng));
    }
    CPfdGroup& g = d.GetGroupList()[0];
    using Range = int (CPfdGroup::*)(int, int, int);
    struct Search {
        Range range;
        int isX, isLow, highest;
    } searches[] = {
        {&CPfdGroup::IndNextHighestLowXBlkID, 1, 1, 1},  {&CPfdGroup::IndNextLowestLowXBlkID, 1, 1, 0},
        {&CPfdGroup::IndNextHighestHighXBlkID, 1, 0, 1}, {&CPfdGroup::IndNextLowestHighXBlkID, 1, 0, 0},
        {&CPfdGroup::IndNextHighestLowYBlkID, 0, 1, 1},  {&CPfdGroup::IndNextLowestLowYBlkID, 0, 1, 0},
        {&CPfdGroup::IndNextHighestHighYBlkID, 0, 0, 1}, {&CPfdGroup::IndNextLowestHighYBlkID, 0, 0, 0},
    };
    int n = g.numBlocks;
    for (const Search& s : searches) {
        // Values from -1 to 130 cover bounds below, between and above every stored bound.
        for (int value = -1; value <= 130; ++value) {
            for (int lo = 0; lo < n; ++lo) {
                for (int hi = lo; hi < n; ++hi) {
                    // For "highest" the first position with a bound above the value wins; for
                    // "lowest" the last position below it overwrites earlier ones, matching the
                    // bisection on a sorted profile.
                    int expected = -1;
                    for (int p = lo; p <= hi; ++p) {
                        int b = g.GetBlockBoundaryValue(p, s.isX, s.isLow, 0);
                        if (s.highest && b > value && expected < 0) expected = p;
                        if (!s.highest && b < value) expected = p;
                    }
                    ASSERT_EQ((g.*s.range)(value, lo, hi), expected) << value << " " << lo << " " << hi;
                }
            }
            // Whole-profile searches must agree with a range search over positions 0..n-1.
            int whole = s.highest ? g.IndNextHighestBlkId(value, s.isX, s.isLow, 0)
                                  : g.IndNextLowestBlkId(value, s.isX, s.isLow, 0);
            ASSERT_EQ(whole, (g.*s.range)(value, 0, n - 1)) << value;
        }
        EXPECT_EQ((g.*s.range)(5, 3, 2), -1);  // ranges outside the profile find nothing
        // A negative low end or a high end equal to numBlocks also counts as outside the profile.
        EXPECT_EQ((g.*s.range)(5, -1, 2), -1);
        EXPECT_EQ((g.*s.range)(5, 0, n), -1);
    }
}

// Point tests treat box edges as inside, but the outer occupancy scan only considers blocks whose
// outer low x is strictly below the query x.
TEST(Occupancy, PointTestsIncludeEdgesButTheScanNeedsAStrictLowBound) {
    TestDrawing d(100, 100, 0);
    AddBox(d, 10, 20, 10, 20);
    CPfdGroup& g = d.GetGroupList()[0];
    // All four edges and the corners of the box 10..20 count as inside.
    for (int x : {10, 20})
        for (int y : {10, 15, 20}) EXPECT_EQ(g.PointInBlkDomainOuter(0, x, y), 1);
    EXPECT_EQ(g.PointInBlkDomainOuter(0, 21, 15), 0);
    EXPECT_EQ(g.PointInBlkDomainInner(0, 20, 20), 1);
    EXPECT_EQ(g.PointInBlkDomainInner(1, 15, 15), 0);   // no block 1
    EXPECT_EQ(g.GetIdOfOccupyingBlkOuter(10, 15), -1);  // no outLoX below 10
    EXPECT_EQ(g.GetIdOfOccupyingBlkOuter(11, 15), 0);
    EXPECT_EQ(g.GetIdOfOccupyingBlkOuter(19, 19), 0);
    EXPECT_EQ(g.GetIdOccupyingBlkViaLoLoX(15, 15, 1), -1);  // start outside the profile
}

// A block narrower than the group's initial width never raises the stored
// outer width (twice the shell), yet its outer box is wider than that.
TEST(Occupancy, ScansReachNarrowBlocksWithThickShells) {
    TestDrawing d(100, 100, 3);
    d.AddNewBlock(0, 50, 50, 2, 8);  // outer x 46..54, y 43..57
    CPfdGroup& g = d.GetGroupList()[0];
    // The stored width stays 6, which is twice the shell of 3, while this block's outer width is
    // 8. The point x 53 lies 7 past outLoX 46, so the scans must still reach the block.
    ASSERT_EQ(g.xMaxOuterWidth, 6);
    EXPECT_EQ(g.GetIdOfOccupyingBlkOuter(53, 50), 0);
    EXPECT_EQ(g.GetIdOccupyingBlkViaLoLoX(53, 50, 0), 0);
    EXPECT_EQ(g.GetIdOccupyingBlkViaHiHiX(47, 50, 0), 0);
    EXPECT_EQ(g.GetIdOccupyingBlkViaLoLoY(50, 56, 0), 0);
}

TEST(Occupancy, InnerQueryHonoursMaxIds) {
    TestDrawing d(100, 100, 2);
    // Inner boxes are 40..60 and 45..65 on both axes, so the point (52, 52) lies in both; block 2
    // is far away.
    d.AddNewBlock(0, 50, 50, 20, 20);
    d.AddNewBlock(0, 55, 55, 20, 20);
    d.AddNewBlock(0, 90, 90, 4, 4);
    CPfdGroup& g = d.GetGroupList()[0];
    int ids[3] = {-7, -7, -7};
    int numIds = -1;
    // With maxIds 1 only one id is written, and ids[1] keeps its sentinel.
    g.GetIdsOfOccupyingBlocksInner(52, 52, 1, ids, numIds);
    EXPECT_EQ(numIds, 1);
    EXPECT_EQ(ids[0], 0);  // the high-x profile meets block 0 first
    EXPECT_EQ(ids[1], -7);
    g.GetIdsOfOccupyingBlocksInner(52, 52, 3, ids, numIds);
    EXPECT_EQ(numIds, 2);
    EXPECT_EQ((std::vector<int>{ids[0], ids[1]}), (std::vector<int>{0, 1}));
    // A limit of 0 and, below, a null array both report no ids.
    g.GetIdsOfOccupyingBlocksInner(52, 52, 0, ids, numIds);
    EXPECT_EQ(numIds, 0);
    g.GetIdsOfOccupyingBlocksInner(52, 52, 3, nullptr, numIds);
    EXPECT_EQ(numIds, 0);
    // The point lies in block 1's shell only: no inner box holds it.
    g.GetIdsOfOccupyingBlocksInner(66, 66, 3, ids, numIds);
    EXPECT_EQ(numIds, 0);
}

// The group is 100 wide. The centre 50 with width 94 and shell 2 reaches 49 each way, giving
// 1..99; an outer box may touch 0 but not 100.
TEST(Occupancy, CentreOutOfRangeAllowsTouchingTheLowBoundsOnly) {
    TestDrawing d(100, 100, 0);
    CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(g.BlkCenterOutOfRange(50, 50, 94, 10, 2), 0);  // outer x 1..99
    EXPECT_EQ(g.BlkCenterOutOfRange(49, 50, 94, 10, 2), 0);  // outer x 0..98
    EXPECT_EQ(g.BlkCenterOutOfRange(51, 50, 94, 10, 2), 1);  // outer x 2..100
    EXPECT_EQ(g.BlkCenterOutOfRange(48, 50, 94, 10, 2), 1);  // outer x -1..97
    // With shell 0, y 5 and height 10 give 0..10, which is allowed, while y 95 gives 90..100,
    // which is out of range.
    EXPECT_EQ(g.BlkCenterOutOfRange(50, 5, 10, 10, 0), 0);
    EXPECT_EQ(g.BlkCenterOutOfRange(50, 95, 10, 10, 0), 1);
    // Extreme arguments are still reported as out of range.
    EXPECT_EQ(g.BlkCenterOutOfRange(INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MAX), 1);
}

TEST(Occupancy, DrawingQueryReportsIndexOrAuxId) {
    TestDrawing d(100, 100, 2);
    // The master block gets aux id 42 and block index 0.
    d.AddBlockToMaster(42, 50, 50, 10, 10);
    int blk = -5;
    EXPECT_EQ(d.GetIdOfOccupyingBlkOuter(0, 50, 50, blk), 1);
    EXPECT_EQ(blk, 0);
    PfdAuxId aux = 9;
    // The PfdAuxId overload reports the block's aux id instead of its index.
    EXPECT_EQ(d.GetIdOfOccupyingBlkOuter(0, 50, 50, aux), 1);
    EXPECT_EQ(aux, 42u);
    aux = 9;
    // On a miss the aux id is left unchanged, unlike the int overload, which writes -1.
    EXPECT_EQ(d.GetIdOfOccupyingBlkOuter(0, 5, 5, aux), 0);
    EXPECT_EQ(aux, 9u);
    EXPECT_EQ(d.GetIdOfOccupyingBlkOuter(3, 50, 50, aux), 0);  // no group 3
    EXPECT_EQ(d.GetIdOfOccupyingBlkOuter(3, 50, 50, blk), 0);
    EXPECT_EQ(blk, -1);
}

}  // namespace

namespace {

// currentBlockList is set where the interface says so (the profile
// insertions, the clearance tests of the placement search, the outer
// occupancy query and its scans) and nowhere else: the bisections, the point
// tests, the inner query and the route measures only read the block table.
TEST(Occupancy, OnlyTheMembersThatSetTheCurrentBlockListWriteIt) {
    TestDrawing d(1000, 1000, 2);
    AddBox(d, 100, 200, 100, 200);
    AddBox(d, 300, 420, 150, 250);
    CPfdGroup& g = d.GetGroupList()[0];
    // These are scratch outputs for the calls below.
    int ids[4], numIds = 0, units = 0, overlap = 0;
    struct Case {
        const char* name;
        std::function<void()> call;
        bool sets;
    } cases[] = {
        {"IndNextHighestBlkId", [&] { g.IndNextHighestBlkId(150, 1, 0, 1); }, false},
        {"IndNextLowestHighYBlkID", [&] { g.IndNextLowestHighYBlkID(150, 0, 1); }, false},
        {"GetBlockBoundaryValue", [&] { g.GetBlockBoundaryValue(0, 1, 1, 0); }, false},
        {"PointInBlkDomainInner", [&] { g.PointInBlkDomainInner(0, 150, 150); }, false},
        {"GetIdsOfOccupyingBlocksInner", [&] { g.GetIdsOfOccupyingBlocksInner(150, 150, 4, ids, numIds); },
         false},
        {"NumBlkCrossingUnitsSeg", [&] { g.NumBlkCrossingUnitsSeg(50, 150, 500, 150, units); }, false},
        {"GetIdOfOccupyingBlkOuter", [&] { g.GetIdOfOccupyingBlkOuter(150, 150); }, true},
        {"GetIdOccupyingBlkViaLoLoY", [&] { g.GetIdOccupyingBlkViaLoLoY(150, 150, 1); }, true},
        {"HighXsClearForNewBlock", [&] { g.HighXsClearForNewBlock(150, 150, 10, 10, overlap); }, true},
        {"PlaceBlock", [&] { g.PlaceBlock(150, 150, 10, 10); }, true},
        {"AddToProfiles", [&] { d.AddBlockToMaster(PfdAuxId(7), 600, 600, 20, 20); }, true},
    };
    // Each case starts from nullptr, and the original value is restored when the test ends.
    ScopedValue<CPfdBlock*> list(CPfdGroup::currentBlockList, nullptr);
    for (const Case& c : cases) {
        // The static is reset before each call, so a member that does not write it leaves nullptr
        // behind.
        list.Set(nullptr);
        c.call();
        // A member that writes the static must leave it pointing at this drawing's block list.
        EXPECT_EQ(CPfdGroup::currentBlockList, c.sets ? d.GetBlockList() : nullptr) << c.name;
    }
}

}  // namespace
