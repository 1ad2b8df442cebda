#include "PfdGroup.h"

#include "internal/PfdMath.h"
#include "internal/PfdTable.h"

int CPfdGroup::searchStepDivisor = 2;
CPfdBlock* CPfdGroup::currentBlockList = nullptr;

using pfd::ClampToInt;

CPfdGroup::CPfdGroup()
    : groupId(0), loX(0), hiX(0), loY(0), hiY(0), shellThickness(5), xMaxWidth(10), yMaxWidth(10),
      xMaxOuterWidth(10), yMaxOuterWidth(10), strProximityDist(5), blkProximityDist(5), numBlocks(0),
      maxBlocks(0), lowXProfile(nullptr), highXProfile(nullptr), lowYProfile(nullptr),
      highYProfile(nullptr), drawing(nullptr), placeX(0), placeY(0), maxPlaceX(0), minPlaceX(0),
      maxPlaceY(0), minPlaceY(0), bestOffsetX(0), bestOffsetY(0) {}

namespace {

// The forms that name only the high corner fix the low one at (0, 0) and
// store the high one as given, even below 0.
void SetHighCornerExtents(CPfdGroup& g, int hiX, int hiY) {
    g.loX = 0;
    g.hiX = hiX;
    g.loY = 0;
    g.hiY = hiY;
}

}  // namespace

CPfdGroup::CPfdGroup(int hiX_, int hiY_, int shell) : CPfdGroup(0, 0, hiX_, hiY_, shell) {
    SetHighCornerExtents(*this, hiX_, hiY_);
}

CPfdGroup::CPfdGroup(int x1, int y1, int x2, int y2, int shell) : CPfdGroup() {
    InitializeGroup(x1, y1, x2, y2, shell);
}

CPfdGroup::CPfdGroup(const CPfdGroup& other)
    : groupId(other.groupId), loX(other.loX), hiX(other.hiX), loY(other.loY), hiY(other.hiY),
      shellThickness(other.shellThickness), xMaxWidth(other.xMaxWidth), yMaxWidth(other.yMaxWidth),
      xMaxOuterWidth(other.xMaxOuterWidth), yMaxOuterWidth(other.yMaxOuterWidth),
      strProximityDist(other.strProximityDist), blkProximityDist(other.blkProximityDist),
      numBlocks(0), maxBlocks(0), lowXProfile(nullptr), highXProfile(nullptr),
      lowYProfile(nullptr), highYProfile(nullptr), drawing(other.drawing), placeX(other.placeX),
      placeY(other.placeY), maxPlaceX(other.maxPlaceX), minPlaceX(other.minPlaceX),
      maxPlaceY(other.maxPlaceY), minPlaceY(other.minPlaceY), bestOffsetX(other.bestOffsetX),
      bestOffsetY(other.bestOffsetY) {
    if (other.maxBlocks <= 0) return;
    int* profiles[4];
    const int* sources[4] = {other.lowXProfile, other.highXProfile, other.lowYProfile,
                             other.highYProfile};
    for (int k = 0; k < 4; ++k) profiles[k] = pfd::CopyIntArray(sources[k], other.numBlocks, other.maxBlocks);
    if (!profiles[0] || !profiles[1] || !profiles[2] || !profiles[3]) {
        // Out of memory: the copy holds no blocks rather than a partial profile.
        for (int k = 0; k < 4; ++k) delete[] profiles[k];
        return;
    }
    lowXProfile = profiles[0];
    highXProfile = profiles[1];
    lowYProfile = profiles[2];
    highYProfile = profiles[3];
    numBlocks = other.numBlocks;
    maxBlocks = other.maxBlocks;
}

CPfdGroup& CPfdGroup::operator=(const CPfdGroup& other) {
    if (this != &other) {
        CPfdGroup copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CPfdGroup::CPfdGroup(CPfdGroup&& other) noexcept : CPfdGroup() { *this = std::move(other); }

CPfdGroup& CPfdGroup::operator=(CPfdGroup&& other) noexcept {
    if (this == &other) return *this;
    delete[] lowXProfile;
    delete[] highXProfile;
    delete[] lowYProfile;
    delete[] highYProfile;
    groupId = other.groupId;
    loX = other.loX;
    hiX = other.hiX;
    loY = other.loY;
    hiY = other.hiY;
    shellThickness = other.shellThickness;
    xMaxWidth = other.xMaxWidth;
    yMaxWidth = other.yMaxWidth;
    xMaxOuterWidth = other.xMaxOuterWidth;
    yMaxOuterWidth = other.yMaxOuterWidth;
    strProximityDist = other.strProximityDist;
    blkProximityDist = other.blkProximityDist;
    numBlocks = other.numBlocks;
    maxBlocks = other.maxBlocks;
    lowXProfile = other.lowXProfile;
    highXProfile = other.highXProfile;
    lowYProfile = other.lowYProfile;
    highYProfile = other.highYProfile;
    drawing = other.drawing;
    placeX = other.placeX;
    placeY = other.placeY;
    maxPlaceX = other.maxPlaceX;
    minPlaceX = other.minPlaceX;
    maxPlaceY = other.maxPlaceY;
    minPlaceY = other.minPlaceY;
    bestOffsetX = other.bestOffsetX;
    bestOffsetY = other.bestOffsetY;
    other.numBlocks = 0;
    other.maxBlocks = 0;
    other.lowXProfile = other.highXProfile = other.lowYProfile = other.highYProfile = nullptr;
    return *this;
}

CPfdGroup::~CPfdGroup() {
    delete[] lowXProfile;
    delete[] highXProfile;
    delete[] lowYProfile;
    delete[] highYProfile;
}

void CPfdGroup::InitializeGroup(int hiX_, int hiY_, int shell) {
    InitializeGroup(0, 0, hiX_, hiY_, shell);
    SetHighCornerExtents(*this, hiX_, hiY_);
    // Unlike the corner form, this form starts the widths at 10.
    xMaxWidth = yMaxWidth = xMaxOuterWidth = yMaxOuterWidth = 10;
}

void CPfdGroup::InitializeGroup(int x1, int y1, int x2, int y2, int shell) {
    pfd::NormaliseCorners(x1, y1, x2, y2, loX, hiX, loY, hiY);
    shellThickness = shell;
    xMaxWidth = yMaxWidth = xMaxOuterWidth = yMaxOuterWidth = ClampToInt(2LL * shell);
    strProximityDist = blkProximityDist = shell / 2;
    // A group re-initialised while it holds blocks would otherwise lose its
    // profile arrays without freeing them.
    delete[] lowXProfile;
    delete[] highXProfile;
    delete[] lowYProfile;
    delete[] highYProfile;
    numBlocks = 0;
    maxBlocks = 0;
    lowXProfile = highXProfile = lowYProfile = highYProfile = nullptr;
}

void CPfdGroup::SetMaximumWidths(int width, int height) {
    SetXmaximumWidth(width);
    SetYmaximumWidth(height);
}

namespace {

void RaiseMaximumWidth(int& maxWidth, int& maxOuterWidth, int width, int shell) {
    if (maxWidth >= width) return;
    maxWidth = width;
    maxOuterWidth = ClampToInt(static_cast<long long>(width) + 2LL * shell);
}

}  // namespace

void CPfdGroup::SetXmaximumWidth(int width) {
    RaiseMaximumWidth(xMaxWidth, xMaxOuterWidth, width, shellThickness);
}

void CPfdGroup::SetYmaximumWidth(int height) {
    RaiseMaximumWidth(yMaxWidth, yMaxOuterWidth, height, shellThickness);
}

int CPfdGroup::IsXinRange(int x) { return pfd::InOpenRange(x, loX, hiX); }
int CPfdGroup::IsYinRange(int y) { return pfd::InOpenRange(y, loY, hiY); }
int CPfdGroup::IsPointInRange(int x, int y) { return IsXinRange(x) && IsYinRange(y) ? 1 : 0; }
int CPfdGroup::IsLineInRange(int x1, int y1, int x2, int y2) {
    return IsPointInRange(x1, y1) && IsPointInRange(x2, y2) ? 1 : 0;
}
int CPfdGroup::IsLineVertical(int x1, int y1, int x2, int y2) { return pfd::IsVerticalLine(x1, y1, x2, y2); }
int CPfdGroup::IsLineHorizontal(int x1, int y1, int x2, int y2) {
    return pfd::IsHorizontalLine(x1, y1, x2, y2);
}
int CPfdGroup::IsLineOrthogonal(int x1, int y1, int x2, int y2) {
    return IsLineVertical(x1, y1, x2, y2) || IsLineHorizontal(x1, y1, x2, y2) ? 1 : 0;
}
