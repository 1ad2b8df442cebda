// Occupancy and neighbour queries of a group: bisections in the profiles,
// point tests, and the scans that find the block under a point.
#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "placement/PfdProfileAccess.h"

using pfd::Axis;
using pfd::BlockBound;
using pfd::BlockTable;
using pfd::Box;
using pfd::End;

namespace {

// One profile read as a sequence of bounds: position -> bound of the block
// there.  A position or entry outside the tables reads 0.
struct ProfileBounds {
    const int* profile;
    int num;
    BlockTable t;
    Axis axis;
    End end;
    Box box;

    ProfileBounds(CPfdGroup& g, Axis profileAxis, End profileEnd, Box boundBox)
        : profile(pfd::Profile(g, profileAxis, profileEnd)),
          num(g.numBlocks),
          t(pfd::BindBlockList(g)),
          axis(profileAxis),
          end(profileEnd),
          box(boundBox) {
        if (profile == nullptr) num = 0;
    }
    int Block(int pos) const { return pos >= 0 && pos < num ? profile[pos] : -1; }
    int operator()(int pos) const {
        const CPfdBlock* b = t.At(Block(pos));
        return b != nullptr ? BlockBound(*b, axis, end, box) : 0;
    }
};

// The profile searches keep their own bisections rather than one search on
// std::partition_point: a profile can stand out of order (MoveBlock does not
// re-sort, a host may write block bounds, and inner bounds of blocks with
// different shells need not follow the outer order), and there the order of
// the probes decides the answer each search has always given.
int NextHighest(const ProfileBounds& b, int value) {
    int n = b.num;
    if (n == 0 || b(n - 1) <= value) return -1;
    if (b(0) > value) return 0;
    int lo = 0, hi = n - 1, mid = (lo + hi) / 2;
    for (;;) {
        if (hi == lo + 1) return hi;
        if (b(mid) > value)
            hi = mid;
        else
            lo = mid;
        mid = (lo + hi) / 2;
    }
}

int NextLowest(const ProfileBounds& b, int value) {
    int n = b.num;
    if (n == 0 || b(0) >= value) return -1;
    if (b(n - 1) < value) return n - 1;
    int lo = 0, hi = n - 1, mid = (lo + hi) / 2;
    for (;;) {
        if (hi == lo + 1) return lo;
        if (b(mid) < value)
            lo = mid;
        else
            hi = mid;
        mid = (lo + hi) / 2;
    }
}

// The recursive searches within positions lo..hi.  Each call narrows the range
// strictly, so the depth is logarithmic.
int RangeHighest(const ProfileBounds& b, int value, int lo, int hi) {
    if (value >= b(hi)) return -1;
    if (value < b(lo) || lo == hi) return lo;
    if (value >= b((lo + hi) / 2)) return RangeHighest(b, value, (lo + hi + 1) / 2, hi);
    return RangeHighest(b, value, lo, (lo + hi + 1) / 2);
}

int RangeLowest(const ProfileBounds& b, int value, int lo, int hi) {
    if (b(lo) >= value) return -1;
    if (b(hi) < value || lo == hi) return hi;
    if (b((lo + hi + 1) / 2) >= value) return RangeLowest(b, value, lo, (lo + hi) / 2);
    return RangeLowest(b, value, (lo + hi) / 2, hi);
}

// Which of the two range searches: the first position above the value, or the
// last one below it.
enum class Next { Highest, Lowest };

int RangeSearch(CPfdGroup& g, Next next, Axis axis, End end, int value, int lo, int hi) {
    ProfileBounds b(g, axis, end, Box::Outer);
    if (lo < 0 || hi >= b.num || lo > hi) return -1;
    return next == Next::Highest ? RangeHighest(b, value, lo, hi) : RangeLowest(b, value, lo, hi);
}

int PointInBox(const CPfdBlock* b, int x, int y, Box box) {
    if (b == nullptr) return 0;
    bool inX = BlockBound(*b, Axis::X, End::Low, box) <= x && x <= BlockBound(*b, Axis::X, End::High, box);
    bool inY = BlockBound(*b, Axis::Y, End::Low, box) <= y && y <= BlockBound(*b, Axis::Y, End::High, box);
    return inX && inY ? 1 : 0;
}

// Walks a profile from start (down the low profiles, up the high ones) and
// returns the first block whose outer box holds (x, y); stops once the bound
// lies further from the point than any block of the group is wide.
int ScanForOccupier(CPfdGroup& g, Axis axis, End end, int x, int y, int start) {
    pfd::PublishBlockList(g);
    ProfileBounds b(g, axis, end, Box::Outer);
    const bool isX = axis == Axis::X;
    const bool isLow = end == End::Low;
    if (start < 0 || start >= b.num) return -1;
    long long coord = isX ? x : y;
    // The stored outer width starts at twice the shell, below the outer width
    // of a block that never raised the maximum width (up to that width plus
    // twice the shell); the larger of the two never stops short of a block.
    long long maxWidth = isX ? g.xMaxOuterWidth : g.yMaxOuterWidth;
    long long widest = (isX ? g.xMaxWidth : g.yMaxWidth) + 2LL * g.shellThickness;
    if (widest > maxWidth) maxWidth = widest;
    int step = isLow ? -1 : 1;
    for (int p = start; p >= 0 && p < b.num; p += step) {
        long long bound = b(p);
        if ((isLow ? coord - bound : bound - coord) > maxWidth) return -1;
        if (PointInBox(b.t.At(b.Block(p)), x, y, Box::Outer)) return b.Block(p);
    }
    return -1;
}

}  // namespace

int CPfdGroup::GetBlockBoundaryValue(int pos, int isX, int isLow, int isInner) {
    return ProfileBounds(*this, pfd::AxisOf(isX), pfd::EndOf(isLow), pfd::BoxOf(isInner))(pos);
}

int CPfdGroup::IndNextHighestBlkId(int value, int isX, int isLow, int isInner) {
    return NextHighest(ProfileBounds(*this, pfd::AxisOf(isX), pfd::EndOf(isLow), pfd::BoxOf(isInner)), value);
}

int CPfdGroup::IndNextLowestBlkId(int value, int isX, int isLow, int isInner) {
    return NextLowest(ProfileBounds(*this, pfd::AxisOf(isX), pfd::EndOf(isLow), pfd::BoxOf(isInner)), value);
}

int CPfdGroup::IndNextHighestLowXBlkIdInner(int v) { return IndNextHighestBlkId(v, 1, 1, 1); }
int CPfdGroup::IndNextLowestLowXBlkIdInner(int v) { return IndNextLowestBlkId(v, 1, 1, 1); }
int CPfdGroup::IndNextHighestHighXBlkIdInner(int v) { return IndNextHighestBlkId(v, 1, 0, 1); }
int CPfdGroup::IndNextLowestHighXBlkIdInner(int v) { return IndNextLowestBlkId(v, 1, 0, 1); }
int CPfdGroup::IndNextHighestLowYBlkIdInner(int v) { return IndNextHighestBlkId(v, 0, 1, 1); }
int CPfdGroup::IndNextLowestLowYBlkIdInner(int v) { return IndNextLowestBlkId(v, 0, 1, 1); }
int CPfdGroup::IndNextHighestHighYBlkIdInner(int v) { return IndNextHighestBlkId(v, 0, 0, 1); }
int CPfdGroup::IndNextLowestHighYBlkIdInner(int v) { return IndNextLowestBlkId(v, 0, 0, 1); }
int CPfdGroup::IndNextHighestLowXBlkIdOuter(int v) { return IndNextHighestBlkId(v, 1, 1, 0); }
int CPfdGroup::IndNextLowestLowXBlkIdOuter(int v) { return IndNextLowestBlkId(v, 1, 1, 0); }
int CPfdGroup::IndNextHighestHighXBlkIdOuter(int v) { return IndNextHighestBlkId(v, 1, 0, 0); }
int CPfdGroup::IndNextLowestHighXBlkIdOuter(int v) { return IndNextLowestBlkId(v, 1, 0, 0); }
int CPfdGroup::IndNextHighestLowYBlkIdOuter(int v) { return IndNextHighestBlkId(v, 0, 1, 0); }
int CPfdGroup::IndNextLowestLowYBlkIdOuter(int v) { return IndNextLowestBlkId(v, 0, 1, 0); }
int CPfdGroup::IndNextHighestHighYBlkIdOuter(int v) { return IndNextHighestBlkId(v, 0, 0, 0); }
int CPfdGroup::IndNextLowestHighYBlkIdOuter(int v) { return IndNextLowestBlkId(v, 0, 0, 0); }

int CPfdGroup::IndNextHighestLowXBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Highest, Axis::X, End::Low, v, lo, hi);
}
int CPfdGroup::IndNextLowestLowXBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Lowest, Axis::X, End::Low, v, lo, hi);
}
int CPfdGroup::IndNextHighestHighXBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Highest, Axis::X, End::High, v, lo, hi);
}
int CPfdGroup::IndNextLowestHighXBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Lowest, Axis::X, End::High, v, lo, hi);
}
int CPfdGroup::IndNextHighestLowYBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Highest, Axis::Y, End::Low, v, lo, hi);
}
int CPfdGroup::IndNextLowestLowYBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Lowest, Axis::Y, End::Low, v, lo, hi);
}
int CPfdGroup::IndNextHighestHighYBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Highest, Axis::Y, End::High, v, lo, hi);
}
int CPfdGroup::IndNextLowestHighYBlkID(int v, int lo, int hi) {
    return RangeSearch(*this, Next::Lowest, Axis::Y, End::High, v, lo, hi);
}

int CPfdGroup::PointInBlkDomainInner(int blk, int x, int y) {
    return PointInBox(pfd::BindBlockList(*this).At(blk), x, y, Box::Inner);
}

int CPfdGroup::PointInBlkDomainOuter(int blk, int x, int y) {
    return PointInBox(pfd::BindBlockList(*this).At(blk), x, y, Box::Outer);
}

int CPfdGroup::GetIdOfOccupyingBlkOuter(int x, int y) {
    if (numBlocks < 1) return -1;
    pfd::PublishBlockList(*this);
    int c = IndNextLowestLowXBlkIdOuter(x);
    int d = IndNextHighestHighXBlkIdOuter(x);
    int e = IndNextLowestLowYBlkIdOuter(y);
    int f = IndNextHighestHighYBlkIdOuter(y);
    // Candidates per direction: blocks with outLoX < x, outHiX > x, and so on.
    int counts[4] = {c + 1, d < 0 ? 0 : numBlocks - d, e + 1, f < 0 ? 0 : numBlocks - f};
    int best = 0;
    for (int k = 1; k < 4; ++k)
        if (counts[k] < counts[best]) best = k;  // ties keep the earlier direction
    if (counts[best] < 1) return -1;
    switch (best) {
        case 0:
            return GetIdOccupyingBlkViaLoLoX(x, y, c);
        case 1:
            return GetIdOccupyingBlkViaHiHiX(x, y, d);
        case 2:
            return GetIdOccupyingBlkViaLoLoY(x, y, e);
        default:
            return GetIdOccupyingBlkViaHiHiY(x, y, f);
    }
}

int CPfdGroup::GetIdOccupyingBlkViaLoLoX(int x, int y, int start) {
    return ScanForOccupier(*this, Axis::X, End::Low, x, y, start);
}
int CPfdGroup::GetIdOccupyingBlkViaHiHiX(int x, int y, int start) {
    return ScanForOccupier(*this, Axis::X, End::High, x, y, start);
}
int CPfdGroup::GetIdOccupyingBlkViaLoLoY(int x, int y, int start) {
    return ScanForOccupier(*this, Axis::Y, End::Low, x, y, start);
}
int CPfdGroup::GetIdOccupyingBlkViaHiHiY(int x, int y, int start) {
    return ScanForOccupier(*this, Axis::Y, End::High, x, y, start);
}

void CPfdGroup::GetIdsOfOccupyingBlocksInner(int x, int y, int maxIds, int* ids, int& numIds) {
    ProfileBounds hiX(*this, Axis::X, End::High, Box::Inner);
    int p = NextHighest(hiX, x);
    if (p < 0) p = hiX.num;
    int found = 0;
    for (; ids != nullptr && found < maxIds && p < hiX.num; ++p) {
        if (static_cast<long long>(hiX(p)) - x > xMaxWidth) break;
        int blk = hiX.Block(p);
        if (PointInBox(hiX.t.At(blk), x, y, Box::Inner)) ids[found++] = blk;
    }
    numIds = found;
}

int CPfdGroup::BlkCenterOutOfRange(int x, int y, int width, int height, int shell) {
    // 64-bit sums: extreme sizes must not overflow.
    long long halfW = width / 2 + static_cast<long long>(shell);
    long long halfH = height / 2 + static_cast<long long>(shell);
    bool out = x - halfW < loX || y - halfH < loY || x + halfW > hiX - 1LL || y + halfH > hiY - 1LL;
    return out ? 1 : 0;
}

// ---- Drawing-level occupancy ------------------------------------------------------

int CPfdDrawing::GetIdOfOccupyingBlkOuter(int group, int x, int y, int& blk) {
    blk = group >= 0 && group < numGroups ? groupList[group].GetIdOfOccupyingBlkOuter(x, y) : -1;
    return blk != -1 ? 1 : 0;
}

int CPfdDrawing::GetIdOfOccupyingBlkOuter(int group, int x, int y, PfdAuxId& auxBlkId) {
    int blk = -1;
    if (!GetIdOfOccupyingBlkOuter(group, x, y, blk)) return 0;
    auxBlkId = blockList[blk].auxBlkId;
    return 1;
}
