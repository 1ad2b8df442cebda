/*
 * Keeps the tile store behind VisitedTiles. An open-addressing hash table with linear probing maps
 * each tile key to a tile number, and each tile is 64 words held in chunks of kTilesPerChunk
 * tiles. FindTile enters every tile it returns into the direct-mapped cache, so TileOf finds it
 * again without probing. Rehash moves only the slots and never the chunks, so tile pointers
 * already in the cache stay valid when the table grows.
 */
#include "routing/PfdVisitedTiles.h"

namespace pfd {

namespace {

int SlotOf(long long key, int numSlots) {
    // The mask gives a slot in range only because numSlots is a power of two.
    const std::uint64_t h = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL;
    return static_cast<int>(h >> 40) & (numSlots - 1);
}

}  // namespace

VisitedTiles::VisitedTiles() : slots(nullptr), numSlots(0), numTiles(0) {
    for (int c = 0; c < kCacheSize; ++c) {
        // -1 marks an empty cache entry; no real key equals it, because TileKey of two
        // non-negative indices is never negative.
        cacheKeys[c] = -1;
        cacheTiles[c] = nullptr;
    }
}

VisitedTiles::~VisitedTiles() {
    delete[] slots;
    for (int c = 0; c < chunks.Size(); ++c) delete[] chunks[c];
}

bool VisitedTiles::Rehash(int newSize) {
    Slot* fresh = NewArray<Slot>(newSize);
    if (fresh == nullptr) return false;
    // Tile numbers travel with their slots, so rehashing moves no tile data.
    for (int s = 0; s < newSize; ++s) fresh[s].key = -1;
    for (int s = 0; s < numSlots; ++s) {
        if (slots[s].key < 0) continue;
        int t = SlotOf(slots[s].key, newSize);
        while (fresh[t].key >= 0) t = (t + 1) & (newSize - 1);
        fresh[t] = slots[s];
    }
    delete[] slots;
    slots = fresh;
    numSlots = newSize;
    return true;
}

std::uint64_t* VisitedTiles::FindTile(long long key) {
    // The table is made at 64 slots on first use.
    if (numSlots == 0 && !Rehash(64)) return nullptr;
    int s = SlotOf(key, numSlots);
    while (slots[s].key >= 0 && slots[s].key != key) s = (s + 1) & (numSlots - 1);
    if (slots[s].key != key) {
        // A new tile; the table stays at most half full.
        if (2 * (numTiles + 1) > numSlots) {
            // Growing invalidates the slot s found above, so the lookup starts again in the larger
            // table.
            if (numSlots > (1 << 29) || !Rehash(2 * numSlots)) return nullptr;
            return FindTile(key);
        }
        // Tiles 0, 16, 32, ... each start a new chunk, so TileAt(17) is chunks[1] + 64.
        if (numTiles % kTilesPerChunk == 0) {
            std::uint64_t* chunk = NewArray<std::uint64_t>(64 * kTilesPerChunk);
            if (chunk == nullptr) return nullptr;
            if (!chunks.PushBack(chunk)) {
                delete[] chunk;
                return nullptr;
            }
        }
        slots[s].key = key;
        slots[s].tile = numTiles++;
    }
    // Direct-mapped: this overwrites whatever key held the same cache entry.
    const int c = CacheSlot(key);
    cacheKeys[c] = key;
    cacheTiles[c] = TileAt(slots[s].tile);
    return cacheTiles[c];
}

long long VisitedTiles::Bytes() const {
    return static_cast<long long>(numSlots) * static_cast<long long>(sizeof(Slot)) +
           static_cast<long long>(chunks.Size()) * 64 * kTilesPerChunk * 8;
}

}  // namespace pfd
