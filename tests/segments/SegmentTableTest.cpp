#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "Invariants.h"
#include "SegmentEntries.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

std::vector<int> Streams(const std::vector<Entry>& entries) {
    std::vector<int> out;
    for (const Entry& e : entries) out.push_back(std::get<0>(e));
    return out;
}

// Enters the same entries into both tables and profiles, as the host's
// streams would if each had an L-shaped twin of every segment.
void EnterBoth(TestDrawing& d, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        int str, fixed, hi, lo;
        std::tie(str, fixed, hi, lo) = e;
        ASSERT_EQ(d.AddNewVertSegment(str, fixed, hi, lo), 1);
        ASSERT_EQ(d.AddToVertProfile(d.numVertSegs - 1), 1);
        ASSERT_EQ(d.AddNewHorizSegment(str, fixed, hi, lo), 1);
        ASSERT_EQ(d.AddToHorizProfile(d.numHorizSegs - 1), 1);
    }
}

// Entries of the given streams, each run `len` long, on coordinates that
// repeat across streams.
std::vector<Entry> Runs(const std::vector<int>& streams, int len) {
    std::vector<Entry> out;
    for (int s : streams)
        for (int k = 0; k < len; ++k) out.emplace_back(s, (s * 7 + k * 3) % 5, 10 * s + k + 4, 10 * s + k);
    return out;
}

std::vector<Entry> Without(std::vector<Entry> v, int first, int last) {
    v.erase(v.begin() + first, v.begin() + last + 1);
    return v;
}

TEST(SegmentTable, SearchesByStreamFindRunsAndTheirSuccessor) {
    TestDrawing d;
    int seg = 42;
    EXPECT_EQ(d.VertSegLowerBoundIndex(0, seg), 0);
    EXPECT_EQ(d.VertSegHigherBoundIndex(0, seg), 0);
    EXPECT_EQ(d.VertSegTargetIndex(0, seg), 0);
    EXPECT_EQ(seg, 42);
    EXPECT_EQ(d.GetVertSegHighStreamID(), -1);

    // Streams 0 0 | 1 | 3 3 3 | 5 at entries 0 1 | 2 | 3 4 5 | 6.
    EnterBoth(
        d,
        {{0, 1, 2, 0}, {0, 2, 2, 0}, {1, 1, 2, 0}, {3, 4, 2, 0}, {3, 1, 2, 0}, {3, 0, 2, 0}, {5, 3, 2, 0}});
    struct Case {
        int str, lower, higher, target;
    };
    const int none = 42;
    const Case cases[] = {
        {-1, none, none, 0}, {0, 0, 1, 2},       {1, 2, 2, 3},    {2, none, none, 3},
        {3, 3, 5, 6},        {4, none, none, 6}, {5, 6, 6, none}, {6, none, none, none},
    };
    for (const Case& c : cases) {
        int lower = none, higher = none, target = none;
        EXPECT_EQ(d.VertSegLowerBoundIndex(c.str, lower), c.lower != none);
        EXPECT_EQ(d.VertSegHigherBoundIndex(c.str, higher), c.higher != none);
        EXPECT_EQ(d.VertSegTargetIndex(c.str, target), c.target != none);
        EXPECT_EQ((std::vector<int>{lower, higher, target}), (std::vector<int>{c.lower, c.higher, c.target}))
            << "stream " << c.str;
        int hl = none, hh = none, ht = none;
        d.HorizSegLowerBoundIndex(c.str, hl);
        d.HorizSegHigherBoundIndex(c.str, hh);
        d.HorizSegTargetIndex(c.str, ht);
        EXPECT_EQ((std::vector<int>{hl, hh, ht}), (std::vector<int>{c.lower, c.higher, c.target}));
    }
    EXPECT_EQ(d.GetVertSegHighStreamID(), 5);
    EXPECT_EQ(d.GetHorizSegHighStreamID(), 5);
}

TEST(SegmentTable, AppendRefusesWhatCannotBeAnEntry) {
    TestDrawing d;
    EXPECT_EQ(d.AddNewVertSegment(-1, 0, 5, 1), 0);
    EXPECT_EQ(d.AddNewVertSegment(0, 0, 5, 5), 0);
    EXPECT_EQ(d.AddNewHorizSegment(0, 0, 1, 5), 0);
    EXPECT_EQ(d.numVertSegs + d.numHorizSegs, 0);
    EXPECT_EQ(d.AddNewVertSegment(0, 3, 5, 1), 1);
    EXPECT_EQ(d.numVertProfile, 0);  // the append leaves the profile alone
    int f = 9, h = 9, l = 9;
    EXPECT_EQ(d.GetVertSegmentData(1, f, h, l), 0);
    EXPECT_EQ(d.GetHorizSegmentData(0, f, h, l), 0);
    EXPECT_EQ((std::vector<int>{f, h, l}), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(d.GetVertSegmentData(0, f, h, l), 1);
    EXPECT_EQ((std::vector<int>{f, h, l}), (std::vector<int>{3, 5, 1}));
}

// Renumbering the later entries one at a time through their coordinates
// would read entries that have already moved; the profile must come out
// whole, in coordinate order and in its old relative order.
TEST(SegmentTable, RangeDeletionInTheMiddleKeepsTheProfileWhole) {
    TestDrawing d;
    const std::vector<Entry> all = Runs({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4);
    EnterBoth(d, all);
    std::vector<Entry> byProfile = VertByProfile(d);

    int first = 0, last = 0;
    ASSERT_EQ(d.VertSegLowerBoundIndex(4, first), 1);
    ASSERT_EQ(d.VertSegHigherBoundIndex(4, last), 1);
    EXPECT_EQ(d.DeleteVertSegmentRange(first + 1, last + 5), 1);  // across the end of stream 4's run
    EXPECT_EQ(VertEntries(d), Without(all, first + 1, last + 5));
    ASSERT_TRUE(SegmentInvariantsHold(d));
    const std::vector<Entry> gone(all.begin() + first + 1, all.begin() + last + 6);
    std::vector<Entry> expect;
    for (const Entry& e : byProfile)
        if (std::find(gone.begin(), gone.end(), e) == gone.end()) expect.push_back(e);
    EXPECT_EQ(VertByProfile(d), expect);
}

TEST(SegmentTable, RangeDeletionRefusesBadRangesAndEmptiesAWholeTable) {
    TestDrawing d;
    const std::vector<Entry> all = Runs({0, 1, 2}, 5);
    EnterBoth(d, all);
    for (auto r :
         {std::make_pair(3, 2), std::make_pair(-1, 2), std::make_pair(2, 15), std::make_pair(15, 15)})
        EXPECT_EQ(d.DeleteVertSegmentRange(r.first, r.second), 0);
    EXPECT_EQ(VertEntries(d), all);
    EXPECT_EQ(d.DeleteVertSegmentRange(0, 14), 1);
    EXPECT_EQ(d.numVertSegs, 0);
    EXPECT_EQ(d.numVertProfile, 0);
    EXPECT_EQ(d.maxVertProfile, 0);
    EXPECT_TRUE(SegmentInvariantsHold(d));
}

TEST(SegmentTable, TableShrinksOnlyWhenExactlySixteenStandFree) {
    struct Case {
        int entries, first, last, capacityAfter;
    };
    const Case cases[] = {
        {17, 3, 3, 16},   // 16 free after the deletion
        {32, 0, 15, 16},  // 16 free at once
        {33, 1, 2, 48},   // 17 free: kept
        {40, 0, 39, 48},  // the whole table: 48 free, kept
    };
    for (const Case& c : cases) {
        TestDrawing d;
        std::vector<Entry> all;
        for (int i = 0; i < c.entries; ++i) all.emplace_back(i, i % 3, 1, 0);
        EnterBoth(d, all);
        ASSERT_EQ(d.DeleteVertSegmentRange(c.first, c.last), 1);
        EXPECT_EQ(d.maxVertSegs, c.capacityAfter) << c.entries << " entries";
        EXPECT_EQ(d.maxVertProfile, (d.numVertProfile + 15) / 16 * 16);
        EXPECT_TRUE(SegmentInvariantsHold(d));
    }
}

TEST(SegmentTable, MovingARunExchangesItWithTheEntriesPassedOver) {
    TestDrawing d;
    const std::vector<Entry> all = Runs({0, 1, 2, 3}, 3);
    EnterBoth(d, all);
    // The profile lists the same segments in the same order throughout;
    // only the indices it holds follow the entries.
    const std::vector<Entry> byProfile = VertByProfile(d);
    // A target inside the run (its ends included) moves nothing.
    for (int t : {3, 4, 5}) EXPECT_EQ(d.MoveVertSegmentRange(t, 3, 5), 0);
    EXPECT_EQ(d.MoveVertSegmentRange(-1, 3, 5), 0);
    EXPECT_EQ(d.MoveVertSegmentRange(2, 5, 3), 0);
    EXPECT_EQ(d.MoveVertSegmentRange(2, 3, 12), 0);
    EXPECT_EQ(VertEntries(d), all);

    // One below the run: the run and the single entry before it change places.
    EXPECT_EQ(d.MoveVertSegmentRange(2, 3, 5), 1);
    std::vector<Entry> expect = all;
    std::rotate(expect.begin() + 2, expect.begin() + 3, expect.begin() + 6);
    EXPECT_EQ(VertEntries(d), expect);
    EXPECT_EQ(VertByProfile(d), byProfile);

    // Above the run: it ends on the target.
    EXPECT_EQ(d.MoveVertSegmentRange(10, 0, 1), 1);
    std::rotate(expect.begin(), expect.begin() + 2, expect.begin() + 11);
    EXPECT_EQ(VertEntries(d), expect);
    EXPECT_EQ(VertByProfile(d), byProfile);
}

TEST(SegmentTable, SwapRefusesRunsThatAreNotAdjacentInTheTable) {
    TestDrawing d;
    const std::vector<Entry> all = Runs({0, 1, 2}, 3);
    EnterBoth(d, all);
    const int bad[][5] = {
        {0, 3, 2, 3, 3},   // upper run does not start after the lower one
        {0, 2, 3, 3, 3},   // lower run's destination is not loStart + hiLen
        {0, 3, 3, 0, 3},   // empty upper run
        {3, 3, 3, 3, 0},   // empty lower run
        {-3, 0, 0, 3, 3},  // before the table
        {3, 10, 6, 7, 3},  // past its end
    };
    for (const auto& b : bad) EXPECT_EQ(d.SwapVertSegContigRanges(b[0], b[1], b[2], b[3], b[4]), 0);
    EXPECT_EQ(VertEntries(d), all);
    EXPECT_EQ(d.SwapHorizSegContigRanges(0, 6, 3, 6, 3), 1);
    std::vector<Entry> expect = all;
    std::rotate(expect.begin(), expect.begin() + 3, expect.end());
    EXPECT_EQ(HorizEntries(d), expect);
}

TEST(SegmentTable, RelabelOnlyBetweenTheNeighbouringStreams) {
    // Streams 0 | 5 5 | 2: relabelling the middle run to 1 is accepted, to 3
    // or 4 is refused; a run at a table end needs only its inner neighbour.
    TestDrawing d;
    EnterBoth(d, {{0, 1, 2, 0}, {5, 2, 2, 0}, {5, 3, 2, 0}, {2, 4, 2, 0}});
    const std::vector<Entry> before = VertEntries(d);
    for (int s : {3, 4, 2, 0}) EXPECT_EQ(d.InsertNewStreamIdInVsegs(s, 1, 2), 0) << s;
    EXPECT_EQ(d.InsertNewStreamIdInVsegs(1, 2, 1), 0);
    EXPECT_EQ(d.InsertNewStreamIdInVsegs(1, 1, 4), 0);
    EXPECT_EQ(VertEntries(d), before);
    EXPECT_EQ(d.InsertNewStreamIdInVsegs(1, 1, 2), 1);
    EXPECT_EQ(Streams(VertEntries(d)), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(d.InsertNewStreamIdInHsegs(3, 3, 3), 0);  // entry before carries 5, not 2
    EXPECT_EQ(d.InsertNewStreamIdInHsegs(6, 3, 3), 1);
    EXPECT_EQ(d.InsertNewStreamIdInHsegs(-9, 0, 0), 0);  // after it stands 5, not -8
    EXPECT_EQ(Streams(HorizEntries(d)), (std::vector<int>{0, 5, 5, 6}));
    EXPECT_EQ(d.InsertNewStreamIdInVsegs(INT_MAX, 3, 3), 0);  // no overflow in the rule
}

TEST(SegmentTable, RelabelRefusesANegativeStreamSoTheTableStaysSorted) {
    // Streams 0 | 1: relabelling the first run to -1 would be accepted by its
    // neighbour (0 = -1 + 1); a -1 then reads as a table end, and a later
    // relabel of the run before it to any stream would unsort the table.
    TestDrawing d;
    EnterBoth(d, {{0, 1, 2, 0}, {1, 2, 2, 0}});
    EXPECT_EQ(d.InsertNewStreamIdInHsegs(-1, 0, 0), 0);
    EXPECT_EQ(d.InsertNewStreamIdInVsegs(INT_MIN, 0, 1), 0);
    EXPECT_EQ(Streams(HorizEntries(d)), (std::vector<int>{0, 1}));
    EXPECT_EQ(Streams(VertEntries(d)), (std::vector<int>{0, 1}));
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

struct StreamDeletionCase {
    const char* name;
    std::vector<int> streams;  // streams with a run, in order
    int s, m;
    std::vector<int> after;  // the stream of each run afterwards
};

// The runs are 2 entries long; a deletion of s with m taking its slot leaves
// m's run where s's run stood (or where it belongs), labelled s.
TEST(SegmentTable, StreamDeletionMovesAndRelabelsTheLastStreamsRun) {
    const StreamDeletionCase cases[] = {
        {"last stream deleted", {0, 1, 2, 3}, 3, 3, {0, 1, 2}},
        {"next stream is the last", {0, 1, 2, 3}, 2, 3, {0, 1, 2}},
        {"middle stream, last moves", {0, 1, 2, 3, 4}, 1, 4, {0, 1, 2, 3}},
        {"first stream", {0, 1, 2}, 0, 2, {0, 1}},
        // The cases the neighbour rule and the s + 1 lookup leave open:
        {"s + 1 has no run", {0, 1, 3, 4}, 1, 4, {0, 1, 3}},
        {"s - 1 has no run", {0, 2, 3, 4}, 2, 4, {0, 2, 3}},
        {"s has no run", {0, 1, 3, 4}, 2, 4, {0, 1, 2, 3}},
        {"m has no run", {0, 1, 2, 3}, 1, 5, {0, 2, 3}},
        {"only m has a run", {4}, 1, 4, {1}},
    };
    for (const StreamDeletionCase& c : cases) {
        TestDrawing d;
        EnterBoth(d, Runs(c.streams, 2));
        std::vector<Entry> mRun;
        for (const Entry& e : VertEntries(d))
            if (std::get<0>(e) == c.m && c.m != c.s)
                mRun.emplace_back(c.s, std::get<1>(e), std::get<2>(e), std::get<3>(e));

        EXPECT_EQ(d.DeleteStreamSegments(c.s, c.m), 1) << c.name;
        std::vector<int> expect;
        for (int s : c.after) expect.insert(expect.end(), {s, s});
        EXPECT_EQ(Streams(VertEntries(d)), expect) << c.name;
        EXPECT_EQ(HorizEntries(d), VertEntries(d)) << c.name;
        EXPECT_TRUE(SegmentInvariantsHold(d)) << c.name;
        std::vector<Entry> labelledS;
        for (const Entry& e : VertEntries(d))
            if (std::get<0>(e) == c.s) labelledS.push_back(e);
        EXPECT_EQ(labelledS, mRun) << c.name;  // m's entries, in path order, now carry s
    }
}

TEST(SegmentTable, StreamDeletionRefusesOrderedPairsItCannotMean) {
    TestDrawing d;
    const std::vector<Entry> all = Runs({0, 1, 2}, 2);
    EnterBoth(d, all);
    EXPECT_EQ(d.DeleteStreamSegments(-1, 2), 0);
    EXPECT_EQ(d.DeleteStreamSegments(2, 1), 0);
    EXPECT_EQ(d.CleanUpVertSegmentDelete(2, 1), 0);
    EXPECT_EQ(VertEntries(d), all);
    EXPECT_EQ(HorizEntries(d), all);
}

}  // namespace
