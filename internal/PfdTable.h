// The table policy shared by the drawing's tables and the group profiles: a
// contiguous array with a count and a capacity that moves in steps of 16
// records.  Internal: no public header includes it.
#ifndef PFD_TABLE_H
#define PFD_TABLE_H

#include <climits>
#include <cstddef>
#include <new>
#include <utility>

namespace pfd {

const int kTableStep = 16;

// Allocation failure on demand, for tests: while this is n >= 0, NewArray
// counts it down and the allocation that finds it at 0 fails (the count then
// reads -1 and nothing fails any more).  -1, the initial value, never fails.
// Not exported from the shared library; tests reach it through the static
// archive.
extern int allocationsBeforeFailure;

// True when the next allocation may go ahead, counting the hook down.
inline bool AllocationMayProceed() {
    return !(allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0);
}

// Allocates an array of n value-initialised records (ints start at 0, so no
// entry is ever read indeterminate), or returns null when memory runs out.
// Every array the library owns comes from here, so a test can make any one
// allocation fail.
template <class T>
T* NewArray(int n) {
    if (n <= 0 || !AllocationMayProceed()) return nullptr;
    return new (std::nothrow) T[static_cast<std::size_t>(n)]();
}

// NewArray without the value-initialisation, for scratch storage whose every
// record is written before it is read (the routed-line search's path links,
// tens of megabytes in a large search): zeroing it first would touch the
// memory twice.
template <class T>
T* NewArrayForOverwrite(int n) {
    if (n <= 0 || !AllocationMayProceed()) return nullptr;
    return new (std::nothrow) T[static_cast<std::size_t>(n)];
}

// Reallocates `list` to `newCap` records, moving the first `num` across.
// Returns false, leaving `list` as it was, when memory runs out.  A capacity of
// 0 releases the array.
template <class T>
bool ResizeTable(T*& list, int num, int newCap) {
    if (newCap <= 0) {
        delete[] list;
        list = nullptr;
        return true;
    }
    T* fresh = NewArray<T>(newCap);
    if (fresh == nullptr) return false;
    for (int i = 0; i < num && i < newCap; ++i) fresh[i] = std::move(list[i]);
    delete[] list;
    list = fresh;
    return true;
}

// Before an append: grows a full table by one step.  Returns false when the
// table is full and cannot grow, so the caller appends nothing.
template <class T>
bool GrowTableAsNeeded(T*& list, int num, int& max) {
    if (num < max) return true;
    if (max > INT_MAX - kTableStep) return false;
    if (!ResizeTable(list, num, max + kTableStep)) return false;
    max += kTableStep;
    return true;
}

// After a removal: shrinks the table by one step when exactly one step of
// records stands spare.  A failed reallocation keeps the larger array.
template <class T>
void ShrinkTableAsNeeded(T*& list, int num, int& max) {
    if (num != max - kTableStep) return;
    if (ResizeTable(list, num, max - kTableStep)) max -= kTableStep;
}

// A deep copy of an array of `n` ints into a new array of `cap` entries (cap >=
// n); null when cap is 0 or memory runs out.
inline int* CopyIntArray(const int* src, int n, int cap) {
    int* dst = NewArray<int>(cap);
    if (dst == nullptr) return nullptr;
    for (int i = 0; i < n && src != nullptr; ++i) dst[i] = src[i];
    return dst;
}

}  // namespace pfd

#endif
