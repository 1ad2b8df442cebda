// A group's four block profiles (placement/PfdProfiles.cpp): their order,
// ties, insertion after bounds changed in place, removal and renumbering,
// which blocks they take, and the host's comparators.
#include <gtest/gtest.h>

#include <vector>

#include "Invariants.h"
#include "ScopedValue.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

// Copies the first n entries of a profile so it can be compared as a vector.
std::vector<int> Profile(const int* p, int n) { return std::vector<int>(p, p + n); }

// Profiles hold block ids ordered by their bound: low y is 35 for block 1, 95 for block 0 and 195
// for block 2.
TEST(Profiles, EachProfileIsSortedByItsOwnBound) {
    TestDrawing d(1000, 1000, 0);
    d.AddNewBlock(0, 5, 100, 10, 10);   // outer x 0..10
    d.AddNewBlock(0, 22, 50, 6, 30);    // 19..25
    d.AddNewBlock(0, 17, 200, 26, 10);  // 4..30
    const CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(Profile(g.lowXProfile, 3), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Profile(g.highXProfile, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Profile(g.lowYProfile, 3), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Profile(g.highYProfile, 3), (std::vector<int>{1, 0, 2}));
}

// All low x bounds are 45, so lowX keeps entry order, while lowY sorts y 100, 200, 300, 500 as
// blocks 1, 3, 2, 0.
TEST(Profiles, EqualKeysKeepTheirOrderOfEntry) {
    TestDrawing d(1000, 1000, 0);
    for (int y : {500, 100, 300, 200}) d.AddNewBlock(0, 50, y, 10, 10);
    const CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(Profile(g.lowXProfile, 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Profile(g.lowYProfile, 4), (std::vector<int>{1, 3, 2, 0}));
}

TEST(Profiles, InsertionRestoresOrderAfterBoundsChangedInPlace) {
    TestDrawing d(1000, 1000, 0);
    for (int i = 0; i < 4; ++i) d.AddNewBlock(0, 100 + 100 * i, 100, 10, 10);
    // MoveBlock changes bounds without touching the profiles. The next insertion must still leave
    // block 0 last and the new block 4 first.
    d.MoveBlock(0, 500, 0);  // now the rightmost, profiles untouched
    d.AddNewBlock(0, 50, 100, 10, 10);
    const CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(Profile(g.lowXProfile, 5), (std::vector<int>{4, 1, 2, 3, 0}));
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Profiles, RemovalAndRenumbering) {
    TestDrawing d(1000, 1000, 0);
    // Blocks enter from right to left, so the low-x profile lists them in reverse order.
    for (int i = 0; i < 5; ++i) d.AddNewBlock(0, 100 * (5 - i), 100, 10, 10);
    CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(Profile(g.lowXProfile, 5), (std::vector<int>{4, 3, 2, 1, 0}));
    g.RenumberBlockInProfiles(4, 5);  // 5 names no block
    EXPECT_EQ(g.lowXProfile[0], 4);
    // Every entry of 4 becomes 2 with no deduplication, which leaves 2 twice in each profile.
    g.RenumberBlockInProfiles(4, 2);
    EXPECT_EQ(Profile(g.lowXProfile, 5), (std::vector<int>{2, 3, 2, 1, 0}));
    EXPECT_EQ(Profile(g.highYProfile, 5), (std::vector<int>{0, 1, 2, 3, 2}));  // first entry of 4 was last
}

TEST(Profiles, RemovingTheLastPositionMovesNothing) {
    TestDrawing d(1000, 1000, 0);
    for (int i = 0; i < 5; ++i) d.AddNewBlock(0, 100 * (5 - i), 100 * (i + 1), 10, 10);
    CPfdGroup& g = d.GetGroupList()[0];
    g.RemoveFromProfiles(0);  // last position of lowXProfile, first of lowYProfile
    EXPECT_EQ(g.numBlocks, 4);
    EXPECT_EQ(Profile(g.lowXProfile, 4), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(Profile(g.lowYProfile, 4), (std::vector<int>{1, 2, 3, 4}));
    g.RemoveFromProfiles(0);  // no longer there: the count stays
    // An id that names no block is ignored.
    g.RemoveFromProfiles(77);
    EXPECT_EQ(g.numBlocks, 4);
}

// Block 0 is already in group 0, block 1 belongs to group 1, and 2 and -1 name no block, so the
// count stays 1.
TEST(Profiles, AddRefusesBlocksAlreadyInOrOfAnotherGroup) {
    TestDrawing d(1000, 1000, 0);
    d.AddNewGroup(0, 500, 0, 500);
    d.AddNewBlock(0, 100, 100, 10, 10);
    d.AddNewBlock(1, 100, 100, 10, 10);
    CPfdGroup* g = d.GetGroupList();
    g[0].AddToProfiles(0);
    g[0].AddToProfiles(1);
    g[0].AddToProfiles(2);
    g[0].AddToProfiles(-1);
    EXPECT_EQ(g[0].numBlocks, 1);
    CPfdGroup loose(100, 100, 2);  // no drawing
    loose.AddToProfiles(0);
    EXPECT_EQ(loose.numBlocks, 0);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

// A group's own index field is for the host to read; the profiles go by the
// slot a block's parentGroupId names.
TEST(Profiles, BlocksEnterTheirGroupWhateverItsIndexFieldHolds) {
    TestDrawing d(1000, 1000, 0);
    // The group's index field is set to a value other than its slot before the block is added.
    d.GetGroupList()[0].groupId = 7;
    d.AddNewBlock(0, 100, 100, 10, 10);
    EXPECT_EQ(d.NumBlocks(), 1);
    EXPECT_EQ(d.GetGroupList()[0].numBlocks, 1);
    // The field is restored before the invariant check.
    d.GetGroupList()[0].groupId = 0;
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(Profiles, ComparatorsOrderByTheirBound) {
    TestDrawing d(1000, 1000, 0);
    d.AddNewBlock(0, 100, 300, 10, 40);  // outer 95..105 x 280..320
    d.AddNewBlock(0, 200, 100, 50, 10);  // 175..225 x 95..105
    // The comparators read the static block list, so it is set here and restored at the end of
    // scope.
    const ScopedValue<CPfdBlock*> list(CPfdGroup::currentBlockList, d.GetBlockList());
    int a = 0, b = 1;
    // Low x 95 against 175 gives -1; high x 225 against 105 gives 1; low y 280 against 95 gives 1.
    EXPECT_EQ(CPfdGroup::LowXCompare(&a, &b), -1);
    EXPECT_EQ(CPfdGroup::HighXCompare(&b, &a), 1);
    EXPECT_EQ(CPfdGroup::LowYCompare(&a, &b), 1);
    EXPECT_EQ(CPfdGroup::HighYCompare(&a, &a), 0);
    // A null argument compares as equal.
    EXPECT_EQ(CPfdGroup::HighYCompare(nullptr, &a), 0);
}

}  // namespace
