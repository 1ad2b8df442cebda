// The grid nodes an indexed routed-line search has reached, one bit a node.
// The bits come in tiles of 64 x 64 nodes, found through a small hash table,
// so memory follows the nodes reached and not the size of the grid; the
// tiles of the search's front are found again through a small cache.
// Internal.
#ifndef PFD_VISITED_TILES_H
#define PFD_VISITED_TILES_H

#include <cstdint>

#include "routing/PfdRouteArray.h"

namespace pfd {

class VisitedTiles {
public:
    VisitedTiles();
    ~VisitedTiles();
    VisitedTiles(const VisitedTiles&) = delete;
    VisitedTiles& operator=(const VisitedTiles&) = delete;

    // Adds the node (xIndex, yIndex), both >= 0.  1: it was not yet in the
    // set and now is; 0: it already was; -1: memory ran out.
    int Mark(int xIndex, int yIndex) {
        std::uint64_t* tile = TileOf(xIndex, yIndex);
        return tile != nullptr ? MarkInTile(tile, xIndex, yIndex) : -1;
    }

    // The tile of node (xIndex, yIndex), made when new; null when memory ran
    // out.  With MarkInTile, the moves from one node mark their neighbours in
    // the node's own tile without looking it up again.
    std::uint64_t* TileOf(int xIndex, int yIndex) {
        const long long key = TileKey(xIndex, yIndex);
        const int c = CacheSlot(key);
        return cacheKeys[c] == key ? cacheTiles[c] : FindTile(key);
    }
    static bool InSameTile(int ax, int ay, int bx, int by) { return ((ax ^ bx) | (ay ^ by)) < 64; }
    // Mark of a node in its tile, as Mark answers.
    static int MarkInTile(std::uint64_t* tile, int xIndex, int yIndex) {
        std::uint64_t& word = tile[yIndex & 63];
        const std::uint64_t bit = std::uint64_t(1) << (xIndex & 63);
        if (word & bit) return 0;
        word |= bit;
        return 1;
    }

    long long Bytes() const;

private:
    static const int kTilesPerChunk = 16;
    static const int kCacheSize = 256;  // recently used tiles, direct-mapped
    struct Slot {
        long long key;  // -1: empty
        int tile;
    };

    static long long TileKey(int xIndex, int yIndex) {
        return (static_cast<long long>(xIndex >> 6) << 32) | (yIndex >> 6);
    }
    static int CacheSlot(long long key) {
        return static_cast<int>((key ^ (key >> 29) ^ (key >> 35)) & (kCacheSize - 1));
    }
    // The tile of key, made when new, and entered into the cache; null when
    // memory ran out.
    std::uint64_t* FindTile(long long key);
    std::uint64_t* TileAt(int tile) { return chunks[tile / kTilesPerChunk] + 64 * (tile % kTilesPerChunk); }
    bool Rehash(int newSize);

    Slot* slots;
    int numSlots;  // a power of two, or 0
    RouteArray<std::uint64_t*> chunks;
    int numTiles;
    long long cacheKeys[kCacheSize];  // -1: empty
    std::uint64_t* cacheTiles[kCacheSize];
};

}  // namespace pfd

#endif
