/*
 * Tests for the route grid and the visited set. A grid takes its ends, bounds and spacing, then
 * Setup checks them and BuildAxes lays out each axis's lines; an axis then numbers its lines in
 * ascending order and steps between neighbours. The worked axes pin exact lines and indices, and
 * random axes check that walking and numbering agree. The visited set answers 1 for a new (x, y)
 * pair and 0 for a repeat; x picks a row, rows grow in chunks of sixteen, and each row keeps its
 * marks as intervals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "routing/PfdRouteGrid.h"
#include "routing/PfdVisitedSet.h"

namespace {

// A grid set up and built directly, without a search.
struct Grid {
    CPfdRouteGrid g;
    // The calls run in the order the grid needs them: setters first, then Setup, then BuildAxes. A
    // setter only takes its first value, so each Grid is built once.
    Grid(int sx, int sy, int ex, int ey, int lo, int hi, int spacing) {
        g.SetEnds(sx, sy, ex, ey);
        g.SetBounds(lo, hi, lo, hi);
        g.SetSpacing(spacing);
        g.Setup();
        g.BuildAxes();
    }
};

// Copies a line array into a vector so that a whole axis can be compared in one assertion.
std::vector<int> Lines(const int* lines, int n) { return std::vector<int>(lines, lines + n); }

// The worked axis: spacing 20 (fine 5, coarse 10, key distance 10), extent 0
// to 200, start coordinate 50, end coordinate 70.
TEST(RouteGrid, WorkedAxisHasOneWindowOfFifteenLines) {
    // The spacing of 20 gives fine 5, coarse 10 and key distance 10, so the lowest and highest
    // lines sit at 10 and 190. The window is fifteen lines from 10 to 110; four of them (15, 25,
    // 95, 105) are off the coarse step.
    Grid grid(50, 50, 70, 50, 0, 200, 20);
    const CPfdGridAxis& a = grid.g.xAxis;
    EXPECT_EQ(grid.g.isReady, 1);
    EXPECT_EQ((std::vector<int>{grid.g.fineStep, grid.g.coarseStep, grid.g.keyDist}),
              (std::vector<int>{5, 10, 10}));
    EXPECT_EQ(a.loLine, 10);
    EXPECT_EQ(a.hiLine, 190);
    EXPECT_EQ(a.hasOneWindow, 1);
    EXPECT_EQ(a.hasTwoWindows, 0);
    EXPECT_EQ(Lines(a.lines1, a.numLines1),
              (std::vector<int>{10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 95, 100, 105, 110}));
    EXPECT_EQ(a.extraLines1, 4);
}

TEST(RouteGrid, WorkedAxisNumbersItsLines) {
    Grid grid(50, 50, 70, 50, 0, 200, 20);
    const CPfdGridAxis& a = grid.g.xAxis;
    const struct {
        int coord, ok, index;
    } cases[] = {{10, 1, 0},   {15, 1, 1},  {110, 1, 14}, {120, 1, 15},
                 {190, 1, 22}, {35, 0, -7}, {0, 0, -7},   {200, 0, -7}};
    for (const auto& c : cases) {
        int index = -7;
        EXPECT_EQ(a.GetIndex(c.coord, index), c.ok) << c.coord;
        EXPECT_EQ(index, c.index) << c.coord;
    }
}

TEST(RouteGrid, WorkedAxisStepsToNeighbouringLines) {
    Grid grid(50, 50, 70, 50, 0, 200, 20);
    const CPfdGridAxis& a = grid.g.xAxis;
    const struct {
        bool higher;
        int coord, ok, next;
    } cases[] = {{true, 30, 1, 40}, {true, 110, 1, 120}, {true, 190, 1, 200}, {false, 120, 1, 110},
                 {false, 10, 1, 0}, {false, 40, 1, 30},  {true, 35, 0, -7},   {false, 35, 0, -7},
                 {true, 10, 1, 15}, {false, 15, 1, 10},  {false, 110, 1, 105}};
    for (const auto& c : cases) {
        int next = -7;
        EXPECT_EQ(c.higher ? a.NextHigher(c.coord, next) : a.NextLower(c.coord, next), c.ok) << c.coord;
        EXPECT_EQ(next, c.next) << c.coord;
    }
    int index = 0;
    EXPECT_EQ(a.GetIndex(200, index), 0);
    EXPECT_EQ(a.GetIndex(0, index), 0);
}

TEST(RouteGrid, DistantEndsGetAWindowEach) {
    // Ends at 50 and 150 are far enough apart to get separate windows, 10..90 and 110..190.
    Grid grid(50, 50, 150, 50, 0, 200, 20);
    const CPfdGridAxis& a = grid.g.xAxis;
    EXPECT_EQ(a.hasTwoWindows, 1);
    ASSERT_GT(a.numLines1, 0);
    ASSERT_GT(a.numLines2, 0);
    EXPECT_EQ(
        (std::vector<int>{a.lines1[0], a.lines1[a.numLines1 - 1], a.lines2[0], a.lines2[a.numLines2 - 1]}),
        (std::vector<int>{10, 90, 110, 190}));
    // The coarse line between the windows follows window 1's lines.
    int index = 0;
    ASSERT_EQ(a.GetIndex(100, index), 1);
    EXPECT_EQ(index, a.numLines1);
    int first2 = 0;
    ASSERT_EQ(a.GetIndex(110, first2), 1);
    EXPECT_EQ(first2, a.numLines1 + 1);
}

// The worked axis moved 200 down: rounding up a negative multiple of the
// coarse step gives the next multiple above it, so the lowest line is -180,
// not -190, and window 1 starts there instead of four key distances below
// the start coordinate.
TEST(RouteGrid, NegativeAxisRoundsUpPastNegativeMultiples) {
    // The index run checks out on the numbers: -90 is the last of thirteen window lines (index
    // 12), and -10 gets 13 + (-10 - -80) / 10 = 20.
    Grid grid(-150, -150, -130, -150, -200, 0, 20);
    const CPfdGridAxis& a = grid.g.xAxis;
    ASSERT_EQ(grid.g.isReady, 1);
    EXPECT_EQ((std::vector<int>{a.loLine, a.hiLine}), (std::vector<int>{-180, -10}));
    EXPECT_EQ(Lines(a.lines1, a.numLines1),
              (std::vector<int>{-180, -175, -170, -160, -150, -140, -130, -120, -110, -105, -100, -95, -90}));
    EXPECT_EQ(a.extraLines1, 3);
    const struct {
        int coord, ok, index;
    } cases[] = {{-180, 1, 0}, {-90, 1, 12}, {-80, 1, 13}, {-10, 1, 20}, {-190, 0, -7}, {-165, 0, -7}};
    for (const auto& c : cases) {
        int index = -7;
        EXPECT_EQ(a.GetIndex(c.coord, index), c.ok) << c.coord;
        EXPECT_EQ(index, c.index) << c.coord;
    }
}

TEST(RouteGrid, ValidationRefusesEndsOnTheMargin) {
    const struct {
        int sx, sy, ex, ey, spacing, valid;
    } cases[] = {
        {21, 50, 70, 50, 20, 1},  {20, 50, 70, 50, 20, 0},  {179, 50, 70, 50, 20, 1},
        {180, 50, 70, 50, 20, 0}, {50, 21, 70, 50, 20, 1},  {50, 20, 70, 50, 20, 0},
        {50, 179, 70, 50, 20, 1}, {50, 180, 70, 50, 20, 0}, {50, 50, 179, 179, 20, 1},
        {50, 50, 50, 180, 20, 0}, {50, 50, 50, 50, 20, 0},  {50, 50, 70, 50, 3, 0},
        {50, 50, 70, 50, -8, 0},  {50, 50, 70, 50, 4, 1},
    };
    for (const auto& c : cases) {
        Grid grid(c.sx, c.sy, c.ex, c.ey, 0, 200, c.spacing);
        EXPECT_EQ(grid.g.isValid, c.valid) << c.sx << "," << c.sy << " " << c.ex << "," << c.ey;
        EXPECT_EQ(grid.g.isReady, c.valid);
    }
}

TEST(RouteGrid, GroupMustBeWiderThanFourKeyDistances) {
    CPfdRouteGrid g;
    g.SetEnds(21, 21, 22, 22);
    g.SetBounds(0, 40, 0, 200);  // 40 = 4 key distances: not wider
    g.SetSpacing(20);
    g.Setup();
    EXPECT_EQ(g.isValid, 0);
    EXPECT_EQ(g.BuildAxes(), 0);
    // On a grid that failed validation, stepping refuses as well.
    int next = 0;
    EXPECT_EQ(g.NextHigherX(21, next), 0);
}

TEST(RouteGrid, ValuesAreTakenOnlyTheFirstTime) {
    CPfdRouteGrid g;
    g.SetEnds(50, 50, 70, 70);
    g.SetEnds(1, 1, 2, 2);
    g.SetSpacing(20);
    g.SetSpacing(400);
    g.Setup();  // bounds missing
    EXPECT_EQ(g.isReady, 0);
    // Only the first SetEnds and SetSpacing count: startX 50, endY 70, and fine step 20 / 4 = 5.
    // The grid still is not ready, because no bounds were set.
    EXPECT_EQ((std::vector<int>{g.startX, g.endY, g.fineStep}), (std::vector<int>{50, 70, 5}));
}

// Random axes: walking NextHigher from the lowest line meets every line once,
// ascending and numbered 0, 1, 2, ... in order; NextLower walks back the same
// way; the lines lie where the steps and the keys put them.
TEST(RouteGrid, LinesAreNumberedInWalkingOrder) {
    std::mt19937 rng(8);
    for (int round = 0; round < 300; ++round) {
        const int spacing = std::uniform_int_distribution<int>(4, 60)(rng);
        const int lo = std::uniform_int_distribution<int>(-500, 500)(rng);
        // A width of at least five spacings leaves room inside the margins, but ends drawn at
        // random can still fall on a margin; those grids are skipped.
        const int width = std::uniform_int_distribution<int>(5 * spacing, 40 * spacing)(rng);
        std::uniform_int_distribution<int> coord(lo, lo + width);
        Grid grid(coord(rng), coord(rng), coord(rng), coord(rng), lo, lo + width, spacing);
        if (!grid.g.isReady) continue;
        for (const CPfdGridAxis* a : {&grid.g.xAxis, &grid.g.yAxis}) {
            std::vector<int> walked;
            int line = a->loLine;
            int index = -1;
            // The walk stops at the first coordinate GetIndex refuses. Each index must equal the
            // count of lines walked so far.
            while (a->GetIndex(line, index)) {
                ASSERT_EQ(index, static_cast<int>(walked.size())) << line;
                walked.push_back(line);
                int next = 0;
                ASSERT_EQ(a->NextHigher(line, next), 1) << line;
                ASSERT_GT(next, line);
                line = next;
            }
            // Every line lies on the fine step, or is an end coordinate or
            // one a key distance beside it; outside the windows, on the
            // coarse step.
            const int keys[] = {a->startCoord - a->keyDist, a->startCoord, a->startCoord + a->keyDist,
                                a->endCoord - a->keyDist,   a->endCoord,   a->endCoord + a->keyDist};
            // A value counts as inside a window if it lies between that window's first and last
            // line.
            const auto inWindow = [a](int v) {
                return (a->numLines1 > 0 && a->lines1[0] <= v && v <= a->lines1[a->numLines1 - 1]) ||
                       (a->numLines2 > 0 && a->lines2[0] <= v && v <= a->lines2[a->numLines2 - 1]);
            };
            for (const int v : walked) {
                const bool isKey = std::find(std::begin(keys), std::end(keys), v) != std::end(keys);
                ASSERT_TRUE(isKey || v % (inWindow(v) ? a->fineStep : a->coarseStep) == 0) << v;
            }
            // The walk ends only beyond the highest line (which a window's
            // last key may step over).
            ASSERT_GT(line, a->hiLine);
            // The last line walked must lie within one coarse step of hiLine.
            ASSERT_GT(walked.back() + a->coarseStep, a->hiLine);
            // Walking back down with NextLower must retrace the same lines.
            for (size_t k = walked.size() - 1; k > 0; --k) {
                int prev = 0;
                ASSERT_EQ(a->NextLower(walked[k], prev), 1);
                ASSERT_EQ(prev, walked[k - 1]);
            }
        }
    }
}

TEST(VisitedSet, MarkingTwiceAnswersOneThenZero) {
    CPfdVisitedSet set;
    // A second mark of the same pair answers 0; the swapped pair (4, 3) is a different pair.
    EXPECT_EQ(set.MarkVisited(3, 4), 1);
    EXPECT_EQ(set.MarkVisited(3, 4), 0);
    EXPECT_EQ(set.MarkVisited(4, 3), 1);
}

TEST(VisitedSet, GrowsInChunksOfSixteenRows) {
    CPfdVisitedSet set;
    set.MarkVisited(0, 7);
    // A single mark at row 0 allocates the 16-row chunk 0..15.
    EXPECT_EQ((std::vector<int>{set.baseRow, set.numRows}), (std::vector<int>{0, 16}));
    set.MarkVisited(40, 1);
    // Row 40 extends the range to 0..47, i.e. three chunks.
    EXPECT_EQ((std::vector<int>{set.baseRow, set.numRows}), (std::vector<int>{0, 48}));
    set.MarkVisited(5, 1);
    EXPECT_EQ(set.numRows, 48);
    EXPECT_EQ(set.MarkVisited(0, 7), 0);
    set.MarkVisited(-1, 0);
    // A mark at row -1 adds one chunk below, so the base moves to -16 and the range covers
    // -16..47. Marks made earlier survive the growth.
    EXPECT_EQ((std::vector<int>{set.baseRow, set.numRows}), (std::vector<int>{-16, 64}));
    EXPECT_EQ(set.MarkVisited(0, 7), 0);
    EXPECT_EQ(set.MarkVisited(40, 1), 0);
}

// Lists a row's interval ends in ascending order, as low/high pairs.
std::vector<int> EndsOf(const CPfdVisitedRow& row) {
    std::vector<int> ends;
    for (int k = 0; k < row.NumEnds(); ++k) ends.push_back(row.End(k));
    return ends;
}

TEST(VisitedSet, RowKeepsIntervalsAndMergesTouchingOnesLater) {
    CPfdVisitedRow row;
    row.MarkVisited(1);
    row.MarkVisited(3);
    EXPECT_EQ(row.MarkVisited(2), 1);
    // The mark at 2 extends 3's interval to [2, 3] and leaves it beside [1, 1] without merging.
    EXPECT_EQ(EndsOf(row), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(row.MarkVisited(2), 0);
    row.MarkVisited(10);
    EXPECT_EQ(EndsOf(row), (std::vector<int>{1, 1, 2, 3, 10, 10}));
    row.MarkVisited(20);  // three intervals held: the touching pair merges first
    EXPECT_EQ(EndsOf(row), (std::vector<int>{1, 3, 10, 10, 20, 20}));
    // Marks at 0 and 4 widen the end intervals, [1, 3] to [0, 3] and then [0, 4].
    EXPECT_EQ(row.MarkVisited(0), 1);
    EXPECT_EQ(row.MarkVisited(4), 1);
    EXPECT_EQ(EndsOf(row), (std::vector<int>{0, 4, 10, 10, 20, 20}));
}

// Random marks against a set of pairs: the same answers, and every row's
// intervals ascending and disjoint.
TEST(VisitedSet, AgreesWithAPlainSet) {
    std::mt19937 rng(3);
    CPfdVisitedSet set;
    std::set<std::pair<int, int>> plain;
    std::uniform_int_distribution<int> ix(-40, 60);
    std::uniform_int_distribution<int> iy(-30, 30);
    for (int step = 0; step < 4000; ++step) {
        const int x = ix(rng);
        const int y = iy(rng);
        // The library answer must match whether std::set saw the pair for the first time.
        ASSERT_EQ(set.MarkVisited(x, y), plain.insert({x, y}).second ? 1 : 0) << x << "," << y;
    }
    for (int r = 0; r < set.numRows; ++r) {
        const CPfdVisitedRow& row = set.rows[r];
        ASSERT_EQ(row.NumEnds() % 2, 0);
        // For even k (inside an interval) the low end may not exceed the high one. For odd k
        // (between intervals) the next low must lie strictly above this high, so touching
        // intervals may remain unmerged.
        for (int k = 0; k + 1 < row.NumEnds(); ++k) ASSERT_LE(row.End(k), row.End(k + 1) - (k % 2));
    }
}

}  // namespace
