// GetRoutedLine of the group and of the drawing: one best-first search per
// call, run and destroyed before the call returns.  The indexed search routes;
// should it find the grid's lines not chaining as it numbers them, the plain
// search, which follows the grid's lookups step by step, routes instead.
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "routing/PfdIndexedRouteSearch.h"
#include "routing/PfdRouteSearch.h"

namespace {

// 1 found, 0 no route, -1 bound reached (maxNodes > 0).
int RouteInGroup(CPfdGroup& g, int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                 int* xs, int* ys, int maxNodes) {
    if (xs == nullptr || ys == nullptr || maxPoints < 1) return 0;
    {
        CPfdIndexedRouteSearch search(&g);
        const int result = search.Run(startX, startY, endX, endY, maxPoints, numPoints, xs, ys, maxNodes);
        if (result != CPfdIndexedRouteSearch::kUnsupported) return result;
    }
    CPfdRouteSearch search(&g);
    search.SetEnds(startX, startY, endX, endY);
    search.SetBounds(g.loX, g.hiX, g.loY, g.hiY);
    search.SetSpacing(g.shellThickness);
    search.maxExpanded = maxNodes;
    const int found = search.Run(maxPoints, numPoints, xs, ys);
    return found == 0 && search.boundReached ? -1 : found;
}

}  // namespace

int CPfdGroup::GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                             int* xs, int* ys) {
    return RouteInGroup(*this, startX, startY, endX, endY, maxPoints, numPoints, xs, ys, 0);
}

int CPfdGroup::GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                             int* xs, int* ys, int maxNodes) {
    return RouteInGroup(*this, startX, startY, endX, endY, maxPoints, numPoints, xs, ys, maxNodes);
}

int CPfdDrawing::GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                               int* xs, int* ys) {
    return GetRoutedLine(startX, startY, endX, endY, maxPoints, numPoints, xs, ys, 0);
}

int CPfdDrawing::GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                               int* xs, int* ys, int maxNodes) {
    if (masterGroupId < 0 || masterGroupId >= numGroups) return 0;
    return groupList[masterGroupId].GetRoutedLine(startX, startY, endX, endY, maxPoints, numPoints, xs, ys,
                                                  maxNodes);
}
