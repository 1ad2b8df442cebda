// GetRoutedLine of the group and of the drawing: one best-first search per
// call, run and destroyed before the call returns.
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "routing/PfdRouteSearch.h"

int CPfdGroup::GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                             int* xs, int* ys) {
    if (xs == nullptr || ys == nullptr || maxPoints < 1) return 0;
    CPfdRouteSearch search(this);
    search.SetEnds(startX, startY, endX, endY);
    search.SetBounds(loX, hiX, loY, hiY);
    search.SetSpacing(shellThickness);
    return search.Run(maxPoints, numPoints, xs, ys);
}

int CPfdDrawing::GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                               int* xs, int* ys) {
    if (masterGroupId < 0 || masterGroupId >= numGroups) return 0;
    return groupList[masterGroupId].GetRoutedLine(startX, startY, endX, endY, maxPoints, numPoints, xs, ys);
}
