#include "PfdClearRouter.h"

#include <algorithm>
#include <new>
#include <vector>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "PfdPort.h"
#include "PfdSegment.h"
#include "clearroute/PfdClearScene.h"
#include "clearroute/PfdClearSearch.h"

// The router's indexes live in standard containers, which report a failed
// allocation by throwing; each public member catches that and fails.  A
// build without exceptions (the Microsoft C++ ABI DLL, which has no C++
// runtime to unwind with) runs the same code without the catch: there an
// allocation that fails ends the process, as operator new does in that build.
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define PFD_CLEAR_TRY try
#define PFD_CLEAR_CATCH_ALL catch (...)
#else
#define PFD_CLEAR_TRY if (true)
#define PFD_CLEAR_CATCH_ALL else
#endif

namespace {

// The direction that leaves a face, for the side codes -10 (low x), -11
// (high y), -12 (high x), -13 (low y); -1 for any other code.
int OutwardDir(int side) {
    switch (side) {
        case -10:
            return 1;
        case -11:
            return 2;
        case -12:
            return 0;
        case -13:
            return 3;
        default:
            return -1;
    }
}

CPfdClearBox NormalBox(long long x1, long long y1, long long x2, long long y2) {
    return CPfdClearBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool InsideOpen(const CPfdClearBox& b, long long x, long long y) {
    return b.loX < x && x < b.hiX && b.loY < y && y < b.hiY;
}

// The point lies on the face of the box that the direction leaves.
bool OnFace(const CPfdClearBox& b, int dir, long long x, long long y) {
    switch (dir) {
        case 0:
            return x == b.hiX && b.loY <= y && y <= b.hiY;
        case 1:
            return x == b.loX && b.loY <= y && y <= b.hiY;
        case 2:
            return y == b.hiY && b.loX <= x && x <= b.hiX;
        default:
            return y == b.loY && b.loX <= x && x <= b.hiX;
    }
}

}  // namespace

struct CPfdClearRouter::Engine {
    CPfdDrawing* drawing = nullptr;
    int group = -1;  // -1: the master group
    int spacing = 0;
    std::vector<CPfdClearBox> keepOuts;
    std::vector<CPfdClearBox> boxes;
    std::vector<CPfdClearSeg> segs;
    CPfdClearScene scene;
    CPfdClearSearch search;
    long long lastCost = -1;
    long long lastExpanded = 0;

    // Brings the scene up to date with the drawing; false when there is no
    // drawing or no such group.
    bool Prepare() {
        if (!drawing) return false;
        const int g = group < 0 ? drawing->masterGroupId : group;
        if (g < 0 || g >= drawing->numGroups) return false;
        const CPfdGroup& grp = drawing->groupList[g];
        if (grp.loX > grp.hiX || grp.loY > grp.hiY) return false;
        const long long shell = std::max(0, grp.shellThickness);
        const long long sp = spacing > 0 ? spacing : std::max(1LL, shell / 3);
        scene.SetFrame(grp.loX, grp.loY, grp.hiX, grp.hiY, shell, sp);
        boxes.clear();
        for (int b = 0; b < drawing->numBlocks; ++b) {
            const CPfdBlock& blk = drawing->blockList[b];
            boxes.push_back(NormalBox(blk.inLoX, blk.inLoY, blk.inHiX, blk.inHiY));
        }
        boxes.insert(boxes.end(), keepOuts.begin(), keepOuts.end());
        segs.clear();
        ReadSegments(drawing->vertSegList, drawing->numVertSegs, 1);
        ReadSegments(drawing->horizSegList, drawing->numHorizSegs, 0);
        scene.Refresh(boxes, segs);
        return true;
    }

    void ReadSegments(const CPfdSegment* table, int count, int vertical) {
        for (int k = 0; k < count && table; ++k)
            if (table[k].hiCoord > table[k].loCoord)
                segs.push_back(
                    CPfdClearSeg{table[k].fixedCoord, table[k].loCoord, table[k].hiCoord, vertical});
    }

    // A port as a route end: its surface point on the face its side names.
    bool PortEnd(int port, CPfdClearEnd& end) const {
        if (port < 0 || port >= drawing->numPorts) return false;
        const CPfdPort& p = drawing->portList[port];
        if (p.parentBlkId < 0 || p.parentBlkId >= drawing->numBlocks) return false;
        end = CPfdClearEnd{p.surfX, p.surfY, OutwardDir(p.portSide), p.parentBlkId};
        return end.dir >= 0 && OnFace(scene.Boxes()[end.box], end.dir, end.x, end.y);
    }

    // An end lies in the group and in no box but on its own block's face.
    bool EndIsFree(const CPfdClearEnd& e) const {
        if (e.x < scene.LoX() || e.x > scene.HiX() || e.y < scene.LoY() || e.y > scene.HiY()) return false;
        for (const CPfdClearBox& b : scene.Boxes())
            if (InsideOpen(b, e.x, e.y)) return false;
        return true;
    }

    // One routing call: between two ports when `ports` names them, else
    // between the two given free points.  Nothing escapes: a failed
    // allocation is a failed route.
    int Request(const int* ports, CPfdClearEnd src, CPfdClearEnd sink, int maxPoints, int& numPoints, int* xs,
                int* ys, int maxNodes) {
        lastCost = -1;
        lastExpanded = 0;
        if (!xs || !ys || maxPoints < 2) return 0;
        PFD_CLEAR_TRY {
            if (!Prepare()) return 0;
            if (ports && (!PortEnd(ports[0], src) || !PortEnd(ports[1], sink))) return 0;
            return Route(src, sink, maxPoints, numPoints, xs, ys, maxNodes);
        }
        PFD_CLEAR_CATCH_ALL { return 0; }
    }

    int Route(const CPfdClearEnd& src, const CPfdClearEnd& sink, int maxPoints, int& numPoints, int* xs,
              int* ys, int maxNodes) {
        if ((src.x == sink.x && src.y == sink.y) || !EndIsFree(src) || !EndIsFree(sink)) return 0;
        const int r = search.Run(scene, src, sink, maxNodes);
        lastExpanded = search.expanded;
        if (r <= 0) return r;
        const size_t n = search.pathX.size();
        if (n > static_cast<size_t>(maxPoints)) return 0;
        lastCost = search.cost;
        for (size_t k = 0; k < n; ++k) {
            xs[k] = static_cast<int>(search.pathX[k]);
            ys[k] = static_cast<int>(search.pathY[k]);
        }
        numPoints = static_cast<int>(n);
        return 1;
    }
};

CPfdClearRouter::CPfdClearRouter(CPfdDrawing* drawing) : engine(new (std::nothrow) Engine) {
    if (engine) engine->drawing = drawing;
}

CPfdClearRouter::~CPfdClearRouter() { delete engine; }

void CPfdClearRouter::AttachDrawing(CPfdDrawing* drawing) {
    if (!engine) return;
    engine->drawing = drawing;
    engine->group = -1;
    engine->scene = CPfdClearScene();
}

int CPfdClearRouter::SetGroup(int group) {
    if (!engine || !engine->drawing || group < 0 || group >= engine->drawing->numGroups) return 0;
    engine->group = group;
    return 1;
}

void CPfdClearRouter::SetSpacing(int spacing) {
    if (engine) engine->spacing = spacing;
}

int CPfdClearRouter::AddKeepOutBox(int x1, int y1, int x2, int y2) {
    if (!engine) return -1;
    PFD_CLEAR_TRY { engine->keepOuts.push_back(NormalBox(x1, y1, x2, y2)); }
    PFD_CLEAR_CATCH_ALL { return -1; }
    return static_cast<int>(engine->keepOuts.size()) - 1;
}

void CPfdClearRouter::ClearKeepOutBoxes() {
    if (engine) engine->keepOuts.clear();
}

int CPfdClearRouter::NumKeepOutBoxes() { return engine ? static_cast<int>(engine->keepOuts.size()) : 0; }

int CPfdClearRouter::RoutePorts(int srcPort, int sinkPort, int maxPoints, int& numPoints, int* xs, int* ys,
                                int maxNodes) {
    const int ports[2] = {srcPort, sinkPort};
    return engine ? engine->Request(ports, CPfdClearEnd(), CPfdClearEnd(), maxPoints, numPoints, xs, ys,
                                    maxNodes)
                  : 0;
}

int CPfdClearRouter::RoutePorts(PfdAuxId srcAuxBlkId, PfdAuxId srcAuxPortId, PfdAuxId sinkAuxBlkId,
                                PfdAuxId sinkAuxPortId, int maxPoints, int& numPoints, int* xs, int* ys,
                                int maxNodes) {
    if (!engine || !engine->drawing) return 0;
    CPfdDrawing& d = *engine->drawing;
    return RoutePorts(d.GetInternalPortIdFromAuxPortId(srcAuxBlkId, srcAuxPortId),
                      d.GetInternalPortIdFromAuxPortId(sinkAuxBlkId, sinkAuxPortId), maxPoints, numPoints, xs,
                      ys, maxNodes);
}

int CPfdClearRouter::RoutePoints(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints,
                                 int* xs, int* ys, int maxNodes) {
    return engine ? engine->Request(nullptr, CPfdClearEnd{startX, startY, -1, -1},
                                    CPfdClearEnd{endX, endY, -1, -1}, maxPoints, numPoints, xs, ys, maxNodes)
                  : 0;
}

long long CPfdClearRouter::LastRouteCost() { return engine ? engine->lastCost : -1; }

long long CPfdClearRouter::LastNumExpanded() { return engine ? engine->lastExpanded : 0; }
