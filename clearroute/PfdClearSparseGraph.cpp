#include "clearroute/PfdClearSparseGraph.h"

#include <algorithm>

namespace {

// The number of the lowest set bit of a non-zero word.
int LowestBit(uint64_t v) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(v);
#else
    int n = 0;
    for (; !(v & 1); v >>= 1) ++n;
    return n;
#endif
}

// A box's open interior across line c of one axis (x lines: its y range),
// when the line passes through it.
bool Blocks(const CPfdClearBox& b, int axis, long long c, long long& lo, long long& hi) {
    const bool through = axis == 0 ? b.loX < c && c < b.hiX : b.loY < c && c < b.hiY;
    lo = axis == 0 ? b.loY : b.loX;
    hi = axis == 0 ? b.hiY : b.hiX;
    return through && lo < hi;
}

struct LineInterval {
    uint32_t line;
    long long lo, hi;
    bool operator<(const LineInterval& o) const {
        return line != o.line ? line < o.line : lo != o.lo ? lo < o.lo : hi < o.hi;
    }
};

}  // namespace

void CPfdClearSparseGraph::KeepStretches(const std::vector<long long>& lines,
                                         const std::vector<long long>& across,
                                         std::vector<CPfdClearLineSpan>& spans,
                                         const std::vector<const CPfdClearBox*>& boxes, int axis,
                                         Kept& kept) {
    // The interiors each line passes through, line by line.
    std::vector<LineInterval> blockers;
    for (const CPfdClearBox* b : boxes) {
        const long long lo = axis == 0 ? b->loX : b->loY, hi = axis == 0 ? b->hiX : b->hiY;
        const auto first = std::upper_bound(lines.begin(), lines.end(), lo);
        const auto last = std::lower_bound(lines.begin(), lines.end(), hi);
        for (auto it = first; it < last; ++it) {
            LineInterval li{static_cast<uint32_t>(it - lines.begin()), 0, 0};
            if (Blocks(*b, axis, *it, li.lo, li.hi)) blockers.push_back(li);
        }
    }
    std::sort(blockers.begin(), blockers.end());
    std::sort(spans.begin(), spans.end(), [](const CPfdClearLineSpan& a, const CPfdClearLineSpan& b) {
        return a.line != b.line ? a.line < b.line : a.lo < b.lo;
    });
    const long long winLo = across.front(), winHi = across.back();
    kept.first.assign(lines.size() + 1, 0);
    kept.stretches.clear();
    size_t bk = 0, sk = 0;
    for (uint32_t l = 0; l < lines.size(); ++l) {
        kept.first[l] = static_cast<uint32_t>(kept.stretches.size());
        const size_t spanFirst = sk;
        while (sk < spans.size() && spans[sk].line == l) ++sk;
        // Of each free stretch between interiors, the whole is kept when an
        // extending span meets it, else the parts the spans cover (merged).
        auto keep = [&](long long lo, long long hi) {
            lo = std::max(lo, winLo);
            hi = std::min(hi, winHi);
            if (lo > hi) return;
            for (size_t s = spanFirst; s < sk; ++s)
                if (spans[s].extend && spans[s].lo <= hi && spans[s].hi >= lo) {
                    kept.stretches.push_back(Stretch{lo, hi});
                    return;
                }
            bool open = false;
            for (size_t s = spanFirst; s < sk; ++s) {
                if (spans[s].lo > hi || spans[s].hi < lo) continue;
                const Stretch part{std::max(lo, spans[s].lo), std::min(hi, spans[s].hi)};
                if (open && part.lo <= kept.stretches.back().hi) {
                    kept.stretches.back().hi = std::max(kept.stretches.back().hi, part.hi);
                } else {
                    kept.stretches.push_back(part);
                    open = true;
                }
            }
        };
        long long start = winLo;
        while (bk < blockers.size() && blockers[bk].line == l) {
            const LineInterval& b = blockers[bk++];
            if (b.lo >= start) keep(start, b.lo);
            start = std::max(start, b.hi);
        }
        keep(start, winHi);
    }
    kept.first[lines.size()] = static_cast<uint32_t>(kept.stretches.size());
}

void CPfdClearSparseGraph::EnterColumnStretches(const std::vector<long long>& ys) {
    // Stretch k of the x lines covers the rows from the first at or above its
    // low end to the last at or below its high end; it starts at the first
    // (event 2k + 1) and ends before the row after the last (event 2k).
    const size_t numStretches = kept[0].stretches.size();
    stretchLine.assign(numStretches, 0);
    for (uint32_t l = 0; l + 1 < kept[0].first.size(); ++l)
        for (uint32_t k = kept[0].first[l]; k < kept[0].first[l + 1]; ++k) stretchLine[k] = l;
    eventFirst.assign(ys.size() + 2, 0);
    events.clear();
    auto rowsOf = [&](const Stretch& st, size_t& lo, size_t& hi) {
        lo = static_cast<size_t>(std::lower_bound(ys.begin(), ys.end(), st.lo) - ys.begin());
        hi = static_cast<size_t>(std::upper_bound(ys.begin(), ys.end(), st.hi) - ys.begin());
        return lo < hi;
    };
    size_t lo = 0, hi = 0;
    for (size_t k = 0; k < numStretches; ++k)
        if (rowsOf(kept[0].stretches[k], lo, hi)) {
            ++eventFirst[lo + 1];
            ++eventFirst[hi + 1];
        }
    for (size_t r = 0; r + 1 < eventFirst.size(); ++r) eventFirst[r + 1] += eventFirst[r];
    events.assign(eventFirst.back(), 0);
    std::vector<uint32_t>& fill = cursor;
    fill.assign(eventFirst.begin(), eventFirst.end() - 1);
    // Ends go before starts in a row: one column's stretches never share one.
    for (size_t k = 0; k < numStretches; ++k)
        if (rowsOf(kept[0].stretches[k], lo, hi)) events[fill[hi]++] = static_cast<uint32_t>(2 * k);
    for (size_t k = 0; k < numStretches; ++k)
        if (rowsOf(kept[0].stretches[k], lo, hi)) events[fill[lo]++] = static_cast<uint32_t>(2 * k + 1);
}

void CPfdClearSparseGraph::Build(const std::vector<long long>& xs, const std::vector<long long>& ys,
                                 std::vector<CPfdClearLineSpan> spans[2],
                                 const std::vector<const CPfdClearBox*>& boxes) {
    KeepStretches(xs, ys, spans[0], boxes, 0, kept[0]);
    KeepStretches(ys, xs, spans[1], boxes, 1, kept[1]);
    nodes.clear();
    nodeRowStretch.clear();
    nodeColStretch.clear();
    rowFirst.assign(ys.size() + 1, 0);
    std::vector<uint32_t>& perColumn = scratch;
    perColumn.assign(xs.size() + 1, 0);
    EnterColumnStretches(ys);
    // Rows go up in y; the columns whose stretch holds the current row are
    // bits in `active`, set when a stretch starts and cleared after it
    // ends, so a row's stretch finds its nodes 64 columns at a time.
    active.assign((xs.size() + 63) / 64, 0);
    activeStretch.assign(xs.size(), 0);
    for (uint32_t j = 0; j < ys.size(); ++j) {
        for (uint32_t e = eventFirst[j]; e < eventFirst[j + 1]; ++e) {
            const uint32_t stretch = events[e] >> 1;
            const uint32_t i = stretchLine[stretch];
            if (events[e] & 1) {
                active[i / 64] |= uint64_t(1) << (i % 64);
                activeStretch[i] = stretch;
            } else {
                active[i / 64] &= ~(uint64_t(1) << (i % 64));
            }
        }
        rowFirst[j] = static_cast<uint32_t>(nodes.size());
        for (uint32_t s = kept[1].first[j]; s < kept[1].first[j + 1]; ++s) {
            const Stretch& row = kept[1].stretches[s];
            const size_t first =
                static_cast<size_t>(std::lower_bound(xs.begin(), xs.end(), row.lo) - xs.begin());
            const size_t last =
                static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), row.hi) - xs.begin());
            for (size_t w = first / 64; w * 64 < last; ++w) {
                uint64_t bits = active[w];
                if (w == first / 64) bits &= ~uint64_t(0) << (first % 64);
                if ((w + 1) * 64 > last) bits &= ~uint64_t(0) >> (64 - (last - w * 64));
                for (; bits != 0; bits &= bits - 1) {
                    const uint32_t i = static_cast<uint32_t>(w * 64 + static_cast<size_t>(LowestBit(bits)));
                    nodes.push_back(Node{i, j, {kNone, kNone, kNone, kNone}});
                    nodeRowStretch.push_back(s);
                    nodeColStretch.push_back(activeStretch[i]);
                    ++perColumn[i + 1];
                }
            }
        }
    }
    rowFirst[ys.size()] = static_cast<uint32_t>(nodes.size());
    LinkNodes(xs.size(), perColumn);
}

void CPfdClearSparseGraph::LinkNodes(size_t numColumns, const std::vector<uint32_t>& perColumn) {
    const uint32_t numNodes = static_cast<uint32_t>(nodes.size());
    // Along a row: the next node in the row's list, when on the same stretch.
    for (uint32_t n = 0; n + 1 < numNodes; ++n)
        if (nodes[n + 1].j == nodes[n].j && nodeRowStretch[n + 1] == nodeRowStretch[n]) {
            nodes[n].next[0] = n + 1;
            nodes[n + 1].next[1] = n;
        }
    // Along a column: its nodes by counting (rows come in order, so each
    // column's list comes out sorted by j), then the same.
    std::vector<uint32_t>& first = cursor;
    first.assign(numColumns + 1, 0);
    for (size_t i = 0; i < numColumns; ++i) first[i + 1] = first[i] + perColumn[i + 1];
    colNodes.assign(numNodes, 0);
    for (uint32_t n = 0; n < numNodes; ++n) colNodes[first[nodes[n].i]++] = n;
    for (size_t p = 0; p + 1 < colNodes.size(); ++p) {
        const uint32_t a = colNodes[p], b = colNodes[p + 1];
        if (nodes[a].i == nodes[b].i && nodeColStretch[a] == nodeColStretch[b]) {
            nodes[a].next[2] = b;
            nodes[b].next[3] = a;
        }
    }
}

uint32_t CPfdClearSparseGraph::NodeAt(uint32_t i, uint32_t j) const {
    const auto begin = nodes.begin() + rowFirst[j], end = nodes.begin() + rowFirst[j + 1];
    const auto it = std::partition_point(begin, end, [i](const Node& n) { return n.i < i; });
    return it != end && it->i == i ? static_cast<uint32_t>(it - nodes.begin()) : kNone;
}

void CPfdClearSparseGraph::Trim(size_t maxBytes) {
    if (nodes.capacity() * (sizeof(Node) + 3 * sizeof(uint32_t)) +
            kept[0].stretches.capacity() * sizeof(Stretch) <=
        maxBytes)
        return;
    *this = CPfdClearSparseGraph();
}
