// Ports: the port record, the port table of the drawing, the placement of a
// port on its block's surface and the tag position of a block.
#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdPort.h"
#include "PfdStream.h"
#include "internal/PfdMath.h"
#include "internal/PfdTable.h"
#include "network/PfdNetwork.h"

namespace {

// Copies the chosen point, together with the port's own type and side, into the out parameters, so
// the original and surface getters always report the same type and side.
void WritePointInfo(const CPfdPort& p, int px, int py, int& x, int& y, int& type, int& side) {
    x = px;
    y = py;
    type = p.portType;
    side = p.portSide;
}

// The midpoint test that picks the face on one axis: lo when v lies below the
// truncated midpoint, else hi.
int NearerFace(int v, int lo, int hi) {
    // The sum is taken in 64 bits so that lo + hi cannot overflow, and the division truncates
    // toward zero: lo 0 and hi 10 give mid 5, so v 4 picks 0 and v 5 picks 10; lo -3 and hi 0 give
    // mid -1, so v -2 picks -3.
    long long mid = (static_cast<long long>(lo) + hi) / 2;
    return v < mid ? lo : hi;
}

// The bounds box of a port at (x, y) on each face, as offsets from the point:
// 4 units along the face, 2 units deep on its outer side.
struct FaceBounds {
    int side, loDx, hiDx, loDy, hiDy;
};
// A port at (10, 20) on the low-x face gets x from 8 to 10 and y from 18 to 22; each face's box
// lies on its own side of the point.
const FaceBounds kFaceBounds[] = {
    {CPfdPort::SideLoX, -2, 0, -2, 2},
    {CPfdPort::SideHiY, -2, 2, 0, 2},
    {CPfdPort::SideHiX, 0, 2, -2, 2},
    {CPfdPort::SideLoY, -2, 2, -2, 0},
};

// The first entry whose side matches writes all four outputs. A side code that matches no entry
// returns false and leaves the outputs as the caller had them.
bool PortBoundsOf(int side, int x, int y, int& lx, int& hx, int& ly, int& hy) {
    for (const FaceBounds& f : kFaceBounds) {
        if (f.side != side) continue;
        lx = pfd::Shifted(x, f.loDx);
        hx = pfd::Shifted(x, f.hiDx);
        ly = pfd::Shifted(y, f.loDy);
        hy = pfd::Shifted(y, f.hiDy);
        return true;
    }
    return false;
}

// Puts both points of a port at (x, y) with the bounds of `side`; a code
// without a face collapses the box to the point.
void PlacePort(CPfdPort& p, int side, int x, int y) {
    // The chained assignments start the original and surface points at the same place.
    p.origX = p.surfX = x;
    p.origY = p.surfY = y;
    // This fallback fires for SideNone or any code missing from kFaceBounds.
    if (!PortBoundsOf(side, x, y, p.loX, p.hiX, p.loY, p.hiY)) {
        p.loX = p.hiX = x;
        p.loY = p.hiY = y;
    }
}

void ShiftPoint(int& x, int& y, int dx, int dy) {
    x = pfd::Shifted(x, dx);
    y = pfd::Shifted(y, dy);
}

// (numChars * 2 * textHeight) / 5, truncated toward zero; the magnitude of the
// product fits in 64 unsigned bits for any two ints.
long long TagWidth(int numChars, int textHeight) {
    // Taking magnitudes through AbsDiff avoids negating INT_MIN. The largest product, 2^31 * 2 *
    // 2^31 = 2^63, still fits in unsigned 64 bits, and dividing by 5 brings it into signed range.
    // For example, 10 characters at height 12 give 240 / 5 = 48.
    unsigned long long a = static_cast<unsigned long long>(pfd::AbsDiff(numChars, 0));
    unsigned long long b = static_cast<unsigned long long>(pfd::AbsDiff(textHeight, 0));
    long long w = static_cast<long long>(a * 2 * b / 5);
    // The result is negative exactly when one input is negative.
    return (numChars < 0) != (textHeight < 0) ? -w : w;
}

// An out-of-range port, such as the -1 an unknown aux pair resolves to, gives 0 rather than
// failing.
int IsPortOnSide(CPfdDrawing& d, int port, int side) {
    return pfd::IsIndexIn(port, d.NumPorts()) && d.GetPortList()[port].portSide == side ? 1 : 0;
}

}  // namespace

// ---- Port record ----------------------------------------------------------

CPfdPort::CPfdPort()
    : portId(-1),
      auxPortId(0),
      portType(-202),
      portSide(SideNone),
      parentBlkId(-1),
      childStrId(-1),
      origX(-1),
      origY(-1),
      surfX(-1),
      surfY(-1),
      loX(-1),
      loY(-1),
      hiX(-1),
      hiY(-1) {}

CPfdPort::CPfdPort(const CPfdPort& other) = default;
CPfdPort& CPfdPort::operator=(const CPfdPort& other) = default;
CPfdPort::~CPfdPort() {}

void CPfdPort::GetOrigPortInfo(int& x, int& y, int& type, int& side) {
    WritePointInfo(*this, origX, origY, x, y, type, side);
}

void CPfdPort::GetSurfPortInfo(int& x, int& y, int& type, int& side) {
    WritePointInfo(*this, surfX, surfY, x, y, type, side);
}

void CPfdPort::GetPortRanges(int& lx, int& hx, int& ly, int& hy) {
    lx = loX;
    hx = hiX;
    ly = loY;
    hy = hiY;
}

// ---- Port table -----------------------------------------------------------

int CPfdDrawing::NumPorts() { return numPorts; }
CPfdPort* CPfdDrawing::GetPortList() { return portList; }

// Searches only the block's own port list and returns the first listed port whose aux id matches,
// or -1 when none does.
int CPfdDrawing::GetInternalPortIdFromAuxPortId(PfdAuxId auxBlkId, PfdAuxId auxPortId) {
    int blk = GetInternalBlkIdFromAuxBlkId(auxBlkId);
    for (int j = 0; j < NumBlkPorts(blk); ++j) {
        int port = BlkPortID(blk, j);
        if (pfd::IsIndexIn(port, numPorts) && portList[port].auxPortId == auxPortId) return port;
    }
    return -1;
}

int CPfdDrawing::AuxPortID(int port, PfdAuxId& auxBlkId, PfdAuxId& auxPortId) {
    // Both outputs are zeroed first, so a failed lookup leaves 0 in each.
    auxBlkId = 0;
    auxPortId = 0;
    if (!pfd::IsIndexIn(port, numPorts)) return 0;
    auxBlkId = AuxBlkID(portList[port].parentBlkId);
    auxPortId = portList[port].auxPortId;
    return 1;
}

int CPfdDrawing::IsLoXPort(int port) { return IsPortOnSide(*this, port, CPfdPort::SideLoX); }
int CPfdDrawing::IsHiXPort(int port) { return IsPortOnSide(*this, port, CPfdPort::SideHiX); }
int CPfdDrawing::IsLoYPort(int port) { return IsPortOnSide(*this, port, CPfdPort::SideLoY); }
int CPfdDrawing::IsHiYPort(int port) { return IsPortOnSide(*this, port, CPfdPort::SideHiY); }

int CPfdDrawing::IsLoXPort(PfdAuxId auxBlkId, PfdAuxId auxPortId) {
    return IsLoXPort(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId));
}
int CPfdDrawing::IsHiXPort(PfdAuxId auxBlkId, PfdAuxId auxPortId) {
    return IsHiXPort(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId));
}
int CPfdDrawing::IsLoYPort(PfdAuxId auxBlkId, PfdAuxId auxPortId) {
    return IsLoYPort(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId));
}
int CPfdDrawing::IsHiYPort(PfdAuxId auxBlkId, PfdAuxId auxPortId) {
    return IsHiYPort(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId));
}

int CPfdDrawing::GetOrigPortInfo(int port, int& x, int& y, int& type, int& side) {
    if (!pfd::IsIndexIn(port, numPorts)) return 0;
    portList[port].GetOrigPortInfo(x, y, type, side);
    return 1;
}

int CPfdDrawing::GetOrigPortInfo(PfdAuxId auxBlkId, PfdAuxId auxPortId, int& x, int& y, int& type,
                                 int& side) {
    return GetOrigPortInfo(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId), x, y, type, side);
}

int CPfdDrawing::GetSurfPortInfo(int port, int& x, int& y, int& type, int& side) {
    if (!pfd::IsIndexIn(port, numPorts)) return 0;
    portList[port].GetSurfPortInfo(x, y, type, side);
    return 1;
}

int CPfdDrawing::GetSurfPortInfo(PfdAuxId auxBlkId, PfdAuxId auxPortId, int& x, int& y, int& type,
                                 int& side) {
    return GetSurfPortInfo(GetInternalPortIdFromAuxPortId(auxBlkId, auxPortId), x, y, type, side);
}

PfdAuxId CPfdDrawing::BlkPortID(PfdAuxId auxBlkId, int j) {
    int port = BlkPortID(GetInternalBlkIdFromAuxBlkId(auxBlkId), j);
    // An index that names no port in use gives aux id 0.
    return pfd::IsIndexIn(port, numPorts) ? portList[port].auxPortId : 0;
}

int CPfdDrawing::GetPortRanges(int port, int& lx, int& hx, int& ly, int& hy) {
    if (!pfd::IsIndexIn(port, numPorts)) return 0;
    portList[port].GetPortRanges(lx, hx, ly, hy);
    return 1;
}

// ---- Tag position -----------------------------------------------------------

int CPfdDrawing::GenerateBlkTagPos(int blk, int textHeight, int numChars, int& x, int& y) {
    // The outputs are zeroed before the block is checked, so a failure leaves (0, 0).
    x = 0;
    y = 0;
    if (!pfd::IsIndexIn(blk, numBlocks)) return 0;
    const CPfdBlock& b = blockList[blk];
    // The tag is centred across the inner box. Spare space is computed in 64 bits: inLoX 0, inHiX
    // 100, 10 characters at height 12 give width 48, spare 52 and x 26. A tag wider than the box
    // gives a negative spare and an x left of inLoX.
    long long spare = static_cast<long long>(b.inHiX) - b.inLoX - TagWidth(numChars, textHeight);
    x = pfd::ClampToInt(b.inLoX + spare / 2);
    int numLoY = 0;
    int numHiY = 0;
    // Ids that name no port in use fail both side tests and are not counted.
    for (int j = 0; j < b.numBlkPorts; ++j) {
        int port = b.blkPortIds[j];
        if (IsLoYPort(port))
            ++numLoY;
        else if (IsHiYPort(port))
            ++numHiY;
    }
    // The tag goes beyond whichever y face carries fewer ports, offset by one text height. Two
    // low-y ports against one high-y port put it at inHiY + textHeight; a tie puts it at inLoY -
    // textHeight.
    if (numHiY < numLoY)
        y = pfd::ClampToInt(static_cast<long long>(b.inHiY) + textHeight);
    else
        y = pfd::ClampToInt(static_cast<long long>(b.inLoY) - textHeight);
    return 1;
}

int CPfdDrawing::GenerateBlkTagPos(PfdAuxId auxBlkId, int textHeight, int numChars, int& x, int& y) {
    return GenerateBlkTagPos(GetInternalBlkIdFromAuxBlkId(auxBlkId), textHeight, numChars, x, y);
}

// ---- Placing a port on its block ---------------------------------------------

void CPfdDrawing::GenPortBounds(int side, int x, int y, int& lx, int& hx, int& ly, int& hy) {
    // The success flag is dropped, so an unknown side leaves the outputs unchanged.
    PortBoundsOf(side, x, y, lx, hx, ly, hy);
}

// A coordinate outside the inner box on an axis moves onto that axis's midpoint-chosen face, and a
// point outside on both axes lands on a corner. With box x 0..10 and y 0..20, the point (3, 5) has
// dX 3 and dY 5, so only x moves; the midpoint 5 sends it to 0, giving surface (0, 5) on the low-x
// side. The point (15, 30) goes to (10, 20) with the high-x side.
int CPfdDrawing::PutPortLocOnBlockSurface(int blk, int x, int y, int& surfX, int& surfY, int& side) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return 0;
    const CPfdBlock& b = blockList[blk];
    int L = b.inLoX, R = b.inHiX, B = b.inLoY, T = b.inHiY;
    bool inX = L <= x && x <= R;
    bool inY = B <= y && y <= T;
    bool moveX = !inX;
    bool moveY = !inY;
    if (inX && inY) {
        // Inside or on the boundary: only the axis nearer to a face moves, y
        // on a tie.  Which face of that axis is left to the midpoint test.
        long long dX = pfd::AbsDiff(x, L) < pfd::AbsDiff(x, R) ? pfd::AbsDiff(x, L) : pfd::AbsDiff(x, R);
        long long dY = pfd::AbsDiff(y, T) < pfd::AbsDiff(y, B) ? pfd::AbsDiff(y, T) : pfd::AbsDiff(y, B);
        moveX = dX < dY;
        moveY = !moveX;
    }
    if (moveX) x = NearerFace(x, L, R);
    if (moveY) y = NearerFace(y, B, T);
    // x faces are tested first, so a corner gets a low-x or high-x side.
    if (x == L)
        side = CPfdPort::SideLoX;
    else if (x == R)
        side = CPfdPort::SideHiX;
    else if (y == B)
        side = CPfdPort::SideLoY;
    else
        side = CPfdPort::SideHiY;
    surfX = x;
    surfY = y;
    return 1;
}

// ---- Adding and moving --------------------------------------------------------

int CPfdDrawing::AddNewPort(int blk, int type, int side, int x, int y) {
    // The port is appended as index numPorts, and its id is appended at the end of the block's
    // port list.
    if (!pfd::IsIndexIn(blk, numBlocks)) return 0;
    CPfdBlock& b = blockList[blk];
    // Both allocations come first, so that running out of memory changes
    // nothing.
    int* longer = pfd::CopyIntArray(b.blkPortIds, b.numBlkPorts, b.numBlkPorts + 1);
    if (longer == nullptr) return 0;
    // The table must have room for index numPorts before the slot is written. If it cannot grow,
    // the copied list is freed and nothing else has changed.
    if (!ReallocMorePortsAsNeeded()) {
        delete[] longer;
        return 0;
    }
    int n = numPorts;
    CPfdPort& p = portList[n];
    // The slot is reset to the defaults first, so it starts with aux id 0 and no child stream
    // whatever it held before.
    p = CPfdPort();
    p.portId = n;
    p.portType = type;
    p.portSide = side;
    p.parentBlkId = blk;
    PlacePort(p, side, x, y);
    longer[b.numBlkPorts] = n;
    // The old list is freed only after its contents are in the longer copy.
    delete[] b.blkPortIds;
    b.blkPortIds = longer;
    ++b.numBlkPorts;
    // The count rises last, so the new port sits at numPorts - 1, which the other overloads rely
    // on.
    ++numPorts;
    return 1;
}

// PlacePort receives the snapped point, so the surface point and bounds follow the block's face.
// The original point is then put back to the point the caller asked for.
int CPfdDrawing::AddNewPort(int blk, int type, int x, int y) {
    int sx = 0, sy = 0, side = CPfdPort::SideNone;
    if (!PutPortLocOnBlockSurface(blk, x, y, sx, sy, side)) return 0;
    if (!AddNewPort(blk, type, side, sx, sy)) return 0;
    portList[numPorts - 1].origX = x;
    portList[numPorts - 1].origY = y;
    return 1;
}

int CPfdDrawing::AddNewPort(PfdAuxId auxBlkId, PfdAuxId auxPortId, int type, int x, int y) {
    // The aux id is set only after the port exists, so a failed add writes nothing.
    if (!AddNewPort(GetInternalBlkIdFromAuxBlkId(auxBlkId), type, x, y)) return 0;
    portList[numPorts - 1].auxPortId = auxPortId;
    return 1;
}

void CPfdDrawing::MovePort(int port, int side, int x, int y) {
    if (pfd::IsIndexIn(port, numPorts)) PlacePort(portList[port], side, x, y);
}

// All four points, including both corners of the bounds, move by the same offset. The side is
// unchanged.
void CPfdDrawing::MovePort(int port, int dx, int dy) {
    if (!pfd::IsIndexIn(port, numPorts)) return;
    CPfdPort& p = portList[port];
    ShiftPoint(p.origX, p.origY, dx, dy);
    ShiftPoint(p.surfX, p.surfY, dx, dy);
    ShiftPoint(p.loX, p.loY, dx, dy);
    ShiftPoint(p.hiX, p.hiY, dx, dy);
}

// ---- Detaching and deleting ---------------------------------------------------

void CPfdDrawing::DisconnectPortFromStream(int port) {
    if (!pfd::IsIndexIn(port, numPorts)) return;
    RemoveRefToPortByStr(portList[port].childStrId, port);
    portList[port].childStrId = -1;
}

void CPfdDrawing::DeletePort(int port) {
    if (!pfd::IsIndexIn(port, numPorts)) return;
    // The stream is dealt with first, then the port leaves its block and is reset. The last port
    // then moves into the hole so the table stays dense. With 5 ports, deleting port 1 moves port
    // 4 into slot 1, renumbers it, and leaves 4 ports.
    int s = portList[port].childStrId;
    // A stream attached only here would be left with no end at all.
    if (IsShortStream(s))
        DeleteStream(s);
    else
        RemoveRefToPortByStr(s, port);
    WipeOutPortExistence(port);
    // MovePortToEmptySlot accepts only a slot whose portId is -1, which PurgePort has just
    // ensured.
    if (port < numPorts - 1) MovePortToEmptySlot(port, numPorts - 1);
    --numPorts;
    ReallocLessPortsAsNeeded();
}

int CPfdDrawing::ReallocMorePortsAsNeeded() {
    return pfd::GrowTableAsNeeded(portList, numPorts, maxPorts) ? 1 : 0;
}

void CPfdDrawing::ReallocLessPortsAsNeeded() { pfd::ShrinkTableAsNeeded(portList, numPorts, maxPorts); }

void CPfdDrawing::WipeOutPortExistence(int port) {
    if (!pfd::IsIndexIn(port, numPorts)) return;
    RemovePortFromParent(port);
    PurgePort(port);
}

// Removal swaps the last id into the found position, so list order is not kept: [7, 3, 9] without
// 7 becomes [9, 3]. An id that is not listed changes nothing.
void CPfdDrawing::RemovePortFromParent(int port) {
    if (!pfd::IsIndexIn(port, numPorts)) return;
    int blk = portList[port].parentBlkId;
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    CPfdBlock& b = blockList[blk];
    int j = 0;
    while (j < b.numBlkPorts && b.blkPortIds[j] != port) ++j;
    if (j == b.numBlkPorts) return;
    int last = b.numBlkPorts - 1;
    b.blkPortIds[j] = b.blkPortIds[last];
    // The list is cut to its new length; when that allocation fails the old,
    // longer array serves as well.
    int* shorter = pfd::CopyIntArray(b.blkPortIds, last, last);
    if (shorter != nullptr || last == 0) {
        delete[] b.blkPortIds;
        b.blkPortIds = shorter;
    }
    b.numBlkPorts = last;
}

void CPfdDrawing::PurgePort(int port) {
    if (pfd::IsIndexIn(port, numPorts)) portList[port] = CPfdPort();
}

void CPfdDrawing::MovePortToEmptySlot(int to, int from) {
    if (!pfd::IsIndexIn(to, numPorts) || !pfd::IsIndexIn(from, numPorts) || to == from) return;
    // The move refuses any occupied destination.
    if (portList[to].portId != -1) return;
    CPfdPort& p = portList[to];
    // After the copy, the port is renumbered, and the parent block's list and the child stream are
    // pointed at the new index before the old slot is reset.
    p = portList[from];
    p.portId = to;
    if (pfd::IsIndexIn(p.parentBlkId, numBlocks)) ChangeBlkChildPortId(p.parentBlkId, from, to);
    PointToNewStrPort(p.childStrId, from, to);
    PurgePort(from);
}
