// The sparse routing graph against a brute-force reading of its definition:
// on random boxes and line spans, a point of a line is kept when no box
// interior holds it and it lies in a span, or in a free stretch an extending
// span meets; nodes are the points kept on both their lines, and two nodes
// next to each other on a line are joined when every point between them is
// kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "clearroute/PfdClearSparseGraph.h"

namespace {

struct Drawing {
    std::vector<long long> lines[2];
    std::vector<CPfdClearLineSpan> spans[2];
    std::vector<CPfdClearBox> boxes;
};

Drawing RandomDrawing(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Drawing d;
    const int size = 60;
    for (int k = pick(0, 6); k > 0; --k) {
        const long long x = pick(0, size - 4), y = pick(0, size - 4);
        d.boxes.push_back(CPfdClearBox{x, y, x + pick(1, 20), y + pick(1, 20)});
    }
    for (auto& lines : d.lines) {
        lines = {0, size};
        for (int k = pick(2, 14); k > 0; --k) lines.push_back(pick(0, size));
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    }
    for (int a = 0; a < 2; ++a)
        for (int k = pick(1, 25); k > 0; --k) {
            const long long lo = pick(-5, size), hi = lo + pick(0, 30);
            const uint32_t line = static_cast<uint32_t>(pick(0, static_cast<int>(d.lines[a].size()) - 1));
            d.spans[a].push_back(CPfdClearLineSpan{line, lo, hi, pick(0, 2) == 0});
        }
    return d;
}

// Point v (doubled) of line l of axis a lies in a box interior.
bool Blocked(const Drawing& d, int a, uint32_t l, long long v2) {
    const long long c = d.lines[a][l];
    for (const CPfdClearBox& b : d.boxes) {
        const long long lo = a == 0 ? b.loX : b.loY, hi = a == 0 ? b.hiX : b.hiY;
        const long long alo = a == 0 ? b.loY : b.loX, ahi = a == 0 ? b.hiY : b.hiX;
        if (lo < c && c < hi && 2 * alo < v2 && v2 < 2 * ahi) return true;
    }
    return false;
}

// Point v2 (doubled) of line l of axis a is kept.
bool Kept(const Drawing& d, int a, uint32_t l, long long v2) {
    const std::vector<long long>& across = d.lines[1 - a];
    if (v2 < 2 * across.front() || v2 > 2 * across.back() || Blocked(d, a, l, v2)) return false;
    for (const CPfdClearLineSpan& s : d.spans[a]) {
        if (s.line != l) continue;
        if (2 * s.lo <= v2 && v2 <= 2 * s.hi) return true;
        if (!s.extend) continue;
        // Walk from v2 towards the span in half units; no interior on the way.
        const long long target = std::min(std::max(v2, 2 * s.lo), 2 * s.hi);
        bool free = true;
        for (long long p = std::min(v2, target); p <= std::max(v2, target) && free; ++p)
            if (p < 2 * across.front() || p > 2 * across.back() || Blocked(d, a, l, p)) free = false;
        if (free) return true;
    }
    return false;
}

TEST(ClearSparseGraph, MatchesItsDefinitionOnRandomBoxesAndSpans) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        Drawing d = RandomDrawing(rng);
        std::vector<const CPfdClearBox*> boxes;
        for (const CPfdClearBox& b : d.boxes) boxes.push_back(&b);
        std::vector<CPfdClearLineSpan> spans[2] = {d.spans[0], d.spans[1]};
        CPfdClearSparseGraph g;
        g.Build(d.lines[0], d.lines[1], spans, boxes);
        const uint32_t nx = static_cast<uint32_t>(d.lines[0].size()),
                       ny = static_cast<uint32_t>(d.lines[1].size());
        auto isNode = [&](uint32_t i, uint32_t j) {
            return Kept(d, 0, i, 2 * d.lines[1][j]) && Kept(d, 1, j, 2 * d.lines[0][i]);
        };
        size_t nodes = 0;
        for (uint32_t j = 0; j < ny; ++j)
            for (uint32_t i = 0; i < nx; ++i) {
                const uint32_t n = g.NodeAt(i, j);
                ASSERT_EQ(n != CPfdClearSparseGraph::kNone, isNode(i, j))
                    << "seed " << seed << " at " << i << "," << j;
                if (n == CPfdClearSparseGraph::kNone) continue;
                ++nodes;
                ASSERT_EQ(g.I(n), i);
                ASSERT_EQ(g.J(n), j);
                // The neighbour in each direction: the next node on the line,
                // when every point up to it is kept.
                for (int dir = 0; dir < 4; ++dir) {
                    const int a = dir / 2, step = dir % 2 == 0 ? 1 : -1;
                    const uint32_t own = a == 0 ? j : i;  // the line the step runs along
                    long long k = static_cast<long long>(a == 0 ? i : j) + step;
                    const long long limit = a == 0 ? nx : ny;
                    while (
                        k >= 0 && k < limit &&
                        !(a == 0 ? isNode(static_cast<uint32_t>(k), j) : isNode(i, static_cast<uint32_t>(k))))
                        k += step;
                    uint32_t expected = CPfdClearSparseGraph::kNone;
                    if (k >= 0 && k < limit) {
                        const std::vector<long long>& along = d.lines[a];
                        const long long from = 2 * along[a == 0 ? i : j],
                                        to = 2 * along[static_cast<size_t>(k)];
                        bool joined = true;
                        for (long long p = std::min(from, to); p <= std::max(from, to) && joined; ++p)
                            joined = Kept(d, 1 - a, own, p);
                        if (joined)
                            expected = a == 0 ? g.NodeAt(static_cast<uint32_t>(k), j)
                                              : g.NodeAt(i, static_cast<uint32_t>(k));
                    }
                    ASSERT_EQ(g.Neighbor(n, dir), expected)
                        << "seed " << seed << " node " << i << "," << j << " dir " << dir;
                }
            }
        ASSERT_EQ(g.NumNodes(), nodes);
    }
}

}  // namespace
