// The clear router's open list: a four-way min-heap of search states by
// estimated total cost, then larger cost so far (deeper first on a plateau
// of equal estimates), then older state; every tie broken, so the order is
// the same on every platform.  Four children a node halve the depth of a
// binary heap, and the sift compares them within a cache line or two.
// Internal.
#ifndef PFD_CLEAR_QUEUE_H
#define PFD_CLEAR_QUEUE_H

#include <cstddef>
#include <vector>

class CPfdClearQueue {
public:
    struct Item {
        long long f, g;
        int rec;
    };

    void Clear() { items.clear(); }
    // Gives back the storage when it holds more than maxBytes.
    void Trim(size_t maxBytes) {
        if (items.capacity() * sizeof(Item) > maxBytes) std::vector<Item>().swap(items);
    }
    bool Empty() const { return items.empty(); }
    void Push(const Item& item) {
        items.push_back(item);
        size_t k = items.size() - 1;
        while (k > 0) {
            const size_t parent = (k - 1) / 4;
            if (!Before(item, items[parent])) break;
            items[k] = items[parent];
            k = parent;
        }
        items[k] = item;
    }
    Item Pop() {
        const Item top = items.front();
        const Item last = items.back();
        items.pop_back();
        const size_t n = items.size();
        if (n == 0) return top;
        size_t k = 0;
        while (true) {
            const size_t first = 4 * k + 1;
            if (first >= n) break;
            size_t best = first;
            const size_t end = first + 4 < n ? first + 4 : n;
            for (size_t c = first + 1; c < end; ++c)
                if (Before(items[c], items[best])) best = c;
            if (!Before(items[best], last)) break;
            items[k] = items[best];
            k = best;
        }
        items[k] = last;
        return top;
    }

private:
    static bool Before(const Item& a, const Item& b) {
        if (a.f != b.f) return a.f < b.f;
        if (a.g != b.g) return a.g > b.g;
        return a.rec < b.rec;
    }

    std::vector<Item> items;
};

#endif
