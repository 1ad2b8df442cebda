// The placement search of a group: a comb that sweeps along the target's row
// in both directions, probes up and down at every blocked column, jumps over
// obstacles, and keeps the clear centre nearest to the target.
#include <algorithm>
#include <climits>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdBlockReach.h"
#include "internal/PfdMath.h"
#include "placement/PfdProfileAccess.h"

using pfd::BlockBound;
using pfd::ClampToInt;

namespace {

bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// Squared length of an offset.  Each square fits 64 unsigned bits; their sum
// saturates, which only matters for offsets beyond any drawing's size.
unsigned long long SquaredLength(long long dx, long long dy) {
    unsigned long long ax = static_cast<unsigned long long>(dx < 0 ? -dx : dx);
    unsigned long long ay = static_cast<unsigned long long>(dy < 0 ? -dy : dy);
    unsigned long long sx = ax * ax, sy = ay * ay;
    return sx > ULLONG_MAX - sy ? ULLONG_MAX : sx + sy;
}

unsigned long long DistanceFromTarget(const CPfdGroup& g, int x, int y) {
    return SquaredLength(static_cast<long long>(x) - g.placeX, static_cast<long long>(y) - g.placeY);
}

unsigned long long BestDistance(const CPfdGroup& g) { return SquaredLength(g.bestOffsetX, g.bestOffsetY); }

// True when a clearance walk may stop at block b: in a profile known to be
// sorted by the bound the walk meets, when b lies beyond the new block's far
// edge (centre +- half) by more than any block reaches, so does every later
// block, and none of them can infringe.  Beyond the high edge a block is clear when
// its low bound reaches the edge and its centre lies at or above the new
// centre; beyond the low edge when its high bound and centre lie strictly
// below the edge.  The walk then answers as if it had gone to the end.
bool BeyondReach(const CPfdBlock& b, bool isX, bool highs, long long centre, long long half) {
    if (half < 0) return false;
    const pfd::BlockReach& reach = pfd::widestBlockReach;
    const int a = isX ? 0 : 1;
    if (highs) return BlockBound(b, isX, false, false) - reach.lowSide[a] >= centre + half;
    return BlockBound(b, isX, true, false) + reach.highSide[a] < centre - half;
}

// The clearance test on one axis.  `highs` judges the blocks reaching above
// the new block's low edge (walking the high profile up from the first bound
// above the edge); otherwise the blocks reaching below its high edge (walking
// the low profile down).  overlap = how far the edge must move to clear them.
int ClearForNewBlock(CPfdGroup& g, bool isX, bool highs, int x, int y, int width, int height, int& overlap) {
    if (g.numBlocks < 1 || g.drawing == nullptr) return 1;
    pfd::BlockTable t = pfd::BindBlockList(g);
    long long centre = isX ? x : y;
    long long half = (isX ? width : height) / 2 + static_cast<long long>(g.shellThickness);
    long long lo = isX ? g.loX : g.loY, hi = isX ? g.hiX : g.hiY;
    int edge = ClampToInt(highs ? std::max(lo, centre - half) : std::min(hi - 1, centre + half));
    int first = highs ? g.IndNextHighestBlkId(edge, isX, 0, 0) : g.IndNextLowestBlkId(edge, isX, 1, 0);
    const int* profile = pfd::Profile(g, isX, !highs);
    const bool mayStop = pfd::ProfileKnownSorted(g, isX, !highs);
    int clear = 1;
    long long most = 0;
    for (int p = first; first >= 0 && p >= 0 && p < g.numBlocks; p += highs ? 1 : -1) {
        const CPfdBlock* b = t.At(profile[p]);
        if (b == nullptr) continue;
        if (mayStop && BeyondReach(*b, isX, highs, centre, half)) break;
        if (!g.drawing->NewDimensInfringeUponBlock(profile[p], x, y, width, height, g.shellThickness))
            continue;
        clear = 0;
        long long far = BlockBound(*b, isX, !highs, false);
        long long reach = highs ? far - edge : edge - far;
        if (reach > most) most = reach;
    }
    overlap = ClampToInt(most);
    return clear;
}

int ClearOnX(CPfdGroup& g, bool up, int x, int y, int w, int h, int& overlap) {
    return up ? g.HighXsClearForNewBlock(x, y, w, h, overlap) : g.LowXsClearForNewBlock(x, y, w, h, overlap);
}

int ClearOnY(CPfdGroup& g, bool up, int x, int y, int w, int h, int& overlap) {
    return up ? g.HighYsClearForNewBlock(x, y, w, h, overlap) : g.LowYsClearForNewBlock(x, y, w, h, overlap);
}

// A probe along the column x: jumps over each obstacle by its whole overlap
// until a clear position, the group's bound or the best distance stops it.
int Probe(CPfdGroup& g, bool up, int x, int y, int width, int height) {
    long long at = y;
    for (;;) {
        int cy = static_cast<int>(at);
        int overlap = 0;
        if (ClearOnY(g, up, x, cy, width, height, overlap)) return g.SaveBestSolution(x, cy);
        if (up ? cy > g.maxPlaceY : cy < g.minPlaceY) return 0;
        if (g.TooFarForSolution(x, cy)) return 0;
        // A sorted profile always yields an overlap of at least 1; one that a
        // host reordered by hand must still not stall the probe.
        at += up ? pfd::Max(overlap, 1) : -pfd::Max(overlap, 1);
        if (!FitsInt(at)) return 0;
    }
}

// A sweep along the row y: at each blocked position it probes the column up
// and then down, and steps by a fraction of the overlap (at least 1).
int Sweep(CPfdGroup& g, bool up, int x, int y, int width, int height) {
    int found = 0;
    long long at = x;
    for (;;) {
        int cx = static_cast<int>(at);
        int overlap = 0;
        if (ClearOnX(g, up, cx, y, width, height, overlap)) return g.SaveBestSolution(cx, y) ? 1 : found;
        if (up ? cx > g.maxPlaceX : cx < g.minPlaceX) return found;
        if (g.TooFarForSolution(cx, y)) return found;
        int above = g.UpY(cx, ClampToInt(y + 1LL), width, height);
        int below = g.DownY(cx, ClampToInt(y - 1LL), width, height);
        if (above || below) found = 1;
        // A negative divisor gives a step below 2, hence 1; a divisor of 0,
        // which cannot divide, counts as 1.
        int divisor = CPfdGroup::searchStepDivisor;
        int step = divisor != 0 ? overlap / divisor : overlap;
        if (step <= 1) step = 1;
        at += up ? step : -step;
        if (!FitsInt(at)) return found;
    }
}

}  // namespace

int CPfdGroup::PlaceBlock(int x, int y, int width, int height) {
    long long s = shellThickness;
    long long halfW = width / 2 + s, halfH = height / 2 + s;
    maxPlaceX = ClampToInt(hiX - halfW);
    minPlaceX = ClampToInt(loX + halfW);
    maxPlaceY = ClampToInt(hiY - halfH);
    minPlaceY = ClampToInt(loY + halfH);
    // Limited above first, then below: a block too wide for the group is
    // targeted at the smallest centre.
    placeX = pfd::Max(pfd::Min(x, maxPlaceX), minPlaceX);
    placeY = pfd::Max(pfd::Min(y, maxPlaceY), minPlaceY);
    bestOffsetX = hiX;
    bestOffsetY = hiY;
    int up = UpX(placeX, placeY, width, height);
    int down = DownX(placeX, placeY, width, height);
    if (up || down) {
        placeX = ClampToInt(static_cast<long long>(placeX) + bestOffsetX);
        placeY = ClampToInt(static_cast<long long>(placeY) + bestOffsetY);
        return 1;
    }
    placeX = placeY = -1;
    return 0;
}

int CPfdGroup::UpX(int x, int y, int width, int height) { return Sweep(*this, true, x, y, width, height); }
int CPfdGroup::DownX(int x, int y, int width, int height) { return Sweep(*this, false, x, y, width, height); }
int CPfdGroup::UpY(int x, int y, int width, int height) { return Probe(*this, true, x, y, width, height); }
int CPfdGroup::DownY(int x, int y, int width, int height) { return Probe(*this, false, x, y, width, height); }

int CPfdGroup::HighXsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, true, true, x, y, width, height, overlap);
}
int CPfdGroup::LowXsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, true, false, x, y, width, height, overlap);
}
int CPfdGroup::HighYsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, false, true, x, y, width, height, overlap);
}
int CPfdGroup::LowYsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, false, false, x, y, width, height, overlap);
}

int CPfdGroup::TooFarForSolution(int x, int y) {
    return DistanceFromTarget(*this, x, y) >= BestDistance(*this) ? 1 : 0;
}

int CPfdGroup::SaveBestSolution(int x, int y) {
    if (DistanceFromTarget(*this, x, y) >= BestDistance(*this)) return 0;
    long long dx = static_cast<long long>(x) - placeX, dy = static_cast<long long>(y) - placeY;
    if (!FitsInt(dx) || !FitsInt(dy)) return 0;  // an offset the record cannot hold
    bestOffsetX = static_cast<int>(dx);
    bestOffsetY = static_cast<int>(dy);
    return 1;
}
