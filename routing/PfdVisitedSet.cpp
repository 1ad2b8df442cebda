#include "routing/PfdVisitedSet.h"

#include <algorithm>
#include <climits>

namespace {

const int kRowChunk = 16;

// Rounds a positive count of missing rows up to whole chunks.
long long WholeChunks(long long missing) { return (missing + kRowChunk - 1) / kRowChunk * kRowChunk; }

}  // namespace

CPfdVisitedRow::CPfdVisitedRow() : hasAdjacent(0) {}

void CPfdVisitedRow::MergeAdjacentIntervals() {
    int kept = 0;  // intervals 0..kept/2 are final; ends[kept-1] is the open hi
    for (int k = 0; k < ends.Size(); k += 2) {
        if (kept > 0 && static_cast<long long>(ends[kept - 1]) + 1 == ends[k]) {
            ends[kept - 1] = ends[k + 1];
        } else {
            ends[kept] = ends[k];
            ends[kept + 1] = ends[k + 1];
            kept += 2;
        }
    }
    ends.Erase(kept, ends.Size() - kept);
    hasAdjacent = 0;
}

int CPfdVisitedRow::FirstEndAbove(int v) const {
    const int* first = ends.Data();
    return static_cast<int>(std::partition_point(first, first + ends.Size(), [v](int e) { return e <= v; }) -
                            first);
}

int CPfdVisitedRow::FirstIntervalAbove(int v) const {
    // The ends ascend (lo1 <= hi1 < lo2 <= hi2 ...).  When the first end above
    // v is a lo, v lies before its interval; when it is a hi, v lies inside
    // that interval and the next one is the first above.  Either way:
    return (FirstEndAbove(v) + 1) / 2;
}

int CPfdVisitedRow::MarkVisited(int v) {
    if (ends.Size() >= 6 && hasAdjacent) MergeAdjacentIntervals();
    // above = the first interval whose lo lies above v; the one before it is
    // the only one that can hold v or end just below it.
    const int above = FirstIntervalAbove(v);
    const bool hasBelow = above > 0;
    if (hasBelow && v <= ends[2 * above - 1]) return 0;
    const long long vv = v;
    const bool extendsBelow = hasBelow && ends[2 * above - 1] + 1LL == vv;
    if (above < ends.Size() / 2 && ends[2 * above] - 1LL == vv) {
        ends[2 * above] = v;
        if (extendsBelow) hasAdjacent = 1;
        return 1;
    }
    if (extendsBelow) {
        ends[2 * above - 1] = v;
        return 1;
    }
    if (!ends.Reserve(ends.Size() + 2)) return -1;
    ends.Insert(2 * above, v);
    ends.Insert(2 * above, v);
    return 1;
}

CPfdVisitedSet::CPfdVisitedSet() : numRows(0), baseRow(0), rows(nullptr) {}

CPfdVisitedSet::~CPfdVisitedSet() { delete[] rows; }

bool CPfdVisitedSet::CoverRow(int xIndex) {
    long long newBase = baseRow;
    long long newTop = static_cast<long long>(baseRow) + numRows;  // one past the last row
    if (numRows == 0) {
        newBase = xIndex - xIndex % kRowChunk;
        newTop = newBase + kRowChunk;
    }
    // Grown in chunks of 16 rows, computed at once rather than chunk by chunk.
    if (xIndex < newBase) newBase -= WholeChunks(newBase - xIndex);
    if (xIndex >= newTop) newTop += WholeChunks(xIndex - newTop + 1);
    if (newBase == baseRow && newTop - newBase == numRows) return true;
    if (newBase < INT_MIN || newTop - newBase > INT_MAX) return false;
    const int newNum = static_cast<int>(newTop - newBase);
    CPfdVisitedRow* fresh = pfd::NewArray<CPfdVisitedRow>(newNum);
    if (fresh == nullptr) return false;
    const int shift = static_cast<int>(baseRow - newBase);
    for (int r = 0; r < numRows; ++r) fresh[r + shift] = std::move(rows[r]);
    delete[] rows;
    rows = fresh;
    baseRow = static_cast<int>(newBase);
    numRows = newNum;
    return true;
}

int CPfdVisitedSet::MarkVisited(int xIndex, int yIndex) {
    if (!CoverRow(xIndex)) return -1;
    return rows[xIndex - baseRow].MarkVisited(yIndex);
}
