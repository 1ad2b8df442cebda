// A growable array for the routed-line search's own working storage (the
// queue's heap, the reached-node rows, the pool's chunk lists).  It doubles its
// capacity, allocates without throwing and reports a failed allocation through
// its result, so that the search can give up cleanly when memory runs out.
// Internal.
#ifndef PFD_ROUTE_ARRAY_H
#define PFD_ROUTE_ARRAY_H

#include <climits>
#include <utility>

#include "internal/PfdTable.h"

namespace pfd {

template <class T>
class RouteArray {
public:
    RouteArray() : num(0), cap(0), items(nullptr) {}
    ~RouteArray() { delete[] items; }
    RouteArray(const RouteArray&) = delete;
    RouteArray& operator=(const RouteArray&) = delete;
    // Moving hands the storage over and leaves the source empty.
    RouteArray(RouteArray&& other) noexcept : RouteArray() { *this = std::move(other); }
    RouteArray& operator=(RouteArray&& other) noexcept {
        std::swap(num, other.num);
        std::swap(cap, other.cap);
        std::swap(items, other.items);
        return *this;
    }

    int Size() const { return num; }
    int Capacity() const { return cap; }
    T* Data() { return items; }
    const T* Data() const { return items; }
    T& operator[](int i) { return items[i]; }
    const T& operator[](int i) const { return items[i]; }
    T& Back() { return items[num - 1]; }

    // Makes room for at least n items; false (array unchanged) when memory
    // runs out or n cannot be held.
    bool Reserve(int n) {
        if (n <= cap) return true;
        int newCap = cap < 8 ? 8 : cap;
        while (newCap < n) newCap = newCap > INT_MAX / 2 ? INT_MAX : newCap * 2;
        T* fresh = NewArray<T>(newCap);
        if (fresh == nullptr) return false;
        for (int i = 0; i < num; ++i) fresh[i] = std::move(items[i]);
        delete[] items;
        items = fresh;
        cap = newCap;
        return true;
    }
    // Appends v; false (array unchanged) when memory runs out.
    bool PushBack(const T& v) {
        if (num == INT_MAX || !Reserve(num + 1)) return false;
        items[num++] = v;
        return true;
    }
    // Inserts v before position pos (0..Size()); false when memory runs out.
    bool Insert(int pos, const T& v) {
        if (num == INT_MAX || !Reserve(num + 1)) return false;
        for (int i = num; i > pos; --i) items[i] = std::move(items[i - 1]);
        items[pos] = v;
        ++num;
        return true;
    }
    // Removes the items at positions pos..pos+n-1, the tail moving down.
    void Erase(int pos, int n) {
        for (int i = pos; i + n < num; ++i) items[i] = std::move(items[i + n]);
        num -= n;
    }
    void PopBack() { --num; }

private:
    int num;
    int cap;
    T* items;
};

}  // namespace pfd

#endif
