// Running out of memory anywhere inside a routed-line search: the search gives
// up with result 0 and nothing written, or finds the same route; it never
// crashes or leaks (the sanitizers watch).  The library's allocation hook
// makes one chosen allocation fail.
#include <gtest/gtest.h>

#include <vector>

#include "FailingAllocation.h"
#include "tests/routing/RoutingFixture.h"

using namespace pfdtest;

namespace {

struct Result {
    int result;
    std::vector<int> xs, ys;
    int n;
};

Result RouteOnce(TestDrawing& d, int sx, int sy, int ex, int ey) {
    Result r{0, std::vector<int>(64, -1), std::vector<int>(64, -1), -1};
    r.result = d.GetRoutedLine(sx, sy, ex, ey, 64, r.n, r.xs.data(), r.ys.data());
    return r;
}

TEST(RouteOutOfMemory, EveryFailedAllocationGivesNoRouteOrTheSameRoute) {
    TestDrawing d(400, 400, 8);
    std::mt19937 rng(5);
    AddRandomBlocks(d, rng, 8, 20, 360, 2, 15, 8);
    AddRandomIndexedStreams(d, rng, 8, 20, 380);
    const Result expected = RouteOnce(d, 40, 60, 200, 150);
    ASSERT_EQ(expected.result, 1);

    // Allocation k fails, for k = 0, 1, ... until a search runs through
    // without a failure.
    for (int k = 0;; ++k) {
        bool failed = false;
        Result r;
        {
            const FailingAllocation failing(k);
            r = RouteOnce(d, 40, 60, 200, 150);
            failed = failing.Failed();
        }
        if (!failed) {
            EXPECT_GT(k, 0) << "the search allocated nothing";
            break;
        }
        if (r.result == 1) {
            EXPECT_EQ(r.n, expected.n) << k;
            EXPECT_EQ(r.xs, expected.xs) << k;
            EXPECT_EQ(r.ys, expected.ys) << k;
        } else {
            EXPECT_EQ(r.n, -1) << k;
            EXPECT_EQ(r.xs, std::vector<int>(64, -1)) << k;
        }
    }
}

}  // namespace
