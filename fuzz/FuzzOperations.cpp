// Reads fuzz input as a sequence of operations on two drawings.  Each
// operation is one byte choosing the call, followed by the bytes its arguments
// are drawn from; an input that runs out reads zeros.  Arguments come from
// small ranges around the drawing's contents (valid and invalid indices,
// negative and zero sizes, repeated and diagonal path points, null arrays)
// and from the ends of int's range.
//
// Calls after which the drawing must stay consistent run on the drawing
// itself, followed by the invariant checker.  The protected steps of a larger
// operation (purging a slot, appending a segment without its profile entry)
// may leave a drawing half-done by design; each of those runs on a throw-away
// copy, where only memory safety is checked.
#include "FuzzOperations.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ClearRouteChecks.h"
#include "Invariants.h"
#include "PlainPlacement.h"
#include "TestDrawing.h"

using namespace pfdtest;

namespace {

// Caller arrays handed to the library are this long; counts given with them
// never exceed it.
const int kBuf = 320;

// The values Extreme() hands out for bytes 240 to 254: fifteen entries, so b - 240 indexes 0..14.
// Byte 255 falls past the table, and Extreme reads four more bytes as a raw int instead.
const int kExtremes[] = {INT_MIN,     INT_MIN + 1,     INT_MAX, INT_MAX - 1, INT_MAX / 2,
                         INT_MIN / 2, INT_MAX / 2 + 1, 1 << 30, -(1 << 30),  46340,
                         46341,       -46341,          1 << 24, -1,          0};

// Clamps a 64-bit result into int's range, so path steps and box edges built near the ends of int
// stop at INT_MAX or INT_MIN instead of wrapping. For example, INT_MAX + 10 gives INT_MAX and
// INT_MIN - 1 gives INT_MIN.
int Saturate(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// A cursor over the fuzz bytes. Each reader below takes bytes from the front. Once they run out,
// Byte gives 0, so every reader still returns a value and an operation cut short by the end of the
// input finishes with zero-derived arguments.
class Input {
public:
    Input(const uint8_t* data, size_t size) : p_(data), n_(size) {}
    // RunOperations loops until this turns true, so every input byte is consumed by some operation
    // or skipped code.
    bool Done() const { return n_ == 0; }
    // After the end of the input this returns 0 and leaves the position alone, so any number of
    // further reads is allowed.
    uint8_t Byte() {
        if (n_ == 0) return 0;
        --n_;
        return *p_++;
    }
    // Four bytes taken high byte first into a 32-bit word, then read as an int, so any value,
    // negatives included, can come out. For example, the bytes 0, 0, 1, 2 give 258.
    int Raw() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
        return static_cast<int>(v);
    }
    // Only the lowest bit of a whole byte is used, so each Bit consumes a full byte.
    bool Bit() { return Byte() & 1; }

    // A coordinate: mostly within or just outside a 1000 by 1000 drawing,
    // sometimes at the ends of int's range.
    int Coord() {
        // Below 240, a second byte joins the first to make a 16-bit value, which is reduced mod
        // 1300 and shifted by -150 to land in -150..1149. For example, 1 then 44 gives 300, then
        // 300 - 150 = 150. From 240 up, no second byte is read.
        uint8_t b = Byte();
        if (b < 240) return ((b << 8) | Byte()) % 1300 - 150;
        return Extreme(b);
    }
    // A size: mostly small and even, sometimes zero, negative or huge.
    int Size() {
        // Bytes 0..199 give 0..398 in steps of 2, 200..239 give -1..-40, and the rest come from
        // the extremes. For example, 205 gives -6.
        uint8_t b = Byte();
        if (b < 200) return b * 2;
        if (b < 240) return -(b - 199);
        return Extreme(b);
    }
    // A shell thickness or tolerance: mostly -2..37.
    int Shell() {
        // The byte mod 40 minus 2, so -2..37. For example, 41 gives -1.
        uint8_t b = Byte();
        if (b < 240) return b % 40 - 2;
        return Extreme(b);
    }
    // A displacement: mostly -64..63.
    int Delta() {
        // The byte mod 128 minus 64, so -64..63. Bytes 128..239 repeat the low range a second
        // time.
        uint8_t b = Byte();
        if (b < 240) return b % 128 - 64;
        return Extreme(b);
    }
    // An index into a table of n records: -1..n+1, sometimes far outside.
    int Index(int n) {
        // The byte mod (n + 3) minus 1, covering one slot below the table and two past its end.
        // For example, with n = 0 this gives -1, 0 or 1, so even an empty table is probed with
        // index 0 and an index past it.
        uint8_t b = Byte();
        if (b < 240) return b % (n + 3) - 1;
        return Extreme(b);
    }
    // A count for a caller array of kBuf entries: mostly -1..kBuf, sometimes
    // INT_MIN; never more than the array holds.
    int Count() {
        // Bytes 0..199 give -1..18. Bytes 200..239 give 320 down to 281, just at and under kBuf.
        // The last 16 give INT_MIN or -2 by their low bit. For example, 201 gives 319.
        uint8_t b = Byte();
        if (b < 200) return b % 20 - 1;
        if (b < 240) return kBuf - (b - 200);
        return b & 1 ? INT_MIN : -2;
    }
    // A port side code: -15..-9 around the five codes, sometimes far off.
    int Side() {
        // The byte mod 7 minus 15, so -15..-9. For example, 3 gives -12.
        uint8_t b = Byte();
        if (b < 240) return b % 7 - 15;
        return Extreme(b);
    }
    // Mostly 0..9, so aux ids repeat often and often match ids the drawing already holds. Bytes
    // 248..255 give either the all-ones id or the high bit alone.
    PfdAuxId Aux() {
        uint8_t b = Byte();
        if (b < 248) return b % 10;
        return b & 1 ? 0xFFFFFFFFu : 0x80000000u;
    }

private:
    // b - 240 picks a table entry. Only b = 255 runs past the 15 entries and costs four more bytes
    // through Raw.
    int Extreme(uint8_t b) {
        size_t i = b - 240u;
        return i < sizeof kExtremes / sizeof kExtremes[0] ? kExtremes[i] : Raw();
    }

    // p_ is the next unread byte and n_ the number left. Both only ever move forward.
    const uint8_t* p_;
    size_t n_;
};

// A path as a host hands it in: a count and two arrays, either of which may be
// null.
struct Path {
    // The count handed to the library. It can disagree with the arrays: negative with two points
    // stored, or positive with both arrays null.
    int count = 0;
    std::vector<int> xs, ys;
    // These point into xs and ys, or are null. The Path has to stay alive while a call reads
    // through them.
    int* x = nullptr;
    int* y = nullptr;
};

// One kind byte fixes the shape. Its low four bits choose the case, and its high four bits give
// the length or variant. Then a start point and one step byte per further point follow.
Path ReadPath(Input& in) {
    Path path;
    uint8_t kind = in.Byte();
    int n = 0;
    switch (kind % 16) {
        case 0:
            return path;  // null arrays, count 0
        case 1:
            // Null arrays with a count of 1..4, taken from bits 4 and 5 of the kind byte.
            path.count = 1 + kind / 16 % 4;  // null arrays with a positive count
            return path;
        case 2:
            n = 2;
            path.count = kind & 16 ? -1 : INT_MIN;
            break;
        case 3:
            // 250 to 265 points, taken from the high nibble.
            n = 250 + kind / 16 % 16;  // around the path query limit
            break;
        default:
            // (kind / 16) % 14 gives 0..13, and high nibbles 14 and 15 wrap to 0 and 1. So a
            // default path can have zero points, which leaves count 0 with non-null arrays.
            n = kind / 16 % 14;
    }
    // At least one entry, so data() below points at storage even when n is 0.
    path.xs.resize(n > 0 ? n : 1);
    path.ys.resize(n > 0 ? n : 1);
    int x = in.Coord(), y = in.Coord();
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // The low three bits of the step byte choose the move. Bit 3 chooses between an
            // absolute coordinate from Coord and a relative step of (step / 16) * 10 - 70, which
            // runs -70..80 in tens. For example, 0x52 has bit 3 clear, so d = 5 * 10 - 70 = -20,
            // and 0x52 % 8 = 2 moves x by -20.
            uint8_t step = in.Byte();
            int d = step & 8 ? in.Coord() : Saturate(static_cast<long long>(step / 16) * 10 - 70);
            switch (step % 8) {
                case 0:
                    // A repeated point gives a zero-length segment.
                    break;  // the same point again
                case 1:
                    // Both coordinates change, with y by a fixed 10, so the segment is neither
                    // horizontal nor vertical.
                    x = Saturate(static_cast<long long>(x) + d);  // diagonal
                    y = Saturate(static_cast<long long>(y) + 10);
                    break;
                case 2:
                case 3:
                case 4:
                    // Codes 2..4 move x and codes 5..7 move y. With bit 3 set, the coordinate is
                    // replaced outright, which can also repeat or jump far.
                    x = step & 8 ? d : Saturate(static_cast<long long>(x) + d);
                    break;
                default:
                    y = step & 8 ? d : Saturate(static_cast<long long>(y) + d);
            }
        }
        path.xs[i] = x;
        path.ys[i] = y;
    }
    // The count becomes the number of points built, except in case 2, which keeps its negative
    // count.
    if (kind % 16 != 2 && n > 0) path.count = n;
    path.x = path.xs.data();
    path.y = path.ys.data();
    // Now and then one array is missing.
    if (n > 0 && kind % 16 >= 4 && kind / 16 % 14 == 13 && in.Bit()) path.y = nullptr;
    return path;
}

// State that lasts across the operations of one input: the byte cursor, the two drawings, the
// router, and the shared caller buffers.
struct Ctx {
    Input in;
    // Operations act on drawings[cur]. The other drawing is the target of copies and is also
    // checked after every operation.
    std::unique_ptr<TestDrawing> drawings[2];
    int cur = 0;
    // One clear router, kept between operations as a host keeps it, with the
    // keep-out boxes it was given; it follows the current drawing.
    CPfdClearRouter router{nullptr};
    // Compared with the current drawing's address to tell when the router must be re-attached. On
    // re-attaching, the router's group is reset to the master group.
    TestDrawing* routerDrawing = nullptr;
    int routerGroup = -1;  // -1: the master group
    // A copy of each keep-out box the router accepted, stored with its corners ordered, so that
    // CheckClearRoute can test routes against the same boxes.
    std::vector<clearcheck::Box> keepOuts;
    // Caller buffers shared by all operations. Their contents carry over from one operation to the
    // next unless an operation refills them.
    int ints[kBuf];
    PfdAuxId auxes[kBuf];
    // What an operation found wrong that the drawing invariants do not cover
    // (a result that differs from the plain version's, say), empty when
    // nothing.
    std::string failure;

    // The drawings start empty here, and RunOperations creates both before the first operation.
    Ctx(const uint8_t* data, size_t size) : in(data, size) {}
    TestDrawing& D() { return *drawings[cur]; }
    // Each index is scaled to the current drawing's table size, so indices one below and up to two
    // past the table come up often.
    int Blk() { return in.Index(D().NumBlocks()); }
    int Port() { return in.Index(D().NumPorts()); }
    int Str() { return in.Index(D().NumStreams()); }
    int Grp() { return in.Index(D().NumGroups()); }
    // A caller array of kBuf ints, or null.
    int* Ints() { return in.Byte() % 8 == 0 ? nullptr : ints; }
    PfdAuxId* Auxes() { return in.Byte() % 8 == 0 ? nullptr : auxes; }
};

// Byte % 6 picks the form. 0 is the default constructor, 1 extents and a shell, 2 two corners and
// a shell, and 3..5 a 1000 by 1000 drawing with a drawn shell. So half the choices give the usual
// size.
std::unique_ptr<TestDrawing> NewDrawing(Input& in) {
    switch (in.Byte() % 6) {
        case 0:
            return std::make_unique<TestDrawing>();
        case 1:
            return std::make_unique<TestDrawing>(in.Coord(), in.Coord(), in.Shell());
        case 2: {
            // The four corners are read into locals first, so the bytes are used in a fixed order.
            // A function call's arguments are not evaluated in any set order.
            int x1 = in.Coord(), y1 = in.Coord(), x2 = in.Coord(), y2 = in.Coord();
            return std::make_unique<TestDrawing>(x1, y1, x2, y2, in.Shell());
        }
        default:
            return std::make_unique<TestDrawing>(1000, 1000, in.Shell());
    }
}

// ---- Operations after which the drawing stays consistent --------------------

using Op = void (*)(Ctx&);

// The name appears in traces and in the failure message of RunOperations.
struct NamedOp {
    const char* name;
    Op run;
};

// The old drawing in this slot is destroyed. If the router was attached to it, routerDrawing no
// longer matches and the router is re-attached on its next use.
void OpNewDrawing(Ctx& c) { c.drawings[c.cur] = NewDrawing(c.in); }
// XOR with 1 toggles between slot 0 and slot 1.
void OpSwitchDrawing(Ctx& c) { c.cur ^= 1; }
// The other slot gets a copy of the current drawing, and its old drawing is destroyed.
void OpCopyConstruct(Ctx& c) { c.drawings[c.cur ^ 1] = std::make_unique<TestDrawing>(c.D()); }
// A set bit copies the current drawing over the other one. A clear bit assigns the current drawing
// to itself.
void OpCopyAssign(Ctx& c) {
    TestDrawing& other = *c.drawings[c.cur ^ 1];
    TestDrawing& self = c.D();
    if (c.in.Bit())
        other = self;
    else
        self = c.D();  // onto itself
}

// Re-initialises the current drawing in place, from either extents or two corners, each with a
// drawn shell.
void OpInitialize(Ctx& c) {
    if (c.in.Bit()) {
        int hx = c.in.Coord(), hy = c.in.Coord();
        c.D().InitializeDrawing(hx, hy, c.in.Shell());
    } else {
        int x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
        c.D().InitializeDrawing(x1, y1, x2, y2, c.in.Shell());
    }
}

// The results are discarded. What is checked is that each call returns, plus the drawing
// invariants that RunOperations tests afterwards.
void OpDrawingQueries(Ctx& c) {
    TestDrawing& d = c.D();
    int a = 0, b = 0, e = 0, f = 0;
    d.GetMasterGroupRanges(a, b, e, f);
    d.GetMasterShellThickness();
    int x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
    d.IsLineOrthogonal(x1, y1, x2, y2);
    d.IsLineInRange(x1, y1, x2, y2);
    d.IsPointInRange(x1, y1);
    d.GetGroupRanges(c.Grp(), a, b, e, f);
    // The first group index is read before the call, so the two Grp reads happen in a fixed order
    // whatever order the compiler evaluates arguments in.
    int first = c.Grp();
    d.PassDrawingObjectToGroups(first, c.Grp());
}

// The corners come from Coord, so inverted and out-of-drawing groups are offered as well.
void OpAddGroup(Ctx& c) {
    int a = c.in.Coord(), b = c.in.Coord(), e = c.in.Coord(), f = c.in.Coord();
    c.D().AddNewGroup(a, b, e, f);
}

void OpReplaceGroup(Ctx& c) {
    // The group index may be -1 or past the table.
    int g = c.Grp();
    int a = c.in.Coord(), b = c.in.Coord(), e = c.in.Coord(), f = c.in.Coord();
    c.D().ReplaceGroup(g, a, b, e, f);
}

void OpDeleteGroup(Ctx& c) { c.D().DeleteGroup(c.Grp()); }

// Each query runs through both its index form and its aux-id form, with the same output variables
// reused.
void OpBlockQueries(Ctx& c) {
    TestDrawing& d = c.D();
    int blk = c.Blk();
    PfdAuxId aux = c.in.Aux();
    int a = 0, b = 0, e = 0, f = 0;
    d.GetInternalBlkIdFromAuxBlkId(aux);
    d.AuxBlkID(blk);
    d.GetBlockInfo(blk, a, b, e, f);
    d.GetBlockInfo(aux, a, b, e, f);
    d.GetBlockInsideInfo(blk, a, b, e, f);
    d.GetBlockOutsideInfo(aux, a, b, e, f);
    d.NumBlkPorts(blk);
    d.NumBlkPorts(aux);
    // The port index is drawn against the block's own port count, which is itself asked with a
    // possibly invalid block index.
    d.BlkPortID(blk, c.in.Index(d.NumBlkPorts(blk)));
    d.BlkPortID(aux, c.in.Index(4));
    // One candidate box is tested against the chosen block, and its centre is also used for the
    // occupancy lookups below.
    int x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size();
    d.NewDimensInfringeUponBlock(blk, x, y, w, h, c.in.Shell());
    d.GetIdOfOccupyingBlkOuter(c.Grp(), x, y, a);
    d.GetIdOfOccupyingBlkOuter(c.Grp(), x, y, aux);
}

// Every argument is read before the Bit that picks the overload, so both forms take the same bytes
// up to that point.
void OpAddBlock(Ctx& c) {
    int g = c.Grp(), x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size();
    if (c.in.Bit())
        c.D().AddNewBlock(g, x, y, w, h, c.in.Shell());
    else
        c.D().AddNewBlock(g, x, y, w, h);
    // A host may write the last block record's aux id directly. This happens whether or not this
    // call added that block, and since Aux is mostly 0..9, it can give two blocks the same aux id.
    if (c.D().NumBlocks() > 0 && c.in.Bit())
        c.D().GetBlockList()[c.D().NumBlocks() - 1].auxBlkId = c.in.Aux();
}

void OpAddOptimalBlock(Ctx& c) {
    int g = c.Grp(), x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size();
    if (c.in.Bit())
        c.D().AddNewOptimalBlock(g, x, y, w, h, c.in.Shell());
    else
        c.D().AddNewOptimalBlock(g, x, y, w, h);
}

// Byte % 3 picks one of three forms: without an aux id, with one, or a plain non-optimal add.
void OpAddBlockToMaster(Ctx& c) {
    PfdAuxId aux = c.in.Aux();
    int x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size();
    switch (c.in.Byte() % 3) {
        case 0:
            c.D().AddOptimalBlockToMaster(x, y, w, h);
            break;
        case 1:
            c.D().AddOptimalBlockToMaster(aux, x, y, w, h);
            break;
        default:
            c.D().AddBlockToMaster(aux, x, y, w, h);
    }
}

// Byte % 4 picks the optimal or plain move, each by index or by aux id.
void OpMoveBlockInMaster(Ctx& c) {
    int blk = c.Blk();
    PfdAuxId aux = c.in.Aux();
    int x = c.in.Coord(), y = c.in.Coord();
    switch (c.in.Byte() % 4) {
        case 0:
            c.D().MoveOptimalBlockWithinMaster(blk, x, y);
            break;
        case 1:
            c.D().MoveOptimalBlockWithinMaster(aux, x, y);
            break;
        case 2:
            c.D().MoveBlockWithinMaster(blk, x, y);
            break;
        default:
            c.D().MoveBlockWithinMaster(aux, x, y);
    }
}

// Moving or reshaping a block leaves the profiles' order alone, so a host
// takes the block out of its group's profiles first and puts it back after.
void OpMoveOrReplaceBlock(Ctx& c) {
    TestDrawing& d = c.D();
    int blk = c.Blk();
    // Only a valid index has a group looked up. For an invalid one the profile steps are skipped,
    // while the move or replace still receives that index.
    bool valid = blk >= 0 && blk < d.NumBlocks();
    CPfdGroup* g = valid ? &d.GetGroupList()[d.GetBlockList()[blk].parentGroupId] : nullptr;
    if (g) g->RemoveFromProfiles(blk);
    if (c.in.Bit()) {
        int dx = c.in.Delta();
        d.MoveBlock(blk, dx, c.in.Delta());
    } else {
        int x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size();
        d.ReplaceBlock(blk, x, y, w, h, c.in.Shell());
    }
    if (g) g->AddToProfiles(blk);
}

// By index or by aux id, either of which may name no block.
void OpDeleteBlock(Ctx& c) {
    if (c.in.Bit())
        c.D().DeleteBlock(c.Blk());
    else
        c.D().DeleteBlock(c.in.Aux());
}

void OpPortQueries(Ctx& c) {
    TestDrawing& d = c.D();
    int port = c.Port();
    // Two aux ids, used as the block and port pair in the aux-id forms below.
    PfdAuxId ab = c.in.Aux(), ap = c.in.Aux();
    int x = 0, y = 0, t = 0, s = 0;
    d.GetInternalPortIdFromAuxPortId(ab, ap);
    d.AuxPortID(port, ab, ap);
    d.IsLoXPort(port);
    d.IsHiYPort(port);
    d.IsHiXPort(ab, ap);
    d.IsLoYPort(ab, ap);
    d.GetOrigPortInfo(port, x, y, t, s);
    d.GetSurfPortInfo(ab, ap, x, y, t, s);
    d.GetPortRanges(port, x, y, t, s);
    d.GetChildStreamId(port);
    d.GetChildStreamId(ab, ap);
    d.StreamAttachedToPort(port, s);
    d.StreamAttachedToPort(ab, ap, ab);
    // The same tolerance is given to both discrepancy checks, with a different port drawn for the
    // second one.
    int tol = c.in.Shell();
    d.SourcePortAndChildStreamDiscrepancy(port, tol);
    d.SinkPortAndChildStreamDiscrepancy(c.Port(), tol);
    d.PutPortLocOnBlockSurface(c.Blk(), c.in.Coord(), c.in.Coord(), x, y, s);
    // The side code is drawn from -15..-9, so codes just outside the valid set are offered too.
    d.GenPortBounds(c.in.Side(), c.in.Coord(), c.in.Coord(), x, y, t, s);
}

void OpTwoPortQueries(Ctx& c) {
    TestDrawing& d = c.D();
    // The two ports may be the same one or invalid.
    int a = c.Port(), b = c.Port(), str = 0;
    d.NoChildStreams(a, b);
    d.OneChildStream(a, b, str);
    d.IdenticalChildStreams(a, b, str);
    d.DifferentChildStreams(a, b);
    d.PortsAwayFromStream(a, b, c.in.Shell());
    // Four aux ids form two block and port pairs. out receives the aux-id form's stream result.
    PfdAuxId ba = c.in.Aux(), pa = c.in.Aux(), bb = c.in.Aux(), pb = c.in.Aux(), out = 0;
    d.NoChildStreams(ba, pa, bb, pb);
    d.OneChildStream(ba, pa, bb, pb, out);
    d.IdenticalChildStreams(ba, pa, bb, pb, out);
    d.DifferentChildStreams(ba, pa, bb, pb);
    d.PortsAwayFromStream(ba, pa, bb, pb, c.in.Shell());
}

// The port type comes from Delta, so -64..63. Byte % 3 picks between the side-code form, the form
// without a side, and the aux-id form.
void OpAddPort(Ctx& c) {
    TestDrawing& d = c.D();
    int type = c.in.Delta();
    switch (c.in.Byte() % 3) {
        case 0: {
            // The block and side are read before the call so that the two inline Coord reads are
            // the only ones left to argument order.
            int blk = c.Blk(), side = c.in.Side();
            d.AddNewPort(blk, type, side, c.in.Coord(), c.in.Coord());
            break;
        }
        case 1: {
            int blk = c.Blk();
            d.AddNewPort(blk, type, c.in.Coord(), c.in.Coord());
            break;
        }
        default: {
            PfdAuxId ab = c.in.Aux(), ap = c.in.Aux();
            d.AddNewPort(ab, ap, type, c.in.Coord(), c.in.Coord());
        }
    }
}

void OpMovePort(Ctx& c) {
    int port = c.Port();
    // A set bit moves the port to a side and a point. A clear bit shifts it by a drawn
    // displacement.
    if (c.in.Bit()) {
        int side = c.in.Side();
        c.D().MovePort(port, side, c.in.Coord(), c.in.Coord());
    } else {
        int dx = c.in.Delta();
        c.D().MovePort(port, dx, c.in.Delta());
    }
}

void OpDisconnectOrDeletePort(Ctx& c) {
    if (c.in.Bit())
        c.D().DisconnectPortFromStream(c.Port());
    else
        c.D().DeletePort(c.Port());
}

// The same height and count are used for the index form and the aux-id form.
void OpBlockTag(Ctx& c) {
    int x = 0, y = 0, blk = c.Blk(), th = c.in.Size(), n = c.in.Size();
    c.D().GenerateBlkTagPos(blk, th, n, x, y);
    c.D().GenerateBlkTagPos(c.in.Aux(), th, n, x, y);
}

void OpStreamQueries(Ctx& c) {
    TestDrawing& d = c.D();
    int str = c.Str();
    PfdAuxId aux = c.in.Aux(), a = 0, b = 0, e = 0, f = 0;
    d.GetInternalStrIdFromAuxStrId(aux);
    d.AuxStrID(str);
    d.GetStreamType(str);
    d.GetStreamType(aux);
    int src = 0, sink = 0;
    d.GetStreamPorts(str, src, sink);
    d.GetStreamPorts(aux, a, b, e, f);
    d.IsDisconnectedStream(str);
    d.IsShortStream(aux);
    d.IsDanglingStream(str);
    d.IsLongStream(aux);
    // The count may be -1, INT_MIN or up to kBuf. Each array is independently null one time in
    // eight.
    int n = 0, maxPts = c.in.Count();
    d.GetStreamCoords(str, maxPts, n, c.Ints(), c.Ints());
    d.GetStreamCoords(aux, maxPts, n, c.Ints(), c.Ints());
}

void OpAddStream(Ctx& c) {
    TestDrawing& d = c.D();
    int type = c.in.Delta();
    // Every argument is read before the branch, so each mode consumes the same bytes and later
    // bytes keep their meaning whatever mode is drawn.
    int mode = c.in.Byte() % 3;
    int src = c.Port(), sink = c.Port();
    PfdAuxId aux = c.in.Aux(), sb = c.in.Aux(), sp = c.in.Aux(), kb = c.in.Aux(), kp = c.in.Aux();
    Path path = ReadPath(c.in);
    // Mode 0 reports success through its last argument, while modes 1 and 2 return it.
    int added = 0;
    if (mode == 0)
        d.AddNewStream(type, src, sink, path.count, path.x, path.y, added);
    else if (mode == 1)
        added = d.AddNewStream(aux, type, sb, sp, kb, kp, path.count, path.x, path.y);
    else
        added = d.AddNewStreamData(type, src, sink, path.count, path.x, path.y);
    // A host that keeps the segment index enters the new stream's path; its
    // index is the highest, so the tables stay in stream order.
    int str = d.NumStreams() - 1;
    // The segments go in only if the add succeeded and both tables hold no stream id above str.
    // For example, with segments for streams up to 4 and the new stream at 5, they go in. A failed
    // add leaves str naming the previous last stream, which is not entered again.
    if (added && c.in.Bit() && str >= d.GetVertSegHighStreamID() && str >= d.GetHorizSegHighStreamID())
        d.AddNewStreamSegments(str, path.count, path.x, path.y);
}

void OpUpdateOrMoveStream(Ctx& c) {
    TestDrawing& d = c.D();
    // The stream index is drawn before the case, so all three cases start from the same bytes.
    int str = c.Str();
    switch (c.in.Byte() % 3) {
        case 0: {
            Path path = ReadPath(c.in);
            d.UpdateStreamPath(str, path.count, path.x, path.y);
            break;
        }
        case 1: {
            PfdAuxId aux = c.in.Aux();
            Path path = ReadPath(c.in);
            d.UpdateStreamPath(aux, path.count, path.x, path.y);
            break;
        }
        default: {
            int dx = c.in.Delta();
            d.MoveStream(str, dx, c.in.Delta());
        }
    }
}

// Deleting a stream; a host that keeps the segment index removes the
// stream's segments with it.
void OpDeleteStream(Ctx& c) {
    TestDrawing& d = c.D();
    // Taken before the delete changes the stream count, and passed as the second argument when the
    // stream's segments are removed.
    int last = d.NumStreams() - 1;
    // Case 0 deletes by aux id, case 1 deletes only the stream data, and cases 2 and 3 delete by
    // index, optionally with the segments.
    switch (c.in.Byte() % 4) {
        case 0:
            d.DeleteStream(c.in.Aux());
            break;
        case 1: {
            int s = c.Str();
            d.DeleteStreamData(s);
            break;
        }
        default: {
            int s = c.Str();
            d.DeleteStream(s);
            if (c.in.Bit()) d.DeleteStreamSegments(s, last);
        }
    }
}

void OpBlockStreams(Ctx& c) {
    TestDrawing& d = c.D();
    // maxStreams comes from Count, so it can be negative or INT_MIN.
    int blk = c.Blk(), n = 0, spare = 0, maxStreams = c.in.Count();
    PfdAuxId aux = c.in.Aux();
    d.StreamsAttachedToBlock(blk, spare);
    d.StreamsAttachedToBlock(aux, spare);
    // Byte % 4 picks listing or disconnecting, each by index into ints or by aux id into auxes.
    // Either array may be null.
    switch (c.in.Byte() % 4) {
        case 0:
            d.GetAttachedStreams(blk, maxStreams, n, c.Ints());
            break;
        case 1:
            d.GetAttachedStreams(aux, maxStreams, n, c.Auxes());
            break;
        case 2:
            d.DisconnectBlockFromStreams(blk, maxStreams, n, c.Ints());
            break;
        default:
            d.DisconnectBlockFromStreams(aux, maxStreams, n, c.Auxes());
    }
}

// ---- Segment index: queries and the members that keep the tables sorted ----

void OpSegmentQueries(Ctx& c) {
    TestDrawing& d = c.D();
    int f = 0, h = 0, l = 0, out = 0;
    // Segment and profile positions are drawn against the current table sizes, so just-invalid
    // positions are probed.
    int seg = c.in.Index(d.numVertSegs), hseg = c.in.Index(d.numHorizSegs);
    int str = c.Str(), v = c.in.Coord();
    int pos = c.in.Index(d.numVertProfile), hpos = c.in.Index(d.numHorizProfile);
    d.ValidVertSegIndex(seg);
    d.GetVertSegmentData(seg, f, h, l);
    d.GetHorizSegmentData(hseg, f, h, l);
    d.VertSegLowerBoundIndex(str, out);
    d.HorizSegHigherBoundIndex(str, out);
    d.VertSegTargetIndex(str, out);
    d.HorizSegLowerBoundIndex(str, out);
    d.VertSegHigherBoundIndex(str, out);
    d.HorizSegTargetIndex(str, out);
    d.GetVertSegHighStreamID();
    d.ValidHorizProfileElem(hpos);
    d.IsGtVertSeg(v, pos);
    d.IsGeHorizSeg(v, hpos);
    d.IsLtVertSeg(v, pos);
    d.IsLeHorizSeg(v, hpos);
    d.GetIndNextHiVertProfileElem(v, out);
    d.GetIndNextLoHorizProfileElem(v, out);
    d.GetIndNextLoVertProfileElem(v, out);
    d.GetIndNextHiHorizProfileElem(v, out);
    d.GetVprofIndFromVsegInd(seg, out);
    d.GetHprofIndFromHsegInd(hseg, out);
    d.GetVertSegData(pos, f, h, l);
    d.GetHorizSegData(hpos, f, h, l);
}

void OpSegmentSortedEdits(Ctx& c) {
    TestDrawing& d = c.D();
    // The axis is chosen first so that n is the count of the table the edit will touch.
    bool vert = c.in.Bit();
    int n = vert ? d.numVertSegs : d.numHorizSegs;
    // Byte % 5 picks one of five edits: removing a stream's segments, removing one axis's segments
    // of a stream, removing a range, renumbering a range, or adding one segment.
    switch (c.in.Byte() % 5) {
        case 0: {
            int s = c.Str();
            d.DeleteStreamSegments(s, c.in.Index(d.NumStreams()));
            break;
        }
        case 1: {
            int s = c.Str();
            vert ? d.DeleteVertSegments(s) : d.DeleteHorizSegments(s);
            break;
        }
        case 2: {
            int first = c.in.Index(n), last = c.in.Index(n);
            vert ? d.DeleteVertSegmentRange(first, last) : d.DeleteHorizSegmentRange(first, last);
            break;
        }
        case 3: {
            int s = c.Str(), first = c.in.Index(n), last = c.in.Index(n);
            vert ? d.InsertNewStreamIdInVsegs(s, first, last) : d.InsertNewStreamIdInHsegs(s, first, last);
            break;
        }
        default: {
            // One more segment for the highest stream keeps the tables sorted.
            int str = d.NumStreams() - 1;
            int x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
            // Like OpAddStream, the segment goes in only when no stream id above str is already in
            // either table.
            if (str >= d.GetVertSegHighStreamID() && str >= d.GetHorizSegHighStreamID())
                d.AddNewStreamSegment(str, x1, y1, x2, y2);
        }
    }
}

// ---- Geometry queries and the quick route --------------------------------------

void OpPortGeometry(Ctx& c) {
    TestDrawing& d = c.D();
    int blk = c.Blk(), x = c.in.Coord(), y = c.in.Coord(), port = 0, second = 0;
    PfdAuxId ab = c.in.Aux(), ap = c.in.Aux(), bb = c.in.Aux(), bp = c.in.Aux(), out = 0;
    // Shell * 10 gives -20..370, or the extremes scaled by 10 as a double.
    double maxDist = c.in.Shell() * 10.0, dist = 0;
    d.GetIdNearestPort(blk, x, y, maxDist, port);
    d.GetIdNearestPort(ab, x, y, maxDist, out);
    d.GetIdsTwoNearestPorts(blk, x, y, port, second);
    int a = c.Port(), b = c.Port();
    d.GetDistBetweenTwoPorts(a, b, dist);
    d.GetDistBetweenTwoPorts(ab, ap, bb, bp, dist);
    d.GetNearestLocalPorts(a, b, blk, port, second);
    int lx = 0, ly = 0, hx = 0, hy = 0;
    d.GetDrawingExtents(lx, ly, hx, hy);
}

void OpStreamGeometry(Ctx& c) {
    TestDrawing& d = c.D();
    int str = c.Str(), blk = c.Blk(), x = c.in.Coord(), y = c.in.Coord(), nx = 0, ny = 0, len = 0;
    // Either -1 or a drawn size. The conditional runs Bit before Size, so the byte order is fixed.
    int maxLen = c.in.Bit() ? -1 : c.in.Size();
    PfdAuxId aux = c.in.Aux();
    d.IsStreamInBlockBounds(str, blk);
    d.IsStreamAttachedToBlock(str, blk);
    d.GetNearestPointOnStream(str, x, y, nx, ny);
    d.GetTotalStreamLength(str, len);
    d.GetStreamLengthUntilPoint(str, x, y, len);
    d.IsPointNearStreamSource(str, x, y, maxLen);
    d.IsPointNearStreamSink(aux, x, y, maxLen);
    d.IsPointNearStreamSource(aux, x, y, maxLen);
    d.IsPointNearStreamSink(str, x, y, maxLen);
    int x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
    d.GetNearestPointOnVertSeg(y, x1, y1, y2, nx, ny);
    d.GetNearestPointOnHorizSeg(x, y1, x1, x2, nx, ny);
    d.GetNearestPointOnSegment(x, y, x1, y1, x2, y2, nx, ny);
}

void OpAreaStreams(Ctx& c) {
    TestDrawing& d = c.D();
    int x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size(), n = 0;
    // Exclusion modes 0..2 are passed through unchanged.
    int maxStreams = c.in.Count(), blk = c.Blk(), exclude = c.in.Byte() % 3;
    switch (c.in.Byte() % 4) {
        case 0:
            d.GetLocalStreams(x, y, w, h, maxStreams, n, c.Ints());
            break;
        case 1:
            d.GetLocalStreams(x, y, w, h, maxStreams, n, c.Auxes());
            break;
        case 2:
            d.GetAllStreamsInBlockBounds(blk, maxStreams, n, c.Ints(), exclude);
            break;
        default:
            d.GetAllStreamsInBlockBounds(c.in.Aux(), maxStreams, n, c.Auxes(), exclude);
    }
}

void OpQuickRoute(Ctx& c) {
    TestDrawing& d = c.D();
    // -7 is a count no call would give. It shows whether a call wrote its count.
    int n = -7;
    int* xs = c.Ints();
    // When present, ys starts 16 entries into the same buffer that xs may use.
    int* ys = c.in.Bit() ? c.ints + 16 : nullptr;
    if (c.in.Bit()) {
        int a = c.Port();
        d.GetQuickRoute(a, c.Port(), n, xs, ys);
    } else {
        PfdAuxId ab = c.in.Aux(), ap = c.in.Aux(), bb = c.in.Aux();
        d.GetQuickRoute(ab, ap, bb, c.in.Aux(), n, xs, ys);
    }
}

// ---- The clear router ---------------------------------------------------------

// A route found must start and end where asked, never enter a block or a
// keep-out box, and obey the rest of the route rules; a route refused must
// leave the caller's count and arrays as they were.
void CheckClearRoute(Ctx& c, int result, const int* xs, const int* ys, int n, int maxPoints,
                     const clearcheck::End& a, const clearcheck::End& b, int group) {
    // On a refusal, the count must still be -7 and the first kBuf / 2 entries of each given array
    // still -9. Those entries are where OpClearRoute put its two outputs.
    if (result != 1) {
        bool untouched = n == -7;
        for (int k = 0; k < kBuf / 2; ++k)
            if ((xs && xs[k] != -9) || (ys && ys[k] != -9)) untouched = false;
        if (!untouched) c.failure = "clear route refused but wrote its outputs";
        return;
    }
    // A found route is checked against a group's bounds, so a router left without a valid group
    // cannot have produced one.
    if (group < 0 || group >= c.D().NumGroups()) {
        c.failure = "clear route without a group to route in";
        return;
    }
    if (n < 2 || n > maxPoints) {
        c.failure = "clear route of a count outside 2..maxPoints";
        return;
    }
    // The route is copied out of the caller arrays before the drawing's boxes and the accepted
    // keep-outs are gathered to test it against.
    clearcheck::Route route;
    route.x.assign(xs, xs + n);
    route.y.assign(ys, ys + n);
    const CPfdGroup& g = c.D().GetGroupList()[group];
    const std::vector<clearcheck::Box> boxes = clearcheck::Boxes(c.D(), c.keepOuts);
    ::testing::AssertionResult ok =
        clearcheck::RouteObeysRules(route, a, b, boxes, clearcheck::Box{g.loX, g.loY, g.hiX, g.hiY});
    if (!ok) c.failure = std::string("clear route breaks a rule: ") + ok.message();
}

void OpClearRoute(Ctx& c) {
    TestDrawing& d = c.D();
    // A switch or a replaced drawing re-attaches the router and drops the group it had.
    if (c.routerDrawing != &d) {
        c.router.AttachDrawing(&d);
        c.routerDrawing = &d;
        c.routerGroup = -1;
    }
    if (c.in.Bit()) {
        const int g = c.Grp();
        // The new group is recorded only when the router accepts it. A refused index leaves the
        // previous group in use.
        if (c.router.SetGroup(g)) c.routerGroup = g;
    }
    // The group the route is checked against: the one the router last accepted, or else the
    // drawing's master group.
    const int group = c.routerGroup >= 0 ? c.routerGroup : d.masterGroupId;
    int maxPoints = c.in.Count(), n = -7;
    // Each output uses half of ints, so the count is capped at kBuf / 2.
    if (maxPoints > kBuf / 2) maxPoints = kBuf / 2;
    int* xs = c.in.Byte() % 8 == 0 ? nullptr : c.ints;
    int* ys = c.in.Byte() % 8 == 0 ? nullptr : c.ints + kBuf / 2;
    // Filled after the pointers are chosen and before every route, because earlier operations
    // leave other values in ints. On a refusal, any entry that is not -9 was written by the
    // router.
    std::fill(c.ints, c.ints + kBuf, -9);
    // A bound on work keeps each call quick on the larger drawings.
    const int bounds[] = {0, 1, 40, 3000, 60000, -5};
    int maxNodes = bounds[c.in.Byte() % 6];
    // A drawing with more than 48 blocks and segments gets a bound of 60000 instead of none. For
    // example, 30 blocks plus 20 vertical segments makes 50, so the bound is forced.
    if (maxNodes <= 0 && d.NumBlocks() + d.numVertSegs + d.numHorizSegs > 48) maxNodes = 60000;
    int result = 0;
    // Ends for the default case are set below. Port ends are filled in only when a route came
    // back, since only then are they read.
    clearcheck::End a{0, 0, -1, -1}, b{0, 0, -1, -1};
    switch (c.in.Byte() % 3) {
        case 0: {
            const int p = c.Port(), q = c.Port();
            result = c.router.RoutePorts(p, q, maxPoints, n, xs, ys, maxNodes);
            if (result == 1) {
                a = clearcheck::PortEnd(d, p);
                b = clearcheck::PortEnd(d, q);
            }
            break;
        }
        case 1: {
            PfdAuxId ab = c.in.Aux(), ap = c.in.Aux(), bb = c.in.Aux(), bp = c.in.Aux();
            result = c.router.RoutePorts(ab, ap, bb, bp, maxPoints, n, xs, ys, maxNodes);
            if (result == 1) {
                // The ends are looked up by the internal ids the aux pairs map to.
                a = clearcheck::PortEnd(d, d.GetInternalPortIdFromAuxPortId(ab, ap));
                b = clearcheck::PortEnd(d, d.GetInternalPortIdFromAuxPortId(bb, bp));
            }
            break;
        }
        default: {
            const int x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
            result = c.router.RoutePoints(x1, y1, x2, y2, maxPoints, n, xs, ys, maxNodes);
            a = clearcheck::End{x1, y1, -1, -1};
            b = clearcheck::End{x2, y2, -1, -1};
        }
    }
    CheckClearRoute(c, result, xs, ys, n, maxPoints, a, b, group);
}

// A grid of up to 8 by 8 blocks in one step, each with a port on one face,
// so that short inputs build drawings busy enough for the clear router's
// large windows.  Each block is pushed off the grid by a jitter that differs
// from block to block, so that the blocks' sides make many distinct lines.
// Coordinates far outside int's range are left out.
void OpBlockGrid(Ctx& c) {
    const int g = c.Grp(), x0 = c.in.Coord(), y0 = c.in.Coord();
    // Between 1 and 8 columns and rows, from one byte each.
    const int cols = 1 + c.in.Byte() % 8, rows = 1 + c.in.Byte() % 8;
    // The pitch is 8..127 and the block size 2..80, always even.
    const int pitch = 8 + c.in.Byte() % 120, size = 2 + 2 * (c.in.Byte() % 40);
    // A side code of -10..-13, chosen once for the whole grid.
    const int side = -10 - c.in.Byte() % 4;
    const int jitter = c.in.Byte();
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            // Each offset is ((k * 7 + r * 13) * jitter) % (pitch / 2 + 1), so it differs by
            // column and row. For example, k = 1, r = 0, jitter = 10, pitch = 20 gives 70 % 11 =
            // 4, so x = x0 + 24.
            const long long x = static_cast<long long>(x0) + static_cast<long long>(k) * pitch +
                                ((k * 7 + r * 13) * jitter) % (pitch / 2 + 1);
            const long long y = static_cast<long long>(y0) + static_cast<long long>(r) * pitch +
                                ((k * 11 + r * 5) * jitter) % (pitch / 2 + 1);
            // Centres past half of int's range are skipped, which keeps x ± half within int for
            // the port placement below.
            if (x < INT_MIN / 2 || x > INT_MAX / 2 || y < INT_MIN / 2 || y > INT_MAX / 2) continue;
            const int before = c.D().NumBlocks();
            c.D().AddNewBlock(g, static_cast<int>(x), static_cast<int>(y), size, size);
            // A refused block gets no port.
            if (c.D().NumBlocks() == before) continue;
            const int half = size / 2;
            // -10 puts the port at the block's low-x edge and -12 at its high-x edge. Any other
            // code keeps the centre's x.
            const int px = side == -10   ? static_cast<int>(x) - half
                           : side == -12 ? static_cast<int>(x) + half
                                         : static_cast<int>(x);
            // -13 puts the port at the low-y edge and -11 at the high-y edge. Any other code keeps
            // the centre's y.
            const int py = side == -13   ? static_cast<int>(y) - half
                           : side == -11 ? static_cast<int>(y) + half
                                         : static_cast<int>(y);
            // The port goes on block index before, the count taken before the add, with type 0.
            c.D().AddNewPort(before, 0, side, px, py);
        }
}

void OpClearKeepOut(Ctx& c) {
    // One byte in four clears both the router's keep-outs and their copy here, so the two stay in
    // step.
    if (c.in.Byte() % 4 == 0) {
        c.router.ClearKeepOutBoxes();
        c.keepOuts.clear();
        return;
    }
    const int x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
    // Recorded only if the router accepts the box, with its corners ordered. For example, (50, 80,
    // 10, 20) is stored as {10, 20, 50, 80}.
    if (c.router.AddKeepOutBox(x1, y1, x2, y2) >= 0)
        c.keepOuts.push_back(
            clearcheck::Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

// ---- Route cost measures and the routed line ------------------------------------

void OpRouteMeasures(Ctx& c) {
    TestDrawing& d = c.D();
    int g = c.Grp(), x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
    // dist is the proximity distance passed to the proximity measures, and units is the output
    // they all share.
    int dist = c.in.Shell(), units = 0;
    // Now and then a straight candidate.
    switch (c.in.Byte() % 3) {
        case 0:
            x2 = x1;
            break;
        case 1:
            y2 = y1;
            break;
        default:
            break;
    }
    d.IsStreamSpace(x1, y1);
    d.IsBlockSpace(x1, y1);
    // Each measure runs on the general segment form and on the vertical and horizontal forms, with
    // the same points.
    d.NumStrProximityUnitsSeg(x1, y1, x2, y2, dist, units);
    d.NumStrProximityUnitsVertSeg(x1, y1, y2, dist, units);
    d.NumStrProximityUnitsHorizSeg(y1, x1, x2, dist, units);
    d.NumStrCrossingCountSeg(x1, y1, x2, y2, units);
    d.NumStrCrossingCountVertSeg(x1, y1, y2, units);
    d.NumStrCrossingCountHorizSeg(y1, x1, x2, units);
    d.NumStrCoincidenceUnitsSeg(x1, y1, x2, y2, units);
    d.NumStrCoincidUnitsVertSeg(x1, y1, y2, units);
    d.NumStrCoincidUnitsHorizSeg(y1, x1, x2, units);
    d.NumBlkProximityUnitsSeg(g, x1, y1, x2, y2, dist, units);
    d.NumBlkProximityUnitsVertSeg(g, x1, y1, y2, dist, units);
    d.NumBlkProximityUnitsHorizSeg(g, y1, x1, x2, dist, units);
    d.NumBlkCrossingUnitsSeg(g, x1, y1, x2, y2, units);
    d.NumBlkCrossingUnitsVertSeg(g, x1, y1, y2, units);
    d.NumBlkCrossingUnitsHorizSeg(g, y1, x1, x2, units);
}

// The routed-line search has no budget: it runs until it reaches the end or
// has visited every node of the route grid, whose lines lie a quarter to a
// half shell apart across the whole group.  A group of many such lines can
// take minutes, so the search runs only where the grid stays small enough
// for many searches to fit in the fuzzer's time limit per input.
bool RouteGridIsSmall(const CPfdGroup& g) {
    // The line spacing estimate: shell / 4 rounded down, then doubled. For example, shell 10 gives
    // 4, and shell 3 gives 0.
    long long step = 2 * (g.shellThickness / 4);
    if (step <= 0) return true;  // refused at once
    const long long kMaxLines = 120;
    // For example, a 0..1000 group with shell 20 has step 10 and 100 lines, so it is small. With
    // shell 10 it has step 4 and 250 lines, so it is not.
    return (static_cast<long long>(g.hiX) - g.loX) / step <= kMaxLines &&
           (static_cast<long long>(g.hiY) - g.loY) / step <= kMaxLines;
}

void OpRoutedLine(Ctx& c) {
    TestDrawing& d = c.D();
    int g = c.Grp(), x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
    int maxPoints = c.in.Count(), n = -7;
    int* xs = c.Ints();
    // ys is null on a set bit. Otherwise it uses the second half of ints, while xs uses the first
    // half or is null.
    int* ys = c.in.Bit() ? nullptr : c.ints + kBuf / 2;
    // Both arrays hold maxPoints entries.
    if (maxPoints > kBuf / 2) maxPoints = kBuf / 2;
    // The group's own search runs only for a valid index and a set bit. Otherwise the drawing's
    // master search runs.
    bool inGroup = g >= 0 && g < d.NumGroups() && c.in.Bit();
    int master = d.masterGroupId;
    if (!inGroup) g = master;
    // A large grid skips the search entirely. If the master id names no group, the drawing's call
    // still runs.
    if (g >= 0 && g < d.NumGroups() && !RouteGridIsSmall(d.GetGroupList()[g])) return;
    if (inGroup)
        d.GetGroupList()[g].GetRoutedLine(x1, y1, x2, y2, maxPoints, n, xs, ys);
    else
        d.GetRoutedLine(x1, y1, x2, y2, maxPoints, n, xs, ys);
}

// The bounded routed line runs on grids of any size: the bound keeps every
// search short.  A route found must run orthogonally from the start to the
// end without two segments on one line, and must be the route of the
// unbounded search; a search that finds none writes nothing.
std::string CheckBoundedRoute(int result, int n, const int* xs, const int* ys, int x1, int y1, int x2, int y2,
                              int maxPoints) {
    // A result of 0 or -1 passes only if the count is still -7. Any result other than 1, 0 or -1
    // fails.
    if (result != 1)
        return result == 0 || result == -1 ? (n == -7 ? "" : "wrote a point count without a route")
                                           : "result not 1, 0 or -1";
    if (n < 2 || n > maxPoints) return "point count out of range";
    // The first point must be the start and the last the end.
    if (xs[0] != x1 || ys[0] != y1 || xs[n - 1] != x2 || ys[n - 1] != y2) return "route misses its ends";
    for (int i = 0; i + 1 < n; ++i) {
        // Exactly one coordinate may change per step. A zero-length step has both equal and a
        // diagonal one has neither, and both fail. For example, (0,0) to (0,0) gives true == true.
        if ((xs[i] == xs[i + 1]) == (ys[i] == ys[i + 1])) return "step not orthogonal";
        // Three points on one vertical or horizontal line mean two consecutive segments that could
        // have been one.
        if (i + 2 < n && ((xs[i] == xs[i + 1] && xs[i + 1] == xs[i + 2]) ||
                          (ys[i] == ys[i + 1] && ys[i + 1] == ys[i + 2])))
            return "two segments on one line";
    }
    // An empty string means the route passed.
    return "";
}

void OpBoundedRoutedLine(Ctx& c) {
    TestDrawing& d = c.D();
    int g = c.Grp(), x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord();
    int maxPoints = c.in.Count(), n = -7;
    if (maxPoints > kBuf / 2) maxPoints = kBuf / 2;
    int* xs = c.Ints();
    // Unlike OpRoutedLine, ys is always the second half of ints here.
    int* ys = c.ints + kBuf / 2;
    const int high = c.in.Byte(), low = c.in.Byte();
    // The bound is 1..16384: six bits from low and the whole of high. For example, high 2 and low
    // 70 give (128 | 6) + 1 = 135.
    int maxNodes = 1 + ((high << 6) | (low & 63));
    const bool inGroup = g >= 0 && g < d.NumGroups() && c.in.Bit();
    if (!inGroup) g = d.masterGroupId;
    const bool hasGroup = g >= 0 && g < d.NumGroups();
    // No bound (0 or less) only where the unbounded search is short anyway.
    if (c.in.Byte() % 8 == 0 && (!hasGroup || RouteGridIsSmall(d.GetGroupList()[g]))) maxNodes = -c.in.Byte();
    // The same ends, count and group for both searches, so the only difference between them is the
    // bound.
    const auto route = [&](int bound, int& count, int* rx, int* ry) {
        return inGroup ? d.GetGroupList()[g].GetRoutedLine(x1, y1, x2, y2, maxPoints, count, rx, ry, bound)
                       : d.GetRoutedLine(x1, y1, x2, y2, maxPoints, count, rx, ry, bound);
    };
    const int result = route(maxNodes, n, xs, ys);
    c.failure = CheckBoundedRoute(result, n, xs, ys, x1, y1, x2, y2, maxPoints);
    // The unbounded search runs only after a bounded search has found a route that passed the
    // checks.
    if (!c.failure.empty() || result != 1 || maxNodes <= 0) return;
    // The same search without a bound stops where the bounded one did.
    std::vector<int> fx(static_cast<size_t>(maxPoints)), fy(static_cast<size_t>(maxPoints));
    int fn = -7;
    // The unbounded search must return 1 with the same count and the same points.
    if (route(0, fn, fx.data(), fy.data()) != 1 || fn != n || !std::equal(fx.begin(), fx.begin() + n, xs) ||
        !std::equal(fy.begin(), fy.begin() + n, ys))
        c.failure = "the bound changed the route";
}

// ---- Group members ------------------------------------------------------------

void GroupQueries(Ctx& c, CPfdGroup& g) {
    int x = c.in.Coord(), y = c.in.Coord(), v = c.in.Coord();
    // One byte supplies the flags. Its low six bits feed the boolean arguments, and bits 2, 6 and
    // 7 pick the ranged call.
    int flags = c.in.Byte();
    // Positions are drawn against the group's block count, which can differ from the drawing's.
    int lo = c.in.Index(g.numBlocks), hi = c.in.Index(g.numBlocks);
    g.IsPointInRange(x, y);
    g.IsLineInRange(x, y, v, y);
    g.IsLineOrthogonal(x, y, v, v);
    g.GetBlockBoundaryValue(lo, flags & 1, flags & 2, flags & 4);
    g.IndNextHighestBlkId(v, flags & 1, flags & 2, flags & 4);
    g.IndNextLowestBlkId(v, flags & 8, flags & 16, flags & 32);
    g.IndNextHighestLowXBlkIdInner(v);
    g.IndNextLowestHighYBlkIdOuter(v);
    using Ranged = int (CPfdGroup::*)(int, int, int);
    // The index flags / 64 + (flags & 4) runs 0..7. For example, flags 197 gives 3 + 4 = 7, the
    // last entry.
    const Ranged ranged[] = {&CPfdGroup::IndNextHighestLowXBlkID,  &CPfdGroup::IndNextLowestLowXBlkID,
                             &CPfdGroup::IndNextHighestHighXBlkID, &CPfdGroup::IndNextLowestHighXBlkID,
                             &CPfdGroup::IndNextHighestLowYBlkID,  &CPfdGroup::IndNextLowestLowYBlkID,
                             &CPfdGroup::IndNextHighestHighYBlkID, &CPfdGroup::IndNextLowestHighYBlkID};
    (g.*ranged[flags / 64 + (flags & 4)])(v, lo, hi);
    // A group with no drawing gets an index from -1..1.
    int blk = c.in.Index(g.drawing ? g.drawing->NumBlocks() : 0);
    g.PointInBlkDomainInner(blk, x, y);
    g.PointInBlkDomainOuter(blk, x, y);
    g.GetIdOfOccupyingBlkOuter(x, y);
    g.GetIdOccupyingBlkViaLoLoX(x, y, lo);
    g.GetIdOccupyingBlkViaHiHiX(x, y, hi);
    g.GetIdOccupyingBlkViaLoLoY(x, y, lo);
    g.GetIdOccupyingBlkViaHiHiY(x, y, hi);
    // The id count can be negative or INT_MIN, and the id array may be null.
    int numIds = 0, maxIds = c.in.Count();
    g.GetIdsOfOccupyingBlocksInner(x, y, maxIds, c.Ints(), numIds);
    int w = c.in.Size(), h = c.in.Size();
    g.BlkCenterOutOfRange(x, y, w, h, c.in.Shell());
    g.TooFarForSolution(x, y);
}

void GroupPlacement(Ctx& c, CPfdGroup& g) {
    int x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size(), overlap = 0;
    // Byte % 10 picks one placement or profile call. Cases 5 and 6 each run two clearance checks
    // that share one overlap output.
    switch (c.in.Byte() % 10) {
        case 0:
            g.PlaceBlock(x, y, w, h);
            break;
        case 1:
            g.UpX(x, y, w, h);
            break;
        case 2:
            g.DownX(x, y, w, h);
            break;
        case 3:
            g.UpY(x, y, w, h);
            break;
        case 4:
            g.DownY(x, y, w, h);
            break;
        case 5:
            g.HighXsClearForNewBlock(x, y, w, h, overlap);
            g.LowYsClearForNewBlock(x, y, w, h, overlap);
            break;
        case 6:
            g.LowXsClearForNewBlock(x, y, w, h, overlap);
            g.HighYsClearForNewBlock(x, y, w, h, overlap);
            break;
        case 7:
            g.SaveBestSolution(x, y);
            break;
        case 8:
            g.SetMaximumWidths(w, h);
            break;
        default:
            // Already entered blocks and blocks of other groups are refused.
            g.AddToProfiles(c.in.Index(g.drawing ? g.drawing->NumBlocks() : 0));
    }
}

void OpGroupMembers(Ctx& c) {
    TestDrawing& d = c.D();
    int g = c.Grp();
    bool place = c.in.Bit();
    // The bit is read before this check, so an invalid group still consumes both bytes.
    if (g < 0 || g >= d.NumGroups()) return;
    CPfdGroup& group = d.GetGroupList()[g];
    if (place)
        GroupPlacement(c, group);
    else
        GroupQueries(c, group);
}

// A group a host made on its own, outside any drawing.
void OpLoneGroup(Ctx& c) {
    int x1 = c.in.Coord(), y1 = c.in.Coord(), x2 = c.in.Coord(), y2 = c.in.Coord(), s = c.in.Shell();
    // The group is built from drawn corners and shell with no drawing. It is copied, worked on
    // through the copy, then assigned back, which exercises both copying and assignment after
    // edits.
    CPfdGroup g(x1, y1, x2, y2, s);
    CPfdGroup copy(g);
    if (c.in.Bit())
        GroupPlacement(c, copy);
    else
        GroupQueries(c, copy);
    g = copy;
}

// A static setting shared by every group in both drawings. RunOperations sets it back to 2 before
// and after each input.
void OpSearchDivisor(Ctx& c) { CPfdGroup::searchStepDivisor = c.in.Shell(); }

void OpOrbUtil(Ctx& c) {
    // n comes from Count, so it can be -1, INT_MIN or up to kBuf. The step can be 0 or negative.
    int n = c.in.Count(), v = c.in.Coord(), step = c.in.Size(), out = 0;
    int* values = c.Ints();
    // Small values with runs and repeats, drawn from one byte.
    unsigned seed = c.in.Byte();
    // Filled even when values is null. Each value covers three entries, so there are runs and
    // repeats. For example, seed 5 gives 1,1,1, 2,2,2, 3,3,3, 5,...
    for (int i = 0; i < kBuf; ++i) c.ints[i] = static_cast<int>((seed * (i / 3 + 1) >> 2) % 8);
    COrbUtil::GetMultipleAtOrAbove(v, step);
    COrbUtil::GetMultipleAtOrBelow(v, step);
    switch (c.in.Byte() % 5) {
        case 0:
            COrbUtil::LoToHiBubbleSort(n, values);
            break;
        case 1:
            COrbUtil::HiToLoBubbleSort(n, values);
            break;
        case 2:
            COrbUtil::RemoveDups(n, out, values);
            break;
        case 3:
            // The element index is drawn against n, so -1 and n itself are offered.
            COrbUtil::DeleteArrayElem(c.in.Index(n), n, values);
            break;
        default:
            // The value searched for is 0..7, the same range the fill uses.
            COrbUtil::GetIndEqualValue(c.in.Byte() % 8, n, values, out);
    }
}

// ---- Protected steps, each on a throw-away copy ---------------------------------

void StepOnCopy(Ctx& c, TestDrawing& s) {
    Input& in = c.in;
    // The counts come from the copy before the step. Indices later in the same case still use them
    // even after a purge has changed the tables.
    int nb = s.NumBlocks(), np = s.NumPorts(), ns = s.NumStreams(), ng = s.NumGroups();
    bool vert = in.Bit();
    // Both counts follow the axis bit, so segment and profile indices below match the table being
    // edited.
    int nseg = vert ? s.numVertSegs : s.numHorizSegs;
    int nprof = vert ? s.numVertProfile : s.numHorizProfile;
    // Byte % 24 picks the step. Codes 22 and 23 both fall to the group profile steps.
    switch (in.Byte() % 24) {
        case 0:
            s.WipeOutBlockExistence(in.Index(nb));
            break;
        case 1:
            s.RemoveBlockFromParent(in.Index(nb));
            break;
        case 2:
            s.PurgeBlock(in.Index(nb));
            break;
        case 3: {
            int to = in.Index(nb);
            // The target slot is read before the source slot, fixing their byte order.
            s.MoveBlockToEmptySlot(to, in.Index(nb));
            break;
        }
        case 4: {
            int blk = in.Index(nb), a = in.Index(np);
            s.ChangeBlkChildPortId(blk, a, in.Index(np));
            break;
        }
        case 5:
            // Each reallocation is chosen by its own bit, in a fixed order.
            if (in.Bit()) s.ReallocMoreBlocksAsNeeded();
            if (in.Bit()) s.ReallocLessBlocksAsNeeded();
            if (in.Bit()) s.ReallocMoreGroupsAsNeeded();
            if (in.Bit()) s.ReallocLessGroupsAsNeeded();
            if (in.Bit()) s.ReallocMorePortsAsNeeded();
            if (in.Bit()) s.ReallocLessPortsAsNeeded();
            if (in.Bit()) s.ReallocMoreStreamsAsNeeded();
            if (in.Bit()) s.ReallocLessStreamsAsNeeded();
            break;
        case 6: {
            // A purge, a slot move and a parent removal run in sequence, with indices drawn before
            // the purge.
            int g = in.Index(ng), to = in.Index(ng);
            s.PurgeGroup(g);
            s.MoveGroupToEmptySlot(to, in.Index(ng));
            s.RemoveGroupFromParent(in.Index(ng));
            break;
        }
        case 7:
            s.WipeOutPortExistence(in.Index(np));
            break;
        case 8:
            s.RemovePortFromParent(in.Index(np));
            break;
        case 9: {
            int p = in.Index(np), to = in.Index(np);
            s.PurgePort(p);
            s.MovePortToEmptySlot(to, in.Index(np));
            break;
        }
        case 10:
            s.WipeOutStreamExistence(in.Index(ns));
            break;
        case 11: {
            int str = in.Index(ns), to = in.Index(ns);
            s.PurgeStream(str);
            s.MoveStreamToEmptySlot(to, in.Index(ns));
            break;
        }
        case 12: {
            int str = in.Index(ns), a = in.Index(np);
            // The bit chooses between dropping a port reference and pointing the stream at a new
            // port.
            in.Bit() ? s.RemoveRefToPortByStr(str, a) : s.PointToNewStrPort(str, a, in.Index(np));
            break;
        }
        case 13: {
            int blk = in.Index(nb);
            if (in.Bit()) {
                int dx = in.Delta();
                // Unlike OpMoveOrReplaceBlock, the block stays in its profiles here, so they can
                // fall out of order on the copy.
                s.MoveBlock(blk, dx, in.Delta());
            } else {
                int x = in.Coord(), y = in.Coord(), w = in.Size(), h = in.Size();
                s.ReplaceBlock(blk, x, y, w, h, in.Shell());
            }
            break;
        }
        case 14: {
            int str = in.Index(ns), f = in.Coord(), hi = in.Coord(), lo = in.Coord();
            vert ? s.AddNewVertSegment(str, f, hi, lo) : s.AddNewHorizSegment(str, f, hi, lo);
            break;
        }
        case 15: {
            int a = in.Index(ns), m = in.Index(ns);
            // Byte % 3 picks the general clean-up or one of the two per-axis forms, with the same
            // stream indices.
            int which = in.Byte() % 3;
            if (which == 0) s.CleanUpSegmentDelete(a, m);
            if (which == 1) s.CleanUpVertSegmentDelete(a, m);
            if (which == 2) s.CleanUpHorizSegmentDelete(a, m);
            break;
        }
        case 16: {
            int t = in.Index(nseg), f = in.Index(nseg), l = in.Index(nseg);
            vert ? s.MoveVertSegmentRange(t, f, l) : s.MoveHorizSegmentRange(t, f, l);
            break;
        }
        case 17: {
            // Five segment positions, all drawn against the chosen axis's segment count.
            int a = in.Index(nseg), b = in.Index(nseg), e = in.Index(nseg), f = in.Index(nseg),
                g = in.Index(nseg);
            vert ? s.SwapVertSegContigRanges(a, b, e, f, g) : s.SwapHorizSegContigRanges(a, b, e, f, g);
            break;
        }
        case 18: {
            // seg is a segment index and pos a profile position. Which is used depends on the
            // call.
            int seg = in.Index(nseg), pos = in.Index(nprof), other = in.Index(nseg);
            switch (in.Byte() % 4) {
                case 0:
                    vert ? s.AddToVertProfile(seg) : s.AddToHorizProfile(seg);
                    break;
                case 1:
                    vert ? s.RemoveFromVertProfile(pos) : s.RemoveFromHorizProfile(pos);
                    break;
                case 2:
                    vert ? s.DeleteVertProfileElemBySeg(seg) : s.DeleteHorizProfileElemBySeg(seg);
                    break;
                default:
                    vert ? s.RenumberIndInVertProfile(seg, other) : s.RenumberIndInHorizProfile(seg, other);
            }
            break;
        }
        case 19:
            if (in.Bit()) s.ReallocMoreVertSegsAsNeeded();
            if (in.Bit()) s.ReallocLessVertSegsAsNeeded();
            if (in.Bit()) s.ReallocMoreHorizSegsAsNeeded();
            if (in.Bit()) s.ReallocLessHorizSegsAsNeeded();
            if (in.Bit()) s.ReallocMoreVertProfileAsNeeded();
            if (in.Bit()) s.ReallocLessVertProfileAsNeeded();
            if (in.Bit()) s.ReallocMoreHorizProfileAsNeeded();
            if (in.Bit()) s.ReallocLessHorizProfileAsNeeded();
            break;
        case 20: {
            int str = in.Index(ns);
            Path path = ReadPath(in);
            // A whole drawn path is entered as the segments of any stream index, including ones no
            // table order allows.
            s.AddNewStreamSegments(str, path.count, path.x, path.y);
            break;
        }
        case 21: {
            int str = in.Index(ns), x1 = in.Coord(), y1 = in.Coord(), x2 = in.Coord();
            s.AddNewStreamSegment(str, x1, y1, x2, in.Coord());
            break;
        }
        default: {
            int g = in.Index(ng);
            // The group is taken by reference, so the index must name one of the copy's groups.
            if (g < 0 || g >= ng) break;
            CPfdGroup& grp = s.GetGroupList()[g];
            int blk = in.Index(nb), other = in.Index(nb);
            // Byte % 7 picks the profile edit, mostly on two block indices that may be invalid or
            // outside the group.
            switch (in.Byte() % 7) {
                case 0:
                    grp.RemoveFromProfiles(blk);
                    break;
                case 1:
                    grp.RenumberBlockInProfiles(blk, other);
                    break;
                case 2:
                    grp.ProfilesReallocMore();
                    break;
                case 3:
                    grp.ProfilesReallocLess();
                    break;
                case 4:
                    grp.AddNewLowXProfileElem(blk);
                    grp.AddNewHighYProfileElem(other);
                    break;
                case 5:
                    grp.RemoveHighXProfileElem(blk);
                    grp.RemoveLowYProfileElem(other);
                    break;
                default:
                    grp.RemoveLowXProfileElem(blk);
                    grp.AddNewHighXProfileElem(other);
                    // Re-initialising releases the profiles it held.
                    if (in.Bit()) {
                        // The corners choice and every argument are read before the call, so the
                        // form does not change which bytes follow.
                        const bool corners = in.Bit();
                        const int x1 = in.Coord(), y1 = in.Coord(), x2 = in.Coord(), y2 = in.Coord();
                        const int shell = in.Shell();
                        if (corners)
                            grp.InitializeGroup(x1, y1, x2, y2, shell);
                        else
                            grp.InitializeGroup(x1, y1, shell);
                    }
            }
        }
    }
}

void OpStepOnCopy(Ctx& c) {
    // A fresh copy for each step. It is destroyed on return, so no step reaches the drawings
    // checked by the invariants.
    TestDrawing copy(c.D());
    StepOnCopy(c, copy);
    // The library's queries on the half-done copy must stay memory safe too.
    int blk = 0, x = 0, y = 0;
    // Group 0 is passed whether or not the copy has a group.
    copy.GetIdOfOccupyingBlkOuter(0, c.in.Coord(), c.in.Coord(), blk);
    copy.GenerateBlkTagPos(c.in.Index(copy.NumBlocks()), 10, 4, x, y);
}

// ---- A host writing block records itself -------------------------------------

// Whether the plain version's results are the library's for this group and
// these arguments: every value within the documented coordinate range, and
// few enough blocks that its full walks stay quick.
bool PlainComparable(TestDrawing& d, const CPfdGroup& g, std::initializer_list<int> args) {
    // Coordinates up to 2^29 and sizes up to 2^28 in magnitude.
    const int kCoord = 1 << 29, kSize = 1 << 28;
    // Takes long long, so the shell and every int field go through the same test without
    // narrowing.
    auto in = [](long long v, int limit) { return -limit <= v && v <= limit; };
    // More than 16 blocks in the group makes the plain walk too slow to compare.
    if (g.numBlocks > 16 || !in(g.shellThickness, kSize)) return false;
    for (int v : {g.loX, g.hiX, g.loY, g.hiY})
        if (!in(v, kCoord)) return false;
    for (int v : args)
        if (!in(v, kSize)) return false;
    // Every block record in the drawing is checked, not only those of the group.
    for (int i = 0; i < d.numBlocks; ++i) {
        const CPfdBlock& b = d.blockList[i];
        for (int v : {b.centerX, b.centerY, b.inLoX, b.inLoY, b.inHiX, b.inHiY, b.outLoX, b.outLoY, b.outHiX,
                      b.outHiY})
            if (!in(v, kCoord)) return false;
        if (!in(b.width, kSize) || !in(b.height, kSize)) return false;
    }
    return true;
}

void WriteBlockRecord(Input& in, CPfdBlock& b) {
    // A saturated add, so repeated moves near int's ends stop there.
    auto shift = [](int& v, int d) { v = Saturate(static_cast<long long>(v) + d); };
    // Rebuilds the inner box from centre and size, and the outer box from the inner one and the
    // shell, all saturated. For example, centre 100, width 40 and shell 10 give inner 80..120 and
    // outer 70..130.
    auto box = [&](long long shell) {
        b.inLoX = Saturate(static_cast<long long>(b.centerX) - b.width / 2);
        b.inHiX = Saturate(static_cast<long long>(b.centerX) + b.width / 2);
        b.inLoY = Saturate(static_cast<long long>(b.centerY) - b.height / 2);
        b.inHiY = Saturate(static_cast<long long>(b.centerY) + b.height / 2);
        b.outLoX = Saturate(static_cast<long long>(b.inLoX) - shell);
        b.outHiX = Saturate(static_cast<long long>(b.inHiX) + shell);
        b.outLoY = Saturate(static_cast<long long>(b.inLoY) - shell);
        b.outHiY = Saturate(static_cast<long long>(b.inHiY) + shell);
    };
    // Byte % 6 picks which fields the host writes, mostly without updating the fields that depend
    // on them.
    switch (in.Byte() % 6) {
        case 0: {  // moved, boxes and centre together
            // Displacements 8 times the usual, so that a block moves past others.
            int dx = Saturate(in.Delta() * 8LL), dy = Saturate(in.Delta() * 8LL);
            // The centre and both boxes shift together, so the block keeps its shape while its
            // profile position goes stale.
            for (int* v : {&b.centerX, &b.inLoX, &b.inHiX, &b.outLoX, &b.outHiX}) shift(*v, dx);
            for (int* v : {&b.centerY, &b.inLoY, &b.inHiY, &b.outLoY, &b.outHiY}) shift(*v, dy);
            break;
        }
        case 1:  // resized about the centre
            // Both sizes come from Size, so zero, negative and huge boxes are written.
            b.width = in.Size();
            b.height = in.Size();
            box(in.Shell());
            break;
        case 2:  // another shell
            // Shell * 4 gives -8..148, or the extremes times four saturated.
            box(in.Shell() * 4LL);
            break;
        case 3: {  // one outer bound written alone
            int* bounds[4] = {&b.outLoX, &b.outHiX, &b.outLoY, &b.outHiY};
            // which % 4 picks the bound, using the two low bits. Bit 2 picks an absolute Coord or
            // a shift of Delta * 8.
            uint8_t which = in.Byte();
            *bounds[which % 4] =
                which & 4 ? in.Coord()
                          : Saturate(static_cast<long long>(*bounds[which % 4]) + in.Delta() * 8LL);
            break;
        }
        case 4:  // the inner box
            // The four edges are drawn independently, so lo can exceed hi, and the centre and
            // outer box are left as they were.
            b.inLoX = in.Coord();
            b.inHiX = in.Coord();
            b.inLoY = in.Coord();
            b.inHiY = in.Coord();
            break;
        default:  // the centre
            // Only the centre moves. Both boxes stay where they were.
            b.centerX = in.Coord();
            b.centerY = in.Coord();
    }
}

// What the plain version says of one call, against what the library did.
template <class T>
void Compare(Ctx& c, const char* what, const T& library, const T& plain) {
    // Only the first mismatch is kept. Later ones in the same operation do not overwrite it.
    if (!(library == plain) && c.failure.empty())
        c.failure = std::string(what) + " differs from the plain steps";
}

// A host writes one block's record (which may leave its group's profiles out
// of order), then the library places a block, finds the block under a point,
// or enters a block, and the result is compared with the plain version's on
// the records as they stand.  Last, the written block leaves and re-enters
// its group's profiles, which puts them back in order.
void OpHostWritesBlock(Ctx& c) {
    TestDrawing& d = c.D();
    // With no blocks there is no record to write, and no bytes are read.
    if (d.NumBlocks() < 1) return;
    int blk = c.Blk();
    // An invalid index falls back to the last record, so every run writes some block.
    if (blk < 0 || blk >= d.NumBlocks()) blk = d.NumBlocks() - 1;
    WriteBlockRecord(c.in, d.blockList[blk]);
    // The group is looked up after the write, which touches only position and size fields.
    CPfdGroup& g = d.groupList[d.blockList[blk].parentGroupId];
    int x = c.in.Coord(), y = c.in.Coord(), w = c.in.Size(), h = c.in.Size();
    // The group's state before the library call, which the plain version starts from. PlaceBlock
    // and AddNewBlock change the group.
    const PlainGroup before = PlainGroupOf(g);
    // Decided before the call, on the records as the host left them.
    const bool comparable = PlainComparable(d, g, {x, y, w, h});
    const PlainBlocks blocks{d.blockList, d.numBlocks};
    switch (c.in.Byte() % 3) {
        case 0: {
            // Read before PlaceBlock, so the plain version uses the same divisor the library saw.
            const int divisor = CPfdGroup::searchStepDivisor;
            const int found = g.PlaceBlock(x, y, w, h);
            if (comparable)
                Compare(c, "PlaceBlock", PlainPlacement{found, g.placeX, g.placeY},
                        PlainPlaceBlock(blocks, before, x, y, w, h, divisor));
            break;
        }
        case 1: {
            const int found = g.GetIdOfOccupyingBlkOuter(x, y);
            if (comparable)
                Compare(c, "GetIdOfOccupyingBlkOuter", found, PlainOccupier(blocks, before, x, y));
            break;
        }
        default: {
            // The count before the add, which is also the index handed to the plain insertion.
            const int n = d.numBlocks;
            d.AddNewBlock(g.groupId, x, y, w, h, c.in.Shell());
            // Only when exactly one block was added. Each of the four profiles is then compared
            // with inserting block n into that profile as it stood before.
            if (d.numBlocks == n + 1)
                for (int k = 0; k < 4; ++k)
                    Compare(c, "profile insertion", PlainGroupOf(g).profiles[k],
                            PlainInsert({d.blockList, d.numBlocks}, before.profiles[k], n, k));
        }
    }
    // Removing and re-adding the written block sorts it by its new fields. This restores profile
    // order before the invariants are checked.
    g.RemoveFromProfiles(blk);
    g.AddToProfiles(blk);
}

// An entry's position is its operation code. For example, byte 106 gives 106 % 64 = 42, which is
// ClearRoute.
const NamedOp kOps[] = {
    {"NewDrawing", OpNewDrawing},
    {"SwitchDrawing", OpSwitchDrawing},
    {"CopyConstruct", OpCopyConstruct},
    {"CopyAssign", OpCopyAssign},
    {"Initialize", OpInitialize},
    {"DrawingQueries", OpDrawingQueries},
    {"AddGroup", OpAddGroup},
    {"ReplaceGroup", OpReplaceGroup},
    {"DeleteGroup", OpDeleteGroup},
    {"BlockQueries", OpBlockQueries},
    {"AddBlock", OpAddBlock},
    {"AddOptimalBlock", OpAddOptimalBlock},
    {"AddBlockToMaster", OpAddBlockToMaster},
    {"MoveBlockInMaster", OpMoveBlockInMaster},
    {"MoveOrReplaceBlock", OpMoveOrReplaceBlock},
    {"DeleteBlock", OpDeleteBlock},
    {"PortQueries", OpPortQueries},
    {"TwoPortQueries", OpTwoPortQueries},
    {"AddPort", OpAddPort},
    {"MovePort", OpMovePort},
    {"DisconnectOrDeletePort", OpDisconnectOrDeletePort},
    {"BlockTag", OpBlockTag},
    {"StreamQueries", OpStreamQueries},
    {"AddStream", OpAddStream},
    {"UpdateOrMoveStream", OpUpdateOrMoveStream},
    {"DeleteStream", OpDeleteStream},
    {"BlockStreams", OpBlockStreams},
    {"SegmentQueries", OpSegmentQueries},
    {"SegmentSortedEdits", OpSegmentSortedEdits},
    {"GroupMembers", OpGroupMembers},
    {"LoneGroup", OpLoneGroup},
    {"SearchDivisor", OpSearchDivisor},
    {"OrbUtil", OpOrbUtil},
    {"StepOnCopy", OpStepOnCopy},
    {"PortGeometry", OpPortGeometry},
    {"StreamGeometry", OpStreamGeometry},
    {"AreaStreams", OpAreaStreams},
    {"QuickRoute", OpQuickRoute},
    {"RouteMeasures", OpRouteMeasures},
    {"RoutedLine", OpRoutedLine},
    {"HostWritesBlock", OpHostWritesBlock},
    {"BoundedRoutedLine", OpBoundedRoutedLine},
    {"ClearRoute", OpClearRoute},
    {"ClearKeepOut", OpClearKeepOut},
    {"BlockGrid", OpBlockGrid},
};

// 45 entries, so codes 45..63 do nothing.
const size_t kNumOps = sizeof kOps / sizeof kOps[0];

// An operation byte names kOps[byte % kOpCodes]; codes past the table do
// nothing.  New operations take free codes at the end, so the committed seeds
// and regression inputs keep their meaning.
const size_t kOpCodes = 64;
static_assert(kNumOps <= kOpCodes, "more operations than operation codes");

}  // namespace

// Returns an empty string when every operation passed, or else a message naming the step, the
// operation and the drawing.
std::string RunOperations(const uint8_t* data, size_t size, bool trace) {
    Ctx c(data, size);
    // The first drawing is built from the input, and the second is a fixed 1000 by 1000 drawing
    // with shell 20.
    c.drawings[0] = NewDrawing(c.in);
    c.drawings[1] = std::make_unique<TestDrawing>(1000, 1000, 20);
    // The divisor is static and outlives one input, so each run starts from 2.
    CPfdGroup::searchStepDivisor = 2;
    for (int step = 0; !c.in.Done(); ++step) {
        size_t code = c.in.Byte() % kOpCodes;
        // The byte is still consumed, so unused codes are skipped without shifting the next
        // operation.
        if (code >= kNumOps) continue;
        const NamedOp& op = kOps[code];
        // Printed before the operation runs, so a crash's trace ends with the operation that
        // caused it.
        if (trace) std::fprintf(stderr, "%d: %s on drawing %d\n", step, op.name, c.cur);
        op.run(c);
        // A mismatch found inside the operation stops the run before the invariants are tested.
        if (!c.failure.empty()) {
            std::ostringstream msg;
            msg << "after operation " << step << " (" << op.name << ") drawing " << c.cur << ": "
                << c.failure;
            return msg.str();
        }
        // Both drawings are checked after each operation, since copies and assignments reach the
        // drawing that is not current.
        for (int k = 0; k < 2; ++k) {
            ::testing::AssertionResult ok = DrawingInvariantsHold(*c.drawings[k]);
            if (!ok) {
                std::ostringstream msg;
                msg << "after operation " << step << " (" << op.name << ") drawing " << k << ": "
                    << ok.message();
                return msg.str();
            }
        }
    }
    // Reset again so that whatever runs next in the process starts with 2.
    CPfdGroup::searchStepDivisor = 2;
    return std::string();
}
