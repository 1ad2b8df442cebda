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

    // ---- Quick route (quickroute/) -----------------------------------------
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
