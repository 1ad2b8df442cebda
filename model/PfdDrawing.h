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

    // ---- Route cost measures and routed line (routing/) --------------------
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
    // distance in (-dist, dist] of its fixed coordinate (probed across its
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

protected:
    // exp(0.5 ln v): 0 for v = 0, not a number for v < 0.
    static double SquareRoot(int v);
    static double SquareRoot(double v);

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
