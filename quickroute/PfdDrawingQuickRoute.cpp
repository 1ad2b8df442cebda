#include <climits>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdPort.h"
#include "quickroute/PfdQuickRoute.h"

namespace {

// The route keeps this much more than the master shell from the blocks.
const int kClearanceBeyondShell = 8;

// A port's given point and its block's inner box (low x, low y, high x,
// high y); false when the port or its block is not in use.
bool ReadPortAndBlock(const CPfdPort* ports, int numPorts, const CPfdBlock* blocks, int numBlocks, int port,
                      int point[2], int box[4]) {
    if (port < 0 || port >= numPorts) return false;
    const CPfdPort& p = ports[port];
    if (p.parentBlkId < 0 || p.parentBlkId >= numBlocks) return false;
    const CPfdBlock& b = blocks[p.parentBlkId];
    point[0] = p.origX;
    point[1] = p.origY;
    box[0] = b.inLoX;
    box[1] = b.inLoY;
    box[2] = b.inHiX;
    box[3] = b.inHiY;
    return true;
}

}  // namespace

void CPfdDrawing::GetQuickRoute(int firstPort, int secondPort, int& numPts, int* x, int* y) {
    int first[2], firstBox[4], second[2], secondBox[4];
    if (!ReadPortAndBlock(portList, numPorts, blockList, numBlocks, firstPort, first, firstBox)) return;
    if (!ReadPortAndBlock(portList, numPorts, blockList, numBlocks, secondPort, second, secondBox)) return;
    const long long clearance = static_cast<long long>(masterShellThickness) + kClearanceBeyondShell;
    if (clearance > INT_MAX) return;

    CPfdQuickRoute engine;
    engine.SetPortLocations(first[0], first[1], second[0], second[1]);
    engine.SetFirstBlkBounds(firstBox[0], firstBox[1], firstBox[2], firstBox[3]);
    engine.SetSecondBlkBounds(secondBox[0], secondBox[1], secondBox[2], secondBox[3]);
    engine.SetClearance(static_cast<int>(clearance));
    engine.GetRoute(numPts, x, y);
}

void CPfdDrawing::GetQuickRoute(PfdAuxId firstAuxBlkId, PfdAuxId firstAuxPortId, PfdAuxId secondAuxBlkId,
                                PfdAuxId secondAuxPortId, int& numPts, int* x, int* y) {
    GetQuickRoute(GetInternalPortIdFromAuxPortId(firstAuxBlkId, firstAuxPortId),
                  GetInternalPortIdFromAuxPortId(secondAuxBlkId, secondAuxPortId), numPts, x, y);
}
