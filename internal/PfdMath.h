// Small integer helpers shared by the library's sources.  Internal.
#ifndef PFD_MATH_H
#define PFD_MATH_H

#include <climits>

namespace pfd {

inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }

// |a - b| in 64 bits: the distance of two int values can exceed int.
inline long long AbsDiff(int a, int b) {
    const long long d = static_cast<long long>(a) - b;
    return d < 0 ? -d : d;
}

// A 64-bit intermediate brought back into int's range, saturating.
inline int ClampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// The box spanned by two opposite corners given in any order.
inline void NormaliseCorners(int x1, int y1, int x2, int y2, int& loX, int& hiX, int& loY, int& hiY) {
    loX = Min(x1, x2);
    hiX = Max(x1, x2);
    loY = Min(y1, y2);
    hiY = Max(y1, y2);
}

// The test of every index argument: 0 <= i < n.
inline bool IsIndexIn(int i, int n) { return 0 <= i && i < n; }

// (a + b) / 2 rounded toward zero, without overflow.
inline int Midpoint(int a, int b) { return static_cast<int>((static_cast<long long>(a) + b) / 2); }

// v + d, saturating at the ends of int's range instead of overflowing.
inline int Shifted(int v, int d) { return ClampToInt(static_cast<long long>(v) + d); }

// Rounding to a multiple of a positive step, in 64 bits so that v may lie
// beyond int's range.  Up is v - ((v - 1) rem step + 1) + step: the least
// multiple at or above v when v >= 1; when v <= 0 the one after it, unless
// v - 1 is a multiple (with step 5: 0 gives 5, -4 gives 0, -5 gives 0).  Down
// is v - (v rem step), toward zero.
inline long long RoundUp(long long v, int step) { return v - ((v - 1) % step + 1) + step; }
inline long long RoundDown(long long v, int step) { return v - v % step; }

// The strict range test of groups and drawings: the boundary is outside.
inline int InOpenRange(int v, int lo, int hi) { return lo < v && v < hi ? 1 : 0; }

// Segment direction tests: a zero-length segment is neither.
inline int IsVerticalLine(int x1, int y1, int x2, int y2) { return x1 == x2 && y1 != y2 ? 1 : 0; }
inline int IsHorizontalLine(int x1, int y1, int x2, int y2) { return y1 == y2 && x1 != x2 ? 1 : 0; }

}  // namespace pfd

#endif
