// Adding and moving blocks at the free slot nearest to a wished position,
// mostly in the master group.
#include "PfdBlock.h"
#include "PfdDrawing.h"
#include "PfdGroup.h"
#include "internal/PfdMath.h"
#include "placement/PfdProfileAccess.h"

using pfd::ClampToInt;

namespace {

bool BlockOfGroup(CPfdBlock* list, int numBlocks, int numGroups, int blk, int group) {
    // The group and block indices are checked before parentGroupId is read.
    return group >= 0 && group < numGroups && blk >= 0 && blk < numBlocks && list[blk].parentGroupId == group;
}

// The displacement from a to b, saturating.
int Offset(int a, int b) { return ClampToInt(static_cast<long long>(b) - a); }

}  // namespace

int CPfdDrawing::AddNewOptimalBlock(int group, int x, int y, int width, int height, int shell) {
    if (group < 0 || group >= numGroups) return 0;
    CPfdGroup& g = groupList[group];
    // PlaceBlock leaves the chosen slot in placeX/placeY, which are read right after. Success is
    // judged by the growth of numBlocks.
    if (!g.PlaceBlock(x, y, width, height)) return 0;
    int before = numBlocks;
    AddNewBlock(group, g.placeX, g.placeY, width, height, shell);
    return numBlocks > before ? 1 : 0;
}

int CPfdDrawing::AddNewOptimalBlock(int group, int x, int y, int width, int height) {
    return AddNewOptimalBlock(group, x, y, width, height, masterShellThickness);
}

int CPfdDrawing::AddOptimalBlockToMaster(int& x, int& y, int& width, int& height) {
    // The wish is kept apart from the outputs, so that both attempts search from the same request.
    const int wishX = x, wishY = y, wishW = width, wishH = height;
    int added = 0;
    // Half steps first; then one retry in quarter steps, which can slip
    // through gaps the coarser sweep jumped over.
    for (CPfdGroup::searchStepDivisor = 2; CPfdGroup::searchStepDivisor <= 4;
         CPfdGroup::searchStepDivisor *= 2) {
        // searchStepDivisor is a static shared by every group.
        if (AddNewOptimalBlock(masterGroupId, wishX, wishY, wishW, wishH)) {
            // The outputs are overwritten only on success, with the last block's reported position
            // and size.
            GetBlockInfo(numBlocks - 1, x, y, width, height);
            added = 1;
            break;
        }
    }
    // The divisor is reset even after success on the first pass, so that later searches by any
    // group start from 2.
    CPfdGroup::searchStepDivisor = 2;
    return added;
}

int CPfdDrawing::AddOptimalBlockToMaster(PfdAuxId auxBlkId, int& x, int& y, int& width, int& height) {
    if (!AddOptimalBlockToMaster(x, y, width, height)) return 0;
    blockList[numBlocks - 1].auxBlkId = auxBlkId;
    return 1;
}

int CPfdDrawing::AddBlockToMaster(PfdAuxId auxBlkId, int x, int y, int width, int height) {
    int n = numBlocks;
    // This places the block exactly as asked, with no search.
    AddNewBlock(masterGroupId, x, y, width, height);
    if (numBlocks <= n) return 0;
    blockList[n].auxBlkId = auxBlkId;
    return 1;
}

int CPfdDrawing::MoveOptimalBlockWithinMaster(int blk, int& x, int& y) {
    if (!BlockOfGroup(blockList, numBlocks, numGroups, blk, masterGroupId)) return 0;
    int cx = 0, cy = 0, width = 0, height = 0;
    GetBlockInfo(blk, cx, cy, width, height);
    CPfdGroup& master = groupList[masterGroupId];
    // Out of the profiles during the search, so the block is no obstacle to
    // itself.
    pfd::TakeOutOfProfilesKeepingRoom(master, blk);
    // On failure, the outputs report the block's unchanged position. In either case the block is
    // put back into the profiles.
    int moved = master.PlaceBlock(x, y, width, height);
    if (moved) {
        MoveBlock(blk, Offset(cx, master.placeX), Offset(cy, master.placeY));
        x = master.placeX;
        y = master.placeY;
    } else {
        x = cx;
        y = cy;
    }
    master.AddToProfiles(blk);
    return moved;
}

int CPfdDrawing::MoveOptimalBlockWithinMaster(PfdAuxId auxBlkId, int& x, int& y) {
    return MoveOptimalBlockWithinMaster(GetInternalBlkIdFromAuxBlkId(auxBlkId), x, y);
}

int CPfdDrawing::MoveBlockWithinMaster(int blk, int x, int y) {
    if (!BlockOfGroup(blockList, numBlocks, numGroups, blk, masterGroupId)) return 0;
    const CPfdBlock& b = blockList[blk];
    // The offsets saturate, so an extreme target cannot overflow. There is no overlap check, and
    // any block of the master group gets 1.
    int dx = Offset(b.centerX, x), dy = Offset(b.centerY, y);
    CPfdGroup& master = groupList[masterGroupId];
    pfd::TakeOutOfProfilesKeepingRoom(master, blk);
    MoveBlock(blk, dx, dy);
    master.AddToProfiles(blk);
    return 1;
}

int CPfdDrawing::MoveBlockWithinMaster(PfdAuxId auxBlkId, int x, int y) {
    return MoveBlockWithinMaster(GetInternalBlkIdFromAuxBlkId(auxBlkId), x, y);
}
