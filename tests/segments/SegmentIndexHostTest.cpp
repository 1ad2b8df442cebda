// The segment index as a host keeps it: a class derived from the drawing
// enters each stream's path right after adding the stream, and removes the
// stream's segments with every stream deletion.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Invariants.h"
#include "SegmentEntries.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

using Path = std::vector<std::pair<int, int>>;

class HostDrawing : public TestDrawing {
public:
    HostDrawing() : TestDrawing(1000, 1000, 2) {}

    // Adds a disconnected stream with the path and enters its segments.
    void AddStream(const Path& path) {
        std::vector<int> xs, ys;
        for (const auto& p : path) xs.push_back(p.first), ys.push_back(p.second);
        int n = static_cast<int>(path.size());
        const int before = numStreams;
        ASSERT_EQ(AddStreamWithSegments(0, -1, -1, n, xs.data(), ys.data()), 1);
        ASSERT_EQ(numStreams, before + 1);
    }

    void RemoveStream(int s) { ASSERT_EQ(DeleteStreamWithSegments(s), 1); }
};

// What the tables must hold for the current stream table: each stream's
// vertical and horizontal segments in path order, streams in index order.
void ExpectedTables(TestDrawing& d, std::vector<Entry>& vert, std::vector<Entry>& horiz) {
    vert.clear();
    horiz.clear();
    for (int s = 0; s < d.numStreams; ++s) {
        const CPfdStream& str = d.streamList[s];
        for (int i = 0; i + 1 < str.numPoints; ++i) {
            int x1 = str.xCoords[i], y1 = str.yCoords[i], x2 = str.xCoords[i + 1], y2 = str.yCoords[i + 1];
            if (x1 == x2 && y1 != y2) vert.emplace_back(s, x1, std::max(y1, y2), std::min(y1, y2));
            if (y1 == y2 && x1 != x2) horiz.emplace_back(s, y1, std::max(x1, x2), std::min(x1, x2));
        }
    }
}

::testing::AssertionResult IndexMatchesStreams(HostDrawing& d) {
    std::vector<Entry> vert, horiz;
    ExpectedTables(d, vert, horiz);
    if (VertEntries(d) != vert) return ::testing::AssertionFailure() << "vertical table";
    if (HorizEntries(d) != horiz) return ::testing::AssertionFailure() << "horizontal table";
    return DrawingInvariantsHold(d);
}

TEST(SegmentIndexHost, FivePointPathEntersOneSegmentPerAxis) {
    HostDrawing d;
    d.AddStream({{0, 0}, {0, 10}, {20, 10}, {20, 10}, {30, 25}});
    EXPECT_EQ(VertEntries(d), (std::vector<Entry>{{0, 0, 10, 0}}));
    EXPECT_EQ(HorizEntries(d), (std::vector<Entry>{{0, 10, 20, 0}}));
    EXPECT_EQ(d.numVertProfile, 1);
    EXPECT_EQ(d.numHorizProfile, 1);
}

TEST(SegmentIndexHost, SegmentDirectionDoesNotMatter) {
    HostDrawing d;
    d.AddStream({{5, 10}, {5, 2}, {5, 10}, {9, 10}, {1, 10}});
    EXPECT_EQ(VertEntries(d), (std::vector<Entry>{{0, 5, 10, 2}, {0, 5, 10, 2}}));
    EXPECT_EQ(HorizEntries(d), (std::vector<Entry>{{0, 10, 9, 5}, {0, 10, 9, 1}}));
    EXPECT_TRUE(IndexMatchesStreams(d));
}

TEST(SegmentIndexHost, PathsOfStreamsNotInUseOrBadArraysEnterNothing) {
    HostDrawing d;
    d.AddStream({{0, 0}, {0, 10}});
    int xs[] = {0, 0, 5}, ys[] = {0, 10, 10};
    EXPECT_EQ(d.AddNewStreamSegments(d.numStreams, 3, xs, ys), 0);
    EXPECT_EQ(d.AddNewStreamSegments(-1, 3, xs, ys), 0);
    EXPECT_EQ(d.AddNewStreamSegments(0, -3, xs, ys), 0);
    EXPECT_EQ(d.AddNewStreamSegments(0, 3, nullptr, ys), 0);
    EXPECT_EQ(d.AddNewStreamSegments(0, 3, xs, nullptr), 0);
    EXPECT_EQ(d.AddNewStreamSegments(0, 0, nullptr, nullptr), 1);  // an empty path enters nothing
    EXPECT_EQ(d.AddNewStreamSegments(0, 1, xs, ys), 1);
    EXPECT_EQ(d.numVertSegs + d.numHorizSegs, 1);
    EXPECT_TRUE(IndexMatchesStreams(d));
}

// Only the whole-path member checks the stream index against the stream
// table: one segment can be entered for the stream about to take the next
// slot, and the index then matches once the stream is added.
TEST(SegmentIndexHost, OneSegmentIsEnteredForTheStreamAboutToBeAdded) {
    HostDrawing d;
    d.AddStream({{0, 0}, {0, 10}});
    EXPECT_EQ(d.AddNewStreamSegment(-1, 0, 0, 0, 5), 0);
    EXPECT_EQ(d.AddNewStreamSegment(d.numStreams, 40, 7, 10, 7), 1);
    EXPECT_EQ(HorizEntries(d), (std::vector<Entry>{{1, 7, 40, 10}}));
    int xs[] = {40, 10}, ys[] = {7, 7}, added = 0;
    d.AddNewStream(0, -1, -1, 2, xs, ys, added);
    ASSERT_EQ(added, 1);
    EXPECT_TRUE(IndexMatchesStreams(d));
}

// A random orthogonal path of one of several shapes, with repeated and
// diagonal point pairs among them, on a coarse grid so that many segments
// share coordinates.
Path RandomPath(std::mt19937& rng) {
    auto coord = [&rng] { return static_cast<int>(rng() % 8) * 10; };
    int x = coord(), y = coord();
    Path p{{x, y}};
    switch (rng() % 6) {
        case 0:  // straight
            p.emplace_back(rng() % 2 ? std::make_pair(x, coord()) : std::make_pair(coord(), y));
            break;
        case 1:  // L-shaped
            p.emplace_back(coord(), y);
            p.emplace_back(p.back().first, coord());
            break;
        case 2:  // only horizontal segments
            for (int k = 0; k < 3; ++k) p.emplace_back(coord(), y);
            break;
        case 3:  // only vertical segments
            for (int k = 0; k < 3; ++k) p.emplace_back(x, coord());
            break;
        default: {  // a walk with repeated points and the odd diagonal
            int n = 2 + static_cast<int>(rng() % 7);
            for (int k = 0; k < n; ++k) {
                auto last = p.back();
                switch (rng() % 4) {
                    case 0:
                        p.emplace_back(last);
                        break;
                    case 1:
                        p.emplace_back(coord(), coord());
                        break;
                    case 2:
                        p.emplace_back(last.first, coord());
                        break;
                    default:
                        p.emplace_back(coord(), last.second);
                        break;
                }
            }
        }
    }
    return p;
}

TEST(SegmentIndexHost, IndexFollowsRandomStreamAdditionsAndDeletions) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        HostDrawing d;
        for (int step = 0; step < 300; ++step) {
            bool add = d.numStreams == 0 || rng() % 100 < 55;
            if (add) {
                d.AddStream(RandomPath(rng));
            } else {
                // Now and then the last stream, which moves nothing.
                int s = rng() % 4 == 0 ? d.numStreams - 1 : static_cast<int>(rng() % d.numStreams);
                d.RemoveStream(s);
            }
            ASSERT_TRUE(IndexMatchesStreams(d)) << "seed " << seed << ", step " << step;
        }
        HostDrawing copy(d);  // owns an index of its own
        while (d.numStreams > 0) d.RemoveStream(static_cast<int>(rng() % d.numStreams));
        ASSERT_TRUE(IndexMatchesStreams(d));
        EXPECT_TRUE(IndexMatchesStreams(copy));
        EXPECT_EQ(d.numVertProfile, 0);
        EXPECT_EQ(d.maxVertProfile, 0);
    }
}

}  // namespace
