/*
 * Copy, move, reset and bounds set-up for CPfdBlock records. Copies go through pfd::TryCopy, which
 * builds the new port-id list before it releases the old one. Moves hand the list pointer over.
 * CopyValues carries every scalar field for both paths, so copy and move always agree on which
 * fields travel. InitializeBlockBounds derives both boxes from centre, size and shell with
 * saturating 64-bit sums.
 */
#include "PfdBlock.h"

#include <utility>

#include "internal/PfdCopy.h"
#include "internal/PfdMath.h"
#include "internal/PfdTable.h"

namespace {

// Every field but the port-id list and its count.
void CopyValues(CPfdBlock& dst, const CPfdBlock& src) {
    dst.blkId = src.blkId;
    dst.auxBlkId = src.auxBlkId;
    dst.blkType = src.blkType;
    dst.parentGroupId = src.parentGroupId;
    dst.blkSpare = src.blkSpare;
    dst.centerX = src.centerX;
    dst.centerY = src.centerY;
    dst.width = src.width;
    dst.height = src.height;
    dst.inLoX = src.inLoX;
    dst.inLoY = src.inLoY;
    dst.inHiX = src.inHiX;
    dst.inHiY = src.inHiY;
    dst.outLoX = src.outLoX;
    dst.outLoY = src.outLoY;
    dst.outHiX = src.outHiX;
    dst.outHiY = src.outHiY;
}

}  // namespace

bool pfd::TryCopy(CPfdBlock& dst, const CPfdBlock& src) {
    if (&dst == &src) return true;
    // A non-positive count, or a positive count with a null list, is copied as a block with no
    // ports and count 0.
    const bool hasList = src.numBlkPorts > 0 && src.blkPortIds != nullptr;
    int* ports = nullptr;
    if (hasList) {
        ports = CopyIntArray(src.blkPortIds, src.numBlkPorts, src.numBlkPorts);
        // The new list is allocated before dst is touched, so a failed allocation leaves dst's
        // values and list exactly as they were.
        if (ports == nullptr) return false;
    }
    delete[] dst.blkPortIds;
    CopyValues(dst, src);
    dst.numBlkPorts = hasList ? src.numBlkPorts : 0;
    dst.blkPortIds = ports;
    return true;
}

CPfdBlock::CPfdBlock() : blkPortIds(nullptr) { InitializeBlock(); }

CPfdBlock::CPfdBlock(const CPfdBlock& other) : blkPortIds(nullptr) {
    InitializeBlock();
    pfd::TryCopy(*this, other);  // out of memory: an empty block
}

CPfdBlock& CPfdBlock::operator=(const CPfdBlock& other) {
    pfd::TryCopy(*this, other);  // out of memory: the target stays as it was
    return *this;
}

CPfdBlock::CPfdBlock(CPfdBlock&& other) noexcept : blkPortIds(nullptr) {
    // InitializeBlock gives every field a defined value first; the move assignment's delete[] then
    // meets a null list.
    InitializeBlock();
    *this = std::move(other);
}

CPfdBlock& CPfdBlock::operator=(CPfdBlock&& other) noexcept {
    if (this == &other) return *this;
    delete[] blkPortIds;
    CopyValues(*this, other);
    numBlkPorts = other.numBlkPorts;
    blkPortIds = other.blkPortIds;
    // The source gives up its count and pointer so that its destructor cannot free the list this
    // record now owns.
    other.numBlkPorts = 0;
    other.blkPortIds = nullptr;
    return *this;
}

CPfdBlock::~CPfdBlock() { delete[] blkPortIds; }

void CPfdBlock::InitializeBlock() {
    blkId = -1;
    auxBlkId = 0;
    blkType = -102;
    parentGroupId = -1;
    blkSpare = -1;
    centerX = centerY = width = height = -1;
    inLoX = inLoY = inHiX = inHiY = -1;
    outLoX = outLoY = outHiX = outHiY = -1;
    delete[] blkPortIds;
    blkPortIds = nullptr;
    numBlkPorts = 0;
}

void CPfdBlock::InitializeBlockBounds(int x, int y, int w, int h, int shell) {
    // 64-bit sums, saturated into int: extreme centres and sizes must not
    // overflow.
    centerX = x;
    centerY = y;
    width = w;
    height = h;
    // Halves truncate toward zero. With x 10 and w 5, the inner box runs from 8 to 12. A shell of
    // 3 makes the outer box run from 5 to 15.
    inLoX = pfd::ClampToInt(static_cast<long long>(x) - w / 2);
    inLoY = pfd::ClampToInt(static_cast<long long>(y) - h / 2);
    inHiX = pfd::ClampToInt(static_cast<long long>(x) + w / 2);
    inHiY = pfd::ClampToInt(static_cast<long long>(y) + h / 2);
    outLoX = pfd::ClampToInt(static_cast<long long>(inLoX) - shell);
    outLoY = pfd::ClampToInt(static_cast<long long>(inLoY) - shell);
    outHiX = pfd::ClampToInt(static_cast<long long>(inHiX) + shell);
    outHiY = pfd::ClampToInt(static_cast<long long>(inHiY) + shell);
}

int CPfdBlock::NumBlkPorts() { return numBlkPorts; }

int CPfdBlock::BlkPortID(int j) {
    // An out-of-range index and a missing list both give -1, so a count left positive without a
    // list never reads through null.
    if (j < 0 || j >= numBlkPorts || blkPortIds == nullptr) return -1;
    return blkPortIds[j];
}
