/*
 * Tests the static helpers of COrbUtil: rounding to a multiple of a step, bubble sorts in both
 * directions, removing adjacent duplicates, deleting an array element, and looking up a value's
 * index. The rounding cases include negative values and values near the int limits. The other
 * cases cover empty input, a null pointer and out-of-range indices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PfdLayout.h"

namespace {

// One input pair with both rounded results it must produce.
struct RoundCase {
    int value, step, above, below;
};

// Values follow the two formulas, negative values included: above rounds by
// value - ((value - 1) rem step + 1) + step, below rounds toward zero.
TEST(OrbUtil, RoundingFollowsTheFormulasAlsoBelowZero) {
    // Worked numbers: for 11 and step 5, (11 - 1) rem 5 + 1 = 1, so the result is 11 - 1 + 5 = 15.
    // For 0, (-1) rem 5 = -1, so 0 rounds up to 5, not 0. For -1, (-2) rem 5 = -2, giving -1 + 1 +
    // 5 = 5. Rounding down goes toward zero, so -4 gives 0 and -6 gives -5.
    const RoundCase cases[] = {
        {10, 5, 10, 10}, {11, 5, 15, 10},   {1, 5, 5, 0},      {14, 5, 15, 10}, {4, 5, 5, 0},
        {0, 5, 5, 0},    {-1, 5, 5, 0},     {-3, 5, 5, 0},     {-4, 5, 0, 0},   {-5, 5, 0, -5},
        {-6, 5, 0, -5},  {-10, 5, -5, -10}, {-11, 5, -5, -10}, {0, 8, 8, 0},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(COrbUtil::GetMultipleAtOrAbove(c.value, c.step), c.above) << c.value << "," << c.step;
        EXPECT_EQ(COrbUtil::GetMultipleAtOrBelow(c.value, c.step), c.below) << c.value << "," << c.step;
    }
}

TEST(OrbUtil, RoundingWithoutPositiveStepReturnsValue) {
    // A step of zero or below leaves the value unchanged.
    EXPECT_EQ(COrbUtil::GetMultipleAtOrAbove(7, 0), 7);
    EXPECT_EQ(COrbUtil::GetMultipleAtOrBelow(7, -3), 7);
}

TEST(OrbUtil, RoundingNearIntLimitsStaysInRange) {
    // Near INT32_MIN and INT32_MAX the results must stay multiples of the step within range rather
    // than overflow.
    EXPECT_EQ(COrbUtil::GetMultipleAtOrAbove(INT32_MIN, 5) % 5, 0);
    EXPECT_LE(COrbUtil::GetMultipleAtOrAbove(INT32_MAX, 7), INT32_MAX);
    EXPECT_EQ(COrbUtil::GetMultipleAtOrBelow(INT32_MIN, 1), INT32_MIN);
}

TEST(OrbUtil, BubbleSortsOrderBothWays) {
    std::vector<int> v = {3, 9, 1, 9, 4};
    // Both sorts work in place on the first n entries; equal values simply stay next to each
    // other.
    COrbUtil::HiToLoBubbleSort(5, v.data());
    EXPECT_EQ(v, (std::vector<int>{9, 9, 4, 3, 1}));
    COrbUtil::LoToHiBubbleSort(5, v.data());
    EXPECT_EQ(v, (std::vector<int>{1, 3, 4, 9, 9}));
    // A count of zero, even with a null array, or a negative count must not touch memory.
    COrbUtil::LoToHiBubbleSort(0, nullptr);
    COrbUtil::HiToLoBubbleSort(-3, v.data());
}

TEST(OrbUtil, RemoveDupsMergesOnlyNeighbours) {
    std::vector<int> v = {1, 1, 2, 2, 2, 3};
    int n = -1;
    // The first argument is the length in, the second receives the length out, and the unique
    // values are packed at the front.
    COrbUtil::RemoveDups(6, n, v.data());
    EXPECT_EQ(n, 3);
    EXPECT_EQ((std::vector<int>(v.begin(), v.begin() + 3)), (std::vector<int>{1, 2, 3}));
    std::vector<int> w = {1, 2, 1};
    // The two 1s are not neighbours, so nothing is merged.
    COrbUtil::RemoveDups(3, n, w.data());
    EXPECT_EQ(n, 3);
    COrbUtil::RemoveDups(0, n, nullptr);
    EXPECT_EQ(n, 0);
}

TEST(OrbUtil, DeleteArrayElemShiftsTailAndIgnoresBadIndex) {
    std::vector<int> v = {7, 8, 9, 10};
    // Deleting index 1 shifts the tail left by one; the last slot keeps its old value, so 10
    // appears twice.
    COrbUtil::DeleteArrayElem(1, 4, v.data());
    EXPECT_EQ(v, (std::vector<int>{7, 9, 10, 10}));
    COrbUtil::DeleteArrayElem(4, 4, v.data());
    COrbUtil::DeleteArrayElem(-1, 4, v.data());
    EXPECT_EQ(v, (std::vector<int>{7, 9, 10, 10}));
}

TEST(OrbUtil, GetIndEqualValueFindsOrLeavesIndex) {
    int a[] = {1, 3, 5, 7};
    int index = -9;
    // On a match the call returns 1 and writes the index; otherwise it returns 0 and leaves the
    // index alone.
    EXPECT_EQ(COrbUtil::GetIndEqualValue(5, 4, a, index), 1);
    EXPECT_EQ(index, 2);
    index = -9;
    EXPECT_EQ(COrbUtil::GetIndEqualValue(4, 4, a, index), 0);
    EXPECT_EQ(index, -9);
    int one[] = {2};
    EXPECT_EQ(COrbUtil::GetIndEqualValue(2, 1, one, index), 1);
    EXPECT_EQ(index, 0);
    int tail[] = {1, 5, 5, 5};
    EXPECT_EQ(COrbUtil::GetIndEqualValue(5, 4, tail, index), 1);
    EXPECT_EQ(index, 3);  // the last element is tested first
    // An empty array and a null array both report no match.
    EXPECT_EQ(COrbUtil::GetIndEqualValue(1, 0, a, index), 0);
    EXPECT_EQ(COrbUtil::GetIndEqualValue(1, 3, nullptr, index), 0);
}

// Every value of an ascending array is found, every gap is not.
TEST(OrbUtil, GetIndEqualValueAgreesWithScan) {
    // The arrays hold 0, 3, 6 and so on, so the probes from -1 to 3n cover values below the start,
    // every gap between entries and one past the end.
    for (int n = 1; n <= 20; ++n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(3 * i);
        for (int value = -1; value <= 3 * n; ++value) {
            int index = -1;
            int found = COrbUtil::GetIndEqualValue(value, n, v.data(), index);
            EXPECT_EQ(found, value >= 0 && value % 3 == 0 && value < 3 * n ? 1 : 0) << n << " " << value;
            if (found) {
                EXPECT_EQ(v[index], value);
            }
        }
    }
}

}  // namespace
