#include "clearroute/PfdClearScene.h"

#include <algorithm>

namespace {

// Floor division for a positive divisor.
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Cells a few shells wide: an edge's bucket then holds the few boxes and
// stream segments near it, not all those of a block's neighbourhood.
const long long kCellShells = 4;
const long long kMinCellSize = 16;
const long long kMaxCellSize = 64;
// The bucket grid has at most this many buckets per box and segment (and at
// least kMinBuckets): rebuilding it then costs in proportion to what the
// drawing holds, not to the area of its group, which may span int's range.
const long long kBucketsPerItem = 128;
const long long kMinBuckets = 1 << 12;

}  // namespace

void CPfdClearScene::SetFrame(long long loX, long long loY, long long hiX, long long hiY, long long shellIn,
                              long long spacingIn) {
    if (frameValid && loX == frameLoX && loY == frameLoY && hiX == frameHiX && hiY == frameHiY &&
        shellIn == shell && spacingIn == spacing)
        return;
    frameLoX = loX;
    frameLoY = loY;
    frameHiX = hiX;
    frameHiY = hiY;
    shell = shellIn;
    spacing = spacingIn;
    frameValid = false;
}

void CPfdClearScene::Refresh(const std::vector<CPfdClearBox>& newBoxes,
                             const std::vector<CPfdClearSeg>& newSegs) {
    if (!frameValid || newBoxes != boxes) {
        boxes = newBoxes;
        segs = newSegs;
        lastSegs = newSegs;
        RebuildBuckets();
        frameValid = true;
        return;
    }
    if (newSegs == lastSegs) return;
    // Segments stored since the last call sit among the old ones wherever
    // the segment index keeps them, in an order that keeps the old ones'
    // order: the old list is then a subsequence of the new one (the leftmost
    // match finds it), and only the rest is indexed.  Anything else (a
    // segment removed or changed) indexes them all afresh.
    std::vector<size_t>& added = scratch;
    added.clear();
    size_t matched = 0;
    for (size_t k = 0; k < newSegs.size(); ++k) {
        if (matched < lastSegs.size() && newSegs[k] == lastSegs[matched])
            ++matched;
        else
            added.push_back(k);
    }
    if (matched < lastSegs.size()) {
        for (std::vector<int>& b : segBuckets) b.clear();
        segs.clear();
        added.clear();
        for (size_t k = 0; k < newSegs.size(); ++k) added.push_back(k);
    }
    for (size_t k : added) {
        segs.push_back(newSegs[k]);
        AddSegToBuckets(static_cast<int>(segs.size()) - 1);
    }
    lastSegs = newSegs;
}

void CPfdClearScene::RebuildBuckets() {
    const long long width = std::max(1LL, frameHiX - frameLoX + 1);
    const long long height = std::max(1LL, frameHiY - frameLoY + 1);
    cellSize = std::min(kMaxCellSize, std::max(kMinCellSize, kCellShells * shell));
    const long long items = static_cast<long long>(boxes.size() + segs.size());
    const long long maxBuckets = std::max(kMinBuckets, kBucketsPerItem * items);
    while (true) {
        const long long cols = (width + cellSize - 1) / cellSize, rows = (height + cellSize - 1) / cellSize;
        if (cols * rows <= maxBuckets) {
            numCols = static_cast<int>(cols);
            numRows = static_cast<int>(rows);
            break;
        }
        cellSize *= 2;
    }
    const size_t n = static_cast<size_t>(numCols) * static_cast<size_t>(numRows);
    boxBuckets.assign(n, std::vector<int>());
    segBuckets.assign(n, std::vector<int>());
    for (size_t i = 0; i < boxes.size(); ++i) AddBoxToBuckets(static_cast<int>(i));
    for (size_t i = 0; i < segs.size(); ++i) AddSegToBuckets(static_cast<int>(i));
}

void CPfdClearScene::AddBoxToBuckets(int box) {
    const CPfdClearBox& b = boxes[box];
    AddRect(boxBuckets, box, b.loX - shell, b.loY - shell, b.hiX + shell, b.hiY + shell);
}

void CPfdClearScene::AddSegToBuckets(int seg) {
    const CPfdClearSeg& s = segs[seg];
    if (s.vertical)
        AddRect(segBuckets, seg, s.fixed - spacing, s.lo, s.fixed + spacing, s.hi);
    else
        AddRect(segBuckets, seg, s.lo, s.fixed - spacing, s.hi, s.fixed + spacing);
}

void CPfdClearScene::AddRect(std::vector<std::vector<int>>& buckets, int item, long long loX, long long loY,
                             long long hiX, long long hiY) {
    if (hiX < frameLoX || loX > frameHiX || hiY < frameLoY || loY > frameHiY) return;
    int c0, r0, c1, r1;
    BucketRange(loX, loY, hiX, hiY, c0, r0, c1, r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) buckets[static_cast<size_t>(r) * numCols + c].push_back(item);
}

void CPfdClearScene::BucketRange(long long loX, long long loY, long long hiX, long long hiY, int& c0, int& r0,
                                 int& c1, int& r1) const {
    auto clampCol = [&](long long v) {
        return static_cast<int>(
            std::min<long long>(numCols - 1, std::max(0LL, FloorDiv(v - frameLoX, cellSize))));
    };
    auto clampRow = [&](long long v) {
        return static_cast<int>(
            std::min<long long>(numRows - 1, std::max(0LL, FloorDiv(v - frameLoY, cellSize))));
    };
    c0 = clampCol(loX);
    c1 = clampCol(hiX);
    r0 = clampRow(loY);
    r1 = clampRow(hiY);
}

int CPfdClearScene::BucketOfDoubled(long long x2, long long y2) const {
    const long long c = FloorDiv(x2 - 2 * frameLoX, 2 * cellSize),
                    r = FloorDiv(y2 - 2 * frameLoY, 2 * cellSize);
    const long long cc = std::min<long long>(numCols - 1, std::max(0LL, c));
    const long long rr = std::min<long long>(numRows - 1, std::max(0LL, r));
    return static_cast<int>(rr * numCols + cc);
}
