#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "Invariants.h"
#include "ScopedValue.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

// Adds a shell-0 block by its box.  The end marked free may move outward by
// one unit so that the width (height) is even and the box exact.
void AddBox(TestDrawing& d, int lx, int hx, int ly, int hy, bool keepLowX = false) {
    if ((hx - lx) % 2 != 0) (keepLowX ? hx : lx) += keepLowX ? 1 : -1;
    if ((hy - ly) % 2 != 0) --ly;
    d.AddNewBlock(0, (lx + hx) / 2, (ly + hy) / 2, hx - lx, hy - ly, 0);
}

std::vector<int> Place(CPfdGroup& g) { return {g.placeX, g.placeY}; }

TEST(Placement, EmptyGroupGivesTheClampedTarget) {
    TestDrawing d(100, 100, 2);
    CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(g.PlaceBlock(0, 0, 10, 10), 1);
    EXPECT_EQ(Place(g), (std::vector<int>{7, 7}));  // half size 5 plus shell 2
    EXPECT_EQ((std::vector<int>{g.minPlaceX, g.maxPlaceX, g.minPlaceY, g.maxPlaceY}),
              (std::vector<int>{7, 93, 7, 93}));
    EXPECT_EQ(g.PlaceBlock(500, 40, 10, 10), 1);
    EXPECT_EQ(Place(g), (std::vector<int>{93, 40}));
    // Too wide for the group: the target x is the smallest centre.
    EXPECT_EQ(g.PlaceBlock(90, 40, 120, 10), 1);
    EXPECT_EQ(Place(g), (std::vector<int>{62, 40}));
    // A group outside any drawing holds no blocks: its clamped target is clear.
    CPfdGroup loose(100, 100, 2);
    EXPECT_EQ(loose.PlaceBlock(0, 0, 10, 10), 1);
    EXPECT_EQ(Place(loose), (std::vector<int>{7, 7}));
}

TEST(Placement, BlockedTargetGoesToTheFirstNearestProbe) {
    TestDrawing d(200, 200, 0);
    AddBox(d, 40, 60, 40, 60);
    CPfdGroup& g = d.GetGroupList()[0];
    int overlap = 0;
    EXPECT_EQ(g.HighXsClearForNewBlock(50, 50, 10, 10, overlap), 0);
    EXPECT_EQ(overlap, 15);
    EXPECT_EQ(g.LowXsClearForNewBlock(50, 50, 10, 10, overlap), 0);
    EXPECT_EQ(overlap, 15);
    EXPECT_EQ(g.HighYsClearForNewBlock(50, 51, 10, 10, overlap), 0);
    EXPECT_EQ(overlap, 14);
    EXPECT_EQ(g.LowYsClearForNewBlock(50, 49, 10, 10, overlap), 0);
    EXPECT_EQ(overlap, 14);
    // Up at (50, 65) and down at (50, 35) are equally near; upward is found first.
    EXPECT_EQ(g.PlaceBlock(50, 50, 10, 10), 1);
    EXPECT_EQ(Place(g), (std::vector<int>{50, 65}));
    EXPECT_EQ((std::vector<int>{g.bestOffsetX, g.bestOffsetY}), (std::vector<int>{0, 15}));
}

TEST(Placement, TouchingCountsAsClear) {
    TestDrawing d(200, 200, 0);
    AddBox(d, 40, 60, 40, 60);
    CPfdGroup& g = d.GetGroupList()[0];
    int overlap = -9;
    for (auto test : {&CPfdGroup::HighXsClearForNewBlock, &CPfdGroup::LowXsClearForNewBlock,
                      &CPfdGroup::HighYsClearForNewBlock, &CPfdGroup::LowYsClearForNewBlock}) {
        EXPECT_EQ((g.*test)(65, 50, 10, 10, overlap), 1);
        EXPECT_EQ((g.*test)(35, 50, 10, 10, overlap), 1);
        EXPECT_EQ((g.*test)(50, 65, 10, 10, overlap), 1);
        EXPECT_EQ((g.*test)(50, 35, 10, 10, overlap), 1);
    }
    EXPECT_EQ(overlap, 0);
    EXPECT_EQ(g.PlaceBlock(65, 50, 10, 10), 1);
    EXPECT_EQ(Place(g), (std::vector<int>{65, 50}));
    CPfdGroup& empty = d.GetGroupList()[0];
    empty.RemoveFromProfiles(0);
    overlap = -9;
    EXPECT_EQ(empty.HighXsClearForNewBlock(50, 50, 10, 10, overlap), 1);
    EXPECT_EQ(overlap, -9);  // no blocks: overlap not written
}

// A row in which every position is blocked by a long floor block overlapping
// the row by one unit, and a ceiling over every column but one, so that only a
// probe at that column finds a slot (one unit up).  The group is exactly one
// block high, so no probe gets past the group's bound elsewhere.
struct Comb {
    TestDrawing d{1000, 10, 0};
    int targetX;
    Comb(int target, int floorEnd, int gapColumn) : targetX(target) {
        AddBox(d, -10, floorEnd, -101, 1);
        AddBox(d, -10, gapColumn - 5, 10, 100);
        AddBox(d, gapColumn + 5, 1010, 10, 100, true);
    }
    CPfdGroup& Group() { return d.GetGroupList()[0]; }
};

TEST(Placement, SweepStepIsTheOverlapOverTheDivisor) {
    // A negative divisor gives a step below 2, so 1; a divisor of 0 cannot
    // divide and counts as 1, and the whole overlap clears the floor.
    struct Case {
        int divisor, overlap, step, y;
    } cases[] = {{2, 15, 7, 6}, {4, 15, 3, 6}, {2, 3, 1, 6}, {-2, 15, 1, 6}, {0, 15, 15, 5}};
    ScopedValue<int> divisor(CPfdGroup::searchStepDivisor, 2);
    for (const Case& c : cases) {
        // At the target the floor reaches `overlap` past the new block's low
        // edge (495); the next column visited is target + step.
        Comb comb(500, 495 + c.overlap, 500 + c.step);
        divisor.Set(c.divisor);
        CPfdGroup& g = comb.Group();
        EXPECT_EQ(g.PlaceBlock(500, 5, 10, 10), 1) << c.divisor << " " << c.overlap;
        EXPECT_EQ(Place(g), (std::vector<int>{500 + c.step, c.y})) << c.divisor << " " << c.overlap;
    }
}

// A group spanning the whole int range, with one wall 2^28 wide and high at
// its centre, and a 10 by 10 block wished at the centre.  The probes find the
// slot just above the wall at once; a sweep that steps a unit at a time would
// then visit 2^27 columns before it gets too far from the target.  Divisors
// that let the step grow with the overlap find the slot; the others give up
// and the search fails at once, with the failure result.
TEST(PlacementLimits, SweepsThatCrawlGiveUpWithTheFailureResult) {
    struct Case {
        int divisor, placed;
    } cases[] = {{2, 1}, {4, 1}, {0, 1}, {64, 1}, {-1, 0}, {1000, 0}, {INT_MAX, 0}};
    ScopedValue<int> divisor(CPfdGroup::searchStepDivisor, 2);
    for (const Case& c : cases) {
        TestDrawing d(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0);
        d.AddNewBlock(0, 0, 0, 1 << 28, 1 << 28, 0);
        CPfdGroup& g = d.GetGroupList()[0];
        divisor.Set(c.divisor);
        EXPECT_EQ(g.PlaceBlock(0, 0, 10, 10), c.placed) << c.divisor;
        if (c.placed) {
            EXPECT_EQ(Place(g), (std::vector<int>{0, (1 << 27) + 5})) << c.divisor;
        } else {
            EXPECT_EQ(Place(g), (std::vector<int>{-1, -1})) << c.divisor;
            EXPECT_EQ((std::vector<int>{g.bestOffsetX, g.bestOffsetY}), (std::vector<int>{INT_MAX, INT_MAX}));
            EXPECT_EQ(g.UpX(0, 0, 10, 10), 0) << c.divisor;  // a sweep alone gives up too
        }
    }
}

TEST(Placement, RetryWithQuarterStepsFindsWhatHalfStepsMiss) {
    // Overlap 915 at the target: half steps visit 557, quarter steps 328.
    Comb comb(100, 1010, 328);
    CPfdGroup& g = comb.Group();
    const ScopedValue<int> divisor(CPfdGroup::searchStepDivisor, 2);
    EXPECT_EQ(comb.d.AddNewOptimalBlock(0, 100, 5, 10, 10), 0);
    EXPECT_EQ(Place(g), (std::vector<int>{-1, -1}));
    int x = 100, y = 5, w = 10, h = 10;
    EXPECT_EQ(comb.d.AddOptimalBlockToMaster(x, y, w, h), 1);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{328, 6, 10, 10}));
    EXPECT_EQ(comb.d.NumBlocks(), 4);  // added once
    EXPECT_EQ(CPfdGroup::searchStepDivisor, 2);
    EXPECT_TRUE(DrawingInvariantsHold(comb.d));
}

TEST(Placement, FullGroupFindsNothing) {
    TestDrawing d(100, 100, 2);
    AddBox(d, -500, 600, -500, 600);
    CPfdGroup& g = d.GetGroupList()[0];
    EXPECT_EQ(g.PlaceBlock(50, 50, 10, 10), 0);
    EXPECT_EQ(Place(g), (std::vector<int>{-1, -1}));
    int x = 50, y = 50, w = 10, h = 10;
    const ScopedValue<int> divisor(CPfdGroup::searchStepDivisor, 3);
    EXPECT_EQ(d.AddOptimalBlockToMaster(7, x, y, w, h), 0);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{50, 50, 10, 10}));
    EXPECT_EQ(CPfdGroup::searchStepDivisor, 2);
    EXPECT_EQ(d.NumBlocks(), 1);
}

TEST(Placement, DistanceTestsCompareSquaredOffsets) {
    TestDrawing d(100, 100, 0);
    CPfdGroup& g = d.GetGroupList()[0];
    g.placeX = 10;
    g.placeY = 10;
    g.bestOffsetX = 3;
    g.bestOffsetY = 4;
    EXPECT_EQ(g.TooFarForSolution(15, 10), 1);  // 25 >= 25
    EXPECT_EQ(g.SaveBestSolution(15, 10), 0);
    EXPECT_EQ(g.TooFarForSolution(14, 13), 1);
    EXPECT_EQ(g.TooFarForSolution(13, 12), 0);
    EXPECT_EQ(g.SaveBestSolution(13, 12), 1);
    EXPECT_EQ((std::vector<int>{g.bestOffsetX, g.bestOffsetY}), (std::vector<int>{3, 2}));
    EXPECT_EQ(g.SaveBestSolution(7, 8), 0);  // as near as the best: the first stays
    // Offsets beyond 32767 compare exactly in 64 bits.
    g.bestOffsetX = 40000;
    g.bestOffsetY = 0;
    EXPECT_EQ(g.TooFarForSolution(10 + 39999, 10), 0);
    EXPECT_EQ(g.TooFarForSolution(10, 10 + 40000), 1);
}

TEST(Placement, OptimalBlockKeepsItsOwnShell) {
    TestDrawing d(200, 200, 2);
    EXPECT_EQ(d.AddNewOptimalBlock(0, 100, 100, 10, 10, 7), 1);
    const CPfdBlock& b = d.GetBlockList()[0];
    EXPECT_EQ((std::vector<int>{b.outLoX, b.outHiX}), (std::vector<int>{88, 112}));
    // The search around the next block keeps only the group's shell 2 around
    // the new block: the block fits right against the stored outer box.
    EXPECT_EQ(d.AddNewOptimalBlock(0, 100, 100, 10, 10), 1);
    int x = 0, y = 0, w = 0, h = 0;
    d.GetBlockInfo(1, x, y, w, h);
    EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{100, 119}));
    EXPECT_EQ(d.AddNewOptimalBlock(1, 100, 100, 10, 10), 0);  // no group 1
    EXPECT_EQ(d.AddNewOptimalBlock(-1, 100, 100, 10, 10), 0);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(MasterPlacement, AddToMasterWritesBackTheBlockAsAdded) {
    TestDrawing d(100, 100, 2);
    int x = -20, y = 50, w = 10, h = 6;
    EXPECT_EQ(d.AddOptimalBlockToMaster(33, x, y, w, h), 1);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{7, 50, 10, 6}));
    EXPECT_EQ(d.AuxBlkID(0), 33u);
    // Exactly there, overlapping or not.
    EXPECT_EQ(d.AddBlockToMaster(34, 7, 50, 10, 6), 1);
    EXPECT_EQ(d.GetBlockList()[1].centerX, 7);
    EXPECT_EQ(d.AuxBlkID(1), 34u);
    TestDrawing none;  // no master group
    EXPECT_EQ(none.AddBlockToMaster(1, 7, 50, 10, 6), 0);
    EXPECT_EQ(none.AddOptimalBlockToMaster(x, y, w, h), 0);
    EXPECT_EQ(none.NumBlocks(), 0);
}

TEST(MasterPlacement, MoveIntoItsOwnBoxSucceeds) {
    TestDrawing d(200, 200, 2);
    d.AddBlockToMaster(5, 100, 100, 20, 20);
    d.AddBlockToMaster(6, 40, 40, 10, 10);
    int x = 104, y = 97;
    EXPECT_EQ(d.MoveOptimalBlockWithinMaster(PfdAuxId(5), x, y), 1);
    EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{104, 97}));
    EXPECT_EQ(d.GetBlockList()[0].outLoX, 92);
    EXPECT_TRUE(DrawingInvariantsHold(d));
    // Toward the other block: the nearest clear centre beside it.
    x = 40;
    y = 40;
    EXPECT_EQ(d.MoveOptimalBlockWithinMaster(0, x, y), 1);
    EXPECT_EQ(d.NewDimensInfringeUponBlock(1, x, y, 20, 20, 2), 0);
    EXPECT_EQ(d.GetBlockList()[0].centerX, x);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(MasterPlacement, FailedMoveWritesBackTheOldCentre) {
    TestDrawing d(100, 100, 2);
    d.AddBlockToMaster(5, 50, 50, 10, 10);
    // Covers everything, so far beyond the group that every slot a probe
    // reaches outside it is further than the search's initial bound.
    d.AddBlockToMaster(6, 50, 50, 1000, 1000);
    int x = 20, y = 20;
    EXPECT_EQ(d.MoveOptimalBlockWithinMaster(0, x, y), 0);
    EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{50, 50}));
    EXPECT_EQ(d.GetBlockList()[0].centerX, 50);
    EXPECT_EQ(d.GetGroupList()[0].numBlocks, 2);  // taken out and put back
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST(MasterPlacement, MovesIgnoreBlocksOutsideTheMaster) {
    TestDrawing d(200, 200, 2);
    d.AddNewGroup(0, 100, 0, 100);
    d.AddNewBlock(1, 50, 50, 10, 10);
    d.AddBlockToMaster(9, 150, 150, 10, 10);
    int x = 20, y = 20;
    for (int blk : {0, 2, -1}) {
        EXPECT_EQ(d.MoveOptimalBlockWithinMaster(blk, x, y), 0);
        EXPECT_EQ(d.MoveBlockWithinMaster(blk, x, y), 0);
    }
    EXPECT_EQ(d.MoveOptimalBlockWithinMaster(PfdAuxId(77), x, y), 0);
    EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{20, 20}));
    EXPECT_EQ(d.GetBlockList()[0].centerX, 50);
    // A straight move of a master block, overlapping allowed.
    EXPECT_EQ(d.MoveBlockWithinMaster(PfdAuxId(9), 20, 30), 1);
    EXPECT_EQ((std::vector<int>{d.GetBlockList()[1].centerX, d.GetBlockList()[1].outLoY}),
              (std::vector<int>{20, 23}));
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

// Blocks of random sizes added optimally at random wished points never
// overlap (touching allowed), and a block whose clamped target was clear lands
// exactly there.
TEST(PlacementProperty, OptimalBlocksNeverOverlap) {
    for (unsigned seed : {11u, 12u, 13u}) {
        const int shell = 2;  // the group's shell and the blocks' shell alike
        TestDrawing d(300, 200, shell);
        CPfdGroup& g = d.GetGroupList()[0];
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        int exactHits = 0;
        for (int step = 0; step < 250; ++step) {
            int w = pick(1, 30), h = pick(1, 30), wx = pick(-20, 320), wy = pick(-20, 220);
            int cx = std::max(std::min(wx, 300 - w / 2 - shell), w / 2 + shell);
            int cy = std::max(std::min(wy, 200 - h / 2 - shell), h / 2 + shell);
            bool targetClear = true;
            for (int b = 0; b < d.numBlocks; ++b)
                if (d.NewDimensInfringeUponBlock(b, cx, cy, w, h, shell)) targetClear = false;
            int before = d.numBlocks;
            int added = d.AddNewOptimalBlock(0, wx, wy, w, h);
            ASSERT_EQ(d.numBlocks, before + added);
            if (!added) continue;
            const CPfdBlock& nb = d.blockList[d.numBlocks - 1];
            if (targetClear) {
                ++exactHits;
                ASSERT_EQ((std::vector<int>{nb.centerX, nb.centerY}), (std::vector<int>{cx, cy}))
                    << "seed " << seed << " step " << step;
            }
            for (int b = 0; b + 1 < d.numBlocks; ++b) {
                const CPfdBlock& o = d.blockList[b];
                bool overlap = nb.outLoX < o.outHiX && o.outLoX < nb.outHiX && nb.outLoY < o.outHiY &&
                               o.outLoY < nb.outHiY;
                ASSERT_FALSE(overlap) << "seed " << seed << " step " << step << " block " << b;
            }
            ASSERT_TRUE(DrawingInvariantsHold(d));
        }
        EXPECT_GT(exactHits, 10);
        EXPECT_GT(g.numBlocks, 20);
    }
}

// Obstacles stored with shells of their own, some far wider than the
// group's: a search that bounded the blocks' reach by the group's shell would
// stop its walks too early and place blocks into these wide outer boxes.
TEST(PlacementProperty, OptimalBlocksClearObstaclesWithWideShells) {
    for (unsigned seed : {21u, 22u}) {
        const int shell = 2;
        TestDrawing d(600, 400, shell);
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        for (int step = 0; step < 200; ++step) {
            int w = pick(2, 40), h = pick(2, 40), wx = pick(0, 600), wy = pick(0, 400);
            if (step % 4 == 0) {
                d.AddNewBlock(0, wx, wy, w, h, pick(0, 40));
                continue;
            }
            if (!d.AddNewOptimalBlock(0, wx, wy, w, h)) continue;
            const CPfdBlock& nb = d.blockList[d.numBlocks - 1];
            for (int b = 0; b + 1 < d.numBlocks; ++b)
                ASSERT_FALSE(d.NewDimensInfringeUponBlock(b, nb.centerX, nb.centerY, w, h, shell))
                    << "seed " << seed << " step " << step << " block " << b;
        }
        ASSERT_TRUE(DrawingInvariantsHold(d));
    }
}

}  // namespace

namespace {

// Centres, sizes and shells at the ends of the int range: every member runs
// to completion without overflow (the sanitizers watch), and tables stay
// consistent.
TEST(PlacementExtremes, ExtremeValuesNeverOverflow) {
    const int values[] = {INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 1000, INT_MAX - 1, INT_MAX};
    std::mt19937 rng(5);
    auto any = [&]() { return values[std::uniform_int_distribution<int>(0, 8)(rng)]; };
    for (int round = 0; round < 40; ++round) {
        TestDrawing d(any(), any(), any(), any(), any());
        for (int k = 0; k < 6; ++k) {
            d.AddNewBlock(0, any(), any(), any(), any(), any());
            int x = any(), y = any(), w = any(), h = any();
            d.AddOptimalBlockToMaster(x, y, w, h);
            x = any();
            y = any();
            d.MoveOptimalBlockWithinMaster(0, x, y);
            d.MoveBlockWithinMaster(0, any(), any());
            CPfdGroup& g = d.GetGroupList()[0];
            g.RemoveFromProfiles(0);
            d.MoveBlock(0, any(), any());
            d.ReplaceBlock(0, any(), any(), any(), any(), any());
            g.AddToProfiles(0);
            int blk = 0, ids[4], numIds = 0;
            d.GetIdOfOccupyingBlkOuter(0, any(), any(), blk);
            g.GetIdsOfOccupyingBlocksInner(any(), any(), 4, ids, numIds);
            g.BlkCenterOutOfRange(any(), any(), any(), any(), any());
            d.NewDimensInfringeUponBlock(0, any(), any(), any(), any(), any());
            g.IndNextHighestLowXBlkID(any(), 0, g.numBlocks - 1);
            g.IndNextLowestHighYBlkID(any(), 0, g.numBlocks - 1);
            g.TooFarForSolution(any(), any());
            g.SaveBestSolution(any(), any());
        }
        ASSERT_TRUE(DrawingInvariantsHold(d)) << round;
    }
}

}  // namespace
