// A group's four block profiles: block indices sorted by one outer bound each,
// kept in step with the group's blocks.
#include <algorithm>
#include <climits>
#include <cstring>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdTable.h"
#include "placement/PfdProfileAccess.h"

using pfd::Axis;
using pfd::BlockBound;
using pfd::BlockTable;
using pfd::Box;
using pfd::End;

namespace {

// Last position of blk in the profile's first n entries, or -1.
int LastPosition(const int* profile, int n, int blk) {
    if (profile == nullptr) return -1;
    for (int p = n - 1; p >= 0; --p)
        if (profile[p] == blk) return p;
    return -1;
}

// Whether slot `group` of the drawing's group table is g itself.  The slot is
// compared, not g's groupId, which is the host's to read and no key.
bool IsSlotOf(CPfdDrawing& d, int group, const CPfdGroup* g) {
    return group >= 0 && group < d.NumGroups() && &d.GetGroupList()[group] == g;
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
void InsertionPass(int* profile, int n, const BlockTable& t, Axis axis, End end) {
    auto key = [&](int blk) {
        const CPfdBlock* b = t.At(blk);
        return b != nullptr ? BlockBound(*b, axis, end, Box::Outer) : 0;
    };
    for (int i = 1; i < n; ++i) {
        int blk = profile[i];
        int k = key(blk);
        int j = i;
        for (; j > 0 && key(profile[j - 1]) > k; --j) profile[j] = profile[j - 1];
        profile[j] = blk;
    }
}

// The insertion pass on a profile whose first n - 1 entries name blocks in
// ascending order: only the last entry moves, down past every greater key, so
// its place is found by bisection and the tail shifts once.  False, nothing
// changed, when the prefix is not such a profile.  The order is checked on
// every call: a host may have written any block's bounds since the last one.
bool InsertLastIntoSortedPrefix(int* profile, int n, const BlockTable& t, Axis axis, End end) {
    // One read per entry through a member pointer: this check runs over the
    // whole profile.
    const bool isLow = end == End::Low;
    int CPfdBlock::*const bound = axis == Axis::X ? (isLow ? &CPfdBlock::outLoX : &CPfdBlock::outHiX)
                                                  : (isLow ? &CPfdBlock::outLoY : &CPfdBlock::outHiY);
    const unsigned numBlocks = static_cast<unsigned>(t.num);
    int previous = INT_MIN;
    for (int i = 0; i < n - 1; ++i) {
        const unsigned entry = static_cast<unsigned>(profile[i]);
        if (entry >= numBlocks) return false;
        const int k = t.list[entry].*bound;
        if (k < previous) return false;
        previous = k;
    }
    const int blk = profile[n - 1];
    const int key = t.list[blk].*bound;
    // The first position whose key is greater: the prefix was just found in
    // order, so the one search of a sorted range serves.
    const int* above = std::partition_point(profile, profile + (n - 1),
                                            [&](int entry) { return t.list[entry].*bound <= key; });
    const int lo = static_cast<int>(above - profile);
    std::memmove(profile + lo + 1, profile + lo, sizeof(int) * static_cast<size_t>(n - 1 - lo));
    profile[lo] = blk;
    return true;
}

void AddNewProfileElem(CPfdGroup& g, Axis axis, End end, int blk) {
    pfd::PublishBlockList(g);
    BlockTable t = pfd::BindBlockList(g);
    int* profile = pfd::Profile(g, axis, end);
    if (g.numBlocks < 1 || profile == nullptr || t.At(blk) == nullptr) return;
    profile[g.numBlocks - 1] = blk;
    if (!InsertLastIntoSortedPrefix(profile, g.numBlocks, t, axis, end))
        InsertionPass(profile, g.numBlocks, t, axis, end);
}

void RemoveProfileElem(CPfdGroup& g, Axis axis, End end, int blk) {
    int* profile = pfd::Profile(g, axis, end);
    int p = LastPosition(profile, g.numBlocks, blk);
    if (p < 0) return;
    for (; p < g.numBlocks - 1; ++p) profile[p] = profile[p + 1];
}

int CompareBounds(const void* a, const void* b, Axis axis, End end) {
    const CPfdBlock* list = CPfdGroup::currentBlockList;
    if (a == nullptr || b == nullptr || list == nullptr) return 0;
    int ka = BlockBound(list[*static_cast<const int*>(a)], axis, end, Box::Outer);
    int kb = BlockBound(list[*static_cast<const int*>(b)], axis, end, Box::Outer);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

}  // namespace

void CPfdGroup::AddToProfiles(int blk) {
    BlockTable t = pfd::BindBlockList(*this);
    const CPfdBlock* b = t.At(blk);
    if (b == nullptr || !IsSlotOf(*drawing, b->parentGroupId, this)) return;
    if (LastPosition(lowXProfile, numBlocks, blk) >= 0) return;
    if (!ProfilesReallocMore()) return;
    AddNewLowXProfileElem(blk);
    AddNewHighXProfileElem(blk);
    AddNewLowYProfileElem(blk);
    AddNewHighYProfileElem(blk);
}

namespace {

// Closes the gap of blk in each of the four profiles, the count unchanged;
// false, nothing changed, unless every profile holds blk, so that the count
// dropping afterwards cannot cut a real block off the end.
bool CloseProfileGaps(CPfdGroup& g, int blk) {
    for (int* profile : {g.lowXProfile, g.highXProfile, g.lowYProfile, g.highYProfile})
        if (LastPosition(profile, g.numBlocks, blk) < 0) return false;
    g.RemoveLowXProfileElem(blk);
    g.RemoveHighXProfileElem(blk);
    g.RemoveLowYProfileElem(blk);
    g.RemoveHighYProfileElem(blk);
    return true;
}

}  // namespace

namespace pfd {

void PublishBlockList(const CPfdGroup& g) {
    if (g.drawing != nullptr) CPfdGroup::currentBlockList = g.drawing->GetBlockList();
}

void TakeOutOfProfilesKeepingRoom(CPfdGroup& g, int blk) {
    if (CloseProfileGaps(g, blk)) --g.numBlocks;
}

}  // namespace pfd

void CPfdGroup::RemoveFromProfiles(int blk) {
    if (CloseProfileGaps(*this, blk)) ProfilesReallocLess();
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

void CPfdGroup::AddNewLowXProfileElem(int blk) { AddNewProfileElem(*this, Axis::X, End::Low, blk); }
void CPfdGroup::AddNewHighXProfileElem(int blk) { AddNewProfileElem(*this, Axis::X, End::High, blk); }
void CPfdGroup::AddNewLowYProfileElem(int blk) { AddNewProfileElem(*this, Axis::Y, End::Low, blk); }
void CPfdGroup::AddNewHighYProfileElem(int blk) { AddNewProfileElem(*this, Axis::Y, End::High, blk); }

void CPfdGroup::RemoveLowXProfileElem(int blk) { RemoveProfileElem(*this, Axis::X, End::Low, blk); }
void CPfdGroup::RemoveHighXProfileElem(int blk) { RemoveProfileElem(*this, Axis::X, End::High, blk); }
void CPfdGroup::RemoveLowYProfileElem(int blk) { RemoveProfileElem(*this, Axis::Y, End::Low, blk); }
void CPfdGroup::RemoveHighYProfileElem(int blk) { RemoveProfileElem(*this, Axis::Y, End::High, blk); }

int CPfdGroup::LowXCompare(const void* a, const void* b) { return CompareBounds(a, b, Axis::X, End::Low); }
int CPfdGroup::HighXCompare(const void* a, const void* b) { return CompareBounds(a, b, Axis::X, End::High); }
int CPfdGroup::LowYCompare(const void* a, const void* b) { return CompareBounds(a, b, Axis::Y, End::Low); }
int CPfdGroup::HighYCompare(const void* a, const void* b) { return CompareBounds(a, b, Axis::Y, End::High); }
