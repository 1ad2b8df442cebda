// The placement search of a group: a comb that sweeps along the target's row
// in both directions, probes up and down at every blocked column, jumps over
// obstacles, and keeps the clear centre nearest to the target.
#include <algorithm>
#include <climits>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdBlockTests.h"
#include "internal/PfdMath.h"
#include "internal/PfdTable.h"
#include "placement/PfdProfileAccess.h"

using pfd::Axis;
using pfd::BlockBound;
using pfd::Box;
using pfd::ClampToInt;
using pfd::End;

namespace {

// Which way a sweep, a probe or a clearance test goes: up, or down.  A
// clearance test that goes up walks the high profile from the new block's low
// edge; one that goes down walks the low profile from its high edge.
enum class Dir { Up, Down };
// A sweep along a row, or a probe along a column.
enum class Walk { Sweep, Probe };

// The profile a clearance test walks.
End WalkedEnd(Dir dir) { return dir == Dir::Up ? End::High : End::Low; }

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

// The profile walked by the clearance test on one axis, going up (judging the
// blocks reaching past the new block's low edge) or down, as an index 0..3.
int WalkKind(Axis axis, Dir dir) { return (axis == Axis::X ? 0 : 2) + (dir == Dir::Up ? 0 : 1); }

// One placement search: the group with its view of the block table, whether
// it gave up, and, per walk, what lies beyond each profile position, built
// from the records as they stand when the search starts (nothing changes them
// until it ends).
//
// How far a sweep or probe may go.  With a divisor from 0 to 64 and profiles
// in the order of their bounds, the overlap at each blocked position is the
// distance to the far bound of one block, which the steps shrink by overlap /
// divisor (at least 1) until that block is passed: within 1245 steps for any
// distance below 2^32.  Every probe jump clears at least one block for good.
// So on n blocks a sweep visits fewer than 4096 (n + 1) positions and a probe
// makes fewer than 2 (n + 2) clearance tests.  One that gets that far crawls a unit at a time (a divisor
// below 0 or above 64, profiles out of order, a start outside the group) and
// gives up, and the whole search with it.
class Search {
public:
    explicit Search(CPfdGroup& group) : g(group), t(pfd::BindBlockList(group)) {
        const long long n = group.numBlocks > 0 ? group.numBlocks : 0;
        sweepLimit = 4096 * (n + 1);
        probeLimit = 2 * (n + 2);
        for (int*& b : beyond) b = nullptr;
        for (bool& b : built) b = false;
    }
    ~Search() {
        for (int* b : beyond) delete[] b;
    }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // Whether a sweep (probe) that has made `tests` clearance tests may make
    // another; once one may not, the search has given up.
    bool MayGoOn(Walk walk, long long tests) {
        if (tests >= (walk == Walk::Sweep ? sweepLimit : probeLimit)) gaveUp = true;
        return !gaveUp;
    }
    bool GaveUp() const { return gaveUp; }

    // For the walk of the given kind, entry p bounds every block at positions
    // p onward in the walk's direction (see BeyondValue).  Built on first use;
    // null when memory ran out, and the walks then go to the end.
    const int* Beyond(Axis axis, Dir dir);

    CPfdGroup& g;
    pfd::BlockTable t;

private:
    long long sweepLimit, probeLimit;
    bool gaveUp = false;
    int* beyond[4];
    bool built[4];
};

// What one block contributes to the bound beyond its position: for a walk up
// the high profile, the lesser of its low bound and centre; for a walk down
// the low profile, the greater of its high bound and centre.  An entry that
// names no block never infringes and bounds nothing.
int BeyondValue(const CPfdBlock* b, Axis axis, Dir dir) {
    if (b == nullptr) return dir == Dir::Up ? INT_MAX : INT_MIN;
    const int centre = axis == Axis::X ? b->centerX : b->centerY;
    return dir == Dir::Up ? pfd::Min(BlockBound(*b, axis, End::Low, Box::Outer), centre)
                          : pfd::Max(BlockBound(*b, axis, End::High, Box::Outer), centre);
}

// True when a walk may stop at a position whose bound beyond is `beyond`: the
// new block (centre +- half, half >= 0) infringes no block from there on.
// Past the high edge a block is clear when its low bound reaches the edge and
// its centre lies at or above the new centre; past the low edge when its high
// bound and centre lie strictly below the edge.
bool NothingBeyond(int beyond, Dir dir, long long centre, long long half) {
    if (half < 0) return false;
    return dir == Dir::Up ? beyond >= centre + half : beyond < centre - half;
}

const int* Search::Beyond(Axis axis, Dir dir) {
    const int kind = WalkKind(axis, dir);
    if (built[kind]) return beyond[kind];
    built[kind] = true;
    const int n = g.numBlocks;
    const int* profile = pfd::Profile(g, axis, WalkedEnd(dir));
    int* b = profile != nullptr ? pfd::NewArray<int>(n) : nullptr;
    if (b == nullptr) return nullptr;
    const bool up = dir == Dir::Up;
    int acc = BeyondValue(nullptr, axis, dir);
    for (int i = 0; i < n; ++i) {
        const int p = up ? n - 1 - i : i;
        const int v = BeyondValue(t.At(profile[p]), axis, dir);
        acc = up ? pfd::Min(acc, v) : pfd::Max(acc, v);
        b[p] = acc;
    }
    beyond[kind] = b;
    return b;
}

// The clearance test on one axis.  Up judges the blocks reaching above the
// new block's low edge (walking the high profile up from the first bound
// above the edge); Down the blocks reaching below its high edge (walking the
// low profile down).  overlap = how far the edge must move to clear them.
// Within a search the walk stops where nothing beyond can infringe.
int ClearForNewBlock(CPfdGroup& g, Search* search, Axis axis, Dir dir, int x, int y, int width, int height,
                     int& overlap) {
    if (g.numBlocks < 1 || g.drawing == nullptr) return 1;
    pfd::PublishBlockList(g);
    pfd::BlockTable t = pfd::BindBlockList(g);
    // The drawing's NewDimensInfringeUponBlock on each block, with its sums
    // made once.
    const long long halfW = width / 2 + static_cast<long long>(g.shellThickness);
    const long long halfH = height / 2 + static_cast<long long>(g.shellThickness);
    const bool isX = axis == Axis::X;
    const bool up = dir == Dir::Up;
    long long centre = isX ? x : y;
    long long half = isX ? halfW : halfH;
    long long lo = isX ? g.loX : g.loY, hi = isX ? g.hiX : g.hiY;
    int edge = ClampToInt(up ? std::max(lo, centre - half) : std::min(hi - 1, centre + half));
    int first = up ? g.IndNextHighestBlkId(edge, isX, 0, 0) : g.IndNextLowestBlkId(edge, isX, 1, 0);
    const int* profile = pfd::Profile(g, axis, WalkedEnd(dir));
    const int* beyond = search != nullptr ? search->Beyond(axis, dir) : nullptr;
    int clear = 1;
    long long most = 0;
    for (int p = first; first >= 0 && p >= 0 && p < g.numBlocks; p += up ? 1 : -1) {
        if (beyond != nullptr && NothingBeyond(beyond[p], dir, centre, half)) break;
        const CPfdBlock* b = t.At(profile[p]);
        if (b == nullptr || !pfd::InfringesOuterBox(*b, x, y, halfW, halfH)) continue;
        clear = 0;
        long long far = BlockBound(*b, axis, WalkedEnd(dir), Box::Outer);
        long long reach = up ? far - edge : edge - far;
        if (reach > most) most = reach;
    }
    overlap = ClampToInt(most);
    return clear;
}

// A probe along the column x: jumps over each obstacle by its whole overlap
// until a clear position, the group's bound or the best distance stops it.
int Probe(Search& s, Dir dir, int x, int y, int width, int height) {
    CPfdGroup& g = s.g;
    const bool up = dir == Dir::Up;
    long long at = y;
    for (long long tests = 0;; ++tests) {
        int cy = static_cast<int>(at);
        int overlap = 0;
        if (!s.MayGoOn(Walk::Probe, tests)) return 0;
        if (ClearForNewBlock(g, &s, Axis::Y, dir, x, cy, width, height, overlap))
            return g.SaveBestSolution(x, cy);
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
int Sweep(Search& s, Dir dir, int x, int y, int width, int height) {
    CPfdGroup& g = s.g;
    const bool up = dir == Dir::Up;
    int found = 0;
    long long at = x;
    for (long long tests = 0;; ++tests) {
        int cx = static_cast<int>(at);
        int overlap = 0;
        if (!s.MayGoOn(Walk::Sweep, tests)) return found;
        if (ClearForNewBlock(g, &s, Axis::X, dir, cx, y, width, height, overlap))
            return g.SaveBestSolution(cx, y) ? 1 : found;
        if (up ? cx > g.maxPlaceX : cx < g.minPlaceX) return found;
        if (g.TooFarForSolution(cx, y)) return found;
        int above = Probe(s, Dir::Up, cx, ClampToInt(y + 1LL), width, height);
        int below = Probe(s, Dir::Down, cx, ClampToInt(y - 1LL), width, height);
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

// A sweep or probe started from outside a search: a search of its own; 0
// when it gave up.
int RunAlone(CPfdGroup& g, Walk walk, Dir dir, int x, int y, int width, int height) {
    Search s(g);
    int found = walk == Walk::Sweep ? Sweep(s, dir, x, y, width, height) : Probe(s, dir, x, y, width, height);
    return s.GaveUp() ? 0 : found;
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
    Search search(*this);
    int up = Sweep(search, Dir::Up, placeX, placeY, width, height);
    int down = Sweep(search, Dir::Down, placeX, placeY, width, height);
    if ((up || down) && !search.GaveUp()) {
        placeX = ClampToInt(static_cast<long long>(placeX) + bestOffsetX);
        placeY = ClampToInt(static_cast<long long>(placeY) + bestOffsetY);
        return 1;
    }
    // Failed as a search that found nothing: a search that gave up may have
    // saved a candidate on its way.
    bestOffsetX = hiX;
    bestOffsetY = hiY;
    placeX = placeY = -1;
    return 0;
}

int CPfdGroup::UpX(int x, int y, int width, int height) {
    return RunAlone(*this, Walk::Sweep, Dir::Up, x, y, width, height);
}
int CPfdGroup::DownX(int x, int y, int width, int height) {
    return RunAlone(*this, Walk::Sweep, Dir::Down, x, y, width, height);
}
int CPfdGroup::UpY(int x, int y, int width, int height) {
    return RunAlone(*this, Walk::Probe, Dir::Up, x, y, width, height);
}
int CPfdGroup::DownY(int x, int y, int width, int height) {
    return RunAlone(*this, Walk::Probe, Dir::Down, x, y, width, height);
}

// The clearance tests alone walk to the end of their profile: building what
// lies beyond each position costs as much as that walk.
int CPfdGroup::HighXsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, nullptr, Axis::X, Dir::Up, x, y, width, height, overlap);
}
int CPfdGroup::LowXsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, nullptr, Axis::X, Dir::Down, x, y, width, height, overlap);
}
int CPfdGroup::HighYsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, nullptr, Axis::Y, Dir::Up, x, y, width, height, overlap);
}
int CPfdGroup::LowYsClearForNewBlock(int x, int y, int width, int height, int& overlap) {
    return ClearForNewBlock(*this, nullptr, Axis::Y, Dir::Down, x, y, width, height, overlap);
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
