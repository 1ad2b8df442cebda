/*
 * Runs a best-first route search. The queue is a binary min-heap ordered by cost and then by
 * insertion order. SetEnds, SetBounds and SetSpacing must all be called before Run. Init builds
 * the grid and queues the one-point start path. Run then takes out the cheapest path, stops when
 * it ends at the end point, and otherwise extends it to each neighbouring node not yet claimed in
 * the visited set. A path with no moves goes back to the pool, and every other path's memory is
 * freed with the pool.
 */
#include "routing/PfdRouteSearch.h"

// ---- CPfdRouteQueue --------------------------------------------------------

CPfdRouteQueue::CPfdRouteQueue(CPfdRouteSearch* owner) : search(owner), nextOrder(0) {}

int CPfdRouteQueue::InsertPath(CPfdRoutePath* path) {
    // nextOrder grows only when the entry really joins the heap.
    if (path == nullptr || !heap.PushBack(Entry{path->totalCost, nextOrder, path})) return 0;
    ++nextOrder;
    // Sift the new entry up.
    int i = heap.Size() - 1;
    // The entry is held aside and parents move down into the hole, so it is written only once.
    const Entry entry = heap[i];
    while (i > 0) {
        const int parent = (i - 1) / 2;
        // Before is strict: on equal cost the older parent stays above, so ties leave in insertion
        // order.
        if (!Before(entry, heap[parent])) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = entry;
    return 1;
}

CPfdRoutePath* CPfdRouteQueue::PopCheapestPath() {
    const int n = heap.Size();
    if (n == 0) return nullptr;
    CPfdRoutePath* cheapest = heap[0].path;
    // The last entry refills the root. For example, with costs [3, 5, 4], popping 3 leaves size 2;
    // child 1 costs 5, which does not come before 4, so 4 becomes the root.
    const Entry last = heap[n - 1];
    heap.PopBack();
    // Sift the last entry down from the root.
    const int size = n - 1;
    int i = 0;
    while (size > 0) {
        int child = 2 * i + 1;
        if (child >= size) break;
        // The cheaper of the two children is chosen.
        if (child + 1 < size && Before(heap[child + 1], heap[child])) ++child;
        if (!Before(heap[child], last)) break;
        heap[i] = heap[child];
        i = child;
    }
    // With size 0 the heap is empty and there is no slot to fill.
    if (size > 0) heap[i] = last;
    return cheapest;
}

// ---- CPfdRouteSearch -------------------------------------------------------

CPfdRouteSearch::CPfdRouteSearch(CPfdGroup* routedGroup)
    : hasEnds(0),
      hasBounds(0),
      hasSpacing(0),
      startX(0),
      startY(0),
      endX(0),
      endY(0),
      loX(0),
      hiX(0),
      loY(0),
      hiY(0),
      spacing(0),
      queue(this),
      grid(this),
      curPath(nullptr),
      group(routedGroup),
      numExpanded(0),
      maxExpanded(0),
      boundReached(0) {}

void CPfdRouteSearch::SetEnds(int sx, int sy, int ex, int ey) {
    startX = sx;
    startY = sy;
    endX = ex;
    endY = ey;
    hasEnds = 1;
}

void CPfdRouteSearch::SetBounds(int lx, int hx, int ly, int hy) {
    loX = lx;
    hiX = hx;
    loY = ly;
    hiY = hy;
    hasBounds = 1;
}

void CPfdRouteSearch::SetSpacing(int s) {
    spacing = s;
    hasSpacing = 1;
}

CPfdRoutePath* CPfdRouteSearch::NewPath() {
    CPfdRoutePath* path = pool.NewPath();
    if (path != nullptr) path->search = this;
    return path;
}

void CPfdRouteSearch::DiscardPath(CPfdRoutePath* path) { pool.FreePath(path); }

int CPfdRouteSearch::Run(int maxPoints, int& numPoints, int* xs, int* ys) {
    // Each setter must have been called; otherwise Run refuses.
    if (!hasEnds || !hasBounds || !hasSpacing || !Init()) return 0;
    int moveXs[4];
    int moveYs[4];
    for (;;) {
        if (!PopCheapestPath()) return 0;
        // The end is tested when a path leaves the queue, not when it joins, so the first path
        // ending there that is popped is the answer.
        if (IsAtEnd()) break;
        // The bound is tested before expanding, so exactly maxExpanded paths are expanded before
        // Run gives up; dead ends count too.
        if (maxExpanded > 0 && numExpanded >= maxExpanded) {
            boundReached = 1;
            return 0;
        }
        ++numExpanded;
        int x = 0;
        int y = 0;
        curPath->GetLastPoint(x, y);
        const int numMoves = GenerateMoves(x, y, moveXs, moveYs);
        if (numMoves < 0) return 0;
        if (numMoves == 0) {
            DiscardPath(curPath);
            curPath = nullptr;
            continue;
        }
        if (!ExtendPath(numMoves, moveXs, moveYs)) return 0;
    }
    // This is 0 when the route has more than maxPoints points.
    return curPath->GetPoints(maxPoints, numPoints, xs, ys);
}

int CPfdRouteSearch::Init() {
    grid.Setup();
    if (!grid.isReady || !grid.BuildAxes()) return 0;
    CPfdRoutePath* path = NewPath();
    if (path == nullptr) return 0;
    // On failure the start path goes straight back to the pool.
    if (!path->AppendPoint(startX, startY) || !queue.InsertPath(path)) {
        DiscardPath(path);
        return 0;
    }
    int ix = 0;
    int iy = 0;
    if (!grid.GetXIndex(startX, ix) || !grid.GetYIndex(startY, iy)) return 0;
    // Moves reach only nodes with line numbers, so an end point without them
    // is never reached: refuse now rather than after exhausting the grid.
    int ex = 0;
    int ey = 0;
    if (!grid.GetXIndex(endX, ex) || !grid.GetYIndex(endY, ey)) return 0;
    // The start node is claimed so that no move leads back to it. Any result other than 1,
    // including -1 when memory ran out, fails Init.
    return visited.MarkVisited(ix, iy) == 1 ? 1 : 0;
}

int CPfdRouteSearch::PopCheapestPath() {
    curPath = queue.PopCheapestPath();
    return curPath != nullptr ? 1 : 0;
}

int CPfdRouteSearch::IsAtEnd() const {
    int x = 0;
    int y = 0;
    return curPath != nullptr && curPath->GetLastPoint(x, y) && x == endX && y == endY ? 1 : 0;
}

int CPfdRouteSearch::GenerateMoves(int x, int y, int* xs, int* ys) {
    // Right, up, left, down: along x or y, towards higher or lower lines.
    static const struct {
        bool alongX;
        bool higher;
    } kMoves[4] = {{true, true}, {false, true}, {true, false}, {false, false}};
    // A move keeps the line it does not run along, so that line's number is
    // the current node's.  Every node a path reaches has line numbers.
    int ix = 0;
    int iy = 0;
    // A node without line numbers yields no moves.
    if (!grid.GetXIndex(x, ix) || !grid.GetYIndex(y, iy)) return 0;
    int numMoves = 0;
    for (const auto& move : kMoves) {
        const CPfdGridAxis& axis = move.alongX ? grid.xAxis : grid.yAxis;
        int next = 0;
        const int from = move.alongX ? x : y;
        // A direction with no grid line beyond the current one is skipped.
        if (!(move.higher ? axis.NextHigher(from, next) : axis.NextLower(from, next))) continue;
        int index = 0;
        if (!axis.GetIndex(next, index)) continue;
        // The node is claimed the moment a move reaches it, so no later path can queue it again.
        // For example, from line numbers (3, 5) a move right marks (4, 5).
        const int fresh = move.alongX ? visited.MarkVisited(index, iy) : visited.MarkVisited(ix, index);
        if (fresh < 0) return -1;
        if (fresh == 0) continue;
        xs[numMoves] = move.alongX ? next : x;
        ys[numMoves] = move.alongX ? y : next;
        ++numMoves;
    }
    return numMoves;
}

int CPfdRouteSearch::ExtendPath(int numMoves, const int* xs, const int* ys) {
    if (numMoves < 1 || curPath == nullptr) return 0;
    // Every move but the last gets its own clone.
    for (int k = 0; k + 1 < numMoves; ++k) {
        CPfdRoutePath* clone = curPath->Clone();
        if (clone == nullptr) return 0;
        // Clones already queued stay in the queue, and their memory is freed with the pool.
        if (!clone->AppendPoint(xs[k], ys[k]) || !queue.InsertPath(clone)) {
            DiscardPath(clone);
            return 0;
        }
    }
    // The path taken out is reused for the last move instead of being cloned.
    CPfdRoutePath* last = curPath;
    // curPath is cleared because its path now belongs to the queue or has been discarded.
    curPath = nullptr;
    if (!last->AppendPoint(xs[numMoves - 1], ys[numMoves - 1]) || !queue.InsertPath(last)) {
        DiscardPath(last);
        return 0;
    }
    return 1;
}
