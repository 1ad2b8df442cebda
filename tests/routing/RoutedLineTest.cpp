#include <gtest/gtest.h>

#include <vector>

#include "RoutingFixture.h"

using namespace pfdtest;

namespace {

using Points = std::vector<std::vector<int>>;

// Routes with arrays of `room` points; the result, and the points written
// (the arrays start filled with -1, numPoints with -1).
struct Routed {
    int result;
    int numPoints;
    Points points;
    int untouched;  // 1 when numPoints and every array entry kept their -1
};

template <class Router>
Routed Route(Router& r, int sx, int sy, int ex, int ey, int room = 64) {
    std::vector<int> xs(room > 0 ? room : 1, -1), ys(room > 0 ? room : 1, -1);
    Routed out{0, -1, {}, 1};
    out.result = r.GetRoutedLine(sx, sy, ex, ey, room, out.numPoints, xs.data(), ys.data());
    for (int i = 0; i < out.numPoints; ++i) out.points.push_back({xs[i], ys[i]});
    for (size_t i = 0; i < xs.size(); ++i) out.untouched &= xs[i] == -1 && ys[i] == -1;
    out.untouched &= out.numPoints == -1;
    return out;
}

// The empty group 0..200 with shell 20: fine step 5, coarse step 10, key
// distance 10.
class RoutedLine : public ::testing::Test {
protected:
    RoutedLine() : d(200, 200, 20) {}
    TestDrawing d;
};

TEST_F(RoutedLine, EmptyGroupRoutesAlongXFirst) {
    const struct {
        int sx, sy, ex, ey;
        Points expected;
    } cases[] = {
        {50, 50, 70, 50, {{50, 50}, {70, 50}}},
        {50, 50, 70, 70, {{50, 50}, {70, 50}, {70, 70}}},
        {30, 30, 170, 170, {{30, 30}, {170, 30}, {170, 170}}},
        {170, 170, 30, 30, {{170, 170}, {30, 170}, {30, 30}}},
        {50, 70, 50, 50, {{50, 70}, {50, 50}}},
    };
    for (const auto& c : cases) {
        Routed r = Route(d, c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(r.result, 1) << c.sx << "," << c.sy;
        EXPECT_EQ(r.points, c.expected) << c.sx << "," << c.sy;
        // One point short of the route: nothing written.
        Routed shortOf = Route(d, c.sx, c.sy, c.ex, c.ey, static_cast<int>(c.expected.size()) - 1);
        EXPECT_EQ(shortOf.result, 0);
        EXPECT_EQ(shortOf.untouched, 1);
    }
}

TEST_F(RoutedLine, RefusedRequestsWriteNothing) {
    const struct {
        int sx, sy, ex, ey;
    } cases[] = {{50, 50, 50, 50},  {20, 50, 70, 50},  {50, 50, 70, 190},
                 {50, 50, 70, 180}, {-50, 50, 70, 50}, {50, 50, 70, 1000}};
    for (const auto& c : cases) {
        Routed r = Route(d, c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(r.result, 0) << c.sx << "," << c.sy << " " << c.ex << "," << c.ey;
        EXPECT_EQ(r.untouched, 1);
    }
    int n = -1;
    int xs[8], ys[8];
    EXPECT_EQ(d.GetRoutedLine(50, 50, 70, 50, 8, n, nullptr, ys), 0);
    EXPECT_EQ(d.GetRoutedLine(50, 50, 70, 50, 8, n, xs, nullptr), 0);
    EXPECT_EQ(d.GetRoutedLine(50, 50, 70, 50, -3, n, xs, ys), 0);
    EXPECT_EQ(n, -1);
}

TEST_F(RoutedLine, RouteGoesAroundABlockOverItsTop) {
    AddBlockInner(d, 0, 90, 110, 40, 160, 4);
    ASSERT_EQ(d.GetGroupList()[0].blkProximityDist, 10);
    Routed r = Route(d, 50, 100, 150, 100);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.points, (Points{{50, 100}, {85, 100}, {85, 170}, {150, 170}, {150, 100}}));
    TestDrawing empty(200, 200, 20);
    EXPECT_EQ(Route(empty, 50, 100, 150, 100).points, (Points{{50, 100}, {150, 100}}));
}

TEST_F(RoutedLine, GroupRoutesInsideItsOwnExtents) {
    d.AddNewGroup(1000, 1200, 0, 200);  // needs a drawing wide enough only for the group
    CPfdGroup& g = d.GetGroupList()[1];
    Routed r = Route(g, 1050, 50, 1070, 70);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.points, (Points{{1050, 50}, {1070, 50}, {1070, 70}}));
}

TEST(RoutedLineWithoutMaster, DefaultDrawingHasNoRoute) {
    CPfdDrawing d;
    Routed r = Route(d, 50, 50, 70, 50);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.untouched, 1);
}

TEST(RoutedLineShell, ShellBelowFourGivesNoRoute) {
    for (int shell : {3, 0, -8}) {
        TestDrawing d(200, 200, shell);
        EXPECT_EQ(Route(d, 50, 50, 70, 70).result, 0) << shell;
    }
    TestDrawing d(200, 200, 4);
    EXPECT_EQ(Route(d, 50, 50, 70, 70).result, 1);
}

}  // namespace

namespace {

TEST(RoutedLineAlone, GroupWithoutDrawingRoutesAroundNothing) {
    CPfdGroup g(0, 0, 200, 200, 20);
    Routed r = Route(g, 50, 50, 70, 70);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.points, (Points{{50, 50}, {70, 50}, {70, 70}}));
}

// Extents and shells near int's limits: the grid's margins and windows reach
// past int's range before they are clipped.
TEST(RoutedLineExtremes, WideGroupsAndHugeShellsStayInRange) {
    const int big = 2147483647, small = -2147483647 - 1;
    {
        CPfdDrawing d(small, small, big, big, 20);
        EXPECT_EQ(Route(d, big - 100, big - 100, big - 60, big - 80).result, 1);
        EXPECT_EQ(Route(d, small + 100, small + 100, small + 60, small + 140).result, 1);
        EXPECT_EQ(Route(d, big - 20, 0, big - 60, 0).result, 0);  // on the margin
    }
    {
        CPfdDrawing d(small, small, big, big, 1 << 30);
        const int f = 1 << 28;
        Routed r = Route(d, 0, 0, 2 * f, f);
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(r.points.back(), (std::vector<int>{2 * f, f}));
        EXPECT_EQ(Route(d, 0, 0, big - 3, 0).result, 0);
    }
    {
        CPfdDrawing d(small, small, big, big, big);
        EXPECT_EQ(Route(d, 0, 0, 5, 5).result, 0);  // key distance beyond a quarter of the span
    }
}

}  // namespace

namespace {

// In a group from 1 to 201 the lines near the low border start at 20 and 25,
// so the key 22 - 10 is passed over and 22 itself never becomes a line: a
// route cannot start or end there.
TEST(RoutedLineOffGrid, EndsThatAreNoGridNodeGiveNoRoute) {
    CPfdDrawing d(1, 1, 201, 201, 20);
    EXPECT_EQ(Route(d, 100, 100, 22, 100).result, 0);
    EXPECT_EQ(Route(d, 22, 100, 100, 100).result, 0);
    EXPECT_EQ(Route(d, 100, 100, 26, 100).result, 1);
}

}  // namespace
