/*
 * Hands out the path records and point arrays of one search and takes them back for reuse. Records
 * are cut from chunks of 256 built records, and released records wait on a stack. A point array is
 * one block of ints: capacity x values, then capacity y values, cut from chunks of 16384 ints.
 * Released arrays are chained into one list per capacity. Nothing is returned to the heap before
 * the destructor frees every chunk at once.
 */
#include "routing/PfdRoutePool.h"

#include <cstring>

#include "routing/PfdRoutePath.h"

namespace {

const int kPathChunk = 256;
const int kIntChunk = 1 << 14;
const int kCapacityStep = 4;

// The free-list link kept in the first bytes of a released array.
int* NextFree(const int* points) {
    int* next = nullptr;
    // The link is copied bytewise because a pointer spans two ints on common platforms; the
    // smallest array, capacity 4, has 8 ints, so it always has room.
    std::memcpy(&next, points, sizeof next);
    return next;
}
void SetNextFree(int* points, int* next) { std::memcpy(points, &next, sizeof next); }

}  // namespace

CPfdRoutePool::CPfdRoutePool() : pathsLeft(0), nextInts(nullptr), intsLeft(0) {}

CPfdRoutePool::~CPfdRoutePool() {
    for (int i = 0; i < pathChunks.Size(); ++i) delete[] pathChunks[i];
    for (int i = 0; i < intChunks.Size(); ++i) delete[] intChunks[i];
}

CPfdRoutePath* CPfdRoutePool::NewPath() {
    CPfdRoutePath* path = nullptr;
    if (freePaths.Size() > 0) {
        path = freePaths.Back();
        freePaths.PopBack();
    } else {
        if (pathsLeft == 0) {
            // Reserving first means PushBack cannot fail once the chunk exists, so a new chunk is
            // never lost.
            if (!pathChunks.Reserve(pathChunks.Size() + 1)) return nullptr;
            CPfdRoutePath* chunk = pfd::NewArray<CPfdRoutePath>(kPathChunk);
            if (chunk == nullptr) return nullptr;
            pathChunks.PushBack(chunk);
            pathsLeft = kPathChunk;
        }
        // Records are taken from the front of the chunk: with 256 left this gives record 0, with
        // 255 left record 1.
        path = pathChunks.Back() + (kPathChunk - pathsLeft);
        --pathsLeft;
    }
    *path = CPfdRoutePath();
    return path;
}

void CPfdRoutePool::FreePath(CPfdRoutePath* path) {
    if (path == nullptr) return;
    FreePoints(path->xCoords, path->maxPoints);
    path->xCoords = path->yCoords = nullptr;
    path->numPoints = path->maxPoints = 0;
    // When the list cannot grow the record simply waits for the pool's end.
    freePaths.PushBack(path);
}

int* CPfdRoutePool::NewPoints(int capacity) {
    // Capacities 4, 8, 12 … map to classes 0, 1, 2 …, so capacity 8 uses freeLists[1].
    if (capacity < kCapacityStep || capacity % kCapacityStep != 0 || capacity > (1 << 28)) return nullptr;
    const int sizeClass = capacity / kCapacityStep - 1;
    if (sizeClass < freeLists.Size() && freeLists[sizeClass] != nullptr) {
        int* points = freeLists[sizeClass];
        freeLists[sizeClass] = NextFree(points);
        return points;
    }
    const int need = 2 * capacity;
    // When the current chunk is too short, its unused tail is abandoned and a new chunk is
    // started.
    if (intsLeft < need) {
        if (!intChunks.Reserve(intChunks.Size() + 1)) return nullptr;
        // A request larger than a chunk gets a chunk of exactly its size.
        const int size = need > kIntChunk ? need : kIntChunk;
        int* chunk = pfd::NewArray<int>(size);
        if (chunk == nullptr) return nullptr;
        intChunks.PushBack(chunk);
        nextInts = chunk;
        intsLeft = size;
    }
    int* points = nextInts;
    nextInts += need;
    intsLeft -= need;
    return points;
}

void CPfdRoutePool::FreePoints(int* points, int capacity) {
    // Arrays of capacity below 4 are not kept.
    if (points == nullptr || capacity < kCapacityStep) return;
    const int sizeClass = capacity / kCapacityStep - 1;
    while (freeLists.Size() <= sizeClass) {
        if (!freeLists.PushBack(nullptr)) return;  // kept until the pool's end
    }
    SetNextFree(points, freeLists[sizeClass]);
    freeLists[sizeClass] = points;
}
