// The clear search keeps its states in a table indexed by state on small
// graphs and in a hash table on large ones.  Forced to the hash table, it
// must find the same routes, at the same cost, after the same work, on random
// scenes from a few boxes to windows large enough for the sparse graph.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "clearroute/PfdClearScene.h"
#include "clearroute/PfdClearSearch.h"

namespace {

TEST(ClearStateTables, HashedStatesGiveTheRoutesOfTheTable) {
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int found = 0;
    for (int sceneNo = 0; sceneNo < 24; ++sceneNo) {
        const int size = pick(100, 3000), shell = pick(0, 12);
        std::vector<CPfdClearBox> boxes;
        for (int k = pick(0, 120); k > 0; --k) {
            const long long x = pick(0, size - 40), y = pick(0, size - 40);
            boxes.push_back(CPfdClearBox{x, y, x + pick(4, 40), y + pick(4, 40)});
        }
        std::vector<CPfdClearSeg> segs;
        for (int k = pick(0, 80); k > 0; --k) {
            const long long a = pick(0, size), b = pick(0, size);
            segs.push_back(CPfdClearSeg{pick(0, size), std::min(a, b), std::max(a, b), pick(0, 1)});
        }
        CPfdClearScene scene;
        scene.SetFrame(0, 0, size, size, shell, std::max(1, shell / 3));
        scene.Refresh(boxes, segs);
        CPfdClearSearch table, hashed(0);
        for (int q = 0; q < 6; ++q) {
            const CPfdClearEnd a{pick(0, size), pick(0, size), -1, -1},
                b{pick(0, size), pick(0, size), -1, -1};
            if (a.x == b.x && a.y == b.y) continue;
            const int r = table.Run(scene, a, b, 200000);
            ASSERT_EQ(hashed.Run(scene, a, b, 200000), r) << "scene " << sceneNo << " request " << q;
            EXPECT_EQ(hashed.expanded, table.expanded);
            EXPECT_EQ(hashed.cost, table.cost);
            EXPECT_EQ(hashed.pathX, table.pathX);
            EXPECT_EQ(hashed.pathY, table.pathY);
            found += r == 1;
        }
    }
    EXPECT_GT(found, 40);
}

}  // namespace
