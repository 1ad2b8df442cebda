// Drawings for the routing tests: streams entered into the segment index the
// way a host's derived class does it, blocks with their inner boxes given
// directly, and a brute-force reading of the segment tables.
#ifndef PFD_ROUTING_FIXTURE_H
#define PFD_ROUTING_FIXTURE_H

#include <random>
#include <utility>
#include <vector>

#include "TestDrawing.h"

namespace pfdtest {

using Path = std::vector<std::pair<int, int>>;

// Stores a stream with free ends and enters its path into the segment index.
// Returns the stream's index.
inline int AddIndexedStream(TestDrawing& d, const Path& path) {
    std::vector<int> xs, ys;
    for (const auto& p : path) {
        xs.push_back(p.first);
        ys.push_back(p.second);
    }
    d.AddStreamWithSegments(0, -1, -1, static_cast<int>(path.size()), xs.data(), ys.data());
    return d.NumStreams() - 1;
}

// Adds a block to the group whose inner box is x loX..hiX, y loY..hiY (even
// sizes) with shell `shell`.
inline void AddBlockInner(TestDrawing& d, int group, int loX, int hiX, int loY, int hiY, int shell) {
    d.AddNewBlock(group, (loX + hiX) / 2, (loY + hiY) / 2, hiX - loX, hiY - loY, shell);
}

// Adds `count` indexed streams of five points, their legs alternating along x
// and y, every coordinate drawn from lo..hi.
inline void AddRandomIndexedStreams(TestDrawing& d, std::mt19937& rng, int count, int lo, int hi) {
    std::uniform_int_distribution<int> c(lo, hi);
    for (int s = 0; s < count; ++s) {
        Path path{{c(rng), c(rng)}};
        for (int k = 0; k < 4; ++k)
            path.push_back(k % 2 ? std::make_pair(path.back().first, c(rng))
                                 : std::make_pair(c(rng), path.back().second));
        AddIndexedStream(d, path);
    }
}

// Adds `count` blocks to group 0 whose inner boxes start at a corner drawn
// from lo..hi and reach 2 * (minHalf..maxHalf) further along each axis.
inline void AddRandomBlocks(TestDrawing& d, std::mt19937& rng, int count, int lo, int hi, int minHalf,
                            int maxHalf, int shell) {
    std::uniform_int_distribution<int> c(lo, hi);
    std::uniform_int_distribution<int> half(minHalf, maxHalf);
    for (int b = 0; b < count; ++b) {
        const int x = c(rng), y = c(rng);
        AddBlockInner(d, 0, x, x + 2 * half(rng), y, y + 2 * half(rng), shell);
    }
}

}  // namespace pfdtest

#endif
