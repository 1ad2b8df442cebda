// What every quick route must satisfy, for the engine's tests and the
// drawing's: shared as a header so that both test executables can use it.
#ifndef PFD_QUICK_ROUTE_CHECKS_H
#define PFD_QUICK_ROUTE_CHECKS_H

#include <sstream>
#include <string>

namespace pfdtest::quickroutecheck {

struct Box {
    int loX;
    int loY;
    int hiX;
    int hiY;
};

inline long long IntervalGap(long long lo1, long long hi1, long long lo2, long long hi2) {
    if (hi1 < lo2) return lo2 - hi1;
    if (hi2 < lo1) return lo1 - hi2;
    return 0;
}

// Distance of an orthogonal segment from a box, measured as the larger of the
// two per-axis distances (the measure the clearance is kept in).
inline long long SegmentToBoxDistance(int x1, int y1, int x2, int y2, const Box& b) {
    const long long gapX = IntervalGap(x1 < x2 ? x1 : x2, x1 < x2 ? x2 : x1, b.loX, b.hiX);
    const long long gapY = IntervalGap(y1 < y2 ? y1 : y2, y1 < y2 ? y2 : y1, b.loY, b.hiY);
    return gapX > gapY ? gapX : gapY;
}

// Distance between two boxes in the same measure.
inline long long BoxToBoxDistance(const Box& a, const Box& b) {
    const long long gapX = IntervalGap(a.loX, a.hiX, b.loX, b.hiX);
    const long long gapY = IntervalGap(a.loY, a.hiY, b.loY, b.hiY);
    return gapX > gapY ? gapX : gapY;
}

// Empty when the route of n points is a proper quick route from (sx, sy) to
// (ex, ey): at most 12 points, orthogonal, no repeated or straight-through
// point, and every segment but the two end ones at least `minDistance` away
// from both boxes.  Otherwise a description of the first fault.
//
// The escape paths keep one clearance round each block, so from blocks two
// clearances apart; the middle join only stays strictly beyond one side of
// each block (its jog may pass a block's corner nearer than the clearance), so
// the distance a whole route promises there is 1.
inline std::string RouteFault(int n, const int* x, const int* y, int sx, int sy, int ex, int ey, const Box& a,
                              const Box& b, int minDistance) {
    std::ostringstream out;
    if (n < 2 || n > 12) {
        out << "point count " << n;
        return out.str();
    }
    if (x[0] != sx || y[0] != sy) return "does not start at the first port";
    if (x[n - 1] != ex || y[n - 1] != ey) return "does not end at the second port";
    for (int i = 1; i < n; ++i) {
        if (x[i - 1] == x[i] && y[i - 1] == y[i]) {
            out << "repeated point " << i;
            return out.str();
        }
        if (x[i - 1] != x[i] && y[i - 1] != y[i]) {
            out << "diagonal step to point " << i;
            return out.str();
        }
    }
    for (int i = 1; i + 1 < n; ++i) {
        if ((x[i - 1] == x[i] && x[i] == x[i + 1]) || (y[i - 1] == y[i] && y[i] == y[i + 1])) {
            out << "straight-through point " << i;
            return out.str();
        }
    }
    for (int i = 2; i + 1 < n; ++i) {
        for (const Box* box : {&a, &b}) {
            const long long d = SegmentToBoxDistance(x[i - 1], y[i - 1], x[i], y[i], *box);
            if (d < minDistance) {
                out << "segment " << i - 1 << "-" << i << " only " << d << " from a block";
                return out.str();
            }
        }
    }
    return "";
}

}  // namespace pfdtest::quickroutecheck

#endif
