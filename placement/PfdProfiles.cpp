// A group's four block profiles: block indices sorted by one outer bound each,
// kept in step with the group's blocks.
#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdTable.h"
#include "placement/PfdProfileAccess.h"

using pfd::BlockBound;
using pfd::BlockTable;

namespace {

// Last position of blk in the profile's first n entries, or -1.
int LastPosition(const int* profile, int n, int blk) {
    if (profile == nullptr) return -1;
    for (int p = n - 1; p >= 0; --p)
        if (profile[p] == blk) return p;
    return -1;
}

// Reallocates the four profiles together to newCap entries; all or nothing.
bool ResizeProfiles(CPfdGroup& g, int newCap) {
    int** profiles[4] = {&g.lowXProfile, &g.highXProfile, &g.lowYProfile, &g.highYProfile};
    int* fresh[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int k = 0; k < 4 && newCap > 0; ++k) {
        fresh[k] = pfd::CopyIntArray(*profiles[k], g.numBlocks < newCap ? g.numBlocks : newCap, newCap);
        if (fresh[k] == nullptr) {
            for (int j = 0; j < k; ++j) delete[] fresh[j];
            return false;
        }
    }
    for (int k = 0; k < 4; ++k) {
        delete[] * profiles[k];
        *profiles[k] = fresh[k];
    }
    g.maxBlocks = newCap;
    return true;
}

// One stable insertion pass: each entry moves down past the entries with a
// greater key.  On a sorted profile with one new last entry it costs one
// shift; it also restores the full order after bounds changed in place.
void InsertionPass(int* profile, int n, const BlockTable& t, bool isX, bool isLow) {
    auto key = [&](int blk) {
        const CPfdBlock* b = t.At(blk);
        return b != nullptr ? BlockBound(*b, isX, isLow, false) : 0;
    };
    for (int i = 1; i < n; ++i) {
        int blk = profile[i];
        int k = key(blk);
        int j = i;
        for (; j > 0 && key(profile[j - 1]) > k; --j) profile[j] = profile[j - 1];
        profile[j] = blk;
    }
}

void AddNewProfileElem(CPfdGroup& g, bool isX, bool isLow, int blk) {
    BlockTable t = pfd::BindBlockList(g);
    int* profile = pfd::Profile(g, isX, isLow);
    if (g.numBlocks < 1 || profile == nullptr || t.At(blk) == nullptr) return;
    profile[g.numBlocks - 1] = blk;
    InsertionPass(profile, g.numBlocks, t, isX, isLow);
}

void RemoveProfileElem(CPfdGroup& g, bool isX, bool isLow, int blk) {
    int* profile = pfd::Profile(g, isX, isLow);
    int p = LastPosition(profile, g.numBlocks, blk);
    if (p < 0) return;
    for (; p < g.numBlocks - 1; ++p) profile[p] = profile[p + 1];
}

int CompareBounds(const void* a, const void* b, bool isX, bool isLow) {
    const CPfdBlock* list = CPfdGroup::currentBlockList;
    if (a == nullptr || b == nullptr || list == nullptr) return 0;
    int ka = BlockBound(list[*static_cast<const int*>(a)], isX, isLow, false);
    int kb = BlockBound(list[*static_cast<const int*>(b)], isX, isLow, false);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

}  // namespace

void CPfdGroup::AddToProfiles(int blk) {
    BlockTable t = pfd::BindBlockList(*this);
    const CPfdBlock* b = t.At(blk);
    if (b == nullptr || b->parentGroupId != groupId) return;
    if (LastPosition(lowXProfile, numBlocks, blk) >= 0) return;
    if (!ProfilesReallocMore()) return;
    AddNewLowXProfileElem(blk);
    AddNewHighXProfileElem(blk);
    AddNewLowYProfileElem(blk);
    AddNewHighYProfileElem(blk);
}

bool pfd::TakeOutOfProfiles(CPfdGroup& g, int blk) {
    // The count drops only for a block that every profile holds, so a stray
    // index cannot cut a real block off the end.
    for (int* profile : {g.lowXProfile, g.highXProfile, g.lowYProfile, g.highYProfile})
        if (LastPosition(profile, g.numBlocks, blk) < 0) return false;
    g.RemoveLowXProfileElem(blk);
    g.RemoveHighXProfileElem(blk);
    g.RemoveLowYProfileElem(blk);
    g.RemoveHighYProfileElem(blk);
    --g.numBlocks;
    return true;
}

void CPfdGroup::RemoveFromProfiles(int blk) {
    if (!pfd::TakeOutOfProfiles(*this, blk)) return;
    // ProfilesReallocLess's shrink, for the entry already counted out.
    if (numBlocks == maxBlocks - pfd::kTableStep) ResizeProfiles(*this, numBlocks);
}

void CPfdGroup::RenumberBlockInProfiles(int oldBlk, int newBlk) {
    if (drawing == nullptr || newBlk < 0 || newBlk >= drawing->NumBlocks()) return;
    for (int* profile : {lowXProfile, highXProfile, lowYProfile, highYProfile}) {
        for (int p = 0; profile != nullptr && p < numBlocks; ++p) {
            if (profile[p] == oldBlk) {
                profile[p] = newBlk;
                break;
            }
        }
    }
}

int CPfdGroup::ProfilesReallocMore() {
    if (numBlocks == maxBlocks) {
        if (maxBlocks > INT_MAX - pfd::kTableStep) return 0;
        if (!ResizeProfiles(*this, maxBlocks + pfd::kTableStep)) return 0;
    }
    ++numBlocks;
    return 1;
}

void CPfdGroup::ProfilesReallocLess() {
    if (numBlocks < 1) return;
    --numBlocks;
    // A failed shrink keeps the larger arrays.
    if (numBlocks == maxBlocks - pfd::kTableStep) ResizeProfiles(*this, numBlocks);
}

void CPfdGroup::AddNewLowXProfileElem(int blk) { AddNewProfileElem(*this, true, true, blk); }
void CPfdGroup::AddNewHighXProfileElem(int blk) { AddNewProfileElem(*this, true, false, blk); }
void CPfdGroup::AddNewLowYProfileElem(int blk) { AddNewProfileElem(*this, false, true, blk); }
void CPfdGroup::AddNewHighYProfileElem(int blk) { AddNewProfileElem(*this, false, false, blk); }

void CPfdGroup::RemoveLowXProfileElem(int blk) { RemoveProfileElem(*this, true, true, blk); }
void CPfdGroup::RemoveHighXProfileElem(int blk) { RemoveProfileElem(*this, true, false, blk); }
void CPfdGroup::RemoveLowYProfileElem(int blk) { RemoveProfileElem(*this, false, true, blk); }
void CPfdGroup::RemoveHighYProfileElem(int blk) { RemoveProfileElem(*this, false, false, blk); }

int CPfdGroup::LowXCompare(const void* a, const void* b) { return CompareBounds(a, b, true, true); }
int CPfdGroup::HighXCompare(const void* a, const void* b) { return CompareBounds(a, b, true, false); }
int CPfdGroup::LowYCompare(const void* a, const void* b) { return CompareBounds(a, b, false, true); }
int CPfdGroup::HighYCompare(const void* a, const void* b) { return CompareBounds(a, b, false, false); }
