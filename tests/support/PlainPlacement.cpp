/*
 * Models block placement and profile upkeep on plain vectors. PlainGroupOf copies a group's
 * bounds, widths and profiles. PlainInsert and PlainRemove return edited copies of a profile.
 * PlainOccupier finds a block whose outer box holds a point. PlainPlaceBlock runs a Search that
 * clamps the request into the group, sweeps x both ways, probes y up and down at each blocked x,
 * and keeps the clear position nearest the request. All lookups assume profiles sorted ascending
 * by their key.
 */
#include "PlainPlacement.h"

#include <algorithm>
#include <climits>

namespace pfdtest {

namespace {

int Key(const CPfdBlock& b, int k) {
    const int keys[4] = {b.outLoX, b.outHiX, b.outLoY, b.outHiY};
    return keys[k];
}

// Saturates to the int range so sums and differences computed in long long come back without
// wrapping.
int Clamp(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

// The two bisections of the profile searches, step by step, on any order.
int NextHighest(PlainBlocks t, const std::vector<int>& profile, int k, int value) {
    auto b = [&](int p) { return Key(t.list[profile[p]], k); };
    const int n = static_cast<int>(profile.size());
    // Returns the first position whose key exceeds value, or -1 if none does. For keys {2,5,5,9}
    // and value 5, lo and hi close in on 2 and 3, and the result is 3.
    if (n == 0 || b(n - 1) <= value) return -1;
    if (b(0) > value) return 0;
    int lo = 0, hi = n - 1, mid = (lo + hi) / 2;
    for (;;) {
        // Invariant: the key at lo is at most value and the key at hi exceeds it.
        if (hi == lo + 1) return hi;
        if (b(mid) > value)
            hi = mid;
        else
            lo = mid;
        mid = (lo + hi) / 2;
    }
}

int NextLowest(PlainBlocks t, const std::vector<int>& profile, int k, int value) {
    auto b = [&](int p) { return Key(t.list[profile[p]], k); };
    const int n = static_cast<int>(profile.size());
    // Returns the last position whose key is below value, or -1 if none is. For keys {2,5,5,9} and
    // value 5, the first halving sets hi to 1, and the result is 0.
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

// One placement request. gaveUp_ is set and never cleared, so a Search serves a single Place call.
class Search {
public:
    Search(PlainBlocks t, const PlainGroup& g, int width, int height, int divisor)
        : t_(t), g_(g), width_(width), height_(height), divisor_(divisor) {}

    PlainPlacement Place(int x, int y) {
        // The block's half size plus the group's shell. maxX_ to minY_ are the centre positions
        // that keep this padded box inside the group.
        const long long halfW = width_ / 2 + static_cast<long long>(g_.shell);
        const long long halfH = height_ / 2 + static_cast<long long>(g_.shell);
        maxX_ = Clamp(g_.hiX - halfW);
        minX_ = Clamp(g_.loX + halfW);
        maxY_ = Clamp(g_.hiY - halfH);
        minY_ = Clamp(g_.loY + halfH);
        // When minX_ exceeds maxX_, the outer max makes minX_ win.
        tx_ = std::max(std::min(x, maxX_), minX_);
        ty_ = std::max(std::min(y, maxY_), minY_);
        // bestX_ and bestY_ are offsets from the target. Seeding them with the group's high corner
        // means the first SaveBest must beat that distance.
        bestX_ = g_.hiX;
        bestY_ = g_.hiY;
        const int up = Sweep(true, tx_, ty_);
        const int down = Sweep(false, tx_, ty_);
        // A sweep that ran out of steps fails the whole search, even if a position was already
        // saved.
        if ((up || down) && !gaveUp_)
            return {1, Clamp(tx_ + static_cast<long long>(bestX_)),
                    Clamp(ty_ + static_cast<long long>(bestY_))};
        return {0, -1, -1};
    }

private:
    bool Infringes(const CPfdBlock& b, int x, int y) const {
        const long long halfW = width_ / 2 + static_cast<long long>(g_.shell);
        const long long halfH = height_ / 2 + static_cast<long long>(g_.shell);
        // Compares against the near side of b: the left edge when x is at or left of b's centre,
        // else the right edge. For example, with half width 10, shell 2 (so 7), outLoX 20 and x
        // 14: 14 + 7 = 21 > 20, so x overlaps.
        const bool xTest = x <= b.centerX ? x + halfW > b.outLoX : x - halfW < b.outHiX;
        const bool yTest = y <= b.centerY ? y + halfH > b.outLoY : y - halfH < b.outHiY;
        return xTest && yTest;
    }

    // One clearance test: the whole walk from the first position to the end.
    int Clear(bool isX, bool highs, int x, int y, int& overlap) const {
        const std::vector<int>& lowProfile = g_.profiles[isX ? 0 : 2];
        const std::vector<int>& highProfile = g_.profiles[isX ? 1 : 3];
        if (lowProfile.empty()) return 1;
        const long long centre = isX ? x : y;
        const long long half = (isX ? width_ : height_) / 2 + static_cast<long long>(g_.shell);
        const long long lo = isX ? g_.loX : g_.loY, hi = isX ? g_.hiX : g_.hiY;
        // With highs, edge is the padded box's low side, and the high-key profile is walked upward
        // from the first key beyond it. Otherwise edge is its high side, and the low-key profile
        // is walked downward. An empty profile returns clear and leaves overlap as the caller set
        // it.
        const int edge = Clamp(highs ? std::max(lo, centre - half) : std::min(hi - 1, centre + half));
        const std::vector<int>& profile = highs ? highProfile : lowProfile;
        const int key = highs ? (isX ? 1 : 3) : (isX ? 0 : 2);
        const int first = highs ? NextHighest(t_, profile, key, edge) : NextLowest(t_, profile, key, edge);
        int clear = 1;
        long long most = 0;
        const int n = static_cast<int>(profile.size());
        for (int p = first; first >= 0 && p >= 0 && p < n; p += highs ? 1 : -1) {
            const CPfdBlock& b = t_.list[profile[p]];
            if (!Infringes(b, x, y)) continue;
            // The far bound of the block is the walked profile's key.
            clear = 0;
            const long long far = Key(b, key);
            // overlap is the farthest any infringing block reaches past edge. For example, edge 13
            // and outHiX 25 give 12.
            most = std::max(most, highs ? far - edge : edge - far);
        }
        overlap = Clamp(most);
        return clear;
    }

    static unsigned long long Squared(long long dx, long long dy) {
        const unsigned long long ax = static_cast<unsigned long long>(dx < 0 ? -dx : dx);
        const unsigned long long ay = static_cast<unsigned long long>(dy < 0 ? -dy : dy);
        return ax * ax + ay * ay;
    }
    bool TooFar(int x, int y) const {
        // A tie counts as too far, so of two equally distant positions the earlier one stays.
        return Squared(static_cast<long long>(x) - tx_, static_cast<long long>(y) - ty_) >=
               Squared(bestX_, bestY_);
    }
    int SaveBest(int x, int y) {
        if (TooFar(x, y)) return 0;
        // Returns 1 only when the position improved on the best.
        bestX_ = x - tx_;
        bestY_ = y - ty_;
        return 1;
    }

    int Probe(bool up, int x, int y) {
        const long long n = static_cast<long long>(g_.profiles[0].size());
        long long at = y;
        for (long long tests = 0;; ++tests) {
            // Allows 2*(n+2) tests per probe. Passing that limit sets gaveUp_, which stops every
            // sweep and probe after it.
            if (tests >= 2 * (n + 2)) gaveUp_ = true;
            if (gaveUp_) return 0;
            const int cy = static_cast<int>(at);
            int overlap = 0;
            if (Clear(false, up, x, cy, overlap)) return SaveBest(x, cy);
            if (up ? cy > maxY_ : cy < minY_) return 0;
            if (TooFar(x, cy)) return 0;
            // Moves by the y overlap, but always by at least 1.
            at += up ? std::max(overlap, 1) : -std::max(overlap, 1);
            if (at < INT_MIN || at > INT_MAX) return 0;
        }
    }

    int Sweep(bool up, int x, int y) {
        const long long n = static_cast<long long>(g_.profiles[0].size());
        int found = 0;
        long long at = x;
        for (long long tests = 0;; ++tests) {
            // Allows 4096*(n+1) tests per sweep. found records whether any probe along the way
            // saved a position.
            if (tests >= 4096 * (n + 1)) gaveUp_ = true;
            if (gaveUp_) return found;
            const int cx = static_cast<int>(at);
            int overlap = 0;
            // A clear x ends the sweep; it reports success if this x or an earlier probe improved
            // the best.
            if (Clear(true, up, cx, y, overlap)) return SaveBest(cx, y) ? 1 : found;
            if (up ? cx > maxX_ : cx < minX_) return found;
            if (TooFar(cx, y)) return found;
            const int above = Probe(true, cx, Clamp(y + 1LL));
            const int below = Probe(false, cx, Clamp(y - 1LL));
            if (above || below) found = 1;
            // A divisor of 0 steps by the whole overlap. Otherwise, for example, overlap 12 and
            // divisor 4 step 3, while overlap 3 rounds down to 0 and is raised to 1.
            int step = divisor_ != 0 ? overlap / divisor_ : overlap;
            if (step <= 1) step = 1;
            at += up ? step : -step;
            if (at < INT_MIN || at > INT_MAX) return found;
        }
    }

    PlainBlocks t_;
    const PlainGroup& g_;
    int width_, height_, divisor_;
    int maxX_ = 0, minX_ = 0, maxY_ = 0, minY_ = 0, tx_ = 0, ty_ = 0, bestX_ = 0, bestY_ = 0;
    bool gaveUp_ = false;
};

bool InOuterBox(const CPfdBlock& b, int x, int y) {
    // Inclusive on every side, so a point on an outer edge counts as occupied.
    return b.outLoX <= x && x <= b.outHiX && b.outLoY <= y && y <= b.outHiY;
}

}  // namespace

PlainGroup PlainGroupOf(const CPfdGroup& g) {
    PlainGroup p{g.loX,
                 g.hiX,
                 g.loY,
                 g.hiY,
                 g.shellThickness,
                 g.xMaxWidth,
                 g.yMaxWidth,
                 g.xMaxOuterWidth,
                 g.yMaxOuterWidth,
                 {}};
    const int* profiles[4] = {g.lowXProfile, g.highXProfile, g.lowYProfile, g.highYProfile};
    // Each non-null profile gives numBlocks entries; a null profile stays empty.
    for (int k = 0; k < 4; ++k)
        if (profiles[k] != nullptr) p.profiles[k].assign(profiles[k], profiles[k] + g.numBlocks);
    return p;
}

PlainPlacement PlainPlaceBlock(PlainBlocks blocks, const PlainGroup& g, int x, int y, int width, int height,
                               int divisor) {
    return Search(blocks, g, width, height, divisor).Place(x, y);
}

std::vector<int> PlainInsert(PlainBlocks blocks, std::vector<int> profile, int blk, int k) {
    profile.push_back(blk);
    // A stable sort keeps the new block after existing blocks with an equal key. For example,
    // inserting key 5 into {3,5,5} puts it last among the 5s.
    std::stable_sort(profile.begin(), profile.end(),
                     [&](int a, int b) { return Key(blocks.list[a], k) < Key(blocks.list[b], k); });
    return profile;
}

std::vector<int> PlainRemove(std::vector<int> profile, int blk) {
    // Scans from the back, so only the last copy of blk is removed; an absent blk leaves the
    // profile unchanged.
    for (int p = static_cast<int>(profile.size()) - 1; p >= 0; --p) {
        if (profile[p] == blk) {
            profile.erase(profile.begin() + p);
            break;
        }
    }
    return profile;
}

int PlainOccupier(PlainBlocks blocks, const PlainGroup& g, int x, int y) {
    const int n = static_cast<int>(g.profiles[0].size());
    if (n < 1) return -1;
    const int c = NextLowest(blocks, g.profiles[0], 0, x), d = NextHighest(blocks, g.profiles[1], 1, x);
    const int e = NextLowest(blocks, g.profiles[2], 2, y), f = NextHighest(blocks, g.profiles[3], 3, y);
    // counts[k] is how many entries of profile k lie at or beyond the bisection start, toward the
    // scan direction. The smallest count picks the shortest scan, and a count of 0 in any profile
    // means no candidate.
    const int counts[4] = {c + 1, d < 0 ? 0 : n - d, e + 1, f < 0 ? 0 : n - f};
    const int starts[4] = {c, d, e, f};
    int best = 0;
    for (int k = 1; k < 4; ++k)
        if (counts[k] < counts[best]) best = k;
    if (counts[best] < 1) return -1;
    // The scan stops once the bound lies further from the point than the
    // widest outer box the group knows of.
    const bool isX = best < 2, isLow = best % 2 == 0;
    const long long coord = isX ? x : y;
    // The stop distance is the larger of the widest outer box and the widest inner box plus two
    // shells. For example, outer 20, inner 14 and shell 4 give 22.
    const long long maxWidth = std::max<long long>(isX ? g.xMaxOuterWidth : g.yMaxOuterWidth,
                                                   (isX ? g.xMaxWidth : g.yMaxWidth) + 2LL * g.shell);
    // Low profiles are walked downward and high profiles upward, away from the point.
    for (int p = starts[best]; p >= 0 && p < n; p += isLow ? -1 : 1) {
        const int blk = g.profiles[best][p];
        const long long bound = Key(blocks.list[blk], best);
        if ((isLow ? coord - bound : bound - coord) > maxWidth) return -1;
        if (InOuterBox(blocks.list[blk], x, y)) return blk;
    }
    return -1;
}

}  // namespace pfdtest
