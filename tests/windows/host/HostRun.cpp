// A host of the library that drives its interface broadly and prints what
// every call gives, one line a result: drawing, groups, blocks and placement,
// ports, streams and their cascades, the segment index through a derived
// class, the quick route, the routed line, the clear router, geometry
// queries and copies.
//
// Built for Linux and for the Microsoft C++ ABI DLL (run under wine), the two
// outputs must be the same line for line; compiling it checks the records'
// layout for its target.  The Windows build has no C or C++
// runtime of its own, as a host linking the DLL alone: it writes through
// kernel32, starts at mainCRTStartup, and allocates nothing itself.
#include <cstddef>

#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"
#include "RecordLayoutChecks.h"

using namespace pfdtest;

#if defined(_WIN32)
extern "C" {
__declspec(dllimport) void* GetStdHandle(unsigned long which);
__declspec(dllimport) int WriteFile(void* file, const void* data, unsigned long size, unsigned long* written,
                                    void* overlapped);
__declspec(dllimport) void ExitProcess(unsigned code);
int _fltused = 0;  // the compiler's mark of floating-point code; no runtime defines it here
}
#else
#include <unistd.h>
#endif

namespace {

// ---- Output, without a runtime ---------------------------------------------

char buffer[1 << 16];
int used = 0;

void Flush() {
#if defined(_WIN32)
    unsigned long written = 0;
    WriteFile(GetStdHandle(static_cast<unsigned long>(-11)), buffer, static_cast<unsigned long>(used),
              &written, nullptr);
#else
    if (write(1, buffer, static_cast<size_t>(used)) < 0) return;
#endif
    used = 0;
}

void Put(char c) {
    if (used == sizeof buffer) Flush();
    buffer[used++] = c;
}

void Put(const char* s) {
    while (*s) Put(*s++);
}

void Put(long long v) {
    if (v < 0) {
        Put('-');
        v = -v;
    }
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (n > 0) Put(digits[--n]);
}

// One line: a label and its numbers.
void Line(const char* label, const long long* values, int n) {
    Put(label);
    for (int i = 0; i < n; ++i) {
        Put(' ');
        Put(values[i]);
    }
    Put('\n');
}

void Line(const char* label, long long a) { Line(label, &a, 1); }
void Line(const char* label, long long a, long long b) {
    const long long v[] = {a, b};
    Line(label, v, 2);
}
void Line(const char* label, long long a, long long b, long long c, long long d) {
    const long long v[] = {a, b, c, d};
    Line(label, v, 4);
}

void Points(const char* label, int n, const int* xs, const int* ys) {
    Put(label);
    Put(' ');
    Put(static_cast<long long>(n));
    for (int i = 0; i < n; ++i) {
        Put(" (");
        Put(static_cast<long long>(xs[i]));
        Put(',');
        Put(static_cast<long long>(ys[i]));
        Put(')');
    }
    Put('\n');
}

// ---- The host's drawing ------------------------------------------------------

// A host's derived class keeps the segment index in step with its streams.
class HostDrawing : public CPfdIndexedDrawing {
public:
    HostDrawing(int hiX, int hiY, int shell) : CPfdIndexedDrawing(hiX, hiY, shell) {}
    int Connect(PfdAuxId str, PfdAuxId srcBlk, PfdAuxId srcPort, PfdAuxId sinkBlk, PfdAuxId sinkPort, int n,
                int* xs, int* ys) {
        return AddStreamWithSegments(str, 0, srcBlk, srcPort, sinkBlk, sinkPort, n, xs, ys);
    }
    void Disconnect(int str) { DeleteStreamWithSegments(str); }
    int NumIndexedSegments() { return numVertSegs + numHorizSegs; }
};

void PrintBlocks(CPfdDrawing& d) {
    const CPfdBlock* blocks = d.GetBlockList();
    for (int b = 0; b < d.NumBlocks(); ++b) {
        const CPfdBlock& r = blocks[b];
        const long long v[] = {r.blkId,         static_cast<long long>(r.auxBlkId),
                               r.parentGroupId, r.centerX,
                               r.centerY,       r.width,
                               r.height,        r.inLoX,
                               r.inLoY,         r.inHiX,
                               r.inHiY,         r.outLoX,
                               r.outLoY,        r.outHiX,
                               r.outHiY,        r.numBlkPorts};
        Line("block", v, 16);
    }
}

void PrintPorts(CPfdDrawing& d) {
    const CPfdPort* ports = d.GetPortList();
    for (int p = 0; p < d.NumPorts(); ++p) {
        const CPfdPort& r = ports[p];
        const long long v[] = {
            r.portId, static_cast<long long>(r.auxPortId), r.portSide, r.parentBlkId, r.childStrId, r.surfX,
            r.surfY};
        Line("port", v, 7);
    }
}

void PrintCounts(const char* label, CPfdDrawing& d) {
    Line(label, d.NumGroups(), d.NumBlocks(), d.NumPorts(), d.NumStreams());
}

// Places ten units in a row and a column, with a port on each side facing
// the next unit.
void PlaceUnits(HostDrawing& d) {
    for (int i = 0; i < 10; ++i) {
        int x = 300 + 260 * (i % 5), y = 300 + 400 * (i / 5), w = 80 + 10 * (i % 3), h = 60 + 20 * (i % 2);
        const int ok = d.AddOptimalBlockToMaster(static_cast<PfdAuxId>(i + 1), x, y, w, h);
        const long long v[] = {ok, x, y, w, h};
        Line("placed", v, 5);
    }
    // Two more wished on top of others: the free slots nearest.
    for (int i = 10; i < 12; ++i) {
        int x = 300, y = 300, w = 100, h = 100;
        d.AddOptimalBlockToMaster(static_cast<PfdAuxId>(i + 1), x, y, w, h);
        Line("placed over", x, y);
    }
    const CPfdBlock* blocks = d.GetBlockList();
    for (int i = 0; i < d.NumBlocks(); ++i) {
        const CPfdBlock& b = blocks[i];
        const PfdAuxId outlet = 1, inlet = 2, drain = 3;
        d.AddNewPort(b.auxBlkId, outlet, 0, b.inHiX, b.centerY);  // high-x face
        d.AddNewPort(b.auxBlkId, inlet, 0, b.inLoX, b.centerY);   // low-x face
        d.AddNewPort(b.auxBlkId, drain, 0, b.centerX, b.inHiY + 5);
    }
    PrintBlocks(d);
    PrintPorts(d);
}

// Each unit's outlet to the next unit's inlet: the quick route, stored and
// indexed; every third also as a routed line from point to point.
void Connect(HostDrawing& d) {
    int xs[64], ys[64];
    for (int i = 0; i + 1 < 12; ++i) {
        int n = 0;
        const PfdAuxId from = static_cast<PfdAuxId>(i + 1), to = static_cast<PfdAuxId>(i + 2);
        const PfdAuxId outlet = 1, inlet = 2;
        d.GetQuickRoute(from, outlet, to, inlet, n, xs, ys);
        Points("quick", n, xs, ys);
        if (i % 3 == 0 && n > 1) {
            int rn = 0, rx[64], ry[64];
            const int found = d.GetRoutedLine(xs[0], ys[0], xs[n - 1], ys[n - 1], 64, rn, rx, ry);
            Line("routed found", found);
            if (found) Points("routed", rn, rx, ry);
            Line("bounded", d.GetRoutedLine(xs[0], ys[0], xs[n - 1], ys[n - 1], 64, rn, rx, ry, 5));
        }
        if (n > 1)
            Line("stored", d.Connect(static_cast<PfdAuxId>(100 + i), from, outlet, to, inlet, n, xs, ys));
    }
    Line("indexed segments", d.NumIndexedSegments());
    PrintCounts("counts", d);
}

// The clear router between a few outlets and inlets, with a keep-out box.
void ClearRoutes(HostDrawing& d) {
    CPfdClearRouter router(&d);
    Line("keep-out", router.AddKeepOutBox(900, 450, 1000, 550));
    int xs[64], ys[64];
    const PfdAuxId outlet = 1, inlet = 2;
    for (int i = 0; i + 5 < 12; i += 2) {
        int n = 0;
        const int found = router.RoutePorts(static_cast<PfdAuxId>(i + 1), outlet,
                                            static_cast<PfdAuxId>(i + 6), inlet, 64, n, xs, ys, 0);
        Line("clear found", found, router.LastRouteCost());
        if (found == 1) Points("clear", n, xs, ys);
    }
    int n = 0;
    Line("clear points", router.RoutePoints(100, 1900, 2900, 100, 64, n, xs, ys, 0));
    if (n > 0) Points("clear", n, xs, ys);
    Line("clear bounded", router.RoutePoints(100, 1900, 2900, 100, 64, n, xs, ys, 3));
}

void Query(HostDrawing& d) {
    const int probes[][2] = {{300, 300}, {560, 700}, {1000, 1000}, {40, 40}, {1340, 300}};
    for (const auto& p : probes) {
        int blk = -9;
        const int ok = d.GetIdOfOccupyingBlkOuter(0, p[0], p[1], blk);
        Line("occupier", ok, blk);
        int port = -9;
        Line("nearest port", d.GetIdNearestPort(0, p[0], p[1], 1000.0, port), port);
        int nx = 0, ny = 0;
        Line("nearest on stream 0", d.GetNearestPointOnStream(0, p[0], p[1], nx, ny), nx, ny, 0);
        int strs[16], numStrs = 0;
        d.GetLocalStreams(p[0] - 200, p[1] - 200, 400, 400, 16, numStrs, strs);
        Points("local streams", numStrs, strs, strs);
    }
    int tx = 0, ty = 0;
    Line("tag", d.GenerateBlkTagPos(0, 12, 4, tx, ty), tx, ty, 0);
    int units = 0;
    Line("crossings", d.NumStrCrossingCountSeg(700, 100, 700, 1400, units), units);
    Line("block units", d.NumBlkCrossingUnitsSeg(0, 100, 300, 1900, 300, units), units);
}

void Cascades(HostDrawing& d) {
    HostDrawing copy(d.GetGroupList()[0].hiX, d.GetGroupList()[0].hiY, 10);
    copy = d;  // a deep copy: the original keeps its tables
    d.DeleteBlock(static_cast<PfdAuxId>(3));
    PrintCounts("after deleting block 3", d);
    d.Disconnect(0);
    PrintCounts("after deleting stream 0", d);
    Line("indexed segments", d.NumIndexedSegments());
    PrintCounts("copy", copy);
    d.AddNewGroup(2100, 2400, 100, 400);
    int lx = 0, hx = 0, ly = 0, hy = 0;
    d.GetGroupRanges(1, lx, hx, ly, hy);
    Line("group 1", lx, hx, ly, hy);
    d.AddNewBlock(1, 2200, 200, 40, 40);
    PrintCounts("with group 1", d);
    Line("moved", d.MoveBlockWithinMaster(static_cast<PfdAuxId>(5), 800, 1300));
    PrintBlocks(d);
}

int RunAll() {
    HostDrawing d(3000, 2000, 10);
    PlaceUnits(d);
    Connect(d);
    ClearRoutes(d);
    Query(d);
    Cascades(d);
    Put("end\n");
    Flush();
    return 0;
}

}  // namespace

#if defined(_WIN32)
extern "C" void mainCRTStartup() { ExitProcess(static_cast<unsigned>(RunAll())); }
#else
int main() { return RunAll(); }
#endif
