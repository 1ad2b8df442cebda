// Running out of memory at any allocation of an operation leaves the drawing
// either as it was or as the operation completes it, and consistent.  The
// test arms the library's allocation counter so that one chosen allocation
// fails, for every allocation of every step of a script in turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "Invariants.h"
#include "TestDrawing.h"
#include "internal/PfdCopy.h"
#include "internal/PfdTable.h"

using namespace pfdtest;

namespace {

using Ints = std::vector<int>;

void Append(Ints& v, std::initializer_list<int> values) { v.insert(v.end(), values); }

void AppendArray(Ints& v, const int* a, int n) {
    v.push_back(n);
    for (int i = 0; a != nullptr && i < n; ++i) v.push_back(a[i]);
}

void AppendSegments(Ints& v, const CPfdSegment* segs, int n, const int* prof, int numProf) {
    v.push_back(n);
    for (int i = 0; i < n; ++i)
        Append(v, {segs[i].fixedCoord, segs[i].hiCoord, segs[i].loCoord, segs[i].strId});
    AppendArray(v, prof, numProf);
}

// Everything a host reads from the drawing except capacities and the groups'
// placement scratch fields: every record, the arrays records own, and the
// segment index.
Ints Snapshot(TestDrawing& d) {
    Ints v;
    Append(v, {d.loX, d.hiX, d.loY, d.hiY, d.masterGroupId, d.masterShellThickness, d.reservedValue});
    v.push_back(d.numGroups);
    for (int g = 0; g < d.numGroups; ++g) {
        const CPfdGroup& r = d.groupList[g];
        Append(v, {r.groupId, r.loX, r.hiX, r.loY, r.hiY, r.shellThickness, r.xMaxWidth, r.yMaxWidth,
                   r.xMaxOuterWidth, r.yMaxOuterWidth, r.strProximityDist, r.blkProximityDist});
        for (const int* prof : {r.lowXProfile, r.highXProfile, r.lowYProfile, r.highYProfile})
            AppendArray(v, prof, r.numBlocks);
    }
    v.push_back(d.numBlocks);
    for (int b = 0; b < d.numBlocks; ++b) {
        const CPfdBlock& r = d.blockList[b];
        Append(v, {r.blkId, static_cast<int>(r.auxBlkId), r.blkType, r.parentGroupId, r.centerX, r.centerY,
                   r.width, r.height, r.inLoX, r.inLoY, r.inHiX, r.inHiY, r.outLoX, r.outLoY, r.outHiX,
                   r.outHiY});
        AppendArray(v, r.blkPortIds, r.numBlkPorts);
    }
    v.push_back(d.numPorts);
    for (int p = 0; p < d.numPorts; ++p) {
        const CPfdPort& r = d.portList[p];
        Append(v, {r.portId, static_cast<int>(r.auxPortId), r.portType, r.portSide, r.parentBlkId,
                   r.childStrId, r.origX, r.origY, r.surfX, r.surfY, r.loX, r.loY, r.hiX, r.hiY});
    }
    v.push_back(d.numStreams);
    for (int s = 0; s < d.numStreams; ++s) {
        const CPfdStream& r = d.streamList[s];
        Append(v, {r.strId, static_cast<int>(r.auxStrId), r.strType, r.srcPortId, r.sinkPortId});
        AppendArray(v, r.xCoords, r.numPoints);
        AppendArray(v, r.yCoords, r.numPoints);
    }
    AppendSegments(v, d.vertSegList, d.numVertSegs, d.vertProfile, d.numVertProfile);
    AppendSegments(v, d.horizSegList, d.numHorizSegs, d.horizProfile, d.numHorizProfile);
    return v;
}

struct Step {
    std::string name;
    std::function<void(TestDrawing&)> run;
    // The segment index keeps the pairs of a path entered before memory ran
    // out, so that step may stop half-way; it must still leave the drawing
    // consistent.
    bool mayStopHalfWay = false;
};

// Aux ids of the aux id type, so that the overloads resolve where it is
// unsigned long.
const PfdAuxId kMasterBlock = 100;
const PfdAuxId kNone = 0;

// A host-like script that takes every table past its first step of 16
// records and back, copies the drawing, and deletes through every cascade.
std::vector<Step> Script(const TestDrawing& other) {
    std::vector<Step> steps;
    auto add = [&](std::string name, std::function<void(TestDrawing&)> run, bool half = false) {
        steps.push_back({std::move(name), std::move(run), half});
    };
    add("AddNewGroup", [](TestDrawing& d) { d.AddNewGroup(0, 400, 0, 400); });
    for (int i = 0; i < 17; ++i)
        add("AddNewBlock " + std::to_string(i),
            [i](TestDrawing& d) { d.AddNewBlock(1, 20 + i * 20, 200, 10, 10 + i, 2); });
    add("AddNewOptimalBlock", [](TestDrawing& d) { d.AddNewOptimalBlock(1, 200, 200, 30, 30); });
    add("GetRoutedLine", [](TestDrawing& d) {
        int xs[64], ys[64], n = -1;
        // The search allocates its grid, queue and paths; out of memory it
        // gives up with nothing written.
        if (!d.GetGroupList()[1].GetRoutedLine(10, 390, 390, 10, 64, n, xs, ys)) {
            EXPECT_EQ(n, -1);
        }
    });
    add("AddOptimalBlockToMaster", [](TestDrawing& d) {
        int x = 700, y = 700, w = 60, h = 60;
        d.AddOptimalBlockToMaster(kMasterBlock, x, y, w, h);
    });
    for (int i = 0; i < 17; ++i) {
        add("AddNewPort " + std::to_string(i), [i](TestDrawing& d) {
            d.AddNewPort(kMasterBlock, static_cast<PfdAuxId>(1000 + i), 1, 650, 680 + i);
        });
        add("AddNewStream " + std::to_string(i), [i](TestDrawing& d) {
            int xs[] = {650, 600, 600, 500 - i};
            int ys[] = {680 + i, 680 + i, 500, 500};
            d.AddNewStream(static_cast<PfdAuxId>(500 + i), 3, kMasterBlock, static_cast<PfdAuxId>(1000 + i),
                           kNone, kNone, 4, xs, ys);
        });
        add(
            "AddNewStreamSegments " + std::to_string(i),
            [i](TestDrawing& d) {
                int xs[] = {650, 600, 600, 500 - i};
                int ys[] = {680 + i, 680 + i, 500, 500};
                d.AddNewStreamSegments(d.NumStreams() - 1, 4, xs, ys);
            },
            true);
    }
    add("AddNewStreamData", [](TestDrawing& d) {
        int xs[] = {1, 2};
        int ys[] = {3, 3};
        d.AddNewStreamData(4, -1, -1, 2, xs, ys);
    });
    add("UpdateStreamPath", [](TestDrawing& d) {
        int xs[] = {650, 640, 640, 630, 630};
        int ys[] = {681, 681, 600, 600, 550};
        d.UpdateStreamPath(1, 5, xs, ys);
    });
    add("MoveOptimalBlockWithinMaster", [](TestDrawing& d) {
        int x = 800, y = 800;
        d.MoveOptimalBlockWithinMaster(kMasterBlock, x, y);
    });
    add("MoveBlockWithinMaster", [](TestDrawing& d) { d.MoveBlockWithinMaster(kMasterBlock, 750, 750); });
    add("copy construction", [](TestDrawing& d) {
        TestDrawing copy(d);
        // A copy that ran out of memory is an empty drawing.
        TestDrawing empty;
        EXPECT_TRUE(DrawingInvariantsHold(copy));
        EXPECT_TRUE(Snapshot(copy) == Snapshot(d) || Snapshot(copy) == Snapshot(empty));
    });
    add("copy assignment", [&other](TestDrawing& d) { d = other; });
    add("copy assignment back", [](TestDrawing& d) {
        TestDrawing copy(d);
        copy = d;
    });
    for (int i = 0; i < 3; ++i)
        add("DeleteStream with its segments " + std::to_string(i),
            [](TestDrawing& d) { d.DeleteStreamWithSegments(0); });
    add("DeletePort", [](TestDrawing& d) { d.DeletePort(2); });
    add("DisconnectBlockFromStreams", [](TestDrawing& d) {
        int n = 0;
        PfdAuxId strs[4];
        d.DisconnectBlockFromStreams(kMasterBlock, 4, n, strs);
    });
    add("DeleteBlock with ports", [](TestDrawing& d) { d.DeleteBlock(kMasterBlock); });
    add("DeleteBlock", [](TestDrawing& d) { d.DeleteBlock(0); });
    add("DeleteGroup", [](TestDrawing& d) { d.DeleteGroup(1); });
    return steps;
}

TEST(AllocationFailure, EveryStepLeavesTheDrawingAsItWasOrCompletesIt) {
    AllowSpareCapacity(true);
    TestDrawing other(500, 500, 3);
    other.AddNewBlock(0, 100, 100, 20, 20);
    TestDrawing reference(1000, 1000, 5);
    for (const Step& step : Script(other)) {
        SCOPED_TRACE(step.name);
        Ints before = Snapshot(reference);
        TestDrawing done(reference);
        step.run(done);
        Ints after = Snapshot(done);
        bool failed = true;
        for (int n = 0; failed; ++n) {
            SCOPED_TRACE(::testing::Message() << "allocation " << n << " fails");
            TestDrawing d(reference);
            {
                const FailingAllocation failing(n);
                step.run(d);
                failed = failing.Failed();
            }
            ASSERT_TRUE(DrawingInvariantsHold(d));
            Ints got = Snapshot(d);
            if (!step.mayStopHalfWay) {
                EXPECT_TRUE(got == before || got == after);
            }
        }
        reference = done;
    }
    AllowSpareCapacity(false);
}

// A record's copy that runs out of memory at any of its allocations reports
// it and leaves the target exactly as it was; the copy operators then keep
// their documented fallbacks (the block stays, the group copy has its
// source's values without blocks).
TEST(AllocationFailure, RecordCopiesFailWholeAndLeaveTheTargetAsItWas) {
    CPfdBlock source;
    source.blkId = 7;
    source.numBlkPorts = 3;
    source.blkPortIds = new int[3]{3, 5, 8};
    CPfdStream path;
    path.numPoints = 2;
    int xs[2] = {1, 2}, ys[2] = {3, 4};
    path.xCoords = xs;
    path.yCoords = ys;
    CPfdGroup group(0, 0, 100, 100, 5);
    group.groupId = 4;
    ASSERT_EQ(group.ProfilesReallocMore(), 1);

    struct Case {
        const char* record;
        int allocations;
        std::function<void()> copyAndCheck;
    };
    const Case cases[] = {
        {"block", 1,
         [&] {
             CPfdBlock block;
             block.blkId = 1;
             EXPECT_FALSE(pfd::TryCopy(block, source));
             EXPECT_EQ(block.blkId, 1);
         }},
        {"block copy assignment", 1,
         [&] {
             CPfdBlock block;
             block.blkId = 1;
             block = source;
             EXPECT_EQ(block.blkId, 1);
             EXPECT_EQ(block.blkPortIds, nullptr);
         }},
        {"stream", 2,
         [&] {
             CPfdStream stream;
             EXPECT_FALSE(pfd::TryCopy(stream, path));
             EXPECT_EQ(stream.xCoords, nullptr);
             EXPECT_EQ(stream.numPoints, 0);
         }},
        {"group", 4,
         [&] {
             CPfdGroup fresh;
             EXPECT_FALSE(pfd::TryCopy(fresh, group));
             EXPECT_EQ(fresh.groupId, 0);
             EXPECT_EQ(fresh.maxBlocks, 0);
         }},
        {"group copy construction", 4,
         [&] {
             const CPfdGroup copy(group);
             EXPECT_EQ(copy.groupId, 4);
             EXPECT_EQ(copy.hiX, 100);
             EXPECT_EQ(copy.numBlocks, 0);
             EXPECT_EQ(copy.lowXProfile, nullptr);
         }},
    };
    for (const Case& c : cases) {
        for (int n = 0; n < c.allocations; ++n) {
            SCOPED_TRACE(::testing::Message() << c.record << ", allocation " << n << " fails");
            const FailingAllocation failing(n);
            c.copyAndCheck();
            EXPECT_TRUE(failing.Failed());
        }
    }
    CPfdStream own;
    ASSERT_TRUE(pfd::TryCopy(own, path));
    EXPECT_NE(own.xCoords, xs);
    EXPECT_EQ(own.yCoords[1], 4);
    delete[] own.xCoords;
    delete[] own.yCoords;
}

}  // namespace
