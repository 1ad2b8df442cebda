#include "quickroute/PfdQuickRoute.h"

#include <climits>

#include "internal/PfdMath.h"

namespace {

// A box is kept as four bounds indexed by side code: low x, low y, high x,
// high y.  A side's axis is then its code's low bit (0 x, 1 y), and a point's
// coordinates are indexed by axis.
int AxisOf(int side) { return side & 1; }
int IsLowSide(int side) { return side < 2 ? 1 : 0; }
int IsDirection(int code) { return 0 <= code && code < 4 ? 1 : 0; }

int AreOpposite(int a, int b) { return IsDirection(a) && IsDirection(b) && (a ^ b) == 2 ? 1 : 0; }
int ArePerpendicular(int a, int b) { return IsDirection(a) && IsDirection(b) && ((a ^ b) & 1) ? 1 : 0; }

long long AxisDistance(int p, int lo, int hi) {
    if (lo <= p && p <= hi) return 0;
    const long long dLo = pfd::AbsDiff(p, lo);
    const long long dHi = pfd::AbsDiff(p, hi);
    return dLo < dHi ? dLo : dHi;
}

// The code of the side of [lo, hi] on this axis that p lies beyond, or none.
int Region(int p, int lo, int hi, int axis) {
    if (p < lo) return axis;
    if (p > hi) return axis + 2;
    return CPfdQuickRoute::SideNone;
}

// The rule both candidate selections use: a candidate replaces the current
// best only with no more bends and a strictly shorter length.
int Improves(int bends, long long length, int bestBends, long long bestLength) {
    return bends <= bestBends && length < bestLength ? 1 : 0;
}

long long PrefixLength(int k, const int* x, const int* y) {
    long long length = 0;
    for (int i = 1; i < k; ++i) length += pfd::AbsDiff(x[i - 1], x[i]) + pfd::AbsDiff(y[i - 1], y[i]);
    return length;
}

struct Point {
    int x;
    int y;
};

// Whether a join corner c fits prefix end p with end direction d.  Straight:
// the route goes on from p to c the way it arrived at p; turning: it turns
// there.
int CornerFits(Point c, Point p, int d, int straight) {
    const int dir = CPfdQuickRoute::SegDirection(c.x, c.y, p.x, p.y);
    return straight ? AreOpposite(dir, d) : ArePerpendicular(dir, d);
}

// Tries join candidates in order, all with the straight test first, then all
// with the turning test.  A candidate is a corner tested against end a and a
// corner tested against end b (the same corner for a one-corner join).
// Writes numCorners points of the first candidate that fits at both ends.
int FirstFittingJoin(const Point (*candidates)[2], int numCandidates, int numCorners, Point a, int dirA,
                     Point b, int dirB, int* xM, int* yM) {
    for (int straight = 1; straight >= 0; --straight) {
        for (int i = 0; i < numCandidates; ++i) {
            const Point* c = candidates[i];
            if (!CornerFits(c[0], a, dirA, straight) || !CornerFits(c[1], b, dirB, straight)) continue;
            for (int j = 0; j < numCorners; ++j) {
                xM[j] = c[j].x;
                yM[j] = c[j].y;
            }
            return 1;
        }
    }
    return 0;
}

// The polyline being assembled; 2 + 3 + 2 + 3 + 2 points at the most.
struct Polyline {
    int count = 0;
    int x[CPfdQuickRoute::RouteBufferSize];
    int y[CPfdQuickRoute::RouteBufferSize];

    void Add(int px, int py) {
        if (count >= CPfdQuickRoute::RouteBufferSize) return;
        x[count] = px;
        y[count] = py;
        ++count;
    }

    int IsOrthogonal() const {
        for (int i = 1; i < count; ++i)
            if (x[i - 1] != x[i] && y[i - 1] != y[i]) return 0;
        return 1;
    }

    // One pass from the first point: where points i, i+1 and i+2 share an x
    // or a y (a repeated point, a straight-through point or a reversal at
    // i+1), point i+1 goes and the same i is tested again; else i moves on.
    // A removal that makes points i-1, i, i+1 collinear is not looked back
    // at: the single pass is the intended behaviour, and routes depend on it.
    // The ends stay.
    void RemoveRedundantPoints() {
        int i = 0;
        while (i < count - 2) {
            const bool sameX = x[i] == x[i + 1] && x[i + 1] == x[i + 2];
            const bool sameY = y[i] == y[i + 1] && y[i + 1] == y[i + 2];
            if (!sameX && !sameY) {
                ++i;
                continue;
            }
            for (int j = i + 1; j < count - 1; ++j) {
                x[j] = x[j + 1];
                y[j] = y[j + 1];
            }
            --count;
        }
    }
};

}  // namespace

CPfdQuickRoute::CPfdQuickRoute()
    : firstBlkSet(0),
      secondBlkSet(0),
      portsSet(0),
      clearanceSet(0),
      inputValid(0),
      exitsFound(0),
      tooClose(0),
      routeReady(0),
      firstBlkLoX(0),
      firstBlkHiX(0),
      firstBlkLoY(0),
      firstBlkHiY(0),
      secondBlkLoX(0),
      secondBlkHiX(0),
      secondBlkLoY(0),
      secondBlkHiY(0),
      firstPortX(0),
      firstPortY(0),
      secondPortX(0),
      secondPortY(0),
      firstExitX(0),
      firstExitY(0),
      secondExitX(0),
      secondExitY(0),
      firstSide(SideNone),
      secondSide(SideNone),
      clearance(0) {}

CPfdQuickRoute::~CPfdQuickRoute() {}

CPfdQuickRoute::PortFields CPfdQuickRoute::Port(int which) {
    if (which == 0)
        return PortFields{firstBlkSet, firstBlkLoX, firstBlkLoY, firstBlkHiX, firstBlkHiY,
                          firstPortX,  firstPortY,  firstExitX,  firstExitY,  firstSide};
    return PortFields{secondBlkSet, secondBlkLoX, secondBlkLoY, secondBlkHiX, secondBlkHiY,
                      secondPortX,  secondPortY,  secondExitX,  secondExitY,  secondSide};
}

// ---- Inputs ------------------------------------------------------------------

void CPfdQuickRoute::SetPortLocations(int x1, int y1, int x2, int y2) {
    routeReady = 0;
    firstPortX = x1;
    firstPortY = y1;
    secondPortX = x2;
    secondPortY = y2;
    portsSet = 1;
    Reevaluate();
}

void CPfdQuickRoute::SetFirstBlkBounds(int loX, int loY, int hiX, int hiY) {
    SetBlkBounds(0, loX, loY, hiX, hiY);
}

void CPfdQuickRoute::SetSecondBlkBounds(int loX, int loY, int hiX, int hiY) {
    SetBlkBounds(1, loX, loY, hiX, hiY);
}

void CPfdQuickRoute::SetBlkBounds(int which, int loX, int loY, int hiX, int hiY) {
    routeReady = 0;
    PortFields f = Port(which);
    f.blkLoX = loX;
    f.blkLoY = loY;
    f.blkHiX = hiX;
    f.blkHiY = hiY;
    f.blkSet = 1;
    Reevaluate();
}

void CPfdQuickRoute::SetClearance(int value) {
    routeReady = 0;
    clearance = value;
    clearanceSet = 1;
    Reevaluate();
}

void CPfdQuickRoute::Reevaluate() {
    ValidateInput();
    FindExitPoints();
    CheckClearance();
}

// ---- Re-evaluation -------------------------------------------------------------

void CPfdQuickRoute::ValidateInput() {
    routeReady = 0;
    const int allSet = firstBlkSet && secondBlkSet && portsSet && clearanceSet;
    inputValid = allSet && clearance >= 0 && PortInputValid(0) && PortInputValid(1) ? 1 : 0;
}

int CPfdQuickRoute::PortInputValid(int which) {
    PortFields f = Port(which);
    if (f.blkLoX > f.blkHiX || f.blkLoY > f.blkHiY) return 0;
    if (f.portX < f.blkLoX || f.portX > f.blkHiX || f.portY < f.blkLoY || f.portY > f.blkHiY) return 0;
    // The escape paths run along the box grown by the clearance; its bounds
    // must be coordinates a route can carry.
    return static_cast<long long>(f.blkLoX) - clearance >= INT_MIN &&
                   static_cast<long long>(f.blkLoY) - clearance >= INT_MIN &&
                   static_cast<long long>(f.blkHiX) + clearance <= INT_MAX &&
                   static_cast<long long>(f.blkHiY) + clearance <= INT_MAX
               ? 1
               : 0;
}

void CPfdQuickRoute::FindExitPoints() {
    // Stale exits of an earlier, valid set of inputs must not make a later,
    // invalid set ready.
    exitsFound = 0;
    if (!inputValid) return;
    for (int which = 0; which < 2; ++which) {
        PortFields f = Port(which);
        NearestBlkSide(f.portX, f.portY, f.blkLoX, f.blkLoY, f.blkHiX, f.blkHiY, f.side);
        ExitPointOnSide(f.side, f.portX, f.portY, f.blkLoX, f.blkLoY, f.blkHiX, f.blkHiY, f.exitX, f.exitY);
    }
    exitsFound = 1;
}

void CPfdQuickRoute::CheckClearance() {
    if (!exitsFound) return;
    tooClose = ExitClearOfOtherBlk(0) && ExitClearOfOtherBlk(1) ? 0 : 1;
    routeReady = 1;
}

int CPfdQuickRoute::ExitClearOfOtherBlk(int which) {
    PortFields f = Port(which);
    PortFields other = Port(1 - which);
    long long dx = 0;
    long long dy = 0;
    PointToBlkDistance(f.exitX, f.exitY, other.blkLoX, other.blkLoY, other.blkHiX, other.blkHiY, dx, dy);
    return (dx > dy ? dx : dy) >= clearance ? 1 : 0;
}

void CPfdQuickRoute::NearestBlkSide(int px, int py, int loX, int loY, int hiX, int hiY, int& side) {
    const int p[2] = {px, py};
    const int box[4] = {loX, loY, hiX, hiY};
    int best = SideLoX;
    for (int s = SideLoY; s <= SideHiY; ++s)
        if (pfd::AbsDiff(p[AxisOf(s)], box[s]) < pfd::AbsDiff(p[AxisOf(best)], box[best])) best = s;
    side = best;
}

void CPfdQuickRoute::ExitPointOnSide(int side, int px, int py, int loX, int loY, int hiX, int hiY, int& ex,
                                     int& ey) {
    int p[2] = {px, py};
    const int box[4] = {loX, loY, hiX, hiY};
    if (IsDirection(side)) p[AxisOf(side)] = box[side];
    ex = p[0];
    ey = p[1];
}

void CPfdQuickRoute::PointToBlkDistance(int px, int py, int loX, int loY, int hiX, int hiY, long long& dx,
                                        long long& dy) {
    dx = AxisDistance(px, loX, hiX);
    dy = AxisDistance(py, loY, hiY);
}

// ---- Output ----------------------------------------------------------------------

void CPfdQuickRoute::GetRoute(int& numPts, int* x, int* y) {
    if (!routeReady || x == nullptr || y == nullptr) return;
    if (tooClose)
        numPts = 0;
    else
        BuildRoute(numPts, x, y);
    routeReady = 0;
}

void CPfdQuickRoute::BuildRoute(int& numPts, int* x, int* y) {
    numPts = 0;
    int kA = 0;
    int kB = 0;
    int xA[EscapePathLength], yA[EscapePathLength], xB[EscapePathLength], yB[EscapePathLength];
    ChooseEscapePrefixes(kA, xA, yA, kB, xB, yB);
    if (kA < 1 || kB < 1) return;
    int numMiddle = 0;
    int xM[2], yM[2];
    ConnectPrefixes(firstSide, kA, xA, yA, secondSide, kB, xB, yB, numMiddle, xM, yM);

    Polyline route;
    route.Add(firstPortX, firstPortY);
    route.Add(firstExitX, firstExitY);
    for (int i = 0; i < kA; ++i) route.Add(xA[i], yA[i]);
    for (int i = 0; i < numMiddle; ++i) route.Add(xM[i], yM[i]);
    for (int i = kB - 1; i >= 0; --i) route.Add(xB[i], yB[i]);
    route.Add(secondExitX, secondExitY);
    route.Add(secondPortX, secondPortY);
    if (!route.IsOrthogonal()) return;
    route.RemoveRedundantPoints();
    for (int i = 0; i < route.count; ++i) {
        x[i] = route.x[i];
        y[i] = route.y[i];
    }
    numPts = route.count;
}

// ---- Candidate search --------------------------------------------------------------

void CPfdQuickRoute::GenEscapePathNext(int which, int& count, int* x, int* y) {
    GenEscapePath(which, 1, count, x, y);
}

void CPfdQuickRoute::GenEscapePathPrev(int which, int& count, int* x, int* y) {
    GenEscapePath(which, 3, count, x, y);
}

// Out one clearance from the exit point, then to the corner of the grown box
// where the port's side meets the side `turn` steps further round (1 next, 3
// previous), then along that side to its other corner.
void CPfdQuickRoute::GenEscapePath(int which, int turn, int& count, int* x, int* y) {
    PortFields f = Port(which);
    count = 0;
    if (!IsDirection(f.side)) return;
    const int grown[4] = {f.blkLoX - clearance, f.blkLoY - clearance, f.blkHiX + clearance,
                          f.blkHiY + clearance};
    const int s = f.side;
    const int toward = (s + turn) & 3;
    const int beyond = (s + 2) & 3;
    int p[2] = {f.exitX, f.exitY};
    p[AxisOf(s)] = grown[s];
    x[0] = p[0];
    y[0] = p[1];
    p[AxisOf(toward)] = grown[toward];
    x[1] = p[0];
    y[1] = p[1];
    p[AxisOf(s)] = grown[beyond];
    x[2] = p[0];
    y[2] = p[1];
    count = EscapePathLength;
}

void CPfdQuickRoute::ChooseEscapePrefixes(int& kA, int* xA, int* yA, int& kB, int* xB, int* yB) {
    // paths[port][0] turns to the next side, paths[port][1] to the previous.
    int num[2][2];
    int px[2][2][EscapePathLength];
    int py[2][2][EscapePathLength];
    for (int which = 0; which < 2; ++which) {
        GenEscapePathNext(which, num[which][0], px[which][0], py[which][0]);
        GenEscapePathPrev(which, num[which][1], px[which][1], py[which][1]);
    }
    int bestBends = 20;
    long long bestLength = LLONG_MAX;
    int chosenA = -1;
    int chosenB = -1;
    kA = kB = 0;
    for (int combination = 0; combination < 4; ++combination) {
        const int a = combination / 2;
        const int b = combination % 2;
        int pairA = 0;
        int pairB = 0;
        int bends = 0;
        long long length = 0;
        if (!BestPrefixPair(num[0][a], px[0][a], py[0][a], num[1][b], px[1][b], py[1][b], pairA, pairB, bends,
                            length))
            continue;
        if (!Improves(bends, length, bestBends, bestLength)) continue;
        bestBends = bends;
        bestLength = length;
        chosenA = a;
        chosenB = b;
        kA = pairA;
        kB = pairB;
    }
    if (chosenA < 0) return;
    for (int i = 0; i < kA; ++i) {
        xA[i] = px[0][chosenA][i];
        yA[i] = py[0][chosenA][i];
    }
    for (int i = 0; i < kB; ++i) {
        xB[i] = px[1][chosenB][i];
        yB[i] = py[1][chosenB][i];
    }
}

int CPfdQuickRoute::BestPrefixPair(int numP, const int* xP, const int* yP, int numQ, const int* xQ,
                                   const int* yQ, int& kA, int& kB, int& bends, long long& length) {
    // Few points first; a pair more than one point longer than the first
    // compatible pair is not looked at.
    static const int order[9][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 1}, {2, 3}, {3, 2}, {3, 3}};
    int bestBends = 10;
    long long bestLength = LLONG_MAX;
    int firstTotal = -1;
    for (const int* pair : order) {
        const int a = pair[0];
        const int b = pair[1];
        if (firstTotal >= 0 && a + b > firstTotal + 1) break;
        if (a > numP || b > numQ) continue;
        if (!PrefixEndsCompatible(xP[a - 1], yP[a - 1], xQ[b - 1], yQ[b - 1])) continue;
        const int dirA = LastSegDirection(firstSide, a, xP, yP);
        const int dirB = LastSegDirection(secondSide, b, xQ, yQ);
        const long long pairLength = PrefixJoinLength(a, xP, yP, b, xQ, yQ);
        const int pairBends = PrefixJoinBends(a, dirA, b, dirB);
        if (firstTotal < 0) firstTotal = a + b;
        if (!Improves(pairBends, pairLength, bestBends, bestLength)) continue;
        bestBends = pairBends;
        bestLength = pairLength;
        kA = a;
        kB = b;
    }
    if (firstTotal < 0) return 0;
    bends = bestBends;
    length = bestLength;
    return 1;
}

int CPfdQuickRoute::PrefixEndsCompatible(int ax, int ay, int bx, int by) {
    for (int which = 0; which < 2; ++which) {
        int axRegion, ayRegion, bxRegion, byRegion;
        PointRegion(ax, ay, which, axRegion, ayRegion);
        PointRegion(bx, by, which, bxRegion, byRegion);
        const int sameX = axRegion == bxRegion && axRegion != SideNone;
        const int sameY = ayRegion == byRegion && ayRegion != SideNone;
        if (!sameX && !sameY) return 0;
    }
    return 1;
}

void CPfdQuickRoute::PointRegion(int x, int y, int which, int& xRegion, int& yRegion) {
    PortFields f = Port(which);
    xRegion = Region(x, f.blkLoX, f.blkHiX, SideLoX);
    yRegion = Region(y, f.blkLoY, f.blkHiY, SideLoY);
}

long long CPfdQuickRoute::PrefixJoinLength(int kA, const int* xA, const int* yA, int kB, const int* xB,
                                           const int* yB) {
    if (kA < 1 || kB < 1) return 0;
    const long long join = pfd::AbsDiff(xA[kA - 1], xB[kB - 1]) + pfd::AbsDiff(yA[kA - 1], yB[kB - 1]);
    return PrefixLength(kA, xA, yA) + join + PrefixLength(kB, xB, yB);
}

int CPfdQuickRoute::PrefixJoinBends(int kA, int dirA, int kB, int dirB) {
    if (kA < 1 || kB < 1) return 0;
    return ArePerpendicular(dirA, dirB) ? kA + kB - 1 : kA + kB;
}

void CPfdQuickRoute::ConnectPrefixes(int firstSideCode, int kA, const int* xA, const int* yA,
                                     int secondSideCode, int kB, const int* xB, const int* yB, int& count,
                                     int* xM, int* yM) {
    count = 0;
    if (kA < 1 || kB < 1) return;
    const int ax = xA[kA - 1];
    const int ay = yA[kA - 1];
    const int bx = xB[kB - 1];
    const int by = yB[kB - 1];
    const int dirA = LastSegDirection(firstSideCode, kA, xA, yA);
    const int dirB = LastSegDirection(secondSideCode, kB, xB, yB);
    if (ArePerpendicular(dirA, dirB)) {
        if (ConnectOneCorner(ax, ay, dirA, bx, by, dirB, xM, yM)) count = 1;
    } else if (AreOpposite(dirA, dirB)) {
        if (ConnectTwoCorners(ax, ay, dirA, bx, by, dirB, xM, yM)) count = 2;
    } else if (dirA == dirB) {
        if (ConnectAround(ax, ay, dirA, bx, by, dirB, xM, yM)) count = 1;
    }
}

int CPfdQuickRoute::ConnectOneCorner(int ax, int ay, int dirA, int bx, int by, int dirB, int* xM, int* yM) {
    const Point first = {bx, ay};
    const Point second = {ax, by};
    const Point candidates[2][2] = {{first, first}, {second, second}};
    return FirstFittingJoin(candidates, 2, 1, Point{ax, ay}, dirA, Point{bx, by}, dirB, xM, yM);
}

int CPfdQuickRoute::ConnectTwoCorners(int ax, int ay, int dirA, int bx, int by, int dirB, int* xM, int* yM) {
    const int mx = static_cast<int>((static_cast<long long>(ax) + bx) / 2);
    const int my = static_cast<int>((static_cast<long long>(ay) + by) / 2);
    const Point candidates[2][2] = {{{mx, ay}, {mx, by}}, {{ax, my}, {bx, my}}};
    return FirstFittingJoin(candidates, 2, 2, Point{ax, ay}, dirA, Point{bx, by}, dirB, xM, yM);
}

// The corner takes, on the common direction's axis, the coordinate of the end
// that reaches further that way, and the other end's other coordinate.
int CPfdQuickRoute::ConnectAround(int ax, int ay, int dirA, int bx, int by, int dirB, int* xM, int* yM) {
    if (!IsDirection(dirA) || dirA != dirB) return 0;
    const int a[2] = {ax, ay};
    const int b[2] = {bx, by};
    const int axis = AxisOf(dirA);
    const int other = 1 - axis;
    const int aFurther = IsLowSide(dirA) ? a[axis] < b[axis] : a[axis] > b[axis];
    int corner[2];
    corner[axis] = aFurther ? a[axis] : b[axis];
    corner[other] = aFurther ? b[other] : a[other];
    xM[0] = corner[0];
    yM[0] = corner[1];
    return 1;
}

int CPfdQuickRoute::SegDirection(int px, int py, int qx, int qy) {
    const long long dx = static_cast<long long>(qx) - px;
    const long long dy = static_cast<long long>(qy) - py;
    const long long absX = dx < 0 ? -dx : dx;
    const long long absY = dy < 0 ? -dy : dy;
    if (absX > absY) return dx < 0 ? SideLoX : SideHiX;
    return dy < 0 ? SideLoY : SideHiY;
}

int CPfdQuickRoute::LastSegDirection(int dflt, int k, const int* x, const int* y) {
    if (k < 2) return dflt;
    return SegDirection(x[k - 2], y[k - 2], x[k - 1], y[k - 1]);
}
