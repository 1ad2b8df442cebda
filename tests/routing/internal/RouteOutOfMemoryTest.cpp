// Running out of memory anywhere inside a routed-line search: the search gives
// up with result 0 and nothing written, or finds the same route; it never
// crashes or leaks (the sanitizers watch).  The library allocates its arrays
// with the non-throwing array new, which this test program replaces to make
// one chosen allocation fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "../RoutingFixture.h"

namespace {

long long allocations = 0;  // non-throwing array allocations so far
long long failAt = -1;      // the one that fails; -1: none

void* Allocate(std::size_t size) { return std::malloc(size > 0 ? size : 1); }

}  // namespace

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (allocations++ == failAt) return nullptr;
    return Allocate(size);
}
// The other array forms are replaced too, so that every array is released by
// the allocator that made it.
void* operator new[](std::size_t size) {
    void* p = Allocate(size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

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

    const long long before = allocations;
    RouteOnce(d, 40, 60, 200, 150);
    const long long perRoute = allocations - before;
    ASSERT_GT(perRoute, 0);
    for (long long k = 0; k < perRoute; ++k) {
        failAt = allocations + k;
        const Result r = RouteOnce(d, 40, 60, 200, 150);
        failAt = -1;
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
