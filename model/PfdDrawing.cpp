/*
 * CPfdDrawing owns eight tables: groups, blocks, ports, streams, and the vertical and horizontal
 * segments and profiles. Copying builds a full temporary drawing table by table and swaps it in
 * only when every table succeeded; a failure leaves the target unchanged, and the temporary's
 * destructor frees the partial copy. Each group holds a back pointer to its drawing, which
 * AddNewGroup sets and SwapContents rewrites when tables change owner. The master group is
 * appended at initialisation, and the range tests treat box edges as outside.
 */
#include "PfdDrawing.h"

#include <utility>

#include "PfdBlock.h"
#include "PfdGroup.h"
#include "PfdPort.h"
#include "PfdSegment.h"
#include "PfdStream.h"
#include "internal/PfdCopy.h"
#include "internal/PfdMath.h"
#include "internal/PfdTable.h"

namespace {

// Copies a table of records into a fresh array of the same capacity, record
// by record through TryCopy.  num counts the records copied so far, so that
// the owner's destructor releases exactly what the copy holds when memory
// runs out halfway; false then.
template <class T>
bool CopyTable(T*& dst, int& num, int& max, const T* src, int srcNum, int srcMax) {
    // A source with no capacity leaves dst null with num and max at 0, as in a default-constructed
    // drawing.
    if (srcMax <= 0) return true;
    dst = pfd::NewArray<T>(srcMax);
    if (dst == nullptr) return false;
    // max is set before any record is copied, and num advances only past records whose TryCopy
    // succeeded, so on failure the destructor releases exactly the records that hold arrays.
    max = srcMax;
    for (num = 0; num < srcNum; ++num)
        if (!pfd::TryCopy(dst[num], src[num])) return false;
    return true;
}

// Frees the path arrays of the first num streams and resets each to an empty path before the
// stream table itself is deleted.
void ReleaseStreamPaths(CPfdStream* streams, int num) {
    for (int i = 0; i < num; ++i) {
        delete[] streams[i].xCoords;
        delete[] streams[i].yCoords;
        streams[i].xCoords = streams[i].yCoords = nullptr;
        streams[i].numPoints = 0;
    }
}

}  // namespace

// Every table starts null with count and capacity 0; masterGroupId -1 marks that no master group
// exists yet.
CPfdDrawing::CPfdDrawing()
    : loX(0),
      hiX(0),
      loY(0),
      hiY(0),
      numGroups(0),
      maxGroups(0),
      groupList(nullptr),
      numBlocks(0),
      maxBlocks(0),
      blockList(nullptr),
      numPorts(0),
      maxPorts(0),
      portList(nullptr),
      numStreams(0),
      maxStreams(0),
      streamList(nullptr),
      numVertSegs(0),
      maxVertSegs(0),
      vertSegList(nullptr),
      numVertProfile(0),
      maxVertProfile(0),
      vertProfile(nullptr),
      numHorizSegs(0),
      maxHorizSegs(0),
      horizSegList(nullptr),
      numHorizProfile(0),
      maxHorizProfile(0),
      horizProfile(nullptr),
      masterGroupId(-1),
      reservedIndex(-1),
      masterShellThickness(0),
      reservedValue(0) {}

// Delegating to the default constructor first gives InitializeDrawing null tables and
// masterGroupId -1, so it adds the master group.
CPfdDrawing::CPfdDrawing(int hiX_, int hiY_, int shellThickness) : CPfdDrawing() {
    InitializeDrawing(hiX_, hiY_, shellThickness);
}

CPfdDrawing::CPfdDrawing(int x1, int y1, int x2, int y2, int shellThickness) : CPfdDrawing() {
    InitializeDrawing(x1, y1, x2, y2, shellThickness);
}

// The copy is assigned into an empty drawing; when memory runs out, the new drawing stays empty.
CPfdDrawing::CPfdDrawing(const CPfdDrawing& other) : CPfdDrawing() { *this = other; }

CPfdDrawing& CPfdDrawing::operator=(const CPfdDrawing& other) {
    if (this == &other) return *this;
    CPfdDrawing copy;
    // The && chain stops at the first table that fails, so the tables after it are never allocated
    // in copy.
    const bool ok = CopyTable(copy.groupList, copy.numGroups, copy.maxGroups, other.groupList,
                              other.numGroups, other.maxGroups) &&
                    CopyTable(copy.blockList, copy.numBlocks, copy.maxBlocks, other.blockList,
                              other.numBlocks, other.maxBlocks) &&
                    CopyTable(copy.portList, copy.numPorts, copy.maxPorts, other.portList, other.numPorts,
                              other.maxPorts) &&
                    CopyTable(copy.streamList, copy.numStreams, copy.maxStreams, other.streamList,
                              other.numStreams, other.maxStreams) &&
                    CopyTable(copy.vertSegList, copy.numVertSegs, copy.maxVertSegs, other.vertSegList,
                              other.numVertSegs, other.maxVertSegs) &&
                    CopyTable(copy.horizSegList, copy.numHorizSegs, copy.maxHorizSegs, other.horizSegList,
                              other.numHorizSegs, other.maxHorizSegs) &&
                    CopyTable(copy.vertProfile, copy.numVertProfile, copy.maxVertProfile, other.vertProfile,
                              other.numVertProfile, other.maxVertProfile) &&
                    CopyTable(copy.horizProfile, copy.numHorizProfile, copy.maxHorizProfile,
                              other.horizProfile, other.numHorizProfile, other.maxHorizProfile);
    if (!ok) return *this;  // out of memory: this drawing stays as it was; copy releases itself

    copy.loX = other.loX;
    copy.hiX = other.hiX;
    copy.loY = other.loY;
    copy.hiY = other.hiY;
    copy.masterGroupId = other.masterGroupId;
    copy.reservedIndex = other.reservedIndex;
    copy.masterShellThickness = other.masterShellThickness;
    copy.reservedValue = other.reservedValue;
    // After the swap, this drawing holds the new tables. copy holds the old ones, which its
    // destructor frees on return.
    SwapContents(copy);
    return *this;
}

CPfdDrawing::~CPfdDrawing() { ReleaseAll(); }

void CPfdDrawing::ReleaseAll() {
    delete[] groupList;  // each group releases its profiles
    delete[] blockList;  // each block releases its port-id list
    delete[] portList;
    // Stream paths are freed first, because they are reached through the stream table, which must
    // still exist.
    ReleaseStreamPaths(streamList, numStreams);
    delete[] streamList;
    delete[] vertSegList;
    delete[] horizSegList;
    delete[] vertProfile;
    delete[] horizProfile;
    // Pointers and counts are reset so the drawing is left empty and can be released again without
    // a double delete.
    groupList = nullptr;
    blockList = nullptr;
    portList = nullptr;
    streamList = nullptr;
    vertSegList = horizSegList = nullptr;
    vertProfile = horizProfile = nullptr;
    numGroups = maxGroups = numBlocks = maxBlocks = numPorts = maxPorts = 0;
    numStreams = maxStreams = numVertSegs = maxVertSegs = numHorizSegs = maxHorizSegs = 0;
    numVertProfile = maxVertProfile = numHorizProfile = maxHorizProfile = 0;
}

void CPfdDrawing::SwapContents(CPfdDrawing& other) {
    std::swap(loX, other.loX);
    std::swap(hiX, other.hiX);
    std::swap(loY, other.loY);
    std::swap(hiY, other.hiY);
    std::swap(numGroups, other.numGroups);
    std::swap(maxGroups, other.maxGroups);
    std::swap(groupList, other.groupList);
    std::swap(numBlocks, other.numBlocks);
    std::swap(maxBlocks, other.maxBlocks);
    std::swap(blockList, other.blockList);
    std::swap(numPorts, other.numPorts);
    std::swap(maxPorts, other.maxPorts);
    std::swap(portList, other.portList);
    std::swap(numStreams, other.numStreams);
    std::swap(maxStreams, other.maxStreams);
    std::swap(streamList, other.streamList);
    std::swap(numVertSegs, other.numVertSegs);
    std::swap(maxVertSegs, other.maxVertSegs);
    std::swap(vertSegList, other.vertSegList);
    std::swap(numVertProfile, other.numVertProfile);
    std::swap(maxVertProfile, other.maxVertProfile);
    std::swap(vertProfile, other.vertProfile);
    std::swap(numHorizSegs, other.numHorizSegs);
    std::swap(maxHorizSegs, other.maxHorizSegs);
    std::swap(horizSegList, other.horizSegList);
    std::swap(numHorizProfile, other.numHorizProfile);
    std::swap(maxHorizProfile, other.maxHorizProfile);
    std::swap(horizProfile, other.horizProfile);
    std::swap(masterGroupId, other.masterGroupId);
    std::swap(reservedIndex, other.reservedIndex);
    std::swap(masterShellThickness, other.masterShellThickness);
    std::swap(reservedValue, other.reservedValue);
    // Each group's back pointer follows its table to its new owner.
    for (int i = 0; i < numGroups; ++i) groupList[i].drawing = this;
    for (int i = 0; i < other.numGroups; ++i) other.groupList[i].drawing = &other;
}

void CPfdDrawing::InitializeDrawing(int hiX_, int hiY_, int shellThickness) {
    // The full form runs first, so the master group gets normalised bounds. With hiX_ -5, the
    // group spans -5 to 0, while loX and hiX below become 0 and -5.
    InitializeDrawing(0, 0, hiX_, hiY_, shellThickness);
    // This form names the high corner and fixes the low one at (0, 0): the
    // extents are stored as given, even a high corner below 0 (the master
    // group, added with normalised bounds, is not affected).
    loX = 0;
    hiX = hiX_;
    loY = 0;
    hiY = hiY_;
}

void CPfdDrawing::InitializeDrawing(int x1, int y1, int x2, int y2, int shellThickness) {
    pfd::NormaliseCorners(x1, y1, x2, y2, loX, hiX, loY, hiY);
    masterShellThickness = shellThickness;
    reservedValue = 0;
    // On a repeat call, only the extents and shell change. No second master is added, and the
    // existing master group keeps its old bounds.
    if (masterGroupId != -1) return;
    int before = numGroups;
    // When the table cannot grow, AddNewGroup appends nothing. masterGroupId then stays -1, so a
    // later InitializeDrawing tries again.
    AddNewGroup(loX, hiX, loY, hiY);
    // The master is the group just appended, which is not slot 0 when the host
    // added groups before initialising.
    if (numGroups > before) masterGroupId = before;
}

void CPfdDrawing::GetMasterGroupRanges(int& lx, int& hx, int& ly, int& hy) {
    // While masterGroupId is -1, GetGroupRanges rejects the index and the four outputs are left
    // unwritten.
    GetGroupRanges(masterGroupId, lx, hx, ly, hy);
}

int CPfdDrawing::GetMasterShellThickness() { return masterShellThickness; }
int CPfdDrawing::NumGroups() { return numGroups; }
CPfdGroup* CPfdDrawing::GetGroupList() { return groupList; }
int CPfdDrawing::NumBlocks() { return numBlocks; }
CPfdBlock* CPfdDrawing::GetBlockList() { return blockList; }

// ---- Groups -----------------------------------------------------------------

void CPfdDrawing::AddNewGroup(int lx, int hx, int ly, int hy) {
    // When the table is full and cannot grow, nothing is appended; numGroups staying unchanged is
    // the only sign.
    if (!ReallocMoreGroupsAsNeeded()) return;
    CPfdGroup& g = groupList[numGroups];
    // Assigning a fresh CPfdGroup resets the reused slot, and groupId becomes the slot's own
    // index.
    g = CPfdGroup();
    g.groupId = numGroups;
    g.drawing = this;
    // InitializeGroup takes the low corner, then the high corner, unlike this method's lx, hx, ly,
    // hy order. Every group gets the drawing's master shell thickness.
    g.InitializeGroup(lx, ly, hx, hy, masterShellThickness);
    ++numGroups;
}

void CPfdDrawing::ReplaceGroup(int group, int lx, int hx, int ly, int hy) {
    // An unknown index changes nothing. The bounds are stored as given, without normalising, and
    // every other field of the group is left as it was.
    if (group < 0 || group >= numGroups) return;
    CPfdGroup& g = groupList[group];
    g.loX = lx;
    g.hiX = hx;
    g.loY = ly;
    g.hiY = hy;
}

void CPfdDrawing::GetGroupRanges(int group, int& lx, int& hx, int& ly, int& hy) {
    // For an unknown index, the outputs keep whatever the caller put in them.
    if (group < 0 || group >= numGroups) return;
    const CPfdGroup& g = groupList[group];
    lx = g.loX;
    hx = g.hiX;
    ly = g.loY;
    hy = g.hiY;
}

int CPfdDrawing::ReallocMoreGroupsAsNeeded() {
    // The table grows by 16 records only when full. It fails when growth would pass INT_MAX or the
    // allocation fails.
    if (!pfd::GrowTableAsNeeded(groupList, numGroups, maxGroups)) return 0;
    // The table may have moved; moving does not change the groups' owner.
    PassDrawingObjectToGroups(numGroups, maxGroups - 1);
    return 1;
}

void CPfdDrawing::ReallocLessGroupsAsNeeded() { pfd::ShrinkTableAsNeeded(groupList, numGroups, maxGroups); }

void CPfdDrawing::PassDrawingObjectToGroups(int first, int last) {
    // The range is inclusive at both ends and must lie within the current count; any other range
    // changes nothing.
    if (first < 0 || first > last || last >= numGroups) return;
    for (int i = first; i <= last; ++i) groupList[i].drawing = this;
}

// ---- Range and line tests ---------------------------------------------------

int CPfdDrawing::IsXinRange(int x) { return pfd::InOpenRange(x, loX, hiX); }
// Open on both sides: with loY 0 and hiY 100, the values 0 and 100 are outside, while 1 and 99 are
// inside.
int CPfdDrawing::IsYinRange(int y) { return pfd::InOpenRange(y, loY, hiY); }
int CPfdDrawing::IsPointInRange(int x, int y) { return IsXinRange(x) && IsYinRange(y) ? 1 : 0; }
// Only the end points are tested. The region is a box, so a straight segment between two inside
// points stays inside it.
int CPfdDrawing::IsLineInRange(int x1, int y1, int x2, int y2) {
    return IsPointInRange(x1, y1) && IsPointInRange(x2, y2) ? 1 : 0;
}
int CPfdDrawing::IsLineVertical(int x1, int y1, int x2, int y2) {
    return pfd::IsVerticalLine(x1, y1, x2, y2);
}
int CPfdDrawing::IsLineHorizontal(int x1, int y1, int x2, int y2) {
    return pfd::IsHorizontalLine(x1, y1, x2, y2);
}
// A zero-length segment is neither vertical nor horizontal, so it is not orthogonal either.
int CPfdDrawing::IsLineOrthogonal(int x1, int y1, int x2, int y2) {
    return IsLineVertical(x1, y1, x2, y2) || IsLineHorizontal(x1, y1, x2, y2) ? 1 : 0;
}
