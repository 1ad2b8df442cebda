// The drawing's block table: adding, looking up, moving, changing and deleting
// blocks, and deleting a group together with its blocks.
#include <utility>

#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "PfdPort.h"
#include "internal/PfdAxis.h"
#include "internal/PfdBlockTests.h"
#include "internal/PfdMath.h"
#include "internal/PfdTable.h"

namespace {

// The inner or outer box in the order the box queries hand it back: low x,
// high y, high x, low y.
void WriteBox(const CPfdBlock& b, pfd::Box box, int& lx, int& hy, int& hx, int& ly) {
    // Any box value other than Inner reads the outer box, and the four outputs are always written
    // in the order low x, high y, high x, low y.
    const bool inner = box == pfd::Box::Inner;
    lx = inner ? b.inLoX : b.outLoX;
    hy = inner ? b.inHiY : b.outHiY;
    hx = inner ? b.inHiX : b.outHiX;
    ly = inner ? b.inLoY : b.outLoY;
}

}  // namespace

// ---- Lookup and read access ---------------------------------------------------

int CPfdDrawing::GetInternalBlkIdFromAuxBlkId(PfdAuxId auxBlkId) {
    // Linear search that returns the lowest index holding the aux id, or -1 when none does; each
    // aux-id overload below passes that -1 to an index-checked method, so an unknown id does
    // nothing or yields that method's default.
    for (int i = 0; i < numBlocks; ++i)
        if (blockList[i].auxBlkId == auxBlkId) return i;
    return -1;
}

PfdAuxId CPfdDrawing::AuxBlkID(int blk) {
    // An index outside the table gives 0 rather than an id.
    return pfd::IsIndexIn(blk, numBlocks) ? blockList[blk].auxBlkId : 0;
}

void CPfdDrawing::GetBlockInfo(int blk, int& x, int& y, int& width, int& height) {
    // For an index outside the table the outputs are left as the caller set them, so callers
    // cannot tell a miss from stale values.
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    const CPfdBlock& b = blockList[blk];
    x = b.centerX;
    y = b.centerY;
    width = b.width;
    height = b.height;
}

void CPfdDrawing::GetBlockInfo(PfdAuxId auxBlkId, int& x, int& y, int& width, int& height) {
    GetBlockInfo(GetInternalBlkIdFromAuxBlkId(auxBlkId), x, y, width, height);
}

void CPfdDrawing::GetBlockInsideInfo(int blk, int& lx, int& hy, int& hx, int& ly) {
    if (pfd::IsIndexIn(blk, numBlocks)) WriteBox(blockList[blk], pfd::Box::Inner, lx, hy, hx, ly);
}

void CPfdDrawing::GetBlockInsideInfo(PfdAuxId auxBlkId, int& lx, int& hy, int& hx, int& ly) {
    GetBlockInsideInfo(GetInternalBlkIdFromAuxBlkId(auxBlkId), lx, hy, hx, ly);
}

void CPfdDrawing::GetBlockOutsideInfo(int blk, int& lx, int& hy, int& hx, int& ly) {
    if (pfd::IsIndexIn(blk, numBlocks)) WriteBox(blockList[blk], pfd::Box::Outer, lx, hy, hx, ly);
}

void CPfdDrawing::GetBlockOutsideInfo(PfdAuxId auxBlkId, int& lx, int& hy, int& hx, int& ly) {
    GetBlockOutsideInfo(GetInternalBlkIdFromAuxBlkId(auxBlkId), lx, hy, hx, ly);
}

int CPfdDrawing::NumBlkPorts(int blk) {
    // An index outside the table counts as a block with no ports.
    return pfd::IsIndexIn(blk, numBlocks) ? blockList[blk].NumBlkPorts() : 0;
}

int CPfdDrawing::NumBlkPorts(PfdAuxId auxBlkId) {
    return NumBlkPorts(GetInternalBlkIdFromAuxBlkId(auxBlkId));
}

int CPfdDrawing::BlkPortID(int blk, int j) {
    // -1 marks an index outside the table; what an out-of-range j gives is up to the block's own
    // BlkPortID.
    return pfd::IsIndexIn(blk, numBlocks) ? blockList[blk].BlkPortID(j) : -1;
}

int CPfdDrawing::NewDimensInfringeUponBlock(int blk, int x, int y, int width, int height, int shell) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return 0;
    // 64-bit sums keep extreme sizes from overflowing.
    long long halfW = width / 2 + static_cast<long long>(shell);
    long long halfH = height / 2 + static_cast<long long>(shell);
    return pfd::InfringesOuterBox(blockList[blk], x, y, halfW, halfH) ? 1 : 0;
}

// ---- Adding, moving, changing -------------------------------------------------

void CPfdDrawing::AddNewBlock(int group, int x, int y, int width, int height, int shell) {
    if (!pfd::IsIndexIn(group, numGroups)) return;
    // If the table cannot grow, nothing is added and the caller gets no signal.
    if (!ReallocMoreBlocksAsNeeded()) return;
    int n = numBlocks;
    CPfdBlock& b = blockList[n];
    b.InitializeBlock();
    // The new block's id is its table index; the counts at this moment make n the first free slot.
    b.blkId = n;
    b.blkType = -100;
    b.parentGroupId = group;
    b.blkSpare = 0;
    b.InitializeBlockBounds(x, y, width, height, shell);
    // The block is counted before it enters the profiles, which accept only
    // indices inside the table.
    ++numBlocks;
    CPfdGroup& g = groupList[group];
    // AddToProfiles reports failure only by leaving the group's block count unchanged, so the
    // count before and after is compared.
    int before = g.numBlocks;
    g.AddToProfiles(n);
    if (g.numBlocks == before) {  // out of memory: take the block back out
        // Undo in reverse order: reset the slot, uncount it, then let the table shrink again.
        blockList[n].InitializeBlock();
        --numBlocks;
        ReallocLessBlocksAsNeeded();
        return;
    }
    // The group's maximum widths see the new size only once the block is really in the group.
    g.SetMaximumWidths(width, height);
}

void CPfdDrawing::AddNewBlock(int group, int x, int y, int width, int height) {
    // Uses the drawing-wide masterShellThickness as the shell.
    AddNewBlock(group, x, y, width, height, masterShellThickness);
}

void CPfdDrawing::MoveBlock(int blk, int dx, int dy) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    CPfdBlock& b = blockList[blk];
    // Every x coordinate, centre and both boxes, shifts by dx and every y by dy; the block's ports
    // move by the same offset so they stay attached.
    for (int* v : {&b.centerX, &b.inLoX, &b.inHiX, &b.outLoX, &b.outHiX}) *v = pfd::Shifted(*v, dx);
    for (int* v : {&b.centerY, &b.inLoY, &b.inHiY, &b.outLoY, &b.outHiY}) *v = pfd::Shifted(*v, dy);
    for (int j = 0; j < b.numBlkPorts; ++j) MovePort(b.blkPortIds[j], dx, dy);
}

void CPfdDrawing::ReplaceBlock(int blk, int x, int y, int width, int height, int shell) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    CPfdBlock& b = blockList[blk];
    b.blkId = blk;
    // Unlike MoveBlock, the block's ports are left where they were.
    b.InitializeBlockBounds(x, y, width, height, shell);
    // A block whose parent group index is out of range still gets its new bounds, but no group
    // maximum is updated.
    if (pfd::IsIndexIn(b.parentGroupId, numGroups))
        groupList[b.parentGroupId].SetMaximumWidths(width, height);
}

// ---- Deletion -------------------------------------------------------------------

void CPfdDrawing::DeleteBlock(int blk) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    // Each deletion takes the port out of the list, so the next one is always
    // at the first position.
    for (int k = blockList[blk].numBlkPorts; k > 0; --k) DeletePort(BlkPortID(blk, 0));
    // Once its ports are gone, the block leaves its group's profiles and its slot is reset.
    WipeOutBlockExistence(blk);
    // The last block fills the hole to keep the table dense: with 5 blocks, deleting block 1 moves
    // block 4 into slot 1 and leaves 4 blocks. The moved block's aux id travels with it, so aux
    // lookups still find it.
    if (blk < numBlocks - 1) MoveBlockToEmptySlot(blk, numBlocks - 1);
    --numBlocks;
    ReallocLessBlocksAsNeeded();
}

void CPfdDrawing::DeleteBlock(PfdAuxId auxBlkId) { DeleteBlock(GetInternalBlkIdFromAuxBlkId(auxBlkId)); }

int CPfdDrawing::ReallocMoreBlocksAsNeeded() {
    return pfd::GrowTableAsNeeded(blockList, numBlocks, maxBlocks) ? 1 : 0;
}

void CPfdDrawing::ReallocLessBlocksAsNeeded() { pfd::ShrinkTableAsNeeded(blockList, numBlocks, maxBlocks); }

void CPfdDrawing::WipeOutBlockExistence(int blk) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    // RemoveBlockFromParent reads the block's parentGroupId, so it runs before PurgeBlock resets
    // the slot.
    RemoveBlockFromParent(blk);
    PurgeBlock(blk);
}

void CPfdDrawing::RemoveBlockFromParent(int blk) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    int group = blockList[blk].parentGroupId;
    if (pfd::IsIndexIn(group, numGroups)) groupList[group].RemoveFromProfiles(blk);
}

void CPfdDrawing::PurgeBlock(int blk) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    blockList[blk].InitializeBlock();  // empty-slot values; releases the port list
}

void CPfdDrawing::MoveBlockToEmptySlot(int to, int from) {
    if (!pfd::IsIndexIn(to, numBlocks) || !pfd::IsIndexIn(from, numBlocks) || to == from) return;
    // The target must be an empty slot, marked by blkId -1.
    if (blockList[to].blkId != -1) return;
    int group = blockList[from].parentGroupId;
    // The group's profiles are renumbered first, while `from` still names the block.
    if (pfd::IsIndexIn(group, numGroups)) groupList[group].RenumberBlockInProfiles(from, to);
    // Moving hands the port list over: slot `to` owns it from now on, and no
    // allocation can fail half-way.
    blockList[to] = std::move(blockList[from]);
    blockList[to].blkId = to;
    // Each port's back reference is pointed at the new slot; port ids outside the port table are
    // skipped.
    for (int j = 0; j < blockList[to].numBlkPorts; ++j) {
        int port = blockList[to].blkPortIds[j];
        if (pfd::IsIndexIn(port, numPorts)) portList[port].parentBlkId = to;
    }
    // The old slot is reset; the caller is the one that lowers numBlocks.
    PurgeBlock(from);
}

void CPfdDrawing::ChangeBlkChildPortId(int blk, int oldPort, int newPort) {
    if (!pfd::IsIndexIn(blk, numBlocks)) return;
    CPfdBlock& b = blockList[blk];
    if (b.blkPortIds == nullptr) return;
    for (int j = 0; j < b.numBlkPorts; ++j) {
        // Only the first matching entry is replaced.
        if (b.blkPortIds[j] == oldPort) {
            b.blkPortIds[j] = newPort;
            return;
        }
    }
}

// ---- Group deletion -------------------------------------------------------------

void CPfdDrawing::DeleteGroup(int group) {
    // The master group is never deleted.
    if (group == masterGroupId || !pfd::IsIndexIn(group, numGroups)) return;
    // Deleting blocks never moves the group table.
    CPfdGroup& g = groupList[group];
    // DeleteBlock takes the block out of this group's profiles, so the first entry keeps changing
    // until the group is empty.
    while (g.numBlocks > 0 && g.lowXProfile != nullptr) {
        int before = g.numBlocks;
        DeleteBlock(g.lowXProfile[0]);
        // A profile entry that names no block of this group cannot be deleted
        // through the block table; stop rather than loop.
        if (g.numBlocks == before) break;
    }
    PurgeGroup(group);
    // The same compaction as for blocks: the last group moves into the freed slot.
    if (group < numGroups - 1) MoveGroupToEmptySlot(group, numGroups - 1);
    --numGroups;
    ReallocLessGroupsAsNeeded();
}

void CPfdDrawing::PurgeGroup(int group) {
    if (!pfd::IsIndexIn(group, numGroups)) return;
    CPfdGroup& g = groupList[group];
    // The owning drawing pointer survives the reset, and groupId -1 marks the slot empty for
    // MoveGroupToEmptySlot.
    CPfdDrawing* owner = g.drawing;
    g = CPfdGroup();  // releases the profiles
    g.groupId = -1;
    g.drawing = owner;
}

void CPfdDrawing::MoveGroupToEmptySlot(int to, int from) {
    if (!pfd::IsIndexIn(to, numGroups) || !pfd::IsIndexIn(from, numGroups) || to == from) return;
    if (groupList[to].groupId != -1) return;
    groupList[to] = std::move(groupList[from]);
    CPfdGroup& g = groupList[to];
    g.groupId = to;
    g.drawing = this;
    // Every block listed in the moved group's profile is told its new parent index.
    for (int p = 0; g.lowXProfile != nullptr && p < g.numBlocks; ++p) {
        int blk = g.lowXProfile[p];
        if (pfd::IsIndexIn(blk, numBlocks)) blockList[blk].parentGroupId = to;
    }
    // If the master group was the one moved, its id follows it.
    if (masterGroupId == from) masterGroupId = to;
    PurgeGroup(from);
}

void CPfdDrawing::RemoveGroupFromParent(int group) { (void)group; }
