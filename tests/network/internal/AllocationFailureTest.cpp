// Running out of memory part-way through an operation leaves the drawing as
// it was and reports failure.  Every array the library owns comes through one
// allocator with a hook that makes a chosen allocation fail; this runs in
// every build, the Windows DLL's under wine included.
#include <vector>

#include "FailingAllocation.h"
#include "tests/network/NetworkFixture.h"

using namespace pfdtest;

namespace {

using Ints = std::vector<int>;

// Everything the port and stream operations change, flattened.
Ints Snapshot(TestDrawing& d) {
    Ints v{d.numPorts, d.maxPorts, d.numStreams, d.maxStreams};
    for (int p = 0; p < d.numPorts; ++p) {
        const CPfdPort& r = d.portList[p];
        Ints f{r.portId,      static_cast<int>(r.auxPortId),
               r.portType,    r.portSide,
               r.parentBlkId, r.childStrId,
               r.origX,       r.origY,
               r.surfX,       r.surfY,
               r.loX,         r.loY,
               r.hiX,         r.hiY};
        v.insert(v.end(), f.begin(), f.end());
    }
    for (int b = 0; b < d.numBlocks; ++b) {
        Ints list = PortListOf(d, b);
        v.push_back(-1000);
        v.insert(v.end(), list.begin(), list.end());
    }
    for (int s = 0; s < d.numStreams; ++s) {
        Ints ends = EndsOf(d, s);
        v.insert(v.end(), ends.begin(), ends.end());
        v.push_back(d.streamList[s].strType);
        for (const Ints& pt : PathOf(d, s)) v.insert(v.end(), pt.begin(), pt.end());
    }
    return v;
}

// Runs op with the k-th allocation failing, for k = 0, 1, ... until op runs
// through without a failure.  Each failed run must report failure (a result
// of 0) and leave the drawing as it was.
template <class MakeDrawing, class Op>
void EveryAllocationMayFail(MakeDrawing make, Op op) {
    for (int k = 0;; ++k) {
        SCOPED_TRACE(::testing::Message() << "allocation " << k << " fails");
        TestDrawing d(1000, 1000, 2);
        make(d);
        Ints before = Snapshot(d);
        bool failed = false;
        int result = 0;
        {
            const FailingAllocation failing(k);
            result = op(d);
            failed = failing.Failed();
        }
        ASSERT_TRUE(DrawingInvariantsHold(d));
        if (!failed) {
            EXPECT_EQ(result, 1);
            EXPECT_GT(k, 0) << "the operation allocated nothing";
            return;
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Snapshot(d), before);
        ASSERT_LT(k, 10);
    }
}

// Block 0 with 16 ports (a full port table), streams on the first 16 ports of
// a full stream table.
void FullTables(TestDrawing& d) {
    d.AddNewBlock(0, 50, 50, 20, 20, 2);
    d.AddNewBlock(0, 150, 50, 20, 20, 2);
    for (int i = 0; i < 16; ++i) d.AddNewPort(i % 2, 1, CPfdPort::SideLoX, 40, 40 + i);
    int xs[] = {1, 2, 3};
    int ys[] = {4, 5, 6};
    for (int i = 0; i < 16; ++i) {
        int added = 0;
        d.AddNewStream(2, i < 8 ? i : -1, -1, 3, xs, ys, added);
    }
}

TEST(AllocationFailure, AddingAPortChangesNothingWhenMemoryRunsOut) {
    EveryAllocationMayFail(FullTables, [](TestDrawing& d) { return d.AddNewPort(0, 5, 60, 50); });
    EveryAllocationMayFail(FullTables,
                           [](TestDrawing& d) { return d.AddNewPort(1, 5, CPfdPort::SideHiX, 0, 0); });
}

TEST(AllocationFailure, AddingAStreamChangesNothingWhenMemoryRunsOut) {
    int xs[] = {7, 8};
    int ys[] = {9, 9};
    EveryAllocationMayFail(FullTables, [&](TestDrawing& d) {
        int added = 0;
        d.AddNewStream(3, 8, 9, 2, xs, ys, added);
        return added;
    });
}

TEST(AllocationFailure, ReplacingAPathKeepsTheOldOneWhenMemoryRunsOut) {
    int xs[] = {7, 8, 9, 10};
    int ys[] = {9, 9, 9, 9};
    EveryAllocationMayFail(FullTables, [&](TestDrawing& d) { return d.UpdateStreamPath(3, 4, xs, ys); });
}

// A move takes the block out of the master's profiles and puts it back.
// With 17 blocks the profiles stand one past a step of 16, so taking one out
// could give memory back that putting it back must then take again; the
// block must be back in the profiles, moved, whichever allocation fails.
TEST(AllocationFailure, MovingABlockKeepsItInTheProfiles) {
    struct Move {
        const char* name;
        int (*op)(TestDrawing&);
    } moves[] = {
        {"straight", [](TestDrawing& d) { return d.MoveBlockWithinMaster(0, 900, 900); }},
        {"optimal",
         [](TestDrawing& d) {
             int x = 900, y = 900;
             return d.MoveOptimalBlockWithinMaster(0, x, y);
         }},
    };
    for (const Move& m : moves) {
        for (int k = 0; k < 10; ++k) {
            SCOPED_TRACE(::testing::Message() << m.name << ", allocation " << k << " fails");
            TestDrawing d(1000, 1000, 2);
            for (int i = 0; i < 17; ++i) d.AddNewBlock(0, 20 + 40 * i, 50, 10, 10);
            int result = 0;
            {
                const FailingAllocation failing(k);
                result = m.op(d);
            }
            EXPECT_EQ(result, 1);
            EXPECT_EQ(d.GetBlockList()[0].centerX, 900);
            EXPECT_EQ(d.GetGroupList()[0].numBlocks, 17);
            EXPECT_EQ(d.GetGroupList()[0].maxBlocks, 32);
            ASSERT_TRUE(DrawingInvariantsHold(d));
        }
    }
}

TEST(AllocationFailure, DeletingStillDeletesWhenShrinkingFails) {
    // From allocation k on every allocation fails.  Shrinking a block's port
    // list or a table may fail; the deletion goes on with the larger array.
    for (int k = 0; k < 4; ++k) {
        TestDrawing d(1000, 1000, 2);
        FullTables(d);
        {
            const FailingAllocation failing(k);
            d.DeletePort(0);
            d.DeleteStream(0);
            d.DeleteBlock(1);
            EXPECT_TRUE(failing.Failed());
        }
        EXPECT_EQ(d.numPorts, 7);
        EXPECT_TRUE(DrawingInvariantsHold(d));
    }
}

}  // namespace
