#include <gtest/gtest.h>

#include <vector>

#include "routing/PfdRouteSearch.h"
#include "tests/routing/RoutingFixture.h"

using namespace pfdtest;

namespace {

// Paths of a search in the master group of an empty drawing, heading for the
// end point (10, 10).
class RoutePath : public ::testing::Test {
protected:
    RoutePath() : d(1000, 1000, 20), search(&d.GetGroupList()[0]) { search.SetEnds(0, 0, 10, 10); }

    CPfdRoutePath* Build(const std::vector<std::vector<int>>& points) {
        CPfdRoutePath* p = search.NewPath();
        for (const auto& pt : points) p->AppendPoint(pt[0], pt[1]);
        return p;
    }
    static std::vector<std::vector<int>> Points(const CPfdRoutePath& p) {
        std::vector<std::vector<int>> pts;
        for (int i = 0; i < p.numPoints; ++i) pts.push_back({p.xCoords[i], p.yCoords[i]});
        return pts;
    }

    TestDrawing d;
    CPfdRouteSearch search;
};

TEST_F(RoutePath, CollinearPointReplacesTheLastOne) {
    CPfdRoutePath* p = Build({{10, 10}, {10, 20}, {10, 30}});
    EXPECT_EQ(Points(*p), (std::vector<std::vector<int>>{{10, 10}, {10, 30}}));
    EXPECT_EQ(p->length, 10);  // the first segment is never evaluated
    EXPECT_EQ(p->bendCost, 0);
}

TEST_F(RoutePath, TurnKeepsThePointAndChargesOneBend) {
    CPfdRoutePath* p = Build({{10, 10}, {10, 20}, {30, 20}});
    EXPECT_EQ(Points(*p), (std::vector<std::vector<int>>{{10, 10}, {10, 20}, {30, 20}}));
    EXPECT_EQ(p->bendCost, 300);
    EXPECT_EQ(p->length, 20);
}

TEST_F(RoutePath, DiagonalStepIsRefused) {
    CPfdRoutePath* p = Build({{10, 10}});
    EXPECT_EQ(p->AppendPoint(20, 30), 0);
    EXPECT_EQ(Points(*p), (std::vector<std::vector<int>>{{10, 10}}));
}

TEST_F(RoutePath, CostCountsLengthBendsAndTheDistanceStillToGo) {
    CPfdRoutePath* p = Build({{0, 0}, {0, 10}});
    EXPECT_EQ(p->GetTotalCost(), 0);
    ASSERT_EQ(p->AppendPoint(10, 10), 1);
    EXPECT_EQ(p->GetTotalCost(), 300 + 2 * (10 + 0 + 0));
    // The remaining distance is replaced, not accumulated.
    ASSERT_EQ(p->AppendPoint(20, 10), 1);
    EXPECT_EQ(p->GetTotalCost(), 300 + 2 * (20 + 10 + 0));
}

TEST_F(RoutePath, GetPointsNeedsRoomForEveryPoint) {
    CPfdRoutePath* p = Build({{0, 0}, {0, 10}, {10, 10}, {10, 30}, {40, 30}, {40, 0}});
    ASSERT_EQ(p->numPoints, 6);
    int xs[6] = {-1, -1, -1, -1, -1, -1};
    int ys[6] = {-1, -1, -1, -1, -1, -1};
    int n = -1;
    EXPECT_EQ(p->GetPoints(5, n, xs, ys), 0);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(xs[0], -1);
    EXPECT_EQ(p->GetPoints(6, n, xs, ys), 1);
    EXPECT_EQ(n, 6);
    EXPECT_EQ((std::vector<int>(ys, ys + 6)), (std::vector<int>{0, 10, 10, 30, 30, 0}));
    EXPECT_EQ(p->GetPoints(6, n, nullptr, ys), 0);
}

TEST_F(RoutePath, CloneIsIndependent) {
    CPfdRoutePath* p = Build({{0, 0}, {0, 10}, {10, 10}, {10, 20}, {30, 20}});
    CPfdRoutePath* q = p->Clone();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Points(*q), Points(*p));
    EXPECT_EQ((std::vector<int>{q->length, q->bendCost, q->totalCost}),
              (std::vector<int>{p->length, p->bendCost, p->totalCost}));
    q->AppendPoint(30, 90);
    EXPECT_EQ(p->numPoints, 5);
    EXPECT_EQ(q->numPoints, 6);
    search.DiscardPath(p);
    EXPECT_EQ(Points(*q).back(), (std::vector<int>{30, 90}));
    int x = 0, y = 0;
    CPfdRoutePath* empty = search.NewPath();
    EXPECT_EQ(empty->GetLastPoint(x, y), 0);
    empty->ReplaceLastPoint(1, 1);
    EXPECT_EQ(empty->numPoints, 0);
}

// Each stretch is weighed against the streams and blocks: stream proximity 5,
// crossing 10 and coincidence 150, block proximity 20 and crossing 1000 per
// unit or item (both proximity distances are 10 in this group).
TEST_F(RoutePath, StretchesAreWeighedAgainstStreamsAndBlocks) {
    AddIndexedStream(d, {{0, 50}, {100, 50}});
    search.SetEnds(0, 0, 90, 50);
    CPfdRoutePath* p = Build({{20, 0}, {20, 10}});
    p->AppendPoint(20, 55);  // crosses y = 50: 10
    EXPECT_EQ(p->strCost, 10);
    p->AppendPoint(40, 55);  // runs 5 beside the stream: 5 * 20
    EXPECT_EQ(p->strCost, 110);
    p->AppendPoint(40, 50);  // reaches y = 50 without crossing it
    EXPECT_EQ(p->strCost, 110);
    p->AppendPoint(90, 50);  // runs on the stream: 150 * 50, and beside it: 5 * 50
    EXPECT_EQ((std::vector<int>{p->strCost, p->blkCost, p->bendCost, p->length}),
              (std::vector<int>{110 + 7500 + 250, 0, 900, 45 + 20 + 5 + 50}));
    EXPECT_EQ(p->totalCost, 7860 + 900 + 2 * 120);

    AddBlockInner(d, 0, 200, 300, 450, 550, 4);
    CPfdRoutePath* q = Build({{150, 500}, {160, 500}});
    q->AppendPoint(250, 500);  // starts outside the block: no crossing; its probe at x 205 is near
    EXPECT_EQ(q->blkCost, 20 * 90);
    q->AppendPoint(250, 520);  // inside the block for 20 units, and near it
    EXPECT_EQ(q->blkCost, 20 * 90 + 1000 * 20 + 20 * 20);
}

TEST(RouteQueue, EqualCostsLeaveFirstInFirstOut) {
    CPfdRouteSearch search;
    CPfdRouteQueue& q = search.queue;
    const int costs[] = {5, 3, 5, 1, 3, 5, 0, 3};
    std::vector<CPfdRoutePath*> paths;
    for (int c : costs) {
        CPfdRoutePath* p = search.NewPath();
        p->totalCost = c;
        paths.push_back(p);
        ASSERT_EQ(q.InsertPath(p), 1);
    }
    std::vector<CPfdRoutePath*> out;
    while (CPfdRoutePath* p = q.PopCheapestPath()) out.push_back(p);
    EXPECT_EQ(out, (std::vector<CPfdRoutePath*>{paths[6], paths[3], paths[1], paths[4], paths[7], paths[0],
                                                paths[2], paths[5]}));
    EXPECT_EQ(q.PopCheapestPath(), nullptr);
}

}  // namespace
