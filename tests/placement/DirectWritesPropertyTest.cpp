// A host may write a block's record itself (centre, size, inner and outer
// bounds) between calls, as GetBlockList() hands it the table.  The library's
// results must then be those of the steps on the records as they stand:
// random operation sequences mixed with such writes, some of which leave the
// profiles out of order, are compared after every call with the plain
// version of the steps (PlainPlacement.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "PlainPlacement.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

const int kShell = 10;

PlainBlocks Blocks(TestDrawing& d) { return {d.blockList, d.numBlocks}; }
PlainGroup Master(TestDrawing& d) { return PlainGroupOf(d.groupList[0]); }

// The master group's profiles are `before` with blk entered by a full stable
// sort on the keys as they stand now.
::testing::AssertionResult EnteredInOrder(TestDrawing& d, const PlainGroup& before, int blk) {
    PlainGroup now = Master(d);
    for (int k = 0; k < 4; ++k)
        if (now.profiles[k] != PlainInsert(Blocks(d), before.profiles[k], blk, k))
            return ::testing::AssertionFailure() << "profile " << k << " after entering block " << blk;
    return ::testing::AssertionSuccess();
}

PlainGroup Without(PlainGroup g, int blk) {
    for (std::vector<int>& profile : g.profiles) profile = PlainRemove(profile, blk);
    return g;
}

class Writer {
public:
    explicit Writer(unsigned seed) : rng(seed) {}
    // A value between a and b, in either order (a host's writes may leave a
    // centre outside its box).
    int Pick(int a, int b) { return std::uniform_int_distribution<int>(std::min(a, b), std::max(a, b))(rng); }

    // One write of a host to block b's record.  Most keep the record
    // consistent (outer box around the inner box around the centre); all may
    // leave the group's profiles out of order and reach past the group's
    // stored widths.
    void Write(CPfdBlock& b) {
        switch (Pick(0, 5)) {
            case 0: {  // moved: centre and both boxes
                int dx = Pick(-400, 400), dy = Pick(-400, 400);
                for (int* v : {&b.centerX, &b.inLoX, &b.inHiX, &b.outLoX, &b.outHiX}) *v += dx;
                for (int* v : {&b.centerY, &b.inLoY, &b.inHiY, &b.outLoY, &b.outHiY}) *v += dy;
                break;
            }
            case 1:  // resized about its centre, up to far wider than any block added
                b.width = Pick(2, 900);
                b.height = Pick(2, 300);
                Box(b, kShell);
                break;
            case 2:  // another shell
                Box(b, Pick(0, 120));
                break;
            case 3:  // one outer bound pushed out
                *Pick({&b.outLoX, &b.outLoY}) -= Pick(0, 500);
                *Pick({&b.outHiX, &b.outHiY}) += Pick(0, 500);
                break;
            case 4:  // the inner box alone, anywhere within the outer box
                b.inLoX = Pick(b.outLoX, b.centerX);
                b.inHiX = Pick(b.centerX, b.outHiX);
                b.inLoY = Pick(b.outLoY, b.centerY);
                b.inHiY = Pick(b.centerY, b.outHiY);
                break;
            default:  // the centre alone, now and then outside the box
                b.centerX = Pick(b.outLoX - 40, b.outHiX + 40);
                b.centerY = Pick(b.outLoY - 40, b.outHiY + 40);
        }
    }

    std::mt19937 rng;

private:
    int* Pick(std::initializer_list<int*> fields) {
        return fields.begin()[Pick(0, static_cast<int>(fields.size()) - 1)];
    }
    static void Box(CPfdBlock& b, int shell) {
        b.inLoX = b.centerX - b.width / 2;
        b.inHiX = b.centerX + b.width / 2;
        b.inLoY = b.centerY - b.height / 2;
        b.inHiY = b.centerY + b.height / 2;
        b.outLoX = b.inLoX - shell;
        b.outHiX = b.inHiX + shell;
        b.outLoY = b.inLoY - shell;
        b.outHiY = b.inHiY + shell;
    }
};

// Random adds (straight and optimal), moves (straight and optimal), ports and
// deletions, with host writes in between: placements, the order every
// insertion leaves, and the block under random points agree with the plain
// version on the records as they stand.
TEST(DirectWrites, ResultsFollowTheRecordsAsTheyStand) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        TestDrawing d(3000, 2000, kShell);
        Writer w(seed);
        int placed = 0, failed = 0, occupied = 0;
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " step " << step);
            const int op = w.Pick(0, 11);
            const int blk = d.numBlocks > 0 ? w.Pick(0, d.numBlocks - 1) : -1;
            const int x = w.Pick(-50, 3050), y = w.Pick(-50, 2050);
            const PlainGroup before = Master(d);
            if (blk >= 0 && op <= 2) {
                w.Write(d.blockList[blk]);
            } else if (blk < 0 || op == 3) {
                const int n = d.numBlocks;
                d.AddBlockToMaster(PfdAuxId(step + 1), x, y, w.Pick(20, 120), w.Pick(20, 120));
                ASSERT_TRUE(EnteredInOrder(d, before, n));
            } else if (op <= 5) {
                int cx = x, cy = y, width = w.Pick(20, 120), height = w.Pick(20, 120);
                PlainPlacement expected = PlainPlaceBlock(Blocks(d), before, cx, cy, width, height, 2);
                if (!expected.found) expected = PlainPlaceBlock(Blocks(d), before, cx, cy, width, height, 4);
                const int added = d.AddOptimalBlockToMaster(PfdAuxId(step + 1), cx, cy, width, height);
                ASSERT_EQ((PlainPlacement{added, added ? cx : -1, added ? cy : -1}), expected);
                if (added) {
                    ASSERT_TRUE(EnteredInOrder(d, before, d.numBlocks - 1));
                }
                (added ? placed : failed) += 1;
            } else if (op == 6) {
                const CPfdBlock old = d.blockList[blk];
                const PlainGroup rest = Without(before, blk);
                PlainPlacement expected = PlainPlaceBlock(Blocks(d), rest, x, y, old.width, old.height, 2);
                int cx = x, cy = y;
                const int moved = d.MoveOptimalBlockWithinMaster(blk, cx, cy);
                if (!expected.found) expected = {0, old.centerX, old.centerY};
                ASSERT_EQ((PlainPlacement{moved, cx, cy}), expected);
                ASSERT_TRUE(EnteredInOrder(d, rest, blk));
            } else if (op == 7) {
                d.MoveBlockWithinMaster(blk, x, y);
                ASSERT_TRUE(EnteredInOrder(d, Without(before, blk), blk));
            } else if (op <= 9) {
                // Ports make arrays of their own; a host adds them after each block.
                const PfdAuxId aux = d.blockList[blk].auxBlkId;
                d.AddNewPort(aux, PfdAuxId(1), 0, x, y);
                d.AddNewPort(aux, PfdAuxId(2), 0, y, x);
            } else {
                const int last = d.numBlocks - 1;
                d.DeleteBlock(blk);
                PlainGroup expected = Without(before, blk);
                for (std::vector<int>& profile : expected.profiles)
                    for (int& entry : profile)
                        if (blk < last && entry == last) {
                            entry = blk;
                            break;
                        }
                for (int k = 0; k < 4; ++k) ASSERT_EQ(Master(d).profiles[k], expected.profiles[k]) << k;
            }
            for (int probe = 0; probe < 8; ++probe) {
                int px = w.Pick(-20, 3020), py = w.Pick(-20, 2020);
                if (probe % 2 == 1 && d.numBlocks > 0) {  // a point in or near some block
                    const CPfdBlock& b = d.blockList[w.Pick(0, d.numBlocks - 1)];
                    px = w.Pick(b.outLoX - 2, b.outHiX + 2);
                    py = w.Pick(b.outLoY - 2, b.outHiY + 2);
                }
                int found = -3;
                d.GetIdOfOccupyingBlkOuter(0, px, py, found);
                ASSERT_EQ(found, PlainOccupier(Blocks(d), Master(d), px, py)) << px << "," << py;
                occupied += found >= 0;
            }
        }
        // The sequences did place, fail and find blocks under points.
        EXPECT_GT(placed, 20);
        EXPECT_GT(occupied, 100);
    }
}

// A host widens block 0 of ten in a row to reach over blocks 1 to 5, then adds
// a block exactly: that insertion puts block 0 where its new high bound
// belongs.  An optimal add wished beside block 4 must avoid the widened block.
TEST(DirectWrites, WidenedBlockIsAvoidedAndReorderedByTheNextInsertion) {
    CPfdDrawing d(20000, 20000, 10);
    for (int i = 0; i < 10; ++i) d.AddBlockToMaster(PfdAuxId(i + 1), 1000 + 1000 * i, 1000, 100, 100);
    CPfdBlock* bl = d.GetBlockList();
    bl[0].inHiX = 6100;
    bl[0].outHiX = 6110;
    bl[0].width = 5200;
    bl[0].centerX = 3500;
    d.AddBlockToMaster(PfdAuxId(50), 15000, 15000, 100, 100);
    const CPfdGroup& master = d.GetGroupList()[0];
    EXPECT_EQ(std::vector<int>(master.highXProfile, master.highXProfile + master.numBlocks),
              (std::vector<int>{1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10}));
    int x = 5000, y = 1020, w = 100, h = 100;
    EXPECT_EQ(d.AddOptimalBlockToMaster(PfdAuxId(99), x, y, w, h), 1);
    EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{5000, 1120}));
}

}  // namespace
