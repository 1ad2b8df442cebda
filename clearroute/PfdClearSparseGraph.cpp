#include "clearroute/PfdClearSparseGraph.h"

#include <algorithm>

namespace {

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

void CPfdClearSparseGraph::Build(const std::vector<long long>& xs, const std::vector<long long>& ys,
                                 std::vector<CPfdClearLineSpan> spans[2],
                                 const std::vector<const CPfdClearBox*>& boxes) {
    KeepStretches(xs, ys, spans[0], boxes, 0, kept[0]);
    KeepStretches(ys, xs, spans[1], boxes, 1, kept[1]);
    nodeI.clear();
    nodeJ.clear();
    nodeRowStretch.clear();
    nodeColStretch.clear();
    rowFirst.assign(ys.size() + 1, 0);
    std::vector<uint32_t>& perColumn = scratch;
    perColumn.assign(xs.size() + 1, 0);
    // Rows go up in y, so each column's stretch holding the row only moves
    // on: a cursor per column finds it.
    cursor.assign(kept[0].first.begin(), kept[0].first.end() - 1);
    for (uint32_t j = 0; j < ys.size(); ++j) {
        rowFirst[j] = static_cast<uint32_t>(nodeI.size());
        const long long y = ys[j];
        for (uint32_t s = kept[1].first[j]; s < kept[1].first[j + 1]; ++s) {
            const Stretch& row = kept[1].stretches[s];
            const auto first = std::lower_bound(xs.begin(), xs.end(), row.lo);
            const auto last = std::upper_bound(xs.begin(), xs.end(), row.hi);
            for (auto it = first; it < last; ++it) {
                const uint32_t i = static_cast<uint32_t>(it - xs.begin());
                uint32_t& c = cursor[i];
                const uint32_t end = kept[0].first[i + 1];
                while (c < end && kept[0].stretches[c].hi < y) ++c;
                if (c == end || kept[0].stretches[c].lo > y) continue;
                nodeI.push_back(i);
                nodeJ.push_back(j);
                nodeRowStretch.push_back(s);
                nodeColStretch.push_back(c);
                ++perColumn[i + 1];
            }
        }
    }
    rowFirst[ys.size()] = static_cast<uint32_t>(nodeI.size());
    // Column lists by counting: rows are visited in order, so each column's
    // nodes come out sorted by j.
    colFirst.assign(xs.size() + 1, 0);
    for (size_t i = 0; i < xs.size(); ++i) colFirst[i + 1] = colFirst[i] + perColumn[i + 1];
    std::vector<uint32_t>& fill = cursor;
    fill.assign(colFirst.begin(), colFirst.end() - 1);
    colNodes.assign(nodeI.size(), 0);
    nodeColPos.assign(nodeI.size(), 0);
    for (uint32_t n = 0; n < nodeI.size(); ++n) {
        const uint32_t p = fill[nodeI[n]]++;
        colNodes[p] = n;
        nodeColPos[n] = p;
    }
}

uint32_t CPfdClearSparseGraph::NodeAt(uint32_t i, uint32_t j) const {
    const auto begin = nodeI.begin() + rowFirst[j], end = nodeI.begin() + rowFirst[j + 1];
    const auto it = std::lower_bound(begin, end, i);
    return it != end && *it == i ? static_cast<uint32_t>(it - nodeI.begin()) : kNone;
}

uint32_t CPfdClearSparseGraph::Neighbor(uint32_t node, int d) const {
    uint32_t next = kNone;
    if (d < 2) {
        const uint32_t j = nodeJ[node];
        if (d == 0 && node + 1 < rowFirst[j + 1]) next = node + 1;
        if (d == 1 && node > rowFirst[j]) next = node - 1;
        return next != kNone && nodeRowStretch[next] == nodeRowStretch[node] ? next : kNone;
    }
    const uint32_t i = nodeI[node], p = nodeColPos[node];
    if (d == 2 && p + 1 < colFirst[i + 1]) next = colNodes[p + 1];
    if (d == 3 && p > colFirst[i]) next = colNodes[p - 1];
    return next != kNone && nodeColStretch[next] == nodeColStretch[node] ? next : kNone;
}

void CPfdClearSparseGraph::Trim(size_t maxBytes) {
    if (nodeI.capacity() * sizeof(uint32_t) * 7 + kept[0].stretches.capacity() * sizeof(Stretch) <= maxBytes)
        return;
    *this = CPfdClearSparseGraph();
}
