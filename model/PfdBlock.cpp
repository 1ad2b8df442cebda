#include "PfdBlock.h"

#include <utility>

#include "internal/PfdMath.h"
#include "internal/PfdTable.h"

CPfdBlock::CPfdBlock() : blkPortIds(nullptr) { InitializeBlock(); }

CPfdBlock::CPfdBlock(const CPfdBlock& other) : blkPortIds(nullptr) {
    InitializeBlock();
    *this = other;
}

CPfdBlock& CPfdBlock::operator=(const CPfdBlock& other) {
    if (this == &other) return *this;
    int* ports = nullptr;
    if (other.numBlkPorts > 0 && other.blkPortIds != nullptr) {
        ports = pfd::CopyIntArray(other.blkPortIds, other.numBlkPorts, other.numBlkPorts);
        if (ports == nullptr) return *this;  // out of memory: the target stays as it was
    }
    CPfdBlock copy;
    copy.blkId = other.blkId;
    copy.auxBlkId = other.auxBlkId;
    copy.blkType = other.blkType;
    copy.parentGroupId = other.parentGroupId;
    copy.blkSpare = other.blkSpare;
    copy.centerX = other.centerX;
    copy.centerY = other.centerY;
    copy.width = other.width;
    copy.height = other.height;
    copy.inLoX = other.inLoX;
    copy.inLoY = other.inLoY;
    copy.inHiX = other.inHiX;
    copy.inHiY = other.inHiY;
    copy.outLoX = other.outLoX;
    copy.outLoY = other.outLoY;
    copy.outHiX = other.outHiX;
    copy.outHiY = other.outHiY;
    copy.numBlkPorts = ports != nullptr ? other.numBlkPorts : 0;
    copy.blkPortIds = ports;
    return *this = std::move(copy);
}

CPfdBlock::CPfdBlock(CPfdBlock&& other) noexcept : blkPortIds(nullptr) {
    InitializeBlock();
    *this = std::move(other);
}

CPfdBlock& CPfdBlock::operator=(CPfdBlock&& other) noexcept {
    if (this == &other) return *this;
    delete[] blkPortIds;
    blkId = other.blkId;
    auxBlkId = other.auxBlkId;
    blkType = other.blkType;
    parentGroupId = other.parentGroupId;
    blkSpare = other.blkSpare;
    centerX = other.centerX;
    centerY = other.centerY;
    width = other.width;
    height = other.height;
    inLoX = other.inLoX;
    inLoY = other.inLoY;
    inHiX = other.inHiX;
    inHiY = other.inHiY;
    outLoX = other.outLoX;
    outLoY = other.outLoY;
    outHiX = other.outHiX;
    outHiY = other.outHiY;
    numBlkPorts = other.numBlkPorts;
    blkPortIds = other.blkPortIds;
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
    if (j < 0 || j >= numBlkPorts || blkPortIds == nullptr) return -1;
    return blkPortIds[j];
}
