// CPfdDrawing: the root object a host keeps per diagram.  It owns the tables of
// groups, blocks, ports, streams and stream segments, and nearly every
// operation of the library is one of its members.  Entities are named by their
// internal index (slot in their table) or by the host's aux id.
//
// Bad input: a member given an index out of range, a negative count or a null
// array does nothing and reports failure through its result, leaving its
// out-parameters untouched unless its comment says otherwise.
#ifndef PFD_DRAWING_H
#define PFD_DRAWING_H

#include "PfdExport.h"

class CPfdGroup;
class CPfdBlock;
class CPfdPort;
class CPfdStream;
class CPfdSegment;
namespace pfd {
struct RouteSegments;
}

class PFD_API CPfdDrawing {
    // The clear router reads the segment index, as a derived host drawing
    // does, without needing the host to derive.
    friend class CPfdClearRouter;

public:
    // ---- Drawing object and tables (model/PfdDrawing.cpp) -------------------
    // No extents and no group until InitializeDrawing; masterGroupId -1.
    CPfdDrawing();
    // Extents (0, hiX, 0, hiY) stored as given, even a high corner below 0;
    // creates the master group with that box normalised.
    CPfdDrawing(int hiX, int hiY, int shellThickness);
    // Extents from two opposite corners in any order; creates the master group.
    CPfdDrawing(int x1, int y1, int x2, int y2, int shellThickness);
    // Copies are deep: the copy owns tables of its own, and its groups point
    // back to the copy.  A failed allocation leaves the target as it was.
    CPfdDrawing(const CPfdDrawing& other);
    CPfdDrawing& operator=(const CPfdDrawing& other);
    // Releases every table and every array a record of a table owns.
    ~CPfdDrawing();

    // Sets the extents, the master shell and reservedValue.  Without a master
    // group it appends one with these extents and makes it the master; a
    // second call leaves the existing groups as they are.  The three-argument
    // form stores (0, hiX, 0, hiY) as given; the corner form normalises.
    void InitializeDrawing(int hiX, int hiY, int shellThickness);
    void InitializeDrawing(int x1, int y1, int x2, int y2, int shellThickness);
    // The master group's bounds; nothing is written when there is none.
    void GetMasterGroupRanges(int& loX, int& hiX, int& loY, int& hiY);
    // The shell given to new groups and to blocks added without one.
    int GetMasterShellThickness();

    // The number of groups, and the group table (valid until the next add or
    // delete of a group).
    int NumGroups();
    CPfdGroup* GetGroupList();
    // The number of blocks, and the block table (valid until the next add or
    // delete of a block).
    int NumBlocks();
    CPfdBlock* GetBlockList();

    // ---- Groups (model/PfdDrawing.cpp) -------------------------------------
    // Appends a group with normalised bounds (x pair first) and the current
    // master shell.  Nothing happens when memory runs out.
    void AddNewGroup(int loX, int hiX, int loY, int hiY);
    // Stores the four bounds as given (not normalised); an index out of range
    // is ignored.
    void ReplaceGroup(int group, int loX, int hiX, int loY, int hiY);
    // The group's bounds; nothing is written for an index out of range.
    void GetGroupRanges(int group, int& loX, int& hiX, int& loY, int& hiY);

    // ---- Blocks (model/PfdDrawingBlocks.cpp) -------------------------------
    // Index of the first block carrying this aux id (0 finds the first block
    // without one), or -1.
    int GetInternalBlkIdFromAuxBlkId(PfdAuxId auxBlkId);
    // The block's aux id; 0 for an index out of range.
    PfdAuxId AuxBlkID(int blk);
    // The block's centre and size; nothing is written for an unknown block.
    void GetBlockInfo(int blk, int& x, int& y, int& width, int& height);
    void GetBlockInfo(PfdAuxId auxBlkId, int& x, int& y, int& width, int& height);
    // The block's inner box, in the order low x, high y, high x, low y;
    // nothing is written for an unknown block.
    void GetBlockInsideInfo(int blk, int& loX, int& hiY, int& hiX, int& loY);
    void GetBlockInsideInfo(PfdAuxId auxBlkId, int& loX, int& hiY, int& hiX, int& loY);
    // The same for the outer box.
    void GetBlockOutsideInfo(int blk, int& loX, int& hiY, int& hiX, int& loY);
    void GetBlockOutsideInfo(PfdAuxId auxBlkId, int& loX, int& hiY, int& hiX, int& loY);
    // The block's port count; 0 for an unknown block.
    int NumBlkPorts(int blk);
    int NumBlkPorts(PfdAuxId auxBlkId);
    // Internal index of the block's j-th port; -1 when blk or j is out of range.
    int BlkPortID(int blk, int j);
    // 1 when a block of this size and shell centred at (x, y) overlaps block
    // blk's outer box (touching does not count); 0 otherwise or for an
    // unknown block.
    int NewDimensInfringeUponBlock(int blk, int x, int y, int width, int height, int shellThickness);
    // Appends a block to the group at the given centre, without any overlap
    // test, and enters it into the group's profiles.  A group index out of
    // range, or memory running out, adds nothing.  The five-argument form
    // uses the master shell thickness.
    void AddNewBlock(int group, int x, int y, int width, int height, int shellThickness);
    void AddNewBlock(int group, int x, int y, int width, int height);
    // Shifts the block (and its ports) by (dx, dy).  The group's profiles are
    // not reordered: callers that keep them sorted take the block out first
    // and put it back after.  An unknown block is ignored.
    void MoveBlock(int blk, int dx, int dy);
    // Gives the block a new centre, size and shell, and raises its group's
    // maximum widths.  Profiles keep their order and ports stay where they
    // are.  An unknown block is ignored.
    void ReplaceBlock(int blk, int x, int y, int width, int height, int shellThickness);
    // Deletes the block and its ports; the last block of the table takes the
    // freed slot.  An unknown block is ignored.
    void DeleteBlock(int blk);
    void DeleteBlock(PfdAuxId auxBlkId);
    // Deletes the group and every block it holds; the last group takes the
    // freed slot and its blocks follow.  The master group and indices out of
    // range are ignored.
    void DeleteGroup(int group);

    // ---- Master-group placement (placement/PfdMasterPlacement.cpp, placement/PfdOccupancy.cpp)
    // A block of the group whose outer box holds (x, y), as the group's own
    // query finds it, in blk; -1 when there is none or the group index is out
    // of range.  Returns 1 when a block was found.
    int GetIdOfOccupyingBlkOuter(int group, int x, int y, int& blk);
    // The same, handing back the block's aux id; auxBlkId is left untouched and
    // 0 returned when no block is found.
    int GetIdOfOccupyingBlkOuter(int group, int x, int y, PfdAuxId& auxBlkId);
    // Adds a block at the free slot of the group nearest to (x, y); the search
    // keeps the group's shell around it, the block is stored with the shell
    // given (or the master shell).  1 when added; 0 when no slot was found, the
    // group index is out of range or memory ran out, with nothing added.
    int AddNewOptimalBlock(int group, int x, int y, int width, int height, int shellThickness);
    int AddNewOptimalBlock(int group, int x, int y, int width, int height);
    // Adds a block to the master group at the free slot nearest to (x, y),
    // retrying once with finer sweep steps, and writes back its centre and
    // size.  1 when added; 0 with the arguments untouched otherwise.  The
    // search step divisor is 2 afterwards.  The aux form stores the aux id.
    int AddOptimalBlockToMaster(int& x, int& y, int& width, int& height);
    int AddOptimalBlockToMaster(PfdAuxId auxBlkId, int& x, int& y, int& width, int& height);
    // Adds a block to the master group exactly at (x, y), overlapping or not,
    // with the given aux id.  1 when added; 0 without a master group or when
    // memory ran out.
    int AddBlockToMaster(PfdAuxId auxBlkId, int x, int y, int width, int height);
    // Moves a block of the master group to the free slot nearest to (x, y),
    // its own box not counting as an obstacle; x, y receive its centre after
    // the call.  1 when moved; 0 when no slot was found (the block stays).  A
    // block that is unknown or outside the master group gives 0 and changes
    // nothing, x and y included.
    int MoveOptimalBlockWithinMaster(int blk, int& x, int& y);
    int MoveOptimalBlockWithinMaster(PfdAuxId auxBlkId, int& x, int& y);
    // Moves a block of the master group to centre (x, y) without any overlap
    // test.  1 when moved; 0 for a block unknown or outside the master group.
    int MoveBlockWithinMaster(int blk, int x, int y);
    int MoveBlockWithinMaster(PfdAuxId auxBlkId, int x, int y);

    // ---- Ports (network/PfdPorts.cpp) --------------------------------------
    // Port indices are valid from 0 to NumPorts() - 1.  A port is named from
    // outside by the pair (aux id of its block, aux id of the port).
    int NumPorts();
    // The port table; valid until the next add or delete of a port.
    CPfdPort* GetPortList();
    // The first port, in the order of the block's port list, carrying auxPortId;
    // -1 when no block carries auxBlkId or the block has no such port.
    int GetInternalPortIdFromAuxPortId(PfdAuxId auxBlkId, PfdAuxId auxPortId);
    // Writes 0 to both outputs, then for a valid port the aux ids of its block
    // and of the port.  1 for a valid port, else 0.
    int AuxPortID(int port, PfdAuxId& auxBlkId, PfdAuxId& auxPortId);
    // 1 when the port is valid and sits on the named face of its block, else 0.
    int IsLoXPort(int port);
    int IsHiXPort(int port);
    int IsLoYPort(int port);
    int IsHiYPort(int port);
    int IsLoXPort(PfdAuxId auxBlkId, PfdAuxId auxPortId);
    int IsHiXPort(PfdAuxId auxBlkId, PfdAuxId auxPortId);
    int IsLoYPort(PfdAuxId auxBlkId, PfdAuxId auxPortId);
    int IsHiYPort(PfdAuxId auxBlkId, PfdAuxId auxPortId);
    // The original point, type and side of a valid port, and 1; 0 and the
    // outputs untouched otherwise.
    int GetOrigPortInfo(int port, int& x, int& y, int& type, int& side);
    int GetOrigPortInfo(PfdAuxId auxBlkId, PfdAuxId auxPortId, int& x, int& y, int& type, int& side);
    // As GetOrigPortInfo, with the point on the block surface.
    int GetSurfPortInfo(int port, int& x, int& y, int& type, int& side);
    int GetSurfPortInfo(PfdAuxId auxBlkId, PfdAuxId auxPortId, int& x, int& y, int& type, int& side);
    // The aux id of the block's j-th port; 0 when there is no such block or
    // port, or the port has no aux id.
    PfdAuxId BlkPortID(PfdAuxId auxBlkId, int j);
    // Writes 0 to x and y, then for a valid block the tag position: centred
    // over the block, beside the high-y face when it has fewer ports than the
    // low-y face, else beside the low-y face.  1 for a valid block, else 0.
    int GenerateBlkTagPos(int blk, int textHeight, int numChars, int& x, int& y);
    int GenerateBlkTagPos(PfdAuxId auxBlkId, int textHeight, int numChars, int& x, int& y);
    // The port's bounds box in the order low x, high x, low y, high y, and 1;
    // 0 and the outputs untouched for an invalid port.
    int GetPortRanges(int port, int& loX, int& hiX, int& loY, int& hiY);
    // Appends a port at exactly (x, y) with the given side code to block blk.
    // A side code other than -10 to -13 gives a bounds box collapsed to the
    // point.  1 when added; 0, and nothing changed, for an invalid block or
    // when memory runs out.
    int AddNewPort(int blk, int type, int side, int x, int y);
    // Appends a port to block blk at (x, y) moved onto the nearest face of the
    // block's inner box.  1 when added; 0 for an invalid block or when memory
    // runs out.
    int AddNewPort(int blk, int type, int x, int y);
    // As above on the block with aux id auxBlkId, then gives the new port the
    // aux id auxPortId (not checked for uniqueness).  0 for an unknown block.
    int AddNewPort(PfdAuxId auxBlkId, PfdAuxId auxPortId, int type, int x, int y);
    // Puts both points of the port at (x, y) with the bounds of the given side
    // code (collapsed to the point for a code other than -10 to -13); the
    // port's recorded side does not change.  An invalid port is ignored.
    void MovePort(int port, int side, int x, int y);
    // Shifts the port's points and bounds; an invalid port is ignored.  The
    // path of its stream does not move.
    void MovePort(int port, int dx, int dy);
    // Frees the port's end of its stream; the stream stays.  An invalid port
    // is ignored.
    void DisconnectPortFromStream(int port);
    // Deletes the port: a stream attached only there is deleted with it, a
    // stream attached at both ends keeps its other end.  The last port takes
    // the freed index.  An invalid port is ignored.
    void DeletePort(int port);

    // ---- Streams (network/PfdStreams.cpp) ----------------------------------
    // Stream indices are valid from 0 to NumStreams() - 1.  A stream's ends
    // are always -1 (free) or a port in use.
    int NumStreams();
    // The stream table; valid until the next add or delete of a stream.
    CPfdStream* GetStreamList();
    // The first stream, in table order, carrying auxStrId; -1 when none.
    int GetInternalStrIdFromAuxStrId(PfdAuxId auxStrId);
    // The stream's aux id; 0 for an invalid stream.
    PfdAuxId AuxStrID(int str);
    // The host's type code of the stream; 0 for an invalid or unknown stream.
    int GetStreamType(int str);
    int GetStreamType(PfdAuxId auxStrId);
    // The two end ports (-1 for a free end) and 1; both outputs -1 and 0 for
    // an invalid stream.
    int GetStreamPorts(int str, int& srcPort, int& sinkPort);
    // Writes 0 to all four outputs, then for each end of a known stream that
    // is a port the aux ids of its block and of the port.  1 when the stream
    // is known, else 0.
    int GetStreamPorts(PfdAuxId auxStrId, PfdAuxId& srcAuxBlkId, PfdAuxId& srcAuxPortId,
                       PfdAuxId& sinkAuxBlkId, PfdAuxId& sinkAuxPortId);
    // Classes of a stream by its ends: disconnected (both free), short (one
    // attached), dangling (short with more than 2 vertices), long (both
    // attached).  1 when the stream is valid and in the class, else 0.
    int IsDisconnectedStream(int str);
    int IsShortStream(int str);
    int IsDanglingStream(int str);
    int IsLongStream(int str);
    int IsDisconnectedStream(PfdAuxId auxStrId);
    int IsShortStream(PfdAuxId auxStrId);
    int IsDanglingStream(PfdAuxId auxStrId);
    int IsLongStream(PfdAuxId auxStrId);
    // Copies the path into xs and ys and its vertex count into numPts, and
    // gives 1, when the stream is valid and has at most maxPoints vertices.
    // Otherwise numPts = 0 and the result is 0 (also for null arrays).
    int GetStreamCoords(int str, int maxPoints, int& numPts, int* xs, int* ys);
    int GetStreamCoords(PfdAuxId auxStrId, int maxPoints, int& numPts, int* xs, int* ys);
    // With two free ports: appends a stream between them with a copy of the
    // path, added = 1.  When exactly one port, or both, carry the same stream:
    // replaces that stream's path, added = 0.  Two different streams: nothing,
    // added = 0.  A port index that names no port is a free end.  A stream
    // from a port to itself is never created; a negative count, or a null
    // array with a positive count, changes nothing (added = 0).
    void AddNewStream(int type, int srcPort, int sinkPort, int count, int* xs, int* ys, int& added);
    // As above with ports named by aux pairs (a pair naming no port gives a
    // free end); a stream it creates gets auxStrId.  1 when it created one.
    int AddNewStream(PfdAuxId auxStrId, int type, PfdAuxId srcAuxBlkId, PfdAuxId srcAuxPortId,
                     PfdAuxId sinkAuxBlkId, PfdAuxId sinkAuxPortId, int count, int* xs, int* ys);
    // Replaces the stream's path with a copy of the given one; type and ends
    // stay.  1 when replaced; 0, and nothing changed, for an invalid stream, a
    // negative count, a null array with a positive count or lack of memory.
    int UpdateStreamPath(int str, int count, int* xs, int* ys);
    int UpdateStreamPath(PfdAuxId auxStrId, int count, int* xs, int* ys);
    // Shifts every vertex of the path; an invalid stream is ignored.
    void MoveStream(int str, int dx, int dy);
    // Deletes the stream and frees its ports; the last stream takes the freed
    // index.  An invalid stream is ignored.
    void DeleteStream(int str);
    void DeleteStream(PfdAuxId auxStrId);

    // The port's stream; -1 for a free or invalid port.
    int GetChildStreamId(int port);
    // The aux id of the port's stream; 0 when there is no such port or stream,
    // or the stream has no aux id.
    PfdAuxId GetChildStreamId(PfdAuxId auxBlkId, PfdAuxId auxPortId);
    // Writes the port's stream (-1 when none) to str; 1 when it has one.
    int StreamAttachedToPort(int port, int& str);
    // When the port has a stream, writes its aux id and gives 1 if that is not
    // 0; without a stream gives 0 and leaves auxStrId untouched.
    int StreamAttachedToPort(PfdAuxId auxBlkId, PfdAuxId auxPortId, PfdAuxId& auxStrId);
    // 1 when neither port carries a stream (an invalid port carries none).
    int NoChildStreams(int portA, int portB);
    int NoChildStreams(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB, PfdAuxId auxPortB);
    // 1 and that stream in str when exactly one port carries a stream; else 0
    // with str untouched.  The aux form writes the stream's aux id.
    int OneChildStream(int portA, int portB, int& str);
    int OneChildStream(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB, PfdAuxId auxPortB,
                       PfdAuxId& auxStrId);
    // 1 and the stream in str when both ports carry the same stream; else 0
    // with str untouched.  The aux form writes the stream's aux id.
    int IdenticalChildStreams(int portA, int portB, int& str);
    int IdenticalChildStreams(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB, PfdAuxId auxPortB,
                              PfdAuxId& auxStrId);
    // 1 when both ports carry streams and they differ.
    int DifferentChildStreams(int portA, int portB);
    int DifferentChildStreams(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB, PfdAuxId auxPortB);
    // 1 when a port of the block carries a stream; 0 otherwise and for an
    // invalid block.  spare is neither read nor written.
    int StreamsAttachedToBlock(int blk, int& spare);
    int StreamsAttachedToBlock(PfdAuxId auxBlkId, int& spare);
    // Examines the block's first maxStreams ports (none when maxStreams <= 0)
    // and lists their streams in strs, highest index first; a stream with both
    // ends on the block is listed twice.  numStrs gets the count.  1 for a
    // valid block; 0 for an invalid one (numStrs 0), and 0 with nothing
    // written for a null array with a positive maxStreams.
    int GetAttachedStreams(int blk, int maxStreams, int& numStrs, int* strs);
    // Examines the block's first 256 ports and writes the aux ids of the first
    // maxStreams streams found, highest index first; numStrs gets the number
    // found, which may exceed maxStreams.  Results as the index form.
    int GetAttachedStreams(PfdAuxId auxBlkId, int maxStreams, int& numStrs, PfdAuxId* auxStrIds);
    // As GetAttachedStreams, but frees each examined port from its stream and
    // lists the streams in port-list order.  A null array with a positive
    // maxStreams frees nothing.
    int DisconnectBlockFromStreams(int blk, int maxStreams, int& numStrs, int* strs);
    int DisconnectBlockFromStreams(PfdAuxId auxBlkId, int maxStreams, int& numStrs, PfdAuxId* auxStrIds);
    // 1 when the port's original point is more than tol away, on either axis,
    // from the first vertex of its stream; also 1 when the port has no
    // stream or its stream has no vertices or more than 256.  0 for an
    // invalid port.
    int SourcePortAndChildStreamDiscrepancy(int port, int tol);
    // As above with the last vertex of the port's stream.
    int SinkPortAndChildStreamDiscrepancy(int port, int tol);
    // Whether the ports have moved away from the ends of their streams,
    // decided in this order: 0 when neither carries a stream; 1 on a source
    // discrepancy of srcPort or a sink discrepancy of sinkPort; 0 when both
    // carry streams; otherwise (one index names no port) 1 when the other
    // port's stream is long.
    int PortsAwayFromStream(int srcPort, int sinkPort, int tol);
    int PortsAwayFromStream(PfdAuxId srcAuxBlkId, PfdAuxId srcAuxPortId, PfdAuxId sinkAuxBlkId,
                            PfdAuxId sinkAuxPortId, int tol);

    // ---- Geometry queries (network/PfdGeometry.cpp) ------------------------
    // Distances between points are Euclidean; lengths along a path add up its
    // horizontal and vertical segments only.  Port positions are the ports'
    // original points.  A path query reads streams of at most 256 vertices and
    // fails on longer ones; none of these members allocates or changes the
    // drawing.

    // The box covering every block's outer box and every point of every stream
    // of at most 256 vertices.  Starts from the drawing's box turned inside out,
    // so an empty drawing gives loX = hiX of the drawing, hiX = its loX, etc.
    void GetDrawingExtents(int& loX, int& loY, int& hiX, int& hiY);
    // 1 and the block's port nearest to (x, y) when it is nearer than maxDist
    // (strictly); among equally near ports the first in the block's list wins.
    // 0 and port untouched otherwise, also for an invalid block.
    int GetIdNearestPort(int blk, int x, int y, double maxDist, int& port);
    // The same by aux ids: writes the found port's aux id and returns 1 when it
    // is not 0; 0 (auxPortId untouched) when no port is near enough.
    int GetIdNearestPort(PfdAuxId auxBlkId, int x, int y, double maxDist, PfdAuxId& auxPortId);
    // Scans the block's ports for the nearest one to (x, y), counting only
    // distances below the sum of the drawing's hiX and hiY.  second is the port
    // that was nearest before the final one was found during the scan, not
    // necessarily the second-nearest.  -1 stands for no port found / no second
    // recorded.  1 for a valid block; 0 with both outputs untouched otherwise.
    int GetIdsTwoNearestPorts(int blk, int x, int y, int& nearest, int& second);
    // 1 and the Euclidean distance between the two ports' original points; 0
    // with dist untouched when either port is invalid.
    int GetDistBetweenTwoPorts(int portA, int portB, double& dist);
    // The same with each port named by (aux id of its block, aux id of port).
    int GetDistBetweenTwoPorts(PfdAuxId auxBlkA, PfdAuxId auxPortA, PfdAuxId auxBlkB, PfdAuxId auxPortB,
                               double& dist);
    // The ports of block blk nearest to outside ports A and B (localB falls
    // back on B's recorded second when both would get the same port).  An
    // invalid A or B gives -1 for its output; a block without ports gives -1 in
    // both.  0 with both untouched when neither port is valid, blk is invalid,
    // any port of blk carries a stream, or A or B belongs to blk.
    int GetNearestLocalPorts(int portA, int portB, int blk, int& localA, int& localB);
    // The streams with a segment strictly crossing the window of size w by h
    // around (x, y), read from the segment index: ascending, each once.
    // numStrs gets the count; strs receives the first maxStreams of them (none
    // when maxStreams <= 0).  1 when at least one was found; 0 with numStrs 0
    // when none.  0 with numStrs and strs untouched when strs is null while
    // maxStreams > 0, or when the search gives up: it holds 256 segment hits
    // (a stream counts once per segment) and stops at the next profile
    // position it meets with all 256 taken.
    int GetLocalStreams(int x, int y, int w, int h, int maxStreams, int& numStrs, int* strs);
    // The same handing back aux stream ids (0 for a stream without one);
    // numStrs keeps the full count, which may exceed maxStreams.
    int GetLocalStreams(int x, int y, int w, int h, int maxStreams, int& numStrs, PfdAuxId* auxStrIds);
    // 1 when a segment of the stream (any direction) has a bounding box that
    // overlaps or touches the block's inner box; 0 for an invalid stream or
    // block, a stream of more than 256 vertices or one of fewer than 2.
    int IsStreamInBlockBounds(int str, int blk);
    // 1 when one of the block's first 256 ports carries the stream; else 0,
    // also for an invalid block or stream.
    int IsStreamAttachedToBlock(int str, int blk);
    // The streams, in table order, that IsStreamInBlockBounds(str, blk), less
    // those attached to the block when excludeAttached is not 0; at most
    // maxStreams are stored and the scan stops there.  numStrs gets the count;
    // 1 when it is positive.  An invalid block gives numStrs 0 and 0; a null
    // strs with maxStreams > 0 gives 0 with numStrs untouched.
    int GetAllStreamsInBlockBounds(int blk, int maxStreams, int& numStrs, int* strs, int excludeAttached);
    // The same with aux ids.  maxStreams < 1, an unknown block or a null array
    // gives 0 with the outputs untouched.
    int GetAllStreamsInBlockBounds(PfdAuxId auxBlkId, int maxStreams, int& numStrs, PfdAuxId* auxStrIds,
                                   int excludeAttached);
    // The point of the vertical segment at x from y1 to y2 nearest to height
    // py: (x, py clamped between y1 and y2).
    void GetNearestPointOnVertSeg(int py, int x, int y1, int y2, int& nx, int& ny);
    // The horizontal twin: (px clamped between x1 and x2, y).
    void GetNearestPointOnHorizSeg(int px, int y, int x1, int x2, int& nx, int& ny);
    // 1 and the point of a vertical or horizontal segment nearest to (px, py);
    // 0 with the outputs untouched for a diagonal or zero-length segment.
    int GetNearestPointOnSegment(int px, int py, int x1, int y1, int x2, int y2, int& nx, int& ny);
    // 1 and the point of the stream's path nearest to (x, y), the earlier
    // segment winning ties; diagonal segments are ignored.  0 with the outputs
    // untouched when (x, y) is not strictly inside the drawing, the stream is
    // invalid or too long, or nothing is nearer than the drawing's hiX + hiY.
    int GetNearestPointOnStream(int str, int x, int y, int& nx, int& ny);
    // 1 and the summed length of the path's vertical and horizontal segments
    // (saturating at the largest int); 0 with len untouched for an invalid or
    // too long stream.
    int GetTotalStreamLength(int str, int& len);
    // The length from the source up to (x, y): the walk stops at the first
    // vertex, the last excepted, that shares an x or a y with the point, and
    // adds the distance along that shared coordinate, whether or not the point
    // lies on the segment.  0 with len untouched when no vertex matches, the
    // point is not strictly inside the drawing, or the stream is invalid or
    // too long.
    int GetStreamLengthUntilPoint(int str, int x, int y, int& len);
    // 1 when the stream's point nearest to (x, y) lies nearer to the source
    // than to the sink along the path and, unless maxLen is -1, closer than
    // maxLen to the source.  A point halfway, or one whose nearest stream point
    // is not strictly inside the drawing, is near neither end.  0 also for an
    // invalid stream.
    int IsPointNearStreamSource(int str, int x, int y, int maxLen);
    int IsPointNearStreamSource(PfdAuxId auxStrId, int x, int y, int maxLen);
    // The twin for the sink end.
    int IsPointNearStreamSink(int str, int x, int y, int maxLen);
    int IsPointNearStreamSink(PfdAuxId auxStrId, int x, int y, int maxLen);

    // ---- Quick route (quickroute/PfdDrawingQuickRoute.cpp) -----------------
    // Proposes an orthogonal route from the first port's given point to the
    // second's, looking only at the two ports' blocks: it leaves each block
    // through the face nearest the port and runs round the blocks one master
    // shell + 8 away, preferring few bends, then a short length.  Writes at
    // most 12 points into x and y (each must hold 12) and their count.
    // numPts = 0 when the route is refused: an exit point nearer than that
    // clearance to the other block (two ports of one block), or no candidate
    // shape joins.  Nothing at all is written for a port not in use, null
    // arrays, a given point outside its block's inner box, or a shell so
    // large that the route's coordinates would leave int.
    void GetQuickRoute(int firstPort, int secondPort, int& numPts, int* x, int* y);
    // The same with each port named by its block's aux id and its own; a pair
    // that names no port writes nothing.
    void GetQuickRoute(PfdAuxId firstAuxBlkId, PfdAuxId firstAuxPortId, PfdAuxId secondAuxBlkId,
                       PfdAuxId secondAuxPortId, int& numPts, int* x, int* y);

    // ---- Route cost measures (routing/PfdRouteCostMeasures.cpp) and routed line (routing/PfdRoutedLine.cpp)
    // How one orthogonal candidate segment relates to the indexed stream
    // segments and to a group's blocks.  A vertical candidate is (x, y1, y2),
    // a horizontal one (y, x1, x2); the ends may come in either order.  The
    // per-axis members accept any coordinates and always write their result.
    // The dispatchers (names ending in Seg without Vert/Horiz) return 1 when
    // they measured the segment; 0, leaving the result untouched, for a point,
    // a slanted segment, an end not strictly inside the drawing, or (block
    // members) a group index out of range.

    // Always 1.
    int IsStreamSpace(int x, int y);
    int IsBlockSpace(int x, int y);

    // The candidate's length when some stream segment runs parallel to it at a
    // distance in (-|dist|, |dist|] of its fixed coordinate (probed across its
    // midpoint, whatever the segments' extents), else 0.
    int NumStrProximityUnitsSeg(int x1, int y1, int x2, int y2, int dist, int& units);
    void NumStrProximityUnitsVertSeg(int x, int y1, int y2, int dist, int& units);
    void NumStrProximityUnitsHorizSeg(int y, int x1, int x2, int dist, int& units);
    // The number of stream segments across the candidate's axis whose fixed
    // coordinate lies in (lo, hi] of the candidate's span, whatever their
    // extent: the candidate's own fixed coordinate is not consulted.
    int NumStrCrossingCountSeg(int x1, int y1, int x2, int y2, int& count);
    void NumStrCrossingCountVertSeg(int x, int y1, int y2, int& count);
    void NumStrCrossingCountHorizSeg(int y, int x1, int x2, int& count);
    // The length the candidate shares with stream segments on its own line.
    int NumStrCoincidenceUnitsSeg(int x1, int y1, int x2, int y2, int& units);
    void NumStrCoincidUnitsVertSeg(int x, int y1, int y2, int& units);
    void NumStrCoincidUnitsHorizSeg(int y, int x1, int x2, int& units);
    // The group's block measures (CPfdGroup members of the same names) for
    // group index `group`; the per-axis forms leave units untouched for an
    // index out of range.
    int NumBlkProximityUnitsSeg(int group, int x1, int y1, int x2, int y2, int dist, int& units);
    void NumBlkProximityUnitsVertSeg(int group, int x, int y1, int y2, int dist, int& units);
    void NumBlkProximityUnitsHorizSeg(int group, int y, int x1, int x2, int dist, int& units);
    int NumBlkCrossingUnitsSeg(int group, int x1, int y1, int x2, int y2, int& units);
    void NumBlkCrossingUnitsVertSeg(int group, int x, int y1, int y2, int& units);
    void NumBlkCrossingUnitsHorizSeg(int group, int y, int x1, int x2, int& units);

    // The master group's GetRoutedLine (CPfdGroup); 0 when the drawing has no
    // master group.
    int GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints, int* xs,
                      int* ys);
    // The master group's bounded GetRoutedLine (CPfdGroup): at most maxNodes
    // expanded nodes (0 or less: no bound); 1 found, 0 no route, -1 the bound
    // was reached; 0 when the drawing has no master group.
    int GetRoutedLine(int startX, int startY, int endX, int endY, int maxPoints, int& numPoints, int* xs,
                      int* ys, int maxNodes);

protected:
    // ---- Square root (routing/PfdRouteCostMeasures.cpp) --------------------
    // exp(0.5 ln v): 0 for v = 0, not a number for v < 0.
    static double SquareRoot(int v);
    static double SquareRoot(double v);

    // ---- Table policy (model/PfdDrawing.cpp) -------------------------------
    // Grow a full table by 16 records before an append, shrink it by 16 when a
    // removal leaves exactly 16 spare.  The More members return 1 when the
    // table has room for one more record, 0 when memory ran out.
    int ReallocMoreGroupsAsNeeded();
    void ReallocLessGroupsAsNeeded();
    // Points groups first..last (inclusive) back at this drawing, only when
    // 0 <= first <= last < numGroups.
    void PassDrawingObjectToGroups(int first, int last);

    // ---- Range and line tests against the drawing's extents, strict (model/PfdDrawing.cpp)
    int IsLineOrthogonal(int x1, int y1, int x2, int y2);
    int IsLineVertical(int x1, int y1, int x2, int y2);
    int IsLineHorizontal(int x1, int y1, int x2, int y2);
    int IsLineInRange(int x1, int y1, int x2, int y2);
    int IsPointInRange(int x, int y);
    int IsXinRange(int x);
    int IsYinRange(int y);

    // ---- Group deletion pattern (model/PfdDrawingBlocks.cpp) ---------------
    // Releases the group's profile arrays and marks the slot empty (groupId
    // -1); an index out of range is ignored.  Its blocks must be gone first.
    void PurgeGroup(int group);
    // Moves group `from` into the empty slot `to`: the group takes `to` as its
    // groupId, its blocks' parentGroupId and masterGroupId follow, and slot
    // `from` is purged.  Nothing happens unless both are in range, differ, and
    // slot `to` is empty.
    void MoveGroupToEmptySlot(int to, int from);
    // A group is held by the drawing alone, so there is nothing to detach it
    // from: this does nothing.  Kept for the symmetry of the deletion pattern.
    void RemoveGroupFromParent(int group);

    // ---- Blocks, protected (model/PfdDrawingBlocks.cpp) --------------------
    // Table policy for blocks; ReallocMore returns 0 when memory ran out.
    int ReallocMoreBlocksAsNeeded();
    void ReallocLessBlocksAsNeeded();
    // Takes the block out of its group's profiles, then purges its slot.
    void WipeOutBlockExistence(int blk);
    // Takes the block out of its group's four profiles.
    void RemoveBlockFromParent(int blk);
    // Resets the slot to the empty state and releases its port-id list.
    void PurgeBlock(int blk);
    // Moves block `from` into the empty slot `to` (own index -1): profiles,
    // ports and the record follow, and slot `from` is purged.  Nothing happens
    // unless both are in range, differ, and slot `to` is empty.
    void MoveBlockToEmptySlot(int to, int from);
    // Replaces the first entry oldPort of the block's port list by newPort; an
    // unknown block or a missing list is ignored.
    void ChangeBlkChildPortId(int blk, int oldPort, int newPort);

    // ---- Ports, protected (network/PfdPorts.cpp) ---------------------------
    // Table policy of the port table; the More member gives 1 when there is
    // room for one more port, 0 when memory ran out.
    int ReallocMorePortsAsNeeded();
    void ReallocLessPortsAsNeeded();
    // For a valid port: RemovePortFromParent, then PurgePort.
    void WipeOutPortExistence(int port);
    // Takes the port out of its block's port list (the list's last entry
    // takes its place); nothing when the port or its block is invalid or the
    // port is not listed.
    void RemovePortFromParent(int port);
    // For a valid port: writes the empty-slot values into the record.
    void PurgePort(int port);
    // Moves port `from` into the empty slot `to` and renames it in its
    // block's list and its stream's end; nothing unless both are valid and
    // slot `to` is empty.
    void MovePortToEmptySlot(int to, int from);
    // The bounds of a port at (x, y) on the face of side code `side`, in the
    // order low x, high x, low y, high y; any other code writes nothing.
    void GenPortBounds(int side, int x, int y, int& loX, int& hiX, int& loY, int& hiY);
    // Moves (x, y) onto the nearest face of the block's inner box and gives
    // the side code of that face, and 1; 0 and nothing written for an invalid
    // block.
    int PutPortLocOnBlockSurface(int blk, int x, int y, int& surfX, int& surfY, int& side);

    // ---- Streams, protected (network/PfdStreams.cpp) -----------------------
    // Appends a stream with a copy of the path and attaches its ends.  An end
    // that is not a free port in use is stored as -1; the same port at both
    // ends, a negative count, a null array with a positive count or lack of
    // memory adds nothing.  1 when added.
    int AddNewStreamData(int type, int srcPort, int sinkPort, int count, int* xs, int* ys);
    // Table policy of the stream table; the More member gives 1 when there is
    // room for one more stream, 0 when memory ran out.
    int ReallocMoreStreamsAsNeeded();
    void ReallocLessStreamsAsNeeded();
    // Deletes a valid stream, frees its ports and moves the last stream into
    // its slot.
    void DeleteStreamData(int str);
    // For a valid stream: frees its end ports, then PurgeStream.
    void WipeOutStreamExistence(int str);
    // For a valid stream: releases its path and writes the empty-slot values.
    void PurgeStream(int str);
    // Moves stream `from` into the empty slot `to` and renames it at its end
    // ports; nothing unless both are valid and slot `to` is empty.
    void MoveStreamToEmptySlot(int to, int from);
    // For a valid stream: frees the source end when it names the port, else
    // the sink end when that names it.
    void RemoveRefToPortByStr(int str, int port);
    // For a valid stream: renames the source end when it names oldPort, else
    // the sink end when that names it.
    void PointToNewStrPort(int str, int oldPort, int newPort);

    // ---- Segment tables (segments/PfdDrawingSegments.cpp, over segments/PfdSegmentTable.cpp)
    // The vertical and horizontal segments of stream paths: one entry per
    // axis-parallel path segment, the entries of one stream forming one run,
    // runs in ascending stream order.  A derived class keeps them in step with
    // the stream table: AddNewStreamSegments right after adding a stream,
    // DeleteStreamSegments(s, NumStreams() - 1) right before each
    // DeleteStream(s); CPfdIndexedDrawing (PfdIndexedDrawing.h, header-only)
    // does both.  Each Vert member has a Horiz twin doing the same on the
    // horizontal table.

    // One segment table with its profile; every twin below calls into it.
    struct SegmentTable;
    // The routed-line search copies the segments in profile order once per
    // search instead of bisecting the tables for every step.
    friend struct pfd::RouteSegments;

    // 1 when 0 <= seg < the table's count, else 0.
    int ValidVertSegIndex(int seg);
    int ValidHorizSegIndex(int seg);
    // Enters every segment of a path for stream str, pair by pair in path
    // order.  Coincident and diagonal pairs are skipped.  Result 1 when the
    // path was entered; 0 for a stream index not in use, a negative count, a
    // null array or memory running out (pairs entered before that stay).
    // CPfdIndexedDrawing::AddStreamWithSegments stores a stream and calls it.
    int AddNewStreamSegments(int str, int numPts, int* xs, int* ys);
    // Enters the segment between two consecutive path points into its table
    // and profile when it is vertical or horizontal and not of zero length.
    // The stream index is not compared with the stream table.  Result 0 for a
    // negative stream index or memory running out, else 1.
    int AddNewStreamSegment(int str, int x1, int y1, int x2, int y2);
    // Appends the entry (fixed, hi, lo, str) at the end of the table without
    // touching the profile.  The stream index is not compared with the stream
    // table (the index may run ahead of it during a deletion).  Result 0, and
    // nothing appended, for str < 0, hi <= lo or memory running out.
    int AddNewVertSegment(int str, int fixedCoord, int hiCoord, int loCoord);
    int AddNewHorizSegment(int str, int fixedCoord, int hiCoord, int loCoord);
    // The entry's coordinates, result 1; 0 and nothing written for an invalid
    // entry index.
    int GetVertSegmentData(int seg, int& fixedCoord, int& hiCoord, int& loCoord);
    int GetHorizSegmentData(int seg, int& fixedCoord, int& hiCoord, int& loCoord);
    // Bisections by stream: the first entry of str's run, the last entry of
    // it, and the first entry whose stream index is greater than str.  Result
    // 1 and the entry index, or 0 with `seg` untouched when there is none.
    int VertSegLowerBoundIndex(int str, int& seg);
    int HorizSegLowerBoundIndex(int str, int& seg);
    int VertSegHigherBoundIndex(int str, int& seg);
    int HorizSegHigherBoundIndex(int str, int& seg);
    int VertSegTargetIndex(int str, int& seg);
    int HorizSegTargetIndex(int str, int& seg);
    // The stream index of the last entry, the highest present; -1 for an
    // empty table.
    int GetVertSegHighStreamID();
    int GetHorizSegHighStreamID();
    // Removes stream s's entries from both tables; the run of stream m (the
    // stream that takes slot s in the stream table) then moves to where s's
    // entries belong and carries s.  Pass m = s when s was the last stream.
    // Afterwards every table is sorted by stream and holds no entry of m.
    // Result 0, nothing changed, for s < 0 or m < s.
    int DeleteStreamSegments(int s, int m);
    // Deletes the stream's run, if any; result 1 when one was deleted.
    int DeleteVertSegments(int str);
    int DeleteHorizSegments(int str);
    // Deletes entries first..last inclusive from the table and the profile;
    // later entries move down and the profile follows them.  One pass over
    // the profile.  Result 0, nothing changed, for an invalid or empty range.
    int DeleteVertSegmentRange(int first, int last);
    int DeleteHorizSegmentRange(int first, int last);
    // The clean-up of DeleteStreamSegments in both tables, vertical first.
    // Result 1 when either table changed.
    int CleanUpSegmentDelete(int s, int m);
    // When m's run ends the table, moves it to where stream s's entries
    // belong (before the first entry of a stream above s) and relabels it s.
    // Result 1 when the table changed, else 0.
    int CleanUpVertSegmentDelete(int s, int m);
    int CleanUpHorizSegmentDelete(int s, int m);
    // Moves the run first..last so that its leading end lands on target: below
    // the run it begins there, above it ends there; the entries passed over
    // shift the other way.  Result 1 when moved; 0, nothing moved, for an
    // invalid index, first > last or a target inside the run.
    int MoveVertSegmentRange(int target, int first, int last);
    int MoveHorizSegmentRange(int target, int first, int last);
    // Exchanges the lower run (loLen entries from loStart) with the upper run
    // right after it (hiLen entries from hiStart = loStart + loLen), the lower
    // run ending at loDest = loStart + hiLen; the profile follows.  Done in
    // place, so it needs no buffer.  Result 1; 0, nothing changed, when the
    // arguments do not describe two adjacent non-empty runs of the table.
    int SwapVertSegContigRanges(int loStart, int loDest, int hiStart, int hiLen, int loLen);
    int SwapHorizSegContigRanges(int loStart, int loDest, int hiStart, int hiLen, int loLen);
    // Relabels entries first..last with stream index str when the entry
    // before carries str - 1 and the entry after str + 1 (a table end counts
    // as either).  Result 1 when relabelled; 0, nothing changed, otherwise,
    // for an invalid range or for a negative str.
    int InsertNewStreamIdInVsegs(int str, int first, int last);
    int InsertNewStreamIdInHsegs(int str, int first, int last);
    // Grow a full table by 16 entries before an append (result 1 when there is
    // room, 0 when memory ran out); shrink it by 16 when exactly 16 stand free.
    int ReallocMoreVertSegsAsNeeded();
    void ReallocLessVertSegsAsNeeded();
    int ReallocMoreHorizSegsAsNeeded();
    void ReallocLessHorizSegsAsNeeded();

    // ---- Segment profiles (segments/PfdDrawingSegments.cpp, over segments/PfdSegmentTable.cpp)
    // Each table's entry indices ordered by fixedCoord (x for vertical, y for
    // horizontal segments); equal coordinates keep their insertion order.  A
    // position's coordinate is the fixedCoord of the entry it holds.

    // 1 when 0 <= pos < the profile's count, else 0.
    int ValidVertProfileElem(int pos);
    int ValidHorizProfileElem(int pos);
    // Compare v with the coordinate of a position: Gt v > c, Ge v >= c, Lt
    // v < c, Le v <= c.  Position -1 stands for the last position in Gt and Ge
    // and for position 0 in Lt and Le.  0 for an empty profile or any other
    // invalid position.
    int IsGtVertSeg(int v, int pos);
    int IsGtHorizSeg(int v, int pos);
    int IsGeVertSeg(int v, int pos);
    int IsGeHorizSeg(int v, int pos);
    int IsLtVertSeg(int v, int pos);
    int IsLtHorizSeg(int v, int pos);
    int IsLeVertSeg(int v, int pos);
    int IsLeHorizSeg(int v, int pos);
    // Bisections: the first position whose coordinate is greater than v
    // (NextHi), the last position whose coordinate is less than v (NextLo).
    // Result 1 and the position; 0 with `pos` untouched when there is none.
    int GetIndNextHiVertProfileElem(int v, int& pos);
    int GetIndNextHiHorizProfileElem(int v, int& pos);
    int GetIndNextLoVertProfileElem(int v, int& pos);
    int GetIndNextLoHorizProfileElem(int v, int& pos);
    // Inserts an entry index after every position of equal or lower
    // coordinate.  Result 0, nothing inserted, for an invalid entry index or
    // memory running out.
    int AddToVertProfile(int seg);
    int AddToHorizProfile(int seg);
    // Removes a position, later positions moving down.  Result 0, nothing
    // changed, for an invalid position.
    int RemoveFromVertProfile(int pos);
    int RemoveFromHorizProfile(int pos);
    // Removes the position holding the entry index, searched within the
    // positions of the entry's coordinate.  Result 1 when one was removed.
    int DeleteVertProfileElemBySeg(int seg);
    int DeleteHorizProfileElemBySeg(int seg);
    // The position holding oldSeg, searched as above, holds newSeg
    // afterwards.  Result 0, nothing changed, when either is not a valid
    // entry index or oldSeg is not found.
    int RenumberIndInVertProfile(int oldSeg, int newSeg);
    int RenumberIndInHorizProfile(int oldSeg, int newSeg);
    // The position holding the entry index, result 1; 0 and `pos` untouched
    // for an invalid entry index or one the profile does not hold.
    int GetVprofIndFromVsegInd(int seg, int& pos);
    int GetHprofIndFromHsegInd(int seg, int& pos);
    // The coordinates of the entry at a position, result 1; 0 and nothing
    // written for an invalid position.
    int GetVertSegData(int pos, int& fixedCoord, int& hiCoord, int& loCoord);
    int GetHorizSegData(int pos, int& fixedCoord, int& hiCoord, int& loCoord);
    // Grow a full profile by 16 before an insertion (result 1 when there is
    // room, 0 when memory ran out); after a removal give back every whole
    // step of 16 that stands free.
    int ReallocMoreVertProfileAsNeeded();
    void ReallocLessVertProfileAsNeeded();
    int ReallocMoreHorizProfileAsNeeded();
    void ReallocLessHorizProfileAsNeeded();

    // ---- Lifetime helpers (model/PfdDrawing.cpp) ---------------------------
    // Releases every table and array; the drawing is left with empty tables.
    void ReleaseAll();
    // Exchanges the whole contents with another drawing, group back pointers
    // included.
    void SwapContents(CPfdDrawing& other);

    // ---- Fields, in this order -----------------------------------------------
    int loX;
    int hiX;
    int loY;
    int hiY;
    int numGroups;
    int maxGroups;
    CPfdGroup* groupList;
    int numBlocks;
    int maxBlocks;
    CPfdBlock* blockList;
    int numPorts;
    int maxPorts;
    CPfdPort* portList;
    int numStreams;
    int maxStreams;
    CPfdStream* streamList;
    int numVertSegs;
    int maxVertSegs;
    CPfdSegment* vertSegList;
    int numVertProfile;
    int maxVertProfile;
    int* vertProfile;
    int numHorizSegs;
    int maxHorizSegs;
    CPfdSegment* horizSegList;
    int numHorizProfile;
    int maxHorizProfile;
    int* horizProfile;
    int masterGroupId;
    int reservedIndex;
    int masterShellThickness;
    int reservedValue;
};

#endif
