/*
 * Rounding, sorting, de-duplication and search helpers for caller-owned int arrays. Both sorts
 * share one bubble-sort template and differ only in their out-of-order test. RemoveDups closes
 * each gap with DeleteArrayElem. GetIndEqualValue expects ascending order, such as
 * LoToHiBubbleSort leaves.
 */
#include "OrbUtil.h"

#include "internal/PfdMath.h"

namespace {

// Exchanges neighbours that stand in the wrong order until a pass makes no
// exchange; equal values never move, so the sort is stable.
template <class OutOfOrder>
void BubbleSort(int n, int* values, OutOfOrder outOfOrder) {
    if (values == nullptr) return;
    // Each pass carries at least one value to its final end position, and the loop stops after a
    // pass with no exchange, so sorted input costs one pass and n <= 1 costs none.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i + 1 < n; ++i) {
            if (outOfOrder(values[i], values[i + 1])) {
                int t = values[i];
                values[i] = values[i + 1];
                values[i + 1] = t;
                exchanged = true;
            }
        }
    }
}

}  // namespace

COrbUtil::COrbUtil() : reserved(0) {}

int COrbUtil::GetMultipleAtOrAbove(int value, int step) {
    if (step <= 0) return value;
    // Evaluated in 64 bits: value - 1 and the final + step may leave int's
    // range near its limits.  Inside the range the result is unchanged.
    long long r = pfd::RoundUp(value, step);
    // A result past INT32_MAX is brought back one step to the largest multiple that fits: value
    // 2147483647 with step 2 rounds to 2147483648, then to 2147483646.
    if (r > INT32_MAX) r -= step;
    if (r < INT32_MIN) r += step;
    return static_cast<int>(r);
}

int COrbUtil::GetMultipleAtOrBelow(int value, int step) {
    if (step <= 0) return value;
    // The truncating remainder keeps the result between 0 and value, so the cast always fits: -7
    // with step 5 gives -5, and 7 gives 5.
    return static_cast<int>(pfd::RoundDown(value, step));
}

void COrbUtil::LoToHiBubbleSort(int n, int* values) {
    // A pair is exchanged only when the right value is strictly smaller, which gives ascending
    // order.
    BubbleSort(n, values, [](int a, int b) { return b < a; });
}

void COrbUtil::HiToLoBubbleSort(int n, int* values) {
    BubbleSort(n, values, [](int a, int b) { return b > a; });
}

void COrbUtil::RemoveDups(int n, int& newN, int* values) {
    if (n <= 0 || values == nullptr) {
        newN = n > 0 ? n : 0;
        return;
    }
    int count = n;
    int kept = 0;
    int i = 1;
    // A deletion shifts the tail into slot i, so i stays put and count drops. {1,1,2,2} becomes
    // {1,2,2,2} with count 2. Only adjacent equals collapse, so unsorted duplicates survive.
    while (i < count) {
        if (values[kept] == values[i]) {
            DeleteArrayElem(i, count, values);
            --count;
        } else {
            ++kept;
            ++i;
        }
    }
    newN = count;
}

void COrbUtil::DeleteArrayElem(int index, int n, int* values) {
    if (values == nullptr || index < 0 || index >= n) return;
    for (int k = index; k <= n - 2; ++k) values[k] = values[k + 1];
}

int COrbUtil::GetIndEqualValue(int value, int n, int* values, int& index) {
    if (n < 1 || values == nullptr) return 0;
    int lo = 0;
    int hi = n - 1;
    int mid = n / 2;
    // The midpoint below rounds down and so never reaches hi; testing the last element here is
    // what makes it reachable.
    if (values[hi] == value) {
        index = hi;
        return 1;
    }
    for (;;) {
        if (values[mid] == value) {
            index = mid;
            return 1;
        }
        // Once mid has caught up with lo, only lo and hi remain and both have been compared, so
        // the value is absent: {2,4,6} searched for 5 ends here.
        if (mid == lo) return 0;
        if (value > values[mid])
            lo = mid;
        else
            hi = mid;
        mid = lo + (hi - lo) / 2;
    }
}
