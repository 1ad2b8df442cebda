/*
 * Builds the search grid's lines along each axis and numbers them. CPfdRouteGrid takes ends,
 * bounds and spacing, each settable only once, and Validate checks them. Each CPfdGridAxis then
 * builds one window of lines around both ends, or one window per end when they lie more than eight
 * key distances apart. Inside a window, lines are fine-step multiples plus keys at and one key
 * distance around each end; outside, they are coarse-step multiples between loLine and hiLine.
 * NextLine and GetIndex classify a coordinate by region, then either search the window's array or
 * step and count by the coarse step.
 */
#include "routing/PfdRouteGrid.h"

#include <algorithm>
#include <climits>

#include "OrbUtil.h"
#include "internal/PfdMath.h"
#include "internal/PfdTable.h"
#include "routing/PfdRouteSearch.h"

namespace {

// The rounding of COrbUtil::GetMultipleAtOrAbove / GetMultipleAtOrBelow, on
// 64-bit values: window edges lie four key distances beyond the end
// coordinates and may leave int's range before they are clipped to the axis.
using pfd::RoundDown;
using pfd::RoundUp;

// The difference is taken in 64 bits, so ends at opposite extremes of int cannot overflow.
int AbsDiff64Within(int a, int b, long long limit) {
    long long d = static_cast<long long>(a) - b;
    return (d < 0 ? -d : d) <= limit ? 1 : 0;
}

// Strictly inside (lo + margin, hi - margin), without overflow.
bool InsideMargin(int v, int lo, int hi, long long margin) { return lo + margin < v && v < hi - margin; }

}  // namespace

// ---- CPfdGridAxis ---------------------------------------------------------

CPfdGridAxis::CPfdGridAxis()
    : grid(nullptr),
      loLine(0),
      hiLine(0),
      hasOneWindow(0),
      hasTwoWindows(0),
      numLines1(0),
      numLines2(0),
      extraLines1(0),
      extraLines2(0),
      lines1(nullptr),
      lines2(nullptr),
      isEnabled(0),
      startCoord(0),
      endCoord(0),
      loBound(0),
      hiBound(0),
      keyDist(1),
      fineStep(1),
      coarseStep(1) {}

CPfdGridAxis::~CPfdGridAxis() {
    delete[] lines1;
    delete[] lines2;
}

// loLine and hiLine are the coarse multiples at least one coarse step inside the bounds: bounds
// 3..97 with coarse step 10 give 20 and 80. A coarse step below 1 leaves them unchanged.
void CPfdGridAxis::Setup(CPfdRouteGrid* owner, int start, int end, int lo, int hi) {
    grid = owner;
    isEnabled = owner->isReady;
    startCoord = start;
    endCoord = end;
    loBound = lo;
    hiBound = hi;
    keyDist = owner->keyDist;
    fineStep = owner->fineStep;
    coarseStep = owner->coarseStep;
    if (coarseStep < 1) return;
    loLine = pfd::ClampToInt(RoundUp(static_cast<long long>(loBound) + coarseStep, coarseStep));
    hiLine = pfd::ClampToInt(RoundDown(static_cast<long long>(hiBound) - coarseStep, coarseStep));
}

// Both edges are coarse multiples, so coarse numbering meets the window exactly. Example: key
// distance 10, coarse step 10, a = b = 37 gives RoundUp(-3) = 0 and RoundDown(77) = 70, then
// clipped to loLine..hiLine.
void CPfdGridAxis::WindowAround(int a, int b, int& wlo, int& whi) const {
    const long long reach = 4LL * keyDist;
    wlo = pfd::ClampToInt(std::max<long long>(loLine, RoundUp(a - reach, coarseStep)));
    whi = pfd::ClampToInt(std::min<long long>(hiLine, RoundDown(b + reach, coarseStep)));
}

// Returns nullptr, with numLines 0, for an empty window or a failed allocation; otherwise the
// caller owns the array. Example: fine step 5, key distance 10, wlo 0, one key 12 gives 0, 5, 12,
// 20, 25, ..., skipping 10 and 15.
int* CPfdGridAxis::GenerateLines(const int* keys, int numKeys, int wlo, int whi, int& numLines) const {
    numLines = 0;
    if (whi < wlo) return nullptr;
    // Lines other than keys are distinct multiples of the fine step inside
    // the window, so this many entries always suffice.
    const long long capacity = (static_cast<long long>(whi) - wlo) / fineStep + 1 + numKeys;
    if (capacity > INT_MAX) return nullptr;
    int* lines = pfd::NewArray<int>(static_cast<int>(capacity));
    if (lines == nullptr) return nullptr;
    int a = wlo;
    int i = 0;
    bool prevJump = false;
    while (a <= whi && numLines < capacity) {
        lines[numLines++] = a;
        bool jump = false;
        if (i < numKeys) {
            // Keys at or below the current line are dropped, one per line written.
            if (keys[i] <= a) {
                ++i;
            } else if (static_cast<long long>(keys[i]) - keyDist <= a) {
                a = keys[i];
                ++i;
                jump = true;
            }
        }
        if (!jump) {
            // After a key, the next fine line must lie more than a fine step beyond it: from key
            // 12 with step 5, from is 18 and the line is 20.
            const long long from = prevJump ? static_cast<long long>(a) + fineStep + 1 : a + 1LL;
            const long long next = RoundUp(from, fineStep);
            if (next > whi) break;
            a = static_cast<int>(next);
        }
        prevJump = jump;
    }
    return lines;
}

// Starts from an empty axis, so any failure leaves no lines and zero counts.
int CPfdGridAxis::Build() {
    delete[] lines1;
    delete[] lines2;
    lines1 = lines2 = nullptr;
    numLines1 = numLines2 = extraLines1 = extraLines2 = 0;
    hasOneWindow = hasTwoWindows = 0;
    if (!isEnabled || fineStep < 1) return 0;

    // After sorting and RemoveDups, numKeys counts only the distinct keys.
    int keys[6] = {startCoord - keyDist, startCoord, startCoord + keyDist,
                   endCoord - keyDist,   endCoord,   endCoord + keyDist};
    int numKeys = 6;
    COrbUtil::LoToHiBubbleSort(numKeys, keys);
    COrbUtil::RemoveDups(numKeys, numKeys, keys);

    const int lo = pfd::Min(startCoord, endCoord);
    const int hi = pfd::Max(startCoord, endCoord);
    const bool oneWindow = AbsDiff64Within(startCoord, endCoord, 8LL * keyDist);
    int wlo[2];
    int whi[2];
    if (oneWindow) {
        WindowAround(lo, hi, wlo[0], whi[0]);
    } else {
        WindowAround(lo, lo, wlo[0], whi[0]);
        WindowAround(hi, hi, wlo[1], whi[1]);
    }
    int* lines[2] = {nullptr, nullptr};
    int numLines[2] = {0, 0};
    int extra[2] = {0, 0};
    for (int w = 0; w < (oneWindow ? 1 : 2); ++w) {
        lines[w] = GenerateLines(keys, numKeys, wlo[w], whi[w], numLines[w]);
        // nullptr for an empty window is not a failure; when the second window fails, the first
        // window's array is freed too.
        if (lines[w] == nullptr && whi[w] >= wlo[w]) {
            delete[] lines[0];
            return 0;
        }
        // extra is how many lines the window holds beyond the coarse multiples of its span. For
        // 20..40 with coarse step 10 holding 20, 25, 32, 40, there are 3 coarse lines, so extra is
        // 1. GetIndex adds it for lines above the window.
        const long long coarse = (static_cast<long long>(whi[w]) - wlo[w]) / coarseStep + 1;
        extra[w] = pfd::ClampToInt(numLines[w] - coarse);
    }
    lines1 = lines[0];
    lines2 = lines[1];
    numLines1 = numLines[0];
    numLines2 = numLines[1];
    extraLines1 = extra[0];
    extraLines2 = extra[1];
    hasOneWindow = oneWindow ? 1 : 0;
    hasTwoWindows = oneWindow ? 0 : 1;
    return 1;
}

// Ranges are half-open by direction: [lo, hi) upward, (lo, hi] downward. So first1 moving down is
// kBelow and steps coarsely, while moving up it is in the window. With one window, all of (last1,
// hiLine] is kBetween.
CPfdGridAxis::Region CPfdGridAxis::FindRegion(int a, bool upward) const {
    auto in = [a, upward](int lo, int hi) { return upward ? lo <= a && a < hi : lo < a && a <= hi; };
    if (numLines1 < 1) return kNone;
    const int first1 = lines1[0];
    const int last1 = lines1[numLines1 - 1];
    if (in(loLine, first1)) return kBelow;
    if (in(first1, last1)) return kWindow1;
    if (!hasTwoWindows) return in(last1, hiLine) ? kBetween : kNone;
    if (numLines2 < 1) return kNone;
    const int first2 = lines2[0];
    const int last2 = lines2[numLines2 - 1];
    if (in(last1, first2)) return kBetween;
    if (in(first2, last2)) return kWindow2;
    if (in(last2, hiLine)) return kAbove;
    return kNone;
}

int CPfdGridAxis::NextLine(int a, int dir, int& next) const {
    if (!isEnabled) return 0;
    const Region region = FindRegion(a, dir > 0);
    if (region == kWindow1 || region == kWindow2) {
        int* lines = region == kWindow1 ? lines1 : lines2;
        const int n = region == kWindow1 ? numLines1 : numLines2;
        int k = 0;
        // A coordinate inside a window that is not one of its lines has no neighbour.
        if (!COrbUtil::GetIndEqualValue(a, n, lines, k)) return 0;
        // The region's flavour keeps the neighbour inside the window.
        next = lines[k + dir];
        return 1;
    }
    // Computed in 64 bits so a step past int's range returns 0 instead of wrapping.
    const long long v = static_cast<long long>(a) + static_cast<long long>(dir) * coarseStep;
    if (v < INT_MIN || v > INT_MAX) return 0;
    next = static_cast<int>(v);
    return 1;
}

int CPfdGridAxis::NextHigher(int a, int& next) const { return NextLine(a, +1, next); }
int CPfdGridAxis::NextLower(int a, int& next) const { return NextLine(a, -1, next); }

int CPfdGridAxis::GetIndex(int a, int& index) const {
    if (!isEnabled) return 0;
    // Coarse lines counted from loLine up to `coord`; 64 bits, since the axis
    // may span more than int's range.
    auto coarseLinesTo = [this](int coord) { return (static_cast<long long>(coord) - loLine) / coarseStep; };
    long long number = 0;
    int k = 0;
    // loLine is forced to kBelow because downward regions exclude their lower edge. Example,
    // coarse step 10, loLine 0, window 20, 25, 32, 40: 20 is kBelow and gets 2; 40 is k 3, giving
    // 2 + 3 = 5; 50 is kBetween, giving 5 + 1 = 6.
    switch (a == loLine ? kBelow : FindRegion(a, false)) {
        case kBelow:
            number = coarseLinesTo(a);
            break;
        case kWindow1:
            if (!COrbUtil::GetIndEqualValue(a, numLines1, lines1, k)) return 0;
            number = coarseLinesTo(lines1[0]) + k;
            break;
        case kBetween:
            number = coarseLinesTo(a) + extraLines1;
            break;
        case kWindow2:
            if (!COrbUtil::GetIndEqualValue(a, numLines2, lines2, k)) return 0;
            number = coarseLinesTo(lines2[0]) + extraLines1 + k;
            break;
        case kAbove:
            number = coarseLinesTo(a) + extraLines1 + extraLines2;
            break;
        case kNone:
            return 0;
    }
    if (number > INT_MAX) return 0;
    index = static_cast<int>(number);
    return 1;
}

// ---- CPfdRouteGrid --------------------------------------------------------

CPfdRouteGrid::CPfdRouteGrid(CPfdRouteSearch* owner)
    : isReady(0),
      hasEnds(0),
      hasBounds(0),
      hasSpacing(0),
      isValid(0),
      startX(0),
      startY(0),
      endX(0),
      endY(0),
      loX(0),
      hiX(0),
      loY(0),
      hiY(0),
      keyDist(1),
      fineStep(1),
      coarseStep(1),
      search(owner) {}

// Each setter keeps only its first call, so Setup's values from the search fill only what is still
// unset.
void CPfdRouteGrid::SetEnds(int sx, int sy, int ex, int ey) {
    if (hasEnds) return;
    startX = sx;
    startY = sy;
    endX = ex;
    endY = ey;
    hasEnds = 1;
}

void CPfdRouteGrid::SetBounds(int lx, int hx, int ly, int hy) {
    if (hasBounds) return;
    loX = lx;
    hiX = hx;
    loY = ly;
    hiY = hy;
    hasBounds = 1;
}

// Spacing 10 gives fine step 2, coarse step 4 and key distance 4. Spacing below 4 gives fine step
// 0, which Validate rejects.
void CPfdRouteGrid::SetSpacing(int spacing) {
    if (hasSpacing) return;
    fineStep = spacing / 4;
    coarseStep = 2 * fineStep;
    keyDist = coarseStep;
    hasSpacing = 1;
}

void CPfdRouteGrid::Setup() {
    if (search != nullptr) {
        SetEnds(search->startX, search->startY, search->endX, search->endY);
        SetBounds(search->loX, search->hiX, search->loY, search->hiY);
        SetSpacing(search->spacing);
    }
    Validate();
    isReady = isValid;
}

void CPfdRouteGrid::Validate() {
    isValid = 0;
    if (!hasEnds || !hasBounds || !hasSpacing) return;
    // A spacing below 4 gives no fine step, hence no grid.
    if (fineStep < 1) return;
    if (startX == endX && startY == endY) return;
    const long long o = keyDist;
    // The bounds must be wider than four key distances, and each end must lie strictly more than
    // two inside. o is 64-bit so the subtractions cannot overflow.
    if (!(loX < hiX - 4 * o && loY < hiY - 4 * o)) return;
    if (!InsideMargin(startX, loX, hiX, 2 * o) || !InsideMargin(endX, loX, hiX, 2 * o)) return;
    if (!InsideMargin(startY, loY, hiY, 2 * o) || !InsideMargin(endY, loY, hiY, 2 * o)) return;
    isValid = 1;
}

// Lines exist only once Setup has made the grid ready, and both axes must build.
int CPfdRouteGrid::BuildAxes() {
    if (!isReady) return 0;
    xAxis.Setup(this, startX, endX, loX, hiX);
    yAxis.Setup(this, startY, endY, loY, hiY);
    return xAxis.Build() && yAxis.Build() ? 1 : 0;
}
