#include "clearroute/PfdClearSearch.h"

#include <algorithm>
#include <climits>
#include <type_traits>

namespace {

const int kDx[4] = {1, -1, 0, 0};
const int kDy[4] = {0, 0, 1, -1};

// The first window is the ends' box grown by this many shells and spacings,
// plus a constant: most routes need no more.
const long long kMarginShells = 6;
const long long kMarginConstant = 100;

// Windows of more grid nodes than this are searched over their sparse graph
// with the heuristic inflated by this divisor.
const uint64_t kExactNodes = 1 << 14;
const long long kInflation = 16;

long long AddSat(long long a, long long b) { return a >= ClearCost::kCap - b ? ClearCost::kCap : a + b; }
long long MulSat(long long a, long long b) {
    if (a == 0 || b == 0) return 0;
    return a > ClearCost::kCap / b ? ClearCost::kCap : a * b;
}
long long Abs(long long v) { return v < 0 ? -v : v; }
int Sign(long long v) { return (v > 0) - (v < 0); }

// A box's bounds along a route segment's axis and across it.
struct Span {
    long long alongLo, alongHi, acrossLo, acrossHi;
};
Span SpanOf(const CPfdClearBox& b, int axis) {
    return axis == 0 ? Span{b.loX, b.hiX, b.loY, b.hiY} : Span{b.loY, b.hiY, b.loX, b.hiX};
}

// The table behind MinBends: for each target class (3 x 3), heading (0..3)
// and arrival mask (0..15), the fewest bends, by a small shortest-path run
// over the classes; each step is a move, straight on or after a turn.
struct BendTable {
    unsigned char v[3][3][4][16];
    BendTable() {
        for (int sx = 0; sx < 3; ++sx)
            for (int sy = 0; sy < 3; ++sy)
                for (int h = 0; h < 4; ++h)
                    for (int m = 0; m < 16; ++m) v[sx][sy][h][m] = Solve(sx - 1, sy - 1, h, m);
    }
    static unsigned char Solve(int sx0, int sy0, int h0, int mask) {
        // dist over (sx, sy, h); bends only grow, so repeated relaxation settles.
        int dist[3][3][4];
        for (auto& a : dist)
            for (auto& b : a)
                for (int& c : b) c = 99;
        dist[sx0 + 1][sy0 + 1][h0] = 0;
        int best = 99;
        for (int round = 0; round < 16; ++round) {
            for (int sx = -1; sx <= 1; ++sx)
                for (int sy = -1; sy <= 1; ++sy)
                    for (int h = 0; h < 4; ++h) {
                        const int d = dist[sx + 1][sy + 1][h];
                        if (d >= 99) continue;
                        // A move: straight on, or a turn (one bend) and on.
                        for (int h2 = 0; h2 < 4; ++h2) {
                            if (h2 == (h ^ 1)) continue;
                            const int d2 = d + (h2 != h);
                            // The class along the move's axis can only go from
                            // ahead to level to behind.
                            const int sgn = (h2 % 2 == 0) ? 1 : -1;
                            const int ahead = (h2 / 2 == 0 ? sx : sy) * sgn;
                            for (int na = -1; na <= 1; ++na) {
                                if (ahead != 1 && na != -1) continue;
                                const int nx = h2 / 2 == 0 ? na * sgn : sx;
                                const int ny = h2 / 2 == 0 ? sy : na * sgn;
                                if (nx == 0 && ny == 0) {
                                    if (mask & (1 << h2)) best = std::min(best, d2);
                                    continue;
                                }
                                if (dist[nx + 1][ny + 1][h2] > d2) dist[nx + 1][ny + 1][h2] = d2;
                            }
                        }
                    }
        }
        return static_cast<unsigned char>(best);
    }
};

const BendTable& Bends() {
    static const BendTable table;
    return table;
}

}  // namespace

int CPfdClearSearch::MinBends(int sx, int sy, int h, int startMaskIn, int arriveMaskIn) {
    const BendTable& t = Bends();
    // At the target, arrived in an allowed direction: done.
    if (sx == 0 && sy == 0 && h != kDirNone && (arriveMaskIn & (1 << h))) return 0;
    if (h != kDirNone) return t.v[sx + 1][sy + 1][h][arriveMaskIn & 15];
    int best = 99;
    for (int d = 0; d < 4; ++d)
        if (startMaskIn & (1 << d)) best = std::min<int>(best, t.v[sx + 1][sy + 1][d][arriveMaskIn & 15]);
    return best;
}

int CPfdClearSearch::Run(const CPfdClearScene& sc, const CPfdClearEnd& src, const CPfdClearEnd& sink,
                         long long maxNodes) {
    const int r = RunWindows(sc, src, sink, maxNodes);
    Trim();
    return r;
}

void CPfdClearSearch::Trim() {
    // What one long route across a huge drawing needed is not kept for the
    // next: past this many bytes a buffer is given back.
    const size_t kKeepBytes = size_t(1) << 26;
    auto trim = [kKeepBytes](auto& v) {
        if (v.capacity() * sizeof(v[0]) > kKeepBytes) std::decay_t<decltype(v)>().swap(v);
    };
    trim(recs);
    trim(slots);
    trim(denseSlots);
    heap.Trim(kKeepBytes);
    graph.Trim(kKeepBytes);
}

int CPfdClearSearch::RunWindows(const CPfdClearScene& sc, const CPfdClearEnd& src, const CPfdClearEnd& sink,
                                long long maxNodes) {
    scene = &sc;
    ends[0] = src;
    ends[1] = sink;
    cost = -1;
    expanded = 0;
    pathX.clear();
    pathY.clear();
    startMask = src.dir >= 0 ? 1 << src.dir : 15;
    arriveMask = sink.dir >= 0 ? 1 << (sink.dir ^ 1) : 15;
    if (boxStamp.size() < sc.Boxes().size()) boxStamp.resize(sc.Boxes().size(), 0);
    if (segStamp.size() < sc.Segs().size()) segStamp.resize(sc.Segs().size(), 0);

    const long long manhattan = Abs(src.x - sink.x) + Abs(src.y - sink.y);
    const long long loX = std::min(src.x, sink.x), hiX = std::max(src.x, sink.x);
    const long long loY = std::min(src.y, sink.y), hiY = std::max(src.y, sink.y);
    const int leavingBends =
        std::max(2, MinBends(Sign(sink.x - src.x), Sign(sink.y - src.y), kDirNone, startMask, arriveMask));
    const long long leaving = AddSat(manhattan, MulSat(leavingBends, ClearCost::kBend));
    long long margin = kMarginShells * (sc.Shell() + sc.Spacing()) + kMarginConstant;
    while (true) {
        const Window w{std::max(sc.LoX(), loX - margin), std::max(sc.LoY(), loY - margin),
                       std::min(sc.HiX(), hiX + margin), std::min(sc.HiY(), hiY + margin)};
        const bool whole = w.loX == sc.LoX() && w.loY == sc.LoY() && w.hiX == sc.HiX() && w.hiY == sc.HiY();
        const int r = SearchWindow(w, maxNodes);
        if (r < 0) return -1;
        if (r == 0) {
            if (whole) return 0;
            margin = margin > ClearCost::kCap / 8 ? ClearCost::kCap : margin * 4;
            continue;
        }
        // A sparse window's search, inflated, promises no optimum, so there
        // is none to prove.
        if (sparse) return 1;
        // A route that leaves the window reaches beyond one of its sides that
        // is not the frame's, and is at least that long; it turns back, so it
        // bends at least twice, and at least as often as any route must.
        long long outside = ClearCost::kCap;
        if (w.loX > sc.LoX()) outside = std::min(outside, 2 * (loX - w.loX + 1));
        if (w.hiX < sc.HiX()) outside = std::min(outside, 2 * (w.hiX + 1 - hiX));
        if (w.loY > sc.LoY()) outside = std::min(outside, 2 * (loY - w.loY + 1));
        if (w.hiY < sc.HiY()) outside = std::min(outside, 2 * (w.hiY + 1 - hiY));
        if (cost <= AddSat(leaving, outside)) return 1;
        margin =
            std::max(margin > ClearCost::kCap / 2 ? ClearCost::kCap : margin * 2, (cost - leaving) / 2 + 1);
    }
}

void CPfdClearSearch::CollectLines(const Window& w) {
    for (int a = 0; a < 2; ++a) {
        lines[a].clear();
        spans[a].clear();
        spanCoords[a].clear();
    }
    windowBoxes.clear();
    winLo[0] = w.loX;
    winLo[1] = w.loY;
    winHi[0] = w.hiX;
    winHi[1] = w.hiY;
    for (int a = 0; a < 2; ++a) {
        AddLine(a, winLo[a], winLo[1 - a], winHi[1 - a], true);
        AddLine(a, winHi[a], winLo[1 - a], winHi[1 - a], true);
    }
    for (const CPfdClearEnd& e : ends) {
        AddLine(0, e.x, e.y, e.y, true);
        AddLine(1, e.y, e.x, e.x, true);
        if (e.box < 0) continue;
        // Lines just off the own block: a route may pass it one unit away but
        // not touch it.
        const CPfdClearBox& b = scene->Boxes()[e.box];
        for (long long v : {b.loX - 1, b.hiX + 1}) AddLine(0, v, b.loY - 1, b.hiY + 1, true);
        for (long long v : {b.loY - 1, b.hiY + 1}) AddLine(1, v, b.loX - 1, b.hiX + 1, true);
    }
    ++stamp;
    int c0, r0, c1, r1;
    scene->BucketRange(w.loX, w.loY, w.hiX, w.hiY, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const int bucket = r * scene->NumColumns() + c;
            for (int k : scene->BoxesIn(bucket))
                if (boxStamp[k] != stamp) {
                    boxStamp[k] = stamp;
                    AddBoxLines(scene->Boxes()[k]);
                }
            for (int k : scene->SegsIn(bucket))
                if (segStamp[k] != stamp) {
                    segStamp[k] = stamp;
                    AddSegLines(scene->Segs()[k]);
                }
        }
    NumberLines();
}

void CPfdClearSearch::AddLine(int a, long long v, long long lo, long long hi, bool extend) {
    if (v < winLo[a] || v > winHi[a]) return;
    lines[a].push_back(v);
    spans[a].push_back(CPfdClearLineSpan{0, lo, hi, extend});
    spanCoords[a].push_back(v);
}

void CPfdClearSearch::AddBoxLines(const CPfdClearBox& b) {
    const long long sh = scene->Shell();
    if (b.hiX + sh < winLo[0] || b.loX - sh > winHi[0] || b.hiY + sh < winLo[1] || b.loY - sh > winHi[1])
        return;
    windowBoxes.push_back(&b);
    for (long long v : {b.loX - sh, b.hiX + sh}) AddLine(0, v, b.loY - sh, b.hiY + sh, true);
    for (long long v : {b.loY - sh, b.hiY + sh}) AddLine(1, v, b.loX - sh, b.hiX + sh, true);
    // The faces matter only near the box: where a route must pass closer
    // than the shell.
    for (long long v : {b.loX, b.hiX}) AddLine(0, v, b.loY - sh, b.hiY + sh, false);
    for (long long v : {b.loY, b.hiY}) AddLine(1, v, b.loX - sh, b.hiX + sh, false);
}

void CPfdClearSearch::AddSegLines(const CPfdClearSeg& s) {
    const long long sp = scene->Spacing();
    const int across = s.vertical ? 0 : 1;
    if (s.fixed + sp < winLo[across] || s.fixed - sp > winHi[across] || s.hi < winLo[1 - across] ||
        s.lo > winHi[1 - across])
        return;
    for (long long v : {s.fixed - sp, s.fixed, s.fixed + sp}) AddLine(across, v, s.lo, s.hi, false);
    for (long long v : {s.lo, s.hi}) AddLine(1 - across, v, s.fixed - sp, s.fixed + sp, false);
}

void CPfdClearSearch::NumberLines() {
    for (int a = 0; a < 2; ++a) {
        std::vector<long long>& v = lines[a];
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        // Spans name their lines by number from here on.
        for (size_t k = 0; k < spans[a].size(); ++k)
            spans[a][k].line =
                static_cast<uint32_t>(std::lower_bound(v.begin(), v.end(), spanCoords[a][k]) - v.begin());
    }
}

bool CPfdClearSearch::OwnBoxBlocks(int box, int d, long long across, long long p0, long long p1,
                                   bool fromStart) const {
    const int axis = d / 2;
    const Span s = SpanOf(scene->Boxes()[box], axis);
    if (across < s.acrossLo || across > s.acrossHi) return false;
    const long long lo = std::max(p0, s.alongLo), hi = std::min(p1, s.alongHi);
    if (lo > hi) return false;
    if (lo < hi) return true;
    // A single point: allowed only as the first edge leaving the source port
    // and as the last edge entering the sink port.
    const long long src = axis == 0 ? ends[0].x : ends[0].y, srcAcross = axis == 0 ? ends[0].y : ends[0].x;
    if (fromStart && ends[0].box == box && lo == src && across == srcAcross) return false;
    const long long sink = axis == 0 ? ends[1].x : ends[1].y, sinkAcross = axis == 0 ? ends[1].y : ends[1].x;
    const long long farEnd = d % 2 == 0 ? p1 : p0;
    if (ends[1].box == box && lo == sink && across == sinkAcross && farEnd == sink && (arriveMask & (1 << d)))
        return false;
    return true;
}

bool CPfdClearSearch::OnOutwardRay(const CPfdClearEnd& e, int axis, long long across, long long p0,
                                   long long p1) const {
    if (e.dir < 0 || e.dir / 2 != axis) return false;
    const long long ea = axis == 0 ? e.x : e.y, ec = axis == 0 ? e.y : e.x;
    if (ec != across) return false;
    return (e.dir % 2 == 0) ? p0 >= ea : p1 <= ea;
}

long long CPfdClearSearch::EdgeCost(long long across, long long p0, long long p1, int d,
                                    bool fromStart) const {
    const int axis = d / 2;
    const long long len = p1 - p0, mid2 = p0 + p1;
    const long long sh = scene->Shell(), sp = scene->Spacing();
    const int bucket =
        axis == 0 ? scene->BucketOfDoubled(mid2, 2 * across) : scene->BucketOfDoubled(2 * across, mid2);

    int zones = 0;
    for (int b : scene->BoxesIn(bucket)) {
        const Span s = SpanOf(scene->Boxes()[b], axis);
        if (2 * s.alongLo < mid2 && mid2 < 2 * s.alongHi && s.acrossLo < across && across < s.acrossHi)
            return -1;
        if (2 * (s.alongLo - sh) < mid2 && mid2 < 2 * (s.alongHi + sh) && s.acrossLo - sh < across &&
            across < s.acrossHi + sh) {
            ++zones;
            // The stretch on a port's own outward line next to its block is
            // where every route from that port must run.
            for (const CPfdClearEnd& e : ends)
                if (e.box == b && OnOutwardRay(e, axis, across, p0, p1)) {
                    --zones;
                    break;
                }
        }
    }
    for (const CPfdClearEnd& e : ends)
        if (e.box >= 0 && OwnBoxBlocks(e.box, d, across, p0, p1, fromStart)) return -1;

    long long near = 0, over = 0;
    for (int k2 : scene->SegsIn(bucket)) {
        const CPfdClearSeg& s = scene->Segs()[k2];
        if ((s.vertical != 0) != (axis == 1)) continue;
        if (!(2 * s.lo < mid2 && mid2 < 2 * s.hi)) continue;
        const long long dist = Abs(s.fixed - across);
        if (dist == 0)
            ++over;
        else if (dist < sp)
            ++near;
    }
    long long c = MulSat(len, ClearCost::kLength);
    if (zones > 0) c = AddSat(c, MulSat(len, ClearCost::kClearance));
    if (near) c = AddSat(c, MulSat(MulSat(len, near), ClearCost::kNear));
    if (over) c = AddSat(c, MulSat(MulSat(len, over), ClearCost::kOverlap));
    return c;
}

long long CPfdClearSearch::CrossingsAt(uint32_t i, uint32_t j, int axis) const {
    const long long x = lines[0][i], y = lines[1][j];
    // Passing along x crosses vertical segments on the line x, and the twin.
    const long long fixed = axis == 0 ? x : y, at = axis == 0 ? y : x;
    long long n = 0;
    for (int k : scene->SegsIn(scene->BucketOfDoubled(2 * x, 2 * y))) {
        const CPfdClearSeg& s = scene->Segs()[k];
        if ((s.vertical != 0) == (axis == 0) && s.fixed == fixed && s.lo < at && at < s.hi) ++n;
    }
    return n;
}

long long CPfdClearSearch::Heuristic(uint32_t i, uint32_t j, int dir) const {
    const long long x = lines[0][i], y = lines[1][j];
    const long long tx = lines[0][ti], ty = lines[1][tj];
    const int bends = MinBends(Sign(tx - x), Sign(ty - y), dir, startMask, arriveMask);
    if (bends >= 99) return ClearCost::kCap;
    return AddSat(MulSat(Abs(tx - x) + Abs(ty - y), ClearCost::kLength), MulSat(bends, ClearCost::kBend));
}

void CPfdClearSearch::ClearStates() {
    recs.clear();
    heap.Clear();
    // A slot is in use only when it carries the current stamp: nothing to wipe.
    if (++slotStamp == 0) {
        for (Slot& slot : slots) slot.stamp = 0;
        slotStamp = 1;
    }
    if (++denseStamp == 0) {
        for (DenseSlot& slot : denseSlots) slot.stamp = 0;
        denseStamp = 1;
    }
}

size_t CPfdClearSearch::SlotOf(uint64_t key) const {
    // Fibonacci hashing: the high bits of the product spread every key bit.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> slotShift);
}

int CPfdClearSearch::NewRec(uint32_t node, uint32_t i, uint32_t j, int dir) {
    recs.push_back(Rec{ClearCost::kCap, -1, node, i, j, static_cast<uint8_t>(dir), false});
    return static_cast<int>(recs.size()) - 1;
}

int CPfdClearSearch::FindOrAdd(uint32_t node, uint32_t i, uint32_t j, int dir) {
    const uint64_t key = static_cast<uint64_t>(node) * 5 + static_cast<uint64_t>(dir);
    if (dense) {
        DenseSlot& slot = denseSlots[key];
        if (slot.stamp == denseStamp) return slot.rec;
        slot.stamp = denseStamp;
        slot.rec = NewRec(node, i, j, dir);
        return slot.rec;
    }
    if (recs.size() * 2 >= slots.size()) {
        // Grow the table and re-enter every state.
        const size_t n = std::max<size_t>(1 << 12, slots.size() * 2);
        slotShift = 64;
        for (size_t v = n; v > 1; v >>= 1) --slotShift;
        slots.assign(n, Slot{0, -1, 0});
        slotStamp = 1;
        for (size_t r = 0; r < recs.size(); ++r) {
            const uint64_t k = static_cast<uint64_t>(recs[r].node) * 5 + recs[r].dir;
            size_t h = SlotOf(k);
            while (slots[h].stamp == slotStamp) h = (h + 1) & (n - 1);
            slots[h] = Slot{k, static_cast<int>(r), slotStamp};
        }
    }
    const size_t mask = slots.size() - 1;
    size_t h = SlotOf(key);
    while (slots[h].stamp == slotStamp) {
        if (slots[h].key == key) return slots[h].rec;
        h = (h + 1) & mask;
    }
    slots[h] = Slot{key, NewRec(node, i, j, dir), slotStamp};
    return slots[h].rec;
}

uint32_t CPfdClearSearch::NextNode(const Rec& cur, int d, uint32_t& ni, uint32_t& nj) const {
    if (sparse) {
        const uint32_t next = graph.Neighbor(cur.node, d);
        if (next != CPfdClearSparseGraph::kNone) {
            ni = graph.I(next);
            nj = graph.J(next);
        }
        return next;
    }
    const uint32_t nxi = static_cast<uint32_t>(lines[0].size()), nyi = static_cast<uint32_t>(lines[1].size());
    if ((d == 0 && cur.i + 1 >= nxi) || (d == 1 && cur.i == 0) || (d == 2 && cur.j + 1 >= nyi) ||
        (d == 3 && cur.j == 0))
        return CPfdClearSparseGraph::kNone;
    ni = static_cast<uint32_t>(static_cast<int>(cur.i) + kDx[d]);
    nj = static_cast<uint32_t>(static_cast<int>(cur.j) + kDy[d]);
    return nj * nxi + ni;
}

int CPfdClearSearch::SearchWindow(const Window& w, long long maxNodes) {
    CollectLines(w);
    // A window past kExactNodes is searched over its sparse graph with the
    // heuristic inflated: the route found may then cost up to 1/kInflation
    // of the remaining distance more than the cheapest on that graph, but the
    // search heads for the target instead of sweeping the whole plateau of
    // nearly equal routes of a long stretch.
    sparse = static_cast<uint64_t>(lines[0].size()) * lines[1].size() > kExactNodes;
    if (sparse) graph.Build(lines[0], lines[1], spans, windowBoxes);
    const std::vector<long long>& xs = lines[0];
    const std::vector<long long>& ys = lines[1];
    auto indexOf = [](const std::vector<long long>& v, long long x) {
        return static_cast<uint32_t>(std::lower_bound(v.begin(), v.end(), x) - v.begin());
    };
    si = indexOf(xs, ends[0].x);
    sj = indexOf(ys, ends[0].y);
    ti = indexOf(xs, ends[1].x);
    tj = indexOf(ys, ends[1].y);
    const uint32_t startNode = sparse ? graph.NodeAt(si, sj) : sj * static_cast<uint32_t>(xs.size()) + si;
    if (startNode == CPfdClearSparseGraph::kNone) return 0;
    return Search(startNode, sparse ? kInflation : 0, maxNodes);
}

int CPfdClearSearch::Search(uint32_t startNode, long long inflation, long long maxNodes) {
    const std::vector<long long>& xs = lines[0];
    const std::vector<long long>& ys = lines[1];
    const uint32_t nxi = static_cast<uint32_t>(xs.size());
    // Small graphs address their states directly, large ones through the
    // hash table.
    const uint64_t numStates = (sparse ? graph.NumNodes() : static_cast<uint64_t>(nxi) * ys.size()) * 5;
    dense = numStates <= denseStates;
    if (dense && denseSlots.size() < numStates) denseSlots.resize(numStates, DenseSlot{0, -1});
    ClearStates();
    auto estimate = [inflation](long long g, long long h) {
        return AddSat(g, inflation > 0 ? AddSat(h, h / inflation) : h);
    };
    const int start = FindOrAdd(startNode, si, sj, kDirNone);
    recs[start].g = 0;
    heap.Push(CPfdClearQueue::Item{estimate(0, Heuristic(si, sj, kDirNone)), 0, start});
    while (!heap.Empty()) {
        const CPfdClearQueue::Item top = heap.Pop();
        Rec cur = recs[top.rec];
        if (cur.closed || top.g != cur.g) continue;
        recs[top.rec].closed = true;
        if (cur.i == ti && cur.j == tj && cur.dir != kDirNone && (arriveMask & (1 << cur.dir))) {
            cost = cur.g;
            TracePath(top.rec);
            return 1;
        }
        if (++expanded > maxNodes && maxNodes > 0) return -1;
        for (int d = 0; d < 4; ++d) {
            if (cur.dir == kDirNone ? !(startMask & (1 << d)) : d == (cur.dir ^ 1)) continue;
            uint32_t ni = 0, nj = 0;
            const uint32_t nextNode = NextNode(cur, d, ni, nj);
            if (nextNode == CPfdClearSparseGraph::kNone) continue;
            const bool alongX = d < 2;
            const long long from = alongX ? xs[cur.i] : ys[cur.j], to = alongX ? xs[ni] : ys[nj];
            const long long edge = EdgeCost(alongX ? ys[cur.j] : xs[cur.i], std::min(from, to),
                                            std::max(from, to), d, cur.dir == kDirNone);
            if (edge < 0) continue;
            long long g = AddSat(cur.g, edge);
            if (cur.dir != kDirNone && cur.dir != d) g = AddSat(g, ClearCost::kBend);
            if (cur.dir == d) g = AddSat(g, MulSat(CrossingsAt(cur.i, cur.j, d / 2), ClearCost::kCrossing));
            const int next = FindOrAdd(nextNode, ni, nj, d);
            if (recs[next].closed || recs[next].g <= g) continue;
            recs[next].g = g;
            recs[next].parent = top.rec;
            heap.Push(CPfdClearQueue::Item{estimate(g, Heuristic(ni, nj, d)), g, next});
        }
    }
    return 0;
}

void CPfdClearSearch::TracePath(int goal) {
    std::vector<int> chain;
    for (int r = goal; r >= 0; r = recs[r].parent) chain.push_back(r);
    std::reverse(chain.begin(), chain.end());
    pathX.clear();
    pathY.clear();
    for (size_t k = 0; k < chain.size(); ++k) {
        const Rec& r = recs[chain[k]];
        // Keep the ends and every node where the direction changes.
        if (k > 0 && k + 1 < chain.size() && recs[chain[k + 1]].dir == r.dir) continue;
        pathX.push_back(lines[0][r.i]);
        pathY.push_back(lines[1][r.j]);
    }
}
