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

    // ---- Master-group placement (placement/) -------------------------------
    // The block of the group whose outer box strictly holds (x, y) in the
    // scanned direction; blk = -1 when there is none or the group index is out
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

    // ---- Ports (network/) --------------------------------------------------

    // ---- Streams (network/) ------------------------------------------------

    // ---- Geometry queries (network/) ---------------------------------------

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

    // ---- Blocks, protected (model/) ----------------------------------------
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
