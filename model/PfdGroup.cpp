/*
 * Manages a group's life cycle and simple geometry: construction, copying, moving and
 * re-initialisation of its bounds, its shell-derived widths and its four block profile arrays,
 * plus strict range and orthogonality tests. The constructors and the three-argument
 * InitializeGroup go through the five-argument InitializeGroup, which normalises the corners and
 * derives the widths and proximities from the shell. Copying goes through pfd::TryCopy, which
 * builds all four profile copies before it touches the target. Moving hands the arrays over and
 * empties the source, and the destructor releases whatever arrays the group holds.
 */
#include "PfdGroup.h"

#include "internal/PfdCopy.h"
#include "internal/PfdMath.h"
#include "internal/PfdTable.h"

int CPfdGroup::searchStepDivisor = 2;
CPfdBlock* CPfdGroup::currentBlockList = nullptr;

using pfd::ClampToInt;

CPfdGroup::CPfdGroup()
    : groupId(0),
      loX(0),
      hiX(0),
      loY(0),
      hiY(0),
      shellThickness(5),
      xMaxWidth(10),
      yMaxWidth(10),
      xMaxOuterWidth(10),
      yMaxOuterWidth(10),
      strProximityDist(5),
      blkProximityDist(5),
      numBlocks(0),
      maxBlocks(0),
      lowXProfile(nullptr),
      highXProfile(nullptr),
      lowYProfile(nullptr),
      highYProfile(nullptr),
      drawing(nullptr),
      placeX(0),
      placeY(0),
      maxPlaceX(0),
      minPlaceX(0),
      maxPlaceY(0),
      minPlaceY(0),
      bestOffsetX(0),
      bestOffsetY(0) {}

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
    // The delegated call normalises the corners, and this line then stores the extents
    // unnormalised, so hiX -4 leaves loX 0 and hiX -4. The widths keep the corner form's 2 *
    // shell.
    SetHighCornerExtents(*this, hiX_, hiY_);
}

CPfdGroup::CPfdGroup(int x1, int y1, int x2, int y2, int shell) : CPfdGroup() {
    InitializeGroup(x1, y1, x2, y2, shell);
}

namespace {

// Every field but the profiles and their count and capacity.
void CopyValues(CPfdGroup& dst, const CPfdGroup& src) {
    dst.groupId = src.groupId;
    dst.loX = src.loX;
    dst.hiX = src.hiX;
    dst.loY = src.loY;
    dst.hiY = src.hiY;
    dst.shellThickness = src.shellThickness;
    dst.xMaxWidth = src.xMaxWidth;
    dst.yMaxWidth = src.yMaxWidth;
    dst.xMaxOuterWidth = src.xMaxOuterWidth;
    dst.yMaxOuterWidth = src.yMaxOuterWidth;
    dst.strProximityDist = src.strProximityDist;
    dst.blkProximityDist = src.blkProximityDist;
    dst.drawing = src.drawing;
    dst.placeX = src.placeX;
    dst.placeY = src.placeY;
    dst.maxPlaceX = src.maxPlaceX;
    dst.minPlaceX = src.minPlaceX;
    dst.maxPlaceY = src.maxPlaceY;
    dst.minPlaceY = src.minPlaceY;
    dst.bestOffsetX = src.bestOffsetX;
    dst.bestOffsetY = src.bestOffsetY;
}

void ReleaseProfiles(CPfdGroup& g) {
    delete[] g.lowXProfile;
    delete[] g.highXProfile;
    delete[] g.lowYProfile;
    delete[] g.highYProfile;
}

}  // namespace

bool pfd::TryCopy(CPfdGroup& dst, const CPfdGroup& src) {
    if (&dst == &src) return true;
    // All four copies are made before dst is touched, so when an allocation fails dst keeps its
    // old state and the copies made so far are freed.
    int* profiles[4] = {nullptr, nullptr, nullptr, nullptr};
    const bool hasProfiles = src.maxBlocks > 0;
    if (hasProfiles) {
        const int* sources[4] = {src.lowXProfile, src.highXProfile, src.lowYProfile, src.highYProfile};
        for (int k = 0; k < 4; ++k) profiles[k] = CopyIntArray(sources[k], src.numBlocks, src.maxBlocks);
        if (!profiles[0] || !profiles[1] || !profiles[2] || !profiles[3]) {
            for (int k = 0; k < 4; ++k) delete[] profiles[k];
            return false;
        }
    }
    ReleaseProfiles(dst);
    CopyValues(dst, src);
    dst.lowXProfile = profiles[0];
    dst.highXProfile = profiles[1];
    dst.lowYProfile = profiles[2];
    dst.highYProfile = profiles[3];
    // A source with no capacity gives a destination with count 0 and null arrays, whatever count
    // the source recorded.
    dst.numBlocks = hasProfiles ? src.numBlocks : 0;
    dst.maxBlocks = hasProfiles ? src.maxBlocks : 0;
    return true;
}

CPfdGroup::CPfdGroup(const CPfdGroup& other) : CPfdGroup() {
    // Out of memory: the copy holds no blocks rather than a partial profile.
    if (!pfd::TryCopy(*this, other)) CopyValues(*this, other);
}

CPfdGroup& CPfdGroup::operator=(const CPfdGroup& other) {
    if (this != &other) {
        // Copy, then move: a copy that ran out of memory still carries every value but no blocks,
        // and the move then frees this group's old arrays.
        CPfdGroup copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Delegating to the default constructor first leaves null arrays, so the release inside the move
// assignment deletes nothing.
CPfdGroup::CPfdGroup(CPfdGroup&& other) noexcept : CPfdGroup() { *this = std::move(other); }

CPfdGroup& CPfdGroup::operator=(CPfdGroup&& other) noexcept {
    if (this == &other) return *this;
    // This group's own arrays are freed before the source's pointers are taken. The source is then
    // left with null arrays and count 0, so its destructor cannot free them a second time.
    ReleaseProfiles(*this);
    CopyValues(*this, other);
    numBlocks = other.numBlocks;
    maxBlocks = other.maxBlocks;
    lowXProfile = other.lowXProfile;
    highXProfile = other.highXProfile;
    lowYProfile = other.lowYProfile;
    highYProfile = other.highYProfile;
    other.numBlocks = 0;
    other.maxBlocks = 0;
    other.lowXProfile = other.highXProfile = other.lowYProfile = other.highYProfile = nullptr;
    return *this;
}

CPfdGroup::~CPfdGroup() { ReleaseProfiles(*this); }

void CPfdGroup::InitializeGroup(int hiX_, int hiY_, int shell) {
    InitializeGroup(0, 0, hiX_, hiY_, shell);
    // The extents are overwritten as in the three-argument constructor, replacing whatever the
    // corner form normalised them to.
    SetHighCornerExtents(*this, hiX_, hiY_);
    // Unlike the corner form, this form starts the widths at 10.
    xMaxWidth = yMaxWidth = xMaxOuterWidth = yMaxOuterWidth = 10;
}

void CPfdGroup::InitializeGroup(int x1, int y1, int x2, int y2, int shell) {
    pfd::NormaliseCorners(x1, y1, x2, y2, loX, hiX, loY, hiY);
    shellThickness = shell;
    // The shell is doubled in 64 bits and clamped to an int. For example, shell 5 gives widths 10
    // and proximities 5 / 2 = 2 by integer division.
    xMaxWidth = yMaxWidth = xMaxOuterWidth = yMaxOuterWidth = ClampToInt(2LL * shell);
    strProximityDist = blkProximityDist = shell / 2;
    // A group re-initialised while it holds blocks would otherwise lose its
    // profile arrays without freeing them.
    ReleaseProfiles(*this);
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
    // Widths only ever rise. With shell 5 and a width of 10, a call with 30 gives width 30 and
    // outer width 40, while a later call with 8 changes nothing.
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
    // The open box is convex, so when both ends lie strictly inside it, the whole segment does
    // too.
    return IsPointInRange(x1, y1) && IsPointInRange(x2, y2) ? 1 : 0;
}
int CPfdGroup::IsLineVertical(int x1, int y1, int x2, int y2) { return pfd::IsVerticalLine(x1, y1, x2, y2); }
int CPfdGroup::IsLineHorizontal(int x1, int y1, int x2, int y2) {
    return pfd::IsHorizontalLine(x1, y1, x2, y2);
}
int CPfdGroup::IsLineOrthogonal(int x1, int y1, int x2, int y2) {
    return IsLineVertical(x1, y1, x2, y2) || IsLineHorizontal(x1, y1, x2, y2) ? 1 : 0;
}
