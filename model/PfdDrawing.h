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

class PFD_API CPfdDrawing {
public:
    // ---- Drawing object and tables ---------------------------------------
    // No extents and no group until InitializeDrawing; masterGroupId -1.
    CPfdDrawing();
    // Extents (0, hiX, 0, hiY); creates the master group with them.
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
    // second call leaves the existing groups as they are.
    void InitializeDrawing(int hiX, int hiY, int shellThickness);
    void InitializeDrawing(int x1, int y1, int x2, int y2, int shellThickness);
    // The master group's bounds; nothing is written when there is none.
    void GetMasterGroupRanges(int& loX, int& hiX, int& loY, int& hiY);
    int GetMasterShellThickness();

    int NumGroups();
    CPfdGroup* GetGroupList();
    int NumBlocks();
    CPfdBlock* GetBlockList();

    // ---- Groups -----------------------------------------------------------
    // Appends a group with normalised bounds (x pair first) and the current
    // master shell.  Nothing happens when memory runs out.
    void AddNewGroup(int loX, int hiX, int loY, int hiY);
    // Stores the four bounds as given (not normalised); an index out of range
    // is ignored.
    void ReplaceGroup(int group, int loX, int hiX, int loY, int hiY);
    // The group's bounds; nothing is written for an index out of range.
    void GetGroupRanges(int group, int& loX, int& hiX, int& loY, int& hiY);

    // ---- Blocks (model/) ---------------------------------------------------

    // ---- Master-group placement (placement/) -------------------------------

    // ---- Ports (network/) --------------------------------------------------

    // ---- Streams (network/) ------------------------------------------------

    // ---- Geometry queries (network/) ---------------------------------------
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
    // when none; 0 with everything untouched when more than 256 qualifying
    // segments are met, or strs is null while maxStreams > 0.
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

    // ---- Quick route (quickroute/) -----------------------------------------

    // ---- Route cost measures and routed line (routing/) --------------------

protected:
    // ---- Table policy -------------------------------------------------------
    // Grow a full table by 16 records before an append, shrink it by 16 when a
    // removal leaves exactly 16 spare.  The More members return 1 when the
    // table has room for one more record, 0 when memory ran out.
    int ReallocMoreGroupsAsNeeded();
    void ReallocLessGroupsAsNeeded();
    // Points groups first..last (inclusive) back at this drawing, only when
    // 0 <= first <= last < numGroups.
    void PassDrawingObjectToGroups(int first, int last);

    // ---- Range and line tests against the drawing's extents (strict) -------
    int IsLineOrthogonal(int x1, int y1, int x2, int y2);
    int IsLineVertical(int x1, int y1, int x2, int y2);
    int IsLineHorizontal(int x1, int y1, int x2, int y2);
    int IsLineInRange(int x1, int y1, int x2, int y2);
    int IsPointInRange(int x, int y);
    int IsXinRange(int x);
    int IsYinRange(int y);

    // ---- Group deletion pattern (model/) -----------------------------------

    // ---- Blocks, protected (model/) ----------------------------------------

    // ---- Ports, protected (network/) ---------------------------------------

    // ---- Streams, protected (network/) -------------------------------------

    // ---- Segment tables (segments/) ----------------------------------------

    // ---- Segment profiles (segments/) --------------------------------------

    // ---- Lifetime helpers ---------------------------------------------------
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
