/*
 * Exercises the sorted profile kept beside each segment table, on the vertical and the horizontal
 * side alike. Each Axis bundles member pointers to one side's members, and the parameterized
 * fixture calls them through GetParam(), so every test body runs once per row of kAxes. The
 * fixture's Add appends a table entry and only then hands its index to the profile, because the
 * profile's add refuses an index that names no entry. The profile holds entry indices ordered by
 * each entry's fixed coordinate, and the helpers read it back as raw indices or as the coordinate
 * at each position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "Invariants.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

// The members of one table and its profile, so that each case runs on the
// vertical and the horizontal twin alike.
struct Axis {
    const char* name;
    // Each function pointer is called as (d.*member)(args) on the fixture's drawing, so a test
    // never names the side it runs on.
    int (TestDrawing::*addSegment)(int, int, int, int);
    int (TestDrawing::*addToProfile)(int);
    int (TestDrawing::*nextHi)(int, int&);
    int (TestDrawing::*nextLo)(int, int&);
    int (TestDrawing::*isGt)(int, int);
    int (TestDrawing::*isGe)(int, int);
    int (TestDrawing::*isLt)(int, int);
    int (TestDrawing::*isLe)(int, int);
    int (TestDrawing::*removeAt)(int);
    int (TestDrawing::*deleteBySeg)(int);
    int (TestDrawing::*renumber)(int, int);
    int (TestDrawing::*positionOf)(int, int&);
    int (TestDrawing::*dataAt)(int, int&, int&, int&);
    // Data member pointers give access to counts, capacity and raw arrays of whichever side is
    // under test.
    int TestDrawing::*numSegs;
    int TestDrawing::*numProfile;
    int TestDrawing::*maxProfile;
    int* TestDrawing::*profile;
    CPfdSegment* TestDrawing::*segList;
};

// Both rows must list their members in the field order of Axis, since aggregate initialization
// pairs them by position.
const Axis kAxes[] = {
    {"Vert", &TestDrawing::AddNewVertSegment, &TestDrawing::AddToVertProfile,
     &TestDrawing::GetIndNextHiVertProfileElem, &TestDrawing::GetIndNextLoVertProfileElem,
     &TestDrawing::IsGtVertSeg, &TestDrawing::IsGeVertSeg, &TestDrawing::IsLtVertSeg,
     &TestDrawing::IsLeVertSeg, &TestDrawing::RemoveFromVertProfile, &TestDrawing::DeleteVertProfileElemBySeg,
     &TestDrawing::RenumberIndInVertProfile, &TestDrawing::GetVprofIndFromVsegInd,
     &TestDrawing::GetVertSegData, &TestDrawing::numVertSegs, &TestDrawing::numVertProfile,
     &TestDrawing::maxVertProfile, &TestDrawing::vertProfile, &TestDrawing::vertSegList},
    {"Horiz", &TestDrawing::AddNewHorizSegment, &TestDrawing::AddToHorizProfile,
     &TestDrawing::GetIndNextHiHorizProfileElem, &TestDrawing::GetIndNextLoHorizProfileElem,
     &TestDrawing::IsGtHorizSeg, &TestDrawing::IsGeHorizSeg, &TestDrawing::IsLtHorizSeg,
     &TestDrawing::IsLeHorizSeg, &TestDrawing::RemoveFromHorizProfile,
     &TestDrawing::DeleteHorizProfileElemBySeg, &TestDrawing::RenumberIndInHorizProfile,
     &TestDrawing::GetHprofIndFromHsegInd, &TestDrawing::GetHorizSegData, &TestDrawing::numHorizSegs,
     &TestDrawing::numHorizProfile, &TestDrawing::maxHorizProfile, &TestDrawing::horizProfile,
     &TestDrawing::horizSegList},
};

class SegmentProfile : public ::testing::TestWithParam<Axis> {
protected:
    // Appends an entry of stream 0 on the coordinate and inserts it into the
    // profile; returns its entry index.
    int Add(int coord, int lo = 0, int hi = 10) {
        const Axis& a = GetParam();
        // addSegment takes (stream, fixed, hi, lo); appending first makes the new entry's index
        // numSegs - 1 when it reaches the profile.
        EXPECT_EQ((d.*a.addSegment)(0, coord, hi, lo), 1);
        int seg = d.*a.numSegs - 1;
        EXPECT_EQ((d.*a.addToProfile)(seg), 1);
        return seg;
    }
    int Count() { return d.*GetParam().numProfile; }
    std::vector<int> Profile() {
        int* p = d.*GetParam().profile;
        return std::vector<int>(p, p + Count());
    }
    std::vector<int> Coords() {
        std::vector<int> out;
        // Reads the fixed coordinate at each profile position through dataAt, so a sorted result
        // reflects profile order rather than table order.
        for (int p = 0; p < Count(); ++p) {
            int f = 0, h = 0, l = 0;
            EXPECT_EQ((d.*GetParam().dataAt)(p, f, h, l), 1);
            out.push_back(f);
        }
        return out;
    }
    int NextHi(int v) {
        int pos = -7;
        // The call's return value alone decides; on failure the sentinel is returned whatever the
        // member left in pos.
        return (d.*GetParam().nextHi)(v, pos) ? pos : -7;
    }
    int NextLo(int v) {
        int pos = -7;
        return (d.*GetParam().nextLo)(v, pos) ? pos : -7;
    }
    // The profile of the coordinates 1, 3, 5, 5, 7 entered in this order.
    void Build13557() {
        for (int c : {1, 3, 5, 5, 7}) Add(c);
    }

    TestDrawing d;
};

const int kNone = -7;  // what NextHi / NextLo give when the search finds nothing

TEST_P(SegmentProfile, SearchesFindTheNeighboursOfAValue) {
    Build13557();
    struct Case {
        int v, nextHi, nextLo;
    };
    // Positions hold 1, 3, 5, 5, 7: for v = 5 the first coordinate above is 7 at position 4 and
    // the last below is 3 at position 1; v = 6 gives the same 4 and 3. INT_MIN and INT_MAX probe
    // the ends of the int range.
    const Case cases[] = {
        {5, 4, 1},     {4, 2, 1}, {0, 0, kNone},       {7, kNone, 3},       {8, kNone, 4},
        {1, 1, kNone}, {6, 4, 3}, {INT_MIN, 0, kNone}, {INT_MAX, kNone, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextHi(c.v), c.nextHi) << "v = " << c.v;
        EXPECT_EQ(NextLo(c.v), c.nextLo) << "v = " << c.v;
    }
}

TEST_P(SegmentProfile, SearchesOnOnePositionAndOnAnEmptyProfile) {
    EXPECT_EQ(NextHi(0), kNone);
    EXPECT_EQ(NextLo(0), kNone);
    // With one entry at coordinate 5, only values strictly below find it upward and only values
    // strictly above find it downward; equality never matches.
    Add(5);
    EXPECT_EQ(NextHi(4), 0);
    EXPECT_EQ(NextHi(5), kNone);
    EXPECT_EQ(NextLo(6), 0);
    EXPECT_EQ(NextLo(5), kNone);
}

TEST_P(SegmentProfile, ComparisonsReadPositionMinusOneAsTheFarEnd) {
    const Axis& a = GetParam();
    EXPECT_EQ((d.*a.isGe)(0, -1), 0);  // empty profile: nothing to compare with
    EXPECT_EQ((d.*a.isLe)(0, -1), 0);
    Build13557();
    // The value is compared with the coordinate at the position: 7 against the 7 at position 4 is
    // not greater but is equal.
    EXPECT_EQ((d.*a.isGt)(7, 4), 0);
    EXPECT_EQ((d.*a.isGe)(7, 4), 1);
    EXPECT_EQ((d.*a.isGe)(7, -1), 1);  // last position
    EXPECT_EQ((d.*a.isGe)(6, -1), 0);
    EXPECT_EQ((d.*a.isGt)(7, -1), 0);
    EXPECT_EQ((d.*a.isLe)(1, -1), 1);  // position 0
    EXPECT_EQ((d.*a.isLe)(2, -1), 0);
    EXPECT_EQ((d.*a.isLt)(0, -1), 1);
    EXPECT_EQ((d.*a.isLt)(1, -1), 0);
    EXPECT_EQ((d.*a.isLt)(4, 2), 1);
    EXPECT_EQ((d.*a.isLe)(5, 2), 1);
    // Any position outside 0..count-1 other than -1 gives 0, even for values that would pass the
    // comparison.
    for (int bad : {-2, 5, INT_MAX, INT_MIN}) {
        EXPECT_EQ((d.*a.isGt)(100, bad), 0);
        EXPECT_EQ((d.*a.isGe)(100, bad), 0);
        EXPECT_EQ((d.*a.isLt)(-100, bad), 0);
        EXPECT_EQ((d.*a.isLe)(-100, bad), 0);
    }
}

TEST_P(SegmentProfile, InsertionGoesAfterEqualCoordinates) {
    Build13557();
    int fresh = Add(5);
    EXPECT_EQ(Coords(), (std::vector<int>{1, 3, 5, 5, 5, 7}));
    EXPECT_EQ(Profile()[4], fresh);  // after both older entries of coordinate 5
    EXPECT_EQ(Profile()[5], 4);      // the entry of coordinate 7 moved to position 5
    EXPECT_EQ(Profile(), (std::vector<int>{0, 1, 2, 3, 5, 4}));
}

TEST_P(SegmentProfile, RemovalBySegmentTakesExactlyItsPosition) {
    const Axis& a = GetParam();
    Build13557();
    // Both orders of the two entries of coordinate 5.
    for (int seg : {2, 3}) {
        // A fresh copy per case, so each deletion starts from the full five-entry profile.
        TestDrawing copy(d);
        EXPECT_EQ((copy.*a.deleteBySeg)(seg), 1);
        // The profile keeps the old entry indices: removing entry 2 leaves 3 and 4 as they were,
        // with no renumbering.
        std::vector<int> expect{0, 1, seg == 2 ? 3 : 2, 4};
        int* p = copy.*a.profile;
        EXPECT_EQ(std::vector<int>(p, p + copy.*a.numProfile), expect);
    }
    // Index 5 names no entry and position 5 lies past the last; each refusal leaves the profile
    // unchanged, as the final check confirms.
    EXPECT_EQ((d.*a.deleteBySeg)(-1), 0);
    EXPECT_EQ((d.*a.deleteBySeg)(5), 0);
    EXPECT_EQ((d.*a.removeAt)(5), 0);
    EXPECT_EQ((d.*a.removeAt)(-1), 0);
    EXPECT_EQ(Profile(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_P(SegmentProfile, PositionOfAnEntryAndItsDataThroughThePosition) {
    const Axis& a = GetParam();
    Build13557();
    Add(-4, 2, 9);  // entry 5 goes first
    // Every entry index maps to a position that holds it, so positionOf and the raw profile agree.
    for (int seg = 0; seg < 6; ++seg) {
        int pos = -1;
        ASSERT_EQ((d.*a.positionOf)(seg, pos), 1);
        EXPECT_EQ(Profile()[static_cast<size_t>(pos)], seg);
    }
    int f = 0, h = 0, l = 0;
    ASSERT_EQ((d.*a.dataAt)(0, f, h, l), 1);
    EXPECT_EQ((std::vector<int>{f, h, l}), (std::vector<int>{-4, 9, 2}));
    // Failed lookups must leave their outputs untouched, which the 42 sentinels check.
    int pos = 42;
    f = h = l = 42;
    EXPECT_EQ((d.*a.positionOf)(6, pos), 0);
    EXPECT_EQ((d.*a.positionOf)(-1, pos), 0);
    EXPECT_EQ((d.*a.dataAt)(6, f, h, l), 0);
    EXPECT_EQ((d.*a.dataAt)(-1, f, h, l), 0);
    EXPECT_EQ((std::vector<int>{pos, f, h, l}), (std::vector<int>{42, 42, 42, 42}));
}

TEST_P(SegmentProfile, RenumberRewritesThePositionOfTheOldIndexOnly) {
    const Axis& a = GetParam();
    Build13557();
    TestDrawing copy(d);
    // Only the slot that held 3 is rewritten to 1; no other slot is touched.
    EXPECT_EQ((copy.*a.renumber)(3, 1), 1);
    int* p = copy.*a.profile;
    EXPECT_EQ(std::vector<int>(p, p + 5), (std::vector<int>{0, 1, 2, 1, 4}));
    // A new index of 5 or -1 names no entry, and 9 sits in no slot, so all three are refused.
    EXPECT_EQ((d.*a.renumber)(1, 5), 0);
    EXPECT_EQ((d.*a.renumber)(1, -1), 0);
    EXPECT_EQ((d.*a.renumber)(9, 1), 0);
    EXPECT_EQ(Profile(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Removal and renumbering look an entry up only in the window of its own
// coordinate; the position lookup scans every position up to the window's
// end.  Entry 2 stands at position 2 but now claims coordinate 100, whose
// window is the last position alone.
TEST_P(SegmentProfile, LookupsByEntrySearchTheWindowOfItsCoordinate) {
    const Axis& a = GetParam();
    Build13557();
    (d.*a.segList)[2].fixedCoord = 100;
    EXPECT_EQ((d.*a.deleteBySeg)(2), 0);
    EXPECT_EQ((d.*a.renumber)(2, 0), 0);
    EXPECT_EQ(Profile(), (std::vector<int>{0, 1, 2, 3, 4}));
    int pos = -1;
    EXPECT_EQ((d.*a.positionOf)(2, pos), 1);
    EXPECT_EQ(pos, 2);
}

TEST_P(SegmentProfile, AddRefusesIndicesThatNameNoEntry) {
    const Axis& a = GetParam();
    EXPECT_EQ((d.*a.addToProfile)(0), 0);
    Add(3);
    EXPECT_EQ((d.*a.addToProfile)(1), 0);
    EXPECT_EQ((d.*a.addToProfile)(-1), 0);
    EXPECT_EQ(Count(), 1);
}

TEST_P(SegmentProfile, GrowsAndShrinksInStepsOfSixteen) {
    const Axis& a = GetParam();
    // Coordinates 0..4 repeated fill exactly 16 slots, the first capacity step; the seventeenth
    // entry forces 32.
    for (int i = 0; i < 16; ++i) Add(i % 5);
    EXPECT_EQ(d.*a.maxProfile, 16);
    Add(2);
    EXPECT_EQ(d.*a.maxProfile, 32);
    EXPECT_EQ((d.*a.removeAt)(3), 1);
    EXPECT_EQ(d.*a.maxProfile, 16);  // 16 elements stand free
    while (Count() > 0) (d.*a.removeAt)(0);
    EXPECT_EQ(d.*a.maxProfile, 0);
    EXPECT_EQ(d.*a.profile, nullptr);
}

// Against brute force on random profiles with many repeated coordinates: the
// first position above v, the last below it, and what lies between them is
// exactly the positions of coordinate v.
TEST_P(SegmentProfile, SearchesAgreeWithALinearScan) {
    std::mt19937 rng(61);
    for (int round = 0; round < 20; ++round) {
        TestDrawing fresh;
        // Assigning a default drawing resets the fixture's drawing at the start of each round.
        d = fresh;
        int n = static_cast<int>(rng() % 40);
        // Up to 39 entries over the 12 coordinates -3..8 give many repeats, and v runs past both
        // ends.
        for (int i = 0; i < n; ++i) Add(static_cast<int>(rng() % 12) - 3);
        std::vector<int> c = Coords();
        ASSERT_TRUE(std::is_sorted(c.begin(), c.end()));
        for (int v = -5; v <= 10; ++v) {
            // upper_bound gives the first position above v and lower_bound minus one the last
            // below it; with n == 0 both fall out of range and expect kNone.
            int above = static_cast<int>(std::upper_bound(c.begin(), c.end(), v) - c.begin());
            int below = static_cast<int>(std::lower_bound(c.begin(), c.end(), v) - c.begin()) - 1;
            EXPECT_EQ(NextHi(v), above < n ? above : kNone) << "v = " << v;
            EXPECT_EQ(NextLo(v), below >= 0 ? below : kNone) << "v = " << v;
        }
        ASSERT_TRUE(SegmentInvariantsHold(d));
    }
}

// The name generator appends Vert or Horiz to each test name, so a failure shows which side broke.
INSTANTIATE_TEST_SUITE_P(Axes, SegmentProfile, ::testing::ValuesIn(kAxes),
                         [](const ::testing::TestParamInfo<Axis>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
