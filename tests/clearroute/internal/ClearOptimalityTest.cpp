// The clear router against the plain reference: on small random drawings the
// router's route costs exactly what the cheapest route over every integer
// point costs, its cost is what the reference charges for it step by step, and
// the clearance and overlap rules hold wherever the reference finds a route
// that keeps them.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "ClearReference.h"
#include "PfdLayout.h"
#include "clearroute/PfdClearSearch.h"

using namespace pfdtest;

namespace {

using clearcheck::End;
using clearcheck::Route;

struct Request {
    End a, b;
    int pa, pb;  // ports, or -1 for free points
};

struct Case {
    unsigned seed;
    int size, shell, blocks, segs, keepOuts;
};

// Sizes from cramped (gaps below twice the shell) to roomy.
const Case kCases[] = {
    {1, 40, 3, 4, 3, 0}, {2, 60, 4, 6, 6, 1}, {3, 60, 6, 5, 10, 2}, {4, 80, 5, 8, 8, 1}, {5, 50, 2, 7, 12, 0},
};

class ClearOptimality : public ::testing::TestWithParam<Case> {};

TEST_P(ClearOptimality, RouteCostsWhatTheCheapestUnitGridRouteCosts) {
    const Case c = GetParam();
    std::mt19937 rng(c.seed);
    int compared = 0, found = 0;
    for (int drawingNo = 0; drawingNo < 12; ++drawingNo) {
        TestDrawing d(0, 0, c.size, c.size, c.shell);
        clearcheck::RandomDrawing rd = clearcheck::Populate(d, rng, c.size, c.blocks, c.segs);
        CPfdClearRouter router(&d);
        std::vector<clearcheck::Box> keepOuts;
        for (int k = 0; k < c.keepOuts; ++k) {
            std::uniform_int_distribution<int> at(0, c.size);
            const int x = at(rng), y = at(rng);
            keepOuts.push_back(clearcheck::Box{x, y, x + 4, y + 3});
            router.AddKeepOutBox(x, y, x + 4, y + 3);
        }
        const int spacing = std::max(1, c.shell / 2);
        router.SetSpacing(spacing);
        const clearref::Scene scene = clearref::SceneOf(d, keepOuts, spacing);
        std::vector<Request> requests;
        for (size_t p = 0; p + 1 < rd.ports.size(); p += 2)
            requests.push_back(Request{clearcheck::PortEnd(d, rd.ports[p]),
                                       clearcheck::PortEnd(d, rd.ports[p + 1]), rd.ports[p],
                                       rd.ports[p + 1]});
        if (rd.ports.size() >= 3)
            requests.push_back(Request{clearcheck::PortEnd(d, rd.ports[0]),
                                       clearcheck::PortEnd(d, rd.ports[2]), rd.ports[0], rd.ports[2]});
        std::uniform_int_distribution<int> at(0, c.size);
        for (int k = 0; k < 3; ++k)
            requests.push_back(Request{End{at(rng), at(rng), -1, -1}, End{at(rng), at(rng), -1, -1}, -1, -1});

        for (const Request& q : requests) {
            int xs[256], ys[256], n = 0;
            int r;
            if (q.pa >= 0) {
                r = router.RoutePorts(q.pa, q.pb, 256, n, xs, ys, 0);
            } else {
                r = router.RoutePoints(static_cast<int>(q.a.x), static_cast<int>(q.a.y),
                                       static_cast<int>(q.b.x), static_cast<int>(q.b.y), 256, n, xs, ys, 0);
            }
            bool endFree = !(q.a.x == q.b.x && q.a.y == q.b.y);
            for (const clearcheck::Box& b : scene.boxes)
                for (const End* e : {&q.a, &q.b})
                    if (b.loX < e->x && e->x < b.hiX && b.loY < e->y && e->y < b.hiY) endFree = false;
            const long long best = endFree ? clearref::Cheapest(scene, q.a, q.b) : -1;
            ++compared;
            ASSERT_EQ(r == 1, best >= 0) << "drawing " << drawingNo << " seed " << c.seed;
            if (r != 1) continue;
            ++found;
            EXPECT_EQ(router.LastRouteCost(), best) << "drawing " << drawingNo << " seed " << c.seed;
            Route route;
            route.x.assign(xs, xs + n);
            route.y.assign(ys, ys + n);
            EXPECT_TRUE(clearcheck::RouteObeysRules(route, q.a, q.b, scene.boxes, scene.frame))
                << clearcheck::Describe(route, q.a, q.b, scene.boxes);
            const clearref::Tally t = clearref::CostOf(scene, q.a, q.b, route);
            EXPECT_EQ(t.cost, router.LastRouteCost());
            // Clearance first, then staying off stored segments: whenever a
            // route without either exists, the route found has none.
            clearref::Options noZones;
            noZones.refuseZones = true;
            if (clearref::Cheapest(scene, q.a, q.b, noZones) >= 0) {
                EXPECT_EQ(t.zoneSteps, 0);
            }
            noZones.refuseOverlaps = true;
            if (clearref::Cheapest(scene, q.a, q.b, noZones) >= 0) {
                EXPECT_EQ(t.overlapSteps, 0);
            }
        }
    }
    EXPECT_GT(found, compared / 3);
}

INSTANTIATE_TEST_SUITE_P(SmallDrawings, ClearOptimality, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

// The fewest-bends table against a search over an open grid: from every
// heading to targets up to two steps away in each axis, arriving in every set
// of allowed directions.  Equal, so the heuristic is as tight as it can be
// without looking at obstacles, and never above a real route's bends.  At the
// target itself an allowed heading needs nothing more (the search's goal
// state must not look dearer than it is), and any other heading a way out
// and back.
TEST(ClearHeuristic, BendBoundIsTheFewestBendsOnAnOpenGrid) {
    for (int tx = -2; tx <= 2; ++tx)
        for (int ty = -2; ty <= 2; ++ty) {
            for (int h = 0; h < 4; ++h)
                for (int arrive = 1; arrive < 16; ++arrive) {
                    if (tx == 0 && ty == 0 && (arrive & (1 << h))) {
                        EXPECT_EQ(CPfdClearSearch::MinBends(0, 0, h, 15, arrive), 0);
                        continue;
                    }
                    // Fewest bends by breadth-first search on states (x, y, heading) in a 9 x 9 box.
                    int dist[9][9][4];
                    for (auto& a : dist)
                        for (auto& b : a)
                            for (int& v : b) v = 99;
                    dist[4][4][h] = 0;
                    int best = 99;
                    for (int round = 0; round < 40; ++round)
                        for (int x = -4; x <= 4; ++x)
                            for (int y = -4; y <= 4; ++y)
                                for (int hd = 0; hd < 4; ++hd) {
                                    const int dv = dist[x + 4][y + 4][hd];
                                    if (dv >= 99) continue;
                                    for (int d = 0; d < 4; ++d) {
                                        if (d == (hd ^ 1)) continue;
                                        const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                                        if (nx < -4 || nx > 4 || ny < -4 || ny > 4) continue;
                                        const int nd = dv + (d != hd);
                                        if (nx == tx && ny == ty && (arrive & (1 << d)))
                                            best = std::min(best, nd);
                                        if (nd < dist[nx + 4][ny + 4][d]) dist[nx + 4][ny + 4][d] = nd;
                                    }
                                }
                    const int sx = (tx > 0) - (tx < 0), sy = (ty > 0) - (ty < 0);
                    EXPECT_EQ(CPfdClearSearch::MinBends(sx, sy, h, 15, arrive), best)
                        << tx << "," << ty << " heading " << h << " arrive " << arrive;
                }
        }
}

}  // namespace
